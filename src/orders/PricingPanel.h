#pragma once
// The pricing panel that the document dialog and the closing dialog of a written entry share:
// the same ten edits under the same names (ZLDodEgzemplarzy, ZLEgzemplarzy/Gr, ZLStron,
// ZStawka/Gr, ZPWynagrodzenie/Gr, ZRazem/Gr) and the same two change handlers: the pages and
// the rate run ZLStronChange (the fee for the document), the copies, the copy price and the
// fee run ZLDodEgzemplarzyChange (the total); the total has none.
#include <QLineEdit>
#include <QObject>
#include "orders/Wycena.h"
#include "platform/Handlers.h"

namespace orders {

// Binds the edits' changes to the panel's handlers.
template <class Dialog>
void connectPricingPanel(Dialog* d) {
    for (QLineEdit* e : {d->ZLStron, d->ZStawka, d->ZStawkaGr})
        platform::on(e, &QLineEdit::textChanged, d, [d] { d->ZLStronChange(); });
    for (QLineEdit* e :
         {d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZPWynagrodzenie, d->ZPWynagrodzenieGr})
        platform::on(e, &QLineEdit::textChanged, d, [d] { d->ZLDodEgzemplarzyChange(); });
}

// Sets a field as the user's change would: its change handler runs.
template <class Dialog>
void setPricingField(Dialog* d, QLineEdit* field, const QString& text) {
    if (field == d->ZLStron || field == d->ZStawka || field == d->ZStawkaGr) {
        platform::setTextAndCall(field, text, [d] { d->ZLStronChange(); });
    } else if (field == d->ZLDodEgzemplarzy || field == d->ZLEgzemplarzy || field == d->ZLEgzemplarzyGr ||
               field == d->ZPWynagrodzenie || field == d->ZPWynagrodzenieGr) {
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

// True when every field but the pages is a whole number (the pages have each dialog's rule).
template <class Dialog>
bool pricingAmountsAreNumbers(const Dialog* d) {
    for (const QLineEdit* e : {d->ZPWynagrodzenie, d->ZPWynagrodzenieGr, d->ZStawka, d->ZStawkaGr, d->ZLDodEgzemplarzy,
                               d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZRazem, d->ZRazemGr})
        if (!isPricingNumber(e->text())) return false;
    return true;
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

} // namespace orders
