#pragma once
#include <QDialog>

class QLabel;

// The window "Zamykanie dokumentu".
class TZakonczUstne : public QDialog {
    Q_OBJECT
public:
    explicit TZakonczUstne(QWidget* parent = nullptr);
    ~TZakonczUstne() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZakonczUstne* ZakonczUstne;
