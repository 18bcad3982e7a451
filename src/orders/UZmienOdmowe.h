#pragma once
#include <QDialog>

class QLabel;

// The window "Zmień wpis odmowy tłumaczenia".
class TZmienOdmowe : public QDialog {
    Q_OBJECT
public:
    explicit TZmienOdmowe(QWidget* parent = nullptr);
    ~TZmienOdmowe() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZmienOdmowe* ZmienOdmowe;
