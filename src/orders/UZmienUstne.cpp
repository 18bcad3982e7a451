#include "orders/UZmienUstne.h"

#include <QLabel>
#include <QVBoxLayout>

TZmienUstne* ZmienUstne = nullptr;

TZmienUstne::TZmienUstne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZmienUstne"));
    setWindowTitle(QStringLiteral("Zmień wpis tłumaczenia ustnego"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZmienUstne::~TZmienUstne() {
    if (ZmienUstne == this) ZmienUstne = nullptr;
}
