#pragma once
// The window "Zmień wpis odmowy tłumaczenia": the reason of a refusal. The change command
// fills it and reads it back after "1".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TZmienOdmowe : public QDialog {
    Q_OBJECT
public:
    explicit TZmienOdmowe(QWidget* parent = nullptr);
    ~TZmienOdmowe() override;

    QLineEdit* Odmowa = nullptr; // the reason
    QPushButton* Zmien = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Anuluj"
    QLabel* Odp = nullptr;               // hidden result label: "0" preset by the caller, "1" confirmed

    void ZmienClick();
    void SpeedButton1Click();
};

extern TZmienOdmowe* ZmienOdmowe;
