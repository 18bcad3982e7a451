// Start-up, activation and shutdown of the main window, as the user sees them: the settings
// written on a fresh installation, the window's place and pages, the first-run dialog, and what
// closing stores.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include "app/Startup.h"
#include "app/StartupSafety.h"
#include "app/UInformacje.h"
#include "app/URepertorium.h"
#include "app/UStatusBar.h"
#include "dictionaries/UNowyKlient.h"
#include "exchange/UZalaczniki.h"
#include "platform/Activation.h"
#include "platform/Database.h"
#include "platform/Registry.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"

using testsupport::AppFixture;

namespace {

QString registryText() {
    QFile f(platform::registryFilePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

class StartupTest : public AppFixture {
protected:
    // A register with the seed row and one entry: the first-run dialog stays away.
    void fillRegister() {
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (1, 1, 1, 2026, 1)");
    }
};

TEST_F(StartupTest, FreshFolderWritesEveryDefaultWithItsType) {
    fillRegister();
    startProgram();
    const QString text = registryText();
    const char* integers[][2] = {{"IntegracjaKPiR", "00000000"},
                                 {"iRachunki", "00000001"},
                                 {"iFaktury", "00000000"},
                                 {"Id_RodzajKsiegowania", "00000000"},
                                 {"PDRepertorium", "00000000"},
                                 {"ZZPoZakonczeniuZlecenia", "00000000"},
                                 {"WysylajZleceniePoWprowadzeniu", "00000000"},
                                 {"WindowWidth", "0000034d"},
                                 {"WindowHeight", "00000277"},
                                 {"WindowLeft", "00000032"},
                                 {"WindowTop", "00000032"},
                                 {"WindowState", "00000000"},
                                 {"InformacjeWidth", "000000b9"},
                                 {"WydrukRepertorium", "00000000"},
                                 {"DataPodstawowa", "00000000"},
                                 {"ZawszePokazujKlientowZCalejBazy", "00000001"},
                                 {"ZamykajPoWycenie", "00000000"},
                                 {"Wycena", "00000000"}};
    for (auto& v : integers) EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"=dword:%2").arg(v[0], v[1]))) << v[0];
    // The templates' folder defaults to the user's home folder.
    EXPECT_EQ(regString("PathSzablony"), QDir::homePath() + "/");
    EXPECT_FALSE(regExists("RodzajKsiegowania"));
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(StartupTest, FreshStartOpensAtDefaultsOnTheClientPage) {
    fillRegister();
    startProgram();
    EXPECT_EQ(main->x(), 50);
    EXPECT_EQ(main->y(), 50);
    EXPECT_EQ(main->width(), 845);
    EXPECT_EQ(main->height(), 631);
    EXPECT_FALSE(main->isMaximized());
    EXPECT_FALSE(main->isMinimized());
    EXPECT_EQ(main->InformacjeWidth(), 185);
    EXPECT_EQ(main->windowTitle(), "Travenko 4.0");
    EXPECT_EQ(main->System->currentWidget(), main->Klienci);
    EXPECT_EQ(main->SB->PanelText(2), "Data Przyjęcia");
    EXPECT_EQ(main->PoleDatyPodstawowej, "DataPrzyjecia");
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_EQ(main->SortRepertorium, "Repertorium.id_repertorium");
    EXPECT_EQ(main->SortZlecenia, "Zlecenie.id_zlecenie");
    EXPECT_EQ(main->SortKlient, "Klient.id_klient");
    EXPECT_EQ(main->KierunekRepertorium, "DESC");
    EXPECT_EQ(main->KierunekZlecenia, "DESC");
    EXPECT_EQ(main->KierunekKlient, "ASC");
    EXPECT_EQ(main->Tag, 0);

    const char* pages[][2] = {{"Klienci", "Klienci"},       {"Zlecenia", "Zlecenia"}, {"Repertorium", "Repertorium"},
                              {"Statystyka", "Statystyka"}, {"Tlumacz", "Tłumacz"},   {"Ustawienia", "Ustawienia"}};
    ASSERT_EQ(main->System->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(main->System->widget(i)->objectName(), pages[i][0]);
        EXPECT_EQ(main->System->tabText(i), QString::fromUtf8(pages[i][1]));
    }
    EXPECT_EQ(main->SB->PanelCount(), 8);
    EXPECT_TRUE(main->Database->Connected());
    for (auto* q : {main->QTlumacz, main->QKategorie, main->QJezyki, main->QRachunki})
        EXPECT_TRUE(q->Active()) << q->objectName().toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(StartupTest, EveryWindowIsCreatedOnceWithItsNameAndCaption) {
    fillRegister();
    startProgram();
    const char* windows[][2] = {{"TOdmowaZlecenia", "Odmowa zlecenia"},
                                {"TSzukajKlienta", "SzukajKlienta"},
                                {"TDokumentDodaj", "Dodaj dokument"},
                                {"TNowyKlient", "Dane klienta"},
                                {"TFirstTime", "Repertorium"},
                                {"TNowaKategoriaDokumentu", "Nowa kategoria"},
                                {"TZakonczUstne", "Zamykanie dokumentu"},
                                {"TZlecenie", "Zlecenie"},
                                {"TZlecenieUstne", "Zlecenie ustne"},
                                {"TRepertoriumSZaawansowane", "Repertorium - Szukanie zaawansowane"},
                                {"TZlecenieSZaawansowane", "Zlecenie - Szukanie zaawansowane"},
                                {"TKlientSZaawansowane", "Klient - Szukanie zaawansowane"},
                                {"TZakoncz", "Zamykanie dokumentu"},
                                {"TZlecenieZmien", "Zmiana danych zlecenia"},
                                {"TDaneTlumacza", "Dane tłumacza"},
                                {"TRodzajDodaj", "Dodaj nowy rodzaj"},
                                {"TZmienUstne", "Zmień wpis tłumaczenia ustnego"},
                                {"TZmienOdmowe", "Zmień wpis odmowy tłumaczenia"},
                                {"TInformacje", "Informacje"},
                                {"TZalaczniki", "Załączniki"},
                                {"TRachunki", "Faktury / Rachunki"},
                                {"TAgentNoweZlecenie", "Zlecenie agenta"},
                                {"TZlecenie1", "Zlecenie1"},
                                {"TShortInfo", "Podpowiedź"},
                                {"TZakresDat", "Zakres"}};
    for (auto& w : windows) {
        const auto found = main->findChildren<QDialog*>(QString::fromLatin1(w[0]));
        ASSERT_EQ(found.size(), 1) << w[0];
        EXPECT_EQ(found[0]->windowTitle(), QString::fromUtf8(w[1])) << w[0];
    }
    // The splash window is gone once the main window has appeared.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "TStarter");
}

TEST_F(StartupTest, StoredValuesAreKeptAndABadOneFallsBackToItsDefault) {
    fillRegister();
    regWriteInt("WindowWidth", 700);
    regWriteString("WindowLeft", "dziesięć"); // of another type
    regWriteInt("DataPodstawowa", 1);
    startProgram();
    // One error box for the value that cannot be read; the rest of the start goes on.
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("WindowLeft"));
    EXPECT_EQ(messages->boxes[0].caption, "Travenko");
    EXPECT_EQ(main->width(), 700);
    EXPECT_EQ(main->x(), 50);
    EXPECT_EQ(regString("WindowLeft"), "dziesięć");
    EXPECT_EQ(main->PoleDatyPodstawowej, "DataWydania");
    EXPECT_EQ(main->SB->PanelText(2), "Data Wydania");
    EXPECT_EQ(main->SortKlient, "Klient.id_klient");
    EXPECT_EQ(main->RRok->text(), "2026");
}

TEST_F(StartupTest, DateBasisOutsideZeroAndOneKeepsPanelTextAndSearchesByReceipt) {
    fillRegister();
    regWriteInt("DataPodstawowa", 7);
    startProgram();
    EXPECT_EQ(main->SB->PanelText(2), "Data podstawowa");
    EXPECT_EQ(main->PoleDatyPodstawowej, "DataPrzyjecia");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(StartupTest, ClosingStoresGeometryAndMaximisedStoresOnlyTheState) {
    fillRegister();
    startProgram();
    main->setGeometry(120, 80, 900, 650);
    main->close();
    settle();
    EXPECT_EQ(regInt("WindowLeft"), main->x());
    EXPECT_EQ(regInt("WindowWidth"), 900);
    EXPECT_EQ(regInt("WindowHeight"), 650);
    EXPECT_EQ(regInt("WindowState"), 0);
    EXPECT_EQ(regInt("InformacjeWidth"), main->InformacjeWidth());
    app::DestroyWindows();

    startProgram();
    EXPECT_EQ(main->width(), 900);
    main->showMaximized();
    settle();
    main->close();
    settle();
    EXPECT_EQ(regInt("WindowState"), 2);
    EXPECT_EQ(regInt("WindowWidth"), 900); // the normal geometry stays as stored
    EXPECT_EQ(regInt("WindowHeight"), 650);
    app::DestroyWindows();

    startProgram();
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(main->normalGeometry().width(), 900);
    EXPECT_EQ(main->normalGeometry().height(), 650);
}

TEST_F(StartupTest, CommandZakonczClosesTheProgram) {
    fillRegister();
    startProgram();
    main->setGeometry(60, 70, 800, 600);
    main->PlikZakoncz->trigger();
    settle();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(regInt("WindowWidth"), 800);
    EXPECT_FALSE(main->Database->Connected());
}

// The first-run dialog follows the row count of the register and the program's own idea of
// activation.
TEST_F(StartupTest, FirstRunDialogShowsWhileTheRegisterHoldsAtMostOneRow) {
    struct Case {
        int rows;
        bool shown;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.rows);
        exec("DELETE FROM Repertorium");
        for (int i = 0; i < c.rows; ++i)
            exec(QStringLiteral("INSERT INTO Repertorium (Id_Zlecenie, Numer, Rok, NumerAll) VALUES (0, %1, 2026, %1)")
                     .arg(i));
        messages->clearRecord();
        if (c.shown) messages->expectModal("TFirstTime", [](QDialog*) {});
        startProgram();
        EXPECT_EQ(messages->modalsShown.count("TFirstTime"), c.shown ? 1 : 0);
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
        app::DestroyWindows();
    }
}

TEST_F(StartupTest, ActivationRunsOnReturnFromTheAttachmentsWindowOnly) {
    messages->expectModal("TFirstTime", [](QDialog*) {});
    startProgram();
    ASSERT_EQ(messages->modalsShown.count("TFirstTime"), 1);
    auto& tracker = platform::ActivationTracker::instance();

    // Back from a modal dialog: nothing.
    tracker.noteActivated(NowyKlient);
    tracker.noteActivated(main);
    settle();
    EXPECT_EQ(messages->modalsShown.count("TFirstTime"), 1);

    // Back from another program (the main window was the last of ours): nothing.
    tracker.noteActivated(main);
    settle();
    EXPECT_EQ(messages->modalsShown.count("TFirstTime"), 1);

    // Back from the non-modal attachments window: the activation runs again.
    messages->expectModal("TFirstTime", [](QDialog*) {});
    tracker.noteActivated(Zalaczniki);
    tracker.noteActivated(main);
    settle();
    EXPECT_EQ(messages->modalsShown.count("TFirstTime"), 2);
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(StartupTest, MissingDatabaseShowsOneErrorAndCreatesNoFile) {
    ASSERT_TRUE(QFile::remove(databaseFile));
    EXPECT_EQ(app::Run(false), 1);
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_TRUE(messages->boxes[0].isError);
    EXPECT_FALSE(QFile::exists(databaseFile));
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
}

// A database that cannot be opened ends the start-up with one error box that says why, the
// database's own words on its last line: a disk too full for the files that the database keeps
// beside its own (here no file may grow past 16 KB) says so and to make room; a file that is no
// database says to check the file.
TEST_F(StartupTest, DatabaseThatCannotBeOpenedSaysWhy) {
    fillRegister();
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> cause;
        QString text;
    };
    const Case cases[] = {
        {"a full disk", [] { return std::make_shared<testsupport::FileSizeLimit>(16 * 1024); },
         "Nie można otworzyć pliku bazy danych " + databaseFile +
             ": na dysku zabrakło miejsca.\n"
             "Zwolnij miejsce na dysku, na którym jest ten plik, i spróbuj ponownie.\n"
             "disk I/O error"},
        {"a file that is no database",
         [this] {
             QFile f(databaseFile);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
             return std::shared_ptr<void>();
         },
         "Nie można otworzyć pliku bazy danych " + databaseFile +
             ".\n"
             "Sprawdź, czy ten plik jest bazą danych programu i czy można go odczytywać i zapisywać.\n"
             "file is not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        {
            const std::shared_ptr<void> cause = c.cause();
            EXPECT_EQ(app::Run(false), 1);
        }
        EXPECT_EQ(RepertoriumTlumacza, nullptr);
        // The failed start has given the program folder's lock back.
        EXPECT_FALSE(QFileInfo::exists(app::lockFilePath(programFolder)));
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_TRUE(messages->boxes[0].isError);
        EXPECT_EQ(messages->boxes[0].text, c.text) << messages->boxes[0].text.toStdString();
        app::DestroyWindows();
    }
}

// The same on a disk that is really full: the database on a file system of its own with 16 KB
// left. Only where such a file system can be mounted (as root).
TEST_F(StartupTest, DatabaseOnAFullDiskSaysSo) {
    fillRegister();
    testsupport::OwnFileSystem disk("size=1m");
    if (!disk.ok()) GTEST_SKIP() << "no file system of its own can be mounted here";
    const QByteArray at = QFile::encodeName(disk.path());
    moveDatabaseTo(disk.path());
    const QString file = databaseFile;
    struct statvfs room {};
    ASSERT_EQ(::statvfs(at.constData(), &room), 0);
    QFile filler(disk.path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const qint64 taken = qint64(room.f_bavail) * qint64(room.f_frsize) - 16 * 1024;
    ASSERT_EQ(filler.write(QByteArray(taken, 'x')), taken);
    filler.close();

    EXPECT_EQ(app::Run(false), 1);
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_TRUE(messages->boxes[0].isError);
    EXPECT_EQ(messages->boxes[0].text, "Nie można otworzyć pliku bazy danych " + file +
                                           ": na dysku zabrakło miejsca.\n"
                                           "Zwolnij miejsce na dysku, na którym jest ten plik, i spróbuj ponownie.\n"
                                           "disk I/O error")
        << messages->boxes[0].text.toStdString();
}

// The program itself, started on a database that cannot be opened, ends with a status that says
// it failed, and leaves neither the program folder's lock file nor its run mark behind: a file
// that is no database, a damaged one (its first page overwritten), a disk too full for the files
// the database keeps beside its own (the program inherits the limit on a file's size). Its error
// box, which the test cannot answer, is closed by the end the system asks for (SIGTERM), as its
// OK closes it.
TEST_F(StartupTest, ProgramWhoseDatabaseCannotBeOpenedEndsWithAFailureAndLeavesNoLock) {
    fillRegister();
    const QByteArray sound = [this] {
        QFile f(databaseFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    const auto writeDatabase = [this](const QByteArray& bytes) {
        QFile f(databaseFile);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> cause;
    };
    const Case cases[] = {
        {"a file that is no database",
         [&] {
             writeDatabase(QByteArray(8192, 'x'));
             return std::shared_ptr<void>();
         }},
        {"a damaged file",
         [&] {
             writeDatabase(sound.left(100) + QByteArray(sound.size() - 100, 'x'));
             return std::shared_ptr<void>();
         }},
        {"a full disk",
         [&] {
             writeDatabase(sound);
             return std::make_shared<testsupport::FileSizeLimit>(16 * 1024);
         }},
    };
    const QString lock = app::lockFilePath(programFolder), mark = programFolder + ".travenko.running";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess program;
        {
            const std::shared_ptr<void> cause = c.cause();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            program.setProcessEnvironment(env);
            program.start(TRAVENKO_PROGRAM, {});
            ASSERT_TRUE(program.waitForStarted());
        }
        // The lock is taken once the program handles the system's requests to end; the box
        // comes after it.
        while (!QFileInfo::exists(lock) && program.state() != QProcess::NotRunning) program.waitForFinished(50);
        if (program.state() != QProcess::NotRunning) ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
        }
        const std::string said = (program.readAllStandardOutput() + program.readAllStandardError()).toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said;
        EXPECT_NE(program.exitCode(), 0) << said;
        EXPECT_FALSE(QFileInfo::exists(lock)) << said;
        EXPECT_FALSE(QFileInfo::exists(mark)) << said;
        QFile::remove(lock);
        QFile::remove(mark);
    }
}

TEST_F(StartupTest, PicturesComeFromTheProgramFolderAndAMissingOneIsSaidByName) {
    fillRegister();
    startProgram();
    ASSERT_NE(Informacje, nullptr);
    EXPECT_FALSE(Informacje->Image1->pixmap().isNull());
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join(", ").toStdString();
    app::DestroyWindows();

    // Without its pictures the program still starts, under its splash window; each missing
    // file is named once.
    for (const char* name : {"splash.jpg", "about.jpg"}) ASSERT_TRUE(QFile::remove(programFolder + name));
    messages->boxes.clear();
    ASSERT_NE(app::StartUp(true), nullptr);
    EXPECT_EQ(messages->errors(), QStringList({"Nie można wczytać obrazu z pliku " + programFolder + "splash.jpg.",
                                               "Nie można wczytać obrazu z pliku " + programFolder + "about.jpg."}));
    EXPECT_TRUE(Informacje->Image1->pixmap().isNull());
}

} // namespace
