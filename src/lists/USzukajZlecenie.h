#pragma once
#include <QDialog>

class QLabel;

// The window "Zlecenie - Szukanie zaawansowane".
class TZlecenieSZaawansowane : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenieSZaawansowane(QWidget* parent = nullptr);
    ~TZlecenieSZaawansowane() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZlecenieSZaawansowane* ZlecenieSZaawansowane;
