#pragma once
// The shell: opening and printing documents and starting programs. The real shell hands a
// document to xdg-open, prints through LibreOffice and starts programs with an argument list,
// never through a command line that a shell parses. Names of Windows programs ("Calc.exe",
// "7zG.exe") are mapped to their stand-ins in one table.
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;
class QWidget;

namespace platform {

enum ShowMode : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_NORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_RESTORE = 9
};

// The results of the call that the program tells apart.
constexpr int kShellHandedOn = 42;
constexpr int kShellFileNotFound = 2;   // ERROR_FILE_NOT_FOUND
constexpr int kShellNoAssociation = 31; // SE_ERR_NOASSOC: nothing here can do it

class Shell {
public:
    virtual ~Shell() = default;
    // Returns a value greater than 32 when the request was handed on, as the Windows call does.
    // `verb` "open", "print" or "" (start a program / open with the default action).
    // When no program on this machine can open or print an existing file, one message box
    // names the file and what is missing, as the desktop's shell would; a missing file, and a
    // program that cannot be started, give no message.
    int ShellExecute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                     const QString& folder, int showMode);

protected:
    // Hands the request on; the result as ShellExecute returns it.
    virtual int Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                        const QString& folder, int showMode) = 0;
};

// The message box of a file that no program here can open (verb "open") or print.
void reportNoApplication(const QString& verb, const QString& file);

// The real shell. "open" of a document goes to xdg-open (an application that xdg-open cannot
// find for the file is reported once it has answered); "print" of an HTML page prints through
// Qt (printHtmlFile), of any other document through LibreOffice.
class SystemShell : public Shell {
protected:
    int Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                const QString& folder, int showMode) override;
};

// Prints one of the program's own HTML pages: the print dialog (through the message service)
// chooses the printer and the copies; the page is read from its bytes in the charset it
// declares (Windows-1250 when it declares none), laid out with QTextDocument in landscape and
// scaled to the page's width, so every column of a wide table is on the page. False when the
// file cannot be read or the user cancelled.
bool printHtmlFile(const QString& file);
// The rendering part of printHtmlFile, on a printer that is already set up: the number of pages.
int renderHtmlPage(const QString& html, QPrinter& printer);

// The stand-in for a Windows program name (the file name part, letter case ignored):
// "calc.exe" -> the first calculator found, "7zg.exe" -> "7zz". "" when the name is none of them.
QString mappedProgram(const QString& windowsProgram);
// Splits a Windows-style parameter string into arguments (blanks separate, "..." groups).
QStringList splitParameters(const QString& parameters);

// Test double: records every call and answers `result`; with `noApplication` it answers as a
// machine on which no program can open or print the file.
class RecordingShell : public Shell {
public:
    struct Call {
        QString verb, file, parameters, folder;
        int showMode = 0;
    };
    std::vector<Call> calls;
    int result = kShellHandedOn;
    bool noApplication = false;

protected:
    int Execute(QWidget*, const QString& verb, const QString& file, const QString& parameters, const QString& folder,
                int showMode) override {
        calls.push_back({verb, file, parameters, folder, showMode});
        return noApplication ? kShellNoAssociation : result;
    }
};

} // namespace platform
