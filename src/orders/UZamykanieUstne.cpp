#include "orders/UZamykanieUstne.h"

#include <QLabel>
#include <QVBoxLayout>

TZakonczUstne* ZakonczUstne = nullptr;

TZakonczUstne::TZakonczUstne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakonczUstne"));
    setWindowTitle(QStringLiteral("Zamykanie dokumentu"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZakonczUstne::~TZakonczUstne() {
    if (ZakonczUstne == this) ZakonczUstne = nullptr;
}
