#pragma once
#include <QDialog>

class QLabel;

// The window "Dane klienta".
class TNowyKlient : public QDialog {
    Q_OBJECT
public:
    explicit TNowyKlient(QWidget* parent = nullptr);
    ~TNowyKlient() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TNowyKlient* NowyKlient;
