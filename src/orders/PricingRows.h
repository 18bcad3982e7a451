#pragma once
// The pricing panel of the dialogs that price one written document: ten edits, an amount
// being a pair of edits for złote and grosze followed by "PLN". The arithmetic is Wycena.h's.
#include <QString>
#include <QtGlobal>
#include <array>
#include "orders/Wycena.h"

class QGroupBox;
class QLineEdit;

namespace orders {

struct PricingEdits {
    QLineEdit* ZLDodEgzemplarzy = nullptr; // extra copies
    QLineEdit* ZLEgzemplarzy = nullptr;    // price of one extra copy
    QLineEdit* ZLEgzemplarzyGr = nullptr;
    QLineEdit* ZLStron = nullptr; // pages
    QLineEdit* ZStawka = nullptr; // rate per page
    QLineEdit* ZStawkaGr = nullptr;
    QLineEdit* ZPWynagrodzenie = nullptr; // fee for the document
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QLineEdit* ZRazem = nullptr; // total (no change handler: the user may overwrite it)
    QLineEdit* ZRazemGr = nullptr;
    std::array<QLineEdit*, 10> all() const {
        return {ZLStron,          ZPWynagrodzenie, ZPWynagrodzenieGr, ZStawka, ZStawkaGr,
                ZLDodEgzemplarzy, ZLEgzemplarzy,   ZLEgzemplarzyGr,   ZRazem,  ZRazemGr};
    }
};

// Builds the rows into `group`: extra copies, the price of one copy (labelled
// `copyPriceLabel`), pages, rate, the fee and the total (both bold); every edit starts at "0"
// or "00".
PricingEdits buildPricingRows(QGroupBox* group, const QString& copyPriceLabel);

// The enable rule's test: all ten hold a whole number other than -1.
bool allPricingNumbers(const PricingEdits& e);
// The fee from the pages and the rate; the total from the copies, the copy price and the fee.
// A field that is not a whole number counts as 0.
AmountPair feeOf(const PricingEdits& e);
AmountPair totalOf(const PricingEdits& e);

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
PricedFields readPricing(const PricingEdits& e);

} // namespace orders
