#pragma once
#include <QDialog>

class QLabel;

// The window "Zmiana danych zlecenia".
class TZlecenieZmien : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenieZmien(QWidget* parent = nullptr);
    ~TZlecenieZmien() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZlecenieZmien* ZlecenieZmien;
