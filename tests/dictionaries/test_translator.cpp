// The translator's particulars: the page Tlumacz shows the row of Tlumacz, "Zmień" fills the
// dialog from it and stores what was saved.
#include <QTest>
#include "DictionaryFixture.h"
#include "dictionaries/UDaneTlumacza.h"

using dicttest::DictionaryFixture;

namespace {

// Pairs a Tlumacz column with the TDaneTlumacza edit that holds it, as a pointer to member applied
// with ->*, and a value to type. The values mix Polish letters, apostrophes, a double quote, a
// hyphenated surname and text such as "true" or "#01/2007#", so any quoting or conversion between
// edit and column would make the round trip unequal.
struct Particular {
    const char* column;
    QLineEdit* TDaneTlumacza::*edit;
    QString value;
};

// Builds a new list on each call; it drives both the typing and the checks. Agent is left out
// because its edit holds a number and is checked on its own.
std::vector<Particular> particulars() {
    return {
        {"Imie", &TDaneTlumacza::Imie, "Małgorzata"},
        {"Nazwisko", &TDaneTlumacza::Nazwisko, "D'Ambrosio-Źdźbło"},
        {"DataUrodzenia", &TDaneTlumacza::DataUrodzenia, "#01/2007#"},
        {"MiejsceUrodzenia", &TDaneTlumacza::MiejsceUrodzenia, "Gdańsk"},
        {"Obywatelstwo", &TDaneTlumacza::Obywatelstwo, "polskie"},
        {"ZamieszkanieAdres", &TDaneTlumacza::ZamieszkanieAdres, "ul. Długa 5/7"},
        {"ZamieszkanieKodPocztowy", &TDaneTlumacza::ZamieszkanieKodPocztowy, "80-001"},
        {"ZamieszkanieMiejscowosc", &TDaneTlumacza::ZamieszkanieMiejscowosc, "Gdańsk"},
        {"KorespondencjaFirma", &TDaneTlumacza::KorespondencjaFirma, "Biuro Tłumaczeń \"O'Neill\""},
        {"KorespondencjaNIP", &TDaneTlumacza::KorespondencjaNIP, "583-000-11-22"},
        {"KorespondencjaAdres", &TDaneTlumacza::KorespondencjaAdres, "true"},
        {"KorespondencjaKodPocztowy", &TDaneTlumacza::KorespondencjaKodPocztowy, "80-002"},
        {"KorespondencjaMiejscowosc", &TDaneTlumacza::KorespondencjaMiejscowosc, "Sopot"},
        {"KorespondencjaEmail", &TDaneTlumacza::KorespondencjaEmail, "biuro@oneill.pl"},
        {"AgentEmail", &TDaneTlumacza::AgentEmail, "agent@oneill.pl"},
    };
}

class TranslatorTest : public DictionaryFixture {
protected:
    // scalar returns one value; Tlumacz is checked below to hold one row, so this is that row's
    // column.
    QString column(const char* col) { return scalar(QStringLiteral("SELECT %1 FROM Tlumacz").arg(col)); }
    QString shown(const char* col) {
        // Looks for the page's QLabel named "DB" plus the column. "<no label>" stands in for a
        // missing label so the comparison fails with a readable value instead of dereferencing
        // null.
        auto* label = main->Tlumacz->findChild<QLabel*>(QStringLiteral("DB") + QString::fromLatin1(col));
        return label ? label->text() : QStringLiteral("<no label>");
    }
};

TEST_F(TranslatorTest, ParticularsRoundTripThroughZmienAndShowOnThePage) {
    start();
    // The handler is registered before the click that opens the dialog, and it runs while that
    // click is handled.
    messages->expectModal("TDaneTlumacza", [](QDialog* d) {
        auto* t = static_cast<TDaneTlumacza*>(d);
        for (const auto& p : particulars()) {
            // On the first showing every edit starts empty.
            EXPECT_EQ((t->*p.edit)->text(), "") << p.column;
            dicttest::typeText(t->*p.edit, p.value);
        }
        // Agent starts at "0"; selectAll makes the typed digits replace that 0 rather than join
        // it.
        EXPECT_EQ(t->Agent->text(), "0");
        t->Agent->selectAll();
        dicttest::typeText(t->Agent, "1234");
        t->Zapisz->click();
    });
    main->SpeedButton9->click(); // "Zmień" of the page
    expectNoErrors();

    for (const auto& p : particulars()) {
        EXPECT_EQ(column(p.column), p.value) << p.column;
        EXPECT_EQ(shown(p.column), p.value) << p.column;
    }
    EXPECT_EQ(column("Agent"), "1234");
    EXPECT_EQ(shown("Agent"), "1234");
    // Saving updates the one existing row and never adds a second one.
    EXPECT_EQ(scalar("SELECT count(*) FROM Tlumacz"), "1");

    // The next showing is filled from the stored row; cancelling writes nothing.
    messages->expectModal("TDaneTlumacza", [](QDialog* d) {
        auto* t = static_cast<TDaneTlumacza*>(d);
        for (const auto& p : particulars()) EXPECT_EQ((t->*p.edit)->text(), p.value) << p.column;
        EXPECT_EQ(t->Agent->text(), "1234");
        // Odp, untouched in the first showing, opens as 0.
        EXPECT_EQ(t->Odp->text(), "0");
        t->Nazwisko->setText("Porzucone");
        t->Agent->setText("9");
        t->Anuluj->click();
    });
    main->ZmienDaneTlumaczaClick();
    messages->expectModal("TDaneTlumacza", [](QDialog* d) {
        // No button is clicked here, so the dialog ends another way. Its edit must be dropped just
        // like a cancelled one.
        static_cast<TDaneTlumacza*>(d)->Nazwisko->setText("Też porzucone"); // closed by its frame
    });
    main->ZmienDaneTlumaczaClick();
    expectNoErrors();
    // Neither abandoned surname nor the Agent value 9 reached the row.
    EXPECT_EQ(column("Nazwisko"), "D'Ambrosio-Źdźbło");
    EXPECT_EQ(column("Agent"), "1234");
}

TEST_F(TranslatorTest, AgentIsAlwaysAWholeNumberAndStoredAsItsValue) {
    struct Case {
        const char* typed;
        const char* shownAfter; // the edit after typing
        const char* stored;
    };
    // Traces: "" shows 0 and stores 0; "+42" keeps its sign in the edit but stores 42; " 7" keeps
    // its space and stores 7; "-1" becomes 0 while "-12" stays; "99999999999", above the 32-bit
    // int limit of 2147483647, becomes 0.
    const Case cases[] = {
        {"", "0", "0"},       {"-", "0", "0"},   {"-1", "0", "0"},      {"abc", "0", "0"},
        {"+42", "+42", "42"}, {" 7", " 7", "7"}, {"-12", "-12", "-12"}, {"99999999999", "0", "0"},
    };
    start();
    for (const Case& c : cases) {
        // Capturing c by reference is enough because the handler runs during the click below,
        // while c is still in scope.
        messages->expectModal("TDaneTlumacza", [&c](QDialog* d) {
            auto* t = static_cast<TDaneTlumacza*>(d);
            t->Agent->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(t->Agent->text(), c.shownAfter) << c.typed;
            t->Zapisz->click();
        });
        main->ZmienDaneTlumaczaClick();
        EXPECT_EQ(column("Agent"), c.stored) << c.typed;
        // typeof checks the storage class, so a number kept as text such as '42' would fail.
        EXPECT_EQ(scalar("SELECT typeof(Agent) FROM Tlumacz"), "integer") << c.typed;
    }
    expectNoErrors();
}

TEST_F(TranslatorTest, AgentThatHoldsNoNumberOpensAsZero) {
    // SQLite lets a text value sit in the Agent column, so the program starts with a row whose
    // Agent holds no number. The surname check shows the rest of the row still loads.
    exec("UPDATE Tlumacz SET Agent='xyz', Nazwisko='Nowak'");
    start();
    messages->expectModal("TDaneTlumacza", [](QDialog* d) {
        auto* t = static_cast<TDaneTlumacza*>(d);
        EXPECT_EQ(t->Agent->text(), "0");
        EXPECT_EQ(t->Nazwisko->text(), "Nowak");
        t->Zapisz->click();
    });
    main->ZmienDaneTlumaczaClick();
    expectNoErrors();
    EXPECT_EQ(column("Agent"), "0");
}

} // namespace
