#pragma once
// The window "Zmiana danych zlecenia": the two dates and the client of an existing order. The
// caller fills it from the current order row, sets Odp to "0" and shows it modally; "1" in Odp
// afterwards means "store these values". The value stored as the client is the text of the
// label id_klient.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TZlecenieZmien : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenieZmien(QWidget* parent = nullptr);
    ~TZlecenieZmien() override;

    // group "Czas realizacji"
    QDateEdit* DataPrzyjecia = nullptr;
    QDateEdit* DataWydania = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Jutro"
    QPushButton* SpeedButton2 = nullptr; // "Po jutrze"
    QPushButton* SpeedButton9 = nullptr; // "Poźniej"
    // group "Klient"
    QLineEdit* NazwiskoImie = nullptr;
    QLineEdit* Adres = nullptr;
    QLineEdit* Telefon = nullptr;
    QLabel* id_klient = nullptr;         // the client's id, the value that is stored
    QPushButton* SpeedButton3 = nullptr; // "Znajdź"
    // group "Podsumowanie"
    QLineEdit* Numer = nullptr;   // the order's number, "-" and its year
    QPushButton* Zmien = nullptr; // "Zmień zlecenie"
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed

    void ZmienClick();
    void AnulujClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton9Click();
    // Another client through the client picker; a cancelled pick changes nothing.
    void SpeedButton3Click();
};

extern TZlecenieZmien* ZlecenieZmien;
