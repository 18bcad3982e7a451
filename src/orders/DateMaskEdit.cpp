#include "orders/DateMaskEdit.h"

#include <QMouseEvent>
#include "platform/Format.h"

namespace {

const int kLength = 10;
const char kBlank = '_'; // how an empty place is drawn; it reads as a blank

bool isDigitPlace(int i) { return i != 2 && i != 5; }

// A character that has a meaning of its own in an input mask is written escaped.
QString maskLiteral(QChar c) {
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    return special.contains(c) ? QStringLiteral("\\") + c : QString(c);
}

// The eight digit places of a text as Text() gives it: a digit or a blank each.
QString digitPlaces(const QString& shown) {
    QString places;
    for (int i = 0; i < kLength; ++i)
        if (isDigitPlace(i)) places += i < shown.size() ? shown[i] : QLatin1Char(' ');
    return places;
}

// The days of a month; February has 29 unless the year is known and not a leap year.
int daysOf(int month, int year, bool yearKnown) {
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = !yearKnown || (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
    return month == 2 && !leap ? 28 : days[month - 1];
}

} // namespace

TDateMaskEdit::TDateMaskEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    applyMask(platform::formats().DateSeparator);
}

void TDateMaskEdit::applyMask(QChar separator) {
    m_separator = separator;
    const QString sep = maskLiteral(separator);
    setInputMask(QStringLiteral("99") + sep + QStringLiteral("99") + sep + QStringLiteral("9999;") +
                 QLatin1Char(kBlank));
}

void TDateMaskEdit::placeDigits(const QString& text) {
    const bool blocked = blockSignals(true);
    QLineEdit::setText(QString());
    blockSignals(blocked);
    for (int i = 0; i < kLength && i < text.size(); ++i) {
        if (!isDigitPlace(i) || !text[i].isDigit() || text[i].unicode() > 127) continue;
        setCursorPosition(i);
        insert(QString(text[i]));
    }
    setCursorPosition(0);
}

void TDateMaskEdit::followSeparator() {
    const QChar current = platform::formats().DateSeparator;
    if (current == m_separator) return;
    const QString digits = displayText();
    applyMask(current);
    placeDigits(digits);
}

QString TDateMaskEdit::Text() {
    followSeparator();
    QString shown = displayText();
    shown.replace(QLatin1Char(kBlank), QLatin1Char(' '));
    return shown;
}

void TDateMaskEdit::SetText(const QString& text) {
    followSeparator();
    placeDigits(text);
    m_setDigits = digitPlaces(Text());
}

bool TDateMaskEdit::IsBlank() { return digitPlaces(Text()).trimmed().isEmpty(); }

QString TDateMaskEdit::Refusal(const QString& caption) {
    const QString places = digitPlaces(Text());
    if (places == m_setDigits) return QString();
    // A place left blank does not count: "3 " and " 3" are the day 3.
    const QString day = places.mid(0, 2).trimmed();
    const QString month = places.mid(2, 2).trimmed();
    const QString year = places.mid(4, 4);
    const bool yearKnown = !year.contains(QLatin1Char(' '));
    const bool dayTyped = !day.isEmpty(), monthTyped = !month.isEmpty();
    const int d = day.toInt(), m = month.toInt();
    QString out;
    if (dayTyped && (d < 1 || d > 31))
        out += QStringLiteral("\n%1: dzień %2 nie istnieje (dni miesiąca mają numery od 01 do 31).").arg(caption, day);
    if (monthTyped && (m < 1 || m > 12))
        out += QStringLiteral("\n%1: miesiąc %2 nie istnieje (miesiące mają numery od 01 do 12).").arg(caption, month);
    if (!out.isEmpty() || !dayTyped || !monthTyped) return out;
    const int days = daysOf(m, year.toInt(), yearKnown);
    if (d <= days) return out;
    if (yearKnown)
        return QStringLiteral("\n%1: miesiąc %2 roku %3 ma %4 dni, nie ma w nim dnia %5.")
            .arg(caption, month, year, QString::number(days), day);
    return QStringLiteral("\n%1: miesiąc %2 ma %3%4 dni, nie ma w nim dnia %5.")
        .arg(caption, month, m == 2 ? QStringLiteral("najwyżej ") : QString(), QString::number(days), day);
}

void TDateMaskEdit::showEvent(QShowEvent* event) {
    followSeparator();
    QLineEdit::showEvent(event);
}

// A click puts the cursor where it lands; into an empty date that would start the typing at
// a later place and shift every digit typed after it.
void TDateMaskEdit::startAtFirstPlaceWhenEmpty() {
    if (!IsBlank()) return;
    deselect();
    setCursorPosition(0);
}

void TDateMaskEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) startAtFirstPlaceWhenEmpty();
}

void TDateMaskEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) startAtFirstPlaceWhenEmpty();
}
