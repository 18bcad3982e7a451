// The helpers that write values into statements and show amounts, and the statement runner.
#include <gtest/gtest.h>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "support/AppFixture.h"

namespace {

// Each row pairs an argument with the text shown: a whole number gains ",00", one decimal digit is
// padded to two, and the separator given, comma or period, is kept. A separator with nothing after
// it, or with three digits as in "12,345", leaves only the whole part "12", and an empty argument
// still shows ",00".
TEST(Kwota, TableOfArguments) {
    const char* cases[][2] = {{"12", "12,00"},     {"12,5", "12,50"}, {"12,50", "12,50"}, {"12.5", "12.50"},
                              {"12,", "12"},       {"12,345", "12"},  {"-3", "-3,00"},    {"", ",00"},
                              {"150.5", "150.50"}, {"0,05", "0,05"}};
    for (auto& c : cases) EXPECT_EQ(data::Kwota(c[0]), QString::fromLatin1(c[1])) << c[0];
}

// Dates go into statements as an English three-letter month in capitals, a two-digit day and a
// four-digit year, so the year 999 becomes "AUG/01/0999". The second round changes the shared
// display formats to prove the result does not follow them.
TEST(DataBD, FixedMonthNamesWhateverTheFormat) {
    struct Case {
        QDate date;
        const char* text;
    };
    const Case cases[] = {{QDate(2007, 3, 5), "MAR/05/2007"},
                          {QDate(2006, 12, 31), "DEC/31/2006"},
                          {QDate(2024, 1, 9), "JAN/09/2024"},
                          {QDate(999, 8, 1), "AUG/01/0999"}};
    auto& f = platform::formats();
    for (int round = 0; round < 2; ++round) {
        if (round == 1) { // what the status-bar clock sets
            f.DateSeparator = ' ';
            f.ShortDateFormat = "d/mmmm/yyyy";
        }
        for (const Case& c : cases) EXPECT_EQ(data::DataBD(c.date), QString::fromLatin1(c.text));
    }
    // formats() returns shared settings that the second round changed, so the Polish ones are set
    // again for the tests that follow.
    platform::pinPolishFormats();
}

TEST(SqlValues, TextNumbersYesNoAndDates) {
    // Each apostrophe is doubled inside the quotes, so the two-apostrophe input below becomes two
    // outer quotes around four.
    EXPECT_EQ(data::sqlText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(data::sqlText(""), "''");
    EXPECT_EQ(data::sqlText("''"), "''''''");
    EXPECT_EQ(data::sqlInt(-42), "-42");
    EXPECT_EQ(data::sqlBool(true), "true");
    EXPECT_EQ(data::sqlBool(false), "false");
    // A date literal is the DataBD text between '#' signs.
    EXPECT_EQ(data::sqlDate(QDate(2007, 3, 5)), "#MAR/05/2007#");
}

// groszeOf joins whole złoty and grosze into one count that sqlAmount writes with a period: 45 and
// 123 give 4623, "46.23"; 45 and -5 give 4495, "44.95". 21474836 and 47 make 2147483647, the
// largest 32-bit int, and it is still accepted, while "2147483648" is refused.
TEST(SqlValues, AmountsFromWholeGrosze) {
    struct Case {
        const char* zl;
        const char* gr;
        const char* sql;
    };
    const Case cases[] = {{"45", "5", "45.05"},    {"45", "123", "46.23"},
                          {"45", "-5", "44.95"},   {"0", "0", "0.00"},
                          {"-3", "0", "-3.00"},    {"0", "-5", "-0.05"},
                          {" 12 ", "50", "12.50"}, {"21474836", "47", "21474836.47"}};
    for (const Case& c : cases) {
        const auto g = data::groszeOf(c.zl, c.gr);
        ASSERT_TRUE(g.has_value()) << c.zl << " " << c.gr;
        EXPECT_EQ(data::sqlAmount(*g), QString::fromLatin1(c.sql)) << c.zl << " " << c.gr;
    }
    for (auto bad : {"", "1,5", "abc", "2147483648", "1e3"}) EXPECT_FALSE(data::groszeOf(bad, "0").has_value()) << bad;
    EXPECT_EQ(data::sqlAmountOf(150.5), "150.50");
    // 0.1 + 0.2 is slightly above 0.3 as a double; the amount is rounded to two places, so the
    // result is "0.30".
    EXPECT_EQ(data::sqlAmountOf(0.1 + 0.2), "0.30");
}

class StatementRunner : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (1, 1, 1, 2026, 1)");
        startProgram();
    }
    // The slot is cleared before the line is added, so text left in that slot by an earlier call
    // is not run again.
    void run(int slot, const QString& line) {
        main->SQL->DatabaseName = "RepertoriumDB";
        main->SQL->Slot(slot).Clear();
        main->SQL->Slot(slot).Add(line);
        main->SQL->ExecSQL(slot);
    }
};

TEST_F(StatementRunner, ApostropheIsStoredOnceAndADeleteOfNoRowSucceeds) {
    run(1, "INSERT INTO Klient (Nazwisko) VALUES ('Kowalski')");
    const QString id = scalar("SELECT Id_Klient FROM Klient");
    // The value looks like a date literal and a yes/no literal and holds an apostrophe; reading it
    // back unchanged shows that the runner leaves quoted text as written.
    run(0, "UPDATE Klient SET Nazwisko=" + data::sqlText("O'Connor & Syn #01/2007# true") + " WHERE Id_Klient=" + id);
    EXPECT_EQ(scalar("SELECT Nazwisko FROM Klient"), "O'Connor & Syn #01/2007# true");
    // A delete that matches no row must pass without an error, and the next one removes every row
    // of the year.
    run(2, "DELETE FROM Klient WHERE Id_Klient=999");
    run(2, "DELETE FROM Repertorium WHERE Rok=2026"); // several rows
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium"), "0");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(StatementRunner, EmptyAmountReadsAsEmptyTextAndShowsAsZero) {
    main->ASK->Close();
    main->ASK->SQL.Clear();
    main->ASK->SQL.Add("SELECT PobraneWynagrodzenie FROM Repertorium WHERE Rodzaj=1");
    main->ASK->Open();
    const QString text = main->ASK->FieldByName("PobraneWynagrodzenie").AsString();
    EXPECT_EQ(text, "");
    // An empty amount read from the query shows as ",00", the same as data::Kwota gives for "".
    EXPECT_EQ(main->Kwota(text), ",00");
    main->ASK->Close();
    EXPECT_EQ(main->ASK->RecordCount(), 0);
    EXPECT_EQ(main->ASK->FieldByName("PobraneWynagrodzenie").AsString(), "");
}

// The catch succeeds only if the message names the rejected column; if no exception is thrown,
// FAIL reports it.
TEST_F(StatementRunner, RejectedStatementRaisesWithTheStatement) {
    try {
        run(0, "UPDATE Klient SET NieMaTakiej=1");
        FAIL() << "no error";
    } catch (const platform::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NieMaTakiej"));
    }
}

} // namespace
