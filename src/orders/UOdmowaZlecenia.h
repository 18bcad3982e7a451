#pragma once
#include <QDialog>

class QLabel;

// The window "Odmowa zlecenia".
class TOdmowaZlecenia : public QDialog {
    Q_OBJECT
public:
    explicit TOdmowaZlecenia(QWidget* parent = nullptr);
    ~TOdmowaZlecenia() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TOdmowaZlecenia* OdmowaZlecenia;
