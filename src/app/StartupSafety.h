#pragma once
// What makes a start safe for the register: one running program per program folder (a lock
// file in the folder), and the clean-up of what an interrupted earlier run left behind.
#include <QString>

namespace app {

// The lock file of a program folder ("folder" ends with "/").
QString lockFilePath(const QString& folder);

// Takes the lock of the program folder for this run. A lock left by a process that no longer
// runs is taken over (the earlier run then ended uncleanly). False when another running program
// holds the folder, or the lock cannot be made: the message box has been shown, and nothing
// has been touched. Without a program folder there is nothing to lock (true).
bool lockProgramFolder();
// Releases the lock at the end of the run (a clean end).
void unlockProgramFolder();
// True when the lock taken by this run was one left behind by an earlier run that ended
// without releasing it (killed, crashed, power cut).
bool earlierRunEndedUncleanly();

// With the lock held and the register open: what an interrupted run left behind. After an
// unclean end the files left in the staging folder are moved into a recovery folder, and the
// user is told where; then every placeholder order that holds no numbered entry is removed
// with its entries, as cancelling it would have done. An order whose entries are numbered
// stays whatever its state.
void cleanUpInterruptedRun();

} // namespace app
