#include "lists/UZakresDat.h"

#include <QLabel>
#include <QVBoxLayout>

TZakresDat* ZakresDat = nullptr;

TZakresDat::TZakresDat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakresDat"));
    setWindowTitle(QStringLiteral("Zakres"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZakresDat::~TZakresDat() {
    if (ZakresDat == this) ZakresDat = nullptr;
}
