#include "orders/UZlecenie1.h"

#include <QLabel>
#include <QVBoxLayout>

TZlecenie1* Zlecenie1 = nullptr;

TZlecenie1::TZlecenie1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenie1"));
    setWindowTitle(QStringLiteral("Zlecenie1"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZlecenie1::~TZlecenie1() {
    if (Zlecenie1 == this) Zlecenie1 = nullptr;
}
