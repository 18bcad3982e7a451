#pragma once
// The refusal dialog: the day the translation was asked for and the day of the refusal, the
// client and the reason. It writes nothing itself; the order command fills it, shows it and
// reads it back. It answers through `Odp`: "1" confirmed, "0" cancelled. The placeholder
// order's id is its Tag. The reason stays from one showing to the next.
#include "orders/UOknoZlecenia.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TOdmowaZlecenia : public TOknoZlecenia {
    Q_OBJECT
public:
    explicit TOdmowaZlecenia(QWidget* parent = nullptr);
    ~TOdmowaZlecenia() override;

    QLineEdit* PrzyczynaOdmowy = nullptr;
    // group "Podsumowanie" and the bottom panel
    QLineEdit* Numer = nullptr;          // the order number, "-" and the year
    QPushButton* SpeedButton7 = nullptr; // "Wprowadź zlecenie"
    QPushButton* SpeedButton8 = nullptr; // "Anuluj"

    void SpeedButton7Click();
    void SpeedButton8Click();
};

extern TOdmowaZlecenia* OdmowaZlecenia;
