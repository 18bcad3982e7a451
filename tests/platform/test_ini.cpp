/*
 * Tests the INI reader and writer on files in a temporary folder: letter case ignored in section
 * and key names, Windows-1250 text by default with UTF-8 as a choice, values parsed as the Windows
 * profile functions parse them, edits that keep every other line, FileError on a failed write, and
 * TIniChanges, which holds the writes of one scope until its Commit. The IniTest fixture reads and
 * writes raw bytes, so expected contents, line ends included, are compared exactly. Full-disk and
 * read-only-folder conditions come from testsupport objects held only inside the scope that needs
 * them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "support/FailingDisk.h"

#include <optional>

using platform::TIniFile;

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Path of a file in the temporary folder, "test.ini" when no name is given.
    QString file(const char* name = "test.ini") const { return dir.filePath(QLatin1String(name)); }
    QByteArray bytes(const QString& path) const {
        QFile f(path);
        // A file that is absent reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Bytes are written as given, with no translation of line ends, and the file closes when f
    // leaves scope.
    void put(const QString& path, const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QTemporaryDir dir;
};

// Before any file exists every read gives its default and erasing or deleting creates nothing; the
// first write creates the file with CR LF line ends.
TEST_F(IniTest, MissingFileReadsAsEmptyAndFirstWriteCreatesIt) {
    TIniFile ini(file());
    EXPECT_EQ(ini.ReadString("Tip", "Numer", "brak"), QStringLiteral("brak"));
    EXPECT_EQ(ini.ReadInteger("Tip", "Numer", 7), 7);
    EXPECT_TRUE(ini.ReadBool("Tip", "Pokaz", true));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(ini.SectionExists("Tip"));
    ini.EraseSection("Tip"); // nothing to erase: no file appears
    ini.DeleteKey("Tip", "Numer");
    EXPECT_FALSE(QFile::exists(file()));

    ini.WriteInteger("Tip", "Numer", 3);
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[Tip]\r\nNumer=3\r\n"));
    // Section and key are found with letter case ignored.
    EXPECT_EQ(ini.ReadInteger("tip", "NUMER", 0), 3);
}

// The expected bytes are the code-page form of the written value. The file put next has LF-only
// line ends and code-page bytes in its section name, and it is found under a name that differs
// only in the letter case of non-ASCII letters.
TEST_F(IniTest, TextIsWindows1250) {
    TIniFile ini(file());
    ini.WriteString("Dane", "Nazwa", QStringLiteral("ą Zażółć gęślą jaźń"));
    const QByteArray raw = bytes(file());
    EXPECT_EQ(raw, QByteArrayLiteral("[Dane]\r\nNazwa=\xB9 Za\xBF\xF3\xB3\xE6 g\xEA\x9C"
                                     "l\xB9 ja\x9F\xF1\r\n"));
    put(file(), QByteArrayLiteral("[\xA3\xF3"
                                  "d\x9F]\nMiasto=\xA3\xF3"
                                  "d\x9F\n")); // Łódź
    EXPECT_EQ(ini.ReadString(QStringLiteral("łÓdŹ"), "miasto", ""), QStringLiteral("Łódź"));
}

// A character that Windows-1250 does not hold is written as "?" (one for a character outside
// the basic plane too), never as the byte 0x1A that ends a file read in text mode; the
// program's UTF-8 files keep it.
TEST_F(IniTest, ACharacterOutsideTheCodePageIsWrittenAsAQuestionMark) {
    // Each character outside the code page becomes a single "?", in a section name as well as in a
    // value, and reading back gives the "?" that was written.
    const QString value = QStringLiteral("Иванов € 😀 中 ą");
    TIniFile ini(file());
    ini.WriteString(QStringLiteral("Klient Ж"), "Nazwisko", value);
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[Klient ?]\r\nNazwisko=?????? \x80 ? ? \xB9\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Klient ?"), "Nazwisko", ""), QStringLiteral("?????? € ? ? ą"));

    // With Encoding::Utf8 the same value comes back exactly as written.
    TIniFile own(file("own.ini"), TIniFile::Encoding::Utf8);
    own.WriteString("Dane", "Nazwisko", value);
    EXPECT_EQ(own.ReadString("Dane", "Nazwisko", ""), value);
}

// Lines before the first section and lines starting with ";" are not keys. Section names, keys and
// values lose surrounding blanks, double quotes around a value are removed while the blanks inside
// stay, and the first of two equal keys counts. ReadSection lists each key once, in file order.
TEST_F(IniTest, ValuesAreReadAsTheWindowsProfileFunctionsReadThem) {
    put(file(), QByteArrayLiteral("; comment line\n"
                                  "top=ignored before any section\n"
                                  "[ Ogolne ]\n"
                                  "  Nazwa  =   Biuro   \n"
                                  "Cytat=\"  w cudzyslowie  \"\n"
                                  "Pusty=\n"
                                  "Nazwa=second one does not count\n"
                                  ";Nazwa=commented\n"
                                  "[Liczby]\n"
                                  "a=42\nb= -17 \nc=0x1F\nd=12abc\ne=tak\nf=99999999999\ng=0xFFFFFFFF\nh=+5\n"
                                  "i=\n"));
    TIniFile ini(file());
    EXPECT_EQ(ini.ReadString("ogolne", "nazwa", "-"), QStringLiteral("Biuro"));
    EXPECT_EQ(ini.ReadString("Ogolne", "Cytat", "-"), QStringLiteral("  w cudzyslowie  "));
    EXPECT_EQ(ini.ReadString("Ogolne", "Pusty", "-"), QString()); // present but empty
    EXPECT_EQ(ini.ReadString("Ogolne", "top", "-"), QStringLiteral("-"));
    EXPECT_EQ(ini.ReadSection("OGOLNE"), (QStringList{"Nazwa", "Cytat", "Pusty"}));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Ogolne", "Liczby"}));
    EXPECT_TRUE(ini.ValueExists("ogolne", "PUSTY"));
    EXPECT_FALSE(ini.ValueExists("Ogolne", "top"));

    const struct {
        const char* key;
        int expected;
    } numbers[] = {{"a", 42}, {"b", -17}, {"c", 31}, {"d", -1}, {"e", -1},
                   {"f", -1}, {"g", -1},  {"h", 5},  {"i", -1}, {"missing", -1}};
    for (const auto& n : numbers) EXPECT_EQ(ini.ReadInteger("Liczby", n.key, -1), n.expected) << n.key;
    // With default 0 the result still is -1, so the hex value is read as a 32-bit number and not
    // rejected.
    EXPECT_EQ(ini.ReadInteger("Liczby", "g", 0), -1); // 0xFFFFFFFF is the 32-bit -1
    EXPECT_TRUE(ini.ReadBool("Liczby", "a", false));
    // A number other than 0 reads as true, and a value that is no number gives the default.
    EXPECT_FALSE(ini.ReadBool("Liczby", "e", false)); // not a number: the default
}

// A write changes only its own line or adds one: the existing key keeps the file's spelling and
// its place, a new key goes just after the last key of its section and before the comment and
// blank line that follow, and a new section is added at the end after a blank line. Added lines
// take the file's LF line ends.
TEST_F(IniTest, WritingOneKeyKeepsEveryOtherLine) {
    put(file(), QByteArrayLiteral("; Travenko\n"
                                  "[Tip]\n"
                                  "Numer=1\n"
                                  "; about the next section\n"
                                  "\n"
                                  "[Other]\n"
                                  "X = keep me \n"));
    TIniFile ini(file());
    ini.WriteInteger("TIP", "numer", 2);      // in place, the file's spelling of the name
    ini.WriteBool("tip", "NiePokazuj", true); // a new key after the last key of its section
    ini.WriteString("Nowa", "Klucz", "v");    // a new section at the end
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("; Travenko\n"
                                               "[Tip]\n"
                                               "Numer=2\n"
                                               "NiePokazuj=1\n"
                                               "; about the next section\n"
                                               "\n"
                                               "[Other]\n"
                                               "X = keep me \n"
                                               "\n"
                                               "[Nowa]\n"
                                               "Klucz=v\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.ini"});
}

// CR LF, LF and CR each become one blank, so the value stays on one line and the next key stays a
// key of its own.
TEST_F(IniTest, LineBreaksInAValueBecomeBlanks) {
    TIniFile ini(file());
    ini.WriteString("S", "Opis", QStringLiteral("pierwsza\r\ndruga\ntrzecia\rczwarta"));
    ini.WriteString("S", "Po", "x");
    EXPECT_EQ(ini.ReadString("S", "Opis", ""), QStringLiteral("pierwsza druga trzecia czwarta"));
    EXPECT_EQ(ini.ReadString("S", "Po", ""), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadSection("S"), (QStringList{"Opis", "Po"}));
}

// Names are matched with letter case ignored: DeleteKey finds y in [A] by "a" and "Y", and
// EraseSection removes both [A] and [a] with their keys.
TEST_F(IniTest, EraseSectionAndDeleteKey) {
    put(file(), QByteArrayLiteral("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\n"));
    TIniFile ini(file());
    ini.DeleteKey("a", "Y");
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[A]\r\nx=1\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\n"));
    ini.EraseSection("A"); // both spellings go
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[B]\r\nz=3\r\n"));
    EXPECT_TRUE(ini.SectionExists("b"));
    EXPECT_FALSE(ini.SectionExists("A"));
}

TEST_F(IniTest, WriteThatCannotReachTheFileRaises) {
    TIniFile ini(dir.filePath(QStringLiteral("no-such-folder/test.ini")));
    // A file in a folder that does not exist cannot be written, and the write raises FileError.
    EXPECT_THROW(ini.WriteString("S", "K", "v"), platform::FileError);
}

// A full disk or a read-only folder: the error says in Polish which file was not written and
// what to do, the system's words on a line of their own; the file keeps what it held.
TEST_F(IniTest, WriteOnAFullDiskOrReadOnlyFolderTellsWhichFileInPolish) {
    const QString path = file();
    put(path, "[S]\r\nK=stare\r\n");
    // The same write is tried first with the size limit and then with the folder made read-only.
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "read-only folder");
        QString shown;
        {
            // Only one of the two conditions is made, and either ends at the close of this block,
            // before the file is checked.
            std::optional<testsupport::FileSizeLimit> limit;
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            // 20 bytes is less than what the file must hold once the 40-character value is added.
            if (fullDisk) limit.emplace(20);
            else readOnly.emplace(dir.path());
            // GTEST_SKIP ends the whole test here, after the full-disk case has already run.
            if (readOnly && !readOnly->ok()) GTEST_SKIP() << "no folder can be made read-only here";
            try {
                TIniFile(path).WriteString("S", "Nowy", QString(40, QLatin1Char('x')));
                ADD_FAILURE() << "nothing raised";
            } catch (const platform::FileError& e) {
                shown = e.message();
                EXPECT_FALSE(e.reason().isEmpty());
                // The system's words form the last line, after a line break.
                EXPECT_TRUE(shown.endsWith(QLatin1Char('\n') + e.reason())) << qPrintable(shown);
            }
        }
        // The fixed Polish text names the file's path and ends in a line break, before the reason.
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Nie można zapisać pliku %1.\n"
                                                    "Sprawdź, czy na dysku jest wolne miejsce i czy folder tego pliku "
                                                    "można zapisywać, a potem powtórz polecenie.\n")
                                         .arg(path)))
            << qPrintable(shown);
        // Neither failed write changed what the file held.
        EXPECT_EQ(bytes(path), "[S]\r\nK=stare\r\n");
    }
}

// The writes of one command collected by TIniChanges end in the very bytes that the same writes
// made one by one leave, whatever the file held before and whatever the code page cannot hold;
// until the commit the file stays as it was, while every reader of it already sees the writes.
TEST_F(IniTest, ChangesOfOneCommandAreWrittenOnceAsOneByOneWritesLeaveThem) {
    using Script = void (*)(TIniFile&);
    // The lambda captures nothing, so it converts to the plain function pointer Script; the same
    // writes run once on each file.
    const Script script = [](TIniFile& ini) {
        ini.WriteString("Parametry", "Sender", QStringLiteral("biuro@tłumacz.pl"));
        ini.WriteInteger("Parametry", "Klient", 0);
        ini.WriteString(QStringLiteral("Sekcja Иван"), "Nazwisko", QStringLiteral("Иван 😀 Łódź")); // outside 1250
        ini.WriteString(QStringLiteral("Sekcja Иван"), "Druga", "x"); // the same section once more
        ini.WriteString("tip", "numer", "7");                         // in place
        ini.WriteBool("Tip", "Nowy", true);
        ini.WriteString("S", "Opis", QStringLiteral("a\r\nb"));
        ini.DeleteKey("Other", "X");
        ini.EraseSection("Usun");
        ini.WriteInteger("Parametry", "Klient", 1);
    };
    // A null array stands for no file at all; the second start has LF line ends, comments and the
    // sections the script touches, and the third has CR LF line ends and a code-page byte.
    const QByteArray starts[] = {
        QByteArray(),
        QByteArrayLiteral("; Travenko\n[Tip]\nNumer=1\n; next\n\n[Other]\nX = keep me \nY=1\n[Usun]\na=1\n"),
        QByteArrayLiteral("[Tip]\r\nNumer=1\r\n[Usun]\r\nb=\xA3\r\n"),
    };
    for (const TIniFile::Encoding encoding : {TIniFile::Encoding::Windows1250, TIniFile::Encoding::Utf8}) {
        for (const QByteArray& start : starts) {
            const QString single = file("single.ini"), collected = file("collected.ini");
            QFile::remove(single);
            QFile::remove(collected);
            // isNull, not isEmpty, decides whether a file is made, so the first start really has
            // none.
            if (!start.isNull()) {
                put(single, start);
                put(collected, start);
            }
            // The reference: each write reaches the file as it is made.
            TIniFile one(single, encoding);
            script(one);
            {
                // Made before the writes, so each write of the script is held by this scope.
                platform::TIniChanges changes;
                TIniFile ini(collected, encoding);
                script(ini);
                // Nothing reaches the disk before the commit; for the missing file this reads as
                // empty.
                EXPECT_EQ(bytes(collected), start) << "written before the commit";
                // A new TIniFile on the same path already sees the held writes, so they belong to
                // the path and not to one object.
                EXPECT_EQ(TIniFile(collected, encoding).ReadInteger("Parametry", "Klient", -1), 1);
                EXPECT_TRUE(TIniFile(collected, encoding).ReadBool("TIP", "nowy", false));
                EXPECT_EQ(TIniFile(collected, encoding).ReadString("S", "Opis", ""), QStringLiteral("a b"));
                EXPECT_EQ(ini.ReadSections(), one.ReadSections());
                changes.Commit();
            }
            // After the commit the file holds exactly the bytes the one-by-one writes left.
            EXPECT_EQ(bytes(collected), bytes(single)) << start.constData();
        }
    }
    // Neither way leaves a temporary file beside the two.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"collected.ini", "single.ini"}));
}

// A TIniChanges scope left by an exception, with no Commit, drops its held writes, so the file
// keeps its bytes and readers see the old value again.
TEST_F(IniTest, CommandThatFailsHalfWayLeavesTheFileAsItWas) {
    put(file(), QByteArrayLiteral("[A]\r\nx=1\r\n"));
    try {
        platform::TIniChanges changes;
        TIniFile ini(file());
        ini.WriteString("A", "x", "2");
        ini.WriteString("B", "y", "3");
        throw platform::FileError(QStringLiteral("the command fails"));
    } catch (const platform::FileError&) {
    }
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[A]\r\nx=1\r\n"));
    EXPECT_EQ(TIniFile(file()).ReadString("A", "x", ""), QStringLiteral("1"));
    // A scope inside another joins it: only the outer one writes.
    {
        platform::TIniChanges outer;
        {
            // A scope made inside another joins the outer one, so its Commit writes nothing yet.
            platform::TIniChanges inner;
            TIniFile(file()).WriteString("A", "x", "5");
            inner.Commit();
        }
        EXPECT_EQ(bytes(file()), QByteArrayLiteral("[A]\r\nx=1\r\n"));
        outer.Commit();
    }
    EXPECT_EQ(bytes(file()), QByteArrayLiteral("[A]\r\nx=5\r\n"));
    // A file that cannot be written raises at the commit.
    platform::TIniChanges changes;
    TIniFile(dir.filePath(QStringLiteral("no-such-folder/test.ini"))).WriteString("S", "K", "v");
    EXPECT_THROW(changes.Commit(), platform::FileError);
}

} // namespace
