// Reading the rows a query holds without moving through them as a user does: the walk from
// the first row to the last that signals the move of the current row once, and the sum and
// distinct count of a column, which must give what the database's own sum() and DISTINCT give
// over the same rows.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/Database.h"
#include "platform/Errors.h"

using namespace platform;

namespace {

// Each test gets a new database file in a temporary folder, reached through the alias Repertorium
// in an aliases file in that folder, with table T whose columns are declared as integer, currency,
// text and no type at all.
class RowWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Points the aliases file at the temporary folder for the length of the test; TearDown
        // unsets the variable after closing the database.
        qputenv("TRAVENKO_ALIASES", QFile::encodeName(dir.filePath("aliases.ini")));
        const QString file = dir.filePath("register.db");
        // The raw handle is closed at once; only the file it leaves behind is used, and the
        // database reaches it through the alias.
        sqlite3* raw = openSqlite(file, true);
        sqlite3_close(raw);
        writeAlias("Repertorium", file, "");
        database.AliasName = "Repertorium";
        database.DatabaseName = "RepertoriumDB";
        database.Open();
        database.Execute(
            "CREATE TABLE T(Id INTEGER PRIMARY KEY, Strony INTEGER, Kwota CURRENCY, "
            "Zlecenie INTEGER, Opis TEXT, Dowolne)");
    }
    void TearDown() override {
        database.Close();
        qunsetenv("TRAVENKO_ALIASES");
    }
    // Closing first lets one query be reopened with a new text, and clearing SQL keeps the old
    // text from staying in front of the new one.
    void open(TQuery& q, const QString& text) {
        q.Close();
        q.SQL.Clear();
        q.SQL.Add(text);
        q.Open();
    }

    QTemporaryDir dir;
    TDatabase database;
};

TEST_F(RowWalkTest, WalkVisitsEveryRowAndSignalsTheMoveOnceAtTheEnd) {
    struct Case {
        const char* name;
        int rows;
        int startRow;  // the current row before the walk
        int signalled; // moves signalled by the walk
        int endRow;
    };
    // Each case walks `rows` rows from `startRow`; the walk ends on the last row with Eof set. For
    // five rows that is row 4, signalled once; one row ends where it began with no signal; no rows
    // leaves RecNo at -1.
    const Case cases[] = {
        {"several rows from the first", 5, 0, 1, 4},
        {"several rows from the middle", 5, 2, 1, 4},
        // The walk goes back to the first row, so the move is signalled though it ends where
        // it began.
        {"several rows from the last", 5, 4, 1, 4},
        {"one row", 1, 0, 0, 0},
        {"no rows", 0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.Execute("DELETE FROM T");
        for (int i = 1; i <= c.rows; ++i)
            database.Execute(QStringLiteral("INSERT INTO T (Id, Strony) VALUES (%1, %2)").arg(i).arg(i * 10));
        TQuery q(nullptr, "Q");
        open(q, "SELECT Id, Strony FROM T ORDER BY Id");
        // Set before the spy exists, so this move is not counted among the walk's.
        q.SetRecNo(c.startRow);
        QSignalSpy moves(&q, &TQuery::currentChanged);
        QStringList seen;
        QList<int> current;
        q.ForEachRow([&](int row) {
            seen << q.FieldByName("Strony").AsString();
            current << row;
            // Inside the callback the query already stands on the row it is given.
            EXPECT_EQ(q.RecNo(), row);
        });
        QStringList expected;
        QList<int> rows;
        for (int i = 1; i <= c.rows; ++i) {
            expected << QString::number(i * 10);
            rows << i - 1;
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(current, rows);
        // Asserted so that at(0) is never read when no move was signalled.
        ASSERT_EQ(moves.count(), c.signalled);
        if (c.signalled) {
            EXPECT_EQ(moves.at(0).at(0).toInt(), c.endRow);
        }
        EXPECT_EQ(q.RecNo(), c.endRow);
        EXPECT_TRUE(q.Eof());
    }
}

// The callback raises on the third row (index 2): the one move signalled names that row, and the
// query stays on it instead of going on.
TEST_F(RowWalkTest, WalkEndedByAFailureSignalsTheRowItStoppedOn) {
    for (int i = 1; i <= 4; ++i) database.Execute(QStringLiteral("INSERT INTO T (Id) VALUES (%1)").arg(i));
    TQuery q(nullptr, "Q");
    open(q, "SELECT Id FROM T ORDER BY Id");
    QSignalSpy moves(&q, &TQuery::currentChanged);
    EXPECT_THROW(q.ForEachRow([&](int row) {
        // Brak is not a column of the query, so FieldByName raises DatabaseError out of the walk.
        if (row == 2) q.FieldByName("Brak").AsString();
    }),
                 DatabaseError);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 2);
    EXPECT_EQ(q.RecNo(), 2);
    // Moves after the walk are signalled again.
    q.Next();
    EXPECT_EQ(moves.count(), 2);
}

// The values of one column, as SQL literals; the figures are compared with the database's own
// over the same rows.
TEST_F(RowWalkTest, SumAndDistinctCountAreTheDatabasesOwn) {
    struct Case {
        const char* name;
        const char* column;
        std::vector<const char*> values;
    };
    // The cases cover whole and fractional amounts, empty values, a column of only empty values,
    // text and a mix that includes a blob.
    const Case cases[] = {
        {"whole numbers", "Strony", {"1", "2", "0", "12"}},
        {"whole numbers and empty ones", "Strony", {"NULL", "3", "NULL"}},
        {"only empty values", "Strony", {"NULL", "NULL"}},
        {"amounts, whole and not", "Kwota", {"100", "50.5", "0.1", "0.2", "NULL", "33.33"}},
        {"amounts that sum to a whole number", "Kwota", {"0.5", "0.5"}},
        {"amounts of whole złote", "Kwota", {"100.0", "20"}},
        {"text that reads as a number", "Opis", {"'12'", "'3.5'", "' 7 '"}},
        {"text that does not", "Opis", {"'abc'", "''", "'5'"}},
        {"orders, repeated and empty", "Zlecenie", {"1", "1", "2", "NULL", "3", "2", "NULL"}},
        {"values of mixed kinds", "Dowolne", {"5", "5.0", "'5'", "5.5", "X'05'", "NULL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.Execute("DELETE FROM T");
        int id = 0;
        for (const char* v : c.values)
            database.Execute(QStringLiteral("INSERT INTO T (Id, %1) VALUES (%2, %3)").arg(c.column).arg(++id).arg(v));
        TQuery rows(nullptr, "Rows"), sum(nullptr, "Sum"), distinct(nullptr, "Distinct");
        open(rows, QStringLiteral("SELECT Id, %1 FROM T ORDER BY Id").arg(c.column));
        // The sum and the DISTINCT read the same ordered rows that `rows` holds.
        open(sum, QStringLiteral("SELECT sum(%1) AS S FROM (SELECT Id, %1 FROM T ORDER BY Id)").arg(c.column));
        open(distinct, QStringLiteral("SELECT DISTINCT %1 FROM (SELECT Id, %1 FROM T ORDER BY Id)").arg(c.column));

        const QVariant mine = rows.ColumnSum(c.column);
        const QVariant theirs = sum.FieldByName("S").Value();
        // When every value is NULL, sum() gives NULL, so ColumnSum must give an invalid QVariant.
        EXPECT_EQ(mine.isValid(), !sum.FieldByName("S").IsNull());
        // The kinds must agree. 1, 2, 0 and 12 sum to 15 as a whole number, while 0.5 and 0.5 sum
        // to 1.0 as a real, as the database's sum() gives it.
        EXPECT_EQ(mine.typeId() == QMetaType::LongLong, theirs.typeId() == QMetaType::LongLong)
            << mine.typeName() << " " << theirs.typeName();
        EXPECT_EQ(mine.toDouble(), theirs.toDouble());
        // DISTINCT counts every NULL as one value: 1, 1, 2, NULL, 3, 2, NULL counts 4.
        EXPECT_EQ(rows.DistinctCount(c.column), distinct.RecordCount());
    }
}

// On an open query a missing column raises. Once the query is closed, the sum is invalid and the
// count is 0 instead.
TEST_F(RowWalkTest, FiguresOfAColumnThatIsNotThereRaiseAsFieldByNameDoes) {
    TQuery q(nullptr, "Q");
    open(q, "SELECT Id FROM T");
    EXPECT_THROW(q.ColumnSum("Strony"), DatabaseError);
    EXPECT_THROW(q.DistinctCount("Strony"), DatabaseError);
    q.Close();
    EXPECT_FALSE(q.ColumnSum("Strony").isValid());
    EXPECT_EQ(q.DistinctCount("Strony"), 0);
}

} // namespace
