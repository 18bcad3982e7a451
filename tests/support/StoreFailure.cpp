/*
 * Drives a test in which a dialog is filled in, confirmed while the disk is made full, and must
 * come back unchanged with a single "Uwaga" box. The first script types into the dialog and
 * records the stored state, then queues a second script for the dialog's return before it makes
 * the disk full and clicks confirm. The checks after start() confirm that the dialog came back
 * exactly once and that no script was left unused or any dialog went unscripted.
 */
#include "support/StoreFailure.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPushButton>
#include "support/ScriptedMessages.h"

namespace testsupport {

void confirmOnFullDisk(ScriptedMessages& messages, const FailedConfirmation& c,
                       const std::function<std::shared_ptr<void>()>& fullDisk, const std::function<void()>& start,
                       const std::function<void(QDialog*, std::shared_ptr<void>&)>& second) {
    std::shared_ptr<void> disk;
    QString atConfirmation;
    bool shownAgain = false;
    QDialog* first = nullptr;
    int shown = 0; // the dialog's showings up to its failing one
    messages.expectModal(c.dialog, [&](QDialog* d) {
        first = d;
        // modalsShown already holds this showing, so shown counts the failing showing itself.
        shown = int(messages.modalsShown.count(c.dialog));
        c.type(d);
        atConfirmation = c.state();
        // This script is queued before the click, so it is already waiting when the dialog comes
        // back.
        messages.expectModal(c.dialog, [&](QDialog* again) {
            shownAgain = true;
            // ASSERT inside the lambda returns only from the lambda; the later checks in this
            // function still run.
            ASSERT_EQ(messages.boxes.size(), 1u) << messages.texts().join("\n").toStdString();
            const QString text = messages.boxes[0].text;
            EXPECT_EQ(messages.boxes[0].caption, "Uwaga");
            EXPECT_TRUE(text.startsWith(c.notStored + "\n\nNie udało się ")) << text.toStdString();
            EXPECT_TRUE(messages.errors().isEmpty());
            EXPECT_EQ(again, first);
            c.expectTyped(again);
            EXPECT_EQ(c.state(), atConfirmation);
            second(again, disk);
        });
        // The disk is made full only after typing, so only the confirmation meets the full disk.
        disk = fullDisk();
        c.confirm(d)->click();
    });
    start();
    // Releasing the handle after the command ends lets fullDisk's object undo the full disk.
    disk.reset();
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(messages.modalsShown.count(c.dialog), shown + 1) << messages.modalsShown.join(",").toStdString();
    EXPECT_TRUE(messages.unexpected.isEmpty()) << messages.unexpected.join("\n").toStdString();
    EXPECT_TRUE(messages.modals.empty());
    // The scripts capture this function's locals by reference, so any that were left queued are
    // dropped here before those locals go out of scope.
    messages.modals.clear();
}

} // namespace testsupport
