#pragma once
#include <QDialog>

class QLabel;

// The window "Zlecenie1".
class TZlecenie1 : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenie1(QWidget* parent = nullptr);
    ~TZlecenie1() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZlecenie1* Zlecenie1;
