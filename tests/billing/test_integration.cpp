// Bills and invoices through the ledger program's invoicing module, with the integration on:
// the client copied into the ledger database once, the exchange file Dokument.TMP, the module
// function called with its id, the answer stored in the order, the step trace Log.txt; and the
// integration's settings on the settings page. The module is a stand-in built with the tests
// (stub_module/) that records every call and answers as stub.cfg says; the ledger database is
// a fixture of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include "BillingFixture.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Registry.h"

using namespace billingtest;

namespace {

const QString kKluczModulu = QStringLiteral("SOFTWARE\\MorvenWare\\Bilvenor");

class IntegrationTest : public BillingFixture {
protected:
    // This test program run again as the program that is killed in the middle of a bill.
    static bool killed() { return !qEnvironmentVariableIsEmpty("TRAVENKO_LEDGER_KILL"); }

    void SetUp() override {
        if (killed()) {
            useInheritedFolder();
            platform::setClock(now);
            return;
        }
        BillingFixture::SetUp();
        const QString root = QDir::cleanPath(programFolder + "..");
        ledgerFile = root + "/ksiegi.db";
        ledgerExec(
            QStringLiteral(
                "CREATE TABLE Rodzaj (id_Rodzaj INTEGER PRIMARY KEY, Rodzaj TEXT, Rodzaj_KP TEXT, Rodzaj_Dokument TEXT);"
                "INSERT INTO Rodzaj VALUES (3, 'Sprzedaż usług', 'P', 'F'), (4, 'Usługi tłumaczeniowe', 'P', 'F'), "
                "(7, 'Rachunki za tłumaczenia', 'P', 'R'), (9, 'Zakup materiałów', 'K', 'F');"
                "CREATE TABLE Klient (Id_Klient INTEGER PRIMARY KEY AUTOINCREMENT, Nazwisko TEXT, NIP TEXT, REGON TEXT, "
                "Kraj TEXT, Miejscowosc TEXT, KodPocztowy TEXT, Ulica TEXT, Dom TEXT, Lokal TEXT, Telefon TEXT, Fax TEXT, "
                "Email TEXT, OsobaKontaktowa TEXT, Id_Klient_Primary INTEGER);"
                "INSERT INTO Klient (Id_Klient, Nazwisko, Id_Klient_Primary) VALUES (40, 'Klient księgowy', 0);"),
            true);
        platform::writeAlias(QStringLiteral("Morven_KPiR"), ledgerFile, QString());

        moduleFolder = root + "/Bilvenor";
        ASSERT_TRUE(QDir().mkpath(moduleFolder));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BILVENOR_STUB), moduleFolder + "/Bilvenor.so"));
        exchangeFile = moduleFolder + "/Dokument.TMP";
        {
            platform::TRegistry r;
            r.OpenKey(kKluczModulu, true);
            r.WriteString(QStringLiteral("Path"), moduleFolder);
        }
        regWriteInt("IntegracjaKPiR", 1);
        regWriteInt("Id_RodzajKsiegowania", 4);
        regWriteString("RodzajKsiegowania", QStringLiteral("Usługi tłumaczeniowe"));
    }

    // The ledger is opened as the ledger program's file, so the fixture keeps its journal mode.
    void ledgerExec(const QString& sql, bool create = false) {
        sqlite3* db = platform::openSqlite(ledgerFile, create, false);
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString message = err ? QString::fromUtf8(err) : QString();
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
    }
    QString ledger(const QString& sql) {
        sqlite3* db = platform::openSqlite(ledgerFile, false, false);
        sqlite3_stmt* st = nullptr;
        QString out;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    // What the stand-in module does at its next calls.
    void configure(int result, const QString& numer, const QString& id) {
        QFile f(moduleFolder + "/stub.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringEncoder encoder("windows-1250");
        f.write(encoder.encode(QStringLiteral("result=%1\nNumer=%2\nId_faktura=%3\n").arg(result).arg(numer, id)));
    }
    // The module answers a number and no id.
    void configure(int result, const QString& numer) {
        QFile f(moduleFolder + "/stub.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringEncoder encoder("windows-1250");
        f.write(encoder.encode(QStringLiteral("result=%1\nNumer=%2\n").arg(result).arg(numer)));
    }
    // The module's calls so far, "<function> <id> <path>".
    QStringList calls() {
        QString text = readText(moduleFolder + "/calls.txt");
        if (text == "<missing>") return {};
        QStringList out = text.split('\n');
        out.removeAll(QString());
        return out;
    }
    QString call(const char* function, int id) {
        return QString::fromLatin1(function) + ' ' + QString::number(id) + ' ' + exchangeFile;
    }
    // The lines of an INI file (the exchange file as it was at call n, or as it is now).
    QStringList iniLines(const QString& path) {
        QStringList out;
        for (QString l : readText(path).split('\n')) {
            if (l.endsWith('\r')) l.chop(1);
            if (!l.isEmpty()) out << l;
        }
        return out;
    }
    QStringList atCall(int n) { return iniLines(moduleFolder + "/call" + QString::number(n) + ".TMP"); }
    QString order(const char* columns, int id) {
        return scalar(
            QStringLiteral("SELECT %1 FROM Zlecenie WHERE Id_Zlecenie=%2").arg(QString::fromLatin1(columns)).arg(id));
    }
    QString clientPrimary() { return scalar("SELECT Id_Klient_Primary FROM Klient WHERE Id_Klient=1"); }
    QString log() { return readText(programFolder + "Log.txt"); }
    // The value of a column in the order list's row of an order, without moving the list.
    QString listed(int id, const char* column) {
        platform::TQuery* q = main->QZlecenia;
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellInt(r, q->FieldIndex("Id_Zlecenie")) == id) return q->cellText(r, q->FieldIndex(column));
        return QStringLiteral("<not listed>");
    }
    QByteArray registryBytes() { return readBytes(platform::registryFilePath()); }

    QString ledgerFile, moduleFolder, exchangeFile;
};

const QString kDzis = QStringLiteral("15-12-2026 | ");
const QString kKopia = QStringLiteral(
    "wstaw klienta do bazy | klient wstawiony | wyszukaj id_klient | id_klient znaleziony | "
    "zapisz id_klient_primary | zapisano id_klient_primary | ");
const QString kIstnieje = QStringLiteral("istnieje id_klient_primary | ");
const QString kModul = QStringLiteral("buduj ini | zbudowano ini | wczytaj dll | ");

TEST_F(IntegrationTest, TheFirstInvoiceCopiesTheClientAndTheSecondEditsTheDocument) {
    start();
    configure(1, QStringLiteral("FV/7/2026 Łódź"), QStringLiteral("15"));
    pickOrder(kPisemne);
    issue(true);
    EXPECT_TRUE(messages->modalsShown.isEmpty());
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();

    // The client went into the ledger once, with all its particulars, and the register knows
    // the ledger's id.
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "2");
    EXPECT_EQ(ledger("SELECT Id_Klient || '|' || Nazwisko || '|' || NIP || '|' || REGON || '|' || Kraj || '|' || "
                     "Miejscowosc || '|' || KodPocztowy || '|' || Ulica || '|' || Dom || '|' || Lokal || '|' || "
                     "Telefon || '|' || Fax || '|' || Email || '|' || OsobaKontaktowa || '|' || Id_Klient_Primary "
                     "FROM Klient WHERE Id_Klient<>40"),
              "41|Kowalski & Syn Sp. z o.o.|123-456-78-90|123456785|Polska|Łódź|90-001|Piotrkowska|12|3|42 123|"
              "42 124|biuro@kowalski.pl|Jan O'Brien|1");
    EXPECT_EQ(clientPrimary(), "41");

    // A new invoice for the ledger's client, with the order's items in the exchange file.
    EXPECT_EQ(calls(), (QStringList{call("WystawFakture", 41)}));
    EXPECT_EQ(atCall(1), (QStringList{"[Rachunek]",
                                      "DataWystawienia=15-12-2026",
                                      "Numer=",
                                      "Uwagi=",
                                      "Pozycje=3",
                                      "Id_faktura=0",
                                      "[Pozycja_1]",
                                      "Lp=1",
                                      "Id_Rodzaj=4",
                                      "Towar=Dyplom",
                                      "Cena_Jedn=33,33",
                                      "Ilosc=3",
                                      "Jedn_Miary=str.",
                                      "Cena_Netto=100",
                                      "Stawka_Vat=",
                                      "Wartosc_Vat=",
                                      "Cena_Brutto=",
                                      "[Pozycja_2]",
                                      "Lp=2",
                                      "Id_Rodzaj=4",
                                      "Towar=Akt urodzenia",
                                      "Cena_Jedn=25,25",
                                      "Ilosc=2",
                                      "Jedn_Miary=str.",
                                      "Cena_Netto=50,5",
                                      "Stawka_Vat=",
                                      "Wartosc_Vat=",
                                      "Cena_Brutto=",
                                      "[Pozycja_3]",
                                      "Lp=3",
                                      "Id_Rodzaj=4",
                                      "Towar=Akt urodzenia",
                                      "Cena_Jedn=0",
                                      "Ilosc=0",
                                      "Jedn_Miary=str.",
                                      "Cena_Netto=0,5",
                                      "Stawka_Vat=",
                                      "Wartosc_Vat=",
                                      "Cena_Brutto="}));

    // The module's answer is stored, and the list shows it.
    EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kPisemne), "FV/7/2026 Łódź|15");
    EXPECT_EQ(listed(kPisemne, "Faktura"), "FV/7/2026 Łódź");
    EXPECT_EQ(log(), kDzis + kKopia + kModul + "Koniec");
    EXPECT_EQ(main->UchwytBiblioteki, nullptr);
    EXPECT_FALSE(main->DatabaseInterface->Connected());
    EXPECT_EQ(main->ASK->DatabaseName, "RepertoriumDB");

    // The second invoice of the order edits the module's document; the client is not copied.
    configure(1, QStringLiteral("FV/7/2026 kor."), QStringLiteral("16"));
    pickOrder(kPisemne);
    issue(true);
    EXPECT_EQ(calls(), (QStringList{call("WystawFakture", 41), call("WystawFaktureEdit", 15)}));
    EXPECT_TRUE(atCall(2).contains("Id_faktura=15"));
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "2");
    EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kPisemne), "FV/7/2026 kor.|16");
    EXPECT_EQ(log(), kDzis + kIstnieje + kModul + "Koniec");
}

TEST_F(IntegrationTest, AFailedBillStoresNothingAndTheRetryDoesNotCopyTheClientAgain) {
    // What an earlier use left in the exchange file is gone: the file is written afresh.
    {
        QFile f(exchangeFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Rachunek]\r\nId_faktura=99\r\nInne=x\r\nPozycje=7\r\n[Pozycja_9]\r\nLp=9\r\n");
    }
    start();
    configure(0, QStringLiteral("R/1/2026"), QStringLiteral("5"));
    pickOrder(kUstne);
    const int row = main->QZlecenia->RecNo();
    issue(false);
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(calls(), (QStringList{call("WystawRachunek", 41)}));
    EXPECT_EQ(atCall(1), (QStringList{"[Rachunek]", "DataWystawienia=15-12-2026", "Numer=", "Uwagi=", "Pozycje=0"}));
    EXPECT_EQ(order("ifnull(Faktura, 'NULL') || '|' || Id_Zlecenie_Primary", kUstne), "NULL|0");
    EXPECT_EQ(main->QZlecenia->RecNo(), row);
    EXPECT_EQ(clientPrimary(), "41");
    // A bill keeps no trace.
    EXPECT_FALSE(QFile::exists(programFolder + "Log.txt"));

    // The order list still holds the client as not copied; the retry reads the register afresh.
    configure(1, QStringLiteral("R/1/2026"), QStringLiteral("5"));
    issue(false);
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient WHERE Id_Klient_Primary=1"), "1");
    EXPECT_EQ(calls(), (QStringList{call("WystawRachunek", 41), call("WystawRachunek", 41)}));
    EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kUstne), "R/1/2026|5");
}

// The program killed in the middle of a bill: the ledger has committed the client's copy, the
// register dies at the commit that would note the ledger's id.
TEST_F(IntegrationTest, DISABLED_KilledBeforeTheRegisterNotesTheLedgersId) {
    if (!killed()) GTEST_SKIP();
    start();
    pickOrder(kUstne);
    sqlite3_commit_hook(
        platform::TDatabase::byName(QStringLiteral("RepertoriumDB"))->handle(),
        [](void*) -> int {
            ::raise(SIGKILL);
            return 0;
        },
        nullptr);
    issue(false);
    ADD_FAILURE() << "the program was not killed";
}

TEST_F(IntegrationTest, AKillAfterTheLedgersCommitNeverMakesASecondLedgerClient) {
    configure(1, QStringLiteral("F/1/2026"), QStringLiteral("5"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("TRAVENKO_LEDGER_KILL"), QStringLiteral("1"));
    const std::unique_ptr<QProcess> p =
        startThisTestProgram(QStringLiteral("IntegrationTest.DISABLED_KilledBeforeTheRegisterNotesTheLedgersId"), env);
    ASSERT_TRUE(p->waitForFinished(60000));
    ASSERT_EQ(p->exitStatus(), QProcess::CrashExit)
        << p->readAllStandardOutput().toStdString() << p->readAllStandardError().toStdString();
    // What the kill leaves: the ledger holds the client, the register does not know his id.
    EXPECT_EQ(ledger("SELECT count(*) || '|' || max(Id_Klient) FROM Klient WHERE Id_Klient_Primary=1"), "1|41");
    EXPECT_EQ(clientPrimary(), "0");
    EXPECT_TRUE(calls().isEmpty());

    // The next start and the next document: the ledger's client is found and noted, not copied.
    start();
    pickOrder(kUstne);
    issue(true);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "2");
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient WHERE Id_Klient_Primary=1"), "1");
    EXPECT_EQ(clientPrimary(), "41");
    EXPECT_EQ(calls(), (QStringList{call("WystawFakture", 41)}));
    EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kUstne), "F/1/2026|5");
    EXPECT_EQ(log(), kDzis +
                         "wstaw klienta do bazy | wyszukaj id_klient | id_klient znaleziony | "
                         "zapisz id_klient_primary | zapisano id_klient_primary | " +
                         kModul + "Koniec");
}

struct PositionsCase {
    const char* what;
    int order;
    const char* pozycje;
};

// The item query joins every entry to its category and kind of translation: an oral entry
// (category and kind 0) and a struck-out entry give no position.
TEST_F(IntegrationTest, OrdersWithoutBillableEntriesGiveNoPositions) {
    const PositionsCase cases[] = {
        {"all entries struck out", kSkreslone, "Pozycje=0"},
        {"oral entries", kUstne, "Pozycje=0"},
    };
    start();
    int n = 0;
    for (const PositionsCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(exchangeFile);
        configure(0, QString(), QString());
        pickOrder(c.order);
        issue(true);
        ++n;
        const QStringList file = atCall(n);
        EXPECT_TRUE(file.contains(QString::fromLatin1(c.pozycje)));
        EXPECT_TRUE(file.filter("[Pozycja_").isEmpty());
    }
}

TEST_F(IntegrationTest, AModuleThatCannotBeLoadedEndsWithTheErrorBox) {
    ASSERT_TRUE(QFile::remove(moduleFolder + "/Bilvenor.so"));
    start();
    pickOrder(kPisemne);
    issue(true);
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains(moduleFolder + "/Bilvenor.so")) << messages->errors()[0].toStdString();
    EXPECT_EQ(log(), kDzis + kKopia + kModul);
    EXPECT_TRUE(iniLines(exchangeFile).contains("Pozycje=3"));
    EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kPisemne), "R/5/2026|0");
    EXPECT_EQ(main->UchwytBiblioteki, nullptr);
}

TEST_F(IntegrationTest, AClientNotFoundInTheLedgerAfterTheCopyEndsBeforeAnythingIsStored) {
    // The ledger loses the register's id of a client it is given.
    ledgerExec(
        QStringLiteral("CREATE TRIGGER lose AFTER INSERT ON Klient BEGIN "
                       "UPDATE Klient SET Id_Klient_Primary=-1 WHERE Id_Klient=NEW.Id_Klient; END;"));
    start();
    pickOrder(kPisemne);
    issue(true);
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("nie został w niej odnaleziony")) << messages->errors()[0].toStdString();
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "1");
    EXPECT_EQ(clientPrimary(), "0");
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_FALSE(QFile::exists(exchangeFile));
    EXPECT_EQ(log(), kDzis + "wstaw klienta do bazy | klient wstawiony | wyszukaj id_klient | ");
    EXPECT_FALSE(main->DatabaseInterface->Connected());
    EXPECT_EQ(main->ASK->DatabaseName, "RepertoriumDB");
}

// The ledger database belongs to the ledger program: showing the settings page (which fills
// the booking kinds from it) and copying a client into it leave its journal mode as it was.
TEST_F(IntegrationTest, TheLedgerKeepsItsJournalMode) {
    ASSERT_EQ(ledger("PRAGMA journal_mode"), "delete");
    start();
    main->System->setCurrentWidget(main->Ustawienia);
    settle();
    ASSERT_EQ(main->Rodzaj->count(), 1); // read from the ledger
    EXPECT_EQ(ledger("PRAGMA journal_mode"), "delete");

    main->System->setCurrentWidget(main->Zlecenia);
    settle();
    configure(1, QStringLiteral("R/1/2026"), QStringLiteral("3"));
    pickOrder(kPisemne);
    issue(false);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(clientPrimary(), "41");
    EXPECT_EQ(ledger("PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(QFile::exists(ledgerFile + "-wal"));
}

// An invoice of one order leaves its Id_faktura in the exchange file; a bill of another order
// whose module answers with a number alone never takes that id for its own, so its next bill
// is issued anew instead of editing the other order's document.
TEST_F(IntegrationTest, AnIdLeftInTheExchangeFileByAnEarlierCallIsNeverUsed) {
    start();
    configure(1, QStringLiteral("FV/5/2026"), QStringLiteral("15"));
    pickOrder(kPisemne);
    issue(true);
    ASSERT_EQ(order("Id_Zlecenie_Primary", kPisemne), "15");
    ASSERT_TRUE(iniLines(exchangeFile).contains("Id_faktura=15"));

    configure(1, QStringLiteral("R/6/2026"));
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(n);
        pickOrder(kUstne);
        issue(false);
        EXPECT_TRUE(atCall(n).filter("Id_faktura").isEmpty());
        EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kUstne), "R/6/2026|0");
    }
    EXPECT_EQ(calls(),
              (QStringList{call("WystawFakture", 41), call("WystawRachunek", 41), call("WystawRachunek", 41)}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// A character outside Windows-1250 reaches the module as "?", never as the byte 0x1A that ends
// a file read in text mode.
TEST_F(IntegrationTest, ACharacterOutsideTheCodePageIsWrittenAsAQuestionMark) {
    exec(QStringLiteral("UPDATE Kategoria SET Kategoria='Диплом € 😀 Łódź' WHERE Id_Kategoria=2"));
    start();
    configure(0, QString(), QString());
    pickOrder(kPisemne);
    issue(false);
    const QByteArray sent = readBytes(moduleFolder + "/call1.TMP");
    EXPECT_TRUE(
        sent.contains("\r\nTowar=?????? \x80 ? \xA3\xF3"
                      "d\x9F\r\n"))
        << sent.toStdString();
    EXPECT_FALSE(sent.contains('\x1A'));
}

struct EmptyFolderCase {
    const char* what;
    bool invoice;
    const char* path;
    const char* trace;
};

// Without the module's folder the exchange file and the module would be looked for in the root
// folder: the command ends with the error box naming the setting, before anything is written.
TEST_F(IntegrationTest, AnEmptyModuleFolderEndsWithTheErrorBoxBeforeAnythingIsWritten) {
    const EmptyFolderCase cases[] = {
        {"invoice, empty Path", true, "", "15-12-2026 | "},
        {"bill, blank Path", false, "   ", "<missing>"},
    };
    ASSERT_FALSE(QFile::exists("/Dokument.TMP"));
    start();
    for (const EmptyFolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(programFolder + "Log.txt");
        messages->clearRecord();
        {
            platform::TRegistry r;
            r.OpenKey(kKluczModulu, true);
            r.WriteString(QStringLiteral("Path"), QString::fromLatin1(c.path));
        }
        pickOrder(kPisemne);
        issue(c.invoice);
        ASSERT_EQ(messages->errors().size(), 1);
        EXPECT_EQ(messages->errors()[0],
                  "Nie ustawiono folderu modułu fakturowania: wartość Path w kluczu "
                  "HKEY_LOCAL_MACHINE\\SOFTWARE\\MorvenWare\\Bilvenor jest pusta.");
        EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "1");
        EXPECT_EQ(clientPrimary(), "0");
        EXPECT_TRUE(calls().isEmpty());
        EXPECT_FALSE(QFile::exists(exchangeFile));
        EXPECT_FALSE(QFile::exists("/Dokument.TMP"));
        EXPECT_EQ(order("Faktura || '|' || Id_Zlecenie_Primary", kPisemne), "R/5/2026|0");
        EXPECT_EQ(readText(programFolder + "Log.txt"), QString::fromLatin1(c.trace));
    }
}

// The ledger refuses to commit the copied client (a full disk does that): the register keeps
// no id the ledger never stored, so the client copied next cannot be handed the same ledger
// record; the retry copies the client and both databases agree.
TEST_F(IntegrationTest, ALedgerCommitThatFailsLeavesBothDatabasesAsTheyWere) {
    exec(QStringLiteral("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (2, 'Zielińska')"));
    exec(
        QStringLiteral("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, "
                       "DoZaplaty) VALUES (5, 2, 2, 9, 2026, '2026-12-10', 10)"));
    start();
    configure(1, QStringLiteral("R/1/2026"), QStringLiteral("0"));
    pickOrder(kUstne);
    bool refused = false;
    const auto refuse = QObject::connect(main->ASK, &platform::TQuery::opened, [&] {
        if (refused || !main->DatabaseInterface->Connected()) return;
        sqlite3_commit_hook(
            main->DatabaseInterface->handle(), [](void*) { return 1; }, nullptr);
        refused = true;
    });
    issue(false);
    QObject::disconnect(refuse);
    ASSERT_TRUE(refused);
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_EQ(clientPrimary(), "0");
    EXPECT_EQ(ledger("SELECT count(*) FROM Klient"), "1");
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_FALSE(main->DatabaseInterface->Connected());

    // The next client copied gets the next ledger record ...
    messages->clearRecord();
    pickOrder(5);
    issue(false);
    EXPECT_EQ(scalar("SELECT Id_Klient_Primary FROM Klient WHERE Id_Klient=2"), "41");
    // ... and the first client, tried again, a record of its own.
    pickOrder(kUstne);
    issue(false);
    EXPECT_EQ(clientPrimary(), "42");
    EXPECT_EQ(ledger("SELECT Nazwisko FROM Klient WHERE Id_Klient=42"), "Kowalski & Syn Sp. z o.o.");
    EXPECT_EQ(calls(), (QStringList{call("WystawRachunek", 41), call("WystawRachunek", 42)}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// The group "Parametry": checking the box fills the booking kinds from the ledger by the kind
// of document and stores nothing; a pick stores the five values; unchecking stores at once.
TEST_F(IntegrationTest, TheSettingsFillTheBookingKindsAndStoreThemOnAPickOnly) {
    regWriteInt("IntegracjaKPiR", 0);
    start();
    main->System->setCurrentWidget(main->Ustawienia);
    settle();
    auto items = [this] {
        QStringList out;
        for (int i = 0; i < main->Rodzaj->count(); ++i) out << main->Rodzaj->itemText(i);
        return out;
    };
    auto visible = [this] {
        QStringList out;
        for (QAction* a : {main->WystawFakture, main->WystawRachunek, main->WystawFakture1, main->WystawRachunek1,
                           main->WystawfakturVAT1, main->Wystawrachunek2})
            if (a->isVisible()) out << a->objectName();
        return out;
    };
    ASSERT_TRUE(main->IntegracjaKPiR->isEnabled());
    EXPECT_FALSE(main->IntegracjaKPiR->isChecked());
    EXPECT_FALSE(main->Rodzaj->isEnabled());
    EXPECT_TRUE(main->iRachunki->isChecked());
    const QByteArray before = registryBytes();

    main->IntegracjaKPiR->click();
    EXPECT_TRUE(main->Rodzaj->isEnabled());
    EXPECT_TRUE(main->LRodzaj->isEnabled());
    EXPECT_TRUE(main->iFaktury->isEnabled());
    EXPECT_EQ(items(), (QStringList{"Rachunki za tłumaczenia"}));
    EXPECT_EQ(main->IdRodzajowKsiegowania, (std::vector<int>{7}));
    EXPECT_EQ(main->Rodzaj->currentIndex(), -1);
    EXPECT_EQ(visible(), (QStringList{"WystawRachunek", "WystawRachunek1", "WystawfakturVAT1", "Wystawrachunek2"}));
    EXPECT_EQ(registryBytes(), before);

    main->iFaktury->click();
    EXPECT_EQ(items(), (QStringList{"Sprzedaż usług", "Usługi tłumaczeniowe"}));
    EXPECT_EQ(main->IdRodzajowKsiegowania, (std::vector<int>{3, 4}));
    EXPECT_EQ(main->Rodzaj->currentIndex(), -1);
    EXPECT_EQ(visible(), (QStringList{"WystawFakture", "WystawFakture1", "WystawfakturVAT1", "Wystawrachunek2"}));
    EXPECT_EQ(registryBytes(), before);
    EXPECT_FALSE(main->DatabaseInterface->Connected());
    EXPECT_EQ(main->ASK->DatabaseName, "RepertoriumDB");

    main->Rodzaj->setCurrentIndex(1);
    emit main->Rodzaj->activated(1);
    EXPECT_EQ(regInt("Id_RodzajKsiegowania"), 4);
    EXPECT_EQ(regString("RodzajKsiegowania"), "Usługi tłumaczeniowe");
    EXPECT_EQ(regInt("iFaktury"), 1);
    EXPECT_EQ(regInt("iRachunki"), 0);
    EXPECT_EQ(regInt("IntegracjaKPiR"), 1);

    // Shown again, the page loads the stored choice.
    main->System->setCurrentWidget(main->Zlecenia);
    main->System->setCurrentWidget(main->Ustawienia);
    settle();
    EXPECT_TRUE(main->IntegracjaKPiR->isChecked());
    EXPECT_TRUE(main->iFaktury->isChecked());
    EXPECT_EQ(items(), (QStringList{"Sprzedaż usług", "Usługi tłumaczeniowe"}));
    EXPECT_EQ(main->Rodzaj->currentIndex(), 1);

    main->IntegracjaKPiR->click();
    EXPECT_EQ(regInt("IntegracjaKPiR"), 0);
    EXPECT_EQ(main->Rodzaj->count(), 0);
    EXPECT_FALSE(main->Rodzaj->isEnabled());
    EXPECT_FALSE(main->iRachunki->isEnabled());
    EXPECT_EQ(visible().size(), 6);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
