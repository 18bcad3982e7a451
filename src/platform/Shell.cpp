// The real shell. Results follow the Windows call: more than 32 when the request was handed
// on, 2 (file not found) when the file or program is not there, 31 (no association) when
// nothing on this machine can carry out the verb; the last one is said to the user.
#include "platform/Shell.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <cmath>
#include <memory>
#include "platform/Messages.h"
#include "platform/Services.h"

namespace platform {

namespace {

constexpr int kHandedOn = kShellHandedOn;
constexpr int kFileNotFound = kShellFileNotFound;
constexpr int kNoAssociation = kShellNoAssociation;

// The answers of xdg-open and xdg-email when they found nothing that does it (3: no program
// for it, "no method available"; 4: the program they chose failed).
constexpr int kXdgNoMethod = 3;
constexpr int kXdgFailed = 4;

// How long the busy cursor shows at most while a started program has not answered (xdg-open
// on some desktops answers only when the application it started ends).
constexpr int kBusyAtMostMs = 10000;

struct StandIn {
    const char* windowsName;   // the file name, lower case
    const char* candidates[6]; // the first one on PATH is used; ends at nullptr
    bool mustBeFound;          // false: the name is given even when it is not installed
    bool answerAwaited;        // its answer tells whether it could do anything (xdg-email)
    const char* missing;       // what is said when none is installed; %1 the candidates
};

// The one table of Windows programs that the program starts by name.
const StandIn kStandIns[] = {
    {"calc.exe",
     {"gnome-calculator", "galculator", "kcalc", "qalculate-gtk", "xcalc"},
     true,
     false,
     "Nie można uruchomić kalkulatora: na tym komputerze nie ma żadnego z programów %1 "
     "(zainstaluj na przykład pakiet gnome-calculator)."},
    {"7zg.exe", {"7zz"}, false, false, nullptr},
    {"quastro.exe",
     {"xdg-email"},
     true,
     true,
     "Nie można wysłać poczty: na tym komputerze nie ma programu %1 (pakiet xdg-utils)."},
};

// The file-name part of a Windows or Linux path.
QString baseName(const QString& path) {
    qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

const StandIn* standInFor(const QString& file) {
    const QString name = baseName(file).trimmed();
    for (const auto& s : kStandIns)
        if (name.compare(QLatin1String(s.windowsName), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QString mapped(const StandIn& s) {
    for (const char* candidate : s.candidates)
        if (candidate && !QStandardPaths::findExecutable(QLatin1String(candidate)).isEmpty())
            return QLatin1String(candidate);
    return s.mustBeFound ? QString() : QLatin1String(s.candidates[0]);
}

// A program file: executable, and a binary or a script (a document on a file system that
// marks every file executable is not run).
bool isProgram(const QString& path) {
    QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(4);
    return head == QByteArrayLiteral(
                       "\x7f"
                       "ELF") ||
           head.startsWith("#!");
}

bool isUrl(const QString& file) {
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("https://"), QStringLiteral("ftp://"),
                                        QStringLiteral("file://"), QStringLiteral("mailto:")};
    for (const auto& s : schemes)
        if (file.startsWith(s, Qt::CaseInsensitive)) return true;
    return false;
}

int start(const QString& program, const QStringList& arguments, const QString& folder) {
    const QString executable = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) return kFileNotFound;
    QString workingFolder = QFileInfo(folder).isDir() ? folder : QString();
    return QProcess::startDetached(executable, arguments, workingFolder) ? kHandedOn : kFileNotFound;
}

// The busy cursor while the program waits for another program's answer. Given back once: when
// the answer comes, when another program's window takes the focus, or after kBusyAtMostMs.
class BusyWhileWaiting : public QObject {
public:
    explicit BusyWhileWaiting(QObject* parent) : QObject(parent) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        m_shown = true;
        QTimer::singleShot(kBusyAtMostMs, this, [this] { release(); });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) release();
        });
    }
    ~BusyWhileWaiting() override { release(); }
    void release() {
        if (!m_shown) return;
        m_shown = false;
        QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_shown = false;
};

// Starts a program whose answer says whether it could do anything (xdg-open, xdg-email) and
// says so when it answers that nothing here does it. The process object is not deleted while
// the program runs: one that is still running when the program ends (xdg-open waits for some
// programs it starts) goes on running.
int startAwaited(const QString& program, const QStringList& arguments, const QString& folder, const QString& verb,
                 const QString& file, const NoProgram& noProgram) {
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    if (QFileInfo(folder).isDir()) process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto* busy = new BusyWhileWaiting(process);
    QObject::connect(process, &QProcess::finished, process,
                     [process, busy, verb, file, noProgram](int code, QProcess::ExitStatus status) {
                         busy->release();
                         process->deleteLater();
                         if (status == QProcess::NormalExit && (code == kXdgNoMethod || code == kXdgFailed))
                             reportNoApplication(verb, file, noProgram);
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return kFileNotFound;
    }
    return kHandedOn;
}

// The folders of the desktop's application entries and of its chosen associations.
QStringList applicationFolders() {
    QStringList out;
    const auto add = [&out](const QString& dir) {
        if (!dir.isEmpty() && !out.contains(dir)) out << dir;
    };
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    add(dataHome + QStringLiteral("/applications"));
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(d + QStringLiteral("/applications"));
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
    add(configHome);
    QString configDirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (configDirs.isEmpty()) configDirs = QStringLiteral("/etc/xdg");
    for (const QString& d : configDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) add(d);
    return out;
}

// True when it is certain that no application of the desktop takes the file: its type is
// known and no application entry (nor an association the user made) names it or a type it
// derives from. Lets the program answer at once instead of after xdg-open has looked
// everywhere; when in doubt xdg-open decides.
bool noApplicationTakes(const QString& file) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (!type.isValid() || type.isDefault()) return false;
    QSet<QString> names = {type.name()};
    for (const QString& n : type.aliases() + type.allAncestors())
        if (n != QLatin1String("application/octet-stream")) names.insert(n);
    for (const QString& dir : applicationFolders()) {
        QDirIterator it(dir,
                        {QStringLiteral("*.desktop"), QStringLiteral("mimeinfo.cache"),
                         QStringLiteral("*mimeapps.list")},
                        QDir::Files,
                        dir.endsWith(QLatin1String("/applications")) ? QDirIterator::Subdirectories
                                                                     : QDirIterator::NoIteratorFlags);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const bool desktopEntry = it.fileName().endsWith(QLatin1String(".desktop"));
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine()).trimmed();
                if (desktopEntry) {
                    if (!line.startsWith(QLatin1String("MimeType"))) continue;
                    const qsizetype eq = line.indexOf(QLatin1Char('='));
                    if (eq < 0) continue;
                    for (const QString& n : line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                        if (names.contains(n.trimmed())) return false;
                } else {
                    // mimeinfo.cache and mimeapps.list: "type=entries"; removed associations
                    // are not looked at (when in doubt, xdg-open decides).
                    const qsizetype eq = line.indexOf(QLatin1Char('='));
                    if (eq > 0 && names.contains(line.left(eq).trimmed()) && !line.mid(eq + 1).trimmed().isEmpty())
                        return false;
                }
            }
        }
    }
    return true;
}

bool isHtmlPage(const QFileInfo& info) {
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

// The page's text from its bytes, in the charset its head declares (Windows-1250 when none).
QString decodeHtml(const QByteArray& bytes) {
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(4096));
    const QRegularExpressionMatch m = charset.match(head);
    QStringDecoder decoder(m.hasMatch() ? m.captured(1).toLatin1().constData() : "windows-1250");
    if (!decoder.isValid()) decoder = QStringDecoder("windows-1250");
    return decoder.decode(bytes);
}

} // namespace

int Shell::ShellExecute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                        const QString& folder, int showMode, const NoProgram& noProgram) {
    return Execute(owner, verb, file, parameters, folder, showMode, noProgram);
}

namespace {

// What is said when nothing here can carry out `verb` on `file`.
QString noApplicationText(const QString& verb, const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    if (const StandIn* standIn = standInFor(file); standIn && standIn->missing) {
        QStringList candidates;
        for (const char* c : standIn->candidates)
            if (c) candidates << QLatin1String(c);
        return QString::fromUtf8(standIn->missing).arg(candidates.join(QStringLiteral(", ")));
    }
    if (verb.trimmed().compare(QLatin1String("print"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(
                   "Nie można wydrukować pliku %1: na tym komputerze nie ma programu, który "
                   "go drukuje (dokumenty drukuje LibreOffice Writer, pakiet libreoffice-writer).")
            .arg(shown);
    return QStringLiteral(
               "Nie można otworzyć pliku %1: na tym komputerze nie ma programu, który "
               "otwiera pliki tego rodzaju (dokumenty otwiera na przykład LibreOffice "
               "Writer, strony HTML przeglądarka internetowa).")
        .arg(shown);
}

} // namespace

void reportNoApplication(const QString& verb, const QString& file, const NoProgram& noProgram) {
    try {
        const QString said = noProgram.text();
        const QString text = said.isEmpty() ? noApplicationText(verb, file) : said;
        Services::messages().MessageBox(text, applicationTitle(), MB_OK | MB_ICONWARNING);
    } catch (...) {
        // Said from a process's end as well: nothing may leave towards Qt.
    }
}

namespace {

// The page as a browser reads it: the legacy entity "&nbsp" needs no semicolon there, while
// QTextDocument would print its five letters.
QString withBareEntitiesClosed(QString html) {
    static const QRegularExpression bare(QStringLiteral("&nbsp(?!;)"), QRegularExpression::CaseInsensitiveOption);
    return html.replace(bare, QStringLiteral("&nbsp;"));
}

// The page's tables as a browser lays them out: a table whose tag gives no cellpadding has one
// pixel of room between each cell's text and its ruled lines, where QTextDocument would give it
// none and print the text against the lines. A table that gives its cellpadding keeps it.
QString withBrowserCellPadding(QString html) {
    static const QRegularExpression unpadded(QStringLiteral("(<table\\b)(?![^>]*\\bcellpadding\\s*=)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return html.replace(unpadded, QStringLiteral("\\1 cellpadding=1"));
}

// Lines of the printed page break at blanks only, as a word of a cell is one unit on paper
// ("Syg.21/2026" is not split after its dot): every other break opportunity that Unicode
// gives inside a word is taken away with a word joiner, which prints as nothing.
void joinWords(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        QList<int> joins;
        for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary())
            if (!text.at(at - 1).isSpace() && !text.at(at).isSpace()) joins << int(at);
        QTextCursor cursor(block);
        for (auto it = joins.crbegin(); it != joins.crend(); ++it) {
            cursor.setPosition(block.position() + *it);
            cursor.insertText(QString(QChar(0x2060)));
        }
    }
}

// A form: a page whose every top-level table has a fixed width no wider than `width`.
bool isForm(const QTextDocument& doc, qreal width) {
    bool tables = false;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const QTextLength w = table->format().width();
        if (w.type() != QTextLength::FixedLength || w.rawValue() > width) return false;
        tables = true;
    }
    return tables;
}

// Laid out in screen units, as the page is seen in a browser, then scaled to the printer.
constexpr qreal kLayoutDpi = 96.0;

qreal printableWidth(const QPrinter& printer, QPageLayout::Orientation orientation) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRect(QPageLayout::Inch).width() * kLayoutDpi;
}

void renderPage(QTextDocument& doc, QPrinter& printer) {
    // A table wider than the paper is scaled down to the paper's width, never cut off; lines
    // break between words only, so a narrow column is as wide as its longest word.
    const QRectF paper = printer.pageLayout().paintRect(QPageLayout::Inch);
    const qreal pageWidth = paper.width() * kLayoutDpi;
    const qreal pageHeight = paper.height() * kLayoutDpi;
    doc.setTextWidth(pageWidth);
    const qreal natural = std::max(pageWidth, std::ceil(doc.idealWidth()));
    const qreal fit = pageWidth / natural;
    doc.setPageSize(QSizeF(natural, pageHeight / fit));
    const int pages = doc.pageCount();
    QPainter painter(&printer);
    const qreal toDevice = printer.resolution() / kLayoutDpi * fit;
    const qreal sliceHeight = doc.pageSize().height();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        painter.save();
        painter.scale(toDevice, toDevice);
        const QRectF view(0, i * sliceHeight, natural, sliceHeight);
        painter.translate(0, -view.top());
        doc.drawContents(&painter, view);
        painter.restore();
    }
    painter.end();
}

} // namespace

bool printHtmlFile(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QTextDocument doc;
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(option);
    doc.setHtml(withBrowserCellPadding(withBareEntitiesClosed(decodeHtml(f.readAll()))));
    joinWords(doc);
    QPrinter printer(QPrinter::HighResolution);
    const bool form = isForm(doc, printableWidth(printer, QPageLayout::Portrait));
    printer.setPageOrientation(form ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setDocName(QFileInfo(file).fileName());
    if (!Services::messages().ChoosePrinter(printer)) return false;
    renderPage(doc, printer);
    return true;
}

QString mappedProgram(const QString& windowsProgram) {
    const StandIn* s = standInFor(windowsProgram);
    return s ? mapped(*s) : QString();
}

QStringList splitParameters(const QString& parameters) {
    // The rules of the Windows C runtime: blanks separate arguments outside quotes; '"' opens
    // and closes a quoted part; inside quotes '""' is one '"'; 2n backslashes before '"' are
    // n backslashes (and the quote counts), 2n+1 are n backslashes and a literal '"'; other
    // backslashes are themselves.
    QStringList args;
    QString current;
    bool inArgument = false, quoted = false;
    const qsizetype size = parameters.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = parameters[i];
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument) {
                args << current;
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('\\')) {
            qsizetype n = 0;
            while (i < size && parameters[i] == QLatin1Char('\\')) {
                ++n;
                ++i;
            }
            if (i < size && parameters[i] == QLatin1Char('"')) {
                current += QString(n / 2, QLatin1Char('\\'));
                if (n % 2 == 1) {
                    current += QLatin1Char('"');
                    ++i;
                }
                // an even run leaves the quote to be read as a quote
            } else {
                current += QString(n, QLatin1Char('\\'));
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < size && parameters[i + 1] == QLatin1Char('"')) {
                current += QLatin1Char('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument) args << current;
    return args;
}

QString SystemShell::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

int SystemShell::Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                         const QString& folder, int showMode, const NoProgram& noProgram) {
    Q_UNUSED(owner);
    Q_UNUSED(showMode); // the window manager places the new window
    const QString action = verb.trimmed().toLower();
    if (file.trimmed().isEmpty()) return kFileNotFound;
    const auto nothingDoesIt = [&] {
        reportNoApplication(verb, file, noProgram);
        return kNoAssociation;
    };

    if (action.isEmpty() || action == QLatin1String("open")) {
        if (const StandIn* s = standInFor(file)) {
            const QString program = mapped(*s);
            if (program.isEmpty()) return s->missing ? nothingDoesIt() : kFileNotFound;
            const QStringList arguments = splitParameters(parameters);
            return s->answerAwaited
                       ? startAwaited(QStandardPaths::findExecutable(program), arguments, folder, verb, file, noProgram)
                       : start(program, arguments, folder);
        }
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (isUrl(file))
            return xdgOpen.isEmpty() ? nothingDoesIt() : startAwaited(xdgOpen, {file}, folder, verb, file, noProgram);
        QFileInfo info(file);
        if (!info.exists()) {
            // A bare program name is looked up on PATH, as the Windows shell does.
            if (!file.contains(QLatin1Char('/')) && !QStandardPaths::findExecutable(file).isEmpty())
                return start(file, splitParameters(parameters), folder);
            return kFileNotFound;
        }
        if (isProgram(file)) return start(info.absoluteFilePath(), splitParameters(parameters), folder);
        if (xdgOpen.isEmpty() || noApplicationTakes(info.absoluteFilePath())) return nothingDoesIt();
        return startAwaited(xdgOpen, {info.absoluteFilePath()}, folder, verb, info.absoluteFilePath(), noProgram);
    }

    if (action == QLatin1String("print")) {
        QFileInfo info(file);
        if (!info.isFile()) return kFileNotFound;
        if (isHtmlPage(info))
            return printHtmlFile(info.absoluteFilePath()) || info.isReadable() ? kHandedOn : kFileNotFound;
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) return nothingDoesIt();
        // LibreOffice prints on the default printer and, when there is none, answers as if it
        // had printed.
        if (defaultPrinter().isEmpty()) {
            reportNoApplication(verb, file,
                                noProgram.isEmpty()
                                    ? NoProgram(QStringLiteral(
                                                    "Nie można wydrukować pliku %1: na tym komputerze nie ustawiono "
                                                    "drukarki. Dodaj drukarkę w ustawieniach systemu (Drukarki) i "
                                                    "ustaw ją jako domyślną.")
                                                    .arg(QDir::toNativeSeparators(info.absoluteFilePath())))
                                    : noProgram);
            return kNoAssociation;
        }
        return start(QStringLiteral("soffice"),
                     {QStringLiteral("--headless"), QStringLiteral("-p"), info.absoluteFilePath()}, folder);
    }

    if (action == QLatin1String("explore")) {
        if (!QFileInfo(file).isDir()) return kFileNotFound;
        return start(QStringLiteral("xdg-open"), {QFileInfo(file).absoluteFilePath()}, folder);
    }

    return nothingDoesIt();
}

} // namespace platform
