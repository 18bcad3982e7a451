/*
 * Keeps one shared, mutable set of date, time and number conventions and formats and parses values
 * with it. formats() builds the set on first use with Polish month and day names.
 * initFormatsFromLocale() and pinPolishFormats() overwrite the same object in place, so whichever
 * runs last decides. FormatDateTime, TryStrToDate and FloatToStr read the set again on every call.
 * DateToStr, TimeToStr and StrToDate are thin wrappers over the first two.
 */
#include "platform/Format.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include "platform/Errors.h"

namespace platform {

namespace {

QStringList polishLongMonths() {
    return {"styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
            "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
}
QStringList polishShortMonths() {
    return {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"};
}
// Both day lists start with Sunday at index 0, matching FormatDateTime's dayOfWeek() % 7, which
// maps Qt's Sunday (7) to 0 and Monday (1) to 1.
QStringList polishLongDays() {
    return {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};
}
QStringList polishShortDays() { return {"N", "Pn", "Wt", "Śr", "Cz", "Pt", "So"}; }

// Qt's date format ("dd.MM.yyyy") to the classic tokens with "/" for the separator.
void fromQtDateFormat(const QString& qt, FormatSettings& f) {
    // Each separator character becomes "/", and the first one seen becomes DateSeparator. Letters
    // other than d, M and y are dropped. Runs of "/" are then merged, so "dd.MM.yyyy" gives
    // "dd/mm/yyyy" with "." as separator, and "d. MMM" collapses ". " to one "/". An empty result
    // leaves ShortDateFormat as it was.
    QString out;
    QChar sep;
    for (int i = 0; i < qt.size(); ++i) {
        const QChar c = qt[i];
        if (c == 'd' || c == 'y') out += c;
        else if (c == 'M') out += 'm';
        else if (c.isLetter()) continue;
        else {
            if (sep.isNull()) sep = c;
            out += '/';
        }
    }
    while (out.contains("//")) out.replace("//", "/");
    if (!sep.isNull()) f.DateSeparator = sep;
    if (!out.isEmpty()) f.ShortDateFormat = out;
}

} // namespace

FormatSettings& formats() {
    // The lambda runs once, on the first call. Every caller gets a reference to this same object,
    // not a copy.
    static FormatSettings f = [] {
        FormatSettings s;
        s.LongMonthNames = polishLongMonths();
        s.ShortMonthNames = polishShortMonths();
        s.LongDayNames = polishLongDays();
        s.ShortDayNames = polishShortDays();
        return s;
    }();
    return f;
}

void initFormatsFromLocale() {
    FormatSettings& f = formats();
    // Always the Polish locale, whatever the system's locale is. LongDateFormat is left as it was,
    // and an empty decimal or group separator falls back to "." or " ".
    const QLocale loc(QLocale::Polish, QLocale::Poland);
    fromQtDateFormat(loc.dateFormat(QLocale::ShortFormat), f);
    const QString dec = loc.decimalPoint();
    f.DecimalSeparator = dec.isEmpty() ? QChar('.') : dec[0];
    const QString grp = loc.groupSeparator();
    f.ThousandSeparator = grp.isEmpty() ? QChar(' ') : grp[0];
    f.TimeSeparator = ':';
    f.LongTimeFormat = "hh:nn:ss";
    f.ShortTimeFormat = "hh:nn";
    f.LongMonthNames.clear();
    f.ShortMonthNames.clear();
    for (int m = 1; m <= 12; ++m) {
        f.LongMonthNames << loc.standaloneMonthName(m, QLocale::LongFormat);
        f.ShortMonthNames << loc.standaloneMonthName(m, QLocale::ShortFormat);
    }
    f.LongDayNames.clear();
    f.ShortDayNames.clear();
    for (int d = 0; d < 7; ++d) {
        // d = 0 asks Qt for day 7 (Sunday), keeping the lists Sunday-first.
        const int qd = d == 0 ? 7 : d;
        f.LongDayNames << loc.standaloneDayName(qd, QLocale::LongFormat);
        f.ShortDayNames << loc.standaloneDayName(qd, QLocale::ShortFormat);
    }
}

void pinPolishFormats() {
    FormatSettings& f = formats();
    // The date is written with "-", because FormatDateTime turns each "/" into DateSeparator: 5
    // March 2024 prints as "05-03-2024". ThousandSeparator is the no-break space.
    f.DateSeparator = '-';
    f.ShortDateFormat = "dd/mm/yyyy";
    f.LongDateFormat = "d mmmm yyyy";
    f.TimeSeparator = ':';
    f.LongTimeFormat = "hh:nn:ss";
    f.ShortTimeFormat = "hh:nn";
    f.DecimalSeparator = ',';
    f.ThousandSeparator = QChar(0xA0);
    f.LongMonthNames = polishLongMonths();
    f.ShortMonthNames = polishShortMonths();
    f.LongDayNames = polishLongDays();
    f.ShortDayNames = polishShortDays();
}

QString FormatDateTime(const QString& format, const QDateTime& value) {
    const FormatSettings& f = formats();
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    const int n = int(format.size());
    int i = 0;
    // Counts the run of the letter c at i, in either case, so "Dd" counts as 2.
    auto count = [&](QChar c) {
        int k = i;
        while (k < n && format[k].toLower() == c) ++k;
        return k - i;
    };
    bool lastWasHour = false;
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        // Text between matching quotes is copied as it stands. A quote with no partner copies the
        // rest of the format.
        if (c == '"' || c == '\'') {
            int k = i + 1;
            while (k < n && format[k] != c) out += format[k++];
            i = k < n ? k + 1 : k;
            continue;
        }
        if (lc == 'd') {
            const int k = count('d');
            if (k == 1) out += QString::number(d.day());
            else if (k == 2) out += QString::asprintf("%02d", d.day());
            else if (k == 3) out += f.ShortDayNames.value(d.dayOfWeek() % 7);
            else out += f.LongDayNames.value(d.dayOfWeek() % 7);
            i += k;
            lastWasHour = false;
        } else if (lc == 'm') {
            const int k = count('m');
            // "m" or "mm" right after an hour token means minutes. The separator ":" and literal
            // characters do not clear lastWasHour, so "hh:mm" gives hour and minute, while "mm"
            // anywhere else is the month.
            if (lastWasHour && k <= 2) {
                out += k == 1 ? QString::number(t.minute()) : QString::asprintf("%02d", t.minute());
            } else if (k == 1) out += QString::number(d.month());
            else if (k == 2) out += QString::asprintf("%02d", d.month());
            else if (k == 3) out += f.ShortMonthNames.value(d.month() - 1);
            else out += f.LongMonthNames.value(d.month() - 1);
            i += k;
            lastWasHour = false;
        } else if (lc == 'y') {
            const int k = count('y');
            // One or two "y" give the last two digits (2024 → "24"); three or more give four
            // digits.
            out += k <= 2 ? QString::asprintf("%02d", d.year() % 100) : QString::asprintf("%04d", d.year());
            i += k;
            lastWasHour = false;
        } else if (lc == 'h') {
            const int k = count('h');
            out += k == 1 ? QString::number(t.hour()) : QString::asprintf("%02d", t.hour());
            i += k;
            lastWasHour = true;
        } else if (lc == 'n') {
            const int k = count('n');
            out += k == 1 ? QString::number(t.minute()) : QString::asprintf("%02d", t.minute());
            i += k;
            lastWasHour = false;
        } else if (lc == 's') {
            const int k = count('s');
            out += k == 1 ? QString::number(t.second()) : QString::asprintf("%02d", t.second());
            i += k;
            lastWasHour = false;
        } else if (c == '/') {
            out += f.DateSeparator;
            ++i;
        } else if (c == ':') {
            out += f.TimeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Midnight is only a carrier; ShortDateFormat holds date tokens. TimeToStr likewise carries its
// time on 1 Jan 2000.
QString DateToStr(const QDate& date) { return FormatDateTime(formats().ShortDateFormat, QDateTime(date, QTime(0, 0))); }
QString TimeToStr(const QTime& time) {
    return FormatDateTime(formats().LongTimeFormat, QDateTime(QDate(2000, 1, 1), time));
}
QString DateTimeToStr(const QDateTime& value) { return DateToStr(value.date()) + ' ' + TimeToStr(value.time()); }

bool TryStrToDate(const QString& text, QDate& out) {
    const FormatSettings& f = formats();
    // Order of day, month and year from the short format.
    QString order;
    // The first occurrence of each letter fixes the field order: "dd/mm/yyyy" gives "dmy". Any
    // format missing one of the three falls back to "dmy".
    for (QChar c : f.ShortDateFormat) {
        const QChar lc = c.toLower();
        if ((lc == 'd' || lc == 'm' || lc == 'y') && !order.contains(lc)) order += lc;
    }
    if (order.size() != 3) order = "dmy";
    const bool monthNames = f.ShortDateFormat.contains("mmm", Qt::CaseInsensitive);
    QStringList parts;
    QString cur;
    for (QChar c : text.trimmed()) {
        // Any of these characters splits the text, and empty pieces are skipped. "5 - 3 - 24"
        // therefore yields three parts, and the input must give exactly three.
        if (c == f.DateSeparator || c == '-' || c == '.' || c == '/' || c == ' ') {
            if (!cur.isEmpty()) parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) parts << cur;
    if (parts.size() != 3) return false;
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        int v = parts[k].toInt(&ok);
        // A month name, long or short and in any case, is accepted only when the short format
        // shows the month as a name ("mmm" or longer).
        if (order[k] == 'm' && !ok && monthNames) {
            for (int m = 0; m < 12 && !ok; ++m) {
                if (parts[k].compare(f.LongMonthNames.value(m), Qt::CaseInsensitive) == 0 ||
                    parts[k].compare(f.ShortMonthNames.value(m), Qt::CaseInsensitive) == 0) {
                    v = m + 1;
                    ok = true;
                }
            }
        }
        if (!ok) return false;
        if (order[k] == 'd') day = v;
        else if (order[k] == 'm') month = v;
        else year = v;
    }
    // Years under 100 are two-digit years: 0–49 become 2000–2049 and 50–99 become 1950–1999.
    // "5-3-24" with "dmy" gives 5 March 2024. QDate then rejects impossible dates such as 31/02.
    if (year < 100) year += year < 50 ? 2000 : 1900;
    const QDate d(year, month, day);
    if (!d.isValid()) return false;
    out = d;
    return true;
}

QDate StrToDate(const QString& text) {
    QDate d;
    if (!TryStrToDate(text, d))
        throw ConvertError(QStringLiteral("'%1' nie jest poprawną datą.\n"
                                          "Wpisz poprawną datę i powtórz polecenie.")
                               .arg(text));
    return d;
}

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // Up to 15 significant digits with no trailing zeros: 0.1 gives "0.1" and 1e20 gives "1e+20".
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains('e') && std::fabs(value) < 1e15 && std::fabs(value) >= 1e-4) {
        std::snprintf(buf, sizeof buf, "%.15f", value);
        s = QString::fromLatin1(buf);
        if (s.contains('.')) {
            while (s.endsWith('0')) s.chop(1);
            if (s.endsWith('.')) s.chop(1);
        }
    }
    // Negative zero prints as "0". The point then takes the current DecimalSeparator, so 2.5 gives
    // "2,5" after pinPolishFormats.
    if (s == "-0") s = "0";
    s.replace('.', formats().DecimalSeparator);
    return s;
}

} // namespace platform
