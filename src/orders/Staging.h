#pragma once
// The staging folder Data/TEMP/ of the program folder, where an order's attachments wait until
// the order is stored, and the recovery folders beside them that no emptying of it touches.
#include <QString>
#include <QStringList>
#include "platform/Files.h"

namespace orders {

// Data/TEMP/ of the program folder, ending with "/".
QString stagingPath();

// The staged attachments of an order: every plain file of the staging folder that can be
// changed, whatever its name (one that begins with a dot is an attachment like any other);
// folders and read-only files are not. The dialogs list and count these, and these are moved
// into the order folder.
constexpr int kStagedAttachments = platform::faArchive | platform::faHidden;
// The names of the staged attachments, in the order of the dialogs' list.
QStringList stagedAttachments();

// The program's own working folder Data/TEMP/.robocze/ (ending with "/"), made when it is
// missing: the temporary files of its copies into the staging folder and into order folders,
// and the pieces of an order package while it is made. Nothing in it is the user's, so that no
// copy or package cut short ever leaves a part of itself among the attachments; every start
// empties it.
QString workingFolder();
// Deletes every file of the working folder, and every folder in it with its files.
void emptyWorkingFolder();

// Moves the named files of the staging folder into a new folder
// Data/TEMP/odzyskane-<date and time>/. The staging folder is only ever emptied of files, so
// the files in such a folder stay until the user takes them. Returns the folder (ending with
// "/"), or "" when it could not be made or nothing could be moved into it (it is then removed
// again); a file that cannot be moved stays where it was and is named in `notMoved`.
QString moveToRecoveryFolder(const QStringList& names, QStringList* notMoved = nullptr);
// The same for files and folders anywhere in the program folder, given by their full paths
// (a folder goes with everything in it); each keeps its name in the recovery folder.
// `notMoved` names the paths that stay where they were.
QString movePathsToRecoveryFolder(const QStringList& paths, QStringList* notMoved = nullptr);
// The same into a new folder Data/TEMP/<prefix><date and time>/ ("odzyskane-" for the recovery
// folder).
QString movePathsToNewFolder(const QString& prefix, const QStringList& paths, QStringList* notMoved = nullptr);

// A new empty folder <parent><prefix><date and time>/ (a second one within the same second gets
// "-2", "-3" ...); "" when it cannot be made.
QString newDatedFolder(const QString& parent, const QString& prefix);
// Puts the whole folder `folder` in place as a new folder Data/TEMP/<prefix><date and time>/
// (named as newDatedFolder names it) in one rename, so that it is there whole or not at all.
// Returns the new folder (ending with "/"), or "" when it cannot be put there (it then stays
// where it was).
QString moveFolderToNewFolder(const QString& folder, const QString& prefix);

} // namespace orders
