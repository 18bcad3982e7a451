#pragma once
// The masked date edit of the document dialogs (DokumentData): two digits, the date separator,
// two digits, the date separator, four digits, ten characters in all. Places not filled read
// as blanks, and the separators are always the process-wide date separator as it stands when
// the edit is shown, filled or read, so the text is stored exactly as the user sees it:
// "  -  -    " while the separator is "-", ten blanks while it is a blank. A click into the
// empty edit starts the typing at its first place, wherever it lands.
#include <QLineEdit>

class TDateMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDateMaskEdit(QWidget* parent = nullptr, const QString& name = QString());

    // The text as shown: digits where they were typed, a blank in every empty place, the
    // current separator at places 3 and 6.
    QString Text();
    // Puts the digits of `text` into their places (anything else at a digit place leaves it
    // empty); the separators shown are the current ones, whatever `text` holds there.
    void SetText(const QString& text);
    // True when no digit is typed: "  -  -    " under the separator "-", ten blanks under a
    // blank (and the same under any other separator).
    bool IsBlank();
    // Why the date cannot be confirmed, as lines ("\n" before each) that name the field by
    // `caption`; empty when it can. Only a day or a month that is typed and that no calendar has
    // is refused: 00 or above 31, a month 00 or above 12, a day past the end of its month (of
    // its year when the year is typed whole, of a leap year otherwise). A place left blank
    // passes, and a day or month typed with one digit is read as that digit, as the register
    // shows it. The date last put in by SetText (a stored date) passes as it stands: an
    // earlier version may have stored any digits.
    QString Refusal(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followSeparator();
    void applyMask(QChar separator);
    void placeDigits(const QString& text);
    void startAtFirstPlaceWhenEmpty();
    QChar m_separator;
    QString m_setDigits; // the digit places of the text last put in by SetText
};
