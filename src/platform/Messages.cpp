/*
 * Implements the real Qt message service, the ModalRuns wrapper that every modal run goes through,
 * and the helpers built on them. A ModalRuns call first lowers the program's stay-on-top windows
 * with a StayOnTopBeneath guard, then asks m_installed() for the current service and delegates to
 * it; the guard's destructor raises the windows again when the call returns or throws.
 * WidgetMessageService builds each box or dialog on the stack, owned by the active window, and
 * runs it with exec(). The one shared state is the set of files whose failed write was already
 * reported, which WarnUntilWritten fills and WrittenAgain empties.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>
#include <set>
#include <vector>
#include "platform/QtPolish.h"
#include "platform/ScreenFit.h"
#include "platform/Services.h"

namespace platform {

namespace {

// "Opis (*.doc)|*.doc|Wszystkie (*.*)|*.*" -> Qt's ";;"-separated filter list.
QString qtFilter(const QString& filter) {
    // Description and pattern alternate, so pairs are read: "Opis (*.doc)|*.doc|Wszystkie
    // (*.*)|*.*" gives "Opis (*.doc);;Wszystkie (*.*)". An unpaired last part is dropped, and
    // "*.doc;*.rtf" becomes "*.doc *.rtf", because Qt separates patterns with blanks.
    if (filter.isEmpty()) return QString();
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i].section(" (", 0, 0), patterns);
    }
    return out.join(QStringLiteral(";;"));
}

// A running modal dialog comes first, so a box raised from inside a dialog belongs to that dialog;
// the result is null when no window of the program is active.
QWidget* activeParent() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    return w;
}

// Tells the window system whether `window` stays on top, without building the window anew
// (it keeps its place and stays shown).
void setStaysOnTop(QWidget* window, bool on) {
    // overrideWindowFlags changes the flag without the re-creation that setWindowFlags would
    // cause; the handle call passes the change on to an already created native window.
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));
    if (QWindow* handle = window->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

// For as long as it lives, the program's shown windows that stay on top (but `running`) stand
// beneath the other windows; nested runs leave the windows to the outermost one.
class StayOnTopBeneath {
public:
    // Each lowered window is held by a QPointer, so one destroyed during the run is skipped on
    // restore. An inner guard finds the flag already cleared and records nothing, so only the
    // outer guard restores.
    explicit StayOnTopBeneath(const QWidget* running = nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == running || !w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
            setStaysOnTop(w, false);
            m_lowered.emplace_back(w);
        }
    }
    ~StayOnTopBeneath() {
        for (const QPointer<QWidget>& w : m_lowered)
            if (w) setStaysOnTop(w, true);
    }
    StayOnTopBeneath(const StayOnTopBeneath&) = delete;
    StayOnTopBeneath& operator=(const StayOnTopBeneath&) = delete;

private:
    std::vector<QPointer<QWidget>> m_lowered;
};

} // namespace

int WidgetMessageService::MessageBox(const QString& text, const QString& caption, int flags) {
    QWidget* owner = activeParent();
    QMessageBox box(owner);
    // A box with no window of the program under it (at start-up) is not hidden beneath the
    // windows of another copy of the program that stay on top.
    if (!owner) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(caption);
    box.setText(text);
    // The low nibble chooses the buttons and the next one the icon: MB_YESNO | MB_ICONQUESTION =
    // 0x24 gives Question with Tak/Nie.
    switch (flags & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    struct B {
        const char* label;
        int answer;
        QMessageBox::ButtonRole role;
    };
    std::vector<B> buttons;
    switch (flags & 0xF) {
        case MB_OKCANCEL:
            buttons = {{"OK", IDOK, QMessageBox::AcceptRole}, {"Anuluj", IDCANCEL, QMessageBox::RejectRole}};
            break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{"Przerwij", IDABORT, QMessageBox::RejectRole},
                       {"Ponów", IDRETRY, QMessageBox::AcceptRole},
                       {"Ignoruj", IDIGNORE, QMessageBox::AcceptRole}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{"Tak", IDYES, QMessageBox::YesRole},
                       {"Nie", IDNO, QMessageBox::NoRole},
                       {"Anuluj", IDCANCEL, QMessageBox::RejectRole}};
            break;
        case MB_YESNO:
            buttons = {{"Tak", IDYES, QMessageBox::YesRole}, {"Nie", IDNO, QMessageBox::NoRole}};
            break;
        case MB_RETRYCANCEL:
            buttons = {{"Ponów", IDRETRY, QMessageBox::AcceptRole}, {"Anuluj", IDCANCEL, QMessageBox::RejectRole}};
            break;
        default:
            buttons = {{"OK", IDOK, QMessageBox::AcceptRole}};
            break;
    }
    // The buttons are custom, so the answer is found by matching clickedButton() rather than from
    // the value exec() returns.
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = box.addButton(QString::fromUtf8(buttons[i].label), buttons[i].role);
        map.push_back({b, buttons[i].answer});
        // MB_YESNO | MB_DEFBUTTON2 makes "Nie" the default; with a single button and
        // MB_DEFBUTTON2, no button is made the default.
        if ((flags & MB_DEFBUTTON2) ? i == 1 : i == 0) box.setDefaultButton(b);
    }
    box.exec();
    for (auto& [b, a] : map)
        if (box.clickedButton() == b) return a;
    // Closed by the frame or Esc: the cancelling answer.
    switch (flags & 0xF) {
        // Every other button set, MB_ABORTRETRYIGNORE included, falls through to IDCANCEL.
        case MB_YESNO:
            return IDNO;
        case MB_OK:
            return IDOK;
        default:
            return IDCANCEL;
    }
}

// Unlike MessageBox, this box is not given the stay-on-top flag when it has no owner.
void WidgetMessageService::ShowError(const QString& message) {
    QMessageBox box(activeParent());
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::Critical);
    box.setText(message);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

int WidgetMessageService::ExecModal(QDialog* dialog) { return dialog->exec(); }

// Qt's own file dialog, in Polish (platform/QtPolish.h); the chosen file, "" when cancelled.
// A save dialog adds the default extension to a name typed without one itself, before it asks
// whether an existing file is to be replaced, so its question is about the file that is written.
static QString chooseFile(const QString& title, const QString& start, const QString& filter, bool save,
                          const QString& defaultSuffix = QString()) {
    // The dialog is a stack object, so it is gone when the function returns.
    QFileDialog dialog(activeParent(), title);
    polishFileDialog(dialog);
    if (save) {
        dialog.setObjectName(QStringLiteral("SaveDialog"));
        dialog.setDefaultSuffix(defaultSuffix);
    }
    if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A directory opens as it is; a file path opens its folder with the name preselected, so
    // "C:/Docs/list.doc" opens C:/Docs with list.doc chosen.
    const QFileInfo info(start);
    if (info.isDir()) {
        dialog.setDirectory(start);
    } else {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

bool WidgetMessageService::OpenFile(FileDialogRequest& request) {
    // The proposed name is joined to InitialDir with '/', even when InitialDir is empty.
    const QString name =
        chooseFile(request.Title,
                   request.FileName.isEmpty() ? request.InitialDir : request.InitialDir + '/' + request.FileName,
                   qtFilter(request.Filter), false);
    if (name.isEmpty()) return false;
    request.FileName = name;
    return true;
}

bool WidgetMessageService::SaveFile(FileDialogRequest& request) {
    QString start = request.InitialDir;
    // With no InitialDir, the proposed name is the whole start path.
    if (!request.FileName.isEmpty()) start = start.isEmpty() ? request.FileName : start + '/' + request.FileName;
    const QString name = chooseFile(request.Title, start, qtFilter(request.Filter), true, request.DefaultExt);
    if (name.isEmpty()) return false;
    request.FileName = name;
    return true;
}

// On acceptance, the dialog writes the chosen settings into `printer` itself.
bool WidgetMessageService::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, activeParent());
    return dialog.exec() == QDialog::Accepted;
}

void useSpeedButtons(QWidget* window) {
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        // Auto-default is cleared as well, because an auto-default button becomes the default
        // while it has focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

int ModalRuns::MessageBox(const QString& text, const QString& caption, int flags) {
    // The guard lives until the delegated call has returned, so the windows stay beneath for the
    // whole run.
    const StayOnTopBeneath beneath;
    // m_installed is called on every run, so the service that is installed at that moment answers.
    return m_installed().MessageBox(text, caption, flags);
}

void ModalRuns::ShowError(const QString& message) {
    const StayOnTopBeneath beneath;
    m_installed().ShowError(message);
}

int ModalRuns::ExecModal(QDialog* dialog) {
    // The dialog is prepared before it is shown, so it opens inside the screen. It is also passed
    // to the guard, so a dialog that stays on top itself is not lowered.
    useSpeedButtons(dialog);
    fitToScreen(dialog);
    keepOnScreenWhileShown(dialog);
    const StayOnTopBeneath beneath(dialog);
    return m_installed().ExecModal(dialog);
}

bool ModalRuns::OpenFile(FileDialogRequest& request) {
    const StayOnTopBeneath beneath;
    return m_installed().OpenFile(request);
}

bool ModalRuns::SaveFile(FileDialogRequest& request) {
    const StayOnTopBeneath beneath;
    return m_installed().SaveFile(request);
}

bool ModalRuns::ChoosePrinter(QPrinter& printer) {
    const StayOnTopBeneath beneath;
    return m_installed().ChoosePrinter(printer);
}

void ShowMessage(const QString& text) { Services::messages().MessageBox(text, applicationTitle(), MB_OK); }

namespace {
// The files whose failed write has been told and that no write has reached since.
std::set<QString>& toldUnwritten() {
    // A function-local static, created on first use.
    static std::set<QString> files;
    return files;
}
} // namespace

void WarnUntilWritten(const QString& file, const QString& text) {
    // insert reports false when the file is already in the set: a second failure of the same file
    // shows nothing until WrittenAgain removes it.
    if (!toldUnwritten().insert(file).second) return;
    Services::messages().MessageBox(text, QStringLiteral("Uwaga"), MB_OK | MB_ICONWARNING);
}

// Erasing a file that is not in the set does nothing.
void WrittenAgain(const QString& file) { toldUnwritten().erase(file); }

bool TFileDialog::Execute() {
    // The braced values follow the field order of FileDialogRequest. FileName is copied back only
    // on success, so a cancelled dialog keeps the proposed name.
    FileDialogRequest r{Title, InitialDir, Filter, DefaultExt, FileName};
    const bool ok = m_save ? Services::messages().SaveFile(r) : Services::messages().OpenFile(r);
    if (ok) FileName = r.FileName;
    return ok;
}

} // namespace platform
