// The rule of the pricing panel, the same in the three dialogs that price a written document
// (the document dialog of the order dialog, the one-document order dialog and the closing
// dialog): pages and extra copies are whole numbers from 0, refused as letters are, and a fee
// or a total beyond the amount range is refused, never wrapped. A refused panel disables the
// confirm button, shows 0,00 in the result of the handler that ran and stores nothing.
// And the rule of every amount a user types, in every dialog with one (those three, the oral
// order, its closing and its change, the new kind of translation): an amount from 0, grosze
// above 99 carried, a negative one refused as letters are; with the counts that go with them
// (hours of a completed oral entry, the units of a rate).
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include "EntriesFixture.h"
#include "dictionaries/URodzajDodaj.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZmienUstne.h"

using orderstest::DocumentInput;
using orderstest::EntriesFixture;
using orderstest::typeInto;

namespace {

struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed; // edit, text, after the valid pricing
    bool enabled;
    const char* fee;
    const char* total;
};

// Typed first: 10 pages at 12,50 and one extra copy at 5,05 (125,00 and 130,05).
const Case cases[] = {
    {"-3 pages", {{"ZLStron", "-3"}}, false, "0,00", "0,00"},
    {"-1 copies", {{"ZLDodEgzemplarzy", "-1"}}, false, "125,00", "0,00"},
    {"-2 copies", {{"ZLDodEgzemplarzy", "-2"}}, false, "125,00", "0,00"},
    {"2147483647 pages at 12,50", {{"ZLStron", "2147483647"}}, false, "0,00", "0,00"},
    {"letters for pages", {{"ZLStron", "dwie"}}, false, "0,00", "0,00"},
    {"a copy priced beyond the range", {{"ZLEgzemplarzy", "2147483647"}}, false, "125,00", "0,00"},
    // The fee the new rate gives takes the total beyond the range: refused, whatever the fee
    // left standing would give.
    {"a rate taking the total beyond the range",
     {{"ZLEgzemplarzy", "2147483000"}, {"ZLEgzemplarzyGr", "00"}, {"ZStawka", "100"}},
     false,
     "0,00",
     "0,00"},
    // Corrected, the fee and the total are the rate's again.
    {"the rate corrected",
     {{"ZLEgzemplarzy", "2147483000"}, {"ZLEgzemplarzyGr", "00"}, {"ZStawka", "100"}, {"ZStawka", "12"}},
     true,
     "125,00",
     "2147483125,00"},
};

class PricingRuleTest : public EntriesFixture {
protected:
    void SetUp() override {
        EntriesFixture::SetUp();
        regWriteInt("Wycena", 1);
    }
    using Opened = std::function<void(QWidget* dialog, QPushButton* confirm, QPushButton* cancel)>;
    // The three dialogs that price a document, opened by their commands: the document dialog
    // of a new order and the one-document order dialog with their document filled in, the
    // closing dialog of `entry`. `opened` runs while the dialog is shown.
    void openDocumentDialog(const Opened& opened) {
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            messages->expectModal("TDokumentDodaj", [&](QDialog* dlg) {
                auto* d = static_cast<TDokumentDodaj*>(dlg);
                DocumentInput doc;
                doc.priced = true;
                fillDocument(d, doc);
                opened(d, d->Dodaj, d->Anuluj);
            });
            z->BDodaj->click();
            EXPECT_EQ(z->ASK->RecordCount(), 0);
            z->SpeedButton8->click();
        });
    }
    void openOneDocumentDialog(const Opened& opened) {
        messages->expectModal("TZlecenie1", [&](QDialog* dlg) {
            auto* z = static_cast<TZlecenie1*>(dlg);
            pickClient(z->SpeedButton3, "Kow");
            DocumentInput doc;
            doc.priced = true;
            fillDocument(z, doc);
            opened(z, z->ZlecenieDodaj, z->ZlecenieAnuluj);
        });
        main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
    }
    void openClosingDialog(int entry, const Opened& opened) {
        selectEntry(entry);
        messages->expectModal("TZakoncz", [&](QDialog* dlg) {
            auto* d = static_cast<TZakoncz*>(dlg);
            opened(d, d->OK, d->Anuluj);
        });
        choose(main->MenuRepertorium, "ZamknijDokument");
    }
    // 10 pages at 12,50 and one extra copy at 5,05 (125,00 and 130,05).
    static void typeValidPricing(QWidget* dialog) {
        const std::pair<const char*, const char*> valid[] = {{"ZLStron", "10"},      {"ZStawka", "12"},
                                                             {"ZStawkaGr", "50"},    {"ZLDodEgzemplarzy", "1"},
                                                             {"ZLEgzemplarzy", "5"}, {"ZLEgzemplarzyGr", "05"}};
        for (const auto& [name, text] : valid) typeInto(dialog->findChild<QLineEdit*>(QString::fromLatin1(name)), text);
    }
    // Types the valid pricing, then the case; checks the confirm button and the results, tries
    // to confirm and leaves through `cancel`.
    static void drive(QWidget* dialog, QPushButton* confirm, QPushButton* cancel, const Case& c) {
        auto edit = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); };
        typeValidPricing(dialog);
        EXPECT_TRUE(confirm->isEnabled());
        EXPECT_EQ(edit("ZRazem")->text() + "," + edit("ZRazemGr")->text(), "130,05");
        for (const auto& [name, text] : c.typed) typeInto(edit(name), text);
        EXPECT_EQ(confirm->isEnabled(), c.enabled);
        EXPECT_EQ(edit("ZPWynagrodzenie")->text() + "," + edit("ZPWynagrodzenieGr")->text(), QString(c.fee));
        EXPECT_EQ(edit("ZRazem")->text() + "," + edit("ZRazemGr")->text(), QString(c.total));
        if (!c.enabled) {
            confirm->click(); // a disabled button does nothing
            EXPECT_TRUE(dialog->isVisible());
        }
        cancel->click();
    }
    QString counts() {
        return scalar("SELECT (SELECT count(*) FROM Repertorium) || '|' || (SELECT count(*) FROM Zlecenie)");
    }
};

TEST_F(PricingRuleTest, DocumentDialogRefusesNegativeCountsAndFeesBeyondTheRange) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = counts();
        openDocumentDialog(
            [&](QWidget* d, QPushButton* confirm, QPushButton* cancel) { drive(d, confirm, cancel, c); });
        EXPECT_EQ(counts(), before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PricingRuleTest, OneDocumentDialogRefusesNegativeCountsAndFeesBeyondTheRange) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = counts();
        openOneDocumentDialog(
            [&](QWidget* d, QPushButton* confirm, QPushButton* cancel) { drive(d, confirm, cancel, c); });
        EXPECT_EQ(counts(), before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PricingRuleTest, ClosingDialogRefusesNegativeCountsAndFeesBeyondTheRange) {
    const int entry = written(order(1), 101);
    const QString columns =
        "Zamkniete || '|' || PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
        "PobraneWynagrodzenieJednostkowe || '|' || PobraneWynagrodzenie";
    const QString where = "Id_Repertorium=" + QString::number(entry);
    const QString before = row("Repertorium", columns, where);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openClosingDialog(entry,
                          [&](QWidget* d, QPushButton* confirm, QPushButton* cancel) { drive(d, confirm, cancel, c); });
        EXPECT_EQ(row("Repertorium", columns, where), before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// ---- the fields as they stand, whatever order they are typed in ----

// Each order of typing ends on one extra copy at 3,00 and 2 pages at 36,45: a fee of 72,90 and
// a total of 75,90, whichever field held a refused value on the way and was corrected last. A
// fee typed by hand stands until the pages or the rate are typed again.
struct TypingOrder {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed; // edit, text
    const char* fee;
    const char* total;
};

const TypingOrder typingOrders[] = {
    {"the copy price refused after the rate and the copies, then the pages, then corrected",
     {{"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "-3"},
      {"ZLStron", "2"},
      {"ZLEgzemplarzy", "3"}},
     "72,90",
     "75,90"},
    {"the copy price refused first, then the pages and the rate, then corrected",
     {{"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "-3"},
      {"ZLStron", "2"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZLEgzemplarzy", "3"}},
     "72,90",
     "75,90"},
    {"the copies refused, then corrected last",
     {{"ZLDodEgzemplarzy", "-1"},
      {"ZLStron", "2"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZLEgzemplarzy", "3"},
      {"ZLDodEgzemplarzy", "1"}},
     "72,90",
     "75,90"},
    {"the pages refused, then corrected last",
     {{"ZLStron", "-2"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "3"},
      {"ZLStron", "2"}},
     "72,90",
     "75,90"},
    {"the rate refused, then corrected last",
     {{"ZStawka", "-36"},
      {"ZStawkaGr", "45"},
      {"ZLStron", "2"},
      {"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "3"},
      {"ZStawka", "36"}},
     "72,90",
     "75,90"},
    {"a fee refused by hand, then the pages typed",
     {{"ZLStron", "1"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "3"},
      {"ZPWynagrodzenie", "-5"},
      {"ZLStron", "2"}},
     "72,90",
     "75,90"},
    {"a fee typed by hand while the copy price is refused, then the price corrected",
     {{"ZLDodEgzemplarzy", "1"},
      {"ZLEgzemplarzy", "-3"},
      {"ZLStron", "2"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"},
      {"ZPWynagrodzenie", "50"},
      {"ZLEgzemplarzy", "3"}},
     "50,00",
     "53,00"},
    {"the copy price refused and corrected before the rest",
     {{"ZLEgzemplarzy", "-3"},
      {"ZLEgzemplarzy", "3"},
      {"ZLDodEgzemplarzy", "1"},
      {"ZLStron", "2"},
      {"ZStawka", "36"},
      {"ZStawkaGr", "45"}},
     "72,90",
     "75,90"},
};

class PricingOrderTest : public PricingRuleTest {
protected:
    // The dialog `name` opened by its command with its document filled in (the closing
    // dialog on a new entry of a new order), `typed` into it, then confirmed and the order
    // stored. What the dialog showed: the fee, the total and whether the confirm button was
    // enabled; and whether it was disabled after every refused value.
    struct Shown {
        QString fee, total;
        bool enabled = false;
        bool refusedDisabled = true;
    };
    Shown typeAndConfirm(const std::string& name, const TypingOrder& c, int& orders) {
        Shown shown;
        auto drive = [&](QWidget* d, QPushButton* confirm) {
            auto edit = [d](const char* n) { return d->findChild<QLineEdit*>(QString::fromLatin1(n)); };
            for (const auto& [field, text] : c.typed) {
                typeInto(edit(field), text);
                if (text[0] == '-' && confirm->isEnabled()) shown.refusedDisabled = false;
            }
            shown.fee = edit("ZPWynagrodzenie")->text() + "," + edit("ZPWynagrodzenieGr")->text();
            shown.total = edit("ZRazem")->text() + "," + edit("ZRazemGr")->text();
            shown.enabled = confirm->isEnabled();
            confirm->click();
        };
        DocumentInput doc;
        doc.priced = true;
        if (name == "TDokumentDodaj") {
            newOrder([&](TZlecenie* z) {
                pickClient(z, "Kow");
                messages->expectModal("TDokumentDodaj", [&](QDialog* dlg) {
                    auto* d = static_cast<TDokumentDodaj*>(dlg);
                    fillDocument(d, doc);
                    drive(d, d->Dodaj);
                });
                z->BDodaj->click();
                z->SpeedButton7->click();
            });
        } else if (name == "TZlecenie1") {
            messages->expectModal("TZlecenie1", [&](QDialog* dlg) {
                auto* z = static_cast<TZlecenie1*>(dlg);
                pickClient(z->SpeedButton3, "Kow");
                fillDocument(z, doc);
                drive(z, z->ZlecenieDodaj);
            });
            main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
        } else {
            ++orders;
            selectEntry(written(order(100 + orders), 200 + orders));
            messages->expectModal("TZakoncz", [&](QDialog* dlg) {
                auto* d = static_cast<TZakoncz*>(dlg);
                drive(d, d->OK);
            });
            choose(main->MenuRepertorium, "ZamknijDokument");
        }
        return shown;
    }
    // The fee and the total of the newest entry and its order's amount due.
    QString stored() {
        return scalar(
            "SELECT printf('%.2f', r.PobraneWynagrodzenieDokument) || '|' || printf('%.2f', r.PobraneWynagrodzenie) "
            "|| '|' || printf('%.2f', z.DoZaplaty) FROM Repertorium r JOIN Zlecenie z ON r.Id_Zlecenie=z.Id_Zlecenie "
            "WHERE r.Id_Repertorium=(SELECT max(Id_Repertorium) FROM Repertorium)");
    }
};

// Every product and the total shown come from the fields as they stand, whatever order they
// were typed or corrected in, and what is stored is what was shown.
TEST_F(PricingOrderTest, TheFeeAndTheTotalAreThoseOfTheFieldsAsTheyStandInEveryOrderOfTyping) {
    int orders = 0;
    for (const char* dialog : {"TZakoncz", "TZlecenie1", "TDokumentDodaj"}) {
        for (const TypingOrder& c : typingOrders) {
            SCOPED_TRACE(std::string(dialog) + ": " + c.name);
            const Shown shown = typeAndConfirm(dialog, c, orders);
            EXPECT_TRUE(shown.refusedDisabled);
            EXPECT_EQ(shown.fee, QString(c.fee));
            EXPECT_EQ(shown.total, QString(c.total));
            EXPECT_TRUE(shown.enabled);
            const QString total = QString(c.total).replace(',', '.');
            EXPECT_EQ(stored(), QString(c.fee).replace(',', '.') + "|" + total + "|" + total);
        }
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// ---- every amount a user types ----

enum class Role { Rate, Fee, Copy, Total };
enum class Outcome {
    Taken,    // the confirm button stays enabled
    Disabled, // refused as letters are: the confirm button disabled
    Refused,  // a total, which no handler watches: refused in the "Uwaga" box at confirming
};

struct AmountCase {
    const char* name;
    Role role;
    const char* zlote;
    const char* grosze;
    Outcome outcome;
};

const AmountCase amountCases[] = {
    {"a rate of -45", Role::Rate, "-45", "00", Outcome::Disabled},
    {"a rate of 0,-5", Role::Rate, "0", "-5", Outcome::Disabled},
    {"a rate of -5,00", Role::Rate, "-5", "00", Outcome::Disabled},
    {"a rate of 0,00", Role::Rate, "0", "00", Outcome::Taken},
    {"a rate of 0,150 (the grosze carried)", Role::Rate, "0", "150", Outcome::Taken},
    {"a fee of -5,-50", Role::Fee, "-5", "-50", Outcome::Disabled},
    {"a fee of -5,50", Role::Fee, "-5", "50", Outcome::Disabled},
    {"a fee of 0,-50", Role::Fee, "0", "-50", Outcome::Disabled},
    {"a fee of 0,00", Role::Fee, "0", "00", Outcome::Taken},
    {"a fee of 2,250 (the grosze carried)", Role::Fee, "2", "250", Outcome::Taken},
    {"a copy price of -5,05", Role::Copy, "-5", "05", Outcome::Disabled},
    {"a copy price of 5,-5", Role::Copy, "5", "-5", Outcome::Disabled},
    {"a total of -5,-50", Role::Total, "-5", "-50", Outcome::Refused},
    {"a total of 0,-50", Role::Total, "0", "-50", Outcome::Refused},
    {"a total of 0,00", Role::Total, "0", "00", Outcome::Taken},
};

// The counts typed beside the amounts: the hours of a completed oral entry (from 1, in its
// change too) and the units of a rate (from 1).
struct CountCase {
    const char* dialog;
    const char* edit;
    std::vector<std::pair<const char*, bool>> typed; // text, the confirm button enabled
};

const CountCase countCases[] = {
    {"TZlecenieUstne", "UstneCzasTrwania", {{"0", false}, {"-2", false}, {"1", true}}},
    {"TZakonczUstne", "CzasTrwania", {{"0", false}, {"-2", false}, {"1", true}}},
    {"TZmienUstne", "UstneCzasTrwania", {{"0", false}, {"-2", false}, {"1", true}}},
    {"TRodzajDodaj", "Ile", {{"0", false}, {"-5", false}, {"-1", false}, {"1", true}, {"1000", true}}},
};

using Script = std::function<void(QWidget* dialog, QPushButton* confirm)>;

struct AmountDialog {
    const char* name;
    std::map<Role, std::pair<const char*, const char*>> fields; // złote and grosze edits
};

const std::map<Role, std::pair<const char*, const char*>> pricingFields = {{Role::Rate, {"ZStawka", "ZStawkaGr"}},
                                                                           {Role::Fee,
                                                                            {"ZPWynagrodzenie", "ZPWynagrodzenieGr"}},
                                                                           {Role::Copy,
                                                                            {"ZLEgzemplarzy", "ZLEgzemplarzyGr"}},
                                                                           {Role::Total, {"ZRazem", "ZRazemGr"}}};
const std::map<Role, std::pair<const char*, const char*>> oralFee = {
    {Role::Fee, {"ZPWynagrodzenie", "ZPWynagrodzenieGr"}}};

const AmountDialog amountDialogs[] = {
    {"TDokumentDodaj", pricingFields},
    {"TZlecenie1", pricingFields},
    {"TZakoncz", pricingFields},
    {"TZakonczUstne", oralFee},
    {"TZlecenieUstne", oralFee},
    {"TZmienUstne", oralFee},
    {"TRodzajDodaj", {{Role::Rate, {"Stawka", "StawkaGr"}}}},
};

class AmountRuleTest : public PricingRuleTest {
protected:
    void SetUp() override {
        PricingRuleTest::SetUp();
        writtenEntry = written(order(1), 101);
        oralEntry = oral(order(2, 2), 102);
    }
    static QLineEdit* edit(QWidget* dialog, const char* name) {
        auto* e = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    // What the data hold: the rows, the entries' states and amounts, the kinds of translation.
    QString data() {
        return scalar(
            "SELECT (SELECT count(*) FROM Zlecenie) || '|' || (SELECT group_concat(Zamkniete || ':' || "
            "ifnull(PobraneWynagrodzenie,'') || ':' || ifnull(UstneCzasTrwania,''), ',') FROM Repertorium) || '|' || "
            "(SELECT group_concat(Skrot || ':' || Stawka || ':' || StawkaIlosc, ',') FROM Jezyk)");
    }
    // Opens the dialog `name` as its command does, with valid input typed (a priced document,
    // a completed oral entry of 3 hours at 450,00, a kind at 45,00 a page), runs `script` and
    // cancels.
    void openFilled(const std::string& name, const Script& script) {
        auto oralFilled = [](QWidget* d, QCheckBox* ukonczone) {
            if (ukonczone && !ukonczone->isChecked()) ukonczone->click();
            typeInto(edit(d, ukonczone ? "UstneCzasTrwania" : "CzasTrwania"), "3");
            typeInto(edit(d, "ZPWynagrodzenie"), "450");
            typeInto(edit(d, "ZPWynagrodzenieGr"), "00");
        };
        auto run = [&](QWidget* d, QPushButton* confirm, QPushButton* cancel) {
            EXPECT_TRUE(confirm->isEnabled()) << "valid input";
            script(d, confirm);
            cancel->click();
        };
        auto priced = [&](QWidget* d, QPushButton* confirm, QPushButton* cancel) {
            typeValidPricing(d);
            run(d, confirm, cancel);
        };
        if (name == "TDokumentDodaj") {
            openDocumentDialog(priced);
        } else if (name == "TZlecenie1") {
            openOneDocumentDialog(priced);
        } else if (name == "TZakoncz") {
            openClosingDialog(writtenEntry, priced);
        } else if (name == "TZakonczUstne") {
            selectEntry(oralEntry);
            messages->expectModal("TZakonczUstne", [&](QDialog* dlg) {
                auto* d = static_cast<TZakonczUstne*>(dlg);
                oralFilled(d, nullptr);
                run(d, d->OK, d->Anuluj);
            });
            choose(main->MenuRepertorium, "ZamknijDokument");
        } else if (name == "TZlecenieUstne") {
            messages->expectModal("TZlecenieUstne", [&](QDialog* dlg) {
                auto* d = static_cast<TZlecenieUstne*>(dlg);
                oralFilled(d, d->Ukonczone);
                run(d, d->Zapisz, d->SpeedButton8);
            });
            main->findChild<QAction*>("Nowezlecenietlumaczeniaustnego1")->trigger();
        } else if (name == "TZmienUstne") {
            selectEntry(oralEntry);
            messages->expectModal("TZmienUstne", [&](QDialog* dlg) {
                auto* d = static_cast<TZmienUstne*>(dlg);
                oralFilled(d, d->Ukonczone);
                run(d, d->Zmien, d->SpeedButton1);
            });
            choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
        } else if (name == "TRodzajDodaj") {
            messages->expectModal("TRodzajDodaj", [&](QDialog* dlg) {
                auto* d = static_cast<TRodzajDodaj*>(dlg);
                const std::pair<QLineEdit*, const char*> valid[] = {
                    {d->Skrot, "PL-EN"},     {d->JezykZrodlowy, "polski"}, {d->JezykDocelowy, "angielski"},
                    {d->Stawka, "45"},       {d->StawkaGr, "00"},          {d->Ile, "1"},
                    {d->Jednostka, "strona"}};
                for (const auto& [e, text] : valid) typeInto(e, text);
                run(d, d->Zapisz, d->Anuluj);
            });
            main->NowyRodzajClick();
        } else {
            ADD_FAILURE() << "no dialog " << name;
        }
    }
    int writtenEntry = 0;
    int oralEntry = 0;
};

// One table over every dialog with an amount: each case runs in every dialog that has its
// role; a refused amount cannot be confirmed and the data stay as they were.
TEST_F(AmountRuleTest, EveryDialogWithAnAmountRefusesANegativeOneAndCarriesGrosze) {
    const QString before = data();
    const QString negativeTotal = QString::fromUtf8("Kwota Razem nie może być mniejsza od zera.");
    int ran = 0;
    for (const AmountDialog& dialog : amountDialogs) {
        for (const AmountCase& c : amountCases) {
            const auto field = dialog.fields.find(c.role);
            if (field == dialog.fields.end()) continue;
            SCOPED_TRACE(std::string(dialog.name) + ": " + c.name);
            messages->clearRecord();
            openFilled(dialog.name, [&](QWidget* d, QPushButton* confirm) {
                typeInto(edit(d, field->second.first), c.zlote);
                typeInto(edit(d, field->second.second), c.grosze);
                EXPECT_EQ(confirm->isEnabled(), c.outcome != Outcome::Disabled);
                if (c.outcome == Outcome::Taken) return;
                confirm->click(); // a disabled button does nothing; a negative total is refused
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(messages->texts(),
                          c.outcome == Outcome::Refused ? QStringList{negativeTotal} : QStringList());
            });
            EXPECT_EQ(data(), before);
            ++ran;
        }
    }
    EXPECT_EQ(ran, 3 * 15 + 3 * 5 + 5);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Grosze above 99 are carried into the złote the arithmetic gives: a rate of 0,150 for 10
// pages is a fee of 15,00, and the fee of 2,250 with one copy at 5,05 a total of 9,55.
TEST_F(AmountRuleTest, GroszeAbove99AreCarriedIntoTheZlote) {
    for (const char* name : {"TDokumentDodaj", "TZlecenie1", "TZakoncz"}) {
        SCOPED_TRACE(name);
        openFilled(name, [&](QWidget* d, QPushButton* confirm) {
            typeInto(edit(d, "ZStawka"), "0");
            typeInto(edit(d, "ZStawkaGr"), "150");
            EXPECT_EQ(edit(d, "ZPWynagrodzenie")->text() + "," + edit(d, "ZPWynagrodzenieGr")->text(), "15,00");
            typeInto(edit(d, "ZPWynagrodzenie"), "2");
            typeInto(edit(d, "ZPWynagrodzenieGr"), "250");
            EXPECT_EQ(edit(d, "ZRazem")->text() + "," + edit(d, "ZRazemGr")->text(), "9,55");
            EXPECT_TRUE(confirm->isEnabled());
        });
    }
}

// The counts beside the amounts: a completed oral entry needs hours from 1 where it is entered,
// closed or changed, a rate is for a number of units from 1.
TEST_F(AmountRuleTest, HoursOfACompletedOralEntryAndUnitsOfARateAreCountedFromOne) {
    const QString before = data();
    for (const CountCase& c : countCases) {
        for (const auto& [text, enabled] : c.typed) {
            SCOPED_TRACE(std::string(c.dialog) + ": " + c.edit + " " + text);
            openFilled(c.dialog, [&](QWidget* d, QPushButton* confirm) {
                typeInto(edit(d, c.edit), text);
                EXPECT_EQ(confirm->isEnabled(), enabled);
                if (!enabled) {
                    confirm->click();
                    EXPECT_TRUE(d->isVisible());
                }
            });
            EXPECT_EQ(data(), before);
        }
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
