/*
 * Exercises TRegistry, which keeps keys and typed values in a REGEDIT4 text file, and the
 * functions that report on that file's path and state. Each test points an environment variable at
 * a file in a fresh temporary folder, so the TRegistry objects of one test share only that file,
 * and values one object writes are seen by any object opened later. The tests go from path choice
 * and case-insensitive names, through round trips and the exact file text, to keeping foreign
 * content, refusing damaged or unreadable files, and reporting write failures either by throwing
 * or once through the Services message sink.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Errors.h"
#include "platform/Handlers.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMessages.h"

using platform::RegistryError;
using platform::TRegistry;

namespace {

// The key in backslash form without a hive; the file shows it under HKEY_LOCAL_MACHINE.
const QString kKey = QStringLiteral("SOFTWARE\\MorvenWare\\Travenko");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A folder that does not exist yet: the first write creates it.
        path = dir.filePath(QStringLiteral("conf/MorvenWare/registry.reg"));
        // The old value is kept and restored in TearDown; tests that change the variable again
        // rely on that restore.
        saved = qgetenv("TRAVENKO_REGISTRY");
        qputenv("TRAVENKO_REGISTRY", QFile::encodeName(path));
    }
    void TearDown() override { qputenv("TRAVENKO_REGISTRY", saved); }

    QString fileText() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeFile(const QByteArray& bytes) {
        // Folders are made first because SetUp only chose a path and created nothing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString path;
    QByteArray saved;
};

// The explicit variable wins; without it the path lies under XDG_CONFIG_HOME, and without that
// under ~/.config.
TEST_F(RegistryTest, FilePathFollowsTheEnvironment) {
    EXPECT_EQ(platform::registryFilePath(), path);
    qunsetenv("TRAVENKO_REGISTRY");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test");
    EXPECT_EQ(platform::registryFilePath(), QStringLiteral("/tmp/xdg-test/MorvenWare/registry.reg"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::registryFilePath(), QDir::homePath() + QStringLiteral("/.config/MorvenWare/registry.reg"));
    // Restores XDG_CONFIG_HOME here; the registry variable is restored by TearDown.
    qputenv("XDG_CONFIG_HOME", xdg);
}

TEST_F(RegistryTest, MissingKeyIsCreatedOnlyWhenAllowed) {
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(kKey));
    // Opening without create fails and writes nothing, so the file must still be absent.
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    EXPECT_EQ(reg.CurrentPath(), kKey);
    EXPECT_TRUE(QFile::exists(path));

    TRegistry other;
    // Key lookups ignore case and accept forward slashes and a leading backslash; a parent of a
    // created key also counts as existing.
    EXPECT_TRUE(other.KeyExists(QStringLiteral("software/morvenware/TRAVENKO")));
    EXPECT_TRUE(other.KeyExists(QStringLiteral("\\SOFTWARE\\MorvenWare"))); // a parent
    EXPECT_FALSE(other.KeyExists(QStringLiteral("SOFTWARE\\MorvenWare\\Bilvenor")));
    ASSERT_TRUE(other.OpenKey(QStringLiteral("software\\morvenware\\travenko"), false));
    // Opening with another spelling gives back the spelling used at creation.
    EXPECT_EQ(other.CurrentPath(), kKey); // the key keeps the spelling it was created with
}

TEST_F(RegistryTest, TypedValuesRoundTripAndFileText) {
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        // Integers are written as 8 hex digits: 845 = 3*256 + 77 = 0x34D, so dword:0000034d; -1
        // becomes ffffffff, its 32-bit two's complement.
        reg.WriteInteger(QStringLiteral("WindowWidth"), 845);
        reg.WriteInteger(QStringLiteral("Minus"), -1);
        reg.WriteBool(QStringLiteral("iRachunki"), true);
        reg.WriteBool(QStringLiteral("IntegracjaKPiR"), false);
        reg.WriteString(QStringLiteral("Path"), QStringLiteral("/home/u/Travenko/"));
        // Backslashes and quotes are escaped with a backslash in the file; Polish letters are
        // written as they are, in UTF-8.
        reg.WriteString(QStringLiteral("Odd"), QStringLiteral("C:\\Szablony\\ \"cytat\" Zażółć gęślą jaźń"));
        reg.WriteString(QStringLiteral("Lines"), QStringLiteral("one\ntwo"));
    }
    // The file is read after reg has gone out of scope.
    const QString text = fileText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\MorvenWare\\Travenko]\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"WindowWidth\"=dword:0000034d\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"Minus\"=dword:ffffffff\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"iRachunki\"=dword:00000001\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"Path\"=\"/home/u/Travenko/\"\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"Odd\"=\"C:\\\\Szablony\\\\ \\\"cytat\\\" Zażółć gęślą jaźń\"\n")))
        << qPrintable(text);

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    // Value names match without regard to case: "windowwidth" finds WindowWidth.
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("windowwidth")), 845);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Minus")), -1);
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("iRachunki")));
    EXPECT_FALSE(reg.ReadBool(QStringLiteral("IntegracjaKPiR")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Path")), QStringLiteral("/home/u/Travenko/"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("ODD")), QStringLiteral("C:\\Szablony\\ \"cytat\" Zażółć gęślą jaźń"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Lines")), QStringLiteral("one\ntwo"));
    // Names come back in the order written and with the spelling used when writing.
    EXPECT_EQ(reg.GetValueNames(),
              (QStringList{"WindowWidth", "Minus", "iRachunki", "IntegracjaKPiR", "Path", "Odd", "Lines"}));
}

TEST_F(RegistryTest, WrongOrMissingTypeRaises) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString(QStringLiteral("Path"), QStringLiteral("/x/"));
    reg.WriteInteger(QStringLiteral("WindowTop"), 50);

    // Returns the RegistryError's message, or a fixed marker when nothing was thrown, so one
    // EXPECT_EQ checks both that it threw and what it said.
    auto message = [&](auto fn) -> QString {
        try {
            fn();
        } catch (const RegistryError& e) {
            return e.message();
        }
        return QStringLiteral("(nothing raised)");
    };
    // The text names the value and the file and says what to do, in Polish.
    auto invalid = [&](const char* name) {
        return QStringLiteral(
                   "Ustawienie '%1' w pliku ustawień programu %2 ma nieprawidłowy typ albo go brak.\n"
                   "Usuń tę wartość z pliku ustawień: przy następnym uruchomieniu program zapisze jej "
                   "wartość domyślną.")
            .arg(QString::fromLatin1(name), path);
    };
    // A read with the wrong type throws, and so does a missing integer or bool; all give the same
    // message naming the value and the file.
    EXPECT_EQ(message([&] { reg.ReadInteger(QStringLiteral("Path")); }), invalid("Path"));
    EXPECT_EQ(message([&] { reg.ReadBool(QStringLiteral("Path")); }), invalid("Path"));
    EXPECT_EQ(message([&] { reg.ReadString(QStringLiteral("WindowTop")); }), invalid("WindowTop"));
    EXPECT_EQ(message([&] { reg.ReadInteger(QStringLiteral("Wycena")); }), invalid("Wycena"));
    EXPECT_EQ(message([&] { reg.ReadBool(QStringLiteral("Wycena")); }), invalid("Wycena"));
    // A missing string is no error: it reads as an empty QString.
    EXPECT_EQ(reg.ReadString(QStringLiteral("RodzajKsiegowania")), QString()); // missing string

    // A value written over with another type takes the new type.
    reg.WriteInteger(QStringLiteral("Path"), 3);
    // After the integer overwrote it, reading Path as a string is a type mismatch.
    EXPECT_EQ(message([&] { reg.ReadString(QStringLiteral("Path")); }), invalid("Path"));
}

// Both objects open the key before either writes; the final file must hold both values, which a
// writer saving only what it saw at open time would lose.
TEST_F(RegistryTest, EachWriteKeepsTheOtherValuesAndOtherWriters) {
    TRegistry first, second;
    ASSERT_TRUE(first.OpenKey(kKey, true));
    ASSERT_TRUE(second.OpenKey(kKey, true));
    first.WriteInteger(QStringLiteral("WindowLeft"), 50);
    second.WriteInteger(QStringLiteral("WindowTop"), 60); // second opened before first wrote
    first.WriteInteger(QStringLiteral("WindowLeft"), 70); // rewrite in place

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("WindowLeft")), 70);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("WindowTop")), 60);
    EXPECT_EQ(reg.GetValueNames(), (QStringList{"WindowLeft", "WindowTop"}));
    // DeleteValue ignores case and gives false when the value is already gone.
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("windowleft")));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("WindowLeft")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("WindowLeft")));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("WINDOWTOP")));

    // No temporary file is left beside the registry.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("registry.reg")});
}

TEST_F(RegistryTest, OtherKeysAndValuesOfOtherTypesAreKept) {
    // CRLF endings, a comment, a foreign key, a hex value continued on a second line and a UTF-8
    // value name must all be parsed and kept.
    writeFile(
        QByteArrayLiteral("REGEDIT4\r\n\r\n"
                          "; a comment\r\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\7-Zip]\r\n"
                          "\"Path\"=\"/opt/7zip/\"\r\n"
                          "\r\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\MorvenWare\\Travenko]\r\n"
                          "\"WindowWidth\"=dword:0000034d\r\n"
                          "\"Blob\"=hex:01,02,\\\r\n"
                          "  03,04\r\n"
                          "\"\xC5\x9A"
                          "cie\xC5\xBC"
                          "ka\"=\"/home/\xC5\x82ucja/\"\r\n"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("WindowWidth")), 845);
    EXPECT_EQ(reg.ReadString(QStringLiteral("ścieżka")), QStringLiteral("/home/łucja/"));
    // A hex value is not a string: reading it as one throws.
    EXPECT_THROW(reg.ReadString(QStringLiteral("Blob")), RegistryError);

    reg.WriteInteger(QStringLiteral("WindowHeight"), 631);
    const QString text = fileText();
    // After the write, the untouched hex value keeps its continuation line, now with LF endings.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Blob\"=hex:01,02,\\\n  03,04\n"))) << qPrintable(text);

    TRegistry again;
    // One object can move from key to key with OpenKey.
    ASSERT_TRUE(again.OpenKey(QStringLiteral("SOFTWARE\\7-Zip"), false));
    EXPECT_EQ(again.ReadString(QStringLiteral("Path")), QStringLiteral("/opt/7zip/"));
    ASSERT_TRUE(again.OpenKey(kKey, false));
    EXPECT_EQ(again.ReadInteger(QStringLiteral("WindowHeight")), 631);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("WindowWidth")), 845);
}

// A file that is not a registry file is never read as an empty one and never written over.
TEST_F(RegistryTest, DamagedFileRaisesAndIsNeverOverwritten) {
    // A valid file; each case below damages it in one way.
    const QByteArray good = QByteArrayLiteral(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\MorvenWare\\Travenko]\n"
        "\"Path\"=\"/home/u/Travenko/\"\n\"WindowWidth\"=dword:0000034d\n");
    QByteArray random(300, '\0');
    // Bytes set from their index alone, so this case is the same on every run.
    for (int i = 0; i < random.size(); ++i) random[i] = char((i * 7919 + 13) % 256);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", random},
        {"cut in the middle of a line", good.left(good.indexOf("Travenko/"))},
        {"cut inside a number", good.left(good.size() - 4)},
        {"cut inside a key name", good.left(good.indexOf("MorvenWare"))},
        {"a missing closing quote", QByteArray(good).replace("Travenko/\"", "Travenko/")},
        {"an empty file", QByteArray()},
        {"no header", good.mid(good.indexOf('['))},
        {"a line that means nothing", good + "this line means nothing\n"},
        {"cut inside a long value", good + "\"Blob\"=hex:01,02,\\\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.bytes);
        QString reason;
        // Every damaged form is refused, and the reason names the file.
        EXPECT_FALSE(platform::registryFileReadable(&reason));
        EXPECT_TRUE(reason.contains(path)) << qPrintable(reason);
        TRegistry reg;
        // Creating a key and merely checking one both throw, so the file is never taken for empty.
        EXPECT_THROW(reg.OpenKey(kKey, true), RegistryError);
        EXPECT_THROW(reg.KeyExists(kKey), RegistryError);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes are unchanged: even OpenKey with create wrote nothing over it.
        EXPECT_EQ(f.readAll(), c.bytes);
    }
    writeFile(good);
    // The reason argument may be left out.
    EXPECT_TRUE(platform::registryFileReadable());
}

// A registry file that is there but cannot be read is unreadable, not damaged: the user is told
// which file and to look at its permissions, every use raises, and nothing is written over it.
TEST_F(RegistryTest, UnreadableFileIsToldAsUnreadableAndNeverTakenForDamaged) {
    const QByteArray good = QByteArrayLiteral(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\MorvenWare\\Travenko]\n\"Path\"=\"/home/u/Travenko/\"\n");
    const auto expectUnreadable = [&](const char* why) {
        QString reason;
        // Unreadable is a state of its own, apart from Damaged; the reason starts with the path
        // and the cause.
        EXPECT_EQ(platform::registryFileState(&reason), platform::RegistryFileState::Unreadable);
        EXPECT_TRUE(reason.startsWith(
            QStringLiteral("Nie można odczytać pliku ustawień programu %1: %2.\n").arg(path, QString::fromUtf8(why))))
            << qPrintable(reason);
        EXPECT_TRUE(reason.contains(QStringLiteral("Sprawdź uprawnienia tego pliku"))) << qPrintable(reason);
        EXPECT_FALSE(reason.contains(QStringLiteral("uszkodzony"))) << qPrintable(reason);
        TRegistry reg;
        EXPECT_THROW(reg.OpenKey(kKey, true), RegistryError);
        EXPECT_THROW(reg.KeyExists(kKey), RegistryError);
        // An object that asks for Raise on write failure also throws here.
        TRegistry installation(TRegistry::OnWriteFailure::Raise);
        EXPECT_THROW(installation.OpenKey(kKey, true), RegistryError);
    };
    {
        SCOPED_TRACE("no read permission");
        writeFile(good);
        {
            // The file is made unreadable only while this object lives; where that cannot be done
            // the test is skipped.
            const testsupport::UnreadableFile unreadable(path);
            if (!unreadable.ok()) GTEST_SKIP() << "no file can be made unreadable here";
            expectUnreadable("brak uprawnienia do odczytu tego pliku albo do jego folderu");
        }
        // Once readable again, the file holds exactly what was written before.
        EXPECT_EQ(fileText(), QString::fromUtf8(good));
    }
    {
        SCOPED_TRACE("a folder in its place");
        ASSERT_TRUE(QFile::remove(path));
        // A folder at the file's path counts as unreadable, and it must be left empty.
        ASSERT_TRUE(QDir().mkpath(path));
        expectUnreadable("w miejscu tego pliku jest folder");
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_TRUE(QDir(path).isEmpty());
        ASSERT_TRUE(QDir().rmdir(path));
    }
    // A damaged one is still told as damaged.
    writeFile("REGEDIT4\n\"Path\"=\"cut");
    // A header followed by a cut string is Damaged, not Unreadable.
    EXPECT_EQ(platform::registryFileState(), platform::RegistryFileState::Damaged);
    writeFile(good);
    EXPECT_EQ(platform::registryFileState(), platform::RegistryFileState::Usable);
}

TEST_F(RegistryTest, WritingWithoutAnOpenKeyRaises) {
    TRegistry reg;
    // Writing before any OpenKey throws; after CloseKey both writing and reading throw again.
    EXPECT_THROW(reg.WriteInteger(QStringLiteral("X"), 1), RegistryError);
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.CloseKey();
    EXPECT_THROW(reg.WriteString(QStringLiteral("X"), QStringLiteral("y")), RegistryError);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("X")), RegistryError);
}

TEST_F(RegistryTest, RegistryThatCannotBeWrittenRaises) {
    // The folder of the registry file is taken by a plain file: nothing can be written there.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The parent of the path is a plain file, so no folder and no file can be created there.
    qputenv("TRAVENKO_REGISTRY", QFile::encodeName(blocker + QStringLiteral("/registry.reg")));
    // The installation asks for the error.
    TRegistry reg(TRegistry::OnWriteFailure::Raise);
    EXPECT_THROW(reg.OpenKey(kKey, true), RegistryError);
    // Without create the missing key just gives false, with no throw.
    EXPECT_FALSE(reg.OpenKey(kKey, false));
}

// A setting that cannot be written never stops the program: the user is told once, in Polish
// and naming the file, however many values, keys and commands fail, until a write reaches the
// file again; the next failure after that is told again. The file keeps what it held.
TEST_F(RegistryTest, SettingThatCannotBeWrittenIsToldOnceUntilAWriteSucceedsAndNothingStops) {
    {
        // One good write first, so the file exists with a known text to compare against.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteInteger(QStringLiteral("WindowWidth"), 845);
    }
    const QString before = fileText();
    auto scripted = std::make_unique<testsupport::ScriptedMessages>();
    testsupport::ScriptedMessages* messages = scripted.get();
    platform::Services::setMessages(std::move(scripted));
    int commandsEnded = 0;
    const auto failingCommands = [&] {
        // The folder is read-only only while this guard lives; if that cannot be done the lambda
        // returns false and the test is skipped.
        const testsupport::ReadOnlyFolder readOnly(QFileInfo(path).absolutePath());
        if (!readOnly.ok()) return false;
        for (int command = 0; command < 2; ++command) {
            // guarded must return true: a failed write never escapes a command, and the nested
            // guarded stands for a handler the command runs.
            EXPECT_TRUE(platform::guarded([&] {
                TRegistry reg;
                // With the default mode, create still gives true although nothing can be written:
                // the failure is told, not raised.
                EXPECT_TRUE(reg.OpenKey(kKey, true));
                reg.WriteInteger(QStringLiteral("WindowWidth"), 900);
                reg.WriteString(QStringLiteral("PathSzablony"), QStringLiteral("/x/"));
                platform::guarded([&] { // a handler that the command runs (a dialog's button)
                    TRegistry other;
                    EXPECT_TRUE(other.OpenKey(QStringLiteral("SOFTWARE\\MorvenWare\\Nowy"), true));
                    other.WriteBool(QStringLiteral("Wycena"), true);
                });
                ++commandsEnded;
            }));
        }
        // Outside any command as well.
        TRegistry reg;
        EXPECT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteInteger(QStringLiteral("WindowWidth"), 901);
        return true;
    };
    if (!failingCommands()) {
        // The message sink is reset before skipping, since TearDown restores only the environment
        // variable.
        platform::Services::reset();
        GTEST_SKIP() << "no folder can be made read-only here";
    }
    EXPECT_EQ(commandsEnded, 2);
    // Seven failing writes and opens in this round, in commands and outside them, gave one box.
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(fileText(), before);
    // Failing again without a write in between: nothing more is told.
    ASSERT_TRUE(failingCommands());
    EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    // A write reaches the file; the next failure is told again.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        // This write succeeds and rearms the warning; it writes 845 again, so the text still
        // equals before.
        reg.WriteInteger(QStringLiteral("WindowWidth"), 845);
    }
    EXPECT_EQ(fileText(), before);
    ASSERT_TRUE(failingCommands());
    ASSERT_EQ(messages->boxes.size(), 2u) << messages->texts().join("\n").toStdString();
    // Two commands in each of three rounds: 2 * 3 = 6, so no failure cut a command short.
    EXPECT_EQ(commandsEnded, 6);
    for (const auto& box : messages->boxes) {
        EXPECT_EQ(box.caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Nie można zapisać ustawień programu w pliku %1.\n"
                                                       "Polecenie jest wykonywane dalej, ale zmienionych ustawień "
                                                       "program nie zapamięta. Sprawdź, czy na dysku jest wolne "
                                                       "miejsce i czy folder tego pliku można zapisywać. Program "
                                                       "nie powtórzy tego ostrzeżenia, dopóki zapis tego pliku znów "
                                                       "się nie uda.\n")
                                            .arg(path)))
            << qPrintable(box.text);
    }
    platform::Services::reset();
    EXPECT_EQ(fileText(), before);
}

} // namespace
