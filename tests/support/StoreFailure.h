#pragma once
// The driver of the tests of a confirmation that cannot be stored: a dialog typed into and
// confirmed on a full disk must come back, once, with the "Uwaga" box that says it was not
// stored and why, with what was typed and with nothing of it stored.
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QPushButton;

namespace testsupport {

class ScriptedMessages;

struct FailedConfirmation {
    QString dialog;                                // objectName of the dialog
    std::function<void(QDialog*)> type;            // what the user types before confirming
    std::function<QPushButton*(QDialog*)> confirm; // the button that stores
    QString notStored;                             // the first line of the box
    std::function<QString()> state;                // what holds the stored data: it must not change
    std::function<void(QDialog*)> expectTyped;     // what the dialog holds when it comes back
};

// Runs `start`, the command, with its dialog scripted: typed, confirmed with the disk made full
// by `fullDisk`, then checked when it comes back; `second` answers that showing (the disk as it
// then is up to it). Afterwards every scripted dialog has come and the dialog was shown once
// more than up to its failing showing.
void confirmOnFullDisk(ScriptedMessages& messages, const FailedConfirmation& c,
                       const std::function<std::shared_ptr<void>()>& fullDisk, const std::function<void()>& start,
                       const std::function<void(QDialog*, std::shared_ptr<void>&)>& second);

} // namespace testsupport
