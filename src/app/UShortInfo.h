#pragma once
#include <QDialog>

class QLabel;

// The window "Podpowiedź".
class TShortInfo : public QDialog {
    Q_OBJECT
public:
    explicit TShortInfo(QWidget* parent = nullptr);
    ~TShortInfo() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TShortInfo* ShortInfo;
