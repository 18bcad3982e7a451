#include "app/StartupSafety.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <memory>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "orders/EntryFiles.h"
#include "orders/EntryPaths.h"
#include "orders/Settings.h"
#include "orders/Staging.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace app {

namespace {

// The lock of the program folder is a lock on its lock file that the kernel holds for this
// run (an open file description lock, which a network file system passes on to its server):
// it goes with the process however the process ends, so a lock file that nobody holds is one
// left by a run that did not end cleanly, whichever machine or process it names. Beneath it the
// run holds a lock on the folder itself, which no removal of the lock file can take away: a
// lock file deleted while the program runs (by a user or a cleaning tool) lets no second run
// start. A file system that has no locks on folders (a network share) leaves the lock file to
// decide alone. Besides, the run leaves a mark of its own in the folder, a hidden file that no
// removal of lock files takes, which only a clean end removes: an unclean end is known at the
// next start even when the lock file was deleted meanwhile.
struct HeldLock {
    int fd = -1;
    int folderFd = -1;
    int markFd = -1;
    QString folder;
    QString path;
    bool unclean = false;
};

HeldLock& held() {
    static HeldLock lock;
    return lock;
}

enum class LockResult { Taken, Held, Failed };

// Takes the write lock on the whole of `fd`'s file without waiting.
LockResult lockWhole(int fd) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return LockResult::Taken;
    return errno == EAGAIN || errno == EACCES ? LockResult::Held : LockResult::Failed;
}

// Opens the file `name`, made when it is missing; `left` says whether it was there already.
int openLeftOrNew(const QByteArray& name, bool& left) {
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    left = fd < 0 && errno == EEXIST;
    if (left) fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd;
}

// True when `fd` is still the file that `path` names (a run that ended may have removed it
// between our opening and our locking it).
bool stillNamedBy(int fd, const QByteArray& path) {
    struct stat opened = {}, named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Who holds the lock, for the reader of the file: the process id, the program and the machine,
// a line each (the layout that QLockFile reads).
void writeHolder(int fd) {
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
}

void tell(const QString& text, int icon) {
    platform::Services::messages().MessageBox(text, QStringLiteral("Uwaga"), platform::MB_OK | icon);
}

void tellRunning(const QString& folder) {
    tell(QStringLiteral("Travenko jest już uruchomiony dla folderu programu:\n%1\n\n"
                        "Zakończ tamten program albo przejdź do jego okna.")
             .arg(folder),
         platform::MB_ICONWARNING);
}

// The lock on the folder itself: the descriptor, or -1 when the file system has no such locks.
// False when another run holds it.
bool lockFolderItself(const QString& folder, int& folderFd) {
    folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::flock(folderFd, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    ::close(folderFd);
    folderFd = -1;
    return !held;
}

// The mark of a run in the program folder `folder`.
QString runMarkPath(const QString& folder) { return folder + QStringLiteral(".travenko.running"); }

} // namespace

QString lockFilePath(const QString& folder) { return folder + QStringLiteral("travenko.lock"); }

bool lockProgramFolder() {
    const QString stored = programFolder();
    if (stored.isEmpty() || !platform::DirectoryExists(stored)) return true;
    const QString folder = platform::IncludeTrailingPathDelimiter(stored);
    HeldLock& lock = held();
    if (lock.fd >= 0 && lock.folder == folder) return true;
    unlockProgramFolder();

    int folderFd = -1;
    if (!lockFolderItself(folder, folderFd)) {
        tellRunning(folder);
        return false;
    }
    const QString path = lockFilePath(folder);
    const QByteArray name = QFile::encodeName(path);
    LockResult result = LockResult::Failed;
    int fd = -1;
    bool leftBehind = false;
    // A few tries: the file may be removed by a run that ends just as this one starts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        fd = openLeftOrNew(name, leftBehind);
        if (fd < 0) {
            result = LockResult::Failed;
            break;
        }
        result = lockWhole(fd);
        if (result == LockResult::Taken && stillNamedBy(fd, name)) break;
        ::close(fd);
        fd = -1;
        if (result != LockResult::Taken) break;
    }
    if (fd < 0) {
        if (folderFd >= 0) ::close(folderFd);
        if (result == LockResult::Held) tellRunning(folder);
        else
            tell(QStringLiteral("Nie można utworzyć pliku blokady folderu programu:\n%1\n\n"
                                "Sprawdź, czy folder programu można zapisywać i czy jego system plików "
                                "obsługuje blokady plików.")
                     .arg(path),
                 platform::MB_ICONERROR);
        return false;
    }
    writeHolder(fd);
    // The mark of this run; one that cannot be made leaves the lock file to tell alone.
    bool marked = false;
    const int markFd = openLeftOrNew(QFile::encodeName(runMarkPath(folder)), marked);
    if (markFd >= 0) writeHolder(markFd);
    lock.fd = fd;
    lock.folderFd = folderFd;
    lock.markFd = markFd;
    lock.folder = folder;
    lock.path = path;
    lock.unclean = leftBehind || marked;
    return true;
}

void unlockProgramFolder() {
    HeldLock& lock = held();
    // The file goes while it is still locked, so no other run takes a lock on a file that is
    // being removed; a file put in the place of ours after it was deleted is not ours to remove.
    if (lock.markFd >= 0) {
        const QString mark = runMarkPath(lock.folder);
        if (stillNamedBy(lock.markFd, QFile::encodeName(mark))) QFile::remove(mark);
        ::close(lock.markFd);
    }
    if (lock.fd >= 0) {
        if (stillNamedBy(lock.fd, QFile::encodeName(lock.path))) QFile::remove(lock.path);
        ::close(lock.fd);
    }
    if (lock.folderFd >= 0) ::close(lock.folderFd);
    lock.fd = -1;
    lock.folderFd = -1;
    lock.markFd = -1;
    lock.folder.clear();
    lock.path.clear();
    lock.unclean = false;
}

bool earlierRunEndedUncleanly() { return held().fd >= 0 && held().unclean; }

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
    QStringList staged;       // files left in the staging folder
    QStringList orphaned;     // order folders and entry documents of rows no longer in the register
    QStringList made;         // entry documents made from their templates
    QStringList renamed;      // renumbered entries' documents given their numbers ("old -> new")
    QStringList notDone;      // announced work that could not be done, and why
    QString later;            // what to check about the documents not made, and when they are made
    QStringList attached;     // attachments of stored orders moved into their folders
    QStringList detached;     // such attachments that could not be moved (they are among `staged`)
    QString noRoomForFolders; // the system's words when such an order's folder had no room on the disk
    QStringList asides;       // order folders in their way, put aside ("old -> new")
    QString unreadable;       // the record of file work cannot be read: why
    QStringList kept;         // documents whose renaming waits for the next start: never swept
    QString folder;           // the recovery folder
    QStringList notMoved;     // full paths
    QStringList placed;       // templates of kinds of translation put in place
    QStringList unplaced;     // such templates that could not be, and why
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
                if (m.hasMatch() && !entries.contains(m.captured(1)) && !r.kept.contains(folder + rec.Name))
                    r.orphaned << folder + rec.Name;
            }
        }
    }
}

// 4. The file work that a run announced before a commit and did not finish (orders::
// PendingFileWork), done now; nothing else is looked at, so a register of many years whose
// older documents the user has moved away is never filled with new ones. (Of the templates of
// the kinds of translation, the unfinished copies that no record names go too.) A document is made
// from its template only for an entry that is stored with the number it was announced with and
// still has none (never replacing a file); a renumbered entry's document is given the number
// the register holds; the attachments of an order stored with the number they were announced
// with, still staged, go into its folder. What cannot be done is told, and a rename or a
// document that cannot be written stays announced for the next start. Runs before the sweep,
// which must not take a renumbered entry's document for the file of a deleted entry.
void finishPendingFileWork(Recovery& r) {
    TRepertoriumTlumacza* main = RepertoriumTlumacza;
    QList<orders::PendingFile> pending;
    if (!orders::readPendingFiles(pending, &r.unreadable)) return;
    if (!main) return;
    // The templates of the kinds of translation, and every unfinished copy of one.
    QList<orders::PendingFile> kept = main->DokonczSzablony(pending, &r.placed, &r.unplaced);
    if (pending.isEmpty()) return;

    // A document that still cannot be made (no room on the disk, a template that cannot be
    // read, a year folder that cannot be written) stays in the record, and is said with why and
    // what to check; its entry keeps saying so until it is made.
    QList<orders::DocumentNotMade> notMade;
    kept += main->UtworzZapisaneDokumenty(pending, &r.made, &notMade);
    for (const orders::DocumentNotMade& d : notMade) r.notDone << d.line();
    r.later = orders::madeLater(notMade);

    // The attachments, by order: those still staged go into the folder of an order stored with
    // the number they were announced with; what cannot be moved goes to the recovery folder. A
    // staged file is the one that the latest line naming it was announced for: a line that
    // stayed in the record after its work was done (the record could not be rewritten) names a
    // file that had left the staging folder before a later order staged one of that name. A
    // line whose file is in its order's folder already is done.
    QList<int> withAttachments;
    QHash<QString, int> stagedFor; // a name: the order of the latest line naming it
    for (const orders::PendingFile& f : pending)
        if (f.kind == orders::PendingFile::Zalacznik) {
            if (!withAttachments.contains(f.IdZlecenia)) withAttachments << f.IdZlecenia;
            stagedFor[f.Plik] = f.IdZlecenia;
        }
    const QStringList staged = orders::stagedAttachments();
    for (const int id : withAttachments) {
        QStringList names, toMove, movedBefore;
        qint64 numer = 0;
        int rok = 0;
        for (const orders::PendingFile& f : pending)
            if (f.kind == orders::PendingFile::Zalacznik && f.IdZlecenia == id) {
                names << f.Plik;
                numer = f.Numer;
                rok = f.Rok;
            }
        const QList<QStringList> rows =
            rowsOf(QStringLiteral("SELECT Numer, Rok FROM Zlecenie WHERE Id_Zlecenie=%1 AND REC_TMP=false").arg(id),
                   {QStringLiteral("Numer"), QStringLiteral("Rok")});
        if (rows.isEmpty() || rows[0][0] != QString::number(numer) || rows[0][1] != QString::number(rok)) continue;
        const QString folder = orders::folderZlecenia(orders::programPath(), rows[0][0], rows[0][1]);
        for (const QString& name : names) {
            const bool left = staged.contains(name) && stagedFor.value(name) == id &&
                              platform::FileGetAttr(folder + QStringLiteral("/") + name) == -1;
            (left ? toMove : movedBefore) << name;
        }
        if (toMove.isEmpty()) continue;
        // Its year folder too, for the first order of a year, as the command makes them.
        QString aside, noRoom;
        const QStringList notMoved = main->PrzeniesZalaczniki(int(numer), rok, toMove, &aside, &movedBefore, &noRoom);
        if (!noRoom.isEmpty() && r.noRoomForFolders.isEmpty()) r.noRoomForFolders = noRoom;
        if (!aside.isEmpty()) r.asides << folder + QStringLiteral(" -> ") + aside;
        const QString order = QStringLiteral("Zlecenie %1-%2: ").arg(numer).arg(rok);
        for (const QString& name : toMove) {
            const QString path = orders::stagingPath() + name;
            if (notMoved.contains(name)) {
                r.detached << order + path;
                if (!r.staged.contains(path)) r.staged << path;
            } else {
                r.attached << order + folder + QStringLiteral("/") + name;
                r.staged.removeAll(path);
            }
        }
    }

    // The renamings, by entry: its document is wherever one of the numbers it was given names
    // it (the latest first), and goes to the number stored.
    QList<int> renumbered;
    for (const orders::PendingFile& f : pending)
        if (f.kind == orders::PendingFile::Przemianowanie && !renumbered.contains(f.IdRepertorium))
            renumbered << f.IdRepertorium;
    for (const int id : renumbered) {
        QList<orders::PendingFile> records;
        QList<qint64> numbers;
        for (auto f = pending.crbegin(); f != pending.crend(); ++f)
            if (f->kind == orders::PendingFile::Przemianowanie && f->IdRepertorium == id) {
                records << *f;
                for (const qint64 n : {f->Numer, f->StaryNumer})
                    if (!numbers.contains(n)) numbers << n;
            }
        const QList<QStringList> rows =
            rowsOf(QStringLiteral("SELECT Numer, Rok FROM Repertorium WHERE Id_Repertorium=%1 AND Rodzaj=1").arg(id),
                   {QStringLiteral("Numer"), QStringLiteral("Rok")});
        // An entry deleted since has no document to rename; the sweep sees to its files.
        if (rows.isEmpty()) continue;
        const qint64 numer = rows[0][0].toLongLong();
        const int rok = rows[0][1].toInt();
        const QString target = main->DokumentWpisu(numer, rok);
        if (platform::FileGetAttr(target) != -1) continue;
        for (const qint64 n : numbers) {
            const QString source = main->DokumentWpisu(n, rok);
            if (n == numer || platform::FileGetAttr(source) == -1) continue;
            // Another entry's document under that name is that entry's.
            if (!rowsOf(QStringLiteral("SELECT Id_Repertorium FROM Repertorium WHERE Rodzaj>0 AND Rok=%1 AND "
                                       "Numer=%2 AND Id_Repertorium<>%3")
                            .arg(rok)
                            .arg(n)
                            .arg(id),
                        {QStringLiteral("Id_Repertorium")})
                     .isEmpty())
                continue;
            // One open in a word processor keeps its name while it is open there.
            const bool open = platform::FileGetAttr(orders::editorLockOf(source)) != -1;
            if (!open && platform::MoveFile(source, target)) {
                r.renamed << source + QStringLiteral(" -> ") + target;
            } else {
                r.notDone << source +
                                 (open ? QStringLiteral(": dokument jest otwarty w edytorze tekstu")
                                       : QStringLiteral(": nie można przemianować")) +
                                 QStringLiteral("; program przemianuje go na ") + target +
                                 QStringLiteral(" przy następnym uruchomieniu");
                r.kept << source;
                kept += records;
            }
            break;
        }
    }
    orders::writePendingFiles(kept);
}

// At most this many names are listed in the box, whatever a start has done: a register of
// many years may give thousands, and the box must fit the screen with its button. Of a longer
// list the box says how many more there are and where they are.
const int kNamesListed = 12;

void appendList(QString& text, const QString& heading, const QStringList& names, int& room,
                const QString& where = QString()) {
    if (names.isEmpty()) return;
    const int shown = std::max(1, std::min(room, int(names.size())));
    room -= shown;
    text += QLatin1Char('\n') + heading + QLatin1Char('\n') + names.mid(0, shown).join(QLatin1Char('\n'));
    if (shown < names.size())
        text += QStringLiteral("\n... i pozostałe: %1%2")
                    .arg(names.size() - shown)
                    .arg(where.isEmpty() ? QString() : QStringLiteral(", wszystkie w folderze:\n") + where);
}

QString recoveryText(const Recovery& r, bool unclean) {
    QString text = unclean ? QStringLiteral("Program nie został ostatnio poprawnie zakończony.") : QString();
    QStringList moved;
    for (const QString& p : r.staged + r.orphaned)
        if (!r.notMoved.contains(p)) moved << p;
    int room = kNamesListed;
    if (!r.folder.isEmpty() && !moved.isEmpty()) {
        QStringList stagedMoved, orphanedMoved;
        for (const QString& p : moved) (r.staged.contains(p) ? stagedMoved : orphanedMoved) << p;
        if (!stagedMoved.isEmpty())
            text += QStringLiteral("\nPliki pozostawione w folderze tymczasowym przeniesiono do folderu:\n") + r.folder;
        appendList(text,
                   QStringLiteral("Pliki zleceń i wpisów usuniętych z repertorium przeniesiono do folderu ") +
                       r.folder + QStringLiteral(":"),
                   orphanedMoved, room, r.folder);
    }
    appendList(text, QStringLiteral("Nie można przenieść do folderu odzyskanych plików:"), r.notMoved, room);
    appendList(text, QStringLiteral("Utworzono z szablonów brakujące dokumenty wpisów:"), r.made, room);
    appendList(text, QStringLiteral("Dokumenty wpisów o zmienionych numerach przemianowano:"), r.renamed, room);
    appendList(text, QStringLiteral("Nie można dokończyć pracy na dokumentach wpisów:"), r.notDone, room);
    text += r.later;
    appendList(text, QStringLiteral("Załączniki zapisanych zleceń przeniesiono do folderów tych zleceń:"), r.attached,
               room);
    appendList(text,
               QStringLiteral("Foldery, które istniały przed zapisaniem zleceń i nie należą do nich, przeniesiono:"),
               r.asides, room);
    appendList(text, QStringLiteral("Nie można przenieść do folderów zleceń załączników:"), r.detached, room);
    if (!r.detached.isEmpty() && !r.noRoomForFolders.isEmpty())
        text += QLatin1Char('\n') + orders::folderNotMadeForRoom(r.noRoomForFolders);
    appendList(text, QStringLiteral("Dokończono zapisywanie szablonów rodzajów tłumaczeń:"), r.placed, room);
    appendList(text,
               QStringLiteral("Nie można dokończyć zapisywania szablonów rodzajów tłumaczeń (program spróbuje "
                              "ponownie przy następnym uruchomieniu):"),
               r.unplaced, room);
    if (!r.unreadable.isEmpty())
        text += QLatin1Char('\n') + r.unreadable +
                QStringLiteral(
                    "\nDopóki nie można go odczytać, program nie dokończy zapisanej w nim pracy, a nowe "
                    "zlecenia, dodawanie dokumentów i zmiany numerów wpisów nie zostaną zapisane.");
    // After a clean end the text begins with its first list.
    if (!unclean) text.remove(0, 1);
    return text;
}

} // namespace

void cleanUpInterruptedRun() {
    if (held().fd < 0) return;
    const bool unclean = earlierRunEndedUncleanly();
    Recovery r;

    // Everything is put right first and told afterwards, so that an end while the box waits
    // leaves nothing of this undone. The announced file work is finished at every start: after
    // a clean end only a renaming that failed during its command (an entry's document, a kind's
    // template) can be waiting.
    orders::emptyWorkingFolder();
    if (unclean) collectStaged(r);
    removeAbandonedPlaceholders();
    finishPendingFileWork(r);
    if (unclean) sweepYearFolders(r);
    // After a clean end only an attachment that could not be moved into its order's folder.
    if (!r.staged.isEmpty() || !r.orphaned.isEmpty())
        r.folder = orders::movePathsToRecoveryFolder(r.staged + r.orphaned, &r.notMoved);

    if (!r.staged.isEmpty() || !r.orphaned.isEmpty() || !r.made.isEmpty() || !r.renamed.isEmpty() ||
        !r.notDone.isEmpty() || !r.attached.isEmpty() || !r.asides.isEmpty() || !r.unreadable.isEmpty() ||
        !r.placed.isEmpty() || !r.unplaced.isEmpty())
        tell(recoveryText(r, unclean),
             r.unreadable.isEmpty() ? platform::MB_ICONINFORMATION : platform::MB_ICONWARNING);
}

} // namespace app
