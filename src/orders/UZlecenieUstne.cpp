#include "orders/UZlecenieUstne.h"

#include <QLabel>
#include <QVBoxLayout>

TZlecenieUstne* ZlecenieUstne = nullptr;

TZlecenieUstne::TZlecenieUstne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenieUstne"));
    setWindowTitle(QStringLiteral("Zlecenie ustne"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZlecenieUstne::~TZlecenieUstne() {
    if (ZlecenieUstne == this) ZlecenieUstne = nullptr;
}
