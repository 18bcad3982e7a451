#pragma once
#include <QDialog>

class QLabel;

// The window "Zamykanie dokumentu".
class TZakoncz : public QDialog {
    Q_OBJECT
public:
    explicit TZakoncz(QWidget* parent = nullptr);
    ~TZakoncz() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZakoncz* Zakoncz;
