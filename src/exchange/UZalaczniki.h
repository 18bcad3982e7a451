#pragma once
#include <QDialog>

class QLabel;

// The window "Załączniki".
class TZalaczniki : public QDialog {
    Q_OBJECT
public:
    explicit TZalaczniki(QWidget* parent = nullptr);
    ~TZalaczniki() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZalaczniki* Zalaczniki;
