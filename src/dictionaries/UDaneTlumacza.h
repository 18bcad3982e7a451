#pragma once
#include <QDialog>

class QLabel;

// The window "Dane tłumacza".
class TDaneTlumacza : public QDialog {
    Q_OBJECT
public:
    explicit TDaneTlumacza(QWidget* parent = nullptr);
    ~TDaneTlumacza() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TDaneTlumacza* DaneTlumacza;
