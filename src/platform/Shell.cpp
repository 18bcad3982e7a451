// The real shell. Results follow the Windows call: more than 32 when the request was handed
// on, 2 (file not found) when the file or program is not there, 31 (no association) when
// nothing on this machine can carry out the verb. It never shows a message itself.
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr int kHandedOn = 42;
constexpr int kFileNotFound = 2;   // ERROR_FILE_NOT_FOUND
constexpr int kNoAssociation = 31; // SE_ERR_NOASSOC

struct StandIn {
    const char* windowsName;        // the file name, lower case
    const char* candidates[6];      // the first one on PATH is used; ends at nullptr
    bool mustBeFound;               // false: the name is given even when it is not installed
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
        if (name.compare(QLatin1String(s.windowsName), Qt::CaseInsensitive) == 0)
            return &s;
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
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == QByteArrayLiteral("\x7f" "ELF") || head.startsWith("#!");
}

bool isUrl(const QString& file) {
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("https://"),
                                        QStringLiteral("ftp://"), QStringLiteral("file://"),
                                        QStringLiteral("mailto:")};
    for (const auto& s : schemes)
        if (file.startsWith(s, Qt::CaseInsensitive))
            return true;
    return false;
}

int start(const QString& program, const QStringList& arguments, const QString& folder) {
    const QString executable = program.contains(QLatin1Char('/'))
                                   ? program
                                   : QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return kFileNotFound;
    QString workingFolder = QFileInfo(folder).isDir() ? folder : QString();
    return QProcess::startDetached(executable, arguments, workingFolder) ? kHandedOn
                                                                         : kFileNotFound;
}

} // namespace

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
    if (inArgument)
        args << current;
    return args;
}

int SystemShell::ShellExecute(QWidget* owner, const QString& verb, const QString& file,
                              const QString& parameters, const QString& folder, int showMode) {
    Q_UNUSED(owner);
    Q_UNUSED(showMode);   // the window manager places the new window
    const QString action = verb.trimmed().toLower();
    if (file.trimmed().isEmpty())
        return kFileNotFound;

    if (action.isEmpty() || action == QLatin1String("open")) {
        if (const StandIn* s = standInFor(file)) {
            const QString program = mapped(*s);
            return program.isEmpty() ? kFileNotFound
                                     : start(program, splitParameters(parameters), folder);
        }
        if (isUrl(file))
            return start(QStringLiteral("xdg-open"), {file}, folder);
        QFileInfo info(file);
        if (!info.exists()) {
            // A bare program name is looked up on PATH, as the Windows shell does.
            if (!file.contains(QLatin1Char('/')) && !QStandardPaths::findExecutable(file).isEmpty())
                return start(file, splitParameters(parameters), folder);
            return kFileNotFound;
        }
        if (isProgram(file))
            return start(info.absoluteFilePath(), splitParameters(parameters), folder);
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            return kNoAssociation;
        return start(QStringLiteral("xdg-open"), {info.absoluteFilePath()}, folder);
    }

    if (action == QLatin1String("print")) {
        QFileInfo info(file);
        if (!info.isFile())
            return kFileNotFound;
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            return kNoAssociation;
        return start(QStringLiteral("soffice"),
                     {QStringLiteral("--headless"), QStringLiteral("-p"), info.absoluteFilePath()},
                     folder);
    }

    if (action == QLatin1String("explore")) {
        if (!QFileInfo(file).isDir())
            return kFileNotFound;
        return start(QStringLiteral("xdg-open"), {QFileInfo(file).absoluteFilePath()}, folder);
    }

    return kNoAssociation;
}

} // namespace platform
