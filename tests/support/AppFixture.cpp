/*
 * Builds each test's world inside a fresh temporary directory. SetUp points the configuration,
 * registry and alias environment variables into it, lays out the program folder through the
 * installer, then installs the scripted messages, the recording shell and the pinned clock. Tests
 * then start the program, read and write the register database directly through their own sqlite
 * connections, and read or write registry values under one fixed key. TearDown destroys windows
 * and drains events before it resets the services, and removes the temporary directory last.
 */
#include "support/AppFixture.h"

#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include "app/ProgramKey.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "install/Setup.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/Services.h"

namespace testsupport {

namespace {
// All five reg* helpers read and write values under this single key.
const QString kKey = QStringLiteral("SOFTWARE\\MorvenWare\\Travenko");
}

void AppFixture::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    const QString root = m_dir->path();
    // The variables are set before setupProgramFolder runs, so anything it derives from them
    // already points inside the temporary directory.
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("TRAVENKO_REGISTRY", (root + "/config/MorvenWare/registry.reg").toLocal8Bit());
    qputenv("TRAVENKO_ALIASES", (root + "/config/MorvenWare/aliases.ini").toLocal8Bit());
    // Ends with "/", the same form useInheritedFolder gets through IncludeTrailingPathDelimiter.
    programFolder = root + "/Travenko/";
    install::setupProgramFolder(programFolder);
    databaseFile = install::databaseFileFor(programFolder);
    installServices();
    // Pinned to `now`, the same value seedRegister takes its year from, so the program's today and
    // the seeded Rok agree.
    platform::setClock(now);
}

void AppFixture::installServices(std::unique_ptr<ScriptedMessages> m) {
    // A null argument gives a script with nothing queued. The raw pointer is taken before
    // ownership moves to Services, and it stays valid until TearDown resets them.
    if (!m) m = std::make_unique<ScriptedMessages>();
    messages = m.get();
    platform::Services::setMessages(std::move(m));
    auto s = std::make_unique<platform::RecordingShell>();
    shell = s.get();
    platform::Services::setShell(std::move(s));
    platform::pinPolishFormats();
}

void AppFixture::useInheritedFolder(std::unique_ptr<ScriptedMessages> m) {
    // Here the folder comes from app::programFolder() rather than this process's temporary
    // directory. If it is missing, the assertion stops the test and prints the path.
    programFolder = platform::IncludeTrailingPathDelimiter(app::programFolder());
    ASSERT_TRUE(QDir(programFolder).exists()) << programFolder.toStdString();
    databaseFile = install::databaseFileFor(programFolder);
    installServices(std::move(m));
}

std::unique_ptr<QProcess> AppFixture::startThisTestProgram(const QString& filter, const QProcessEnvironment& extra) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // `extra` is inserted after the system environment, so it overrides variables of the same
    // name. QT_QPA_PLATFORM is inserted last, so `extra` cannot override it.
    env.insert(extra);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    // The disabled-tests flag lets the filter select DISABLED_ tests, which a plain run skips. The
    // process is returned started but not waited for.
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    return p;
}

void AppFixture::TearDown() {
    // Windows go and events drain while the services are still installed, so whatever a closing
    // window posts is handled before the services are reset.
    app::DestroyWindows();
    main = nullptr;
    settle();
    platform::Services::reset();
    messages = nullptr;
    shell = nullptr;
    platform::setClock(QDateTime());
    platform::pinPolishFormats();
    // Removed last, after everything that pointed into it has been cleared.
    m_dir.reset();
}

TRepertoriumTlumacza* AppFixture::startProgram(bool activate) {
    main = static_cast<TRepertoriumTlumacza*>(app::StartUp(false));
    // The one-second clock would switch the process-wide date format in the middle of a test
    // that runs longer than a second; tests of the clock drive its ticks themselves.
    main->Timer->stop();
    // With `activate` false, the test triggers the first activation itself, after queuing what it
    // needs.
    if (activate) {
        platform::ActivationTracker::instance().ensureFirstActivation();
        settle();
    }
    return main;
}

void AppFixture::closeProgram() {
    // When no program was started, no window is closed, but events are still drained.
    if (main) main->close();
    settle();
}

void AppFixture::settle() {
    // Three passes, so an event posted while handling an earlier one, up to two levels deep, also
    // runs.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void AppFixture::exec(const QString& sql) {
    // Each call opens and closes its own connection, and the SQL is passed through jetToSqlite
    // first.
    sqlite3* db = platform::openSqlite(databaseFile);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, platform::jetToSqlite(sql).toUtf8().constData(), nullptr, nullptr, &err);
    // The message is copied before sqlite3_free releases it. The assertion comes after close
    // because a failing ASSERT returns at once and would skip the cleanup.
    const QString message = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString() << "\n" << sql.toStdString();
}

QString AppFixture::scalar(const QString& sql) {
    sqlite3* db = platform::openSqlite(databaseFile);
    sqlite3_stmt* st = nullptr;
    QString out;
    // A failed prepare, no row and an SQL NULL all return a null QString, so callers cannot tell
    // them apart. Finalizing a null statement is a no-op.
    if (sqlite3_prepare_v2(db, platform::jetToSqlite(sql).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

void AppFixture::seedRegister(int numerAll, int numer) {
    // For example, seedRegister(5, 2) inserts Numer 2 and NumerAll 5, with Rok taken from the year
    // of `now`.
    exec(QStringLiteral("INSERT INTO Repertorium (Id_Zlecenie, Numer, Rok, NumerAll) VALUES (0, %1, %2, %3)")
             .arg(numer)
             .arg(now.date().year())
             .arg(numerAll));
}

void AppFixture::moveDatabaseTo(const QString& folder) {
    // QFile::copy fails when the target already exists, so the folder must not hold a
    // Repertorium.db yet. The original file stays where it was.
    const QString file = folder + QStringLiteral("/Repertorium.db");
    ASSERT_TRUE(QFile::copy(databaseFile, file));
    // Only the path of the alias changes; its existing password is carried over.
    platform::writeAlias(QStringLiteral("Repertorium"), file,
                         platform::readAlias(QStringLiteral("Repertorium")).password);
    databaseFile = file;
}

int AppFixture::regInt(const QString& name) {
    platform::TRegistry r;
    r.OpenKey(kKey, true);
    return r.ReadInteger(name);
}
QString AppFixture::regString(const QString& name) {
    platform::TRegistry r;
    r.OpenKey(kKey, true);
    return r.ReadString(name);
}
bool AppFixture::regExists(const QString& name) {
    platform::TRegistry r;
    r.OpenKey(kKey, true);
    return r.ValueExists(name);
}
void AppFixture::regWriteInt(const QString& name, int value) {
    platform::TRegistry r;
    r.OpenKey(kKey, true);
    r.WriteInteger(name, value);
}
void AppFixture::regWriteString(const QString& name, const QString& value) {
    platform::TRegistry r;
    r.OpenKey(kKey, true);
    r.WriteString(name, value);
}

} // namespace testsupport
