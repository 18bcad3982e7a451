#include "orders/Staging.h"

#include <QFileInfo>
#include <functional>
#include "orders/Settings.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace orders {

QString stagingPath() { return programPath() + QStringLiteral("Data/TEMP/"); }

QStringList stagedAttachments() {
    QStringList names;
    for (const platform::TSearchRec& rec :
         platform::FindFiles(stagingPath(), QStringLiteral("*.*"), kStagedAttachments))
        names << rec.Name;
    return names;
}

namespace {
QString workingPath() { return stagingPath() + QStringLiteral(".robocze/"); }
} // namespace

QString workingFolder() {
    const QString folder = workingPath();
    if (!platform::DirectoryExists(folder)) platform::CreateDir(folder);
    return folder;
}

namespace {
void deleteFilesIn(const QString& folder) {
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder, QStringLiteral("*"),
                             platform::faReadOnly | platform::faHidden | platform::faArchive))
        platform::DeleteFile(folder + rec.Name);
}
} // namespace

void emptyWorkingFolder() {
    const QString folder = workingPath();
    deleteFilesIn(folder);
    // A folder being filled there (the files for the mail tool) goes with its files; a link to
    // a folder is removed, never followed.
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder, QStringLiteral("*"),
                             platform::faDirectory | platform::faReadOnly | platform::faHidden)) {
        const QString sub = folder + rec.Name;
        if (QFileInfo(sub).isSymLink()) {
            platform::DeleteFile(sub);
            continue;
        }
        deleteFilesIn(sub + QStringLiteral("/"));
        platform::RemoveDir(sub);
    }
}

QString moveToRecoveryFolder(const QStringList& names, QStringList* notMoved) {
    const QString staging = stagingPath();
    QStringList paths;
    for (const QString& name : names) paths << staging + name;
    QStringList kept;
    const QString folder = movePathsToRecoveryFolder(paths, &kept);
    if (notMoved)
        for (const QString& path : kept) notMoved->append(platform::ExtractFileName(path));
    return folder;
}

QString movePathsToRecoveryFolder(const QStringList& paths, QStringList* notMoved) {
    return movePathsToNewFolder(QStringLiteral("odzyskane-"), paths, notMoved);
}

namespace {
// The folder <parent><prefix><date and time>/ made by `make` (a new folder, or a whole folder
// renamed into place); a second one within the same second gets a name of its own ("-2", "-3"
// ...). "" when it cannot be made.
QString datedFolder(const QString& parent, const QString& prefix, const std::function<bool(const QString&)>& make) {
    const QString base = parent + prefix + platform::Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString folder = base;
    for (int n = 2; !make(folder); ++n) {
        if (!platform::DirectoryExists(folder) || n > 100) return QString();
        folder = base + QStringLiteral("-") + QString::number(n);
    }
    return folder + QStringLiteral("/");
}
} // namespace

QString newDatedFolder(const QString& parent, const QString& prefix) {
    return datedFolder(parent, prefix, [](const QString& folder) { return platform::CreateDir(folder); });
}

QString moveFolderToNewFolder(const QString& folder, const QString& prefix) {
    QString from = folder;
    while (from.endsWith(QLatin1Char('/'))) from.chop(1);
    return datedFolder(stagingPath(), prefix, [&](const QString& to) { return platform::MoveFile(from, to); });
}

QString movePathsToNewFolder(const QString& prefix, const QStringList& paths, QStringList* notMoved) {
    const QString folder = newDatedFolder(stagingPath(), prefix);
    if (folder.isEmpty()) {
        if (notMoved) *notMoved = paths;
        return QString();
    }
    bool anyMoved = false;
    for (const QString& path : paths) {
        QString name = path;
        while (name.endsWith(QLatin1Char('/'))) name.chop(1);
        if (platform::MoveFile(name, folder + platform::ExtractFileName(name))) anyMoved = true;
        else if (notMoved) notMoved->append(path);
    }
    // A folder that nothing could be moved into is not left behind empty.
    if (!anyMoved && platform::RemoveDir(folder)) return QString();
    return folder;
}

} // namespace orders
