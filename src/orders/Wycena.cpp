/*
 * Implements the pricing rules and the grosze arithmetic behind the order dialogs. Texts become
 * numbers through the platform conversions, and amounts are combined as whole grosze with the
 * remainder carried into złote. The field readers feed the same arithmetic straight from the
 * edits.
 */
#include "orders/Wycena.h"

#include <QLineEdit>
#include "data/SqlText.h"
#include "platform/Numbers.h"

namespace orders {

// "abc", "" and "-1" all give -1, so "-1" itself fails isPricingNumber while "-2" passes.
int pricingValueOrMinusOne(const QString& text) { return platform::StrToIntDef(text, -1); }

bool isPricingNumber(const QString& text) { return pricingValueOrMinusOne(text) != -1; }

bool isPricingCount(const QString& text) { return pricingValueOrMinusOne(text) >= 0; }

bool isPricingCountFromOne(const QString& text) { return pricingValueOrMinusOne(text) >= 1; }

bool isPricingAmount(const QString& zlote, const QString& grosze) {
    return isPricingCount(zlote) && isPricingCount(grosze);
}

qint64 pricingValueOrZero(const QString& text) { return platform::StrToIntDef(text, 0); }

QString groszeText(qint64 grosze) {
    // 5 becomes "05" and 0 becomes "00", while 42 and -5 stay as they are.
    if (grosze >= 0 && grosze < 10) return QStringLiteral("0") + QString::number(grosze);
    return QString::number(grosze);
}

AmountPair feeForDocument(qint64 pages, qint64 rateZlote, qint64 rateGrosze) {
    // Example: 3 pages at 25,50 give g = 150, so the złote are 75 + 1 = 76 and the grosze "50".
    const qint64 g = pages * rateGrosze;
    return {QString::number(pages * rateZlote + g / 100), groszeText(g % 100)};
}

AmountPair totalWithCopies(qint64 copies, qint64 copyZlote, qint64 copyGrosze, qint64 feeZlote, qint64 feeGrosze) {
    // Example: 2 copies at 5,60 plus a fee of 76,50 give u = 120 + 50 = 170, so the złote are 10 +
    // 76 + 1 = 87 and the grosze "70".
    const qint64 u = copies * copyGrosze + feeGrosze;
    return {QString::number(copies * copyZlote + feeZlote + u / 100), groszeText(u % 100)};
}

bool amountInRange(const AmountPair& amount) {
    return platform::parseWholeNumber(amount.zlote) && platform::parseWholeNumber(amount.grosze);
}

AmountPair feeOfFields(const QLineEdit* pages, const QLineEdit* rateZlote, const QLineEdit* rateGrosze) {
    return feeForDocument(pricingValueOrZero(pages->text()), pricingValueOrZero(rateZlote->text()),
                          pricingValueOrZero(rateGrosze->text()));
}

AmountPair totalOfFields(const QLineEdit* copies, const QLineEdit* copyZlote, const QLineEdit* copyGrosze,
                         const QLineEdit* feeZlote, const QLineEdit* feeGrosze) {
    return totalWithCopies(pricingValueOrZero(copies->text()), pricingValueOrZero(copyZlote->text()),
                           pricingValueOrZero(copyGrosze->text()), pricingValueOrZero(feeZlote->text()),
                           pricingValueOrZero(feeGrosze->text()));
}

AmountPair splitStoredAmount(double zlote) {
    const qint64 n = data::groszeOf(zlote);
    // Example: n = 1205 gives "12" and "05".
    return {QString::number(n / 100), groszeText(n % 100)};
}

int readCount(const QLineEdit* edit) { return platform::StrToInt(edit->text()); }

qint64 readAmount(const QLineEdit* zlote, const QLineEdit* grosze) {
    const qint64 z = platform::StrToInt(zlote->text());
    const qint64 g = platform::StrToInt(grosze->text());
    // Example: "12" and "5" give 1205 grosze.
    return z * 100 + g;
}

qint64 groszeShare(qint64 grosze, qint64 numerator, qint64 denominator) {
    const __int128 product = __int128(grosze) * numerator;
    const bool negative = product < 0;
    const __int128 magnitude = negative ? -product : product;
    // Adding the denominator to twice the magnitude before the integer division rounds halves up:
    // 150 grosze times 1/100 is (300 + 100) / 200 = 2. The sign is put back afterwards, so -150
    // gives -2.
    const __int128 rounded = (magnitude * 2 + denominator) / (__int128(denominator) * 2);
    return qint64(negative ? -rounded : rounded);
}

} // namespace orders
