#include "dictionaries/URodzajDodaj.h"

#include <QLabel>
#include <QVBoxLayout>

TRodzajDodaj* RodzajDodaj = nullptr;

TRodzajDodaj::TRodzajDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRodzajDodaj"));
    setWindowTitle(QStringLiteral("Dodaj nowy rodzaj"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TRodzajDodaj::~TRodzajDodaj() {
    if (RodzajDodaj == this) RodzajDodaj = nullptr;
}
