#pragma once
// The pricing panel of the dialogs that price one written document (the one-document order
// dialog, the document dialog and the closing dialog of a written entry): the same ten edits,
// built into the dialog's members of the same names (ZLDodEgzemplarzy, ZLEgzemplarzy/Gr,
// ZLStron, ZStawka/Gr, ZPWynagrodzenie/Gr, ZRazem/Gr), an amount being a pair of edits for
// złote and grosze followed by "PLN"; and the same two change handlers: the pages and the
// rate run ZLStronChange (the fee for the document), the copies, the copy price and the fee
// run ZLDodEgzemplarzyChange (the total); the total has none. The arithmetic is Wycena.h's.
// Whatever order the fields are typed in, the fee and the total shown are those of the fields
// as they stand: a fee that a refusal left at 0,00 is computed once the panel's rule holds again.
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QtGlobal>
#include "data/SqlText.h"
#include "orders/Settings.h"
#include "orders/Wycena.h"
#include "platform/Handlers.h"
#include "platform/ScreenFit.h"
#include "platform/Tag.h"

namespace orders {

struct PricingCaptions {
    QString cenaEgzemplarza; // the label of ZLEgzemplarzy
    QString wynagrodzenie;   // the label of ZPWynagrodzenie
    bool pogrubione = false; // the labels of the fee and the total in bold
};

// One row of the panel at `row` of `grid`, a grid on the panel's group box: a count (its
// label, then one edit holding "0") or an amount (its label, złote "0", ",", grosze "00" and
// "PLN").
QLineEdit* pricingCountRow(QGridLayout* grid, int row, const QString& label, const char* name);
void pricingAmountRow(QGridLayout* grid, int row, const QString& label, bool bold, QLineEdit*& zlote,
                      const char* zloteName, QLineEdit*& grosze, const char* groszeName);

// Builds the rows into `group`: extra copies, the price of one copy, pages, rate, the fee and
// the total; every edit starts at "0" or "00".
template <class Dialog>
void buildPricingPanel(Dialog* d, QGroupBox* group, const PricingCaptions& c) {
    auto* grid = new QGridLayout(group);
    d->ZLDodEgzemplarzy = pricingCountRow(grid, 0, QStringLiteral("Dodatkowe egzemplarze:"), "ZLDodEgzemplarzy");
    pricingAmountRow(grid, 1, c.cenaEgzemplarza, false, d->ZLEgzemplarzy, "ZLEgzemplarzy", d->ZLEgzemplarzyGr,
                     "ZLEgzemplarzyGr");
    d->ZLStron = pricingCountRow(grid, 2, QStringLiteral("Liczba stron dokumentu:"), "ZLStron");
    pricingAmountRow(grid, 3, QStringLiteral("Stawka za stronę:"), false, d->ZStawka, "ZStawka", d->ZStawkaGr,
                     "ZStawkaGr");
    pricingAmountRow(grid, 4, c.wynagrodzenie, c.pogrubione, d->ZPWynagrodzenie, "ZPWynagrodzenie",
                     d->ZPWynagrodzenieGr, "ZPWynagrodzenieGr");
    pricingAmountRow(grid, 5, QStringLiteral("Razem:"), c.pogrubione, d->ZRazem, "ZRazem", d->ZRazemGr, "ZRazemGr");
}

// The Tag of ZPWynagrodzenie is 1 while the fee shows the 0,00 of a refusal instead of a fee:
// the pages or the rate changed while a field held a refused value. It goes back to 0 as soon
// as anything writes the fee (the pages' handler, a stored fee, the user's typing).
template <class Dialog>
bool feeAwaited(const Dialog* d) {
    return platform::tag(d->ZPWynagrodzenie) != 0;
}
template <class Dialog>
void setFeeAwaited(Dialog* d, bool awaited) {
    platform::setTag(d->ZPWynagrodzenie, awaited ? 1 : 0);
}

// Binds the edits' changes to the panel's handlers.
template <class Dialog>
void connectPricingPanel(Dialog* d) {
    for (QLineEdit* e : {d->ZLStron, d->ZStawka, d->ZStawkaGr})
        platform::on(e, &QLineEdit::textChanged, d, [d] { d->ZLStronChange(); });
    for (QLineEdit* e : {d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr})
        platform::on(e, &QLineEdit::textChanged, d, [d] { d->ZLDodEgzemplarzyChange(); });
    for (QLineEdit* e : {d->ZPWynagrodzenie, d->ZPWynagrodzenieGr})
        platform::on(e, &QLineEdit::textChanged, d, [d] {
            setFeeAwaited(d, false);
            d->ZLDodEgzemplarzyChange();
        });
}

// Sets a field as the user's change would: its change handler runs.
template <class Dialog>
void setPricingField(Dialog* d, QLineEdit* field, const QString& text) {
    if (field == d->ZLStron || field == d->ZStawka || field == d->ZStawkaGr) {
        platform::setTextAndCall(field, text, [d] { d->ZLStronChange(); });
    } else if (field == d->ZPWynagrodzenie || field == d->ZPWynagrodzenieGr) {
        setFeeAwaited(d, false);
        platform::setTextAndCall(field, text, [d] { d->ZLDodEgzemplarzyChange(); });
    } else if (field == d->ZLDodEgzemplarzy || field == d->ZLEgzemplarzy || field == d->ZLEgzemplarzyGr) {
        platform::setTextAndCall(field, text, [d] { d->ZLDodEgzemplarzyChange(); });
    } else {
        field->setText(text);
    }
}

// Puts a stored amount into a pair of edits, split into złote and grosze.
template <class Dialog>
void setPricingAmount(Dialog* d, QLineEdit* zlote, QLineEdit* grosze, double amount) {
    const AmountPair pair = splitStoredAmount(amount);
    setPricingField(d, zlote, pair.zlote);
    setPricingField(d, grosze, pair.grosze);
}

// Every field back to "0" (the grosze "00"), each as the user's change would set it: the
// pages, the fee, the rate, the copies, the copy price, the total.
template <class Dialog>
void clearPricingPanel(Dialog* d) {
    for (QLineEdit* e : {d->ZLStron, d->ZPWynagrodzenie, d->ZPWynagrodzenieGr, d->ZStawka, d->ZStawkaGr,
                         d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZRazem, d->ZRazemGr})
        setPricingField(d, e,
                        e == d->ZPWynagrodzenieGr || e == d->ZStawkaGr || e == d->ZLEgzemplarzyGr || e == d->ZRazemGr
                            ? QStringLiteral("00")
                            : QStringLiteral("0"));
}

// True when every amount of the panel (the fee, the rate, the copy price, the total) is one
// from 0, as isPricingAmount says.
template <class Dialog>
bool pricingAmountsAreNumbers(const Dialog* d) {
    return isPricingAmount(d->ZPWynagrodzenie->text(), d->ZPWynagrodzenieGr->text()) &&
           isPricingAmount(d->ZStawka->text(), d->ZStawkaGr->text()) &&
           isPricingAmount(d->ZLEgzemplarzy->text(), d->ZLEgzemplarzyGr->text()) &&
           isPricingAmount(d->ZRazem->text(), d->ZRazemGr->text());
}

// The fee for the document and the total as the fields give them.
template <class Dialog>
AmountPair pricingFee(const Dialog* d) {
    return feeOfFields(d->ZLStron, d->ZStawka, d->ZStawkaGr);
}
template <class Dialog>
AmountPair pricingTotal(const Dialog* d) {
    return totalOfFields(d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZPWynagrodzenie,
                         d->ZPWynagrodzenieGr);
}

// The rule of every pricing panel over its fields: the pages and the extra copies are whole
// numbers from 0 and every amount is one from 0 (a negative count or amount is refused as
// letters are), and the fee that the pages and the rate give and the total are amounts an edit can hold: a
// fee or a total beyond that range is refused, never wrapped. The total is tested both with
// the fee as it stands (the copies' handler takes it) and with the fee the pages and the rate
// give (the pages' handler writes it), so that neither handler enables what the other refuses.
template <class Dialog>
bool pricingAllowed(const Dialog* d) {
    if (!isPricingCount(d->ZLStron->text()) || !isPricingCount(d->ZLDodEgzemplarzy->text()) ||
        !pricingAmountsAreNumbers(d))
        return false;
    const AmountPair fee = pricingFee(d);
    if (!amountInRange(fee) || !amountInRange(pricingTotal(d))) return false;
    return amountInRange(totalWithCopies(pricingValueOrZero(d->ZLDodEgzemplarzy->text()),
                                         pricingValueOrZero(d->ZLEgzemplarzy->text()),
                                         pricingValueOrZero(d->ZLEgzemplarzyGr->text()), pricingValueOrZero(fee.zlote),
                                         pricingValueOrZero(fee.grosze)));
}

// A total typed over by hand is watched by no handler: one that is not a whole number of
// złote and grosze (letters, beyond the amount range) or is negative cannot be stored. The
// line a confirm handler shows in its "Uwaga" box then, "" while the total can be stored.
template <class Dialog>
QString pricingTotalRefusal(const Dialog* d) {
    if (!data::groszeOf(d->ZRazem->text(), d->ZRazemGr->text()))
        return QStringLiteral("\nKwota Razem musi być liczbą całkowitą złotych i groszy.");
    if (!isPricingAmount(d->ZRazem->text(), d->ZRazemGr->text()))
        return QStringLiteral("\nKwota Razem nie może być mniejsza od zera.");
    return QString();
}

// The change handlers' results: the fee as the fields give it when `computed`, else 0,00
// (writing it recomputes the total); the total likewise. A refusal's 0,00 is no fee: the
// total's handler computes the fee first once the rule holds again, which may be at once when
// the refused value was the fee itself.
template <class Dialog>
void showPricingFee(Dialog* d, bool computed) {
    const AmountPair fee = computed ? pricingFee(d) : AmountPair{QStringLiteral("0"), QStringLiteral("00")};
    setPricingField(d, d->ZPWynagrodzenie, fee.zlote);
    setPricingField(d, d->ZPWynagrodzenieGr, fee.grosze);
    if (computed) return;
    setFeeAwaited(d, true);
    d->ZLDodEgzemplarzyChange();
}
template <class Dialog>
void showPricingTotal(Dialog* d, bool computed) {
    if (computed && feeAwaited(d)) showPricingFee(d, true);
    const AmountPair total = computed ? pricingTotal(d) : AmountPair{QStringLiteral("0"), QStringLiteral("00")};
    d->ZRazem->setText(total.zlote);
    d->ZRazemGr->setText(total.grosze);
}

// The priced fields read back after a confirmation. A field that is not a whole number raises
// the conversion error.
struct PricedFields {
    int strony = 0;           // pages
    qint64 egzemplarze = 1;   // extra copies plus 1
    qint64 stawka = 0;        // rate per page, whole grosze
    qint64 wynagrodzenie = 0; // fee for the document
    qint64 dodatkowe = 0;     // price of one extra copy
    qint64 razem = 0;         // total
};
template <class Dialog>
PricedFields readPricing(const Dialog* d) {
    PricedFields w;
    w.strony = readCount(d->ZLStron);
    w.egzemplarze = qint64(readCount(d->ZLDodEgzemplarzy)) + 1;
    w.stawka = readAmount(d->ZStawka, d->ZStawkaGr);
    w.wynagrodzenie = readAmount(d->ZPWynagrodzenie, d->ZPWynagrodzenieGr);
    w.dodatkowe = readAmount(d->ZLEgzemplarzy, d->ZLEgzemplarzyGr);
    w.razem = readAmount(d->ZRazem, d->ZRazemGr);
    return w;
}

// ---- the panel behind the switch "Wycena..." ----
// The dialog's members WycenaButton (the switch) and WycenaGrupa (the panel's group), and its
// confirm button `confirm`. The Tag of ZLStron mutes the computations while it is not 0.

// ZLStronChange: `confirm` is enabled while the fields keep the panel's rule, or while the
// switch is up; then the fee.
template <class Dialog>
void switchedPagesChange(Dialog* d, QPushButton* confirm) {
    confirm->setEnabled(pricingAllowed(d) || !d->WycenaButton->isChecked());
    if (platform::tag(d->ZLStron) != 0) return;
    showPricingFee(d, confirm->isEnabled());
}

// ZLDodEgzemplarzyChange: `confirm` is enabled while the fields keep the panel's rule; then
// the total.
template <class Dialog>
void switchedCopiesChange(Dialog* d, QPushButton* confirm) {
    confirm->setEnabled(pricingAllowed(d));
    if (platform::tag(d->ZLStron) != 0) return;
    showPricingTotal(d, confirm->isEnabled());
}

// The switch turned: the panel follows it, the dialog taking the height `heightShown` or
// `heightHidden` or, when its contents need more, the height they need, as far as the screen
// allows (a scroll bar only where the screen is too small for them); the whole panel is cleared without computing,
// `confirm` is enabled and the setting Wycena (shared by the dialogs) keeps the switch.
template <class Dialog>
void pricingSwitchClick(Dialog* d, QPushButton* confirm, int heightShown, int heightHidden) {
    const bool down = d->WycenaButton->isChecked();
    d->WycenaGrupa->setVisible(down);
    platform::fitHeightToContents(d, down ? heightShown : heightHidden);
    platform::setTag(d->ZLStron, 1);
    platform::setTag(d->ZLDodEgzemplarzy, 1);
    clearPricingPanel(d);
    platform::setTag(d->ZLStron, 0);
    platform::setTag(d->ZLDodEgzemplarzy, 0);
    confirm->setEnabled(true);
    writeSetting(QStringLiteral("Wycena"), down);
}

} // namespace orders
