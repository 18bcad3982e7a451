#pragma once
#include <QDialog>

class QLabel;

// The window "Zakres".
class TZakresDat : public QDialog {
    Q_OBJECT
public:
    explicit TZakresDat(QWidget* parent = nullptr);
    ~TZakresDat() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZakresDat* ZakresDat;
