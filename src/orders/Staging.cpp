#include "orders/Staging.h"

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

void emptyWorkingFolder() {
    const QString folder = workingPath();
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder, QStringLiteral("*"),
                             platform::faReadOnly | platform::faHidden | platform::faArchive))
        platform::DeleteFile(folder + rec.Name);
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

QString movePathsToNewFolder(const QString& prefix, const QStringList& paths, QStringList* notMoved) {
    const QString base = stagingPath() + prefix + platform::Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // A second recovery within the same second gets a folder of its own.
    QString folder = base;
    for (int n = 2; !platform::CreateDir(folder); ++n) {
        if (!platform::DirectoryExists(folder) || n > 100) {
            if (notMoved) *notMoved = paths;
            return QString();
        }
        folder = base + QStringLiteral("-") + QString::number(n);
    }
    folder += QStringLiteral("/");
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
