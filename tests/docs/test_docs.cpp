// The documentation a newcomer meets: the README as a first page (the set-up commands near its
// top, the picture of the main window), links that lead to files that are there, and every file,
// setting, variable and package the documentation names still named in it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

// The source folder comes from the TRAVENKO_SOURCE_DIR compile definition; every path below is
// built on it.
const QString kSource = QStringLiteral(TRAVENKO_SOURCE_DIR);

// Returns an empty string when the file cannot be opened. Callers treat that as unreadable:
// splitting "" gives one empty line, which the size check at the README test rejects.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// README.md and every document under docs/, as paths relative to the source folder.
QStringList documents() {
    // README.md comes first, then the *.md files directly under docs/, sorted by name. Subfolders
    // are not searched, and only files are listed.
    QStringList list{QStringLiteral("README.md")};
    const QDir docs(kSource + QStringLiteral("/docs"));
    for (const QString& name : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        list << QStringLiteral("docs/") + name;
    return list;
}

// The lines of a document outside its fenced code blocks (code shows commands, not links).
QStringList proseLines(const QString& text) {
    // One entry is kept per input line, with fence lines and fenced lines blanked, so index i
    // still maps to line i+1. A fence that is never closed blanks everything after it.
    QStringList prose;
    bool fenced = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QStringLiteral("```"))) {
            fenced = !fenced;
            prose << QString();
            continue;
        }
        prose << (fenced ? QString() : line);
    }
    return prose;
}

// One inline link found in prose.
struct Link {
    int line;       // 1-based
    bool image;     // ![...](...)
    QString target; // as written
};

std::vector<Link> linksOf(const QString& text) {
    // Group 1 is an optional "!" that marks an image, and group 2 is the target up to ")" or
    // whitespace, with an optional quoted title after it. For ![Main](docs/main.png "Main window")
    // the result is image true and target docs/main.png. Reference-style links and autolinks are
    // not matched.
    static const QRegularExpression inlineLink(QStringLiteral(R"((!?)\[[^\]]*\]\(([^)\s]+)(?:\s+"[^"]*")?\))"));
    std::vector<Link> links;
    const QStringList lines = proseLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        // Back-ticked code spans hold names, not links.
        QString line = lines[i];
        // Code spans are removed before matching, so a [a](b) inside back-ticks is not taken as a
        // link.
        line.remove(QRegularExpression(QStringLiteral("`[^`]*`")));
        for (auto it = inlineLink.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            links.push_back({i + 1, !m.captured(1).isEmpty(), m.captured(2)});
        }
    }
    return links;
}

// The anchor a heading gets on the project's pages: lower case, spaces as hyphens, everything
// but letters, digits, hyphens and underscores dropped.
QString anchorOf(QString heading) {
    // Trace "Set-up & Build": lowered to "set-up & build", each space becomes "-" and "&" is
    // dropped, giving "set-up--build". isLetterOrNumber accepts non-ASCII letters, so "Zmień"
    // gives "zmień".
    heading = heading.trimmed().toLower();
    QString anchor;
    for (const QChar c : heading) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) anchor += c;
        else if (c == QLatin1Char(' ')) anchor += QLatin1Char('-');
    }
    return anchor;
}

QStringList anchorsOf(const QString& text) {
    // Matches one to six "#" and whitespace, then captures the text lazily so closing "#"s and
    // trailing spaces are left out. "## Build ##" captures "Build". Underlined headings are not
    // recognised, and repeated headings yield the same anchor twice.
    static const QRegularExpression heading(QStringLiteral(R"(^#{1,6}\s+(.*?)\s*#*\s*$)"));
    QStringList anchors;
    for (const QString& line : proseLines(text)) {
        const auto m = heading.match(line);
        if (m.hasMatch()) anchors << anchorOf(m.captured(1));
    }
    return anchors;
}

bool isExternal(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(target).hasMatch();
}

// The file a relative link of `document` leads to, relative to the source folder.
QString resolved(const QString& document, const QString& target) {
    // Only the part before "#" is kept, and "#install" alone resolves to the document itself. From
    // "docs/x.md", "../README.md" cleans to "README.md". From README.md the folder is ".", so
    // "docs/a.png" stays "docs/a.png".
    const QString path = target.section(QLatin1Char('#'), 0, 0);
    if (path.isEmpty()) return document;
    return QDir::cleanPath(QFileInfo(document).path() + QLatin1Char('/') + path);
}

} // namespace

TEST(Readme, SetUpCommandsStandUnchangedWithinItsFirstSixtyLines) {
    const QStringList lines = readText(kSource + QStringLiteral("/README.md")).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 1) << "README.md cannot be read";
    const QString commands[] = {
        QStringLiteral("bash scripts/run.sh     # install the packages, build, lay out ~/Travenko/ the first "
                       "time, start the program"),
        QStringLiteral("bash scripts/test.sh    # install the packages, check the layout, build twice (plain, "
                       "sanitizers), run every test in both"),
    };
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        // indexOf needs the whole line to match exactly, spacing and trailing comment included.
        // The index is 0-based, so the reported line is at + 1.
        const qsizetype at = lines.indexOf(command);
        ASSERT_GE(at, 0) << "the command is not in README.md as it stands";
        EXPECT_LT(at, 60) << "the command stands at line " << at + 1;
        // The nearest fence above it opens a shell block.
        const QStringList above = lines.mid(0, at);
        // QStringList::lastIndexOf with a regular expression needs a whole-line match. The index
        // of the last fence line above must equal the index of the last line that is exactly
        // "```sh", which means the nearest fence opens a shell block.
        EXPECT_EQ(above.lastIndexOf(QRegularExpression(QStringLiteral("```.*"))),
                  above.lastIndexOf(QRegularExpression(QStringLiteral("```sh"))))
            << "the command is not in a shell block";
    }
    // A first page, not the whole manual.
    EXPECT_LE(lines.size(), 160) << "README.md has " << lines.size() << " lines";
}

TEST(Readme, ShowsTheMainWindowAsAPngAtLeast800PixelsWide) {
    const QString readme = QStringLiteral("README.md");
    // Only local images count; each is resolved to a path from the source folder, and the first in
    // document order is checked.
    std::vector<QString> pictures;
    for (const Link& link : linksOf(readText(kSource + QLatin1Char('/') + readme)))
        if (link.image && !isExternal(link.target)) pictures.push_back(resolved(readme, link.target));
    ASSERT_FALSE(pictures.empty()) << "README.md shows no picture";
    const QString& picture = pictures.front();
    SCOPED_TRACE(picture.toStdString());
    EXPECT_TRUE(picture.startsWith(QStringLiteral("docs/")));
    QImageReader reader(kSource + QLatin1Char('/') + picture);
    // format() reports what the reader detects for the file, so a file with a .png suffix but
    // other content fails.
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 400);
}

TEST(Documentation, EveryRelativeLinkLeadsToAFileThatIsThere) {
    // Failures are collected rather than asserted one by one, so a single run reports every broken
    // link.
    QStringList broken;
    QStringList linkedFromReadme;
    for (const QString& document : documents()) {
        for (const Link& link : linksOf(readText(kSource + QLatin1Char('/') + document))) {
            if (isExternal(link.target)) continue;
            const QString where =
                document + QLatin1Char(':') + QString::number(link.line) + QStringLiteral(": ") + link.target;
            const QString file = resolved(document, link.target);
            // README's resolved targets, images and anchored links included, are kept for the
            // reachability check below.
            if (document == QStringLiteral("README.md")) linkedFromReadme << file;
            // A path that climbs out of the source folder is broken even if the file exists.
            // QFileInfo::exists also accepts folders, so a link to a folder passes.
            if (file.startsWith(QStringLiteral("../")) || !QFileInfo::exists(kSource + QLatin1Char('/') + file)) {
                broken << where + QStringLiteral(" (no file ") + file + QLatin1Char(')');
                continue;
            }
            // section(…, 1) keeps everything after the first "#": "a.md#x" gives "x". A
            // same-document "#x" is checked against the document's own headings, because resolved
            // returns the document itself.
            const QString anchor = link.target.section(QLatin1Char('#'), 1);
            if (!anchor.isEmpty() && !anchorsOf(readText(kSource + QLatin1Char('/') + file)).contains(anchor))
                broken << where + QStringLiteral(" (no heading for #") + anchor + QStringLiteral(" in ") + file +
                              QLatin1Char(')');
        }
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
    // Every document under docs/ is reached from the first page.
    for (const QString& document : documents()) {
        if (document == QStringLiteral("README.md")) continue;
        EXPECT_TRUE(linkedFromReadme.contains(document)) << document.toStdString() << " is not linked from README.md";
    }
}

// Every file, folder, setting, variable, package and program the documentation names, as it
// names it: back-ticked names back-ticked. A name may move from the README into a document under
// docs/, but it stays named somewhere.
TEST(Documentation, StillNamesEveryFileSettingVariableAndPackage) {
    // Entries written with back-ticks must appear with their back-ticks; the later entries are
    // plain text.
    static const char* const kNames[] = {
        R"(`$XDG_CONFIG_HOME/MorvenWare/aliases.ini`)",
        R"(`$XDG_CONFIG_HOME/MorvenWare/registry.reg`)",
        R"(`&nbsp`)",
        R"(`--prefix`)",
        R"(`.clang-format`)",
        R"(`.doc`)",
        R"(`.robocze/`)",
        R"(`.travenko.running`)",
        R"(`.~lock.<number>-<year>.doc#`)",
        R"(`7zip`)",
        R"(`7zz t`)",
        R"(`7zz`)",
        R"(`<id>.doc`)",
        R"(`<number>-<year>.doc.tmp-*`)",
        R"(`Bilvenor.so`)",
        R"(`Data/<year>/<number>-<year>.doc`)",
        R"(`Data/<year>/Z-<order>-<year>/`)",
        R"(`Data/Szablony/<id>.doc.tmp-*`)",
        R"(`Data/Szablony/`)",
        R"(`Data/TEMP/.robocze/`)",
        R"(`Data/TEMP/`)",
        R"(`Data/TEMP/do-wyslania-<date and time>/`)",
        R"(`Data/TEMP/do-wyslania-…/`)",
        R"(`Data/TEMP/odzyskane-<date and time>/`)",
        R"(`Database=`)",
        R"(`Default.doc`)",
        R"(`Dokument.TMP`)",
        R"(`Dolvask.exe`)",
        R"(`Faktura_VAT.htm`)",
        R"(`HKEY_LOCAL_MACHINE\SOFTWARE\MorvenWare\Travenko`)",
        R"(`Id_Jezyk`)",
        R"(`Id_Kategoria`)",
        R"(`Info.txt`)",
        R"(`LANG=pl_PL.UTF-8 bash scripts/run.sh`)",
        R"(`LD_PRELOAD`)",
        R"(`Metryka.tvkm`)",
        R"(`Password=`)",
        R"(`Path`)",
        R"(`Rachunek.htm`)",
        R"(`Repertorium.db`)",
        R"(`Repertorium_KategoriaJezyk`)",
        R"(`SOFTWARE\MorvenWare\Bilvenor`)",
        R"(`Send_Z-<n>-<y>.tvk`)",
        R"(`TRAVENKO_ALIASES`)",
        R"(`TRAVENKO_ASSETS`)",
        R"(`TRAVENKO_BENCH_QUICK=1`)",
        R"(`TRAVENKO_COLDSTART_UNCLEAN_RUNS`)",
        R"(`TRAVENKO_REGISTRY`)",
        R"(`TRAVENKO_SANITIZE`)",
        R"(`TRAVENKO_WERROR`)",
        R"(`[Morven_KPiR]`)",
        R"(`[Repertorium]`)",
        R"(`about.jpg`)",
        R"(`apt-get`)",
        R"(`bench/`)",
        R"(`bench_coldstart`)",
        R"(`bench_lists`)",
        R"(`bin/`)",
        R"(`build-asan/`)",
        R"(`build/`)",
        R"(`build/travenko-setup FOLDER`)",
        R"(`build/travenko-setup`)",
        R"(`clang-format-14`)",
        R"(`cmake --install build`)",
        R"(`cmake g++ make pkg-config`)",
        R"(`distinct`)",
        R"(`do-wyslania-<date and time>/`)",
        R"(`help.htm`)",
        R"(`install/Setup.*`)",
        R"(`install/`)",
        R"(`libbenchmark-dev`)",
        R"(`libcoldstart_probe.so`)",
        R"(`libgtest-dev libgmock-dev`)",
        R"(`libreoffice-writer libreoffice-l10n-pl hunspell-pl`)",
        R"(`libsqlite3-dev`)",
        R"(`odzyskane-<date and time>/`)",
        R"(`platform/`)",
        R"(`poppler-utils`)",
        R"(`qt6-base-dev`)",
        R"(`qt6-charts-dev libqt6opengl6-dev libgl-dev`)",
        R"(`qt6-translations-l10n`)",
        R"(`raportzlecen.htm`)",
        R"(`registry.reg.damaged`)",
        R"(`repertorium.htm`)",
        R"(`run.sh`)",
        R"(`schema.sql`)",
        R"(`scripts/crash-test.sh [KILLS] [SEED]`)",
        R"(`scripts/format.sh --check`)",
        R"(`scripts/format.sh`)",
        R"(`scripts/install-deps.sh`)",
        R"(`share/travenko/`)",
        R"(`splash.jpg`)",
        R"(`src/app/MainShell.cpp`)",
        R"(`src/app`)",
        R"(`src/billing`)",
        R"(`src/data`)",
        R"(`src/dictionaries`)",
        R"(`src/exchange`)",
        R"(`src/lists`)",
        R"(`src/orders`)",
        R"(`src/platform/`)",
        R"(`src/reports`)",
        R"(`sudo`)",
        R"(`test.sh`)",
        R"(`tests/`)",
        R"(`travenko-platform`)",
        R"(`travenko-program`)",
        R"(`travenko-setup`)",
        R"(`travenko.journal`)",
        R"(`travenko.lock`)",
        R"(`travenko`)",
        R"(`xdg-email --attach`)",
        R"(`xdg-email`)",
        R"(`xdg-open`)",
        R"(`xdg-utils`)",
        R"(`~/.config/...`)",
        R"(`~/Travenko/`)",
        // Named in the set-up's and the benchmark's commands and in the text.
        "apt-get install -y locales libc-l10n",
        "/etc/locale.gen",
        "locale-gen",
        "update-locale LANG=pl_PL.UTF-8",
        "-DTRAVENKO_BENCH=ON",
        "build-bench/bench/bench_statistics",
        "valgrind --tool=callgrind",
        "QT_QPA_PLATFORM=offscreen",
        "\"Morven_KPiR\"",
        "\"Integracja z KPiR\"",
        "gnome-calculator",
        "galculator",
        "kcalc",
        "qalculate-gtk",
        "xcalc",
        "LibreOffice Writer",
    };
    QString all;
    for (const QString& document : documents()) {
        const QString text = readText(kSource + QLatin1Char('/') + document);
        // A document that cannot be read, or is empty, stops the test.
        ASSERT_FALSE(text.isEmpty()) << document.toStdString() << " cannot be read";
        all += text + QLatin1Char('\n');
    }
    // A name broken over two lines is still named.
    all.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "));
    // Each name is a separate EXPECT, so all missing names are listed in one run. Matching is by
    // substring across all documents joined together.
    for (const char* name : kNames)
        EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name << " is no longer named in README.md or docs/";
}
