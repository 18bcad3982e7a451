#pragma once
// The window "Zamykanie dokumentu" of an oral entry: its client, place, scope, duration in
// hours and fee. OK is enabled only while the duration is a whole number from 1 and the
// fee's two edits hold whole numbers. The closing command fills it and reads it back.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TZakonczUstne : public QDialog {
    Q_OBJECT
public:
    explicit TZakonczUstne(QWidget* parent = nullptr);
    ~TZakonczUstne() override;

    QLabel* ZZleceniodawca = nullptr; // client
    QLineEdit* Miejsce = nullptr;
    QLineEdit* Zakres = nullptr;
    QLineEdit* CzasTrwania = nullptr;     // hours
    QLineEdit* ZPWynagrodzenie = nullptr; // fee
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed

    void OKClick();
    void AnulujClick();
    void FormShow();
    void CzasTrwaniaChange();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TZakonczUstne* ZakonczUstne;
