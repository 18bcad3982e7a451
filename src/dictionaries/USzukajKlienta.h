#pragma once
#include <QDialog>

class QLabel;

// The window "SzukajKlienta".
class TSzukajKlienta : public QDialog {
    Q_OBJECT
public:
    explicit TSzukajKlienta(QWidget* parent = nullptr);
    ~TSzukajKlienta() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TSzukajKlienta* SzukajKlienta;
