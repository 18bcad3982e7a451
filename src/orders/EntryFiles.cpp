#include "orders/EntryFiles.h"

#include <QDialog>
#include <QFile>
#include <QLabel>

#include "orders/Settings.h"
#include "orders/Staging.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace orders {

namespace {

// One line a record: "dokument <id> <year> <number>", "numer <id> <year> <old> <new>",
// "zalacznik <order id> <year> <order number> <name>" or "szablon <kind id> <copy's name>
// <row's digest>", a name's bytes percent-encoded, so that a name of any characters is one word
// of the line.
QByteArray lineOf(const PendingFile& f) {
    if (f.kind == PendingFile::Szablon)
        return QStringLiteral("szablon %1 ").arg(f.IdJezyk).toUtf8() + QFile::encodeName(f.Plik).toPercentEncoding() +
               " " + f.Wiersz.toLatin1() + "\n";
    if (f.kind == PendingFile::Dokument)
        return QStringLiteral("dokument %1 %2 %3\n").arg(f.IdRepertorium).arg(f.Rok).arg(f.Numer).toUtf8();
    if (f.kind == PendingFile::Zalacznik)
        return QStringLiteral("zalacznik %1 %2 %3 ").arg(f.IdZlecenia).arg(f.Rok).arg(f.Numer).toUtf8() +
               QFile::encodeName(f.Plik).toPercentEncoding() + "\n";
    return QStringLiteral("numer %1 %2 %3 %4\n")
        .arg(f.IdRepertorium)
        .arg(f.Rok)
        .arg(f.StaryNumer)
        .arg(f.Numer)
        .toUtf8();
}

bool parse(const QByteArray& line, PendingFile& f) {
    const QList<QByteArray> w = line.simplified().split(' ');
    bool ok[4] = {true, true, true, true};
    if (w.size() == 4 && w[0] == "dokument") {
        f.kind = PendingFile::Dokument;
        f.IdRepertorium = w[1].toInt(&ok[0]);
        f.Rok = w[2].toInt(&ok[1]);
        f.Numer = w[3].toLongLong(&ok[2]);
    } else if (w.size() == 5 && w[0] == "numer") {
        f.kind = PendingFile::Przemianowanie;
        f.IdRepertorium = w[1].toInt(&ok[0]);
        f.Rok = w[2].toInt(&ok[1]);
        f.StaryNumer = w[3].toLongLong(&ok[2]);
        f.Numer = w[4].toLongLong(&ok[3]);
    } else if (w.size() == 5 && w[0] == "zalacznik") {
        f.kind = PendingFile::Zalacznik;
        f.IdZlecenia = w[1].toInt(&ok[0]);
        f.Rok = w[2].toInt(&ok[1]);
        f.Numer = w[3].toLongLong(&ok[2]);
        f.Plik = QFile::decodeName(QByteArray::fromPercentEncoding(w[4]));
    } else if (w.size() == 4 && w[0] == "szablon") {
        f.kind = PendingFile::Szablon;
        f.IdJezyk = w[1].toInt(&ok[0]);
        f.Plik = QFile::decodeName(QByteArray::fromPercentEncoding(w[2]));
        f.Wiersz = QString::fromLatin1(w[3]);
    } else {
        return false;
    }
    return ok[0] && ok[1] && ok[2] && ok[3];
}

} // namespace

QList<PendingFile> stagedAttachmentsOf(int idZlecenia, int rok, qint64 numer) {
    QList<PendingFile> files;
    for (const QString& name : stagedAttachments()) files << PendingFile::zalacznik(idZlecenia, rok, numer, name);
    return files;
}

QString pendingFilesPath() { return programPath() + QStringLiteral("travenko.journal"); }

bool readPendingFiles(QList<PendingFile>& files, QString* unreadable) {
    files.clear();
    QByteArray data;
    QString why;
    const QString path = pendingFilesPath();
    if (platform::ReadWholeFile(path, data, &why) == platform::ReadResult::Unreadable) {
        if (unreadable)
            *unreadable =
                platform::UnreadableFileText(QStringLiteral("pliku dziennika pracy na plikach"), path, why, true);
        return false;
    }
    for (const QByteArray& line : data.split('\n')) {
        PendingFile f;
        if (parse(line, f)) files << f;
    }
    return true;
}

bool writePendingFiles(const QList<PendingFile>& files, QString* error) {
    const QString path = pendingFilesPath();
    if (files.isEmpty()) {
        if (platform::FileGetAttr(path) == -1 || platform::DeleteFile(path)) return true;
        // A file that cannot go is emptied instead: it then names nothing.
        return platform::WriteFileAtomically(path, QByteArray(), error);
    }
    QByteArray data;
    for (const PendingFile& f : files) data += lineOf(f);
    return platform::WriteFileAtomically(path, data, error);
}

PendingFileWork::~PendingFileWork() {
    // Also while an error leaves the command: nothing may escape from here.
    try {
        finish();
    } catch (...) {
    }
}

void PendingFileWork::finish() {
    if (m_announced.isEmpty()) return;
    QList<PendingFile> files;
    const bool read = readPendingFiles(files);
    for (const PendingFile& f : m_announced) files.removeOne(f);
    m_announced.clear();
    // A record that cannot be cleared stays: the next start finds its work done, or not to be
    // done (its command was not stored).
    if (read) writePendingFiles(files);
}

void PendingFileWork::announce(const QList<PendingFile>& files) {
    if (files.isEmpty()) return;
    QList<PendingFile> recorded;
    QString error;
    if (!readPendingFiles(recorded, &error)) throw platform::FileError(error);
    if (!writePendingFiles(recorded + files, &error)) throw platform::fileNotWritten(pendingFilesPath(), error);
    m_announced += files;
}

bool storedWhole(const QString& notStored, PendingFileWork* work, const std::function<void()>& store, bool toRepeat) {
    QString why;
    try {
        store();
        return true;
    } catch (const platform::FileError& e) {
        why = toRepeat ? e.message() : e.withoutAdvice();
    } catch (const platform::DatabaseError& e) {
        // The transaction has been rolled back as the error left it (also a failed commit).
        why = toRepeat ? e.message() : e.withoutAdvice();
    }
    if (work) work->finish();
    platform::Services::messages().MessageBox(notStored + QStringLiteral("\n\n") + why, QStringLiteral("Uwaga"),
                                              platform::MB_OK | platform::MB_ICONWARNING);
    return false;
}

QString shownUntilStored(QDialog* dialog, QLabel* odp, const QString& notStored, const std::function<void()>& store,
                         const QStringList& stores) {
    QString answer;
    do {
        odp->setText(QStringLiteral("0"));
        platform::Services::messages().ExecModal(dialog);
        answer = odp->text();
        if (!stores.contains(answer)) break;
    } while (!storedWhole(notStored, nullptr, store));
    return answer;
}

void PendingFileWork::keep(const PendingFile& file) { m_announced.removeOne(file); }

void PendingFileWork::adopt(const QList<PendingFile>& files) { m_announced += files; }

QString DocumentNotMade::why() const {
    switch (cause) {
        case FileThere:
            return QStringLiteral("plik o tej nazwie już istnieje i pozostał bez zmian");
        case NoRoom:
            return QStringLiteral("na dysku nie ma miejsca");
        case Template:
            return QStringLiteral("nie można odczytać szablonu ") + place;
        case Folder:
            return QStringLiteral("nie można zapisać pliku w folderze ") + place;
        case Other:
            break;
    }
    return QStringLiteral("nie można go zapisać");
}

QString DocumentNotMade::line() const {
    return document + QStringLiteral(": ") + why() + (toBeMade() ? QStringLiteral(": ") + reason : QString());
}

bool makeOrderFolder(const QString& folder, QString* noRoom) {
    for (const QString& f : {platform::ExtractFilePath(folder), folder}) {
        QString why;
        platform::CopyFault fault = platform::CopyFault::None;
        if (folderThere(f, &why, &fault)) continue;
        if (fault == platform::CopyFault::NoRoom && noRoom) *noRoom = why;
        return false;
    }
    return true;
}

bool folderThere(const QString& folder, QString* why, platform::CopyFault* fault) {
    return platform::DirectoryExists(folder) || platform::CreateDir(folder, why, fault) ||
           platform::DirectoryExists(folder);
}

QString folderNotMadeForRoom(const QString& words) {
    return QStringLiteral(
               "Nie można utworzyć folderu zlecenia: na dysku nie ma miejsca: %1\n"
               "Zwolnij miejsce na dysku, a potem przenieś te załączniki do folderu zlecenia.")
        .arg(words);
}

QString whenMadeLater() {
    return QStringLiteral(
        "przy najbliższym otwarciu, wydrukowaniu, zapisaniu lub wysłaniu dokumentu wpisu albo przy następnym "
        "uruchomieniu programu");
}

namespace {

// madeLater without its leading blank line.
QString adviceAfter(const QList<DocumentNotMade>& listed) {
    int toBeMade = 0;
    bool noRoom = false;
    QStringList templates, folders;
    for (const DocumentNotMade& d : listed) {
        if (!d.toBeMade()) continue;
        ++toBeMade;
        noRoom = noRoom || d.cause == DocumentNotMade::NoRoom;
        QStringList* places = d.cause == DocumentNotMade::Template ? &templates
                              : d.cause == DocumentNotMade::Folder ? &folders
                                                                   : nullptr;
        if (places && !places->contains(d.place)) *places << d.place;
    }
    if (toBeMade == 0) return QString();
    QString text;
    if (noRoom) text += QStringLiteral("Zwolnij miejsce na dysku. ");
    if (templates.size() == 1)
        text += QStringLiteral(
            "Sprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który uruchamia program, musi móc go "
            "odczytywać. ");
    else if (templates.size() > 1)
        text += QStringLiteral(
            "Sprawdź uprawnienia tych szablonów i ich folderów: użytkownik, który uruchamia program, musi móc je "
            "odczytywać. ");
    if (folders.size() == 1)
        text += QStringLiteral(
            "Sprawdź, czy ten folder istnieje i czy użytkownik, który uruchamia program, może w nim zapisywać. ");
    else if (folders.size() > 1)
        text += QStringLiteral(
            "Sprawdź, czy te foldery istnieją i czy użytkownik, który uruchamia program, może w nich zapisywać. ");
    if (listed.size() == 1) text += QStringLiteral("Program utworzy dokument z szablonu ");
    else if (toBeMade == listed.size()) text += QStringLiteral("Program utworzy te dokumenty z szablonów ");
    else text += QStringLiteral("Dokumenty, których nie można było zapisać, program utworzy z szablonów ");
    return text + whenMadeLater() + QStringLiteral(".");
}

} // namespace

QString madeLater(const QList<DocumentNotMade>& listed) {
    const QString advice = adviceAfter(listed);
    return advice.isEmpty() ? advice : QStringLiteral("\n\n") + advice;
}

QString documentNotMadeYet(const DocumentNotMade& notMade) {
    return QStringLiteral("dokument nie został jeszcze utworzony, bo ") + notMade.why() + QStringLiteral(". ") +
           adviceAfter({notMade});
}

QString editorLockOf(const QString& document) {
    return platform::ExtractFilePath(document) + QStringLiteral(".~lock.") + platform::ExtractFileName(document) +
           QStringLiteral("#");
}

QString openDocumentsRefusal(const QStringList& documents, const QString& what) {
    QStringList open, locks;
    for (const QString& d : documents)
        if (platform::FileGetAttr(editorLockOf(d)) != -1) {
            open << d;
            locks << editorLockOf(d);
        }
    if (open.isEmpty()) return QString();
    return QStringLiteral(
               "Dokument jest otwarty w edytorze tekstu:\n%1\n\nZamknij go przed %2.\n"
               "(Jeśli edytor nie jest uruchomiony, usuń pozostawiony przez niego plik blokady:\n%3)")
        .arg(open.join(QStringLiteral("\n")), what, locks.join(QStringLiteral("\n")));
}

} // namespace orders
