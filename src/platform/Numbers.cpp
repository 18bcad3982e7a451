/*
 * Parses decimal whole numbers into int, and StrToInt turns a failed parse into a ConvertError
 * with a Polish message. parseWholeNumber trims whitespace, takes one sign, needs at least one
 * digit and sums the digits in a long long.
 */
#include "platform/Numbers.h"

#include <limits>
#include "platform/Errors.h"

namespace platform {

std::optional<int> parseWholeNumber(const QString& text) {
    int i = 0, n = int(text.size());
    while (i < n && text[i].isSpace()) ++i;
    while (n > i && text[n - 1].isSpace()) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n) return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // 2147483648 is the size of INT_MIN, so "-2147483648" gets through here and the range
        // check after negation rejects "+2147483648". Stopping early also keeps a long run of
        // digits from overflowing value.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

int StrToInt(const QString& text) {
    auto v = parseWholeNumber(text);
    if (!v)
        throw ConvertError(QStringLiteral("'%1' nie jest liczbą całkowitą.\n"
                                          "Wpisz liczbę całkowitą i powtórz polecenie.")
                               .arg(text));
    return *v;
}

} // namespace platform
