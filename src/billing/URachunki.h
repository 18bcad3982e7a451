#pragma once
#include <QDialog>

class QLabel;

// The window "Faktury / Rachunki".
class TRachunki : public QDialog {
    Q_OBJECT
public:
    explicit TRachunki(QWidget* parent = nullptr);
    ~TRachunki() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TRachunki* Rachunki;
