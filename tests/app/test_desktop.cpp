// The program on a real desktop: settings it cannot read or a program folder that is gone end
// the start with a message before anything is written; windows fit a small screen; dates and
// numbers are Polish whatever the system's locale.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "app/UStatusBar.h"
#include "lists/USzukajRepertorium.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/ScreenFit.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"

using testsupport::AppFixture;

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class DesktopTest : public AppFixture {
protected:
    // Every file under the program folder and the settings folder, with its bytes.
    std::map<QString, QByteArray> snapshot() {
        std::map<QString, QByteArray> files;
        for (const QString& root : {programFolder, QFileInfo(platform::registryFilePath()).absolutePath()}) {
            QDir dir(root);
            const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
            for (const QString& name : names) files[dir.filePath(name)] = readBytes(dir.filePath(name));
        }
        return files;
    }
};

// A registry file that is not a registry file is kept beside under another name, said in one
// box that names both files, and the program ends without writing anything.
TEST_F(DesktopTest, DamagedRegistryIsKeptAndTheProgramEnds) {
    const QString file = platform::registryFilePath();
    const QByteArray good = readBytes(file);
    ASSERT_FALSE(good.isEmpty());
    QByteArray random(512, '\0');
    for (int i = 0; i < random.size(); ++i) random[i] = char((i * 2654435761u) >> 24);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", random},
        {"cut in the middle of a line", good.left(good.indexOf("Path") + 12)},
        {"a missing closing quote", QByteArray(good).replace("/\"", "/")},
        {"an empty file", QByteArray()},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        const QString kept = file + ".damaged" + (n ? "." + QString::number(n) : QString());
        messages->clearRecord();
        const std::map<QString, QByteArray> before = snapshot();

        EXPECT_EQ(app::Run(false), 1);
        EXPECT_EQ(RepertoriumTlumacza, nullptr);
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_TRUE(messages->boxes[0].text.contains(file));
        EXPECT_TRUE(messages->boxes[0].text.contains(kept));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(readBytes(kept), c.bytes);
        // Nothing else was written: the same files, and the same bytes in them.
        std::map<QString, QByteArray> after = snapshot();
        std::map<QString, QByteArray> expected = before;
        expected.erase(file);
        expected[kept] = c.bytes;
        EXPECT_EQ(after, expected);
        ++n;
    }
    // The earlier damaged files are all still there.
    EXPECT_EQ(readBytes(file + ".damaged"), random);
}

// A settings file that is there but cannot be read (no read permission, a folder in its place)
// is said to be unreadable in one box that names it and says to look at its permissions; it is
// never renamed nor kept aside as damaged, and nothing is written. The registry file ends the
// start at once; the connection settings end it when the database is to be opened.
TEST_F(DesktopTest, UnreadableSettingsAreSaidAndLeftAsTheyAre) {
    const QString registry = platform::registryFilePath();
    const QString aliases = platform::aliasesFilePath();
    struct Case {
        const char* what;
        QString file;
        bool folderInItsPlace;
        QString said;
    };
    const Case cases[] = {
        {"registry without read permission", registry, false,
         QStringLiteral("Nie można odczytać pliku ustawień programu %1: brak uprawnienia do odczytu").arg(registry)},
        {"a folder in place of the registry", registry, true,
         QStringLiteral("Nie można odczytać pliku ustawień programu %1: w miejscu tego pliku jest folder")
             .arg(registry)},
        {"connection settings without read permission", aliases, false,
         QStringLiteral("Nie można odczytać pliku ustawień połączeń %1: brak uprawnienia do odczytu").arg(aliases)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        const std::map<QString, QByteArray> before = snapshot();
        int result = -1;
        if (c.folderInItsPlace) {
            ASSERT_TRUE(QFile::rename(c.file, c.file + ".kept"));
            ASSERT_TRUE(QDir().mkdir(c.file));
            result = app::Run(false);
            ASSERT_TRUE(QDir().rmdir(c.file));
            ASSERT_TRUE(QFile::rename(c.file + ".kept", c.file));
        } else {
            const testsupport::UnreadableFile unreadable(c.file);
            if (!unreadable.ok()) GTEST_SKIP() << "no file can be made unreadable here";
            result = app::Run(false);
        }
        EXPECT_EQ(RepertoriumTlumacza, nullptr);
        // The registry's check ends the program, the database's error its start: a failure either way.
        EXPECT_EQ(result, 1);
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        const QString text = messages->boxes[0].text;
        EXPECT_TRUE(text.startsWith(c.said)) << text.toStdString();
        EXPECT_TRUE(text.contains("Sprawdź uprawnienia tego pliku")) << text.toStdString();
        EXPECT_FALSE(text.contains("uszkodzony")) << text.toStdString();
        EXPECT_FALSE(text.contains("travenko-setup")) << text.toStdString();
        EXPECT_FALSE(text.contains("nie ma bazy danych")) << text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(registry + ".damaged"));
        app::DestroyWindows(); // gives the program folder's lock back, as the program's end does
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(DesktopTest, MissingProgramFolderNamesTheSetupAndWritesNothing) {
    const QString file = platform::registryFilePath();
    {
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\MorvenWare\\Travenko", false));
        reg.DeleteValue("Path");
    }
    const QString missingPath = programFolder.chopped(1) + "-gone/";
    for (const QString& path : {QString(), missingPath}) {
        SCOPED_TRACE(path.toStdString());
        if (!path.isEmpty()) regWriteString("Path", path);
        messages->clearRecord();
        const std::map<QString, QByteArray> before = snapshot();
        EXPECT_EQ(app::Run(false), 1);
        EXPECT_EQ(RepertoriumTlumacza, nullptr);
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_TRUE(messages->boxes[0].text.contains("travenko-setup"));
        if (!path.isEmpty()) {
            EXPECT_TRUE(messages->boxes[0].text.contains(path));
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(QFileInfo::exists(missingPath));
    }
}

// Every window of the program opens within a 1280x800 screen; one designed larger shows its
// contents in a scroll area, with its controls still there by name.
TEST_F(DesktopTest, EveryWindowFitsASmallScreen) {
    startProgram();
    const QRect screen(0, 0, 1280, 800);
    int scrolled = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) continue;
        SCOPED_TRACE(dialog->objectName().toStdString());
        const int buttons = int(dialog->findChildren<QAbstractButton*>().size());
        platform::fitToArea(dialog, screen);
        dialog->show();
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), screen.width());
        EXPECT_LE(dialog->height(), screen.height() - 30);
        EXPECT_TRUE(screen.contains(QRect(dialog->pos(), dialog->size())));
        EXPECT_EQ(int(dialog->findChildren<QAbstractButton*>().size()), buttons);
        if (dialog->findChild<QScrollArea*>(dialog->objectName() + "_Przewijanie")) ++scrolled;
        dialog->hide();
    }
    EXPECT_GE(scrolled, 3) << "the three search dialogs are taller than this screen";
    auto* search = RepertoriumSZaawansowane;
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->Szukaj->isVisibleTo(search));
    EXPECT_TRUE(search->isAncestorOf(search->Szukaj));
}

TEST_F(DesktopTest, StoredMainWindowGeometryIsBroughtInsideTheScreen) {
    regWriteInt("WindowWidth", 3000);
    regWriteInt("WindowHeight", 2000);
    regWriteInt("WindowLeft", -400);
    regWriteInt("WindowTop", 5000);
    startProgram();
    const QRect area = platform::availableArea(main);
    EXPECT_TRUE(area.contains(QRect(main->pos(), main->size())))
        << main->x() << "," << main->y() << " " << main->width() << "x" << main->height();
}

// At the designed size no caption of the pages' strips is cut.
TEST_F(DesktopTest, NoCaptionIsCutAtTheDesignedSize) {
    startProgram();
    main->resize(845, 631);
    auto* pages = main->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        for (QAbstractButton* b : pages->widget(i)->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(main) || b->text().isEmpty()) continue;
            EXPECT_GE(b->width(), b->sizeHint().width())
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
        }
    }
}

// Started under a locale that is not Polish, the program still writes Polish month names and a
// decimal comma. The check runs in a child process started with LANG=C and LANG=en_GB.UTF-8.
TEST(DesktopLocale, PolishWhateverTheSystemLocale) {
    for (const char* lang : {"C", "en_GB.UTF-8"}) {
        SCOPED_TRACE(lang);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", lang);
        env.insert("LC_ALL", lang);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=DesktopLocaleChild.*"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

class DesktopLocaleChild : public AppFixture {};

// Run by the test above in a child process only.
TEST_F(DesktopLocaleChild, DISABLED_StatusBarListsAndNumbersArePolish) {
    app::InitProcess(); // as the program's entry does, in place of the tests' pinned format
    EXPECT_EQ(platform::formats().DecimalSeparator, QChar(','));
    EXPECT_EQ(platform::FloatToStr(150.5), "150,5");
    EXPECT_EQ(platform::formats().LongMonthNames.value(2), QString::fromUtf8("marzec"));
    seedRegister();
    exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski')");
    exec(
        "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, DoZaplaty) "
        "VALUES (1, 1, 1, 1, 2026, #03/05/2026#, #03/09/2026#, 150.5)");
    exec(
        "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, PobraneWynagrodzenie) "
        "VALUES (1, 1, 1, 2026, 1, 150.5)");
    startProgram();
    main->TimerTimer(); // the clock's tick: dates as "d mmmm yyyy" from now on
    EXPECT_EQ(main->SB->PanelText(6), QString::fromUtf8("15 grudzień 2026"));
    EXPECT_EQ(platform::DateToStr(QDate(2026, 3, 5)), QString::fromUtf8("5 marzec 2026"));
    // Qt's own buttons speak Polish.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Anuluj"));
}

} // namespace
