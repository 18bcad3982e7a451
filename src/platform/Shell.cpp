// The real shell. Results follow the Windows call: more than 32 when the request was handed
// on, 2 (file not found) when the file or program is not there, 31 (no association) when
// nothing on this machine can carry out the verb; the last one is said to the user.
#include "platform/Shell.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextDocument>
#include <cmath>
#include "platform/Messages.h"
#include "platform/Services.h"

namespace platform {

namespace {

constexpr int kHandedOn = kShellHandedOn;
constexpr int kFileNotFound = kShellFileNotFound;
constexpr int kNoAssociation = kShellNoAssociation;

// xdg-open's answers when it found nothing that opens the file (3: no program for it, 4: the
// program it chose failed).
constexpr int kXdgNoMethod = 3;
constexpr int kXdgFailed = 4;

struct StandIn {
    const char* windowsName;   // the file name, lower case
    const char* candidates[6]; // the first one on PATH is used; ends at nullptr
    bool mustBeFound;          // false: the name is given even when it is not installed
};

// The one table of Windows programs that the program starts by name.
const StandIn kStandIns[] = {
    {"calc.exe", {"gnome-calculator", "galculator", "kcalc", "qalculate-gtk", "xcalc"}, true},
    {"7zg.exe", {"7zz"}, false},
    {"quastro.exe", {"xdg-email"}, true},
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

// Opens a file or address with xdg-open and says so when xdg-open answers that nothing here
// opens it. The process object is not deleted while xdg-open runs: one that is still running
// when the program ends (xdg-open waits for some programs it starts) goes on running.
int openWithDesktop(const QString& xdgOpen, const QString& target, const QString& folder) {
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({target});
    if (QFileInfo(folder).isDir()) process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, target](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status == QProcess::NormalExit && (code == kXdgNoMethod || code == kXdgFailed))
            reportNoApplication(QStringLiteral("open"), target);
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return kFileNotFound;
    }
    return kHandedOn;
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
                        const QString& folder, int showMode) {
    const int result = Execute(owner, verb, file, parameters, folder, showMode);
    if (result == kNoAssociation) reportNoApplication(verb, file);
    return result;
}

void reportNoApplication(const QString& verb, const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    const QString text = verb.trimmed().compare(QLatin1String("print"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral(
                                   "Nie można wydrukować pliku %1: na tym komputerze nie ma programu, który "
                                   "go drukuje (dokumenty drukuje LibreOffice Writer, pakiet libreoffice-writer).")
                                   .arg(shown)
                             : QStringLiteral(
                                   "Nie można otworzyć pliku %1: na tym komputerze nie ma programu, który "
                                   "otwiera pliki tego rodzaju (dokumenty otwiera na przykład LibreOffice "
                                   "Writer, strony HTML przeglądarka internetowa).")
                                   .arg(shown);
    try {
        Services::messages().MessageBox(text, applicationTitle(), MB_OK | MB_ICONWARNING);
    } catch (...) {
        // Said from a process's end as well: nothing may leave towards Qt.
    }
}

bool printHtmlFile(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString html = decodeHtml(f.readAll());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QFileInfo(file).fileName());
    if (!Services::messages().ChoosePrinter(printer)) return false;
    renderHtmlPage(html, printer);
    return true;
}

int renderHtmlPage(const QString& html, QPrinter& printer) {
    // Laid out in screen units, as the page is seen in a browser, then scaled to the printer:
    // a table wider than the paper is scaled down to the paper's width, never cut off.
    constexpr qreal kLayoutDpi = 96.0;
    QTextDocument doc;
    doc.setHtml(html);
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
    return pages;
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

int SystemShell::Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                         const QString& folder, int showMode) {
    Q_UNUSED(owner);
    Q_UNUSED(showMode); // the window manager places the new window
    const QString action = verb.trimmed().toLower();
    if (file.trimmed().isEmpty()) return kFileNotFound;

    if (action.isEmpty() || action == QLatin1String("open")) {
        if (const StandIn* s = standInFor(file)) {
            const QString program = mapped(*s);
            return program.isEmpty() ? kFileNotFound : start(program, splitParameters(parameters), folder);
        }
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (isUrl(file)) return xdgOpen.isEmpty() ? kNoAssociation : openWithDesktop(xdgOpen, file, folder);
        QFileInfo info(file);
        if (!info.exists()) {
            // A bare program name is looked up on PATH, as the Windows shell does.
            if (!file.contains(QLatin1Char('/')) && !QStandardPaths::findExecutable(file).isEmpty())
                return start(file, splitParameters(parameters), folder);
            return kFileNotFound;
        }
        if (isProgram(file)) return start(info.absoluteFilePath(), splitParameters(parameters), folder);
        if (xdgOpen.isEmpty()) return kNoAssociation;
        return openWithDesktop(xdgOpen, info.absoluteFilePath(), folder);
    }

    if (action == QLatin1String("print")) {
        QFileInfo info(file);
        if (!info.isFile()) return kFileNotFound;
        if (isHtmlPage(info))
            return printHtmlFile(info.absoluteFilePath()) || info.isReadable() ? kHandedOn : kFileNotFound;
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) return kNoAssociation;
        return start(QStringLiteral("soffice"),
                     {QStringLiteral("--headless"), QStringLiteral("-p"), info.absoluteFilePath()}, folder);
    }

    if (action == QLatin1String("explore")) {
        if (!QFileInfo(file).isDir()) return kFileNotFound;
        return start(QStringLiteral("xdg-open"), {QFileInfo(file).absoluteFilePath()}, folder);
    }

    return kNoAssociation;
}

} // namespace platform
