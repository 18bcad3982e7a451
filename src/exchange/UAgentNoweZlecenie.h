#pragma once
#include <QDialog>

class QLabel;

// The window "Zlecenie agenta".
class TAgentNoweZlecenie : public QDialog {
    Q_OBJECT
public:
    explicit TAgentNoweZlecenie(QWidget* parent = nullptr);
    ~TAgentNoweZlecenie() override;

    QLabel* Odp = nullptr;   // hidden result label: "0" preset by the caller, "1" confirmed
};

extern TAgentNoweZlecenie* AgentNoweZlecenie;
