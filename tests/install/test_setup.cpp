// travenko-setup's work: laying out a program folder, the database from the schema, the
// registry value Path and the alias, and leaving everything that exists as it is.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "install/Setup.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

using platform::FieldKind;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one; the tests that need a real file check its size or its exact content.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// ASSERT_TRUE inside a void helper returns only from this helper on failure, so the calling test
// keeps running. Truncate makes the new bytes replace the whole file rather than overwrite its
// start.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every test gets its own registry and aliases file, never the user's.
class Setup : public ::testing::Test {
protected:
    // Holds the config files and every program folder a test makes, and is removed with the
    // fixture, so nothing laid out here outlives the test.
    QTemporaryDir tmp;
    QString folder; // the program folder, with its trailing "/"

    // Each variable is saved before being overwritten so TearDown can restore what the process
    // had; qgetenv gives a null array for an unset one. Pointing XDG_CONFIG_HOME, the registry
    // file and the aliases file into tmp keeps setup away from the user's real settings.
    // TRAVENKO_ASSETS is unset so setup finds its installation files the way it does when the
    // variable is absent.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "TRAVENKO_REGISTRY", "TRAVENKO_ALIASES", "TRAVENKO_ASSETS"})
            saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath("config")));
        qputenv("TRAVENKO_REGISTRY", QFile::encodeName(tmp.filePath("config/registry.reg")));
        qputenv("TRAVENKO_ALIASES", QFile::encodeName(tmp.filePath("config/aliases.ini")));
        qunsetenv("TRAVENKO_ASSETS");
        // Neither home nor Travenko exists yet, so a fresh run must create the whole chain; report
        // entries and the registry Path are compared against this string verbatim.
        folder = tmp.filePath("home/Travenko") + "/";
    }
    // The connection is closed before the environment is restored. Saved values that were null are
    // unset again rather than set to an empty value.
    void TearDown() override {
        db.reset();
        for (const auto& [name, value] : saved) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
    }

    // Yields an empty string both when the key cannot be opened and when Path is missing, so after
    // a failed setup the tests can simply compare with "".
    QString registryPath() {
        platform::TRegistry reg;
        if (!reg.OpenKey("SOFTWARE\\MorvenWare\\Travenko", false) || !reg.ValueExists("Path")) return QString();
        return reg.ReadString("Path");
    }

    // The register database as the program opens it: through the alias.
    platform::TDatabase& database() {
        // Opened lazily, once per test, through the alias name as the program does. After
        // db.reset() the next call opens a fresh connection, which lets a test close the file
        // before running setup again.
        if (!db) {
            db = std::make_unique<platform::TDatabase>();
            db->AliasName = "Repertorium";
            db->DatabaseName = "RepertoriumDB";
            db->Open();
        }
        return *db;
    }
    // The query names no database, so database() is called first to make sure the aliased
    // connection is open before the query runs.
    std::unique_ptr<platform::TQuery> query(const QString& sql) {
        database();
        auto q = std::make_unique<platform::TQuery>();
        q->SQL.Add(sql);
        q->Open();
        return q;
    }
    // The SQL must alias its count as n; for example, "SELECT count(*) as n FROM Kategoria" gives
    // 1 after one insert.
    int count(const QString& sql) {
        auto q = query(sql);
        return q->FieldByName("n").AsInteger();
    }

    // One connection shared by every helper in a test, owned here so TearDown can close it.
    std::unique_ptr<platform::TDatabase> db;
    // Name and previous value of each variable that SetUp changes.
    std::vector<std::pair<const char*, QByteArray>> saved;
};

// Files a fresh run must create non-empty and a second run must report as kept; the database file
// is counted among them.
const char* const kLaidOut[] = {
    "Data/Szablony/Default.doc", "Info.txt", "help.htm", "splash.jpg", "about.jpg", "Repertorium.db",
};

TEST_F(Setup, FreshFolderGetsEveryFolderFileTheDatabaseAndItsSettings) {
    const install::SetupReport report = install::setupProgramFolder(folder);

    // The empty entry stands for the folder itself, so folder + "" must be a directory and must
    // appear in created with its trailing slash, as every directory entry does.
    for (const char* sub : {"", "Data/", "Data/TEMP/", "Data/Szablony/"}) {
        EXPECT_TRUE(QFileInfo(folder + sub).isDir()) << sub;
        EXPECT_TRUE(report.created.contains(folder + sub)) << sub;
    }
    for (const char* file : kLaidOut) {
        EXPECT_GT(QFileInfo(folder + file).size(), 0) << file;
        EXPECT_TRUE(report.created.contains(folder + file)) << file;
    }
    // A fresh folder must have nothing kept; the join lists any unexpected entries in the failure
    // message.
    EXPECT_TRUE(report.kept.isEmpty()) << report.kept.join("\n").toStdString();

    // Path must equal the folder exactly, trailing slash included; the endsWith check on the next
    // line makes a missing slash show up as its own failure.
    EXPECT_EQ(registryPath(), folder);
    EXPECT_TRUE(registryPath().endsWith('/'));
    // The alias must point at the database inside the new folder with an empty password.
    const platform::AliasSettings alias = platform::readAlias("Repertorium");
    EXPECT_TRUE(alias.exists);
    EXPECT_EQ(alias.databaseFile, folder + "Repertorium.db");
    EXPECT_EQ(alias.password, "");

    // The six tables, empty but for the translator's single row.
    for (const char* table : {"Klient", "Zlecenie", "Repertorium", "Kategoria", "Jezyk"})
        EXPECT_EQ(count(QString("SELECT count(*) as n FROM %1").arg(table)), 0) << table;
    // Tlumacz is the only table seeded with a row. Agent must hold 0 rather than null, and the
    // text fields must read as empty strings.
    auto t = query("SELECT * FROM Tlumacz");
    ASSERT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->FieldByName("id_tlumacz").AsInteger(), 1);
    EXPECT_EQ(t->FieldByName("Agent").AsInteger(), 0);
    EXPECT_FALSE(t->FieldByName("Agent").IsNull());
    EXPECT_EQ(t->FieldByName("Nazwisko").AsString(), "");
    EXPECT_EQ(t->FieldByName("KorespondencjaNIP").AsString(), "");
}

TEST_F(Setup, EveryColumnTheProgramUsesExistsWithItsKind) {
    install::setupProgramFolder(folder);
    struct Col {
        const char* table;
        const char* column;
        FieldKind kind;
    };
    // Short names keep the column table below one entry per line.
    const FieldKind I = FieldKind::Integer, T = FieldKind::Text, D = FieldKind::Date, Y = FieldKind::YesNo,
                    C = FieldKind::Currency;
    const Col cols[] = {
        {"Klient", "Id_Klient", I},
        {"Klient", "Nazwisko", T},
        {"Klient", "Imie", T},
        {"Klient", "NIP", T},
        {"Klient", "REGON", T},
        {"Klient", "Kraj", T},
        {"Klient", "Miejscowosc", T},
        {"Klient", "Wojewodztwo", T},
        {"Klient", "KodPocztowy", T},
        {"Klient", "Ulica", T},
        {"Klient", "Dom", T},
        {"Klient", "Lokal", T},
        {"Klient", "Telefon", T},
        {"Klient", "Fax", T},
        {"Klient", "Email", T},
        {"Klient", "OsobaKontaktowa", T},
        {"Klient", "Uwagi", T},
        {"Klient", "REC_DATA", D},
        {"Klient", "Id_Klient_Primary", I},
        {"Klient", "Id_Klient_Secondary", I},
        {"Klient", "Data1", I},
        {"Klient", "Data2", I},

        {"Zlecenie", "Id_Zlecenie", I},
        {"Zlecenie", "Id_Klient", I},
        {"Zlecenie", "Rodzaj", I},
        {"Zlecenie", "Numer", I},
        {"Zlecenie", "Rok", I},
        {"Zlecenie", "DataPrzyjecia", D},
        {"Zlecenie", "DataWydania", D},
        {"Zlecenie", "REC_DATA", D},
        {"Zlecenie", "DoZaplaty", C},
        {"Zlecenie", "Zamkniete", Y},
        {"Zlecenie", "Zaplacone", Y},
        {"Zlecenie", "REC_TMP", Y},
        {"Zlecenie", "Faktura", T},
        {"Zlecenie", "Id_Zlecenie_Primary", I},
        {"Zlecenie", "Id_Zlecenie_Secondary", I},
        {"Zlecenie", "Data1", I},
        {"Zlecenie", "Data2", I},
        {"Zlecenie", "Owner", I},
        {"Zlecenie", "Item", I},

        {"Repertorium", "Id_Repertorium", I},
        {"Repertorium", "Id_Zlecenie", I},
        {"Repertorium", "Id_Kategoria", I},
        {"Repertorium", "Id_Jezyk", I},
        {"Repertorium", "Rodzaj", I},
        {"Repertorium", "Numer", I},
        {"Repertorium", "Rok", I},
        {"Repertorium", "NumerAll", I},
        {"Repertorium", "Czynnosc", I},
        {"Repertorium", "Flaga", I},
        {"Repertorium", "DokumentOznaczenie", T},
        {"Repertorium", "DokumentInstytucja", T},
        {"Repertorium", "DokumentData", T},
        {"Repertorium", "DokumentUwagi", T},
        {"Repertorium", "Szablon", T},
        {"Repertorium", "PisemneLiczbaStron", I},
        {"Repertorium", "PisemneLiczbaEgzemplarzy", I},
        {"Repertorium", "PisemneLiczbaWyrazow", I},
        {"Repertorium", "PisemneLiczbaZnakow", I},
        {"Repertorium", "PobraneWynagrodzenieJednostkowe", C},
        {"Repertorium", "PobraneWynagrodzenieDokument", C},
        {"Repertorium", "PobraneWynagrodzenieDodatkowe", C},
        {"Repertorium", "PobraneWynagrodzenie", C},
        {"Repertorium", "UstneMiejsce", T},
        {"Repertorium", "UstneZakres", T},
        {"Repertorium", "UstneCzasTrwania", T},
        {"Repertorium", "OdmowaKomu", T},
        {"Repertorium", "OdmowaData", T},
        {"Repertorium", "OdmowaPrzyczyna", T},
        {"Repertorium", "Zamkniete", Y},
        {"Repertorium", "Skreslone", Y},
        {"Repertorium", "REC_DATA", D},
        {"Repertorium", "Id_Repertorium_Primary", I},
        {"Repertorium", "Id_Repertorium_Secondaty", I},
        {"Repertorium", "Data1", I},
        {"Repertorium", "Data2", I},

        {"Kategoria", "Id_Kategoria", I},
        {"Kategoria", "Kategoria", T},

        {"Jezyk", "Id_Jezyk", I},
        {"Jezyk", "Skrot", T},
        {"Jezyk", "JezykSrc", T},
        {"Jezyk", "JezykDest", T},
        {"Jezyk", "StawkaZa", T},
        {"Jezyk", "DokumentReferencyjny", T},
        {"Jezyk", "Stawka", C},
        {"Jezyk", "StawkaIlosc", I},

        {"Tlumacz", "id_tlumacz", I},
        {"Tlumacz", "Imie", T},
        {"Tlumacz", "Nazwisko", T},
        {"Tlumacz", "DataUrodzenia", T},
        {"Tlumacz", "MiejsceUrodzenia", T},
        {"Tlumacz", "Obywatelstwo", T},
        {"Tlumacz", "ZamieszkanieAdres", T},
        {"Tlumacz", "ZamieszkanieKodPocztowy", T},
        {"Tlumacz", "ZamieszkanieMiejscowosc", T},
        {"Tlumacz", "KorespondencjaFirma", T},
        {"Tlumacz", "KorespondencjaNIP", T},
        {"Tlumacz", "KorespondencjaEmail", T},
        {"Tlumacz", "KorespondencjaAdres", T},
        {"Tlumacz", "KorespondencjaKodPocztowy", T},
        {"Tlumacz", "KorespondencjaMiejscowosc", T},
        {"Tlumacz", "Agent", I},
        {"Tlumacz", "AgentEmail", T},
    };
    // One query per table, opened the first time one of its columns comes up and reused for the
    // rest. named counts the listed columns per table, so the final loop can require FieldCount to
    // match and catch any column setup adds beyond the list.
    std::map<QString, std::unique_ptr<platform::TQuery>> tables;
    std::map<QString, int> named;
    for (const Col& c : cols) {
        auto& q = tables[c.table];
        if (!q) q = query(QString("SELECT * FROM %1").arg(c.table));
        const int index = q->FieldIndex(c.column);
        // ASSERT stops the test at the first missing column, because a negative index would be
        // passed to the next two calls.
        ASSERT_GE(index, 0) << c.table << "." << c.column;
        // The stored name must match the listed spelling exactly, not just be found by the lookup.
        EXPECT_EQ(q->FieldNameAt(index), QString(c.column)) << c.table << "." << c.column;
        EXPECT_EQ(q->columnKind(index), c.kind) << c.table << "." << c.column;
        ++named[c.table];
    }
    // And nothing beyond them.
    for (const auto& [table, q] : tables) EXPECT_EQ(q->FieldCount(), named[table]) << table.toStdString();
}

TEST_F(Setup, RowsInsertedAsTheProgramDoesKeepItsFiltersTrue) {
    install::setupProgramFolder(folder);
    platform::TDatabase& d = database();
    // A client, a placeholder order, a document of it and a numbering seed, each inserted with
    // only the columns the program writes.
    d.Execute("INSERT INTO Klient (Nazwisko, NIP) VALUES ('Kowalski', '')");
    // Dates use the #MAR/05/2007# literal form and REC_TMP a bare true. The order is the first
    // row, so the entries below refer to it as id_zlecenie 1.
    d.Execute(
        "INSERT INTO Zlecenie (rodzaj,numer,rok,DataPrzyjecia,DataWydania,REC_DATA,REC_TMP) "
        "values (1,1,2007,#MAR/05/2007#,#MAR/05/2007#,#MAR/05/2007#,true);");
    d.Execute("INSERT INTO Repertorium (rodzaj,id_zlecenie,id_kategoria,id_jezyk,Czynnosc) VALUES (1,1,0,0,0)");
    // The numbering seed names no Rodzaj, so that column gets whatever setup gives it by default.
    d.Execute("INSERT INTO Repertorium (id_zlecenie,id_kategoria,id_jezyk,NumerAll,Numer,Rok) VALUES (0,0,0,0,0,2007)");

    // A null would fail the < 1 comparison, so Id_Klient_Primary must get a numeric default below
    // 1.
    EXPECT_EQ(count("SELECT count(*) as n FROM Klient WHERE Id_Klient_Primary < 1"), 1);
    EXPECT_EQ(count("SELECT count(*) as n FROM Zlecenie WHERE Zamkniete=false AND Zaplacone=false "
                    "AND Id_Zlecenie_Primary < 1 AND REC_TMP=true"),
              1);
    // Both rows count only if Zamkniete and Skreslone default to false, since a null matches no
    // comparison with false.
    EXPECT_EQ(count("SELECT count(*) as n FROM Repertorium WHERE Zamkniete=false AND Skreslone=false"), 2);
    // The seed has no kind: the register list (Rodzaj>0) leaves it out.
    EXPECT_EQ(count("SELECT count(*) as n FROM Repertorium WHERE Repertorium.Rodzaj>0"), 1);

    // Unlike the yes/no columns, Flaga, Numer and the fee must stay null with no default, while
    // PisemneLiczbaStron defaults to 0.
    auto entry = query("SELECT * FROM Repertorium WHERE Rodzaj=1");
    EXPECT_TRUE(entry->FieldByName("Flaga").IsNull()); // no flag icon until one is set
    EXPECT_TRUE(entry->FieldByName("Numer").IsNull()); // numbered on confirmation
    EXPECT_TRUE(entry->FieldByName("PobraneWynagrodzenie").IsNull());
    EXPECT_EQ(entry->FieldByName("PisemneLiczbaStron").AsInteger(), 0);
    auto order = query("SELECT * FROM Zlecenie");
    // The literal #MAR/05/2007# must read back as 5 March 2007.
    EXPECT_EQ(order->FieldByName("DataPrzyjecia").AsDateTime(), QDate(2007, 3, 5));
    EXPECT_TRUE(order->FieldByName("DoZaplaty").IsNull());
}

TEST_F(Setup, TextColumnsSortInPolishOrderWithoutRegardToCase) {
    install::setupProgramFolder(folder);
    for (const char* name : {"Zaświadczenie", "Łódzki akt", "lista", "Akt urodzenia", "Legitymacja"})
        database().Execute(QString("INSERT INTO Kategoria (Kategoria) VALUES ('%1')").arg(name));
    auto q = query("SELECT * FROM Kategoria ORDER BY Kategoria.Kategoria");
    QStringList order;
    for (q->First(); !q->Eof(); q->Next()) order << q->FieldByName("Kategoria").AsString();
    // In raw code-point order "lista" and "Łódzki akt" would both come after "Zaświadczenie",
    // because lower-case l and Ł sort above Z. The expected order instead ignores case (Le before
    // li) and puts Ł right after L.
    EXPECT_EQ(order, QStringList({"Akt urodzenia", "Legitymacja", "lista", "Łódzki akt", "Zaświadczenie"}));
}

TEST_F(Setup, RunningAgainChangesNothingAndKeepsTheDataAndTheUsersFiles) {
    install::setupProgramFolder(folder);
    database().Execute("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
    database().Execute("UPDATE Tlumacz SET Nazwisko='Nowak' WHERE id_tlumacz=1");
    // Closes the connection so the database file is not held open while setup runs again and
    // checks it.
    db.reset();
    QByteArray tips = readBytes(folder + "Info.txt");
    // Raising the tip counter and replacing the template imitate user edits that a second run must
    // leave alone.
    tips.replace("Numer=0", "Numer=7");
    writeBytes(folder + "Info.txt", tips);
    writeBytes(folder + "Data/Szablony/Default.doc", "{\\rtf1 my own template}");
    // Byte snapshots: any change to the registry or aliases file fails the comparisons below.
    const QByteArray registryBefore = readBytes(platform::registryFilePath());
    const QByteArray aliasesBefore = readBytes(platform::aliasesFilePath());

    const install::SetupReport again = install::setupProgramFolder(folder);

    // A second run must create nothing, and every laid-out file must be listed as kept.
    EXPECT_TRUE(again.created.isEmpty()) << again.created.join("\n").toStdString();
    for (const char* file : kLaidOut) EXPECT_TRUE(again.kept.contains(folder + file)) << file;
    EXPECT_EQ(readBytes(folder + "Info.txt"), tips);
    EXPECT_EQ(readBytes(folder + "Data/Szablony/Default.doc"), QByteArray("{\\rtf1 my own template}"));
    EXPECT_EQ(readBytes(platform::registryFilePath()), registryBefore);
    EXPECT_EQ(readBytes(platform::aliasesFilePath()), aliasesBefore);
    // The category inserted earlier and the renamed translator show the database was neither
    // recreated nor reseeded.
    EXPECT_EQ(count("SELECT count(*) as n FROM Kategoria"), 1);
    EXPECT_EQ(query("SELECT * FROM Tlumacz")->FieldByName("Nazwisko").AsString(), "Nowak");
}

TEST_F(Setup, AFolderInUseGetsOnlyWhatIsMissing) {
    // An extra year folder and a custom help.htm make the folder look as if it is already in use.
    ASSERT_TRUE(QDir().mkpath(folder + "Data/2007"));
    writeBytes(folder + "help.htm", "own help");
    // The folder is passed without its trailing slash, yet the report entries and the registry
    // Path checked below still carry it.
    const install::SetupReport report = install::setupProgramFolder(folder.chopped(1)); // no "/"

    // Folders and files that already exist go to kept; only the missing ones go to created.
    EXPECT_TRUE(report.kept.contains(folder));
    EXPECT_TRUE(report.kept.contains(folder + "Data/"));
    EXPECT_TRUE(report.kept.contains(folder + "help.htm"));
    EXPECT_TRUE(report.created.contains(folder + "Data/TEMP/"));
    EXPECT_TRUE(report.created.contains(folder + "Repertorium.db"));
    EXPECT_EQ(readBytes(folder + "help.htm"), QByteArray("own help"));
    EXPECT_TRUE(QFileInfo(folder + "Data/2007").isDir());
    EXPECT_EQ(registryPath(), folder);
}

TEST_F(Setup, ARegistryPathOfAnotherFolderIsReplacedByTheNewOne) {
    {
        // The scope closes this registry handle before setup runs.
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\MorvenWare\\Travenko", true));
        reg.WriteString("Path", "/somewhere/else/");
        // An unrelated value in the same key shows that setup rewrites only Path.
        reg.WriteInteger("WindowWidth", 900);
    }
    install::setupProgramFolder(folder);
    EXPECT_EQ(registryPath(), folder);
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\MorvenWare\\Travenko", false));
    EXPECT_EQ(reg.ReadInteger("WindowWidth"), 900); // the other settings stay
}

TEST_F(Setup, TheTipsFileIsWindows1250WithEveryTip) {
    install::setupProgramFolder(folder);
    const QByteArray bytes = readBytes(folder + "Info.txt");
    // A Windows-1250 decoder with no error means the bytes are valid in that encoding.
    QStringDecoder decode("windows-1250");
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
    // UTF-8 bytes decoded as Windows-1250 would not give this word, so finding it confirms the
    // encoding.
    EXPECT_TRUE(text.contains(QString("każdym"))) << "Polish letters as Windows-1250";

    platform::TIniFile ini(folder + "Info.txt");
    const int maks = ini.ReadInteger("Ustawienia", "Maks", 0);
    // Tips are i1 to iMaks in section Info, each non-empty, and iMaks+1 is absent, so Maks equals
    // the tip count exactly.
    EXPECT_GE(maks, 8);
    // Defaults of -1 and true make a missing key fail, so these checks require Numer=0 and
    // Niepokazuj=false to be written.
    EXPECT_EQ(ini.ReadInteger("Ustawienia", "Numer", -1), 0);
    EXPECT_FALSE(ini.ReadBool("Ustawienia", "Niepokazuj", true));
    for (int i = 1; i <= maks; ++i)
        EXPECT_FALSE(ini.ReadString("Info", QString("i%1").arg(i), "").trimmed().isEmpty()) << i;
    EXPECT_EQ(ini.ReadString("Info", QString("i%1").arg(maks + 1), ""), "");
}

TEST_F(Setup, TheTemplateIsAnRtfDocumentAndTheHelpPageDeclaresItsCharset) {
    install::setupProgramFolder(folder);
    const QByteArray doc = readBytes(folder + "Data/Szablony/Default.doc");
    EXPECT_TRUE(doc.startsWith("{\\rtf1")) << doc.left(20).toStdString();
    // Equal brace counts are a cheap check that the RTF groups are balanced, not a full parse.
    EXPECT_EQ(doc.count('{'), doc.count('}'));

    const QByteArray help = readBytes(folder + "help.htm");
    EXPECT_TRUE(help.contains("charset=utf-8"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(help);
    // The help page must both declare UTF-8 and decode as UTF-8 without error.
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(text.contains(QString("Panel okresu")));
}

TEST_F(Setup, FailuresAreReportedAndLeaveNoPathBehind) {
    // The folder's place is taken by a file.
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("home")));
    // A file sits where the folder should be, since chopped(1) drops the slash. Setup must throw
    // platform::Error and leave no registry Path.
    writeBytes(folder.chopped(1), "not a folder");
    EXPECT_THROW(install::setupProgramFolder(folder), platform::Error);
    EXPECT_EQ(registryPath(), "");

    // The installation's own files are missing: nothing is laid out.
    QTemporaryDir emptyAssets;
    // Pointing the assets at an empty directory makes the installation files missing. Setup must
    // then throw without leaving the folder, the registry Path or the alias.
    qputenv("TRAVENKO_ASSETS", QFile::encodeName(emptyAssets.path()));
    const QString other = tmp.filePath("other/Travenko/");
    EXPECT_THROW(install::setupProgramFolder(other), platform::Error);
    EXPECT_FALSE(QFileInfo::exists(other));
    EXPECT_EQ(registryPath(), "");
    EXPECT_FALSE(platform::readAlias("Repertorium").exists);
}

TEST_F(Setup, CreateDatabaseNeverTouchesAnExistingFile) {
    const QString file = tmp.filePath("x.db");
    writeBytes(file, "precious");
    // createDatabase must refuse an existing path with DatabaseError rather than overwrite it, and
    // the file's bytes must stay the same.
    EXPECT_THROW(install::createDatabase(file), platform::DatabaseError);
    EXPECT_EQ(readBytes(file), QByteArray("precious"));
}

} // namespace

// A program folder whose name Windows-1250 cannot hold: the connection settings are UTF-8, so
// the register opens there, and setup run again finds everything in place.
TEST_F(Setup, AFolderNamedInAnyScriptWorks) {
    // The folder name holds characters that, per the comment above, Windows-1250 cannot encode.
    folder = tmp.filePath(QString::fromUtf8("home/Тревенко ñø å \xF0\x9F\x93\x9A")) + "/";
    install::setupProgramFolder(folder);

    const QByteArray bytes = readBytes(platform::aliasesFilePath());
    // The aliases file must contain the folder's UTF-8 bytes, and reading the alias back must give
    // the same path.
    EXPECT_TRUE(bytes.contains(folder.toUtf8())) << bytes.toStdString();
    EXPECT_EQ(platform::readAlias("Repertorium").databaseFile, folder + "Repertorium.db");
    EXPECT_EQ(count("SELECT count(*) as n FROM Tlumacz"), 1);
    // Closes the connection before setup runs again over the same folder.
    db.reset();

    const install::SetupReport again = install::setupProgramFolder(folder);
    EXPECT_TRUE(again.created.isEmpty()) << again.created.join("\n").toStdString();
    // The second run must create nothing and leave the aliases file byte for byte as it was.
    EXPECT_EQ(readBytes(platform::aliasesFilePath()), bytes);
}

// Connection settings written by an older version in Windows-1250 are still read.
TEST_F(Setup, AnAliasesFileInWindows1250IsStillRead) {
    QDir().mkpath(tmp.filePath("config"));
    // The section uses CRLF line endings. The bytes after /home/ are in Windows-1250, and
    // readAlias must return the path shown in the check below.
    writeBytes(platform::aliasesFilePath(),
               "[Repertorium]\r\nDatabase=/home/\xA3\xF3"
               "d\x9F/Repertorium.db\r\nPassword=\r\n");
    EXPECT_EQ(platform::readAlias("Repertorium").databaseFile, QString::fromUtf8("/home/Łódź/Repertorium.db"));
}
