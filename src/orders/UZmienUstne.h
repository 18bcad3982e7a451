#pragma once
// The window "Zmień wpis tłumaczenia ustnego": place, scope, whether the interpreting is done,
// its duration and fee. The duration and the fee can be edited only while "Zlecenie
// ukończone" is ticked; Zmień is then enabled only while the three hold whole numbers (a
// duration of 0 is accepted). The change command fills it and reads it back after "1".
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TZmienUstne : public QDialog {
    Q_OBJECT
public:
    explicit TZmienUstne(QWidget* parent = nullptr);
    ~TZmienUstne() override;

    QLineEdit* UstneMiejsce = nullptr;
    QLineEdit* UstneZakres = nullptr;
    QCheckBox* Ukonczone = nullptr;        // "Zlecenie ukończone"
    QLineEdit* UstneCzasTrwania = nullptr; // hours
    QLineEdit* ZPWynagrodzenie = nullptr;  // fee
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QPushButton* Zmien = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Anuluj"
    QLabel* Odp = nullptr;               // hidden result label: "0" preset by the caller, "1" confirmed

    void ZmienClick();
    void SpeedButton1Click();
    void UkonczoneClick();
    void UstneCzasTrwaniaChange();
};

extern TZmienUstne* ZmienUstne;
