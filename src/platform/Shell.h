#pragma once
// The shell: opening and printing documents and starting programs. The real shell hands a
// document to xdg-open, prints through LibreOffice and starts programs with an argument list,
// never through a command line that a shell parses. Names of Windows programs ("Calc.exe",
// "7zG.exe") are mapped to their stand-ins in one table.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace platform {

enum ShowMode : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2,
                      SW_SHOWMAXIMIZED = 3, SW_SHOW = 5, SW_RESTORE = 9 };

class Shell {
public:
    virtual ~Shell() = default;
    // Returns a value greater than 32 when the request was handed on, as the Windows call does.
    // `verb` "open", "print" or "" (start a program / open with the default action).
    virtual int ShellExecute(QWidget* owner, const QString& verb, const QString& file,
                             const QString& parameters, const QString& folder, int showMode) = 0;
};

// The real shell.
class SystemShell : public Shell {
public:
    int ShellExecute(QWidget* owner, const QString& verb, const QString& file,
                     const QString& parameters, const QString& folder, int showMode) override;
};

// The stand-in for a Windows program name (the file name part, letter case ignored):
// "calc.exe" -> the first calculator found, "7zg.exe" -> "7zz". "" when the name is none of them.
QString mappedProgram(const QString& windowsProgram);
// Splits a Windows-style parameter string into arguments (blanks separate, "..." groups).
QStringList splitParameters(const QString& parameters);

// Test double: records every call and answers `result`.
class RecordingShell : public Shell {
public:
    struct Call {
        QString verb, file, parameters, folder;
        int showMode = 0;
    };
    std::vector<Call> calls;
    int result = 42;
    int ShellExecute(QWidget*, const QString& verb, const QString& file,
                     const QString& parameters, const QString& folder, int showMode) override {
        calls.push_back({verb, file, parameters, folder, showMode});
        return result;
    }
};

} // namespace platform
