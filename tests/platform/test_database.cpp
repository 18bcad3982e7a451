// The database layer over a small temporary register: connections by alias, queries read
// into memory, fields by kind, parameters, the statement runner and the grid binding.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Grid.h"
#include "support/FailingDisk.h"

using namespace platform;

namespace {

// The declared types DATE, CURRENCY and YESNO and the PL collation are what the layer reads values
// by. Four clients and three orders: order 2 has a NULL amount and an empty invoice, and order 3
// has a NULL invoice. That way both NULL and empty text, and a missing amount, reach the readers.
const char* const schema =
    "CREATE TABLE Klient(Id_Klient INTEGER PRIMARY KEY AUTOINCREMENT, Nazwisko TEXT COLLATE PL,"
    " Miejscowosc TEXT COLLATE PL);"
    "CREATE TABLE Zlecenie(Id_Zlecenie INTEGER PRIMARY KEY AUTOINCREMENT, Id_Klient INTEGER,"
    " Numer INTEGER, DataPrzyjecia DATE, DoZaplaty CURRENCY, Zamkniete YESNO NOT NULL DEFAULT 0,"
    " Faktura TEXT COLLATE PL);"
    "INSERT INTO Klient VALUES(1,'Kowalski','Łódź'),(2,'Żółkiewski','Lublin'),"
    " (3,'O''Brien','Zabrze'),(4,'Nowak','Żywiec');"
    "INSERT INTO Zlecenie VALUES(1,1,10,'2007-03-05',123.5,1,'F/1'),"
    " (2,1,11,'2007-04-01',NULL,0,''),(3,2,12,'2006-12-31',99,0,NULL);";

// Each test gets a fresh database file built from the schema and an aliases file that points the
// alias at it. It also gets an open TDatabase, registered under the database name that queries and
// runners look up.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp stops the test before its body runs, so no test works without
        // its temporary directory.
        ASSERT_TRUE(dir.isValid());
        // The variable is set to a file inside the temporary directory and unset again in
        // TearDown.
        qputenv("TRAVENKO_ALIASES", QFile::encodeName(dir.filePath("aliases.ini")));
        file = dir.filePath("register.db");
        // The flag true is passed only here, where the file does not exist yet; the one-argument
        // calls further down refuse a missing file and create nothing.
        sqlite3* raw = openSqlite(file, true);
        char* err = nullptr;
        // The schema is run on a raw connection before any alias exists; on failure err holds the
        // engine's message, which is appended to the assertion.
        ASSERT_EQ(sqlite3_exec(raw, schema, nullptr, nullptr, &err), SQLITE_OK) << err;
        // The raw connection is closed before the layer opens the same file, so only the layer's
        // connection stays open.
        sqlite3_close(raw);
        writeAlias("Repertorium", file, "");
        database.AliasName = "Repertorium";
        // This is the name that TDatabase::byName finds, case-insensitively, and that queries and
        // runners reach the connection by.
        database.DatabaseName = "RepertoriumDB";
        database.Open();
    }
    void TearDown() override {
        // Closing here lets the connection go before the members are destroyed; dir is declared
        // first, so it is destroyed last, after the database.
        database.Close();
        qunsetenv("TRAVENKO_ALIASES");
    }

    void open(TQuery& q, const QString& text) {
        // Close and Clear come first so that a reused query runs only the new text and not the old
        // lines with the new ones appended.
        q.Close();
        q.SQL.Clear();
        // The statement is added one line at a time, the way multi-line SQL is built elsewhere in
        // these tests.
        for (const QString& line : text.split('\n')) q.SQL.Add(line);
        q.Open();
    }
    // One field of every row, read the way the program loops over a query.
    QStringList column(TQuery& q, const QString& field) {
        QStringList out;
        // Starting from First lets column be called more than once on the same query, as the two
        // calls at the GROUP BY query do. The query is left at Eof afterwards.
        q.First();
        while (!q.Eof()) {
            out << q.FieldByName(field).AsString();
            q.Next();
        }
        return out;
    }
    QStringList select(const QString& text, const QString& field) {
        // Each call uses a fresh query, which is destroyed on return, so nothing stays open
        // between assertions.
        TQuery q;
        open(q, text);
        return column(q, field);
    }
    void run(int kind, const QString& statement) {
        TUpdateSQL runner;
        // The slot is cleared first so the statement replaces any text it already held.
        runner.Slot(kind).Clear();
        runner.Slot(kind).Add(statement);
        runner.ExecSQL(kind);
    }

    // Declared before database so that it outlives the connection when the fixture is destroyed.
    QTemporaryDir dir;
    QString file;
    TDatabase database;
};

TEST_F(DatabaseTest, FieldsReadByTheirDeclaredKind) {
    TQuery q(nullptr, "QZlecenia");
    open(q, "SELECT *\nFROM Zlecenie\nORDER BY Id_Zlecenie");
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.objectName(), "QZlecenia");

    // Dates are shown day-month-year with dashes, so the stored 2007-03-05 reads 05-03-2007.
    EXPECT_EQ(q.FieldByName("DataPrzyjecia").AsString(), "05-03-2007");
    // Field lookup ignores case, and a DATE field also reads as a QDate.
    EXPECT_EQ(q.FieldByName("dataprzyjecia").AsDateTime(), QDate(2007, 3, 5));
    // Currency is shown with a comma as the decimal sign and without trailing zeros: 123.5 reads
    // "123,5".
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsString(), "123,5");
    EXPECT_DOUBLE_EQ(q.FieldByName("DOZAPLATY").AsFloat(), 123.5);
    // AsInteger rounds instead of cutting off: 123.5 gives 124.
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsInteger(), 124);
    // YESNO fields read as the words True and False, and as booleans.
    EXPECT_EQ(q.FieldByName("Zamkniete").AsString(), "True");
    EXPECT_TRUE(q.FieldByName("Zamkniete").AsBoolean());
    EXPECT_EQ(q.FieldByName("Numer").AsString(), "10");
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 10);
    EXPECT_EQ(q.FieldByName("Faktura").AsString(), "F/1");
    EXPECT_EQ(q.FieldByName("Numer").Kind(), FieldKind::Integer);
    EXPECT_EQ(q.FieldByName("DoZaplaty").Kind(), FieldKind::Currency);

    q.Next(); // the order without an amount
    // A NULL currency reads as an empty string and as 0.0, not as "0".
    EXPECT_TRUE(q.FieldByName("DoZaplaty").IsNull());
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsString(), "");
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName("Zamkniete").AsString(), "False");
    EXPECT_FALSE(q.FieldByName("Zamkniete").AsBoolean());
    EXPECT_EQ(q.FieldByName("Faktura").AsString(), "");
    q.Next();
    // NULL text reads the same as the empty text of the row before.
    EXPECT_EQ(q.FieldByName("Faktura").AsString(), ""); // NULL text
    // A whole amount is shown without a decimal part: 99, not "99,0".
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsString(), "99");
}

TEST_F(DatabaseTest, NavigationAndItsSignals) {
    TQuery q;
    QSignalSpy opened(&q, &TQuery::opened);
    QSignalSpy moved(&q, &TQuery::currentChanged);
    open(q, "SELECT Numer FROM Zlecenie ORDER BY Numer");
    // Open emits opened once and moves to row 0, which emits currentChanged once with that row
    // number.
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.takeFirst().at(0).toInt(), 0);

    EXPECT_FALSE(q.Eof());
    q.Next();
    q.Next();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_FALSE(q.Eof());
    // The first signal was taken out above, so the count of 2 is exactly the two Next calls.
    EXPECT_EQ(moved.count(), 2);
    q.Next(); // past the last row: end of data, the last row stays current
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 12);
    // The Next that fails at the end emits no currentChanged, because the row did not change.
    EXPECT_EQ(moved.count(), 2);

    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 11);
    q.First();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 0);
    q.Last();
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 12);
    // MoveBy and SetRecNo clamp to the valid range: -5 from row 2 stops at 0, and 7 stops at the
    // last row, 2.
    q.MoveBy(-5);
    EXPECT_EQ(q.RecNo(), 0);
    q.SetRecNo(7);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(column(q, "Numer"), QStringList({"10", "11", "12"}));
}

TEST_F(DatabaseTest, ClosedOrEmptyQueryReadsEmptyAndCountsZero) {
    TQuery q;
    // A RecNo of -1 means there is no current row. A closed query gives an empty field for any
    // name, while an open query raises on an unknown name, so once the query is open the lambda
    // asks for a real column.
    auto readsEmpty = [&q](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(q.RecordCount(), 0);
        EXPECT_TRUE(q.Eof());
        EXPECT_EQ(q.RecNo(), -1);
        const TField f = q.Active() ? q.FieldByName("Numer") : q.FieldByName("whatever");
        EXPECT_EQ(f.AsString(), "");
        EXPECT_EQ(f.AsInteger(), 0);
        EXPECT_EQ(f.AsFloat(), 0.0);
        EXPECT_FALSE(f.AsBoolean());
        EXPECT_FALSE(f.AsDateTime().isValid());
        // Navigating with no rows changes nothing and raises nothing, so RecNo stays at -1.
        q.Next();
        q.Last();
        q.SetRecNo(3);
        EXPECT_EQ(q.RecNo(), -1);
    };
    readsEmpty("never opened");
    // A SELECT that matches nothing still leaves the query active, and it reads exactly like a
    // query that was never opened.
    open(q, "SELECT Numer FROM Zlecenie WHERE Numer=999");
    EXPECT_TRUE(q.Active());
    readsEmpty("open, no rows");
    open(q, "SELECT Numer FROM Zlecenie");
    q.Close();
    readsEmpty("closed");
}

TEST_F(DatabaseTest, UnknownFieldOfAnOpenQueryRaises) {
    TQuery q;
    open(q, "SELECT * FROM Klient");
    try {
        // On an open query a missing field raises instead of reading empty. The message names the
        // field and suggests the file may come from another version of the program.
        q.FieldByName("REC_DATA");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(),
                  "W wyniku zapytania nie ma pola 'REC_DATA'.\n"
                  "Sprawdź, czy plik bazy danych jest bazą tej wersji programu.");
    }
}

TEST_F(DatabaseTest, JetStatementShapesRun) {
    // The statements use #-delimited dates, true and false, and like. The engine runs them as
    // written.
    const QString head =
        "SELECT distinct Zlecenie.Numer as numer, Klient.Nazwisko\n"
        "FROM (Zlecenie LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient)\n"
        "WHERE Zlecenie.Numer>0\n";
    struct Case {
        const char* where;
        QStringList numbers;
    };
    const Case cases[] = {
        {"", {"10", "11", "12"}},
        {"AND Zlecenie.DataPrzyjecia>=#03/2007# AND Zlecenie.DataPrzyjecia<#04/2007#", {"10"}},
        {"AND Zlecenie.DataPrzyjecia>=#MAR/05/2007#", {"10", "11"}},
        {"AND Zlecenie.DataPrzyjecia<=#12/31/2006#", {"12"}},
        {"AND Zlecenie.zamkniete=true", {"10"}},
        {"AND Zlecenie.zamkniete=false", {"11", "12"}},
        {"AND Klient.nazwisko like 'kowal%'", {"10", "11"}},
        {"AND Klient.nazwisko like 'ŻÓŁ%'", {"12"}},
        {"AND Klient.Miejscowosc like 'łódź'", {"10", "11"}},
        {"AND Zlecenie.Faktura like '%#%'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // head ends in a newline and the ORDER BY starts on one, so each extra condition sits on a
        // line of its own.
        EXPECT_EQ(select(head + QString::fromUtf8(c.where) + "\nORDER BY numer ASC", "numer"), c.numbers);
    }

    TQuery q;
    open(q,
         "SELECT Klient.Nazwisko, count(*) AS Ile\n"
         "FROM Zlecenie LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient\n"
         "GROUP BY Klient.Nazwisko\nORDER BY Klient.Nazwisko");
    // Groups come out in Polish order, K before Ż, and count(*) reads as text through AsString.
    EXPECT_EQ(column(q, "Nazwisko"), QStringList({"Kowalski", "Żółkiewski"}));
    EXPECT_EQ(column(q, "Ile"), QStringList({"2", "1"}));

    // Expressions without a declared type: their values decide; a date stays a date.
    open(q, "SELECT max(DataPrzyjecia) AS Ostatnia, sum(DoZaplaty) AS Suma FROM Zlecenie");
    // max over a DATE column still reads as a date in the display format, not as raw stored text.
    EXPECT_EQ(q.FieldByName("Ostatnia").AsString(), "01-04-2007");
    // sum skips the NULL amount: 123.5 + 99 = 222.5, shown as "222,5".
    EXPECT_EQ(q.FieldByName("Suma").AsString(), "222,5");
}

TEST_F(DatabaseTest, LargeResultsKeepEveryValue) {
    // Enough rows and text to fill several blocks of the in-memory result, and one value
    // larger than a text block.
    database.Execute("CREATE TABLE Duzo(Id INTEGER, Tekst TEXT, Kwota CURRENCY)");
    database.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<6000) "
        "INSERT INTO Duzo SELECT i, printf('wiersz %d %s', i, hex(zeroblob(50))), i*0.25 FROM n");
    // printf with %.*c repeats the character, which builds a single 1,500,000-character value.
    database.Execute("INSERT INTO Duzo VALUES(6001, printf('%.*c', 1500000, 'x'), NULL)");
    database.Execute("INSERT INTO Duzo VALUES(6002, 'ostatni', 1)");
    TQuery q;
    open(q, "SELECT Id, Tekst, Kwota FROM Duzo ORDER BY Id");
    ASSERT_EQ(q.RecordCount(), 6002);
    // Each row sampled checks that its Id, its text prefix and its amount still match. For
    // example, row 2620 holds Id 2621, "wiersz 2621 ..." and 2621 * 0.25 = 655.25.
    for (int row : {0, 1, 2620, 2621, 5460, 5461, 5999}) {
        SCOPED_TRACE(row);
        q.SetRecNo(row);
        EXPECT_EQ(q.FieldByName("Id").AsInteger(), row + 1);
        EXPECT_TRUE(q.FieldByName("Tekst").AsString().startsWith(QString("wiersz %1 ").arg(row + 1)));
        EXPECT_DOUBLE_EQ(q.FieldByName("Kwota").AsFloat(), (row + 1) * 0.25);
    }
    q.SetRecNo(6000);
    // The very long value comes back whole, and the row after it is still read correctly.
    EXPECT_EQ(q.FieldByName("Tekst").AsString(), QString(1500000, 'x'));
    q.Next();
    EXPECT_EQ(q.FieldByName("Tekst").AsString(), "ostatni");
}

TEST_F(DatabaseTest, TextColumnsSortInPolishOrder) {
    // Ł sorts between L and Z, and Ż after Z. Plain UTF-8 byte order would put both Polish letters
    // after Z.
    EXPECT_EQ(select("SELECT Miejscowosc FROM Klient ORDER BY Miejscowosc", "Miejscowosc"),
              QStringList({"Lublin", "Łódź", "Zabrze", "Żywiec"}));
}

TEST_F(DatabaseTest, ParametersAreSetOrTakenFromTheMaster) {
    TQuery master;
    open(master, "SELECT * FROM Klient ORDER BY Id_Klient");
    TQuery detail;
    detail.Master = &master;
    // ID_KLIENT is never set, so its value comes from the master's current row, field Id_Klient,
    // matched without regard to case. Client 1 gives orders 10 and 11.
    open(detail, "SELECT Numer FROM Zlecenie WHERE Id_Klient=:ID_KLIENT ORDER BY Numer");
    EXPECT_EQ(column(detail, "Numer"), QStringList({"10", "11"}));
    master.Next();
    // After the master moves to client 2, Refresh runs the detail again with the new value, which
    // gives order 12.
    detail.Refresh();
    EXPECT_EQ(column(detail, "Numer"), QStringList({"12"}));

    // A parameter set by the caller wins over the master's field.
    detail.ParamByName("Id_Klient").SetInteger(1);
    detail.Refresh();
    EXPECT_EQ(column(detail, "Numer"), QStringList({"10", "11"}));

    // Neither set nor in the master: NULL, so nothing matches.
    TQuery alone;
    // A parameter that is neither set nor found in a master is bound as NULL, and =NULL matches no
    // row.
    open(alone, "SELECT * FROM Zlecenie WHERE Id_Klient=:Id_Klient");
    EXPECT_EQ(alone.RecordCount(), 0);

    TQuery byName;
    // ParamByName creates a parameter before any SQL exists, and the reference it returns stays
    // usable after a second parameter is added.
    TParam& name = byName.ParamByName("Nazwisko");
    byName.ParamByName("Miasto").SetString("Zabrze");
    name.SetString("O'Brien"); // the reference stays valid
    // Values are bound, not pasted in, so the apostrophe in the name needs no escaping.
    open(byName, "SELECT Id_Klient FROM Klient WHERE Nazwisko=:Nazwisko AND Miejscowosc=:Miasto");
    EXPECT_EQ(column(byName, "Id_Klient"), QStringList({"3"}));
}

TEST_F(DatabaseTest, RunnerSucceedsWhateverRowsItAffects) {
    // A DELETE that matches no row is not an error.
    EXPECT_NO_THROW(run(2, "DELETE FROM Zlecenie WHERE Numer=999"));
    EXPECT_NO_THROW(run(2, "DELETE FROM Zlecenie WHERE Id_Klient=1"));
    EXPECT_EQ(select("SELECT Numer FROM Zlecenie", "Numer"), QStringList({"12"}));
}

TEST_F(DatabaseTest, RunnerStoresWhatTheStatementSays) {
    // The doubled quote and the # inside the literal are stored verbatim.
    run(0, "UPDATE Klient SET Nazwisko='D''Artagnan #1' WHERE Id_Klient=1");
    EXPECT_EQ(select("SELECT Nazwisko FROM Klient WHERE Id_Klient=1", "Nazwisko"), QStringList({"D'Artagnan #1"}));

    run(1,
        "INSERT INTO Zlecenie (Id_Klient, Numer, DataPrzyjecia, DoZaplaty, Zamkniete)\n"
        "VALUES (4, 13, #MAR/05/2007#, 10.05, true)");
    EXPECT_EQ(select("SELECT count(*) AS n FROM Zlecenie WHERE DataPrzyjecia='2007-03-05'", "n"), QStringList({"2"}));
    TQuery q;
    open(q, "SELECT * FROM Zlecenie WHERE Numer=13");
    // 10.05 comes back as "10,05", not as a nearby binary fraction.
    EXPECT_EQ(q.FieldByName("DoZaplaty").AsString(), "10,05");
    EXPECT_TRUE(q.FieldByName("Zamkniete").AsBoolean());
    // AUTOINCREMENT continues after the three seeded orders, so the new order gets Id 4.
    EXPECT_EQ(q.FieldByName("Id_Zlecenie").AsInteger(), 4);

    // A statement read by Open that returns no columns is fine too.
    open(q, "UPDATE Klient SET Miejscowosc='Łódź' WHERE Id_Klient=4");
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(select("SELECT Miejscowosc FROM Klient WHERE Id_Klient=4", "Miejscowosc"), QStringList({"Łódź"}));
}

// The writes of one command stand or fall together: an exception leaving the scope undoes
// every write since BEGIN, a joined inner scope neither commits nor rolls back on its own.
TEST_F(DatabaseTest, TransactionKeepsAllOrNothing) {
    const auto numbers = [&] { return select("SELECT Numer FROM Zlecenie ORDER BY Numer", "Numer"); };
    const QStringList before = numbers();

    // The third statement raises. t is destroyed during unwinding without Commit, so both inserts
    // before it are undone.
    EXPECT_THROW(
        {
            TTransaction t;
            EXPECT_TRUE(t.Outermost());
            run(1, "INSERT INTO Zlecenie (Id_Klient, Numer) VALUES (1, 20)");
            run(1, "INSERT INTO Zlecenie (Id_Klient, Numer) VALUES (1, 21)");
            run(0, "UPDATE Zlecenie SET Nosuchcolumn=1"); // fails half-way
            t.Commit();
        },
        DatabaseError);
    EXPECT_EQ(numbers(), before);

    { // an early return without Commit also rolls back
        TTransaction t;
        run(2, "DELETE FROM Zlecenie");
    }
    EXPECT_EQ(numbers(), before);

    {
        // Only the outer scope began the transaction, so only its Commit writes 30 and 31
        // together.
        TTransaction outer;
        run(1, "INSERT INTO Zlecenie (Id_Klient, Numer) VALUES (1, 30)");
        {
            TTransaction inner;
            EXPECT_FALSE(inner.Outermost());
            run(1, "INSERT INTO Zlecenie (Id_Klient, Numer) VALUES (1, 31)");
            inner.Commit(); // joined: the outer scope decides
        }
        // Another connection does not see the uncommitted rows yet.
        sqlite3* other = openSqlite(file);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT count(*) FROM Zlecenie", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // The second connection still counts the original number of rows while the outer scope is
        // uncommitted.
        EXPECT_EQ(sqlite3_column_int(st, 0), before.size());
        sqlite3_finalize(st);
        sqlite3_close(other);
        outer.Commit();
    }
    EXPECT_EQ(numbers(), before + QStringList({"30", "31"}));

    // Statements outside a transaction commit each on its own, as before.
    EXPECT_THROW(run(0, "UPDATE Zlecenie SET Nosuchcolumn=1"), DatabaseError);
    run(2, "DELETE FROM Zlecenie WHERE Numer=31");
    EXPECT_EQ(numbers(), before + QStringList({"30"}));
}

TEST_F(DatabaseTest, RejectedStatementsRaiseWithMessageAndStatement) {
    struct Case {
        const char* statement;
        const char* message;
    };
    // The cases cover a table the engine rejects, two statements in one text, a date that does not
    // exist (February 30) and text that is only whitespace.
    const Case cases[] = {
        {"UPDATE Nieznana SET a=1",
         "Baza danych odrzuciła polecenie programu.\n"
         "Sprawdź, czy plik bazy danych jest bazą tej wersji programu i nie był zmieniany "
         "innym programem.\nno such table: Nieznana"},
        {"DELETE FROM Klient; DELETE FROM Zlecenie", "więcej niż jedno polecenie"},
        {"UPDATE Zlecenie SET DataPrzyjecia=#02/30/2007#", "Nieprawidłowa data #02/30/2007#"},
        {"   ", "puste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        try {
            run(0, c.statement);
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            // The message must contain the case's fragment, and the statement is kept apart from
            // the message in statement().
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.what();
            // The statement is kept for developers and never shown.
            EXPECT_EQ(e.statement().trimmed(), QString::fromUtf8(c.statement).trimmed()) << e.what();
            if (!e.statement().trimmed().isEmpty()) {
                EXPECT_FALSE(e.message().contains(e.statement())) << e.what();
            }
        }
    }
    // The two-statement DELETE was refused whole: all four clients are still there.
    EXPECT_EQ(select("SELECT Id_Klient FROM Klient", "Id_Klient").size(), 4); // nothing deleted
    // Slot 3 is rejected when the runner executes it.
    EXPECT_THROW(TUpdateSQL().ExecSQL(3), DatabaseError);

    TQuery q;
    open(q, "SELECT * FROM Klient");
    q.SQL.Clear();
    q.SQL.Add("SELECT nope FROM Klient");
    // The spy is attached after the first Open, so the single closed signal counts comes from the
    // failing Open, which also leaves the query inactive and empty.
    QSignalSpy closed(&q, &TQuery::closed);
    try {
        q.Open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("no such column: nope")) << e.what();
    }
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(closed.count(), 1);
}

// A database that cannot grow (a full disk): the user reads in Polish what failed and what to
// do, with the database's own words on a line of their own; the statement, which holds the
// client's data, is kept for developers and not shown. Nothing is stored.
TEST_F(DatabaseTest, FullDatabaseIsToldInPolishWithoutTheStatement) {
    // The page limit cannot go below the file's current size, so the file cannot grow. An insert
    // that needs more room then fails as "database or disk is full".
    ASSERT_EQ(sqlite3_exec(database.handle(), "PRAGMA max_page_count=1", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString statement = QStringLiteral("INSERT INTO Klient (Nazwisko, Miejscowosc) VALUES ('Wiśniewska', '") +
                              QString(20000, QLatin1Char('x')) + QStringLiteral("')");
    try {
        run(1, statement);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nie udało się zapisać danych w bazie: na dysku zabrakło miejsca.\n"
                                              "Zwolnij miejsce na dysku i powtórz polecenie.\n"
                                              "database or disk is full"));
        // reason() holds the engine's own text alone, the last line of message().
        EXPECT_EQ(e.reason(), QStringLiteral("database or disk is full"));
        EXPECT_EQ(e.statement(), statement);
        // what() carries the statement, and the client's data with it, for developers, while
        // message() leaves it out.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Wiśniewska")));
    }
    EXPECT_EQ(select("SELECT Nazwisko FROM Klient WHERE Nazwisko='Wiśniewska'", "Nazwisko"), QStringList());
}

TEST_F(DatabaseTest, QueriesAndRunnersNeedTheirDatabaseOpen) {
    // byName finds the open database regardless of case.
    EXPECT_EQ(TDatabase::byName("repertoriumdb"), &database);
    TUpdateSQL runner;
    runner.DatabaseName = "DatabaseInterfaceDB";
    runner.DeleteSQL().Add("DELETE FROM Klient");
    // The runner names a database that was never opened, so ExecSQL raises.
    EXPECT_THROW(runner.ExecSQL(2), DatabaseError);

    database.Close();
    // Close removes the name from the lookup. The query then raises with a message naming the
    // database, and works again once the database is reopened.
    EXPECT_EQ(TDatabase::byName("RepertoriumDB"), nullptr);
    TQuery q;
    q.SQL.Add("SELECT * FROM Klient");
    try {
        q.Open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("RepertoriumDB")) << e.what();
    }
    database.Open();
    EXPECT_NO_THROW(q.Open());
}

TEST_F(DatabaseTest, MissingDatabaseFileRaisesAndCreatesNothing) {
    const QString missing = dir.filePath("gone/register.db");
    const QString missingHere = dir.filePath("none.db");
    // The alias exists but points at a file that was never created.
    writeAlias("Morven_KPiR", missingHere, "");
    TDatabase ledger;
    ledger.AliasName = "Morven_KPiR";
    ledger.DatabaseName = "DatabaseInterfaceDB";
    try {
        ledger.Open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        // The message names the missing file and the aliases file where its path can be corrected.
        EXPECT_EQ(e.message(), QStringLiteral("Plik bazy danych %1 nie istnieje.\n"
                                              "Przywróć go z kopii zapasowej albo popraw ścieżkę bazy danych w "
                                              "pliku ustawień połączeń %2.")
                                   .arg(missingHere, aliasesFilePath()));
    }
    EXPECT_FALSE(ledger.Connected());
    // The failed Open neither connects, nor creates the file, nor registers the database name.
    EXPECT_FALSE(QFile::exists(missingHere));
    EXPECT_EQ(TDatabase::byName("DatabaseInterfaceDB"), nullptr);
    EXPECT_THROW(openSqlite(missing), DatabaseError);
    EXPECT_FALSE(QFile::exists(missing));

    TDatabase unknown;
    unknown.AliasName = "NoSuchAlias";
    unknown.DatabaseName = "X";
    EXPECT_THROW(unknown.Open(), DatabaseError);

    QFile junk(dir.filePath("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    // A file of 4096 'x' bytes is not a database; openSqlite rejects it when opening, not at the
    // first query.
    EXPECT_THROW(openSqlite(junk.fileName()), DatabaseError);
}

TEST_F(DatabaseTest, AliasesFileHoldsOneSectionPerAlias) {
    writeAlias("Morven_KPiR", "/data/kpir.db", "");
    const AliasSettings a = readAlias("Repertorium");
    EXPECT_TRUE(a.exists);
    EXPECT_EQ(a.databaseFile, file);
    // Alias names are matched without regard to case.
    EXPECT_EQ(readAlias("morven_kpir").databaseFile, "/data/kpir.db");
    EXPECT_FALSE(readAlias("Other").exists);
    // The aliases file is not readable by group or others.
    EXPECT_EQ(QFile::permissions(aliasesFilePath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

// A connection settings file that is there but cannot be read is said to be unreadable, with
// the file and what to look at; it is not a file without the database's alias, and it stays
// as it is.
TEST_F(DatabaseTest, UnreadableAliasesFileIsToldAsUnreadable) {
    database.Close();
    const QString aliases = aliasesFilePath();
    QFile original(aliases);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The content is saved so the test can prove afterwards that nothing rewrote the file.
    const QByteArray before = original.readAll();
    original.close();
    const auto expectUnreadable = [&](const char* why) {
        // Both the alias that is in the file and one that is not must get the unreadable message,
        // never the "no such alias" message.
        for (const char* alias : {"Repertorium", "Morven_KPiR"}) {
            SCOPED_TRACE(alias);
            TDatabase db;
            db.AliasName = QString::fromLatin1(alias);
            db.DatabaseName = "X";
            try {
                db.Open();
                ADD_FAILURE() << "no error";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(
                    e.message().startsWith(QStringLiteral("Nie można odczytać pliku ustawień połączeń %1: %2.\n")
                                               .arg(aliases, QString::fromUtf8(why))))
                    << qPrintable(e.message());
                EXPECT_TRUE(e.message().contains("Sprawdź uprawnienia tego pliku")) << qPrintable(e.message());
                EXPECT_FALSE(e.message().contains("nie ma bazy danych")) << qPrintable(e.message());
            }
            EXPECT_FALSE(db.Connected());
        }
        EXPECT_THROW(readAlias("Repertorium"), DatabaseError);
    };
    {
        SCOPED_TRACE("no read permission");
        const testsupport::UnreadableFile unreadable(aliases);
        // When the file cannot be made unreadable here, the test is skipped rather than reported
        // as failing.
        if (!unreadable.ok()) GTEST_SKIP() << "no file can be made unreadable here";
        expectUnreadable("brak uprawnienia do odczytu tego pliku albo do jego folderu");
    }
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    original.close();
    {
        SCOPED_TRACE("a folder in its place");
        // A folder put in the file's place is the second way the file can be unreadable; the
        // original is kept aside and put back afterwards.
        ASSERT_TRUE(QFile::rename(aliases, aliases + ".kept"));
        ASSERT_TRUE(QDir().mkdir(aliases));
        expectUnreadable("w miejscu tego pliku jest folder");
        ASSERT_TRUE(QDir().rmdir(aliases));
        ASSERT_TRUE(QFile::rename(aliases + ".kept", aliases));
    }
    // A file without the alias is still said to have none.
    QFile::remove(aliases);
    TDatabase none;
    none.AliasName = "Repertorium";
    try {
        none.Open();
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("nie ma bazy danych Repertorium")) << qPrintable(e.message());
    }
    // The alias is written again and the database reopened, so TearDown closes an open connection
    // as usual.
    writeAlias("Repertorium", file, "");
    database.Open();
}

TEST_F(DatabaseTest, RefreshKeepsTheRowNumber) {
    TQuery q;
    open(q, "SELECT Numer FROM Zlecenie ORDER BY Numer");
    q.SetRecNo(2);
    QSignalSpy moved(&q, &TQuery::currentChanged);
    // Deleting order 10 leaves two rows, so the row number 2 no longer exists.
    run(2, "DELETE FROM Zlecenie WHERE Numer=10");
    q.Refresh();
    EXPECT_EQ(q.RecNo(), 1); // clamped to the new last row
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 12);
    // Refresh emits one currentChanged, carrying the clamped row 1.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
}

TEST_F(DatabaseTest, GridShowsColumnsAndFollowsTheQueryBothWays) {
    TQuery q;
    TDBGrid grid(nullptr, "GZlecenie");
    grid.setQuery(&q);
    // Each column gives a field name, a title, a width and an optional alignment.
    grid.setColumns({{"Numer", "Numer", 60},
                     {"DataPrzyjecia", "Przyjęto", 90},
                     {"REC_DATA", "Rec", 40},
                     {"DoZaplaty", "Do zapłaty", 80, Qt::AlignRight | Qt::AlignVCenter}});
    QueryModel* model = grid.queryModel();
    EXPECT_EQ(grid.objectName(), "GZlecenie");
    // Before the query opens, the model already has the four columns from setColumns but no rows.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->columnCount(), 4);

    open(q, "SELECT * FROM Zlecenie ORDER BY Numer");
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Przyjęto");
    EXPECT_EQ(model->index(0, 1).data().toString(), "05-03-2007");
    EXPECT_EQ(model->index(0, 2).data().toString(), ""); // the query has no such field
    // A column whose field the query lacks shows empty instead of raising, unlike FieldByName on
    // an open query.
    EXPECT_EQ(model->fieldIndex(2), -1);
    EXPECT_EQ(model->index(0, 3).data().toString(), "123,5");
    EXPECT_EQ(model->index(1, 3).data().toString(), ""); // NULL amount
    EXPECT_EQ(Qt::Alignment(model->index(0, 3).data(Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
    // After Open the grid's current row is the query's row 0.
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // The query moves: the grid's row follows.
    q.SetRecNo(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // The row is both current and selected.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, QModelIndex()));

    // The user picks a row: the query follows, once.
    grid.resize(400, 300);
    grid.show();
    QSignalSpy moved(&q, &TQuery::currentChanged);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model->index(1, 0)).center());
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.FieldByName("Numer").AsInteger(), 11);
    // The click moves the query once; the query's own signal back to the grid does not start a
    // second move.
    EXPECT_EQ(moved.count(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(q.RecNo(), 2);

    QSignalSpy enter(&grid, &TDBGrid::enterPressed);
    QSignalSpy dbl(&grid, &TDBGrid::rowDoubleClicked);
    QSignalSpy title(&grid, &TDBGrid::titleClick);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model->index(0, 0)).center());
    EXPECT_EQ(dbl.count(), 1);
    QHeaderView* header = grid.horizontalHeader();
    // The click lands 5 pixels inside the second header section. titleClick reports that column's
    // field name and its index, 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toString(), "DataPrzyjecia");
    EXPECT_EQ(title.at(0).at(1).toInt(), 1);

    q.Close();
    // Close empties the model, and a new Open refills it and puts the current row back at 0.
    EXPECT_EQ(model->rowCount(), 0);
    q.Open();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(DatabaseTest, DataLabelShowsTheCurrentRowsField) {
    TQuery q;
    // The field name is matched without regard to case, and the label is empty while the query is
    // closed.
    TDBText label(nullptr, "DBTextNazwisko", &q, "nazwisko");
    EXPECT_EQ(label.text(), "");
    open(q, "SELECT * FROM Klient ORDER BY Id_Klient");
    EXPECT_EQ(label.text(), "Kowalski");
    q.Next();
    EXPECT_EQ(label.text(), "Żółkiewski");
    q.Close();
    EXPECT_EQ(label.text(), "");
    // A field the query lacks leaves the label empty instead of raising.
    TDBText other(nullptr, "DBTextX", &q, "NoField");
    q.Open();
    EXPECT_EQ(other.text(), "");
}

} // namespace
