#pragma once
// The window "Zamykanie dokumentu" of a written entry: the document it closes and its pricing
// (pages, rate per page, extra copies and their price, the fee for the document and the
// total), worked out in whole grosze by the pricing engine. OK is enabled only while the
// pages are a whole number from 1, the extra copies one from 0, every other field a whole
// number and the fee and the total within the amount range; a total typed over by hand that
// is not whole złote and grosze is refused on OK. It stores nothing itself: the closing
// command fills it, shows it and reads it back after "1".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TZakoncz : public QDialog {
    Q_OBJECT
public:
    explicit TZakoncz(QWidget* parent = nullptr);
    ~TZakoncz() override;

    QLabel* ZNazwa = nullptr;              // category of the entry
    QLabel* ZZleceniodawca = nullptr;      // client
    QLabel* ZInstytucja = nullptr;         // issuing institution
    QLabel* ZOznaczenie = nullptr;         // document designation
    QLineEdit* ZLDodEgzemplarzy = nullptr; // extra copies
    QLineEdit* ZLEgzemplarzy = nullptr;    // price of one extra copy
    QLineEdit* ZLEgzemplarzyGr = nullptr;
    QLineEdit* ZLStron = nullptr; // pages
    QLineEdit* ZStawka = nullptr; // rate per page
    QLineEdit* ZStawkaGr = nullptr;
    QLineEdit* ZPWynagrodzenie = nullptr; // fee for the document
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QLineEdit* ZRazem = nullptr; // total (the user may overwrite it)
    QLineEdit* ZRazemGr = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Kalkulator"
    QLabel* Odp = nullptr;               // hidden result label: "0" preset by the caller, "1" confirmed
    // Set by the caller when it shows the dialog again because its closing could not be
    // stored: that showing keeps every field as it was typed (nothing is worked out anew).
    // Each showing clears it.
    bool Ponownie = false;

    void OKClick();
    void AnulujClick();
    void FormShow();
    void ZLStronChange();
    void ZLDodEgzemplarzyChange();
    void SpeedButton1Click();

    // Sets a pricing field as the user's change would: its change handler runs.
    void UstawPole(QLineEdit* field, const QString& text);
    // Puts a stored amount into a pair of edits, split into złote and grosze.
    void UstawKwote(QLineEdit* zlote, QLineEdit* grosze, double amount);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool okAllowed() const;
};

extern TZakoncz* Zakoncz;
