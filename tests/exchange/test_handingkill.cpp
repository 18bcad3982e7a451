// The program killed (SIGKILL) while the package and the entries' documents are put into their
// folder of their own for the mail tool, and started again as the user would. The test runs
// this test program again as the program that is killed (HandingKillTest.DISABLED_Killed, told
// where to die by TRAVENKO_KILL_AT): once the first file is in the folder being filled, or once
// that folder is in place.
#include <gtest/gtest.h>
#include <signal.h>
#include <QDir>
#include <QProcess>
#include "ExchangeFixture.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "exchange/Package.h"
#include "platform/Clock.h"

namespace {

class HandingKillTest : public exchangetest::ExchangeFixture {
protected:
    static bool killed() { return !qEnvironmentVariableIsEmpty("TRAVENKO_KILL_AT"); }

    void SetUp() override {
        if (!killed()) return ExchangeFixture::SetUp();
        // The program that is killed: on the folder of the test that started it.
        useInheritedFolder();
        temp = programFolder + "Data/TEMP/";
        platform::setClock(now);
        startProgram();
    }

    // Ends the program cleanly, runs the program that is killed at `point`; it must die by SIGKILL.
    void killAt(const QString& point) {
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
        QProcessEnvironment env;
        env.insert("TRAVENKO_KILL_AT", point);
        const std::unique_ptr<QProcess> child = startThisTestProgram("HandingKillTest.DISABLED_Killed", env);
        ASSERT_TRUE(child->waitForFinished(120000));
        ASSERT_EQ(child->exitStatus(), QProcess::CrashExit)
            << "not killed at " << point.toStdString() << "\n"
            << child->readAllStandardOutput().toStdString() << child->readAllStandardError().toStdString();
    }
    // The folders of the staging folder.
    QStringList foldersIn(const QString& path) {
        return QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The killed program: the order sent by mail, dying at the point named.
TEST_F(HandingKillTest, DISABLED_Killed) {
    if (!killed()) GTEST_SKIP();
    const bool atFolder = qgetenv("TRAVENKO_KILL_AT") == "folder";
    exchange::setHandingOnStep([atFolder](const QString& placed) {
        if (placed.endsWith('/') == atFolder) ::raise(SIGKILL);
    });
    main->WysylkaZlecenia(idZlecenia, "0");
    FAIL() << "still alive";
}

// Killed with part of the files in the folder being filled: after the next start there is no
// folder of files to send at all; killed once the folder is in place: it is there, whole. The
// next start says nothing of either (nothing of the user's was left) and leaves nothing of
// them in the program's working folder.
TEST_F(HandingKillTest, TheFolderOfFilesToSendIsWholeOrAbsentAfterAKill) {
    startWithOrders();
    const QString work = temp + ".robocze/";
    const QString handed = "do-wyslania-2026-12-15_10-00-00";
    const QStringList whole{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"};
    const struct {
        const char* point;
        QStringList beforeStart; // the files in the folder being filled, just after the kill
        bool placed;             // the folder of files to send is there afterwards
    } cases[] = {
        {"file", {"Send_Z-7-2026.tvk"}, false},
        {"folder", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        killAt(c.point);
        if (!c.placed) {
            EXPECT_EQ(filesIn(work + handed), c.beforeStart);
        }

        messages->clearRecord();
        startProgram();
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_EQ(foldersIn(work), QStringList{});
        EXPECT_EQ(filesIn(work), QStringList{});
        if (c.placed) {
            EXPECT_EQ(foldersIn(temp), (QStringList{".robocze", handed}));
            EXPECT_EQ(filesIn(temp + handed), whole);
            EXPECT_EQ(archiveNames(temp + handed + "/Send_Z-7-2026.tvk"),
                      (QStringList{".ukryty", "Metryka.tvkm", "README", "podfolder", "podfolder/wewnatrz.txt",
                                   "skan.pdf"}));
            EXPECT_EQ(readFile(temp + handed + "/15-2026.doc"), "{\\rtf1 dokument 15}");
        } else {
            EXPECT_EQ(foldersIn(temp), QStringList{".robocze"});
        }
        EXPECT_EQ(filesIn(folder), (QStringList{".ukryty", "README", "skan.pdf"}));
        QDir(temp + handed).removeRecursively();
    }
}

} // namespace
