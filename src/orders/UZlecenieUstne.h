#pragma once
// The oral interpreting dialog: the date the assignment was taken and the day of the
// interpreting, the client, the place and the scope and, once the assignment is completed,
// its duration in whole hours and the fee. It writes nothing itself; the order command fills
// it, shows it and reads it back. It answers through `Odp`: "1" confirmed, "0" cancelled. The
// placeholder order's id is its Tag.
#include "orders/UOknoZlecenia.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TZlecenieUstne : public TOknoZlecenia {
    Q_OBJECT
public:
    explicit TZlecenieUstne(QWidget* parent = nullptr);
    ~TZlecenieUstne() override;

    // the assignment
    QLineEdit* UstneMiejsce = nullptr;
    QLineEdit* UstneZakres = nullptr;
    QCheckBox* Ukonczone = nullptr;
    QLineEdit* UstneCzasTrwania = nullptr; // whole hours
    QLineEdit* ZPWynagrodzenie = nullptr;  // fee, złote
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    // group "Podsumowanie" and the bottom panel
    QLineEdit* Numer = nullptr;          // the order number, "-" and the year
    QPushButton* Zapisz = nullptr;       // "Wprowadź zlecenie"
    QPushButton* SpeedButton8 = nullptr; // "Anuluj"

    void UkonczoneClick();
    void UstneCzasTrwaniaChange();
    void ZapiszClick();
    void SpeedButton8Click();
};

extern TZlecenieUstne* ZlecenieUstne;
