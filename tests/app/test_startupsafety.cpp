// A safe start: one running program per program folder, a lock left by a program that no
// longer runs taken over, the staging folder kept after an unclean end, the placeholders
// of interrupted order entries removed, only the file work that an ended run announced
// finished (never anything of a large register's other entries), and a recovery box of
// bounded length.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPushButton>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include "app/Startup.h"
#include "app/StartupSafety.h"
#include "app/URepertorium.h"
#include "orders/EntryFiles.h"
#include "orders/UZlecenie.h"
#include "platform/Registry.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"

using testsupport::AppFixture;

namespace {

// Another copy of the program running on the folder: it holds the lock on the lock file.
class OtherCopy {
public:
    explicit OtherCopy(const QString& path) : m_path(path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        m_locked = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &whole) == 0;
    }
    ~OtherCopy() { end(); }
    bool locked() const { return m_locked; }
    // Its clean end: the lock file goes, then the lock.
    void end() {
        if (m_fd < 0) return;
        QFile::remove(m_path);
        ::close(m_fd);
        m_fd = -1;
    }

private:
    QString m_path;
    int m_fd = -1;
    bool m_locked = false;
};

class StartupSafetyTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        temp = programFolder + "Data/TEMP/";
        lockFile = app::lockFilePath(programFolder);
        // An entry of its own beside the seed: the first-run dialog stays away.
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (0, 1, 1, 2026, 1)");
    }

    void writeFile(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every file and folder under the program folder and the registry file, with its size and
    // time of change.
    QStringList snapshot() {
        QStringList out;
        for (const QString& root : {programFolder, QFileInfo(platform::registryFilePath()).absolutePath()}) {
            QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo fi(it.next());
                out << fi.filePath() + " " + QString::number(fi.size()) + " " +
                           QString::number(fi.lastModified().toMSecsSinceEpoch());
            }
        }
        out.sort();
        return out;
    }

    // The lock file of a program that was killed: written by a process that has ended since.
    void leaveLockOfADeadProgram() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        ASSERT_GT(child, 0);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        QByteArray content;
        {
            QLockFile lock(lockFile);
            ASSERT_TRUE(lock.tryLock(0));
            content = readFile(lockFile);
            lock.unlock();
        }
        const int end = content.indexOf('\n');
        ASSERT_GT(end, 0);
        writeFile(lockFile, QByteArray::number(child) + content.mid(end));
    }

    QStringList stagedFiles() { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QStringList recoveryFolders() { return QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs); }

    QString temp, lockFile;
};

TEST_F(StartupSafetyTest, SecondStartOnALockedFolderSaysSoAndTouchesNothing) {
    // Another copy of the program runs on this folder; something of its own is staged.
    OtherCopy other(lockFile);
    ASSERT_TRUE(other.locked());
    writeFile(temp + "skan.pdf", "staged by the other copy");
    exec("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, REC_TMP) VALUES (1, 1, 2026, 1)");
    const QStringList before = snapshot();

    EXPECT_EQ(app::StartUp(false), nullptr);
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_TRUE(messages->boxes[0].text.contains("Travenko jest już uruchomiony"))
        << messages->boxes[0].text.toStdString();
    EXPECT_TRUE(messages->boxes[0].text.contains(programFolder));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "1");

    // The entry of the program ends the same way, without an error box.
    messages->clearRecord();
    EXPECT_EQ(app::Run(false), 0);
    EXPECT_EQ(messages->boxes.size(), 1u);
    EXPECT_TRUE(messages->errors().isEmpty());
    EXPECT_EQ(snapshot(), before);

    // Once the other copy has ended, the program starts; its own end releases the folder.
    other.end();
    messages->clearRecord();
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_FALSE(QLockFile(lockFile).tryLock(0));
    closeProgram();
    app::DestroyWindows();
    QLockFile after(lockFile);
    EXPECT_TRUE(after.tryLock(0));
}

TEST_F(StartupSafetyTest, LockOfAProgramThatNoLongerRunsIsTakenOverAndItsStagedFilesKept) {
    leaveLockOfADeadProgram();
    writeFile(temp + "skan.pdf", "attachment of an order stored just before the end");
    writeFile(temp + ".ukryty", "hidden");
    writeFile(temp + "odzyskane-2026-12-01_08-00-00/stary.txt", "kept from an earlier recovery");

    ASSERT_NE(startProgram(), nullptr);
    // The lock is this program's now.
    QLockFile probe(lockFile);
    EXPECT_FALSE(probe.tryLock(0));
    EXPECT_EQ(probe.error(), QLockFile::LockFailedError);

    const QString folder = temp + "odzyskane-2026-12-15_10-00-00/";
    EXPECT_EQ(recoveryFolders(), (QStringList{"odzyskane-2026-12-01_08-00-00", "odzyskane-2026-12-15_10-00-00"}));
    EXPECT_TRUE(stagedFiles().isEmpty());
    EXPECT_EQ(readFile(folder + "skan.pdf"), QByteArray("attachment of an order stored just before the end"));
    EXPECT_EQ(readFile(folder + ".ukryty"), QByteArray("hidden"));
    // The user is told once, where the files are.
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(messages->boxes[0].text.contains(folder)) << messages->boxes[0].text.toStdString();
    EXPECT_TRUE(messages->errors().isEmpty());

    // The next order's emptying of the staging folder leaves the recovery folders alone, and
    // its dialog does not list them.
    int listed = -1;
    messages->expectModal("TZlecenie", [&](QDialog* d) {
        auto* z = static_cast<TZlecenie*>(d);
        listed = z->LV->topLevelItemCount();
        z->SpeedButton8->click();
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie")->trigger();
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(readFile(folder + "skan.pdf"), QByteArray("attachment of an order stored just before the end"));
    EXPECT_EQ(readFile(temp + "odzyskane-2026-12-01_08-00-00/stary.txt"), QByteArray("kept from an earlier recovery"));

    // A clean end and a new start: nothing more to recover, nothing said.
    closeProgram();
    app::DestroyWindows();
    messages->clearRecord();
    writeFile(temp + "nowy.txt", "staged after a clean end");
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(stagedFiles(), QStringList{"nowy.txt"});
    EXPECT_EQ(recoveryFolders().size(), 2);
}

TEST_F(StartupSafetyTest, LockFileLeftHalfMadeByAKilledProgramIsTakenOver) {
    // Killed between making the lock file and writing who holds it: the file names nobody.
    for (const QByteArray& content : {QByteArray(), QByteArray("4")}) {
        SCOPED_TRACE(content.constData());
        writeFile(lockFile, content);
        writeFile(temp + "skan.pdf", "staged");
        messages->clearRecord();
        ASSERT_NE(startProgram(), nullptr) << messages->texts().join("\n").toStdString();
        QLockFile probe(lockFile);
        EXPECT_FALSE(probe.tryLock(0));
        // The earlier run ended uncleanly: its staged file is kept and the user told.
        EXPECT_TRUE(stagedFiles().isEmpty());
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts()[0].startsWith("Program nie został ostatnio poprawnie zakończony."));
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
    }
}

TEST_F(StartupSafetyTest, InterruptedPlaceholdersAreRemovedOrdersWithNumberedEntriesNever) {
    struct Order {
        const char* what;
        int recTmp;
        QStringList entryNumbers; // "" = an unnumbered entry
        bool stays;
    };
    const Order orders[] = {
        {"placeholder with two unnumbered entries", 1, {"", ""}, false}, {"placeholder without entries", 1, {}, false},
        {"placeholder holding a numbered entry", 1, {"7", ""}, true},    {"confirmed order", 0, {"8", "9"}, true},
        {"confirmed order with an unnumbered entry", 0, {""}, true},
    };
    int numer = 10;
    std::vector<int> ids;
    for (const Order& o : orders) {
        exec(QString("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, REC_TMP) VALUES (1, %1, 2026, %2)")
                 .arg(numer++)
                 .arg(o.recTmp));
        ids.push_back(scalar("SELECT max(Id_Zlecenie) FROM Zlecenie").toInt());
        for (const QString& n : o.entryNumbers)
            exec(QString("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok) VALUES (%1, 1, %2, 2026)")
                     .arg(ids.back())
                     .arg(n.isEmpty() ? QString("NULL") : n));
    }
    // A clean end before: the staged files stay as they are.
    writeFile(temp + "skan.pdf", "staged");

    startProgram();
    for (size_t i = 0; i < ids.size(); ++i) {
        const QString id = QString::number(ids[i]);
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE Id_Zlecenie=" + id), orders[i].stays ? "1" : "0")
            << orders[i].what;
        EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + id).toInt(),
                  orders[i].stays ? orders[i].entryNumbers.size() : 0)
            << orders[i].what;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=0"), "2"); // the seed and the entry
    EXPECT_EQ(stagedFiles(), QStringList{"skan.pdf"});
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(StartupSafetyTest, LargeRegisterStartedAfterAnUncleanEndMakesOnlyTheDocumentsTheEndedRunAnnounced) {
    // 20 years of 250 written entries (orders of five), whose kind of translation has a
    // template; the translator has moved every year but this one to an archive disk.
    exec("DELETE FROM Repertorium WHERE Rodzaj=1");
    exec(
        "WITH RECURSIVE y(rok) AS (SELECT 2007 UNION ALL SELECT rok+1 FROM y WHERE rok<2026), "
        "n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<50) "
        "INSERT INTO Zlecenie (Rodzaj, Numer, Rok, REC_TMP, Zamkniete, DataPrzyjecia, DataWydania) "
        "SELECT 1, i, rok, 0, 1, printf('%d-03-01', rok), printf('%d-03-01', rok) FROM y, n");
    exec(
        "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j+1 FROM k WHERE j<5) "
        "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Id_Jezyk, Id_Kategoria, Zamkniete) "
        "SELECT z.Id_Zlecenie, 1, (z.Numer-1)*5+j, z.Rok, (z.Rok-2007)*250+(z.Numer-1)*5+j, 1, 1, 1 "
        "FROM Zlecenie z, k ORDER BY z.Rok, z.Numer, j");
    ASSERT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj=1"), "5000");
    writeFile(programFolder + "Data/Szablony/1.doc", "szablon");
    const QString year = programFolder + "Data/2026/";
    for (int n = 1; n <= 248; ++n) writeFile(year + QString("%1-2026.doc").arg(n), "przekład");
    // The run that ended was making the document of entry 250: its record names it. Entry
    // 249's document is gone without any such record (the user's doing).
    const int announced = scalar("SELECT Id_Repertorium FROM Repertorium WHERE Rok=2026 AND Numer=250").toInt();
    ASSERT_TRUE(orders::writePendingFiles({orders::PendingFile::dokument(announced, 2026, 250)}));
    leaveLockOfADeadProgram();

    ASSERT_NE(startProgram(), nullptr);
    EXPECT_EQ(QDir(programFolder + "Data").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"2026", "Szablony", "TEMP"}));
    EXPECT_EQ(readFile(year + "250-2026.doc"), QByteArray("szablon"));
    EXPECT_FALSE(QFileInfo::exists(year + "249-2026.doc"));
    EXPECT_EQ(QDir(year).entryList(QDir::Files).size(), 249);
    EXPECT_FALSE(QFileInfo::exists(orders::pendingFilesPath()));
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_TRUE(messages->boxes[0].text.startsWith("Program nie został ostatnio poprawnie zakończony."));
    EXPECT_TRUE(messages->boxes[0].text.endsWith("\nUtworzono z szablonów brakujące dokumenty wpisów:\n" + year +
                                                 "250-2026.doc"))
        << messages->boxes[0].text.toStdString();
    EXPECT_TRUE(messages->errors().isEmpty());

    // The same register after another unclean end with nothing announced: nothing made, nothing said.
    closeProgram();
    app::DestroyWindows();
    messages->clearRecord();
    leaveLockOfADeadProgram();
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(QDir(programFolder + "Data").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"2026", "Szablony", "TEMP"}));
    EXPECT_EQ(QDir(year).entryList(QDir::Files).size(), 249);
}

TEST_F(StartupSafetyTest, RecoveryBoxNamesWhatFitsAndCountsTheRest) {
    // Documents of 300 entries no longer in the register, and staged files, after an unclean end.
    const QString year = programFolder + "Data/2026/";
    for (int n = 1001; n <= 1300; ++n) writeFile(year + QString("%1-2026.doc").arg(n), "przekład");
    for (int n = 1; n <= 40; ++n) writeFile(temp + QString("skan%1.pdf").arg(n), "staged");
    leaveLockOfADeadProgram();

    ASSERT_NE(startProgram(), nullptr);
    const QString folder = temp + "odzyskane-2026-12-15_10-00-00/";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 340);
    ASSERT_EQ(messages->boxes.size(), 1u);
    const QString text = messages->boxes[0].text;
    EXPECT_LE(text.count('\n') + 1, 20) << text.toStdString();
    EXPECT_TRUE(text.contains(year + "1001-2026.doc")) << text.toStdString();
    EXPECT_FALSE(text.contains(year + "1300-2026.doc")) << text.toStdString();
    EXPECT_TRUE(text.contains("... i pozostałe: 288, wszystkie w folderze:\n" + folder)) << text.toStdString();
    EXPECT_FALSE(text.contains("skan1.pdf")) << text.toStdString();
}

TEST_F(StartupSafetyTest, RenameLeftToTheStartWaitsWhileTheDocumentIsOpenAndIsNeverSwept) {
    // Entry 1 of 2026 was renumbered 4 -> 1 by a run that ended before renaming its document,
    // which is open in a word processor now.
    const QString year = programFolder + "Data/2026/";
    writeFile(year + "4-2026.doc", "przekład");
    writeFile(year + ".~lock.4-2026.doc#", ",jan,komputer,15.12.2026 10:00,;");
    const int id = scalar("SELECT Id_Repertorium FROM Repertorium WHERE Rodzaj=1 AND Numer=1").toInt();
    ASSERT_TRUE(orders::writePendingFiles({orders::PendingFile::numer(id, 2026, 4, 1)}));
    leaveLockOfADeadProgram();

    // Kept under its name and in its place, not taken for a deleted entry's file; said.
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_EQ(readFile(year + "4-2026.doc"), QByteArray("przekład"));
    EXPECT_FALSE(QFileInfo::exists(year + "1-2026.doc"));
    EXPECT_TRUE(recoveryFolders().isEmpty());
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_TRUE(messages->boxes[0].text.contains(year +
                                                 "4-2026.doc: dokument jest otwarty w edytorze tekstu; program "
                                                 "przemianuje go na " +
                                                 year + "1-2026.doc przy następnym uruchomieniu"))
        << messages->boxes[0].text.toStdString();

    // Closed, after a clean end: the next start renames it.
    closeProgram();
    app::DestroyWindows();
    QFile::remove(year + ".~lock.4-2026.doc#");
    messages->clearRecord();
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_EQ(readFile(year + "1-2026.doc"), QByteArray("przekład"));
    EXPECT_FALSE(QFileInfo::exists(year + "4-2026.doc"));
    EXPECT_FALSE(QFileInfo::exists(orders::pendingFilesPath()));
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, "Dokumenty wpisów o zmienionych numerach przemianowano:\n" + year +
                                           "4-2026.doc -> " + year + "1-2026.doc");
}

// The attachments of the first order of a year, left for the start to move, on a disk with no
// room for the year folder: the box names the room (the system's words, the advice to make room
// and move them), not a missing folder. Data/ is on a file system whose inodes are all taken
// (only where one can be mounted).
TEST_F(StartupSafetyTest, AttachmentsLeftToTheStartWithNoRoomForTheirFolderAreSaidSo) {
    exec("INSERT INTO Zlecenie (Id_Zlecenie, Rodzaj, Numer, Rok, REC_TMP) VALUES (7, 1, 3, 2026, 0)");
    writeFile(temp + "skan.pdf", "skan");
    ASSERT_TRUE(orders::writePendingFiles({orders::PendingFile::zalacznik(7, 2026, 3, "skan.pdf")}));
    ASSERT_FALSE(QFileInfo::exists(programFolder + "Data/2026"));
    testsupport::FolderOnFullDisk disk(programFolder + "Data");
    if (!disk.ok()) GTEST_SKIP() << "no file system of its own can be mounted here";
    disk.fill();

    ASSERT_NE(startProgram(), nullptr);
    EXPECT_EQ(readFile(temp + "skan.pdf"), QByteArray("skan"));
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    const QString text = messages->boxes[0].text;
    EXPECT_TRUE(text.contains("Nie można przenieść do folderów zleceń załączników:\nZlecenie 3-2026: " + temp +
                              "skan.pdf\nNie można utworzyć folderu zlecenia: na dysku nie ma miejsca: " +
                              QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                              "\nZwolnij miejsce na dysku, a potem przenieś te załączniki do folderu zlecenia."))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << text.toStdString();
}

// A record of file work that is there and cannot be read (another user's file, a restore with
// other permissions, a folder in its place) is said at every start, naming the file and what
// to check; the start leaves it as it is, and makes what it announces once it can be read.
TEST_F(StartupSafetyTest, RecordOfFileWorkThatCannotBeReadIsSaidAtStartAndKept) {
    exec("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, REC_TMP) VALUES (1, 1, 2026, 0)");
    exec(
        "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Id_Jezyk) "
        "SELECT max(Id_Zlecenie), 1, 2, 2026, 2, 1 FROM Zlecenie");
    const int announced = scalar("SELECT Id_Repertorium FROM Repertorium WHERE Numer=2").toInt();
    writeFile(programFolder + "Data/Szablony/1.doc", "szablon");
    const QString record = orders::pendingFilesPath();
    const QString document = programFolder + "Data/2026/2-2026.doc";

    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> block;
        const char* why;
    };
    const Case cases[] = {
        {"a folder in its place",
         [&]() -> std::shared_ptr<void> {
             QDir().mkpath(record);
             return std::make_shared<int>(0);
         },
         "w miejscu tego pliku jest folder"},
        {"a record without read permission",
         [&]() -> std::shared_ptr<void> {
             EXPECT_TRUE(orders::writePendingFiles({orders::PendingFile::dokument(announced, 2026, 2)}));
             auto unreadable = std::make_shared<testsupport::UnreadableFile>(record);
             return unreadable->ok() ? unreadable : nullptr;
         },
         "brak uprawnienia do odczytu tego pliku albo do jego folderu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        {
            const std::shared_ptr<void> blocked = c.block();
            if (!blocked) GTEST_SKIP() << "the file stays readable here: " << c.what << " not checked";
            ASSERT_NE(startProgram(), nullptr);
            ASSERT_EQ(messages->boxes.size(), 1u);
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].text,
                      "Nie można odczytać pliku dziennika pracy na plikach " + record + ": " + c.why +
                          ".\nSprawdź uprawnienia tego pliku i jego folderu: użytkownik, który uruchamia program, "
                          "musi móc ten plik odczytywać i zapisywać. Plik pozostawiono bez zmian.\n"
                          "Dopóki nie można go odczytać, program nie dokończy zapisanej w nim pracy, a nowe "
                          "zlecenia, dodawanie dokumentów i zmiany numerów wpisów nie zostaną zapisane.")
                << messages->boxes[0].text.toStdString();
            EXPECT_TRUE(messages->errors().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(document));
            closeProgram();
            app::DestroyWindows();
            main = nullptr;
        }
        // Left as it was: readable again, it still names the work, which the next start does.
        if (QFileInfo(record).isDir()) {
            EXPECT_TRUE(QDir(record).isEmpty());
            QDir().rmdir(record);
        } else {
            EXPECT_EQ(readFile(record), QString("dokument %1 2026 2\n").arg(announced).toUtf8());
        }
        messages->clearRecord();
        ASSERT_NE(startProgram(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(record));
        EXPECT_EQ(QFileInfo::exists(document), std::string(c.what) == "a record without read permission");
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
        QFile::remove(document);
    }
}

} // namespace
