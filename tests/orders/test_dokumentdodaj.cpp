// The document dialog: the fee arithmetic in whole grosze, the enable rule of its confirm
// button, the pricing switch, the required fields, the masked date, the boxes with their ids,
// the template and the register-number edit.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/DateMaskEdit.h"
#include "orders/UDokumentDodaj.h"
#include "orders/Wycena.h"
#include "platform/Errors.h"
#include "platform/Format.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

// ---- the arithmetic itself ----

TEST(FeeArithmetic, PagesRateCopiesAndCarryInWholeGrosze) {
    // One row per priced document: the fee is pages times the rate in grosze, and the total adds
    // the extra copies at the copy price.
    struct Case {
        qint64 p, r, s; // pages, rate złote, rate grosze
        qint64 c, e, f; // extra copies, copy złote, copy grosze
        const char *fee, *feeGr, *total, *totalGr;
    };
    // Worked example for the first row: 10 × 1250 gr = 12500 gr gives 125,00; 2 × 505 gr = 1010 gr
    // gives 135,10 in all. The seventh row is 7 × 333 = 2331 gr plus 4 × 267 = 1068 gr, which
    // makes 3399 gr.
    const Case cases[] = {
        {10, 12, 50, 2, 5, 5, "125", "00", "135", "10"}, // 125,00 and two copies at 5,05
        {3, 0, 35, 0, 0, 0, "1", "05", "1", "05"},       // 105 grosze carry one złoty
        {1, 0, 7, 0, 0, 0, "0", "07", "0", "07"},        // grosze below 10 get their "0"
        {1, 0, 150, 0, 0, 0, "1", "50", "1", "50"},      // grosze typed above 99 count as such
        {0, 99, 99, 3, 0, 40, "0", "00", "1", "20"},     // copies alone
        {2, 1, 0, 1, 0, 99, "2", "00", "2", "99"},
        {7, 3, 33, 4, 2, 67, "23", "31", "33", "99"},
        {-2, 1, 50, 0, 0, 0, "-3", "00", "-3", "00"}, // the arithmetic itself takes any number
        // 64-bit: the largest 32-bit values do not wrap around.
        {2147483647, 2147483647, 99, 0, 0, 0, "4611686016258429419", "53", "4611686016258429419", "53"},
    };
    for (const Case& c : cases) {
        const orders::AmountPair fee = orders::feeForDocument(c.p, c.r, c.s);
        EXPECT_EQ(fee, (orders::AmountPair{c.fee, c.feeGr})) << c.p << " pages at " << c.r << "," << c.s;
        // The total starts from the fee's own strings read back as numbers, so both steps are
        // checked as a chain.
        const orders::AmountPair total =
            orders::totalWithCopies(c.c, c.e, c.f, fee.zlote.toLongLong(), fee.grosze.toLongLong());
        EXPECT_EQ(total, (orders::AmountPair{c.total, c.totalGr})) << c.p << " pages, " << c.c << " copies";
    }
}

// Pricing fields accept whole numbers with surrounding blanks; empty text, letters or a comma are
// refused, as is any value past the 32-bit range at either end.
TEST(FeeArithmetic, WholeNumberRuleAndStoredAmounts) {
    struct Number {
        const char* text;
        bool whole;
    };
    for (const Number& n : {Number{"0", true}, Number{"12", true}, Number{" 7 ", true}, Number{"-2", true},
                            Number{"-1", false}, Number{"", false}, Number{"1a", false}, Number{"1,5", false},
                            Number{"2147483647", true}, Number{"2147483648", false}, Number{"-2147483649", false}})
        EXPECT_EQ(orders::isPricingNumber(n.text), n.whole) << n.text;

    struct Split {
        double stored;
        const char *zl, *gr;
    };
    // Stored amounts come as doubles: values such as 0.29 or 1.15, which have no exact binary
    // form, must still split into the grosze as written, and the grosze always get two digits.
    for (const Split& s :
         {Split{12.29, "12", "29"}, Split{0.29, "0", "29"}, Split{1.15, "1", "15"}, Split{45.67, "45", "67"},
          Split{0.05, "0", "05"}, Split{100, "100", "00"}, Split{150.5, "150", "50"}, Split{0, "0", "00"}})
        EXPECT_EQ(orders::splitStoredAmount(s.stored), (orders::AmountPair{s.zl, s.gr})) << s.stored;
}

// ---- the dialog ----

class DokumentDodajTest : public OrdersFixture {
protected:
    // Both boxes are filled before the dialog is prepared for a new document, and the id lists are
    // kept in the fixture so later tests can check them.
    void SetUp() override {
        OrdersFixture::SetUp();
        startSeeded();
        d = DokumentDodaj;
        d->WypelnijKategorie(ids);
        d->WypelnijJezyki(jezyki);
        d->PrzygotujNowyDokument();
    }
    // The button is clicked only when its state differs, because each click runs the handler that
    // clears the panel and writes the setting.
    void switchTo(bool down) {
        if (d->WycenaButton->isChecked() != down) d->WycenaButton->click();
    }
    // The old text is deleted and the new text is sent as key presses, so the edit handlers fire
    // once per key, as they would for a user.
    static void type(QLineEdit* e, const QString& text) {
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
    }
    // The ten pricing fields in order: pages, rate, rate grosze, fee, fee grosze, extra copies,
    // copy złote, copy grosze, total, total grosze.
    QStringList pricing() const {
        QStringList out;
        for (QLineEdit* e : {d->ZLStron, d->ZStawka, d->ZStawkaGr, d->ZPWynagrodzenie, d->ZPWynagrodzenieGr,
                             d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZRazem, d->ZRazemGr})
            out << e->text();
        return out;
    }
    TDokumentDodaj* d = nullptr;
    std::vector<int> ids, jezyki;
};

TEST_F(DokumentDodajTest, TypingIntoThePanelRecomputesFeeAndTotal) {
    struct Case {
        const char* name;
        const char *pages, *rate, *rateGr, *copies, *copyZl, *copyGr;
        const char *fee, *feeGr, *total, *totalGr;
        bool enabled;
        // Set as one whole text with setText, so the handler sees only the final value and never
        // the partial ones.
        bool pasted = false; // the page count pasted in one piece rather than typed
    };
    const Case cases[] = {
        {"ten pages and two copies", "10", "12", "50", "2", "5", "05", "125", "00", "135", "10", true},
        {"carry", "3", "0", "35", "0", "0", "00", "1", "05", "1", "05", true},
        {"letter in pages", "1x", "12", "50", "2", "5", "05", "0", "00", "0", "00", false},
        {"-1 as rate grosze", "2", "10", "-1", "0", "0", "00", "0", "00", "0", "00", false},
        {"-1 as copies", "2", "10", "00", "-1", "0", "00", "0", "00", "0", "00", false},
        // Pages are whole numbers from 0: a negative count is refused as letters are.
        {"negative pages", "-2", "1", "50", "0", "0", "00", "0", "00", "0", "00", false},
        {"negative copies", "2", "1", "50", "-2", "0", "00", "0", "00", "0", "00", false},
        {"beyond 32 bits", "2147483648", "1", "00", "0", "0", "00", "0", "00", "0", "00", false},
        // A fee beyond the amount range is refused, never wrapped: neither it nor the total is shown.
        {"fee beyond 32 bits", "2147483647", "2147483647", "99", "0", "0", "00", "0", "00", "0", "00", false, true},
        {"empty rate", "4", "", "00", "0", "0", "00", "0", "00", "0", "00", false},
    };
    // Turning the switch up and then down clears the panel, so each case starts from zeros and not
    // from the previous case's values.
    for (const Case& c : cases) {
        switchTo(false);
        switchTo(true);
        // The page count is entered last, after the copies and the rate are already in place, so
        // the fee and total read here come from the final set of values.
        type(d->ZLDodEgzemplarzy, c.copies);
        type(d->ZLEgzemplarzy, c.copyZl);
        type(d->ZLEgzemplarzyGr, c.copyGr);
        type(d->ZStawka, c.rate);
        type(d->ZStawkaGr, c.rateGr);
        if (c.pasted) d->ZLStron->setText(c.pages);
        else type(d->ZLStron, c.pages);
        EXPECT_EQ(d->ZPWynagrodzenie->text(), c.fee) << c.name;
        EXPECT_EQ(d->ZPWynagrodzenieGr->text(), c.feeGr) << c.name;
        EXPECT_EQ(d->ZRazem->text(), c.total) << c.name;
        EXPECT_EQ(d->ZRazemGr->text(), c.totalGr) << c.name;
        EXPECT_EQ(d->Dodaj->isEnabled(), c.enabled) << c.name;
    }
}

// With letters in the pages field the fee falls back to 0,00 and confirming is disabled; once it
// is corrected, 10 × 12,50 gives 125,00.
TEST_F(DokumentDodajTest, CorrectingAFieldRecomputesAndTheTotalMayBeTypedOver) {
    switchTo(true);
    type(d->ZStawka, "12");
    type(d->ZStawkaGr, "50");
    type(d->ZLStron, "1a");
    EXPECT_FALSE(d->Dodaj->isEnabled());
    // mid(3, 2) picks the fee and fee-grosze fields out of the pricing list.
    EXPECT_EQ(pricing().mid(3, 2), (QStringList{"0", "00"}));
    type(d->ZLStron, "10");
    EXPECT_TRUE(d->Dodaj->isEnabled());
    EXPECT_EQ(pricing(), (QStringList{"10", "12", "50", "125", "00", "0", "0", "00", "125", "00"}));
    // The total has no handler: what the user types stays, even text that is no number.
    type(d->ZRazem, "130");
    type(d->ZRazemGr, "abc");
    EXPECT_EQ(d->ZRazem->text(), "130");
    EXPECT_TRUE(d->Dodaj->isEnabled());
    // ... and is refused only when the caller reads it back.
    EXPECT_THROW(d->CzytajWycene(), platform::ConvertError);
    // Read-back example: "130" and "7" give 13007 grosze. Every amount comes back in grosze, and
    // the copy count reads 1 while the extra-copies field shows 0.
    type(d->ZRazemGr, "7");
    const TDokumentDodaj::Wycena w = d->CzytajWycene();
    EXPECT_EQ(w.razem, 13007);
    EXPECT_EQ(w.wynagrodzenie, 12500);
    EXPECT_EQ(w.stawka, 1250);
    EXPECT_EQ(w.strony, 10);
    EXPECT_EQ(w.egzemplarze, 1);
}

// With the switch up the panel is hidden: a bad page count no longer blocks confirming, but a bad
// extra-copies value still does.
TEST_F(DokumentDodajTest, WithTheSwitchUpOnlyTheCopiesRuleDisablesConfirming) {
    switchTo(false);
    EXPECT_FALSE(d->WycenaGrupa->isVisibleTo(d));
    // The pages rule holds only while the switch is down.
    d->ZLStron->setText("x");
    EXPECT_TRUE(d->Dodaj->isEnabled());
    d->ZLDodEgzemplarzy->setText("y");
    EXPECT_FALSE(d->Dodaj->isEnabled());
}

// The setting Wycena follows the switch, 1 when it is down and 0 when it is up, and every click
// resets all ten fields to zeros, in either direction.
TEST_F(DokumentDodajTest, EveryTurnOfTheSwitchClearsThePanelAndIsRemembered) {
    switchTo(true);
    EXPECT_TRUE(d->WycenaGrupa->isVisibleTo(d));
    EXPECT_EQ(regInt("Wycena"), 1);
    type(d->ZLStron, "3");
    type(d->ZStawka, "4");
    type(d->ZLDodEgzemplarzy, "z");
    EXPECT_FALSE(d->Dodaj->isEnabled());
    d->WycenaButton->click();
    EXPECT_FALSE(d->WycenaGrupa->isVisibleTo(d));
    EXPECT_EQ(regInt("Wycena"), 0);
    EXPECT_TRUE(d->Dodaj->isEnabled());
    const QStringList zeros{"0", "0", "00", "0", "00", "0", "0", "00", "0", "00"};
    EXPECT_EQ(pricing(), zeros);
    d->WycenaButton->click();
    EXPECT_EQ(pricing(), zeros);
    EXPECT_EQ(regInt("Wycena"), 1);
    // Callers set the switch from the setting.
    regWriteInt("Wycena", 0);
    d->UstawWycene();
    EXPECT_FALSE(d->WycenaButton->isChecked());
    EXPECT_FALSE(d->WycenaGrupa->isVisibleTo(d));
}

// Language pair, category, designation, institution and a non-blank date are required; the remarks
// field may be empty.
TEST_F(DokumentDodajTest, ConfirmingNeedsEveryRequiredField) {
    struct Case {
        const char* name;
        bool jezyk, kategoria;
        const char *oznaczenie, *instytucja, *data, *uwagi;
        bool confirms;
    };
    const Case cases[] = {
        {"complete", true, true, "A", "B", "01022003", "", true},
        {"no language pair", false, true, "A", "B", "01022003", "x", false},
        {"no category", true, false, "A", "B", "01022003", "x", false},
        {"no designation", true, true, "", "B", "01022003", "x", false},
        {"no institution", true, true, "A", "", "01022003", "x", false},
        {"date left blank", true, true, "A", "B", "", "x", false},
        {"part of a date", true, true, "A", "B", "1", "", true},
    };
    // Odp is reset to "0" before each click: "1" after the click means the dialog confirmed and
    // hid itself.
    for (const Case& c : cases) {
        messages->clearRecord();
        d->PrzygotujNowyDokument();
        // Index -1 leaves the box with nothing chosen, which counts as a missing required field.
        d->Jezyk->setCurrentIndex(c.jezyk ? 0 : -1);
        d->Kategoria->setCurrentIndex(c.kategoria ? 0 : -1);
        d->DokumentOznaczenie->setText(c.oznaczenie);
        d->DokumentInstytucja->setText(c.instytucja);
        d->DokumentData->setCursorPosition(0);
        // One digit typed into the date is enough to pass this check, because only a wholly blank
        // date counts as missing.
        QTest::keyClicks(d->DokumentData, c.data);
        d->DokumentUwagi->setText(c.uwagi);
        d->Odp->setText("0");
        d->show();
        d->Dodaj->click();
        EXPECT_EQ(d->Odp->text(), c.confirms ? "1" : "0") << c.name;
        EXPECT_EQ(d->isVisible(), !c.confirms) << c.name;
        if (c.confirms) {
            EXPECT_TRUE(messages->boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(messages->boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages->boxes[0].text, "Wypelnij wszystkie wymagane pola.");
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
        }
        d->hide();
    }
}

// The mask shows blanks for the digits and the separator at places 2 and 5, so the year starts at
// place 6, where the "20" is typed.
TEST_F(DokumentDodajTest, DateKeepsItsBlanksAndFollowsTheSeparator) {
    EXPECT_EQ(d->DokumentData->Text(), "  -  -    ");
    EXPECT_TRUE(d->DokumentData->IsBlank());
    d->DokumentData->setCursorPosition(0);
    QTest::keyClicks(d->DokumentData, "1");
    d->DokumentData->setCursorPosition(6);
    QTest::keyClicks(d->DokumentData, "20");
    EXPECT_EQ(d->DokumentData->Text(), "1 -  -20  ");
    EXPECT_FALSE(d->DokumentData->IsBlank());
    // The clock sets the separator to a blank: the edit shows it at both places.
    platform::formats().DateSeparator = ' ';
    EXPECT_EQ(d->DokumentData->Text(), "1     20  ");
    d->PrzygotujNowyDokument();
    EXPECT_EQ(d->DokumentData->Text(), QString(10, ' '));
    EXPECT_TRUE(d->DokumentData->IsBlank());
    // SetText takes a date with "-" and shows it with the current separator.
    d->DokumentData->SetText("12-03-2007");
    EXPECT_EQ(d->DokumentData->Text(), "12 03 2007");
    EXPECT_EQ(d->DokumentData->displayText(), "12 03 2007");
    platform::formats().DateSeparator = '-';
    d->DokumentData->SetText(" 5-1 -    ");
    EXPECT_EQ(d->DokumentData->Text(), " 5-1 -    ");
}

// A day or a month that no calendar has is refused in one "Uwaga" box naming the field, and the
// dialog stays open; a date with places left blank passes as typed.
TEST_F(DokumentDodajTest, ImpossibleDatesAreRefusedAndPartlyBlankOnesPass) {
    // Each case gives the typed date, the expected refusal text (empty when the date should pass)
    // and the text that is stored.
    for (const orderstest::DateCase& c : orderstest::dateCases()) {
        SCOPED_TRACE(c.typed.toStdString());
        messages->clearRecord();
        d->PrzygotujNowyDokument();
        DocumentInput doc;
        // The date is removed from the filled input, so fillDocument leaves the date field alone
        // and only typeDate enters it.
        doc.data.clear();
        fillDocument(d, doc);
        orderstest::typeDate(d->DokumentData, c.typed);
        d->Odp->setText("0");
        d->show();
        d->Dodaj->click();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(d->Odp->text(), "0");
            EXPECT_TRUE(d->isVisible());
            ASSERT_EQ(messages->boxes.size(), 1u);
            // The box opens with the date's line, no empty line before it.
            EXPECT_TRUE(messages->boxes[0].text.startsWith("Data wydania dokumentu: "))
                << messages->boxes[0].text.toStdString();
            EXPECT_EQ(messages->boxes[0].text, c.refusal);
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
        } else {
            EXPECT_EQ(d->Odp->text(), "1");
            EXPECT_FALSE(d->isVisible());
            EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
            // What the callers store.
            EXPECT_EQ(d->DokumentData->Text(), c.stored);
        }
        d->hide();
    }
}

// A click into the empty date, wherever it lands, starts the typing at the first place; into a
// date partly typed it puts the cursor where it lands, to mend one place.
TEST_F(DokumentDodajTest, AClickIntoTheEmptyDateStartsAtItsFirstPlace) {
    d->show();
    TDateMaskEdit* e = d->DokumentData;
    // Clicks land across the whole width, from the left edge to the right, with single clicks and
    // double clicks alike; each must leave the typed digits starting at the day.
    for (const int x : {2, 20, 40, 60, 85, e->width() - 3}) {
        for (const bool twice : {false, true}) {
            SCOPED_TRACE(QString("x=%1%2").arg(x).arg(twice ? " double" : "").toStdString());
            d->PrzygotujNowyDokument();
            // Focus is moved away first, so each click enters the date edit from outside, as a
            // user's would.
            d->DokumentOznaczenie->setFocus();
            const QPoint at(x, e->height() / 2);
            QTest::mouseClick(e, Qt::LeftButton, {}, at);
            if (twice) QTest::mouseDClick(e, Qt::LeftButton, {}, at);
            QTest::keyClicks(e, "01122026");
            EXPECT_EQ(e->Text(), "01-12-2026");
        }
    }
    // Partly typed: the click puts the cursor where it lands, to mend a place.
    d->PrzygotujNowyDokument();
    // Only the day is filled in, so the date is no longer blank and the click keeps its landing
    // place; a place past 5 lies in the year.
    orderstest::typeDate(e, "01 __ ____");
    const QPoint year(e->width() - 20, e->height() / 2);
    QTest::mouseClick(e, Qt::LeftButton, {}, year);
    EXPECT_EQ(e->cursorPosition(), e->cursorPositionAt(year));
    EXPECT_GT(e->cursorPosition(), 5);
}

TEST_F(DokumentDodajTest, BoxesPairEveryItemWithItsId) {
    // The two new categories begin with Polish letters, to check that sorting puts them in
    // alphabetical order rather than by code value.
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Świadectwo')");
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Zaświadczenie')");
    // A choice is made before the refill to show that the fill clears it.
    d->Kategoria->setCurrentIndex(1);
    d->WypelnijKategorie(ids);
    // In name order, Polish letters in their place; nothing chosen after a fill.
    QStringList names;
    for (int i = 0; i < d->Kategoria->count(); ++i) names << d->Kategoria->itemText(i);
    EXPECT_EQ(names, (QStringList{"Akt urodzenia", "Dyplom", "Świadectwo", "Zaświadczenie"}));
    EXPECT_EQ(d->Kategoria->currentIndex(), -1);
    // The id list runs in step with the box items: entry i is the row id of item i.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], katAkt);
    EXPECT_EQ(ids[1], katDyplom);
    EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + QString::number(ids[2])), "Świadectwo");
    TDokumentDodaj::WybierzPoId(d->Kategoria, ids, katDyplom);
    EXPECT_EQ(d->Kategoria->currentText(), "Dyplom");
    EXPECT_EQ(TDokumentDodaj::IdWybranego(d->Kategoria, ids), katDyplom);
    // An id that is not in the list clears the choice, and asking for the chosen id with nothing
    // chosen throws.
    TDokumentDodaj::WybierzPoId(d->Kategoria, ids, 9999);
    EXPECT_EQ(d->Kategoria->currentIndex(), -1);
    EXPECT_THROW(TDokumentDodaj::IdWybranego(d->Kategoria, ids), platform::Error);

    d->WypelnijJezyki(jezyki);
    ASSERT_EQ(d->Jezyk->count(), 2);
    EXPECT_EQ(d->Jezyk->itemText(0), "angielski -> polski");
    EXPECT_EQ(d->Jezyk->itemText(1), "niemiecki -> polski");
    EXPECT_EQ(jezyki, (std::vector<int>{jezykAng, jezykNiem}));
    EXPECT_EQ(d->Jezyk->currentIndex(), -1);
}

TEST_F(DokumentDodajTest, NewCategoryRebuildsBoxAndListOnlyWhenOneWasAdded) {
    d->Kategoria->setCurrentIndex(0);
    // Cancelling the new-category dialog leaves the box, its choice and the id list as they were.
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* k) { k->findChild<QPushButton*>("Anuluj")->click(); });
    d->BNowaKategoria->click();
    EXPECT_EQ(d->Kategoria->currentIndex(), 0);
    EXPECT_EQ(ids.size(), 2u);
    // Saving a new category rebuilds the box in name order, clears the choice and grows the id
    // list to match; ids[1] is checked against the database row.
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* k) {
        QTest::keyClicks(k->findChild<QLineEdit*>("Kategoria"), "Certyfikat");
        k->findChild<QPushButton*>("Zapisz")->click();
    });
    d->BNowaKategoria->click();
    EXPECT_EQ(d->Kategoria->currentIndex(), -1);
    ASSERT_EQ(d->Kategoria->count(), 3);
    EXPECT_EQ(d->Kategoria->itemText(0), "Akt urodzenia");
    EXPECT_EQ(d->Kategoria->itemText(1), "Certyfikat");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + QString::number(ids[1])), "Certyfikat");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(DokumentDodajTest, TemplateIsChosenAndCleared) {
    writeFile(outside + "moj.doc", "x");
    messages->chooseFile(outside + "moj.doc");
    d->SzablonWybierz->click();
    ASSERT_EQ(messages->fileDialogs.size(), 1u);
    // The filter uses "description|pattern" form. A cancelled dialog keeps the template already
    // chosen; only SzablonUsun clears it back to the standard name.
    EXPECT_EQ(messages->fileDialogs[0].Filter, "Szablon (*.doc)|*.doc");
    EXPECT_EQ(d->Szablon->text(), outside + "moj.doc");
    EXPECT_EQ(d->OpenSzablon.FileName, outside + "moj.doc");
    messages->cancelFile();
    d->SzablonWybierz->click();
    EXPECT_EQ(d->OpenSzablon.FileName, outside + "moj.doc");
    d->SzablonUsun->click();
    EXPECT_EQ(d->Szablon->text(), "Standardowy");
    EXPECT_EQ(d->OpenSzablon.FileName, "");
}

TEST_F(DokumentDodajTest, RegisterNumberEditKeepsANumber) {
    // Seeds one order and its register entry so the register query has a last record to read the
    // number from.
    exec(
        "INSERT INTO Zlecenie (Id_Zlecenie, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, Id_Klient) "
        "VALUES (7, 1, 1, 2026, '2026-12-15', '2026-12-15', " +
        QString::number(klientId) + ")");
    exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (7, 1, 42, 2026, 42)");
    // The query is closed and reopened so it sees the inserted row before the last record is read.
    main->QRepertorium->Close();
    main->QRepertorium->Open();
    ASSERT_GT(main->QRepertorium->RecordCount(), 0);
    main->QRepertorium->Last();
    const QString stored = main->QRepertorium->FieldByName("Numer").AsString();
    d->Numer->setText("17");
    EXPECT_EQ(d->Numer->text(), "17");
    // Each of these values is replaced by the Numer of the last register record instead of being
    // kept, while "17" and "-5" stay as typed.
    for (const char* bad : {"a", "", "-1", "9999999999"}) {
        d->Numer->setText("17");
        d->Numer->setText(bad);
        EXPECT_EQ(d->Numer->text(), stored) << bad;
    }
    d->Numer->setText("-5");
    EXPECT_EQ(d->Numer->text(), "-5");
}

} // namespace
