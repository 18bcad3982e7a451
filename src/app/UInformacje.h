#pragma once
#include <QDialog>

class QLabel;

// The window "Informacje".
class TInformacje : public QDialog {
    Q_OBJECT
public:
    explicit TInformacje(QWidget* parent = nullptr);
    ~TInformacje() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TInformacje* Informacje;
