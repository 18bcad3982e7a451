#pragma once
#include <QDialog>
#include "platform/Messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The window "Dodaj nowy rodzaj": a kind of translation (language pair) with its basic rate in
// złote and grosze, the unit of that rate and an optional reference document (the file that
// becomes the pair's template).
class TRodzajDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TRodzajDodaj(QWidget* parent = nullptr);
    ~TRodzajDodaj() override;

    QLineEdit* Skrot = nullptr;
    QLineEdit* JezykZrodlowy = nullptr;
    QLineEdit* JezykDocelowy = nullptr;
    QLineEdit* Stawka = nullptr;   // whole złote
    QLineEdit* StawkaGr = nullptr; // grosze
    QLineEdit* Ile = nullptr;      // "Za ile:"
    QLineEdit* Jednostka = nullptr;
    QPushButton* SpeedButton3 = nullptr;    // chooses the reference document
    QLabel* DokumentReferencyjny = nullptr; // full path of the chosen document, or empty
    platform::TOpenDialog OpenDialog;
    QPushButton* Zapisz = nullptr;
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed

    void ZapiszClick();
    void AnulujClick();
    void SpeedButton3Click();
    // The enable rule of Zapisz; runs on every change of the seven edits, and the callers run
    // it once more after filling the window.
    void StawkaChange();
};

extern TRodzajDodaj* RodzajDodaj;
