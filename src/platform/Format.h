#pragma once
// The process-wide date and number format. It starts from the user's locale; the status-bar
// clock changes it every second. Date and time format strings use the classic tokens:
// d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss; "/" stands for the date separator and
// ":" for the time separator; text in "..." or '...' is literal.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace platform {

struct FormatSettings {
    QChar DateSeparator = '-';
    QString ShortDateFormat = "dd/mm/yyyy";
    QString LongDateFormat = "d mmmm yyyy";
    QChar TimeSeparator = ':';
    QString LongTimeFormat = "hh:nn:ss";
    QString ShortTimeFormat = "hh:nn";
    QChar DecimalSeparator = ',';
    QChar ThousandSeparator = ' ';
    QStringList ShortMonthNames; // 12
    QStringList LongMonthNames;  // 12, nominative ("marzec")
    QStringList ShortDayNames;   // 7, Sunday first
    QStringList LongDayNames;    // 7, Sunday first
};

FormatSettings& formats();
// The program's conventions, Polish whatever the system's locale: Polish month and day names,
// the decimal comma, day-month-year dates.
void initFormatsFromLocale();
// Polish as Windows gives it: "-" and "dd/mm/yyyy", decimal comma, Polish month names.
// Tests pin this instead of depending on the machine.
void pinPolishFormats();

QString FormatDateTime(const QString& format, const QDateTime& value);
QString DateToStr(const QDate& date);          // ShortDateFormat
QString TimeToStr(const QTime& time);          // LongTimeFormat
QString DateTimeToStr(const QDateTime& value); // short date, blank, long time
// Text to date by ShortDateFormat's order of day, month and year, with DateSeparator (or any
// of "-./ "); raises ConvertError "'text' is not a valid date" when it is none.
QDate StrToDate(const QString& text);
bool TryStrToDate(const QString& text, QDate& out);

// Up to 15 significant digits, no trailing zeros, no exponent in the money range, no
// thousands separator, DecimalSeparator.
QString FloatToStr(double value);

} // namespace platform
