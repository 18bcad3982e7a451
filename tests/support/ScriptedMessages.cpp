/*
 * Stands in for the platform's message service in tests, recording every box, dialog, file request
 * and print request and answering each from its own queue. Message boxes take answers from
 * answers, modal dialogs take scripts from modals, file dialogs take names from fileNames and
 * print dialogs take PDF paths from printFiles, each queue being consumed front first. When a
 * queue is empty the request is answered as if cancelled or with a default, and is noted in
 * unexpected. Because a modal's script runs inside ExecModal, a dialog opened from that script
 * calls ExecModal again and takes the next script.
 */
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include "platform/Services.h"

namespace testsupport {

QStringList ScriptedMessages::errors() const {
    QStringList out;
    for (const auto& b : boxes)
        if (b.isError) out << b.text;
    return out;
}

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const auto& b : boxes)
        if (!b.isError) out << b.text;
    return out;
}

int ScriptedMessages::MessageBox(const QString& text, const QString& caption, int flags) {
    int a;
    // A scripted answer is used whatever buttons the box has, so answers must be queued in the
    // order the boxes appear.
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    } else {
        // Without a script every box answers its first button; a question is recorded as
        // unexpected so that a test notices it.
        const int buttons = flags & 0xF;
        switch (buttons) {
            case platform::MB_OK:
                a = platform::IDOK;
                break;
            case platform::MB_OKCANCEL:
                a = platform::IDOK;
                break;
            case platform::MB_YESNO:
            case platform::MB_YESNOCANCEL:
                a = platform::IDYES;
                break;
            case platform::MB_RETRYCANCEL:
                a = platform::IDRETRY;
                break;
            default:
                a = platform::IDABORT;
                break;
        }
        if (buttons != platform::MB_OK && buttons != platform::MB_OKCANCEL)
            unexpected << QStringLiteral("box: ") + text;
    }
    // The answer given is recorded with the box, so a test can check which button each box got.
    boxes.push_back({text, caption, flags, a, false});
    return a;
}

void ScriptedMessages::ShowError(const QString& message) {
    // An error box takes no scripted answer and leaves the answers queue untouched.
    boxes.push_back(
        {message, platform::applicationTitle(), platform::MB_OK | platform::MB_ICONERROR, platform::IDOK, true});
}

int ScriptedMessages::ExecModal(QDialog* dialog) {
    modalsShown << dialog->objectName();
    std::function<void(QDialog*)> script;
    // A script is taken only if the front entry expects any dialog or exactly this one; on a
    // mismatch it stays queued and the dialog runs with no script.
    if (!modals.empty() && (modals.front().name.isEmpty() || modals.front().name == dialog->objectName())) {
        script = std::move(modals.front().script);
        modals.pop_front();
    } else {
        unexpected << QStringLiteral("modal: ") + dialog->objectName();
    }
    // The result is reset so that a dialog the script leaves open, closed below, returns 0
    // (rejected) rather than a result from an earlier showing.
    dialog->setResult(0);
    dialog->show();
    // Processing events lets the dialog's show handlers run before the script touches it.
    QApplication::processEvents();
    if (script) script(dialog);
    if (dialog->isVisible()) dialog->close(); // as the frame's close button would
    QApplication::processEvents();
    return dialog->result();
}

static bool answerFile(ScriptedMessages& s, platform::FileDialogRequest& request) {
    // The request is recorded even when it is cancelled or unscripted.
    s.fileDialogs.push_back(request);
    if (s.fileNames.empty()) {
        s.unexpected << QStringLiteral("file dialog: ") + request.Title;
        return false;
    }
    auto next = s.fileNames.front();
    s.fileNames.pop_front();
    // A scripted cancel returns false and leaves FileName as the caller set it.
    if (!next) return false;
    request.FileName = *next;
    return true;
}

bool ScriptedMessages::OpenFile(platform::FileDialogRequest& request) { return answerFile(*this, request); }
bool ScriptedMessages::SaveFile(platform::FileDialogRequest& request) { return answerFile(*this, request); }

bool ScriptedMessages::ChoosePrinter(QPrinter& printer) {
    ++printDialogs;
    if (printFiles.empty()) {
        unexpected << QStringLiteral("print dialog: ") + printer.docName();
        return false;
    }
    auto next = printFiles.front();
    printFiles.pop_front();
    if (!next) return false;
    // Printing is redirected to the scripted PDF file, so no real printer is used.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*next);
    return true;
}

} // namespace testsupport
