// Browsing the lists: the quick-filter strips, the sort by a click on a column title, the
// commands that show the related rows or all rows, and "Czyść kryteria szukania".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include "ListsFixture.h"
#include "lists/PeriodButtons.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"

using namespace liststest;

namespace {

class BrowseTest : public ListsFixture {};

// One quick-filter check: the action runs against the main window, the reader returns what one
// grid shows, and the expected texts are listed top to bottom.
struct QuickCase {
    const char* name;
    std::function<void(TRepertoriumTlumacza*)> act;
    std::function<QStringList(BrowseTest&)> read;
    QStringList expected;
};

TEST_F(BrowseTest, EachQuickFilterSearchesAtOnce) {
    startProgram();
    auto reg = [](BrowseTest& t) { return t.rejestr(); };
    auto ord = [](BrowseTest& t) { return t.zlecenia(); };
    auto cli = [](BrowseTest& t) { return t.klienci(); };
    // Builds an action from a pointer to one of the main window's edits, so each case can name its
    // strip field without touching the window before the case runs.
    auto type = [](QLineEdit* TRepertoriumTlumacza::*edit, const char* text) {
        return [edit, text](TRepertoriumTlumacza* m) { typeText(m->*edit, QString::fromUtf8(text)); };
    };
    auto click = [](QRadioButton* TRepertoriumTlumacza::*radio) {
        return [radio](TRepertoriumTlumacza* m) { (m->*radio)->click(); };
    };
    using M = TRepertoriumTlumacza;
    // Worked case: "żół" in ZNazwa matches "Żółkiewski" regardless of case, giving his orders 3
    // and 1 by descending id, hence "1/2026", "1/2025". Order 4/2026 never appears, since its
    // client row is missing. Entry 7 does appear in the register even though its order's client is
    // missing.
    const std::vector<QuickCase> cases = {
        {"KNazwa", type(&M::KNazwa, "łu"), cli, {C}},
        {"KNIP", type(&M::KNIP, "ie"), cli, {B}},
        {"KMiejscowosc", type(&M::KMiejscowosc, "KRA"), cli, {D}},
        {"KUlica", type(&M::KUlica, "pio"), cli, {C}},
        {"ZNumer", type(&M::ZNumer, "2"), ord, {"2/2026", "2/2025"}},
        {"ZNazwa", type(&M::ZNazwa, "żół"), ord, {"1/2026", "1/2025"}},
        {"ZZOtwarte", click(&M::ZZOtwarte), ord, {"3/2026", "1/2026", "2/2025"}},
        {"ZZZamkniete", click(&M::ZZZamkniete), ord, {"2/2026", "1/2025"}},
        {"RZNumer", type(&M::RZNumer, "1"), reg, {"6", "4", "2", "1"}},
        {"RNumerId", type(&M::RNumerId, "5"), reg, {"5"}},
        {"RNumer", type(&M::RNumer, "3"), reg, {"6", "3"}},
        {"RNazwa", type(&M::RNazwa, "o'b"), reg, {"3"}},
        {"ZOtwarte", click(&M::ZOtwarte), reg, {"7", "6", "4", "3"}},
        {"ZZamkniete", click(&M::ZZamkniete), reg, {"5", "2", "1"}},
        {"DOtwarte", click(&M::DOtwarte), reg, {"7", "4", "2"}},
        {"DZamkniete", click(&M::DZamkniete), reg, {"6", "5", "3", "1"}},
    };
    // Each case starts from unfiltered lists, because the clear buttons below undo the previous
    // case.
    for (const QuickCase& c : cases) {
        c.act(main);
        EXPECT_EQ(c.read(*this), c.expected) << c.name;
        // The strip's clear button empties its dialog's criteria and lists everything again.
        const std::pair<QWidget*, QToolButton*> clear[] = {{main->Klienci, main->SpeedButton2},
                                                           {main->Zlecenia, main->SpeedButton4},
                                                           {main->Repertorium, main->SpeedButton6}};
        // Each strip's page is made current before its clear button is clicked, and all three
        // strips are cleared whichever one the case used.
        for (const auto& [page, button] : clear) {
            main->System->setCurrentWidget(page);
            button->click();
        }
        // The full counts: seven register entries, because the numbering seed row is never listed;
        // five orders, without 4/2026; and four clients.
        EXPECT_EQ(rejestr().size(), 7) << c.name;
        EXPECT_EQ(zlecenia().size(), 5) << c.name;
        EXPECT_EQ(klienci().size(), 4) << c.name;
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(BrowseTest, QuickFilterKeepsTheAdvancedCriteriaAndRecoloursItsLabel) {
    startProgram();
    main->System->setCurrentWidget(main->Repertorium);
    // The handler fills the advanced dialog when the search button opens it modally. Category "Akt
    // urodzenia" holds entries 1, 4 and 7, and client 1 holds entries 1, 2, 4 and 6, so together
    // they leave 4 and 1.
    messages->expectModal("TRepertoriumSZaawansowane", [](QDialog* dlg) {
        auto* d = static_cast<TSzukanieZaawansowane*>(dlg);
        d->Kategoria->setCurrentIndex(0); // "Akt urodzenia"
        d->KId->setText("1");
        d->Szukaj->click();
    });
    main->SpeedButton5->click();
    ASSERT_EQ(rejestr(), QStringList({"4", "1"}));
    const QColor normal = main->RLNazwa->palette().color(QPalette::WindowText);
    // "ż" matches only Żółkiewski. His entries with the category are still 4 and 1, and entry 7
    // has no client name to match.
    typeText(main->RNazwa, "ż");
    // The category still applies; the client id was emptied by the strip.
    EXPECT_EQ(rejestr(), QStringList({"4", "1"}));
    EXPECT_EQ(RepertoriumSZaawansowane->KId->text(), "");
    // While the strip field holds text its label is drawn in another colour.
    EXPECT_NE(main->RLNazwa->palette().color(QPalette::WindowText), normal);
    QTest::keyClick(main->RNazwa, Qt::Key_Backspace);
    // With the name gone only the category is left, so entry 7 comes back.
    EXPECT_EQ(rejestr(), QStringList({"7", "4", "1"}));
    EXPECT_EQ(main->RLNazwa->palette().color(QPalette::WindowText), normal);
}

TEST_F(BrowseTest, NumberEditsOfTheStripsAreRepaired) {
    startProgram();
    // The letter empties the whole edit, not just itself, so no order-number filter remains and
    // all five orders stay listed.
    typeText(main->ZNumer, "12a");
    EXPECT_EQ(main->ZNumer->text(), "");
    EXPECT_EQ(zlecenia().size(), 5);
    // setText stands for a paste; the value is emptied rather than searched.
    main->RNumer->setText("-1"); // pasted: -1 reads as no number
    EXPECT_EQ(main->RNumer->text(), "");
    EXPECT_EQ(rejestr().size(), 7);
    typeText(main->RZNumer, "x");
    EXPECT_EQ(main->RZNumer->text(), "");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(BrowseTest, LetterInTheRunningNumberShowsOneErrorAndTheProgramGoesOn) {
    startProgram();
    main->System->setCurrentWidget(main->Repertorium);
    // The running-number edit is not repaired like the others: the letter stays and the search
    // fails.
    typeText(main->RNumerId, "a");
    EXPECT_EQ(main->RNumerId->text(), "a");
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("'a'")) << messages->errors()[0].toStdString();
    // The register query is left closed, so its grid shows no rows instead of stale ones.
    EXPECT_FALSE(main->QRepertorium->Active());
    EXPECT_EQ(rejestr(), QStringList());
    // The other lists are untouched, and deleting the letter lists the register again.
    EXPECT_EQ(zlecenia().size(), 5);
    QTest::keyClick(main->RNumerId, Qt::Key_Backspace);
    // Deleting the letter reopens the list without reporting the error a second time.
    EXPECT_EQ(messages->errors().size(), 1);
    EXPECT_EQ(rejestr().size(), 7);
}

TEST_F(BrowseTest, ColumnTitlesSortEachListBothWays) {
    startProgram();
    // The date cases below expect day-month-year with "-", which this separator gives.
    pinDateSeparator('-');
    struct SortCase {
        platform::TDBGrid* TRepertoriumTlumacza::*grid;
        const char* field;
        QStringList descending; // what the column shows, sorted descending
    };
    const std::vector<SortCase> cases = {
        {&TRepertoriumTlumacza::GRepertorium, "numerall", {"7", "6", "5", "4", "3", "2", "1"}},
        {&TRepertoriumTlumacza::GRepertorium, "numer", {"4", "3", "3", "2", "2", "1", "1"}},
        {&TRepertoriumTlumacza::GRepertorium, "rok", {"2026", "2026", "2026", "2026", "2025", "2025", "2025"}},
        {&TRepertoriumTlumacza::GRepertorium, "skrot", {"PL-DE", "PL-DE", "PL-DE", "EN-PL", "EN-PL", "", ""}},
        {&TRepertoriumTlumacza::GRepertorium, "zamkniete", {"True", "True", "True", "True", "False", "False", "False"}},
        {&TRepertoriumTlumacza::GRepertorium,
         "dokumentinstytucja",
         {"USC Warszawa", "Urząd Skarbowy", "Uniwersytet Łódzki", "Sąd Okręgowy", "Bank", "", ""}},
        // Polish order: "Ś" comes after "S", not after "Z".
        {&TRepertoriumTlumacza::GRepertorium,
         "kategoria",
         {"Świadectwo", "Dyplom", "Akt urodzenia", "Akt urodzenia", "Akt urodzenia", "", ""}},
        {&TRepertoriumTlumacza::GZlecenie, "Rok", {"2026", "2026", "2026", "2025", "2025"}},
        {&TRepertoriumTlumacza::GZlecenie, "Nazwisko", {A, A, B, C, C}},
        {&TRepertoriumTlumacza::GZlecenie,
         "DataPrzyjecia",
         {"30-11-2026", "01-04-2026", "01-03-2026", "05-12-2025", "10-03-2025"}},
        {&TRepertoriumTlumacza::GZlecenie,
         "DataWydania",
         {"01-12-2026", "02-04-2026", "31-03-2026", "10-01-2026", "20-03-2025"}},
        {&TRepertoriumTlumacza::GZlecenie,
         "Telefon",
         {"42 630 00 00", "42 630 00 00", "22 111 11 11", "22 111 11 11", "+353 1 555"}},
        {&TRepertoriumTlumacza::GKlient, "Nazwisko", {A, D, B, C}},
        {&TRepertoriumTlumacza::GKlient, "Miejscowosc", {"Warszawa", "Łódź", "Kraków", "Dublin"}},
        {&TRepertoriumTlumacza::GKlient, "KodPocztowy", {"D02", "90-001", "30-001", "00-950"}},
        {&TRepertoriumTlumacza::GKlient,
         "email",
         {"zolkiewski@example.pl", "office@obrien.ie", "lukasz@nowak.pl", "ewa@example.pl"}},
    };
    // The first click on a column keeps the list's current direction; the second flips it.
    std::map<platform::TDBGrid*, bool> descending;
    // Tracks each grid's direction across cases. The register and order lists start descending and
    // the client list ascending. Because two clicks flip it once, each case starts from the
    // direction the previous case on the same grid left.
    for (auto* g : {main->GRepertorium, main->GZlecenie}) descending[g] = true;
    descending[main->GKlient] = false;
    for (const SortCase& c : cases) {
        platform::TDBGrid* grid = main->*(c.grid);
        // Reversing the descending texts gives the ascending ones, blanks first. Equal values such
        // as the two "Akt urodzenia" rows look the same either way, so ties need no order.
        QStringList ascending = c.descending;
        std::reverse(ascending.begin(), ascending.end());
        for (int click = 0; click < 2; ++click) {
            clickTitle(grid, c.field);
            // The direction is flipped here only for the second click; the first click of a case
            // keeps what the map already holds.
            if (click == 1) descending[grid] = !descending[grid];
            EXPECT_EQ(shown(grid, c.field), descending[grid] ? c.descending : ascending)
                << c.field << " click " << click + 1;
        }
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Titles with no entry in the sort map ("nazwisko", "Dok", "REC_DATA") keep the sort field and
// only flip the direction.
TEST_F(BrowseTest, TitleNotInTheMapFlipsTheCurrentSort) {
    startProgram();
    clickTitle(main->GRepertorium, "numer");
    EXPECT_EQ(main->SortRepertorium, "repertorium.numer");
    EXPECT_EQ(main->KierunekRepertorium, "DESC");
    clickTitle(main->GRepertorium, "numer");
    EXPECT_EQ(main->KierunekRepertorium, "ASC");
    clickTitle(main->GRepertorium, "nazwisko");
    EXPECT_EQ(main->SortRepertorium, "repertorium.numer");
    // After two clicks on "numer" the direction was ASC; the unmapped title flips it back to DESC.
    EXPECT_EQ(main->KierunekRepertorium, "DESC");
    EXPECT_EQ(shown(main->GRepertorium, "numer"), QStringList({"4", "3", "3", "2", "2", "1", "1"}));
    clickTitle(main->GZlecenie, "Dok");
    EXPECT_EQ(main->SortZlecenia, "Zlecenie.id_zlecenie");
    EXPECT_EQ(main->KierunekZlecenia, "ASC");
    // The order list's default is id descending; the flip shows ids 1 to 5 ascending.
    EXPECT_EQ(zlecenia(), QStringList({"1/2025", "2/2025", "1/2026", "2/2026", "3/2026"}));
    clickTitle(main->GKlient, "REC_DATA");
    EXPECT_EQ(main->KierunekKlient, "DESC");
    // The client list starts by id ascending (A to D); the flip reverses it.
    EXPECT_EQ(klienci(), QStringList({D, C, B, A}));
}

TEST_F(BrowseTest, RelatedRowsFollowTheCurrentRowInTheCurrentPeriod) {
    startProgram();
    // From the clients page: the orders and the documents of the current client.
    main->System->setCurrentWidget(main->Klienci);
    // Row 0 of the client list is client 1, because that list starts sorted by id ascending.
    main->QKlient->SetRecNo(0); // Żółkiewski
    main->PokazZleceniaClick();
    EXPECT_EQ(main->System->currentWidget(), main->Zlecenia);
    EXPECT_EQ(zlecenia(), QStringList({"1/2026", "1/2025"}));
    // From the orders page: the documents of the current order, then its client.
    main->QZlecenia->SetRecNo(1); // 1/2025
    main->PokazDokumentyClick();
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    EXPECT_EQ(rejestr(), QStringList({"2", "1"}));
    // From the register page: the order of the current entry, and its client.
    main->PokazZleceniaClick();
    EXPECT_EQ(main->System->currentWidget(), main->Zlecenia);
    EXPECT_EQ(zlecenia(), QStringList({"1/2025"}));
    main->System->setCurrentWidget(main->Repertorium);
    main->PokazKlientaClick();
    EXPECT_EQ(main->System->currentWidget(), main->Klienci);
    EXPECT_EQ(klienci(), QStringList({A}));
    // Only inside the current period.
    main->RRok->setText("2026");
    main->ROK->click();
    main->System->setCurrentWidget(main->Klienci);
    main->PokazWszystkichKlientowClick();
    main->QKlient->SetRecNo(0);
    main->PokazDokumentyClick();
    EXPECT_EQ(rejestr(), QStringList({"6", "4"}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(BrowseTest, RelatedRowCommandsDoNothingOnAnEmptyListOrAnotherPage) {
    startProgram();
    // The January button sets the period to January 2026, which holds no entries.
    main->PrzyciskOkresu("Sty")->click(); // January 2026: no entries
    ASSERT_EQ(rejestr(), QStringList());
    main->System->setCurrentWidget(main->Repertorium);
    // The order query's text is kept so the check can show the empty register changed nothing.
    const QString before = main->QZlecenia->SQL.Text();
    main->PokazZleceniaClick();
    main->PokazKlientaClick();
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    EXPECT_EQ(main->QZlecenia->SQL.Text(), before);
    // Outside the three list pages the commands leave the page as it is.
    main->System->setCurrentWidget(main->Statystyka);
    main->PokazDokumentyClick();
    main->PokazKlientaClick();
    EXPECT_EQ(main->System->currentWidget(), main->Statystyka);
}

TEST_F(BrowseTest, ShowAllClearsTheCriteriaOfItsListAndKeepsThePeriod) {
    startProgram();
    typeText(main->RNazwa, "żół");
    // Period 2025 plus the name filter leaves Żółkiewski's 2025 entries 2 and 1.
    main->RRok->setText("2025");
    main->ROK->click();
    ASSERT_EQ(rejestr(), QStringList({"2", "1"}));
    main->PokazWszystkieDokumentyClick();
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    EXPECT_EQ(main->RNazwa->text(), "");
    // The name filter is gone but the period stays, so O'Brien's 2025 entry 3 joins.
    EXPECT_EQ(rejestr(), QStringList({"3", "2", "1"}));
    typeText(main->ZNazwa, "o'");
    main->PokazWszystkieZleceniaClick();
    EXPECT_EQ(main->ZNazwa->text(), "");
    // The order list also keeps the 2025 period: only 2/2025 and 1/2025.
    EXPECT_EQ(zlecenia(), QStringList({"2/2025", "1/2025"}));
    typeText(main->KNazwa, "ś");
    // "ś" matches only "Ślusarczyk Ewa".
    ASSERT_EQ(klienci(), QStringList({D}));
    main->PokazWszystkichKlientowClick();
    EXPECT_EQ(main->System->currentWidget(), main->Klienci);
    EXPECT_EQ(main->KNazwa->text(), "");
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
}

TEST_F(BrowseTest, ClearingCriteriaOnOnePageClearsOnlyItsDialogButRefreshesAllLists) {
    startProgram();
    // A filter is set in all three strips before only the client page's criteria are cleared.
    typeText(main->KNazwa, "łu");
    typeText(main->ZNazwa, "żół");
    typeText(main->RNazwa, "o'b");
    main->System->setCurrentWidget(main->Klienci);
    main->CzyscKryteriaSzukaniaClick();
    EXPECT_EQ(main->KNazwa->text(), "");
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
    EXPECT_EQ(main->ZNazwa->text(), "żół");
    EXPECT_EQ(zlecenia(), QStringList({"1/2026", "1/2025"}));
    EXPECT_EQ(main->RNazwa->text(), "o'b");
    // The register keeps "o'b" and so shows only entry 3.
    EXPECT_EQ(rejestr(), QStringList({"3"}));
    // The period year in the register dialog survives the clearing.
    EXPECT_EQ(RepertoriumSZaawansowane->RokN->text(), "2026");
}

TEST_F(BrowseTest, SearchCommandOpensTheDialogOfTheActivePageOnly) {
    startProgram();
    const std::pair<QWidget * TRepertoriumTlumacza::*, const char*> pages[] = {
        {&TRepertoriumTlumacza::Klienci, "TKlientSZaawansowane"},
        {&TRepertoriumTlumacza::Zlecenia, "TZlecenieSZaawansowane"},
        {&TRepertoriumTlumacza::Repertorium, "TRepertoriumSZaawansowane"},
        {&TRepertoriumTlumacza::Statystyka, nullptr},
        {&TRepertoriumTlumacza::Ustawienia, nullptr}};
    for (const auto& [page, dialog] : pages) {
        // The record is reset on each pass, so modalsShown holds only what this page's search
        // opened.
        messages->clearRecord();
        main->System->setCurrentWidget(main->*page);
        // For Statystyka and Ustawienia no handler is registered, and none may be shown.
        if (dialog)
            messages->expectModal(dialog, [](QDialog* d) { static_cast<TSzukanieZaawansowane*>(d)->Anuluj->click(); });
        main->SzukajClick();
        EXPECT_EQ(messages->modalsShown, dialog ? QStringList({dialog}) : QStringList());
    }
    // Any modal that appears without a registered handler is recorded as unexpected.
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(BrowseTest, StripButtonsStartANewOrderOrANewClient) {
    startProgram();
    const struct {
        QWidget* TRepertoriumTlumacza::*page;
        const char* button;
        const char* dialog;
    } cases[] = {{&TRepertoriumTlumacza::Klienci, "SpeedButton8", "TZlecenie"},
                 {&TRepertoriumTlumacza::Zlecenia, "SpeedButton7", "TZlecenie"},
                 {&TRepertoriumTlumacza::Klienci, "SpeedButton10", "TNowyKlient"}};
    // The counts are taken first so that cancelled dialogs can be shown to add no order and no
    // client.
    const QString orders = scalar("SELECT count(*) FROM Zlecenie");
    const QString clients = scalar("SELECT count(*) FROM Klient");
    for (const auto& c : cases) {
        messages->clearRecord();
        main->System->setCurrentWidget(main->*c.page);
        // The button is looked up by object name among the page's children, so a button placed on
        // another page fails the ASSERT here.
        auto* b = (main->*c.page)->findChild<QToolButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(b, nullptr) << c.button;
        // Closed without an answer: the order or client is dropped.
        messages->expectModal(c.dialog, [](QDialog* d) { d->reject(); });
        // A real mouse click reaches the button the way a user's click would.
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(messages->modalsShown, QStringList({c.dialog})) << c.button;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), orders);
    EXPECT_EQ(scalar("SELECT count(*) FROM Klient"), clients);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join(", ").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

} // namespace
