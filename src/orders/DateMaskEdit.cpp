#include "orders/DateMaskEdit.h"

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
}

bool TDateMaskEdit::IsBlank() {
    const QString t = Text();
    for (int i = 0; i < t.size(); ++i)
        if (isDigitPlace(i) && t[i] != QLatin1Char(' ')) return false;
    return true;
}

void TDateMaskEdit::showEvent(QShowEvent* event) {
    followSeparator();
    QLineEdit::showEvent(event);
}
