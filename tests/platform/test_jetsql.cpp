// The translation of Jet-dialect statement text to SQLite.
#include <gtest/gtest.h>

#include "platform/Database.h"
#include "platform/Errors.h"

using platform::jetToSqlite;

namespace {

// One statement and the text jetToSqlite must turn it into.
struct Case {
    const char* jet;
    const char* sqlite;
};

// Lets the test framework print a case as its source statement.
void PrintTo(const Case& c, std::ostream* os) { *os << c.jet; }

class JetToSqlite : public ::testing::TestWithParam<Case> {};

// Compared as std::string so a failure shows both texts in full.
TEST_P(JetToSqlite, Translates) {
    const Case& c = GetParam();
    EXPECT_EQ(jetToSqlite(QString::fromUtf8(c.jet)).toStdString(), std::string(c.sqlite));
}

// A #month/day/year# literal, the month as a number or a name in any letter case, becomes a quoted
// year-month-day date with two-digit month and day; a #month/year# literal becomes the first of
// that month. Text inside single quotes (with '' as a quote), double quotes or brackets is passed
// over, and all other text is unchanged.
const Case cases[] = {
    // Date literals as the program writes them: month first.
    {"WHERE D>=#MAR/05/2007#", "WHERE D>='2007-03-05'"},
    {"WHERE D>=#mar/5/2007#", "WHERE D>='2007-03-05'"},
    {"WHERE D=#DEC/31/2006#", "WHERE D='2006-12-31'"},
    {"WHERE D=#03/05/2007#", "WHERE D='2007-03-05'"},
    {"WHERE D=#3/5/2007#", "WHERE D='2007-03-05'"},
    {"WHERE D=#02/29/2008#", "WHERE D='2008-02-29'"},
    // Periods: the first day of the month.
    {"AND Zlecenie.DataPrzyjecia>=#03/2007# AND Zlecenie.DataPrzyjecia<#04/2007#",
     "AND Zlecenie.DataPrzyjecia>='2007-03-01' AND Zlecenie.DataPrzyjecia<'2007-04-01'"},
    {"AND Zlecenie.DataWydania<#01/2008#", "AND Zlecenie.DataWydania<'2008-01-01'"},
    // What the user typed inside a string literal stays as typed.
    {"WHERE Uwagi='#12/03/2007#' AND D=#12/03/2007#", "WHERE Uwagi='#12/03/2007#' AND D='2007-12-03'"},
    {"WHERE Uwagi like '%#%'", "WHERE Uwagi like '%#%'"},
    {"SET Nazwisko='O''Brien #1', D=#01/02/2007# WHERE Zamkniete=true",
     "SET Nazwisko='O''Brien #1', D='2007-01-02' WHERE Zamkniete=true"},
    {"WHERE Nazwisko='''#x' AND D<#JAN/01/2000#", "WHERE Nazwisko='''#x' AND D<'2000-01-01'"},
    {"WHERE Uwagi='true' AND Zamkniete=false", "WHERE Uwagi='true' AND Zamkniete=false"},
    {"WHERE Klient.nazwisko like 'Żół%'", "WHERE Klient.nazwisko like 'Żół%'"},
    // Quoted identifiers are passed over as well.
    {"SELECT \"a#b\", [c#d] FROM T WHERE D=#05/2007#", "SELECT \"a#b\", [c#d] FROM T WHERE D='2007-05-01'"},
    // Other syntax reaches SQLite unchanged.
    {"SELECT distinct Repertorium.Id_Repertorium FROM ((Repertorium LEFT JOIN Kategoria ON "
     "Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = "
     "Jezyk.Id_Jezyk) WHERE Repertorium.Rodzaj>0 ORDER BY Repertorium.Numer DESC",
     "SELECT distinct Repertorium.Id_Repertorium FROM ((Repertorium LEFT JOIN Kategoria ON "
     "Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = "
     "Jezyk.Id_Jezyk) WHERE Repertorium.Rodzaj>0 ORDER BY Repertorium.Numer DESC"},
    {"SELECT * FROM Repertorium WHERE Id_Kategoria=:Id_Kategoria AND Id_Jezyk=:Id_Jezyk",
     "SELECT * FROM Repertorium WHERE Id_Kategoria=:Id_Kategoria AND Id_Jezyk=:Id_Jezyk"},
    {"SELECT count(*) FROM T GROUP BY Rok", "SELECT count(*) FROM T GROUP BY Rok"},
    // An unterminated string literal is SQLite's to reject.
    {"WHERE a='abc #1", "WHERE a='abc #1"},
    {"", ""},
};

// Runs Translates once for each entry of cases.
INSTANTIATE_TEST_SUITE_P(Cases, JetToSqlite, ::testing::ValuesIn(cases));

// A date that does not exist, a month out of range or unknown, a two-digit year, a time part, a
// missing closing "#", a lone "#" and an empty "##" all raise DatabaseError. Each error carries
// the whole statement and a message starting with the fixed Polish text.
TEST(JetToSqliteErrors, LiteralItCannotReadRaisesWithTheStatement) {
    const char* bad[] = {
        "UPDATE Zlecenie SET DataWydania=#02/30/2007# WHERE Id_Zlecenie=1",
        "WHERE D=#13/2007#",
        "WHERE D=#00/01/2007#",
        "WHERE D=#FOO/01/2007#",
        "WHERE D=#12/03/07#",
        "WHERE D=#12/03/2007 10:00#",
        "WHERE D=#12/03/2007",
        "SELECT # FROM T",
        "WHERE D=##",
    };
    for (const char* statement : bad) {
        SCOPED_TRACE(statement);
        try {
            jetToSqlite(QString::fromUtf8(statement));
            ADD_FAILURE() << "no error";
        } catch (const platform::DatabaseError& e) {
            // what() is printed on failure so the full error can be read.
            EXPECT_EQ(e.statement(), QString::fromUtf8(statement)) << e.what();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nieprawidłowa data "))) << e.what();
        }
    }
}

} // namespace
