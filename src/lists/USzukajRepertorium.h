#pragma once
#include <QDialog>

class QLabel;

// The window "Repertorium - Szukanie zaawansowane".
class TRepertoriumSZaawansowane : public QDialog {
    Q_OBJECT
public:
    explicit TRepertoriumSZaawansowane(QWidget* parent = nullptr);
    ~TRepertoriumSZaawansowane() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TRepertoriumSZaawansowane* RepertoriumSZaawansowane;
