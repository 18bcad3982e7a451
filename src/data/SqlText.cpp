/*
 * Turns values into statement literals and display text; amounts travel as whole grosze (qint64),
 * and Kwota evens out the grosze part of amount text before it is shown.
 */
#include "data/SqlText.h"

#include <cmath>
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace data {

// The first '.' or ',' splits the text. With no separator ",00" is appended, two digits after it
// leave the text as is, and one digit gets a '0' ("12.5" -> "12.50", separator kept). Any other
// count ("12," or "12,345") yields only the whole part "12".
QString Kwota(const QString& amount) {
    int sep = -1;
    for (int i = 0; i < amount.size(); ++i) {
        if (amount[i] == '.' || amount[i] == ',') {
            sep = i;
            break;
        }
    }
    const QString whole = sep < 0 ? amount : amount.left(sep);
    const int n = int(whole.size());
    if (amount.size() == n) return whole + QStringLiteral(",00");
    if (amount.size() == n + 3) return amount;
    if (amount.size() == n + 2) return amount + QLatin1Char('0');
    return whole;
}

QString KwotaZGroszy(qint64 grosze) { return Kwota(platform::FloatToStr(double(grosze) / 100.0)); }

QString DataBD(const QDate& date) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // An invalid date gives empty text, so sqlDate then produces "##".
    if (!date.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString sqlText(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString sqlInt(long long value) { return QString::number(value); }

QString sqlBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString sqlDate(const QDate& date) { return QLatin1Char('#') + DataBD(date) + QLatin1Char('#'); }

QString sqlAmount(qint64 grosze) {
    const bool negative = grosze < 0;
    // Negating grosze+1 keeps the most negative qint64 from overflowing; -5 becomes n = 5, giving
    // "-0.05".
    const quint64 n = negative ? quint64(-(grosze + 1)) + 1 : quint64(grosze);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(n / 100)
        .arg(int(n % 100), 2, 10, QLatin1Char('0'));
}

// llround sends halves away from zero, so -0.125 zł gives -13 grosze.
qint64 groszeOf(double zlote) { return qint64(std::llround(zlote * 100.0)); }

QString sqlAmountOf(double zlote) { return sqlAmount(groszeOf(zlote)); }

std::optional<qint64> groszeOf(const QString& zlote, const QString& grosze) {
    const auto z = platform::parseWholeNumber(zlote);
    const auto g = platform::parseWholeNumber(grosze);
    if (!z || !g) return std::nullopt;
    return qint64(*z) * 100 + qint64(*g);
}

} // namespace data
