#pragma once
// The file work on entries' documents, orders' attachments and the templates of the kinds of
// translation that follows a commit, kept safe from an end at any instant: a command records
// what it is about to do (make a document from its template, rename a renumbered entry's
// document, move a staged attachment into its order's folder, put a kind's new template in
// place) in the file "travenko.journal" beside the lock file of
// the program folder, on disk before its transaction commits, and clears the record once the
// work is done. A start finds there exactly what a run that ended meanwhile left undone.
// Besides: the check that an entry's document is not open in a word processor before the
// program renames or deletes it.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QLabel;

namespace platform {
enum class CopyFault;
}

namespace orders {

// One piece of announced work on the document of entry `IdRepertorium` of year `Rok`, on
// the staged attachment `Plik` of order `IdZlecenia`, or on the template of kind of
// translation `IdJezyk`: its new content, copied whole into the temporary file `Plik` beside
// it, to be renamed over it once the kind's row holds the values whose digest is `Wiersz`.
struct PendingFile {
    enum Kind { Dokument, Przemianowanie, Zalacznik, Szablon };
    Kind kind = Dokument;
    int IdRepertorium = 0;
    int Rok = 0;
    qint64 Numer = 0;      // the entry's number (the new one when it is renumbered); the order's
    qint64 StaryNumer = 0; // renumbering: the number its document was named by
    int IdZlecenia = 0;    // an attachment: the order whose folder it goes to
    QString Plik;          // an attachment: its name in the staging folder; a template: the name of its copy
    int IdJezyk = 0;       // a template: the kind of translation
    QString Wiersz;        // a template: the digest of the kind's row as the command stored it
    static PendingFile dokument(int id, int rok, qint64 numer) { return {Dokument, id, rok, numer, 0, 0, {}, 0, {}}; }
    static PendingFile numer(int id, int rok, qint64 stary, qint64 nowy) {
        return {Przemianowanie, id, rok, nowy, stary, 0, {}, 0, {}};
    }
    static PendingFile zalacznik(int idZlecenia, int rok, qint64 numerZlecenia, const QString& plik) {
        return {Zalacznik, 0, rok, numerZlecenia, 0, idZlecenia, plik, 0, {}};
    }
    static PendingFile szablon(int idJezyk, const QString& kopia, const QString& wiersz) {
        return {Szablon, 0, 0, 0, 0, 0, kopia, idJezyk, wiersz};
    }
    bool operator==(const PendingFile&) const = default;
};

// The staged attachments (orders/Staging.h), each as the work of moving it into the folder of
// order `idZlecenia` numbered `numer` of `rok`.
QList<PendingFile> stagedAttachmentsOf(int idZlecenia, int rok, qint64 numer);

// <program folder>travenko.journal
QString pendingFilesPath();
// What the file names, in `files` (nothing when there is no file; lines it cannot read are
// skipped). False when the file is there and cannot be read (its permissions, a folder in its
// place, the disk): `files` is empty and `unreadable` tells the user so, naming the file and
// what to check. Such a record is never replaced: it may name work still to be done.
bool readPendingFiles(QList<PendingFile>& files, QString* unreadable = nullptr);
// Makes the file name exactly `files`; without any, the file goes. False when it cannot be
// written (`error` says why).
bool writePendingFiles(const QList<PendingFile>& files, QString* error = nullptr);

// The work of one command. announce() adds to the record, written to disk at once, and is
// called inside the command's transaction, just before its commit: a record that cannot be
// written or read raises the platform's FileError, so that nothing is committed without its
// record. When the object
// goes, what it announced leaves the record, but for what keep() names: work that failed and
// that the next start tries again.
class PendingFileWork {
public:
    PendingFileWork() = default;
    ~PendingFileWork();
    PendingFileWork(const PendingFileWork&) = delete;
    PendingFileWork& operator=(const PendingFileWork&) = delete;
    void announce(const QList<PendingFile>& files);
    void keep(const PendingFile& file);
    // Lines that an earlier command left in the record, whose work this command's, once
    // committed, settles: they leave the record with what this one announced.
    void adopt(const QList<PendingFile>& files);
    // Clears the record of what was announced and not kept, now (the work is done, or its
    // command was not stored).
    void finish();

private:
    QList<PendingFile> m_announced;
};

// Runs `store`, the transaction of a command's confirmation, which announces the command's
// file work in `work` (when it has any) just before its commit. When any of it fails, the
// database (a full disk, a file that cannot be written, a statement refused, the commit) or the
// record of file work, nothing is stored: the transaction is rolled back whole, what `work`
// announced leaves the record, the "Uwaga" box says `notStored` ("Zlecenie nie zostało
// zapisane.") and why, and the result is false, so that the command shows its dialog again
// with everything in it and its number. Any other error travels on. Unless `toRepeat`, nothing
// is left for the user to repeat (the work was let go, as a cancel does): the box gives the
// reason without the advice to repeat the command.
bool storedWhole(const QString& notStored, PendingFileWork* work, const std::function<void()>& store,
                 bool toRepeat = true);
// Shows `dialog`, its answer `odp` preset to "0", until the user leaves it with an answer that is
// not among `stores` (nothing is stored) or `store` stores what it holds (storedWhole): while
// the store fails, the "Uwaga" box says `notStored` ("Klient nie został zapisany.") and why, and
// the dialog comes back as the user left it, with everything typed in it. Returns the answer.
QString shownUntilStored(QDialog* dialog, QLabel* odp, const QString& notStored, const std::function<void()>& store,
                         const QStringList& stores = {QStringLiteral("1")});

// An entry's document that could not be made from its template, and why: a file has its name
// already (kept as it is: nothing to make); the disk or the user's quota has no room for it; its
// template cannot be read; no file can be made in its year folder (its permissions, a read-only
// medium, the folder missing and not to be made); another error. All but the first stay in the
// record of file work, to be made later (whenMadeLater).
struct DocumentNotMade {
    enum Cause { FileThere, NoRoom, Template, Folder, Other };
    Cause cause = Other;
    QString document; // its path
    QString place;    // the template, or the folder, at fault
    QString reason;   // the system's words
    bool toBeMade() const { return cause != FileThere; }
    // Why, naming the template or the folder at fault: "na dysku nie ma miejsca", "nie można
    // odczytać szablonu <template>", ...
    QString why() const;
    // "<document>: <why>: <the system's words>", as the boxes list it.
    QString line() const;
};

// Whether folder `folder` is there, made now when it was missing (one made meanwhile by another
// counts too); when it cannot be, `why` gets the system's words and `fault` what stopped it.
bool folderThere(const QString& folder, QString* why, platform::CopyFault* fault);
// Makes an order's folder `folder` (no "/" at its end) where it is missing, and its year folder
// first for the first order of a year. False when one cannot be made: `noRoom` (when given) then
// gets the system's words if it was for want of room on the disk.
bool makeOrderFolder(const QString& folder, QString* noRoom = nullptr);
// What is said after attachments that could not go into their order's folder because that
// folder, or its year folder, could not be made for want of room on the disk (`words`, the
// system's): the cause and what to do.
QString folderNotMadeForRoom(const QString& words);

// When the program makes a document that could not be made: "przy najbliższym otwarciu,
// wydrukowaniu, zapisaniu lub wysłaniu dokumentu wpisu albo przy następnym uruchomieniu
// programu". The one wording of it in every box.
QString whenMadeLater();
// The advice after the documents `listed` that could not be made, after a blank line: what to
// do about each cause among them (make room, check the template's permissions, check the
// folder), and that the program makes the ones to be made from their templates later (when). ""
// when none is to be made.
QString madeLater(const QList<DocumentNotMade>& listed);
// What is said of such a document until it is made: that it has not been made yet, why, what to
// check, and when it will be.
QString documentNotMadeYet(const DocumentNotMade& notMade);

// The lock file that a word processor (LibreOffice, OpenOffice) keeps beside a document it has
// open: ".~lock.<file name>#" in the document's folder.
QString editorLockOf(const QString& document);
// The text of the "Uwaga" box that refuses `what` ("zmianą numeru wpisu", "usunięciem wpisu")
// while any of `documents` is open in a word processor, naming those documents; "" when none is.
QString openDocumentsRefusal(const QStringList& documents, const QString& what);

} // namespace orders
