#include "lists/USzukajZlecenie.h"

#include <QLabel>
#include <QVBoxLayout>

TZlecenieSZaawansowane* ZlecenieSZaawansowane = nullptr;

TZlecenieSZaawansowane::TZlecenieSZaawansowane(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenieSZaawansowane"));
    setWindowTitle(QStringLiteral("Zlecenie - Szukanie zaawansowane"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZlecenieSZaawansowane::~TZlecenieSZaawansowane() {
    if (ZlecenieSZaawansowane == this) ZlecenieSZaawansowane = nullptr;
}
