#include "app/StartupSafety.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "orders/Settings.h"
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

// True when the lock file names no holder and no process holds a lock on it.
bool unreadableAndUnheld(const QString& path) {
    qint64 pid = 0;
    QString host, application;
    if (QLockFile(path).getLockInfo(&pid, &host, &application)) return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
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
    bool locked = file->tryLock(0);
    // A lock file without its holder's particulars is one whose program was killed while it
    // was making it: nobody holds it (no process keeps it locked), so it is taken over.
    if (!locked && file->error() == QLockFile::LockFailedError && unreadableAndUnheld(path)) {
        QFile::remove(path);
        locked = file->tryLock(0);
    }
    if (!locked) {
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

namespace {

platform::TDatabase* registerDatabase() { return platform::TDatabase::byName(QStringLiteral("RepertoriumDB")); }

// The rows of a statement on the register database, each as its columns' texts.
QList<QStringList> rowsOf(const QString& statement, const QStringList& columns) {
    platform::TQuery query;
    query.SQL.Add(statement);
    query.Open();
    QList<QStringList> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList row;
        for (const QString& c : columns) row << query.FieldByName(c).AsString();
        rows << row;
    }
    query.Close();
    return rows;
}

// What one start recovers after an unclean end, told in one box once all of it is done.
struct Recovery {
    QStringList staged;   // files left in the staging folder
    QStringList orphaned; // order folders and entry documents of rows no longer in the register
    QStringList made;     // entry documents made from their templates
    QString folder;       // the recovery folder
    QStringList notMoved; // full paths
};

// 1. The staging folder: its files may belong to an order stored just before the end, whose
// attachments had not been moved yet; none is deleted, whatever its name. The program's own
// temporaries (a copy or a package cut short) are only ever in its working folder, which every
// start empties.
void collectStaged(Recovery& r) {
    for (const platform::TSearchRec& rec :
         platform::FindFiles(orders::stagingPath(), QStringLiteral("*.*"),
                             platform::faReadOnly | platform::faHidden | platform::faArchive))
        r.staged << orders::stagingPath() + rec.Name;
}

// 2. Placeholders of orders whose dialog never ended, with their unnumbered entries.
void removeAbandonedPlaceholders() {
    const QString abandoned = QStringLiteral(
        "SELECT z.Id_Zlecenie FROM Zlecenie z WHERE z.REC_TMP=true AND NOT EXISTS "
        "(SELECT 1 FROM Repertorium r WHERE r.Id_Zlecenie=z.Id_Zlecenie AND r.Numer IS NOT NULL)");
    platform::TDatabase* db = registerDatabase();
    platform::TTransaction transaction(db);
    db->Execute(QStringLiteral("DELETE FROM Repertorium WHERE Id_Zlecenie IN (") + abandoned + QStringLiteral(")"));
    db->Execute(QStringLiteral("DELETE FROM Zlecenie WHERE Id_Zlecenie IN (") + abandoned + QStringLiteral(")"));
    transaction.Commit();
}

// 3. The year folders Data/<year>/: the temporary files of copies that never ended are
// removed; the order folders Z-<number>-<year> and the documents <number>-<year>.doc whose
// order or entry is no longer in the register (deleted just before the end, its files not yet)
// are collected for the recovery folder, so that no new order or entry of that number takes
// them over.
void sweepYearFolders(Recovery& r) {
    const QString data = orders::programPath() + QStringLiteral("Data/");
    QSet<QString> orders, entries; // "<number>-<year>"
    for (const QStringList& row : rowsOf(QStringLiteral("SELECT Numer, Rok FROM Zlecenie WHERE Numer IS NOT NULL"),
                                         {QStringLiteral("Numer"), QStringLiteral("Rok")}))
        orders.insert(row[0] + QLatin1Char('-') + row[1]);
    for (const QStringList& row :
         rowsOf(QStringLiteral("SELECT Numer, Rok FROM Repertorium WHERE Numer IS NOT NULL AND Rok IS NOT NULL"),
                {QStringLiteral("Numer"), QStringLiteral("Rok")}))
        entries.insert(row[0] + QLatin1Char('-') + row[1]);

    static const QRegularExpression yearName(QStringLiteral("^[0-9]{4}$"));
    for (const platform::TSearchRec& year : platform::FindFiles(data, QStringLiteral("*.*"), platform::faAnyFile)) {
        if (!(year.Attr & platform::faDirectory) || !yearName.match(year.Name).hasMatch()) continue;
        const QString folder = data + year.Name + QLatin1Char('/');
        const QRegularExpression orderFolder(QStringLiteral("^Z-([0-9]+-") + year.Name + QStringLiteral(")$"));
        const QRegularExpression document(QStringLiteral("^([0-9]+-") + year.Name + QStringLiteral(")\\.doc$"));
        const QRegularExpression interrupted(QStringLiteral("^[0-9]+-") + year.Name +
                                             QStringLiteral("\\.doc\\.tmp-[0-9a-z]+$"));
        for (const platform::TSearchRec& rec :
             platform::FindFiles(folder, QStringLiteral("*.*"), platform::faAnyFile)) {
            const bool isFolder = rec.Attr & platform::faDirectory;
            if (isFolder) {
                const QRegularExpressionMatch m = orderFolder.match(rec.Name);
                if (m.hasMatch() && !orders.contains(m.captured(1))) r.orphaned << folder + rec.Name;
            } else if (interrupted.match(rec.Name).hasMatch()) {
                platform::DeleteFile(folder + rec.Name);
            } else {
                const QRegularExpressionMatch m = document.match(rec.Name);
                if (m.hasMatch() && !entries.contains(m.captured(1))) r.orphaned << folder + rec.Name;
            }
        }
    }
}

// 4. The documents of stored written entries that were never made (the end came between the
// commit of their order and the copies): made from their templates as the confirmation makes
// them; an existing file is never replaced, and an entry whose template does not exist stays
// without a document, as it would have.
void makeMissingDocuments(Recovery& r) {
    TRepertoriumTlumacza* main = RepertoriumTlumacza;
    if (!main) return;
    const QList<QStringList> rows =
        rowsOf(QStringLiteral("SELECT r.Numer, r.Rok, r.Szablon, r.Id_Jezyk FROM Repertorium r, Zlecenie z "
                              "WHERE r.Id_Zlecenie=z.Id_Zlecenie AND z.REC_TMP=false AND r.Rodzaj=1 "
                              "AND r.Numer IS NOT NULL AND r.Rok IS NOT NULL ORDER BY r.Rok, r.Numer"),
               {QStringLiteral("Numer"), QStringLiteral("Rok"), QStringLiteral("Szablon"), QStringLiteral("Id_Jezyk")});
    for (const QStringList& row : rows) {
        const qint64 numer = row[0].toLongLong();
        const int rok = row[1].toInt();
        const QString dokument = main->DokumentWpisu(numer, rok);
        if (platform::FileExists(dokument) || platform::FileGetAttr(dokument) >= 0) continue;
        const QString zrodlo = main->SzablonWpisu(row[2], row[3].toInt());
        if (!platform::FileExists(zrodlo)) continue;
        platform::CreateDir(platform::ExtractFilePath(dokument));
        if (main->KopiujDokumentWpisu(zrodlo, numer, rok).isEmpty()) r.made << dokument;
    }
}

QString recoveryText(const Recovery& r) {
    QString text = QStringLiteral("Program nie został ostatnio poprawnie zakończony.");
    QStringList moved;
    for (const QString& p : r.staged + r.orphaned)
        if (!r.notMoved.contains(p)) moved << p;
    if (!r.folder.isEmpty() && !moved.isEmpty()) {
        QStringList stagedMoved, orphanedMoved;
        for (const QString& p : moved) (r.staged.contains(p) ? stagedMoved : orphanedMoved) << p;
        if (!stagedMoved.isEmpty())
            text += QStringLiteral("\nPliki pozostawione w folderze tymczasowym przeniesiono do folderu:\n") + r.folder;
        if (!orphanedMoved.isEmpty())
            text += QStringLiteral("\nPliki zleceń i wpisów usuniętych z repertorium przeniesiono do folderu ") +
                    r.folder + QStringLiteral(":\n") + orphanedMoved.join(QStringLiteral("\n"));
    }
    if (!r.notMoved.isEmpty())
        text += QStringLiteral("\nNie można przenieść do folderu odzyskanych plików:\n") +
                r.notMoved.join(QStringLiteral("\n"));
    if (!r.made.isEmpty())
        text +=
            QStringLiteral("\nUtworzono z szablonów brakujące dokumenty wpisów:\n") + r.made.join(QStringLiteral("\n"));
    return text;
}

} // namespace

void cleanUpInterruptedRun() {
    if (!held().file) return;
    const bool unclean = earlierRunEndedUncleanly();
    Recovery r;

    // Everything is put right first and told afterwards, so that an end while the box waits
    // leaves nothing of this undone.
    orders::emptyWorkingFolder();
    if (unclean) collectStaged(r);
    removeAbandonedPlaceholders();
    if (!unclean) return;
    sweepYearFolders(r);
    if (!r.staged.isEmpty() || !r.orphaned.isEmpty())
        r.folder = orders::movePathsToRecoveryFolder(r.staged + r.orphaned, &r.notMoved);
    makeMissingDocuments(r);

    if (!r.staged.isEmpty() || !r.orphaned.isEmpty() || !r.made.isEmpty())
        tell(recoveryText(r), platform::MB_ICONINFORMATION);
}

} // namespace app
