#pragma once
// Writing values into statement text, the amount display helper Kwota and the date literal
// helper DataBD.
#include <QDate>
#include <QString>
#include <optional>

namespace data {

// Amount text for display: "12" -> "12,00", "12,5" -> "12,50", "12," -> "12", "" -> ",00".
QString Kwota(const QString& amount);
// An amount in whole grosze as the user reads it everywhere in the program: "472,90", "0,00"
// (the process-wide decimal separator, two digits of grosze).
QString KwotaZGroszy(qint64 grosze);
// 5 March 2007 -> "MAR/05/2007", whatever the locale and the process-wide format.
QString DataBD(const QDate& date);

// A text value: in apostrophes, every apostrophe inside doubled ("" -> '').
QString sqlText(const QString& value);
// A whole number as decimal digits.
QString sqlInt(long long value);
// Yes/no as the literals true and false.
QString sqlBool(bool value);
// A date as "#MON/DD/YYYY#".
QString sqlDate(const QDate& date);
// An amount from its value in whole grosze: the sign once, n / 100, ".", n % 100 in two digits.
QString sqlAmount(qint64 grosze);
// An amount read back from the database (złote), rounded to whole grosze.
QString sqlAmountOf(double zlote);

// Whole grosze of an amount typed as złote and grosze (n = złote * 100 + grosze, 64-bit);
// nullopt when either is not a whole number.
std::optional<qint64> groszeOf(const QString& zlote, const QString& grosze);
// Whole grosze of a stored amount (the amount times 100, rounded).
qint64 groszeOf(double zlote);

} // namespace data
