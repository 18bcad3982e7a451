#pragma once
#include <QDialog>

class QLabel;

// The window "Zlecenie".
class TZlecenie : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenie(QWidget* parent = nullptr);
    ~TZlecenie() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZlecenie* Zlecenie;
