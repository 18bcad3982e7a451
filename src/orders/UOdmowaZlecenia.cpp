#include "orders/UOdmowaZlecenia.h"

#include <QLabel>
#include <QVBoxLayout>

TOdmowaZlecenia* OdmowaZlecenia = nullptr;

TOdmowaZlecenia::TOdmowaZlecenia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TOdmowaZlecenia"));
    setWindowTitle(QStringLiteral("Odmowa zlecenia"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TOdmowaZlecenia::~TOdmowaZlecenia() {
    if (OdmowaZlecenia == this) OdmowaZlecenia = nullptr;
}
