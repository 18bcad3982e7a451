#include "orders/UZmienOdmowe.h"

#include <QLabel>
#include <QVBoxLayout>

TZmienOdmowe* ZmienOdmowe = nullptr;

TZmienOdmowe::TZmienOdmowe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZmienOdmowe"));
    setWindowTitle(QStringLiteral("Zmień wpis odmowy tłumaczenia"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZmienOdmowe::~TZmienOdmowe() {
    if (ZmienOdmowe == this) ZmienOdmowe = nullptr;
}
