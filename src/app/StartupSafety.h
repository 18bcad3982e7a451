#pragma once
// What makes a start safe for the register: one running program per program folder (a lock
// file in the folder), and the clean-up of what an interrupted earlier run left behind.
#include <QString>

namespace app {

// The lock file of a program folder ("folder" ends with "/").
QString lockFilePath(const QString& folder);

// Takes the lock of the program folder for this run: a lock on the lock file that the system holds
// while the run lasts (the descriptor stays open) and drops when its process ends, however it ends,
// and beneath it a lock on the folder itself, which holds even when the lock file is deleted
// meanwhile (where the file system has folder locks). A lock file that no running program holds is
// taken over whatever process or machine it names (the earlier run then ended uncleanly). False
// when another running program holds the folder (here, or on another machine through a shared
// folder), or the lock cannot be made: the message box has been shown, and nothing has been
// touched. Without a program folder there is nothing to lock (true).
bool lockProgramFolder();
// Releases the lock at the end of the run (a clean end): the lock file and the run's mark are
// removed, each when it is still the one this run made or took over.
void unlockProgramFolder();
// True when the lock taken by this run was one left behind by an earlier run that ended
// without releasing it (killed, crashed, power cut): its lock file, or its mark when the lock
// file was deleted while it ran, was still there.
bool earlierRunEndedUncleanly();

// With the lock held and the register open: what an interrupted run left behind. Every start
// removes each placeholder order that holds no numbered entry, with its entries, as cancelling
// it would have done (an order whose entries are numbered stays whatever its state), and
// empties the program's working folder (orders/Staging.h: the temporaries of copies and
// packages cut short). After an
// unclean end also: the files left in the staging folder, and the order folders and entry
// documents of orders and entries no longer in the register, are moved into one recovery folder
// (never deleted); the temporary files of copies that never ended are removed. At every start
// the file work that a run announced before a commit and left undone (orders/EntryFiles.h) is
// finished: the documents of the entries it stored are made from their templates (never
// replacing a file), renumbered entries' documents get the number the register holds, the
// attachments of the orders it stored go from the staging folder into their folders, each only
// into the folder of the order it was staged for (its year folder made as the command makes
// it); no other entry is looked at. The user is told once, after all of it is done, in a box that
// lists a bounded number of names.
void cleanUpInterruptedRun();

} // namespace app
