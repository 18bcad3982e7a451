#pragma once
#include <QDialog>

class QLabel;

// The window "Zlecenie ustne".
class TZlecenieUstne : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenieUstne(QWidget* parent = nullptr);
    ~TZlecenieUstne() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TZlecenieUstne* ZlecenieUstne;
