#pragma once
// The window "Faktury / Rachunki": a bill or a VAT invoice for the current order of the order
// list. The commands "Wystaw rachunek" and "Wystaw fakturę VAT" fill it and show it modally;
// the user types the number, may change the date, the VAT rate (invoice only), the way of
// payment and the account line, and previews or prints the document, which is written to
// Rachunek.htm or Faktura_VAT.htm in the program folder. The number reaches Zlecenie.Faktura
// each time "Drukuj", "Podgląd" or "Zamknij" is pressed; while it cannot be stored the dialog
// stays open with everything typed in it. The controls keep their contents from one use to the
// next, except those that the commands set each time.
#include <QDialog>
#include <QString>
#include <QValidator>
#include <QtGlobal>
#include <optional>
#include "platform/Grid.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace billing {

// A VAT rate as typed: a decimal number in the process-wide format (its decimal separator),
// blanks around allowed, a separator with nothing after it allowed ("22,"); as the exact
// fraction numerator / denominator. nullopt when the text is no such number.
struct Stawka {
    qint64 licznik = 0;
    qint64 mianownik = 1;
};
std::optional<Stawka> parseStawka(const QString& text);
// The tax at a rate on a net amount, in whole grosze, rounded half up.
qint64 podatekGrosze(qint64 nettoGrosze, const Stawka& stawka);

// The VAT rate as the user types it: a whole number of per cent from 0 to 100, digits only. A
// keystroke or a paste that would make anything else (a letter, a point, a sign, more than
// 100) is refused and the field keeps what it held; an emptied field is allowed and counts
// as 0. A leading zero gives way to the digits typed or pasted beside it, so that what a
// field holding a rate takes an emptied one takes too.
class StawkaVatValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace billing

class TRachunki : public QDialog {
    Q_OBJECT
public:
    explicit TRachunki(QWidget* parent = nullptr);
    ~TRachunki() override;

    QLabel* FR = nullptr; // "RACHUNEK NR" or "FAKTURA VAT NR"
    QLineEdit* Numer = nullptr;
    QDateEdit* DT = nullptr; // date of issue
    QLabel* Nazwisko = nullptr;
    QLabel* Adres = nullptr;
    QLabel* Nip = nullptr;
    QLabel* Zlecenie = nullptr; // order number "/" year
    QLabel* DataZlecenia = nullptr;
    QLabel* Etykieta = nullptr; // title above the items
    platform::TDBGrid* DBGridPisemne = nullptr;
    platform::TDBGrid* DBGridUstne = nullptr;
    QLabel* Koszt = nullptr; // net amount
    QLabel* LPVat = nullptr;
    QLineEdit* PVat = nullptr; // VAT rate in per cent
    QLabel* LPVat2 = nullptr;
    QLabel* LKwotaVat = nullptr;
    QLabel* KwotaVat = nullptr;
    QLabel* LKwotaBrutto = nullptr;
    QLabel* KwotaBrutto = nullptr;
    QComboBox* Zaplata = nullptr; // "Gotówka" or "Przelew"
    QLineEdit* Konto = nullptr;   // account number or remarks
    QPushButton* Drukuj = nullptr;
    QPushButton* Podglad = nullptr;
    QPushButton* Zamknij = nullptr;

    // The seven controls of the tax, hidden on a bill.
    void PokazVat(bool visible);
    // Binds both grids to the main window's item query.
    void PodlaczPozycje(platform::TQuery* query);

    void NumerChange();
    void PVatChange();
    void PodgladClick();
    void DrukujClick();
    void ZamknijClick();
    // Writes the document for the dialog's current contents to the file at Sciezka. True when
    // the whole document was written (else the "File Error" box has been shown).
    bool BudujVat(const QString& Sciezka);

private:
    // The document file of the dialog's caption in the program folder, and that folder.
    QString PlikDokumentu(QString& folder) const;
    // Hands the document to the shell after building it, then stores the number.
    void Wydruk(const QString& verb, int showMode);
    // UPDATE Zlecenie SET Faktura=<Numer> for the current order. False when the database cannot
    // store it: the "Uwaga" box has said that the number was not stored and why.
    bool ZapiszNumer();
};

extern TRachunki* Rachunki;
