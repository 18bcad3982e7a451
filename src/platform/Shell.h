#pragma once
// The shell: opening and printing documents and starting programs. The real shell hands a
// document to xdg-open, prints through LibreOffice and starts programs with an argument list,
// never through a command line that a shell parses. Names of Windows programs ("Calc.exe",
// "7zG.exe") are mapped to their stand-ins in one table.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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

// What a command has said when nothing here can do what it asked: a fixed text ("" for the
// shell's own words), or a step that runs only then and gives the text (the command puts away
// what it left for the user, and says where).
class NoProgram {
public:
    NoProgram() = default;
    NoProgram(const QString& text) : m_text(text) {} // a text is said as it is
    explicit NoProgram(std::function<QString()> step) : m_step(std::move(step)) {}
    bool isEmpty() const { return !m_step && m_text.isEmpty(); }
    // The text; runs the step.
    QString text() const { return m_step ? m_step() : m_text; }

private:
    QString m_text;
    std::function<QString()> m_step;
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
    // When no program on this machine can open or print an existing file, or no stand-in of a
    // Windows program is installed, or no printer is set up for a document, one message box
    // names the file and what is missing, as the desktop's shell would; a missing file, and a
    // program that cannot be started, give no message. `noProgram`, when given, is the text of
    // that box instead (the command says what it could not do and what is left where).
    int ShellExecute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                     const QString& folder, int showMode, const NoProgram& noProgram = NoProgram());

protected:
    // Hands the request on; the result as ShellExecute returns it. A program that answers
    // later that it could do nothing says `noProgram` (or the shell's own text) itself.
    virtual int Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                        const QString& folder, int showMode, const NoProgram& noProgram) = 0;
};

// The message box of a file that no program here can open (verb "open") or print, or of a
// Windows program without its stand-in; `noProgram`, when not empty, is said instead.
void reportNoApplication(const QString& verb, const QString& file, const NoProgram& noProgram = NoProgram());

// The real shell. "open" of a document goes to xdg-open (an application that xdg-open cannot
// find for the file is reported once it has answered); "print" of an HTML page prints through
// Qt (printHtmlFile), of any other document through LibreOffice.
//
// While a program it started has not answered yet (xdg-open, the mail program), the busy
// cursor is shown; a file whose type no installed application takes is answered at once.
class SystemShell : public Shell {
protected:
    int Execute(QWidget* owner, const QString& verb, const QString& file, const QString& parameters,
                const QString& folder, int showMode, const NoProgram& noProgram) override;
    // The printer that LibreOffice prints a document on: the system's default printer, "" when
    // none is set up.
    virtual QString defaultPrinter() const;
};

// Prints one of the program's own HTML pages: the print dialog (through the message service)
// chooses the printer and the copies; the page is read from its bytes in the charset it
// declares (Windows-1250 when it declares none) and read as a browser reads it ("&nbsp"
// without its semicolon is a blank), laid out with QTextDocument, lines broken between words
// only, and scaled to the page's width, so every column of a wide table is on the page. A form
// (every table of the page has a fixed width that a portrait sheet holds: bills, invoices)
// prints portrait, any other page (tables as wide as their contents: the register, the order
// report) landscape. False when the file cannot be read or the user cancelled.
bool printHtmlFile(const QString& file);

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
        NoProgram noProgram; // what the command asked to be said when nothing here can do it
    };
    std::vector<Call> calls;
    int result = kShellHandedOn;
    bool noApplication = false;

protected:
    int Execute(QWidget*, const QString& verb, const QString& file, const QString& parameters, const QString& folder,
                int showMode, const NoProgram& noProgram) override {
        calls.push_back({verb, file, parameters, folder, showMode, noProgram});
        if (!noApplication) return result;
        reportNoApplication(verb, file, noProgram);
        return kShellNoAssociation;
    }
};

} // namespace platform
