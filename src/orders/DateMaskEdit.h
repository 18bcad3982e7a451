#pragma once
// The masked date edit of the document dialogs (DokumentData): two digits, the date separator,
// two digits, the date separator, four digits, ten characters in all. Places not filled read
// as blanks, and the separators are always the process-wide date separator as it stands when
// the edit is shown, filled or read, so the text is stored exactly as the user sees it:
// "  -  -    " while the separator is "-", ten blanks while it is a blank.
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followSeparator();
    void applyMask(QChar separator);
    void placeDigits(const QString& text);
    QChar m_separator;
};
