// The three advanced-search dialogs: every criterion of the shared panel on each of the three
// lists, the counts of the order list, what a search writes back into the main window, and the
// failures of criteria that are not whole numbers.
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include "ListsFixture.h"
#include "lists/PeriodButtons.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "orders/DateMaskEdit.h"
#include "platform/Handlers.h"
#include "platform/Tag.h"

using namespace liststest;

namespace {

using Fill = std::function<void(TSzukanieZaawansowane*)>;

// One row of the table that the first test runs on each of the three dialogs: the name tags the
// failures, the fill sets the criterion, and the three lists are what the register, order and
// client pages must show afterwards, compared in full and in order.
struct Criterion {
    const char* name;
    Fill fill;
    QStringList register_; // running numbers
    QStringList orders;    // number/year
    QStringList clients;
};

// The entries, orders and clients of each client of the fixture.
const QStringList kRegA = {"6", "4", "2", "1"}, kOrdA = {"1/2026", "1/2025"};
// Each list is newest first, as the pages show them, because EXPECT_EQ compares the order as well
// as the content.
const QStringList kRegB = {"3"}, kOrdB = {"2/2025"};
const QStringList kRegC = {"5"}, kOrdC = {"3/2026", "2/2026"};

// Takes a pointer to a line-edit member rather than a widget, so that the same Fill works on
// whichever of the three dialogs it is handed; the text is read as UTF-8 so that Polish letters
// reach the edit intact.
Fill text(QLineEdit* TSzukanieZaawansowane::*edit, const char* value) {
    return [edit, value](TSzukanieZaawansowane* d) { (d->*edit)->setText(QString::fromUtf8(value)); };
}
// Only ever checks a button; every other button is reset by the clearing that searchOn does before
// each fill.
Fill check(QRadioButton* TSzukanieZaawansowane::*radio) {
    return [radio](TSzukanieZaawansowane* d) { (d->*radio)->setChecked(true); };
}
// The index is positional, so a case depends on the order of the dialog's items: Kategoria index 1
// is "Dyplom" because the categories are sorted by name.
Fill choose(QComboBox* TSzukanieZaawansowane::*box, int index) {
    return [box, index](TSzukanieZaawansowane* d) { (d->*box)->setCurrentIndex(index); };
}

using S = TSzukanieZaawansowane;

// The table is a function-local static, built once on the first call; the first test then runs
// each entry against all three dialogs.
const std::vector<Criterion>& criteria() {
    static const std::vector<Criterion> cases = {
        {"nothing",
         [](S*) {},
         {"7", "6", "5", "4", "3", "2", "1"},
         {"3/2026", "2/2026", "1/2026", "2/2025", "1/2025"},
         {A, B, C, D}},
        {"KId 1", text(&S::KId, "1"), kRegA, kOrdA, {A}},
        // A client without orders is not found by its id (the order's client is compared).
        {"KId of a client without orders", text(&S::KId, "4"), {}, {}, {}},
        {"KId with blanks around", text(&S::KId, " 3 "), kRegC, kOrdC, {C}},
        // Letter case is ignored for Polish letters too.
        {"Nazwisko żół", text(&S::Nazwisko, "żół"), kRegA, kOrdA, {A}},
        {"Nazwisko with an apostrophe", text(&S::Nazwisko, "O'Br"), kRegB, kOrdB, {B}},
        // The name matches from its start; a wildcard typed goes in as typed.
        {"Nazwisko not at the start", text(&S::Nazwisko, "Stan"), {}, {}, {}},
        {"Nazwisko with a wildcard", text(&S::Nazwisko, "%ski"), kRegA, kOrdA, {A}},
        {"Ulica", text(&S::Ulica, "DŁU"), kRegA, kOrdA, {A}},
        // "1" is the start of "10", "100" and "1".
        {"Dom", text(&S::Dom, "1"), {"5", "3"}, {"3/2026", "2/2026", "2/2025"}, {B, C, D}},
        {"Lokal", text(&S::Lokal, "7"), kRegC, kOrdC, {C}},
        {"KodPocztowy", text(&S::KodPocztowy, "00-"), kRegA, kOrdA, {A}},
        {"Miejscowosc", text(&S::Miejscowosc, "łódź"), kRegC, kOrdC, {C}},
        {"Wojewodztwo", text(&S::Wojewodztwo, "MAŁO"), {}, {}, {D}},
        {"Kraj", text(&S::Kraj, "irl"), kRegB, kOrdB, {B}},
        {"Nip", text(&S::Nip, "725"), kRegC, kOrdC, {C}},
        {"Regon", text(&S::Regon, "0123"), kRegA, kOrdA, {A}},
        {"OsobaKontaktowa", text(&S::OsobaKontaktowa, "sean"), kRegB, kOrdB, {B}},
        {"Telefon", text(&S::Telefon, "42"), kRegC, kOrdC, {C}},
        {"Fax", text(&S::Fax, "22 111"), kRegA, kOrdA, {A}},
        {"Email", text(&S::Email, "EWA@"), {}, {}, {D}},
        {"ZId", text(&S::ZId, "3"), {"6", "4"}, {"1/2026"}, {A}},
        {"RodzajZlecenia Pisemne",
         choose(&S::RodzajZlecenia, 1),
         {"7", "6", "4", "2", "1"},
         {"3/2026", "1/2026", "1/2025"},
         {A, C}},
        {"RodzajZlecenia Ustne", choose(&S::RodzajZlecenia, 2), kRegB, kOrdB, {B}},
        {"RodzajZlecenia Odmowa", choose(&S::RodzajZlecenia, 3), {"5"}, {"2/2026"}, {C}},
        {"ZNumer", text(&S::ZNumer, "1"), kRegA, kOrdA, {A}},
        {"ZOtwarte", check(&S::ZOtwarte), {"7", "6", "4", "3"}, {"3/2026", "1/2026", "2/2025"}, {A, B, C}},
        {"ZZamkniete", check(&S::ZZamkniete), {"5", "2", "1"}, {"2/2026", "1/2025"}, {A, C}},
        {"RId", text(&S::RId, "2"), {"2"}, {"1/2025"}, {A}},
        // Entry criteria leave out the orders none of whose entries passes.
        {"DOtwarte", check(&S::DOtwarte), {"7", "4", "2"}, kOrdA, {A}},
        {"DZamkniete",
         check(&S::DZamkniete),
         {"6", "5", "3", "1"},
         {"2/2026", "1/2026", "2/2025", "1/2025"},
         {A, B, C}},
        {"RNumer", text(&S::RNumer, "2"), {"5", "2"}, {"2/2026", "1/2025"}, {A, C}},
        {"RNumerId", text(&S::RNumerId, "3"), kRegB, kOrdB, {B}},
        // The document texts match anywhere.
        {"DokumentOznaczenie", text(&S::DokumentOznaczenie, "b-"), {"6", "1"}, kOrdA, {A}},
        {"DokumentInstytucja", text(&S::DokumentInstytucja, "łódz"), {"2"}, {"1/2025"}, {A}},
        {"DokumentData", [](S* d) { QTest::keyClicks(d->DokumentData, "12032001"); }, {"1"}, {"1/2025"}, {A}},
        {"Czynnosc", choose(&S::Czynnosc, 4), kRegB, kOrdB, {B}},
        // Categories are listed by name: "Akt urodzenia", "Dyplom", "Świadectwo".
        {"Kategoria", choose(&S::Kategoria, 1), {"6"}, {"1/2026"}, {A}},
        {"Jezyk", choose(&S::Jezyk, 1), {"4", "2"}, kOrdA, {A}},
    };
    return cases;
}

// A fixture for tests that drive each search through the main window's command, the way a user
// would, rather than calling the dialogs' search directly.
class SearchTest : public ListsFixture {
protected:
    // Clears the page's criteria with the command, opens the page's dialog with the command
    // "Szukaj", fills it and clicks its search button.
    void searchOn(QWidget* page, const char* dialog, const Fill& fill) {
        // The page is switched first because the clear and search commands act on the dialog of
        // the current page.
        main->System->setCurrentWidget(page);
        // Each fill sets a single criterion, so without this clearing, earlier criteria would pile
        // up and narrow every later case.
        main->CzyscKryteriaSzukaniaClick();
        // The handler must be registered before SzukajClick, since that call is what shows the
        // modal dialog.
        messages->expectModal(dialog, [&](QDialog* d) {
            auto* s = static_cast<TSzukanieZaawansowane*>(d);
            fill(s);
            s->Szukaj->click();
            // A search that succeeds closes the dialog; a criterion that is not a whole number
            // leaves it open.
            EXPECT_FALSE(s->isVisible()) << dialog;
        });
        main->SzukajClick();
    }
};

TEST_F(SearchTest, EachCriterionSelectsItsRowsInEachOfTheThreeLists) {
    startProgram();
    // Dates typed into the masked edit carry the separator that the clock has set.
    pinDateSeparator(' ');
    // For each criterion, the register, the orders and the clients are searched in turn, each
    // after its own clearing.
    for (const Criterion& c : criteria()) {
        searchOn(main->Repertorium, "TRepertoriumSZaawansowane", c.fill);
        EXPECT_EQ(rejestr(), c.register_) << c.name;
        searchOn(main->Zlecenia, "TZlecenieSZaawansowane", c.fill);
        EXPECT_EQ(zlecenia(), c.orders) << c.name;
        searchOn(main->Klienci, "TKlientSZaawansowane", c.fill);
        EXPECT_EQ(klienci(), c.clients) << c.name;
    }
    // Errors are collected over all the cases and checked once at the end, so an error fails the
    // test without naming its criterion.
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(SearchTest, OrderListCountsTheEntriesThatPassAndZeroForAnOrderWithout) {
    startProgram();
    EXPECT_EQ(zlecenia(), QStringList({"3/2026", "2/2026", "1/2026", "2/2025", "1/2025"}));
    // The "Dok" column counts the entries of each order: 3/2026 has none, and 2/2026 has only
    // entry 5.
    EXPECT_EQ(shown(main->GZlecenie, "Dok"), QStringList({"0", "1", "2", "1", "2"}));
    searchOn(main->Zlecenia, "TZlecenieSZaawansowane", check(&S::DZamkniete));
    // With closed entries only, 1/2026 keeps 6 of its entries 6 and 4, and 1/2025 keeps 1 of its
    // entries 2 and 1. The order 3/2026 has no entries, so none can pass and it drops out, leaving
    // four rows.
    EXPECT_EQ(shown(main->GZlecenie, "Dok"), QStringList({"1", "1", "1", "1"}));
    // The order search compares the client's own id.
    searchOn(main->Zlecenia, "TZlecenieSZaawansowane", text(&S::KId, "3"));
    // The two lists compare the client id on different tables. This is why a client without orders
    // cannot be found by its id on the client page, as in the case "KId of a client without
    // orders".
    EXPECT_TRUE(main->QZlecenia->SQL.Lines().contains("AND Klient.id_klient=3"));
    searchOn(main->Klienci, "TKlientSZaawansowane", text(&S::KId, "3"));
    EXPECT_TRUE(main->QKlient->SQL.Lines().contains("AND Zlecenie.id_klient=3"));
}

TEST_F(SearchTest, DateWithOnlyItsSeparatorsAddsNoLineAndADateGoesInAsShown) {
    startProgram();
    const struct {
        QChar separator;
        const char* empty;
        const char* partly; // "1203" typed
    } cases[] = {{'-', "  -  -    ", "%12-03-    %"}, {' ', "          ", "%12 03     %"}};
    for (const auto& c : cases) {
        // Switches the separator that the masked edit puts between the parts of the date.
        pinDateSeparator(c.separator);
        searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [&](S* d) {
            EXPECT_TRUE(d->DokumentData->IsBlank());
            EXPECT_EQ(d->DokumentData->Text(), c.empty);
        });
        // A mask showing only its separators counts as blank, so no DokumentData condition is
        // added and all 7 entries stay.
        for (const QString& line : main->QRepertorium->SQL.Lines())
            EXPECT_FALSE(line.contains("DokumentData")) << line.toStdString();
        EXPECT_EQ(rejestr().size(), 7);
        // A date filled in part is matched as shown, blanks included.
        searchOn(main->Repertorium, "TRepertoriumSZaawansowane",
                 [](S* d) { QTest::keyClicks(d->DokumentData, "1203"); });
        EXPECT_TRUE(main->QRepertorium->SQL.Lines().contains(QStringLiteral("AND Repertorium.DokumentData like '") +
                                                             c.partly + "'"))
            << main->QRepertorium->SQL.Text().toStdString();
        // The pattern keeps the blanks of the unfilled year, so it matches no stored date.
        EXPECT_EQ(rejestr(), QStringList());
    }
}

TEST_F(SearchTest, RegisterSearchWritesItsCriteriaIntoTheRegisterStrip) {
    startProgram();
    searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [](S* d) {
        d->Nazwisko->setText("żół");
        d->RNumer->setText("1");
        d->ZNumer->setText("1");
        d->ZOtwarte->setChecked(true);
        d->DOtwarte->setChecked(true);
    });
    // Worked through the table: Nazwisko leaves A's entries 6, 4, 2 and 1; an open order leaves 6
    // and 4; an open entry leaves 4 alone.
    EXPECT_EQ(rejestr(), QStringList({"4"}));
    EXPECT_EQ(main->RNazwa->text(), "żół");
    EXPECT_EQ(main->RNumer->text(), "1");
    EXPECT_EQ(main->RZNumer->text(), "1");
    // RNumerId was left empty in the dialog, so its strip field is empty too.
    EXPECT_EQ(main->RNumerId->text(), "");
    EXPECT_TRUE(main->ZOtwarte->isChecked());
    EXPECT_TRUE(main->DOtwarte->isChecked());
    // Choosing an open order unchecks the strip's "all" button.
    EXPECT_FALSE(main->ZWszystkie->isChecked());
    EXPECT_EQ(platform::tag(main->RNazwa), 0);
    // The strip searched nothing itself: the list is the dialog's, once.
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(SearchTest, OrderAndClientSearchesWriteTheirStrips) {
    startProgram();
    searchOn(main->Zlecenia, "TZlecenieSZaawansowane", [](S* d) {
        d->Nazwisko->setText("łuk");
        d->ZNumer->setText("2");
        d->ZZamkniete->setChecked(true);
    });
    // Closed orders are 2/2026 and 1/2025; the number 2 keeps 2/2026 alone.
    EXPECT_EQ(zlecenia(), QStringList({"2/2026"}));
    EXPECT_EQ(main->ZNazwa->text(), "łuk");
    EXPECT_EQ(main->ZNumer->text(), "2");
    EXPECT_TRUE(main->ZZZamkniete->isChecked());
    EXPECT_FALSE(main->ZZWszystkie->isChecked());
    // Back to "all": the page's "all" ends checked and the other two not.
    searchOn(main->Zlecenia, "TZlecenieSZaawansowane", [](S*) {});
    EXPECT_TRUE(main->ZZWszystkie->isChecked());
    EXPECT_FALSE(main->ZZZamkniete->isChecked());
    EXPECT_FALSE(main->ZZOtwarte->isChecked());
    EXPECT_EQ(main->ZNazwa->text(), "");

    searchOn(main->Klienci, "TKlientSZaawansowane", [](S* d) {
        d->Nazwisko->setText("ś");
        // An empty text works as a criterion that was never filled in.
        d->Nip->setText("");
        d->Miejscowosc->setText("kra");
        d->Ulica->setText("kró");
    });
    EXPECT_EQ(klienci(), QStringList({D}));
    EXPECT_EQ(main->KNazwa->text(), "ś");
    EXPECT_EQ(main->KMiejscowosc->text(), "kra");
    EXPECT_EQ(main->KUlica->text(), "kró");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// This test skips searchOn, so nothing is cleared before the dialog is filled with a year and a
// month.
TEST_F(SearchTest, RegisterDialogWithANewYearAndAMonthKeepsBoth) {
    startProgram();
    main->System->setCurrentWidget(main->Repertorium);
    messages->expectModal("TRepertoriumSZaawansowane", [](QDialog* dlg) {
        auto* d = static_cast<S*>(dlg);
        d->RokN->setText("2025");
        d->PrzyciskOkresu("Mar")->click();
        d->Szukaj->click();
    });
    main->SzukajClick();
    EXPECT_EQ(main->RRok->text(), "2025");
    EXPECT_TRUE(main->PrzyciskOkresu("Mar")->isChecked());
    // Only entries 2 and 1 fall in March 2025.
    EXPECT_EQ(rejestr(), QStringList({"2", "1"}));
    // The other lists took the same period from the change of year.
    EXPECT_EQ(zlecenia(), QStringList({"1/2025"}));
    EXPECT_EQ(panel1(), "Marzec 2025");
    // The order dialog shows the same year and month, so its own period was updated along with the
    // main window's.
    EXPECT_EQ(ZlecenieSZaawansowane->RokN->text(), "2025");
    EXPECT_TRUE(ZlecenieSZaawansowane->PrzyciskOkresu("Mar")->isChecked());
}

// When shown, the dialog copies the main window's period and strip; Anuluj closes it without
// searching.
TEST_F(SearchTest, RegisterDialogCopiesThePeriodAndTheStripInWhenShown) {
    startProgram();
    main->RRok->setText("2025");
    main->PrzyciskOkresu("Gru")->click();
    main->System->setCurrentWidget(main->Repertorium);
    main->DZamkniete->click();
    messages->expectModal("TRepertoriumSZaawansowane", [](QDialog* dlg) {
        auto* d = static_cast<S*>(dlg);
        EXPECT_EQ(d->RokN->text(), "2025");
        EXPECT_TRUE(d->PrzyciskOkresu("Gru")->isChecked());
        // A month button is down, so the whole-year button is not.
        EXPECT_FALSE(d->ROK->isChecked());
        EXPECT_TRUE(d->DZamkniete->isChecked());
        EXPECT_TRUE(d->ZWszystkie->isChecked());
        // Three categories, with "Świadectwo" last, confirm that they are sorted by name.
        EXPECT_EQ(d->Kategoria->count(), 3);
        EXPECT_EQ(d->Kategoria->itemText(2), "Świadectwo");
        EXPECT_EQ(d->Jezyk->itemText(0), "polski -> niemiecki");
        d->Anuluj->click();
    });
    main->SzukajClick();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(SearchTest, YearTypedIntoTheOrderOrClientDialogAppliesToThatSearchOnly) {
    // Turns off the client setting before the program starts, so that the client list follows the
    // period.
    regWriteInt("ZawszePokazujKlientowZCalejBazy", 0);
    startProgram();
    searchOn(main->Zlecenia, "TZlecenieSZaawansowane", [](S* d) {
        d->RokN->setText("2025");
        d->ROK->click();
    });
    EXPECT_EQ(zlecenia(), QStringList({"2/2025", "1/2025"}));
    // The year typed into the dialog did not reach the main window.
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_TRUE(main->ROK->isChecked());
    // The next re-application of the main window's period brings its year back.
    main->RRok->setText("2027");
    main->RRok->setText("2026");
    EXPECT_EQ(ZlecenieSZaawansowane->RokN->text(), "2026");
    EXPECT_EQ(zlecenia(), QStringList({"3/2026", "2/2026", "1/2026"}));

    searchOn(main->Klienci, "TKlientSZaawansowane", [](S* d) { d->RokN->setText("2025"); });
    // Only A (1/2025) and B (2/2025) have orders in 2025.
    EXPECT_EQ(klienci(), QStringList({A, B}));
    EXPECT_EQ(main->RRok->text(), "2026");
}

TEST_F(SearchTest, ClientSearchWithTheWholeDatabaseSettingIgnoresThePeriodButWritesTheButtons) {
    // By default the client list takes the whole database, so the January button below changes
    // nothing in the list.
    startProgram();
    searchOn(main->Klienci, "TKlientSZaawansowane", [](S* d) { d->PrzyciskOkresu("Sty")->click(); });
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
    // The client search sets no date range on the main window.
    EXPECT_EQ(main->OkresOd, "");
    EXPECT_EQ(main->OkresDo, "");
    EXPECT_TRUE(main->PrzyciskOkresu("Sty")->isChecked());
    // No condition on the acceptance date reaches the client query.
    for (const QString& line : main->QKlient->SQL.Lines())
        EXPECT_FALSE(line.contains("DataPrzyjecia")) << line.toStdString();
}

TEST_F(SearchTest, ADialogPeriodButtonReleasesTheRangeOfTheMainWindow) {
    startProgram();
    // Zak opens the range dialog, which sets a range covering the whole of 2025.
    messages->expectModal("TZakresDat", [](QDialog* d) {
        auto* z = static_cast<TZakresDat*>(d);
        z->MCOd->setSelectedDate(QDate(2025, 1, 1));
        z->MCDo->setSelectedDate(QDate(2025, 12, 31));
        z->OK->click();
    });
    main->Zak->click();
    // Entries 3, 2 and 1 are the ones dated in 2025.
    ASSERT_EQ(rejestr(), QStringList({"3", "2", "1"}));
    // No button of the dialog down: the range of the main window applies.
    searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [](S*) {});
    EXPECT_TRUE(main->Zak->isChecked());
    EXPECT_EQ(rejestr(), QStringList({"3", "2", "1"}));
    // Choosing the whole year in the dialog replaces the range and leaves 2026's entries 7, 6, 5
    // and 4.
    searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [](S* d) { d->ROK->click(); });
    EXPECT_FALSE(main->Zak->isChecked());
    EXPECT_TRUE(main->ROK->isChecked());
    EXPECT_EQ(rejestr(), QStringList({"7", "6", "5", "4"}));
}

TEST_F(SearchTest, CriterionThatIsNotAWholeNumberEndsTheSearchWithTheListClosed) {
    startProgram();
    const std::pair<const char*, QLineEdit * S::*> numbers[] = {{"KId", &S::KId},       {"ZId", &S::ZId},
                                                                {"ZNumer", &S::ZNumer}, {"RId", &S::RId},
                                                                {"RNumer", &S::RNumer}, {"RNumerId", &S::RNumerId}};
    for (const auto& [name, edit] : numbers) {
        // Cleared on each pass, so that every field's error count stands alone.
        messages->clearRecord();
        main->System->setCurrentWidget(main->Zlecenia);
        main->CzyscKryteriaSzukaniaClick();
        bool stillOpen = false;
        // Structured bindings cannot be captured directly before C++20, hence the init-capture of
        // edit.
        messages->expectModal("TZlecenieSZaawansowane", [&, edit = edit](QDialog* dlg) {
            auto* d = static_cast<S*>(dlg);
            (d->*edit)->setText("12a");
            d->Szukaj->click();
            // Read inside the handler, just after the click, while the dialog still exists in that
            // state.
            stillOpen = d->isVisible();
        });
        main->SzukajClick();
        EXPECT_EQ(messages->errors().size(), 1) << name;
        EXPECT_FALSE(main->QZlecenia->Active()) << name;
        EXPECT_EQ(zlecenia(), QStringList()) << name;
        EXPECT_TRUE(stillOpen) << name;
    }
    // A year that is not a whole number ends the order search and the client search (also
    // while the client list ignores the period).
    for (TSzukanieZaawansowane* d : {static_cast<S*>(ZlecenieSZaawansowane), static_cast<S*>(KlientSZaawansowane)}) {
        messages->clearRecord();
        // Czysc empties the dialog so that only the bad year is set. Each dialog's own SzukajClick
        // is then called, and the check expects exactly one error recorded per call.
        d->Czysc();
        d->RokN->setText("dwa");
        platform::guarded([d] {
            if (d == ZlecenieSZaawansowane) ZlecenieSZaawansowane->SzukajClick();
            else KlientSZaawansowane->SzukajClick();
        });
        EXPECT_EQ(messages->errors().size(), 1) << d->objectName().toStdString();
    }
    EXPECT_FALSE(main->QZlecenia->Active());
    EXPECT_FALSE(main->QKlient->Active());
    // The register search passes its year through the year box, which repairs it.
    messages->clearRecord();
    // "dwa" goes into the register dialog's year box, which repairs it, so there is no error and
    // all 7 entries are listed for 2026.
    searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [](S* d) { d->RokN->setText("dwa"); });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_EQ(rejestr().size(), 7);
}

} // namespace
