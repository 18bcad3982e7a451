#pragma once
// The scripted message and modal service of the tests: it records every box and answers from
// a queue; for a modal dialog it shows the dialog (its show handlers run), runs the test's
// function on it (fill controls, click buttons) and closes it if the function left it open, so
// no test ever blocks on a real modal window. Nested dialogs take the next script in turn.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>
#include "platform/Messages.h"

class QDialog;

namespace testsupport {

class ScriptedMessages : public platform::MessageService {
public:
    struct Box {
        QString text;
        QString caption;
        int flags = 0;
        int answer = 0;
        bool isError = false; // the standard error box
    };
    struct Modal {
        QString name; // objectName of the dialog expected ("" = any)
        std::function<void(QDialog*)> script;
    };

    // Recorded.
    std::vector<Box> boxes;
    QStringList modalsShown; // objectName of every dialog run, in order
    QStringList unexpected;  // dialogs run without a script, boxes without an answer
    std::vector<platform::FileDialogRequest> fileDialogs;

    // Scripts.
    std::deque<int> answers;                       // next message box answers
    std::deque<Modal> modals;                      // next modal dialogs
    std::deque<std::optional<QString>> fileNames;  // next file dialog answers (nullopt = cancel)
    std::deque<std::optional<QString>> printFiles; // next print dialogs: print to this PDF file (nullopt = cancel)
    int printDialogs = 0;                          // print dialogs shown

    void answer(int a) { answers.push_back(a); }
    void expectModal(const QString& name, std::function<void(QDialog*)> script) {
        modals.push_back({name, std::move(script)});
    }
    void chooseFile(const QString& path) { fileNames.push_back(path); }
    void cancelFile() { fileNames.push_back(std::nullopt); }
    void printToPdf(const QString& path) { printFiles.push_back(path); }

    // The texts of the standard error boxes shown so far.
    QStringList errors() const;
    // The texts of the message boxes (not error boxes) shown so far.
    QStringList texts() const;
    void clearRecord() {
        boxes.clear();
        modalsShown.clear();
        unexpected.clear();
        fileDialogs.clear();
    }

    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    int ExecModal(QDialog* dialog) override;
    bool OpenFile(platform::FileDialogRequest& request) override;
    bool SaveFile(platform::FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;
};

} // namespace testsupport
