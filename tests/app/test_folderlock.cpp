// The lock of the program folder is a lock that the system holds on the lock file for the run:
// a lock file that no running program holds is taken over whatever process or machine it names
// (a folder on a USB disk or a share, a renamed machine, a folder restored from another one),
// and one that a running program holds is refused, until that program has ended, however it
// ended. The holder in another process is this test program run again
// (FolderLockTest.DISABLED_HoldTheLock), which takes the lock and waits to be killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstdio>
#include "app/Startup.h"
#include "app/StartupSafety.h"
#include "app/URepertorium.h"
#include "support/AppFixture.h"

using testsupport::AppFixture;

namespace {

class FolderLockTest : public AppFixture {
protected:
    static bool holder() { return !qEnvironmentVariableIsEmpty("TRAVENKO_HOLD_LOCK"); }

    void SetUp() override {
        if (holder()) {
            useInheritedFolder();
            return;
        }
        AppFixture::SetUp();
        lockFile = app::lockFilePath(programFolder);
        // An entry of its own beside the seed: the first-run dialog stays away.
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (0, 1, 1, 2026, 1)");
    }

    void writeLockFile(const QByteArray& content) {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Whether some process holds a lock on the lock file, as another start of the program
    // would find it.
    bool lockHeld() {
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const bool held = ::fcntl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
        ::close(fd);
        return held;
    }

    bool refusedAsRunning() {
        return messages->boxes.size() == 1 && messages->boxes[0].text.contains("Travenko jest już uruchomiony");
    }

    // A start that finds the lock file unheld: it takes the lock over and starts, the earlier
    // run counted as ended uncleanly.
    void startTakingTheLockOver() {
        messages->clearRecord();
        ASSERT_TRUE(app::lockProgramFolder()) << messages->texts().join("\n").toStdString();
        ASSERT_NE(startProgram(), nullptr);
        EXPECT_FALSE(refusedAsRunning());
        EXPECT_TRUE(app::earlierRunEndedUncleanly());
        EXPECT_TRUE(lockHeld());
    }

    // Another program on the folder: this test program run again, which says "ready" once it
    // holds the lock (and then waits to be killed) or "refused".
    std::unique_ptr<QProcess> startOther() {
        QProcessEnvironment env;
        env.insert("TRAVENKO_HOLD_LOCK", "1");
        return startThisTestProgram("FolderLockTest.DISABLED_HoldTheLock", env);
    }

    // What the other program printed, up to its "ready\n" or "refused\n", or up to its end.
    static QByteArray answerOf(QProcess& other) {
        QByteArray said;
        while (!said.endsWith("ready\n") && !said.endsWith("refused\n")) {
            if (other.canReadLine()) said += other.readLine();
            else if (other.state() == QProcess::NotRunning) break;
            else other.waitForReadyRead(100);
        }
        return said;
    }

    void startHolder(std::unique_ptr<QProcess>& other) {
        other = startOther();
        const QByteArray said = answerOf(*other);
        ASSERT_TRUE(said.endsWith("ready\n")) << said.toStdString() << other->readAllStandardError().toStdString();
    }

    QString lockFile;
};

// The other running program: takes the lock of the inherited folder and waits to be killed, or
// says that it was refused.
TEST_F(FolderLockTest, DISABLED_HoldTheLock) {
    if (!holder()) GTEST_SKIP();
    std::printf(app::lockProgramFolder() ? "ready\n" : "refused\n");
    std::fflush(stdout);
    for (int i = 0; i < 600; ++i) ::usleep(100 * 1000);
}

TEST_F(FolderLockTest, ALockFileThatNoProgramHoldsIsTakenOverWhateverMachineItNames) {
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n";
    struct Case {
        const char* what;
        QByteArray content;
    };
    const Case cases[] = {
        {"another machine", "4242\ntravenko\nbiuro-stary\n"},
        {"another machine, with its machine id and boot time", "4242\ntravenko\nbiuro-stary\n0a1b2c3d\n1700000000\n"},
        {"a process id that runs here now, of another machine", self + "laptop-w-delegacji\n"},
        {"a process id that runs here now, of this machine", self + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLockFile(c.content);
        startTakingTheLockOver();
        if (HasFatalFailure()) return;
        // A clean end removes the file: the next start finds a clean end.
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
        EXPECT_FALSE(QFileInfo::exists(lockFile));
    }
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_FALSE(app::earlierRunEndedUncleanly());
}

TEST_F(FolderLockTest, ALockHeldByARunningProgramIsRefusedUntilThatProgramHasEnded) {
    std::unique_ptr<QProcess> other;
    ASSERT_NO_FATAL_FAILURE(startHolder(other));

    // Whatever the file says (here: another machine's name), the lock is held.
    writeLockFile("4242\ntravenko\nbiuro-stary\n");
    EXPECT_EQ(app::StartUp(false), nullptr);
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
    ASSERT_TRUE(refusedAsRunning()) << messages->texts().join("\n").toStdString();
    EXPECT_TRUE(messages->boxes[0].text.contains(programFolder));
    EXPECT_TRUE(QFileInfo::exists(lockFile));

    // Killed, the other program holds nothing any more: the next start takes the folder over.
    other->kill();
    ASSERT_TRUE(other->waitForFinished(10000));
    startTakingTheLockOver();
}

// A lock file deleted while a program runs (taken for a stale one, or by a cleaning or
// synchronising tool) lets no second program start on the folder, and an end removes only the
// lock file it made: never one that came after.
TEST_F(FolderLockTest, ALockFileDeletedWhileAProgramRunsLetsNoSecondOneStart) {
    std::unique_ptr<QProcess> other;
    ASSERT_NO_FATAL_FAILURE(startHolder(other));
    ASSERT_TRUE(QFile::remove(lockFile));

    EXPECT_EQ(app::StartUp(false), nullptr);
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
    EXPECT_TRUE(refusedAsRunning()) << messages->texts().join("\n").toStdString();
    // A third start is refused as well.
    const std::unique_ptr<QProcess> third = startOther();
    EXPECT_TRUE(answerOf(*third).endsWith("refused\n"));
    third->kill();
    third->waitForFinished(10000);
    other->kill();
    ASSERT_TRUE(other->waitForFinished(10000));

    // This run's lock file deleted and another one put in its place: the end leaves that one.
    messages->clearRecord();
    ASSERT_TRUE(app::lockProgramFolder());
    ASSERT_TRUE(QFile::remove(lockFile));
    writeLockFile("4242\ntravenko\nbiuro-stary\n");
    app::unlockProgramFolder();
    QFile left(lockFile);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), "4242\ntravenko\nbiuro-stary\n");
}

// A lock file deleted while a program runs, and then that program killed: the next start knows
// that the end was unclean, as if the lock file had been left, and keeps what was staged. A
// clean end after such a deletion leaves the next start as clean as any.
TEST_F(FolderLockTest, AnUncleanEndIsKnownAfterTheLockFileWasDeleted) {
    const QString temp = programFolder + "Data/TEMP/";
    const auto filesOfTheFolder = [&] {
        return QDir(programFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    };
    const QStringList installed = filesOfTheFolder();
    std::unique_ptr<QProcess> other;
    ASSERT_NO_FATAL_FAILURE(startHolder(other));
    ASSERT_TRUE(QFile::remove(lockFile));
    {
        QFile staged(temp + "skan.pdf");
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write("attachment staged for an order");
    }
    other->kill();
    ASSERT_TRUE(other->waitForFinished(10000));
    ASSERT_FALSE(QFileInfo::exists(lockFile));

    startTakingTheLockOver();
    if (HasFatalFailure()) return;
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join("\n").toStdString();
    EXPECT_TRUE(messages->texts()[0].startsWith("Program nie został ostatnio poprawnie zakończony."))
        << messages->texts()[0].toStdString();
    const QString recovered = temp + "odzyskane-2026-12-15_10-00-00/";
    EXPECT_TRUE(messages->texts()[0].contains(recovered)) << messages->texts()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp + "skan.pdf"));
    QFile kept(recovered + "skan.pdf");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "attachment staged for an order");

    // This run's lock file deleted too, and then a clean end: the next start is clean, and so
    // is every one after it.
    ASSERT_TRUE(QFile::remove(lockFile));
    closeProgram();
    app::DestroyWindows();
    main = nullptr;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        messages->clearRecord();
        ASSERT_NE(startProgram(), nullptr);
        EXPECT_FALSE(app::earlierRunEndedUncleanly());
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
    }
    // Nothing of the runs stays in the program folder after a clean end.
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    EXPECT_EQ(filesOfTheFolder(), installed);
}

// Two programs started at the same instant on one folder: one runs, the other is refused, every
// time.
TEST_F(FolderLockTest, OfTwoProgramsStartedAtOnceExactlyOneRuns) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<QProcess> both[2] = {startOther(), startOther()};
        int running = 0, refused = 0;
        for (auto& p : both) {
            const QByteArray said = answerOf(*p);
            running += said.endsWith("ready\n");
            refused += said.endsWith("refused\n");
        }
        EXPECT_EQ(running, 1);
        EXPECT_EQ(refused, 1);
        for (auto& p : both) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
}

} // namespace
