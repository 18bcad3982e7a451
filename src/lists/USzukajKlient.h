#pragma once
#include <QDialog>

class QLabel;

// The window "Klient - Szukanie zaawansowane".
class TKlientSZaawansowane : public QDialog {
    Q_OBJECT
public:
    explicit TKlientSZaawansowane(QWidget* parent = nullptr);
    ~TKlientSZaawansowane() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TKlientSZaawansowane* KlientSZaawansowane;
