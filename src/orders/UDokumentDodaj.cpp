#include "orders/UDokumentDodaj.h"

#include <QLabel>
#include <QVBoxLayout>

TDokumentDodaj* DokumentDodaj = nullptr;

TDokumentDodaj::TDokumentDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDokumentDodaj"));
    setWindowTitle(QStringLiteral("Dodaj dokument"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TDokumentDodaj::~TDokumentDodaj() {
    if (DokumentDodaj == this) DokumentDodaj = nullptr;
}
