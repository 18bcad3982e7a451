#include "exchange/UAgentNoweZlecenie.h"

#include <QLabel>
#include <QVBoxLayout>

TAgentNoweZlecenie* AgentNoweZlecenie = nullptr;

TAgentNoweZlecenie::TAgentNoweZlecenie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAgentNoweZlecenie"));
    setWindowTitle(QStringLiteral("Zlecenie agenta"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TAgentNoweZlecenie::~TAgentNoweZlecenie() {
    if (AgentNoweZlecenie == this) AgentNoweZlecenie = nullptr;
}
