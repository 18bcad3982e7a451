#pragma once
// The one whole-number parser: optional blanks around, optional sign, decimal digits only,
// 32-bit range. Anything else is "not a whole number".
#include <QString>
#include <optional>

namespace platform {

std::optional<int> parseWholeNumber(const QString& text);
// The sentinel form of the callers: `def` when the text is not a whole number.
inline int StrToIntDef(const QString& text, int def) { return parseWholeNumber(text).value_or(def); }
// Raises ConvertError "'text' is not a valid integer value".
int StrToInt(const QString& text);
inline bool TryStrToInt(const QString& text, int& out) {
    auto v = parseWholeNumber(text);
    if (v) out = *v;
    return v.has_value();
}
inline QString IntToStr(long long value) { return QString::number(value); }

} // namespace platform
