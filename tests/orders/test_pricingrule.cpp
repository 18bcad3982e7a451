// The rule of the pricing panel, the same in the three dialogs that price a written document
// (the document dialog of the order dialog, the one-document order dialog and the closing
// dialog): pages and extra copies are whole numbers from 0, refused as letters are, and a fee
// or a total beyond the amount range is refused, never wrapped. A refused panel disables the
// confirm button, shows 0,00 in the result of the handler that ran and stores nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>
#include "EntriesFixture.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZamykanie.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"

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
    // Types the valid pricing, then the case; checks the confirm button and the results, tries
    // to confirm and leaves through `cancel`.
    static void drive(QWidget* dialog, QPushButton* confirm, QPushButton* cancel, const Case& c) {
        auto edit = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); };
        const std::pair<const char*, const char*> valid[] = {{"ZLStron", "10"},      {"ZStawka", "12"},
                                                             {"ZStawkaGr", "50"},    {"ZLDodEgzemplarzy", "1"},
                                                             {"ZLEgzemplarzy", "5"}, {"ZLEgzemplarzyGr", "05"}};
        for (const auto& [name, text] : valid) typeInto(edit(name), text);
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
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            messages->expectModal("TDokumentDodaj", [&](QDialog* dlg) {
                auto* d = static_cast<TDokumentDodaj*>(dlg);
                DocumentInput doc;
                doc.priced = true;
                fillDocument(d, doc);
                drive(d, d->Dodaj, d->Anuluj, c);
            });
            z->BDodaj->click();
            EXPECT_EQ(z->ASK->RecordCount(), 0);
            z->SpeedButton8->click();
        });
        EXPECT_EQ(counts(), before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PricingRuleTest, OneDocumentDialogRefusesNegativeCountsAndFeesBeyondTheRange) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = counts();
        messages->expectModal("TZlecenie1", [&](QDialog* dlg) {
            auto* z = static_cast<TZlecenie1*>(dlg);
            pickClient(z->SpeedButton3, "Kow");
            DocumentInput doc;
            doc.priced = true;
            fillDocument(z, doc);
            drive(z, z->ZlecenieDodaj, z->ZlecenieAnuluj, c);
        });
        main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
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
        selectEntry(entry);
        messages->expectModal("TZakoncz", [&](QDialog* dlg) {
            auto* d = static_cast<TZakoncz*>(dlg);
            drive(d, d->OK, d->Anuluj, c);
        });
        choose(main->MenuRepertorium, "ZamknijDokument");
        EXPECT_EQ(row("Repertorium", columns, where), before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
