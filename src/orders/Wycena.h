#pragma once
// The fee arithmetic of every dialog that prices a document, in whole grosze (64-bit).
// A pricing field is a pair of edits for an amount (złote and grosze) or one edit for a count.
#include <QString>
#include <QtGlobal>

class QLineEdit;

namespace orders {

// The whole-number rule of the pricing fields: a text that does not convert is -1, and so is
// "-1" itself; a field is a whole number when its value is not -1.
int pricingValueOrMinusOne(const QString& text);
bool isPricingNumber(const QString& text);
// A count of the pricing (pages, extra copies): a whole number from 0. A negative count is
// refused as letters are.
bool isPricingCount(const QString& text);
// A count that must not be 0 (the pages of a closing, the hours of a completed oral entry, the
// units a rate is for): a whole number from 1.
bool isPricingCountFromOne(const QString& text);
// An amount a user types as złote and grosze (a rate, a fee, a copy price, a total): each of
// the two a whole number from 0, so that the amount is one from 0; a negative amount is
// refused as letters are. Grosze above 99 are that many grosze: the arithmetic carries them
// into złote.
bool isPricingAmount(const QString& zlote, const QString& grosze);
// A field as the arithmetic reads it: a text that does not convert counts as 0.
qint64 pricingValueOrZero(const QString& text);

// Grosze as shown in an edit: a "0" before a value from 0 to 9 ("05"), else the number.
QString groszeText(qint64 grosze);

struct AmountPair {
    QString zlote;
    QString grosze;
    bool operator==(const AmountPair&) const = default;
};

// The fee for a document: pages p at the rate r złote s grosze per page. g = p*s; the złote
// are p*r + g div 100 and the grosze g mod 100 (the quotient and remainder of the integers).
AmountPair feeForDocument(qint64 pages, qint64 rateZlote, qint64 rateGrosze);
// The total: c extra copies at e złote f grosze, plus the fee w złote v grosze.
// u = c*f + v; the złote are c*e + w + u div 100 and the grosze u mod 100.
AmountPair totalWithCopies(qint64 copies, qint64 copyZlote, qint64 copyGrosze, qint64 feeZlote, qint64 feeGrosze);

// True when the złote and the grosze of a computed amount are whole numbers an edit can hold
// and the amount can be read back: a fee or a total beyond that range is no amount.
bool amountInRange(const AmountPair& amount);

// The same, read from the pricing fields of a dialog as the arithmetic reads them (a text
// that does not convert counts as 0).
AmountPair feeOfFields(const QLineEdit* pages, const QLineEdit* rateZlote, const QLineEdit* rateGrosze);
AmountPair totalOfFields(const QLineEdit* copies, const QLineEdit* copyZlote, const QLineEdit* copyGrosze,
                         const QLineEdit* feeZlote, const QLineEdit* feeGrosze);

// A stored amount put back into a pair of edits: n = the amount times 100, rounded; the złote
// n div 100, the grosze n mod 100 with two digits.
AmountPair splitStoredAmount(double zlote);

// Reading priced fields back: a count or the whole grosze of an amount pair; a field that is
// not a whole number raises the platform's conversion error ("'x' is not a valid integer
// value"), which ends the caller's handler with the standard error box.
int readCount(const QLineEdit* edit);
qint64 readAmount(const QLineEdit* zlote, const QLineEdit* grosze);

// An amount in whole grosze times numerator / denominator (denominator above 0), rounded to
// whole grosze half up (a half away from zero), as Polish invoices round: a tax at a rate, a
// price per page. The product is taken in 128 bits, so it never overflows.
qint64 groszeShare(qint64 grosze, qint64 numerator, qint64 denominator);

} // namespace orders
