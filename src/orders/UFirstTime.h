#pragma once
#include <QDialog>

class QLabel;

// The window "Repertorium".
class TFirstTime : public QDialog {
    Q_OBJECT
public:
    explicit TFirstTime(QWidget* parent = nullptr);
    ~TFirstTime() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TFirstTime* FirstTime;
