// The general part of the settings page, the status bar with its clock and tools, the
// archiving command, help, the web page, the about window and the tips window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include "app/Startup.h"
#include "app/UInformacje.h"
#include "app/URepertorium.h"
#include "app/UShortInfo.h"
#include "app/UStatusBar.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Tag.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"
#include "test_display_support.h"

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\MorvenWare\\Travenko");

const char* const kGeneral[] = {"WysylajZleceniePoWprowadzeniu",
                                "PDRepertorium",
                                "ZZPoZakonczeniuZlecenia",
                                "ZawszePokazujKlientowZCalejBazy",
                                "ZamykajPoWycenie",
                                "PathSzablony",
                                "WydrukRepertorium",
                                "DataPodstawowa"};

class ShellTest : public testsupport::AppFixture {
protected:
    TRepertoriumTlumacza* start() {
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (0, 1, 1, 2026, 1)");
        startProgram();
        return main;
    }
    QByteArray registryBytes() {
        QFile f(platform::registryFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void deleteValue(const QString& name) {
        platform::TRegistry r;
        r.OpenKey(kKey, true);
        r.DeleteValue(name);
    }
    void showSettings() {
        main->System->setCurrentWidget(main->Klienci);
        main->System->setCurrentWidget(main->Ustawienia);
    }
    // The one box of a registry that cannot be written, and the file as it was.
    void expectOneRegistryWarning(const QByteArray& before) {
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_TRUE(messages->boxes[0].text.startsWith(
            QStringLiteral("Nie można zapisać ustawień programu w pliku %1.\n").arg(platform::registryFilePath())))
            << messages->boxes[0].text.toStdString();
        EXPECT_EQ(registryBytes(), before);
    }
};

// ---- settings page --------------------------------------------------------------------------

TEST_F(ShellTest, ShowingTheSettingsPageLoadsTheControlsAndWritesNothing) {
    regWriteInt("PDRepertorium", 1);
    regWriteInt("ZZPoZakonczeniuZlecenia", 0);
    regWriteInt("ZawszePokazujKlientowZCalejBazy", 0);
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    regWriteInt("ZamykajPoWycenie", 1);
    regWriteString("PathSzablony", "/home/tlumacz/Szablony/");
    regWriteInt("WydrukRepertorium", 2);
    regWriteInt("DataPodstawowa", 1);
    regWriteInt("iRachunki", 1);
    regWriteInt("iFaktury", 0);
    start();
    const QByteArray before = registryBytes();
    showSettings();
    EXPECT_EQ(registryBytes(), before);
    EXPECT_EQ(platform::tag(main->Ustawienia), 0);
    EXPECT_TRUE(main->PDRepertorium->isChecked());
    EXPECT_FALSE(main->ZZPoZakonczeniuZlecenia->isChecked());
    EXPECT_FALSE(main->ZawszePokazujKlientowZCalejBazy->isChecked());
    EXPECT_TRUE(main->WysylajZleceniePoWprowadzeniu->isChecked());
    EXPECT_TRUE(main->WysylajZleceniePoWprowadzeniu->isHidden());
    EXPECT_TRUE(main->ZamykajPoWycenie->isChecked());
    EXPECT_EQ(main->PathSzablony->text(), "/home/tlumacz/Szablony/");
    EXPECT_EQ(main->WydrukRepertorium->currentText(), "Przestawiony");
    EXPECT_EQ(main->DataPodstawowa->currentText(), "Data wydania");
    EXPECT_TRUE(main->iRachunki->isChecked());
    EXPECT_FALSE(main->iFaktury->isChecked());
    // Without the invoicing module the integration is off and cannot be switched on.
    EXPECT_FALSE(main->IntegracjaKPiR->isChecked());
    EXPECT_FALSE(main->IntegracjaKPiR->isEnabled());
    // Showing the page again writes nothing either.
    showSettings();
    EXPECT_EQ(registryBytes(), before);
}

TEST_F(ShellTest, InvoicingModuleKeyEnablesTheIntegrationBox) {
    {
        platform::TRegistry r;
        r.OpenKey("SOFTWARE\\MorvenWare\\Bilvenor", true);
        r.WriteString("Path", "/opt/bilvenor/");
    }
    regWriteInt("IntegracjaKPiR", 1);
    start();
    showSettings();
    EXPECT_TRUE(main->IntegracjaKPiR->isEnabled());
    EXPECT_TRUE(main->IntegracjaKPiR->isChecked());
}

TEST_F(ShellTest, OneChangeWritesAllEightGeneralValues) {
    start();
    showSettings();
    struct Change {
        const char* what;
        std::function<void()> act;
    };
    const Change changes[] = {
        {"check box", [&] { main->ZamykajPoWycenie->click(); }},
        {"hidden check box", [&] { main->WysylajZleceniePoWprowadzeniu->click(); }},
        {"keystroke", [&] { QTest::keyClicks(main->PathSzablony, "x"); }},
        {"printout list",
         [&] {
             main->WydrukRepertorium->setCurrentIndex(1);
             emit main->WydrukRepertorium->activated(1);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        for (const char* name : kGeneral) deleteValue(name);
        c.act();
        for (const char* name : kGeneral) EXPECT_TRUE(regExists(name)) << name;
        EXPECT_EQ(regInt("ZamykajPoWycenie"), main->ZamykajPoWycenie->isChecked() ? 1 : 0);
        EXPECT_EQ(regInt("WysylajZleceniePoWprowadzeniu"), main->WysylajZleceniePoWprowadzeniu->isChecked() ? 1 : 0);
        EXPECT_EQ(regInt("PDRepertorium"), main->PDRepertorium->isChecked() ? 1 : 0);
        EXPECT_EQ(regInt("ZawszePokazujKlientowZCalejBazy"),
                  main->ZawszePokazujKlientowZCalejBazy->isChecked() ? 1 : 0);
        EXPECT_EQ(regString("PathSzablony"), main->PathSzablony->text());
        EXPECT_EQ(regInt("WydrukRepertorium"), main->WydrukRepertorium->currentIndex());
        EXPECT_EQ(regInt("DataPodstawowa"), 0);
    }
    EXPECT_EQ(regString("PathSzablony"), QDir::homePath() + "/x");
    EXPECT_EQ(regInt("WydrukRepertorium"), 1);
}

// With the registry's folder read-only a change of the settings page and the closing of the
// program go on: the user is told once, in Polish and naming the file, however many values
// they write; the date basis still changes and the program still ends.
TEST_F(ShellTest, SettingsThatCannotBeWrittenAreToldOnceAndNothingStops) {
    start();
    showSettings();
    const QByteArray before = registryBytes();
    {
        const testsupport::ReadOnlyFolder readOnly(QFileInfo(platform::registryFilePath()).absolutePath());
        if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made read-only here";
        main->DataPodstawowa->setCurrentIndex(1);
        emit main->DataPodstawowa->activated(1);
        EXPECT_EQ(main->PoleDatyPodstawowej, "DataWydania");
        EXPECT_EQ(main->SB->PanelText(2), "Data Wydania");
        closeProgram();
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    const QStringList told = messages->texts();
    ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Nie można zapisać ustawień programu w pliku %1.\n").arg(platform::registryFilePath())))
        << told[0].toStdString();
    EXPECT_EQ(registryBytes(), before);
}

// Opening the page on a registry folder that cannot be written writes nothing and tells
// nothing, also when shown again: the page shows what is stored. The first change the user
// makes is told once, and the field keeps every key typed.
TEST_F(ShellTest, OpeningTheSettingsPageOnAnUnwritableRegistryTellsNothingUntilTheFirstChange) {
    regWriteString("PathSzablony", "/home/tlumacz/Szablony/");
    regWriteInt("iRachunki", 1);
    regWriteInt("iFaktury", 0);
    start();
    const QByteArray before = registryBytes();
    {
        const testsupport::ReadOnlyFolder readOnly(QFileInfo(platform::registryFilePath()).absolutePath());
        if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made read-only here";
        for (int shown = 1; shown <= 2; ++shown) {
            SCOPED_TRACE(shown);
            showSettings();
            EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n---\n").toStdString();
            EXPECT_EQ(main->PathSzablony->text(), "/home/tlumacz/Szablony/");
            EXPECT_TRUE(main->iRachunki->isChecked());
            EXPECT_EQ(registryBytes(), before);
        }
        main->PathSzablony->setFocus();
        main->PathSzablony->end(false);
        QTest::keyClicks(main->PathSzablony, "Nowe/");
        EXPECT_EQ(main->PathSzablony->text(), "/home/tlumacz/Szablony/Nowe/");
    }
    expectOneRegistryWarning(before);
}

// The page writes its values at every keystroke of the template folder field: with the
// registry's folder read-only, typing a whole path warns once and the field takes every
// character; one click on a switch warns once. When a write reaches the file again, the next
// failure is told again.
TEST_F(ShellTest, UnwritableSettingsWarnOnceUntilAWriteSucceedsAgain) {
    start();
    showSettings();
    const QString folder = QFileInfo(platform::registryFilePath()).absolutePath();
    const QString typed = QStringLiteral("/home/tlumacz/Wzory/");
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"typing a whole path",
         [&] {
             main->PathSzablony->setFocus();
             main->PathSzablony->selectAll();
             QTest::keyClicks(main->PathSzablony, typed);
             EXPECT_EQ(main->PathSzablony->text(), typed);
         }},
        {"one click on a switch", [&] { main->ZamykajPoWycenie->click(); }},
        {"typing, then a switch, then the list",
         [&] {
             QTest::keyClicks(main->PathSzablony, "abc");
             main->PDRepertorium->click();
             main->WydrukRepertorium->setCurrentIndex(2);
             emit main->WydrukRepertorium->activated(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A change that reaches the file: nothing to tell.
        messages->clearRecord();
        main->PDRepertorium->click();
        EXPECT_EQ(regInt("PDRepertorium"), main->PDRepertorium->isChecked() ? 1 : 0);
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n---\n").toStdString();
        const QByteArray before = registryBytes();
        {
            const testsupport::ReadOnlyFolder readOnly(folder);
            if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made read-only here";
            c.act();
        }
        expectOneRegistryWarning(before);
    }
    // Writable again: what the page holds now is stored with the next change.
    messages->clearRecord();
    main->ZamykajPoWycenie->click();
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(regString("PathSzablony"), typed + "abc");
    EXPECT_EQ(regInt("WydrukRepertorium"), 2);
}

TEST_F(ShellTest, DateBasisChangesPanelTwoForTheNextSearch) {
    start();
    showSettings();
    main->DataPodstawowa->setCurrentIndex(1);
    emit main->DataPodstawowa->activated(1);
    EXPECT_EQ(main->PoleDatyPodstawowej, "DataWydania");
    EXPECT_EQ(main->SB->PanelText(2), "Data Wydania");
    EXPECT_EQ(regInt("DataPodstawowa"), 1);
    main->DataPodstawowa->setCurrentIndex(0);
    emit main->DataPodstawowa->activated(0);
    EXPECT_EQ(main->PoleDatyPodstawowej, "DataPrzyjecia");
    EXPECT_EQ(main->SB->PanelText(2), "Data Przyjęcia");
}

TEST_F(ShellTest, StoredIndexOutsideTheListsSelectsNothingAndIsStoredAsMinusOne) {
    regWriteInt("WydrukRepertorium", 7);
    regWriteInt("DataPodstawowa", 5);
    start();
    const QString basis = main->PoleDatyPodstawowej;
    const QString panel = main->SB->PanelText(2);
    showSettings();
    EXPECT_EQ(main->WydrukRepertorium->currentIndex(), -1);
    EXPECT_EQ(main->DataPodstawowa->currentIndex(), -1);
    main->PDRepertorium->click();
    EXPECT_EQ(regInt("WydrukRepertorium"), -1);
    EXPECT_EQ(regInt("DataPodstawowa"), -1);
    EXPECT_EQ(main->PoleDatyPodstawowej, basis);
    EXPECT_EQ(main->SB->PanelText(2), panel);
}

TEST_F(ShellTest, BookingKindIsSelectedByItsIdAndAnUnknownIdChangesNothing) {
    regWriteInt("Id_RodzajKsiegowania", 12);
    start();
    main->Rodzaj->addItems({"Przychód", "Sprzedaż", "Inne"});
    main->IdRodzajowKsiegowania = {5, 12, 9};
    main->Rodzaj->setCurrentIndex(2);
    // The stored kind of document is the one shown already, so loading the page changes no
    // button of the group and the ledger is not read again.
    {
        const QSignalBlocker block(main->iRachunki);
        main->iRachunki->setChecked(true);
    }
    showSettings();
    EXPECT_EQ(main->Rodzaj->currentIndex(), 1);
    regWriteInt("Id_RodzajKsiegowania", 44);
    main->Rodzaj->setCurrentIndex(0);
    showSettings();
    EXPECT_EQ(main->Rodzaj->currentIndex(), 0);
}

TEST_F(ShellTest, FailedLoadIsShownAndLaterChangesAreStillSaved) {
    start();
    regWriteString("ZZPoZakonczeniuZlecenia", "tak"); // not a yes/no value: reading it fails
    showSettings();
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_EQ(platform::tag(main->Ustawienia), 0);
    deleteValue("ZamykajPoWycenie");
    main->ZamykajPoWycenie->click();
    EXPECT_TRUE(regExists("ZamykajPoWycenie"));
    EXPECT_EQ(regInt("ZZPoZakonczeniuZlecenia"), main->ZZPoZakonczeniuZlecenia->isChecked() ? 1 : 0);
}

// ---- status bar and clock ----------------------------------------------------------------

TEST_F(ShellTest, StatusBarHasEightFixedPanelsAndPanelThreeFollowsTheWidth) {
    start();
    TStatusBar* sb = main->SB;
    ASSERT_EQ(sb->PanelCount(), 8);
    const int widths[] = {75, 200, 100, -1, 30, 30, 100, 50};
    const char* texts[] = {"Morven", "Od początku", nullptr, "", "Kalkulator", "Kalendarz", "Data", "Time"};
    for (int i = 0; i < 8; ++i) {
        if (widths[i] >= 0) {
            EXPECT_EQ(sb->Panels(i).Width, widths[i]) << i;
        }
        if (texts[i]) {
            EXPECT_EQ(sb->PanelText(i), texts[i]) << i;
        }
    }
    EXPECT_TRUE(sb->Panels(4).OwnerDraw);
    EXPECT_TRUE(sb->Panels(5).OwnerDraw);
    main->show();
    main->resize(1000, 600);
    settle();
    EXPECT_EQ(sb->Panels(3).Width, 375);
    main->resize(1300, 600);
    settle();
    EXPECT_EQ(sb->Panels(3).Width, 675);
    // A text wider than its panel in the bar's font widens the panel; panel 3 gives up the
    // room, so the bar ends where it did and the clock can always be read.
    main->resize(1000, 600);
    settle();
    const int end = sb->PanelRect(7).right();
    const int before3 = sb->PanelRect(3).width();
    sb->SetPanelText(6, QString::fromUtf8("28 październik 2026"));
    sb->SetPanelText(7, "23:59:59");
    const QFontMetrics fm(sb->font());
    for (int i : {6, 7}) EXPECT_GE(sb->PanelRect(i).width(), fm.horizontalAdvance(sb->PanelText(i)) + 6) << i;
    EXPECT_EQ(sb->PanelRect(7).right(), end);
    EXPECT_EQ(before3 - sb->PanelRect(3).width(), sb->PanelRect(6).width() - 100 + sb->PanelRect(7).width() - 50);
    EXPECT_EQ(sb->Panels(6).Width, 100); // the stored widths stay as they are
    EXPECT_EQ(sb->PanelRect(4).width(), 30);
    // Narrower than the fixed panels: panel 3 takes no room and the tool panels keep their
    // place after panel 2 instead of sliding over it.
    main->resize(500, 600);
    settle();
    ASSERT_LT(sb->Panels(3).Width, 0);
    EXPECT_EQ(sb->PanelRect(3).width(), 0);
    EXPECT_EQ(sb->PanelRect(4).left(), sb->PanelRect(2).left() + sb->PanelRect(2).width() + 2 + 2);
}

TEST_F(ShellTest, ClickOnTheToolPanelsStartsCalculatorOrCalendar) {
    start();
    main->resize(1000, 600);
    main->show();
    settle();
    TStatusBar* sb = main->SB;
    const QString path = regString("Path");
    const int x4 = sb->PanelRect(4).left();
    const int x5 = x4 + 30 + 2;
    struct Case {
        int x;
        QString started; // "" nothing
    };
    const Case cases[] = {
        {x4 + 1, "Calc.exe"},
        {x4 + 15, "Calc.exe"},
        {x4 + 27, "Calc.exe"},
        {x4, ""},      // on the edge
        {x4 + 28, ""}, // within the border zone of panels 4 and 5
        {x4 + 30, ""},
        {x5, ""},
        {x5 + 1, path + "Ferunel.exe"},
        {x5 + 27, path + "Ferunel.exe"},
        {x5 + 28, ""},
        {sb->PanelRect(0).center().x(), ""},
        {sb->PanelRect(6).center().x(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        shell->calls.clear();
        QTest::mouseClick(sb, Qt::LeftButton, {}, QPoint(c.x, sb->height() / 2));
        if (c.started.isEmpty()) {
            EXPECT_TRUE(shell->calls.empty());
        } else {
            ASSERT_EQ(shell->calls.size(), 1u);
            EXPECT_EQ(shell->calls[0].file, c.started);
            EXPECT_EQ(shell->calls[0].verb, "");
            EXPECT_EQ(shell->calls[0].folder, "");
            EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);
        }
    }
    // Panel 4 is where the bar draws it, also after the window has changed its width.
    main->resize(1300, 600);
    settle();
    shell->calls.clear();
    QTest::mouseClick(sb, Qt::LeftButton, {}, QPoint(sb->PanelRect(4).left() + 10, sb->height() / 2));
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].file, "Calc.exe");
}

TEST_F(ShellTest, ToolPanelsShowTheirPictures) {
    start();
    main->resize(1000, 600);
    main->show();
    settle();
    const QImage bar = main->SB->grab().toImage();
    for (int panel : {4, 5}) {
        const QRect r = main->SB->PanelRect(panel);
        int coloured = 0;
        for (int x = r.left() + 5; x < r.left() + 21; ++x)
            for (int y = r.top(); y < qMin(r.top() + 16, bar.height()); ++y) {
                const QColor c = bar.pixelColor(x, y);
                if (c.saturation() > 60) ++coloured;
            }
        EXPECT_GT(coloured, 5) << panel;
    }
}

TEST_F(ShellTest, ClockWritesDateAndTimeAndEveryLaterDateFollowsItsFormat) {
    seedRegister();
    exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski Jan')");
    exec(
        "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, Zaplacone) "
        "VALUES (1, 1, 1, 1, 2007, '2007-03-01', '2007-03-05', 1)");
    exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (1, 1, 1, 2007, 1)");
    startProgram();
    main->Timer->stop();
    EXPECT_EQ(main->Timer->interval(), 1000);
    EXPECT_EQ(platform::DateToStr(QDate(2007, 3, 5)), "05-03-2007");
    platform::setClock(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
    main->TimerTimer();
    EXPECT_EQ(main->SB->PanelText(6), "5 marzec 2026");
    EXPECT_EQ(main->SB->PanelText(7), "09:07:03");
    // Every date turned into text from now on: the lists, labels, files.
    EXPECT_EQ(platform::DateToStr(QDate(2007, 12, 24)), "24 grudzień 2007");
    displaytest::openRegister(main);
    EXPECT_EQ(main->Termin->text(), "5 marzec 2007");
    const auto& cols = main->GRepertorium->queryModel()->columns();
    int received = -1;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].FieldName == "DataPrzyjecia") received = int(i);
    ASSERT_GE(received, 0);
    EXPECT_EQ(main->GRepertorium->queryModel()->index(0, received).data().toString(), "1 marzec 2007");
    EXPECT_EQ(main->QRepertorium->FieldByName("DataPrzyjecia").AsString(), "1 marzec 2007");
    platform::setClock(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
    main->TimerTimer();
    EXPECT_EQ(main->SB->PanelText(6), "30 listopad 2026");
    EXPECT_EQ(main->SB->PanelText(7), "23:59:59");
}

// ---- commands of the menus "Plik" and "Pomoc" ----------------------------------------------

// The archiving tool is a program of its own: started from the program folder, after which the
// program ends. One that cannot be started is said in one box naming its file, and the
// program ends all the same.
TEST_F(ShellTest, ArchivingStartsTheToolAndEndsTheProgramEvenWhenTheToolFails) {
    start();
    const QString path = regString("Path");
    const QString tool = path + "Dolvask.exe";
    ASSERT_FALSE(QFileInfo::exists(tool));
    struct Case {
        const char* what;
        int result;         // the recording shell's answer; 0: the real shell
        bool noApplication; // the recording shell answers as a machine where nothing can start it
        bool told;
    };
    const Case cases[] = {
        {"started", platform::kShellHandedOn, false, false},
        {"not started", platform::kShellFileNotFound, false, true},
        {"nothing here can start it", 0, true, true},
        {"missing from the program folder, the real shell", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!main) startProgram();
        main->show();
        settle();
        messages->clearRecord();
        platform::RecordingShell* recording = shell;
        if (c.result == 0 && !c.noApplication) {
            platform::Services::setShell(std::make_unique<platform::SystemShell>());
            shell = recording = nullptr;
        } else {
            shell->calls.clear();
            shell->result = c.result;
            shell->noApplication = c.noApplication;
        }
        main->PlikArchiwizujDane->trigger();
        settle();
        if (recording) {
            ASSERT_EQ(recording->calls.size(), 1u);
            EXPECT_EQ(recording->calls[0].verb, "open");
            EXPECT_EQ(recording->calls[0].file, tool);
            EXPECT_EQ(recording->calls[0].folder, path);
            EXPECT_EQ(recording->calls[0].showMode, platform::SW_SHOWNORMAL);
        }
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        if (c.told) {
            ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
            EXPECT_TRUE(messages->boxes[0].text.startsWith(
                QStringLiteral("Nie można uruchomić programu archiwizującego %1.\n").arg(tool)))
                << messages->boxes[0].text.toStdString();
            EXPECT_TRUE(messages->boxes[0].text.contains("nie jest częścią Travenko"));
        } else {
            EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n---\n").toStdString();
        }
        app::DestroyWindows();
        main = nullptr;
        installServices(); // the recording shell again
    }
}

TEST_F(ShellTest, HelpOpensTheHelpPageFromTheMenuAndWithF1) {
    start();
    main->show();
    QApplication::setActiveWindow(main);
    settle();
    const QString path = regString("Path");
    main->Pomoc1->trigger();
    QTest::keyClick(main, Qt::Key_F1);
    ASSERT_EQ(shell->calls.size(), 2u);
    for (const auto& call : shell->calls) {
        EXPECT_EQ(call.verb, "open");
        EXPECT_EQ(call.file, path + "help.htm");
        EXPECT_EQ(call.folder, path);
        EXPECT_EQ(call.showMode, platform::SW_RESTORE);
    }
}

TEST_F(ShellTest, WebPageOpensTheProgramsOwnAddress) {
    start();
    EXPECT_EQ(main->www->text(), "https://travenko.example.org/");
    main->www->trigger();
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].verb, "open");
    EXPECT_EQ(shell->calls[0].file, "https://travenko.example.org/");
    EXPECT_EQ(shell->calls[0].folder, "");
    EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);
}

TEST_F(ShellTest, AboutWindowShowsNameVersionAndEditionAndClosesWithOk) {
    start();
    bool shown = false;
    messages->expectModal("TInformacje", [&](QDialog* d) {
        auto* info = static_cast<TInformacje*>(d);
        shown = info->isVisible();
        EXPECT_EQ(info->windowTitle(), "Informacje");
        EXPECT_EQ(info->Label1->text(), "Travenko");
        EXPECT_EQ(info->Label2->text(), "Wersja: 4.0.4");
        EXPECT_EQ(info->Label3->text(), "Wydanie: 10.2007");
        EXPECT_FALSE(info->windowFlags() & Qt::WindowCloseButtonHint);
        info->SpeedButton1->click();
        EXPECT_FALSE(info->isVisible());
    });
    main->Informacje1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages->modalsShown, QStringList{"TInformacje"});
    EXPECT_TRUE(messages->unexpected.isEmpty());
}

// ---- tips window -----------------------------------------------------------------------------

class TipsTest : public ShellTest {
protected:
    QString tipsPath() { return regString("Path") + "Info.txt"; }
    void writeTips(int numer, int maks, bool niepokazuj = false) {
        QString text = QStringLiteral("[Ustawienia]\r\nNumer=%1\r\nMaks=%2\r\nNiepokazuj=%3\r\n\r\n[Info]\r\n")
                           .arg(numer)
                           .arg(maks)
                           .arg(niepokazuj ? 1 : 0);
        for (int i = 1; i <= maks; ++i) text += QStringLiteral("i%1=Podpowiedź %1: zażółć gęślą jaźń\r\n").arg(i);
        QFile f(tipsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringEncoder("windows-1250").encode(text));
    }
    int numer() {
        platform::TIniFile f(tipsPath());
        return f.ReadInteger("Ustawienia", "Numer", -99);
    }
    QString tip(int i) { return QStringLiteral("Podpowiedź %1: zażółć gęślą jaźń").arg(i); }
    // Opens the tips window through its menu item and runs `inside` on it.
    void openTips(const std::function<void(TShortInfo*)>& inside) {
        messages->expectModal("TShortInfo", [&](QDialog* d) { inside(static_cast<TShortInfo*>(d)); });
        main->Info->trigger();
        ASSERT_TRUE(messages->unexpected.isEmpty());
    }
};

TEST_F(TipsTest, OpeningShowsTheNextTipAndWrapsAfterTheLast) {
    start();
    struct Case {
        int numer, maks;
        int shown;
    };
    const Case cases[] = {{0, 5, 1}, {2, 5, 3}, {4, 5, 5}, {5, 5, 1}, {9, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numer);
        writeTips(c.numer, c.maks);
        openTips([&](TShortInfo* w) {
            EXPECT_EQ(w->Tag, c.shown);
            EXPECT_EQ(w->Label->text(), tip(c.shown));
            EXPECT_EQ(w->windowTitle(), "Podpowiedź");
        });
        EXPECT_EQ(numer(), c.shown);
    }
}

// A program folder that cannot be written: the tips are shown and stepped through all the
// same; the user is told once, in Polish and naming the tips file, that the place is not kept
// (the modal window and its buttons belong to the command that opened it).
TEST_F(TipsTest, TipsAreShownWhenTheirFileCannotBeWritten) {
    start();
    writeTips(2, 5);
    {
        const testsupport::ReadOnlyFolder readOnly(regString("Path"));
        if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made read-only here";
        openTips([&](TShortInfo* w) {
            EXPECT_EQ(w->Label->text(), tip(3));
            w->Nastepne->click();
            EXPECT_EQ(w->Label->text(), tip(3)); // the place was not kept: tip 2 is followed again
            w->Niepokazuj->click();
        });
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    const QStringList told = messages->texts();
    ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
    for (const QString& text : told)
        EXPECT_TRUE(text.startsWith("Nie można zapisać ustawień podpowiedzi w pliku " + tipsPath() + ".\n"))
            << text.toStdString();
    EXPECT_EQ(numer(), 2);
}

TEST_F(TipsTest, NextAndPreviousStepThroughTheTipsInACircle) {
    start();
    writeTips(4, 5);
    openTips([&](TShortInfo* w) {
        EXPECT_EQ(w->Tag, 5);
        w->Nastepne->click(); // from tip 5 to tip 1
        EXPECT_EQ(w->Label->text(), tip(1));
        EXPECT_EQ(numer(), 1);
        w->Poprzednie->click(); // from tip 1 to tip 5
        EXPECT_EQ(w->Label->text(), tip(5));
        EXPECT_EQ(numer(), 5);
        w->Poprzednie->click();
        EXPECT_EQ(w->Label->text(), tip(4));
        EXPECT_EQ(w->Tag, 4);
        w->Nastepne->click();
        EXPECT_EQ(w->Label->text(), tip(5));
        w->Zamknij->click();
        EXPECT_FALSE(w->isVisible());
    });
}

TEST_F(TipsTest, NoTipsAndMissingFile) {
    start();
    writeTips(0, 0);
    openTips([&](TShortInfo* w) {
        EXPECT_EQ(w->Tag, 1);
        EXPECT_EQ(w->Label->text(), "");
        w->Poprzednie->click(); // Maks 0: tip i0, which is empty
        EXPECT_EQ(w->Tag, 0);
        EXPECT_EQ(w->Label->text(), "");
    });
    EXPECT_EQ(numer(), 0);
    // A missing file reads as no tips; writing the number creates it.
    QFile::remove(tipsPath());
    openTips([&](TShortInfo* w) { EXPECT_EQ(w->Label->text(), ""); });
    EXPECT_TRUE(QFile::exists(tipsPath()));
    EXPECT_EQ(numer(), 1);
}

TEST_F(TipsTest, FileStaysInWindows1250AndTheFlagIsStored) {
    start();
    writeTips(0, 2, true);
    openTips([&](TShortInfo* w) {
        EXPECT_TRUE(w->Niepokazuj->isChecked());
        EXPECT_EQ(w->Label->text(), tip(1));
        w->Niepokazuj->click();
        EXPECT_FALSE(w->Niepokazuj->isChecked());
    });
    platform::TIniFile f(tipsPath());
    EXPECT_FALSE(f.ReadBool("Ustawienia", "Niepokazuj", true));
    QFile raw(tipsPath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.contains("Numer=1"));
    EXPECT_TRUE(bytes.contains("g\xea\x9cl\xb9")); // "gęślą" in Windows-1250
    EXPECT_FALSE(bytes.contains("\xc4\x85"));      // no UTF-8 "ą"
}

} // namespace
