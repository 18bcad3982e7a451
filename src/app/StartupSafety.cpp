#include "app/StartupSafety.h"

#include <QFileInfo>
#include <QLockFile>
#include <memory>
#include "app/ProgramKey.h"
#include "orders/Staging.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace app {

namespace {

struct HeldLock {
    std::unique_ptr<QLockFile> file;
    QString folder;
    bool unclean = false;
};

HeldLock& held() {
    static HeldLock lock;
    return lock;
}

void tell(const QString& text, int icon) {
    platform::Services::messages().MessageBox(text, QStringLiteral("Uwaga"), platform::MB_OK | icon);
}

} // namespace

QString lockFilePath(const QString& folder) { return folder + QStringLiteral("travenko.lock"); }

bool lockProgramFolder() {
    const QString stored = programFolder();
    if (stored.isEmpty() || !platform::DirectoryExists(stored)) return true;
    const QString folder = platform::IncludeTrailingPathDelimiter(stored);
    HeldLock& lock = held();
    if (lock.file && lock.folder == folder) return true;
    unlockProgramFolder();

    const QString path = lockFilePath(folder);
    auto file = std::make_unique<QLockFile>(path);
    // Only a lock of a process that no longer runs is stale, however long the program runs.
    file->setStaleLockTime(0);
    const bool leftBehind = QFileInfo::exists(path);
    if (!file->tryLock(0)) {
        if (file->error() == QLockFile::LockFailedError)
            tell(QStringLiteral("Travenko jest już uruchomiony dla folderu programu:\n%1\n\n"
                                "Zakończ tamten program albo przejdź do jego okna.")
                     .arg(folder),
                 platform::MB_ICONWARNING);
        else
            tell(QStringLiteral("Nie można utworzyć pliku blokady folderu programu:\n%1\n\n"
                                "Sprawdź, czy folder programu można zapisywać.")
                     .arg(path),
                 platform::MB_ICONERROR);
        return false;
    }
    lock.file = std::move(file);
    lock.folder = folder;
    lock.unclean = leftBehind;
    return true;
}

void unlockProgramFolder() {
    HeldLock& lock = held();
    if (lock.file) lock.file->unlock();
    lock.file.reset();
    lock.folder.clear();
    lock.unclean = false;
}

bool earlierRunEndedUncleanly() { return held().file && held().unclean; }

void cleanUpInterruptedRun() {
    if (!held().file) return;

    // 1. The staging folder after an unclean end: its files may belong to an order stored just
    // before the end, whose attachments had not been moved yet; none is deleted.
    if (earlierRunEndedUncleanly()) {
        const QString staging = orders::stagingPath();
        QStringList names;
        for (const platform::TSearchRec& rec :
             platform::FindFiles(staging, QStringLiteral("*.*"),
                                 platform::faReadOnly | platform::faHidden | platform::faArchive))
            names << rec.Name;
        if (!names.isEmpty()) {
            QStringList notMoved;
            const QString folder = orders::moveToRecoveryFolder(names, &notMoved);
            QString text = QStringLiteral("Program nie został ostatnio poprawnie zakończony.");
            if (!folder.isEmpty() && notMoved.size() < names.size())
                text +=
                    QStringLiteral("\nPliki pozostawione w folderze tymczasowym przeniesiono do folderu:\n") + folder;
            if (!notMoved.isEmpty())
                text += QStringLiteral("\nNie można przenieść z folderu ") + staging + QStringLiteral(":\n") +
                        notMoved.join(QStringLiteral("\n"));
            tell(text, platform::MB_ICONINFORMATION);
        }
    }

    // 2. Placeholders of orders whose dialog never ended, with their unnumbered entries.
    const QString abandoned = QStringLiteral(
        "SELECT z.Id_Zlecenie FROM Zlecenie z WHERE z.REC_TMP=true AND NOT EXISTS "
        "(SELECT 1 FROM Repertorium r WHERE r.Id_Zlecenie=z.Id_Zlecenie AND r.Numer IS NOT NULL)");
    platform::TDatabase* db = platform::TDatabase::byName(QStringLiteral("RepertoriumDB"));
    platform::TTransaction transaction(db);
    db->Execute(QStringLiteral("DELETE FROM Repertorium WHERE Id_Zlecenie IN (") + abandoned + QStringLiteral(")"));
    db->Execute(QStringLiteral("DELETE FROM Zlecenie WHERE Id_Zlecenie IN (") + abandoned + QStringLiteral(")"));
    transaction.Commit();
}

} // namespace app
