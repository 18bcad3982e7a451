#include "orders/UFirstTime.h"

#include <QLabel>
#include <QVBoxLayout>

TFirstTime* FirstTime = nullptr;

TFirstTime::TFirstTime(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFirstTime"));
    setWindowTitle(QStringLiteral("Repertorium"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TFirstTime::~TFirstTime() {
    if (FirstTime == this) FirstTime = nullptr;
}
