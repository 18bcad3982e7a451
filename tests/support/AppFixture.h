#pragma once
// The fixture of the program's tests: a fresh temporary program folder laid out by the
// installation (registry file, connection settings, register database from the schema), the
// scripted message and modal service, a recording shell, a pinned clock and format state.
// startProgram() starts the program as its entry does, without the splash window and without
// a message loop; TearDown destroys every window.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include "platform/Shell.h"
#include "support/ScriptedMessages.h"

class TRepertoriumTlumacza;

namespace testsupport {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program. The first activation runs at once (its dialogs answered by the
    // scripts queued before); unless `activate` is false.
    TRepertoriumTlumacza* startProgram(bool activate = true);
    // Ends the program as the user closing its main window does.
    void closeProgram();
    // Runs pending queued calls and events.
    static void settle();

    // Runs one statement on the register database (test data), outside the program.
    void exec(const QString& sql);
    // The first column of the first row of a query, as text ("" when no row).
    QString scalar(const QString& sql);
    // Inserts the numbering seed row alone (order 0, no kind, the current year). The first-run
    // dialog still comes while the register holds at most one row: a test that starts the
    // program without answering it inserts an entry of its own as well.
    void seedRegister(int numerAll = 0, int numer = 0);
    // Moves the register database (a copy of it) into `folder`: the connection settings and
    // databaseFile name the copy from then on. Done while the program is not running.
    void moveDatabaseTo(const QString& folder);

    // The scripted message service (`m`, or a plain one), the recording shell and the pinned
    // formats, as every test has them.
    void installServices(std::unique_ptr<ScriptedMessages> m = nullptr);
    // For a test program started by a test (startThisTestProgram): the program folder of that
    // test, found through the environment inherited from it, with the services installed.
    void useInheritedFolder(std::unique_ptr<ScriptedMessages> m = nullptr);
    // Starts this test program again with the tests of `filter` (disabled ones included), on
    // the offscreen platform, with this process's environment and `extra`.
    static std::unique_ptr<QProcess> startThisTestProgram(const QString& filter, const QProcessEnvironment& extra = {});

    // Registry access for tests.
    int regInt(const QString& name);
    QString regString(const QString& name);
    bool regExists(const QString& name);
    void regWriteInt(const QString& name, int value);
    void regWriteString(const QString& name, const QString& value);

    QString programFolder; // ends with "/"
    QString databaseFile;
    ScriptedMessages* messages = nullptr;
    platform::RecordingShell* shell = nullptr;
    TRepertoriumTlumacza* main = nullptr;
    QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0));

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace testsupport
