#include "lists/USzukajKlient.h"

#include <QLabel>
#include <QVBoxLayout>

TKlientSZaawansowane* KlientSZaawansowane = nullptr;

TKlientSZaawansowane::TKlientSZaawansowane(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TKlientSZaawansowane"));
    setWindowTitle(QStringLiteral("Klient - Szukanie zaawansowane"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TKlientSZaawansowane::~TKlientSZaawansowane() {
    if (KlientSZaawansowane == this) KlientSZaawansowane = nullptr;
}
