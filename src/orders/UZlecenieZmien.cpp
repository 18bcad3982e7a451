#include "orders/UZlecenieZmien.h"

#include <QLabel>
#include <QVBoxLayout>

TZlecenieZmien* ZlecenieZmien = nullptr;

TZlecenieZmien::TZlecenieZmien(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenieZmien"));
    setWindowTitle(QStringLiteral("Zmiana danych zlecenia"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZlecenieZmien::~TZlecenieZmien() {
    if (ZlecenieZmien == this) ZlecenieZmien = nullptr;
}
