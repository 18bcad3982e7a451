#pragma once
// One service shows every message box, the standard error box and the file dialogs, and runs
// every dialog modally. Tests install the scripted double (tests/support) instead.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

// Buttons and icons of a message box, and its answers, with the values of the Windows call.
enum MsgFlags : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};
enum MsgAnswer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// What an open or save dialog is asked, and what it answers in FileName.
struct FileDialogRequest {
    QString Title;
    QString InitialDir;
    QString Filter; // "Dokumenty Word (*.doc)|*.doc|Wszystkie pliki (*.*)|*.*"
    QString DefaultExt;
    QString FileName; // in: the proposed name; out: the chosen full path
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box; returns the answer (IDOK, IDYES, ...).
    virtual int MessageBox(const QString& text, const QString& caption, int flags) = 0;
    // The application's standard error box: caption the application title, the text, OK.
    virtual void ShowError(const QString& message) = 0;
    // Runs the dialog modally; returns when it is closed. The result is the dialog's result().
    virtual int ExecModal(QDialog* dialog) = 0;
    // Open and save dialogs; true when the user chose a file (request.FileName holds it).
    virtual bool OpenFile(FileDialogRequest& request) = 0;
    virtual bool SaveFile(FileDialogRequest& request) = 0;
    // The print dialog: the user chooses the printer, the copies and the pages; false when
    // cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

// The real service: Qt's message boxes, modal dialogs and file dialogs.
class WidgetMessageService : public MessageService {
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    int ExecModal(QDialog* dialog) override;
    bool OpenFile(FileDialogRequest& request) override;
    bool SaveFile(FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;
};

// What every modal run of the program has in common, whatever service shows it: the service
// that callers reach (Services::messages()) wraps the installed one (the real service or a
// test's double) in this.
// - A dialog runs with speed buttons: Enter presses none of them (no button is a default one).
// - A dialog fits the screen when it opens, and stays inside it when it grows while it runs.
// - While a dialog, a message box or a file or print dialog runs, the program's windows that
//   stay on top (the attachments window) go beneath it; they are back on top when it ends.
class ModalRuns final : public MessageService {
public:
    explicit ModalRuns(MessageService& (*installed)()) : m_installed(installed) {}
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    int ExecModal(QDialog* dialog) override;
    bool OpenFile(FileDialogRequest& request) override;
    bool SaveFile(FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    MessageService& (*m_installed)();
};

// No push button of `window` is a default one: Enter in its edits and lists presses nothing.
void useSpeedButtons(QWidget* window);

// The program's shorthand: a box captioned with the application title and one OK button.
void ShowMessage(const QString& text);

// A warning box "Uwaga" (OK) for a file that cannot be written where the failure does not stop
// the command, such as a setting: told once for `file` until a write to it succeeds again
// (WrittenAgain), however many writes and commands fail meanwhile. A field that writes its
// setting at every keystroke thus warns at the first one and lets the user type on.
void WarnUntilWritten(const QString& file, const QString& text);
// A write to `file` succeeded: its next failure is told again.
void WrittenAgain(const QString& file);

// The open and save dialog components of the program's windows (OpenDialog1, SaveDokument):
// set their properties, call Execute, read FileName.
class TFileDialog {
public:
    explicit TFileDialog(bool save) : m_save(save) {}
    QString Title, InitialDir, Filter, DefaultExt, FileName;
    bool Execute();

private:
    bool m_save;
};
class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(false) {}
};
class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(true) {}
};

} // namespace platform
