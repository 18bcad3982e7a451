#include "billing/URachunki.h"

#include <QLabel>
#include <QVBoxLayout>

TRachunki* Rachunki = nullptr;

TRachunki::TRachunki(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRachunki"));
    setWindowTitle(QStringLiteral("Faktury / Rachunki"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TRachunki::~TRachunki() {
    if (Rachunki == this) Rachunki = nullptr;
}
