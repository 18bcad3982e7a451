#include "orders/Staging.h"

#include "orders/Settings.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace orders {

QString stagingPath() { return programPath() + QStringLiteral("Data/TEMP/"); }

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
    const QString base =
        stagingPath() + QStringLiteral("odzyskane-") + platform::Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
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
    for (const QString& path : paths) {
        QString name = path;
        while (name.endsWith(QLatin1Char('/'))) name.chop(1);
        if (!platform::MoveFile(name, folder + platform::ExtractFileName(name)) && notMoved) notMoved->append(path);
    }
    return folder;
}

} // namespace orders
