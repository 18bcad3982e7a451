#include "orders/UZamykanie.h"

#include <QLabel>
#include <QVBoxLayout>

TZakoncz* Zakoncz = nullptr;

TZakoncz::TZakoncz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakoncz"));
    setWindowTitle(QStringLiteral("Zamykanie dokumentu"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZakoncz::~TZakoncz() {
    if (Zakoncz == this) Zakoncz = nullptr;
}
