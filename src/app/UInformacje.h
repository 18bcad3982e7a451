#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The about window "Informacje": the program's picture, name, version and edition.
class TInformacje : public QDialog {
    Q_OBJECT
public:
    explicit TInformacje(QWidget* parent = nullptr);
    ~TInformacje() override;

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;            // "Travenko"
    QLabel* Label2 = nullptr;            // "Wersja: 4.0.4"
    QLabel* Label3 = nullptr;            // "Wydanie: 10.2007"
    QPushButton* SpeedButton1 = nullptr; // "OK"
    QLabel* Odp = nullptr;               // hidden result label: "0" preset by the caller, "1" confirmed

    void SpeedButton1Click();
};

extern TInformacje* Informacje;
