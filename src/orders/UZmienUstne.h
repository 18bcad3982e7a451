#pragma once
#include <QDialog>

class QLabel;

// The window "Zmień wpis tłumaczenia ustnego".
class TZmienUstne : public QDialog {
    Q_OBJECT
public:
    explicit TZmienUstne(QWidget* parent = nullptr);
    ~TZmienUstne() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZmienUstne* ZmienUstne;
