#include "platform/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <map>
#include "platform/Handlers.h"
#include "platform/ScreenFit.h"
#include "platform/Services.h"

namespace platform {

namespace {

// "Opis (*.doc)|*.doc|Wszystkie (*.*)|*.*" -> Qt's ";;"-separated filter list.
QString qtFilter(const QString& filter) {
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

QWidget* activeParent() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    return w;
}

} // namespace

int WidgetMessageService::MessageBox(const QString& text, const QString& caption, int flags) {
    QMessageBox box(activeParent());
    box.setWindowTitle(caption);
    box.setText(text);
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
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = box.addButton(QString::fromUtf8(buttons[i].label), buttons[i].role);
        map.push_back({b, buttons[i].answer});
        if ((flags & MB_DEFBUTTON2) ? i == 1 : i == 0) box.setDefaultButton(b);
    }
    box.exec();
    for (auto& [b, a] : map)
        if (box.clickedButton() == b) return a;
    // Closed by the frame or Esc: the cancelling answer.
    switch (flags & 0xF) {
        case MB_YESNO:
            return IDNO;
        case MB_OK:
            return IDOK;
        default:
            return IDCANCEL;
    }
}

void WidgetMessageService::ShowError(const QString& message) {
    QMessageBox box(activeParent());
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::Critical);
    box.setText(message);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

int WidgetMessageService::ExecModal(QDialog* dialog) {
    fitToScreen(dialog);
    return dialog->exec();
}

bool WidgetMessageService::OpenFile(FileDialogRequest& request) {
    const QString name =
        QFileDialog::getOpenFileName(activeParent(), request.Title,
                                     request.FileName.isEmpty() ? request.InitialDir
                                                                : request.InitialDir + '/' + request.FileName,
                                     qtFilter(request.Filter));
    if (name.isEmpty()) return false;
    request.FileName = name;
    return true;
}

bool WidgetMessageService::SaveFile(FileDialogRequest& request) {
    QString start = request.InitialDir;
    if (!request.FileName.isEmpty()) start = start.isEmpty() ? request.FileName : start + '/' + request.FileName;
    QString name = QFileDialog::getSaveFileName(activeParent(), request.Title, start, qtFilter(request.Filter));
    if (name.isEmpty()) return false;
    if (!request.DefaultExt.isEmpty() && !name.section('/', -1).contains('.')) name += '.' + request.DefaultExt;
    request.FileName = name;
    return true;
}

bool WidgetMessageService::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, activeParent());
    return dialog.exec() == QDialog::Accepted;
}

void ShowMessage(const QString& text) { Services::messages().MessageBox(text, applicationTitle(), MB_OK); }

void WarnOncePerCommand(const QString& topic, const QString& text) {
    static std::map<QString, unsigned> toldIn; // topic -> the command that told it
    const unsigned command = CommandScope::serial();
    if (command != 0) {
        unsigned& told = toldIn[topic];
        if (told == command) return;
        told = command;
    }
    Services::messages().MessageBox(text, QStringLiteral("Uwaga"), MB_OK | MB_ICONWARNING);
}

bool TFileDialog::Execute() {
    FileDialogRequest r{Title, InitialDir, Filter, DefaultExt, FileName};
    const bool ok = m_save ? Services::messages().SaveFile(r) : Services::messages().OpenFile(r);
    if (ok) FileName = r.FileName;
    return ok;
}

} // namespace platform
