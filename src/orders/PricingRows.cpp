/*
 * Lays out the pricing edits in a group box and turns their texts into numbers. buildPricingRows
 * makes the ten edits and returns them in a PricingEdits, and every other function here reads that
 * struct. allPricingNumbers checks each edit's text. feeOf and totalOf count a text that is not a
 * number as zero and pass the values on to the Wycena arithmetic. readPricing reads the edits back
 * as counts and amounts once the dialog is confirmed.
 */
#include "orders/PricingRows.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace orders {

// Rows go down in call order, starting at 0. A count row fills columns 0 and 1; an amount row
// fills columns 0 to 4 (label, złote, comma, grosze, PLN). For example, the fee lands on row 4 and
// the total on row 5, and both have bold labels.
PricingEdits buildPricingRows(QGroupBox* group, const QString& copyPriceLabel) {
    PricingEdits e;
    auto* grid = new QGridLayout(group);
    int row = 0;
    QFont bold = group->font();
    bold.setBold(true);
    // Each edit gets the group as its parent, so the group owns it, and its object name equals the
    // name of its PricingEdits field.
    auto edit = [group](const char* name, const QString& text, int width) {
        auto* le = new QLineEdit(text, group);
        le->setObjectName(QString::fromLatin1(name));
        le->setFixedWidth(width);
        return le;
    };
    auto countRow = [&](const QString& label, QLineEdit*& field, const char* name) {
        field = edit(name, QStringLiteral("0"), 60);
        grid->addWidget(new QLabel(label, group), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    auto amountRow = [&](const QString& label, QLineEdit*& zl, const char* zlName, QLineEdit*& gr, const char* grName,
                         bool strong) {
        zl = edit(zlName, QStringLiteral("0"), 60);
        // Grosze edits start at "00" and are half as wide as the złote edits beside them.
        gr = edit(grName, QStringLiteral("00"), 30);
        auto* l = new QLabel(label, group);
        if (strong) l->setFont(bold);
        grid->addWidget(l, row, 0);
        grid->addWidget(zl, row, 1);
        grid->addWidget(new QLabel(QStringLiteral(","), group), row, 2);
        grid->addWidget(gr, row, 3);
        grid->addWidget(new QLabel(QStringLiteral("PLN"), group), row, 4);
        ++row;
    };
    countRow(QStringLiteral("Dodatkowe egzemplarze:"), e.ZLDodEgzemplarzy, "ZLDodEgzemplarzy");
    amountRow(copyPriceLabel, e.ZLEgzemplarzy, "ZLEgzemplarzy", e.ZLEgzemplarzyGr, "ZLEgzemplarzyGr", false);
    countRow(QStringLiteral("Liczba stron dokumentu:"), e.ZLStron, "ZLStron");
    amountRow(QStringLiteral("Stawka za stronę:"), e.ZStawka, "ZStawka", e.ZStawkaGr, "ZStawkaGr", false);
    amountRow(QStringLiteral("Wynagrodzenie za dokument:"), e.ZPWynagrodzenie, "ZPWynagrodzenie", e.ZPWynagrodzenieGr,
              "ZPWynagrodzenieGr", true);
    amountRow(QStringLiteral("Razem:"), e.ZRazem, "ZRazem", e.ZRazemGr, "ZRazemGr", true);
    return e;
}

// Returns false at the first field whose text fails isPricingNumber, so one bad field out of ten
// is enough to fail the test.
bool allPricingNumbers(const PricingEdits& e) {
    for (const QLineEdit* field : e.all())
        if (!isPricingNumber(field->text())) return false;
    return true;
}

AmountPair feeOf(const PricingEdits& e) {
    // The pages, the rate in złote and the rate in grosze go to feeForDocument in that order, each
    // as 0 when its text is not a number.
    return feeForDocument(pricingValueOrZero(e.ZLStron->text()), pricingValueOrZero(e.ZStawka->text()),
                          pricingValueOrZero(e.ZStawkaGr->text()));
}

AmountPair totalOf(const PricingEdits& e) {
    return totalWithCopies(pricingValueOrZero(e.ZLDodEgzemplarzy->text()), pricingValueOrZero(e.ZLEgzemplarzy->text()),
                           pricingValueOrZero(e.ZLEgzemplarzyGr->text()), pricingValueOrZero(e.ZPWynagrodzenie->text()),
                           pricingValueOrZero(e.ZPWynagrodzenieGr->text()));
}

PricedFields readPricing(const PricingEdits& e) {
    PricedFields w;
    w.strony = readCount(e.ZLStron);
    // The count is widened to 64 bits before 1 is added, so even the largest int count cannot
    // overflow. For example, "2" extra copies gives 3.
    w.egzemplarze = qint64(readCount(e.ZLDodEgzemplarzy)) + 1;
    w.stawka = readAmount(e.ZStawka, e.ZStawkaGr);
    w.wynagrodzenie = readAmount(e.ZPWynagrodzenie, e.ZPWynagrodzenieGr);
    w.dodatkowe = readAmount(e.ZLEgzemplarzy, e.ZLEgzemplarzyGr);
    // The total is read from its own two edits rather than recomputed, so a total the user typed
    // over is what gets stored.
    w.razem = readAmount(e.ZRazem, e.ZRazemGr);
    return w;
}

} // namespace orders
