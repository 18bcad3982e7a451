#include "orders/Staging.h"

#include "orders/Settings.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace orders {

QString stagingPath() { return programPath() + QStringLiteral("Data/TEMP/"); }

QString moveToRecoveryFolder(const QStringList& names, QStringList* notMoved) {
    const QString staging = stagingPath();
    const QString base =
        staging + QStringLiteral("odzyskane-") + platform::Now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // A second recovery within the same second gets a folder of its own.
    QString folder = base;
    for (int n = 2; !platform::CreateDir(folder); ++n) {
        if (!platform::DirectoryExists(folder) || n > 100) {
            if (notMoved) *notMoved = names;
            return QString();
        }
        folder = base + QStringLiteral("-") + QString::number(n);
    }
    folder += QStringLiteral("/");
    for (const QString& name : names)
        if (!platform::MoveFile(staging + name, folder + name) && notMoved) notMoved->append(name);
    return folder;
}

} // namespace orders
