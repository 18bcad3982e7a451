// The end that the system asks for (SIGTERM at logout and shutdown, SIGINT, SIGHUP; the
// session's end, which quits the application) ends the program as the user's closing of its
// main window does: open dialogs end as their "Anuluj" does, the window's settings are saved,
// the folder's lock is released. The test runs this test program again as the program
// (EndRequestTest.DISABLED_Program, its entry Run with the message loop), told by
// TRAVENKO_END_SCENARIO what to have open when it says "ready", and then signals it.
#include <gtest/gtest.h>
#include <signal.h>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include "app/Startup.h"
#include "app/StartupSafety.h"
#include "app/URepertorium.h"
#include "orders/UZlecenie.h"
#include "platform/Clock.h"
#include "support/AppFixture.h"

using testsupport::AppFixture;

namespace {

class EndRequestTest : public AppFixture {
protected:
    static bool program() { return !qEnvironmentVariableIsEmpty("TRAVENKO_END_SCENARIO"); }

    void SetUp() override {
        if (program()) {
            useInheritedFolder();
            platform::setClock(now);
            return;
        }
        AppFixture::SetUp();
        // An entry of its own beside the seed: the first-run dialog stays away.
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (0, 1, 1, 2026, 1)");
        exec("INSERT INTO Klient (Nazwisko, Imie, Miejscowosc) VALUES ('Kowalski', 'Jan', 'Kraków')");
        QDir().mkpath(outside());
        QFile f(outside() + "skan.pdf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("skan");
    }
    QString outside() { return QDir::cleanPath(programFolder + "../outside") + "/"; }

    static void ready() {
        std::printf("ready\n");
        std::fflush(stdout);
    }
    // Waits, as a modal dialog's caller does, until the dialog has been closed.
    static void waitUntilClosed(QDialog* d) {
        QEventLoop loop;
        QObject::connect(d, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (d->isVisible()) loop.exec();
    }

    // The order dialog open with a staged attachment; `inside` runs in it then.
    void openOrder(const std::function<void(TZlecenie*)>& inside) {
        messages->expectModal("TZlecenie", [this, inside](QDialog* d) {
            auto* z = static_cast<TZlecenie*>(d);
            messages->chooseFile(outside() + "skan.pdf");
            z->PDodaj->click();
            inside(z);
        });
        RepertoriumTlumacza->findChild<QAction*>("FunkcjeNoweZlecenie")->trigger();
    }

    // Runs the program with `scenario`, signals it once it says "ready" (with `signal` 0 the
    // scenario ends the program by itself), and checks that it ended as the close of its main
    // window ends it: the window's place and size saved, the lock released (its file gone).
    void endProgram(const char* scenario, int signal) {
        regWriteInt("WindowWidth", 845);
        regWriteInt("WindowHeight", 631);
        QProcessEnvironment env;
        env.insert("TRAVENKO_END_SCENARIO", scenario);
        const std::unique_ptr<QProcess> p = startThisTestProgram("EndRequestTest.DISABLED_Program", env);
        if (signal) {
            QByteArray said;
            while (!said.endsWith("ready\n") && p->state() != QProcess::NotRunning)
                if (p->canReadLine()) said += p->readLine();
                else p->waitForReadyRead(100);
            ASSERT_TRUE(said.endsWith("ready\n")) << said.toStdString() << p->readAllStandardError().toStdString();
            ::kill(pid_t(p->processId()), signal);
        }
        if (!p->waitForFinished(60000)) {
            p->kill();
            p->waitForFinished();
        }
        const QByteArray out = p->readAllStandardOutput();
        ASSERT_EQ(p->exitStatus(), QProcess::NormalExit)
            << out.toStdString() << p->readAllStandardError().toStdString();
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("ended")) << out.toStdString();
        EXPECT_EQ(regInt("WindowWidth"), 700);
        EXPECT_EQ(regInt("WindowHeight"), 500);
        EXPECT_FALSE(QFileInfo::exists(app::lockFilePath(programFolder)));
    }
};

// The program, with the message loop: what its scenario has open once it says "ready".
TEST_F(EndRequestTest, DISABLED_Program) {
    if (!program()) GTEST_SKIP();
    const QByteArray scenario = qgetenv("TRAVENKO_END_SCENARIO");
    if (scenario.startsWith("firsttime")) {
        // The first-run numbering waits at the first activation, numbers typed, OK not pressed;
        // for the session's end the application quits while it waits.
        messages->expectModal("TFirstTime", [scenario](QDialog* d) {
            RepertoriumTlumacza->resize(700, 500);
            d->findChild<QLineEdit*>("NumerAll")->setText("1200");
            d->findChild<QLineEdit*>("Numer")->setText("57");
            if (scenario == "firsttime-quit") QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            else ready();
            waitUntilClosed(d);
        });
    }
    QTimer shown;
    shown.setInterval(20);
    QObject::connect(&shown, &QTimer::timeout, [&] {
        if (!RepertoriumTlumacza || !RepertoriumTlumacza->isVisible()) return;
        shown.stop();
        // A size of its own, which only the window's close can have saved.
        RepertoriumTlumacza->resize(700, 500);
        if (scenario == "idle") {
            ready();
        } else if (scenario == "dialog") {
            openOrder([](TZlecenie* z) {
                ready();
                waitUntilClosed(z);
            });
        } else if (scenario == "nested") {
            openOrder([this](TZlecenie* z) {
                messages->expectModal("TSzukajKlienta", [](QDialog* picker) {
                    ready();
                    waitUntilClosed(picker);
                });
                z->SpeedButton3->click();
                waitUntilClosed(z);
            });
        } else if (scenario == "quit") {
            // The session's end as Qt makes it: the application quits, whatever is open, here
            // while the order dialog waits for the user.
            openOrder([](TZlecenie* z) {
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
                waitUntilClosed(z);
            });
        }
    });
    shown.start();
    EXPECT_EQ(app::Run(true), 0);
    std::printf("ended\n");
}

TEST_F(EndRequestTest, SignalOrSessionEndClosesTheProgramAsItsMainWindowsCloseDoes) {
    struct Case {
        const char* scenario;
        int signal; // 0: none, the scenario ends the program by itself
    };
    const Case cases[] = {{"idle", SIGTERM},   {"idle", SIGINT},   {"idle", SIGHUP},
                          {"dialog", SIGTERM}, {"nested", SIGHUP}, {"quit", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.signal));
        endProgram(c.scenario, c.signal);
        if (HasFatalFailure()) return;
        // An open order ended as its "Anuluj" does: no order, no staged file left.
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
        EXPECT_TRUE(QDir(programFolder + "Data/TEMP/").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The first-run numbering dialog, whose only way out for the user is its OK, ends as well: the
// numbering typed but not confirmed is not stored, and the next start asks again.
TEST_F(EndRequestTest, EndWhileTheFirstRunNumberingWaitsEndsTheProgramAndStoresNoNumbering) {
    exec("DELETE FROM Repertorium WHERE Rodzaj=1"); // the seed alone: the dialog comes
    struct Case {
        const char* scenario;
        int signal;
    };
    const Case cases[] = {{"firsttime", SIGTERM}, {"firsttime", SIGINT}, {"firsttime", SIGHUP}, {"firsttime-quit", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.signal));
        endProgram(c.scenario, c.signal);
        if (HasFatalFailure()) return;
        EXPECT_EQ(scalar("SELECT count(*) || '|' || max(NumerAll) || '|' || max(Numer) FROM Repertorium"), "1|0|0");
    }

    // The next start asks again, and its answer is stored.
    messages->expectModal("TFirstTime", [](QDialog* d) {
        d->findChild<QLineEdit*>("Numer1")->setText("57");
        d->findChild<QPushButton*>("OK")->click();
    });
    ASSERT_NE(startProgram(), nullptr);
    EXPECT_EQ(messages->modalsShown, QStringList{"TFirstTime"});
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT count(*) || '|' || max(NumerAll) || '|' || max(Numer) FROM Repertorium"), "1|0|57");
}

} // namespace
