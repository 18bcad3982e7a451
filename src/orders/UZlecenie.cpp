#include "orders/UZlecenie.h"

#include <QLabel>
#include <QVBoxLayout>

TZlecenie* Zlecenie = nullptr;

TZlecenie::TZlecenie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenie"));
    setWindowTitle(QStringLiteral("Zlecenie"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZlecenie::~TZlecenie() {
    if (Zlecenie == this) Zlecenie = nullptr;
}
