#pragma once
#include <QDialog>

class QLabel;

// The window "Dodaj nowy rodzaj".
class TRodzajDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TRodzajDodaj(QWidget* parent = nullptr);
    ~TRodzajDodaj() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TRodzajDodaj* RodzajDodaj;
