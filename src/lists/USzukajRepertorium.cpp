#include "lists/USzukajRepertorium.h"

#include <QLabel>
#include <QVBoxLayout>

TRepertoriumSZaawansowane* RepertoriumSZaawansowane = nullptr;

TRepertoriumSZaawansowane::TRepertoriumSZaawansowane(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRepertoriumSZaawansowane"));
    setWindowTitle(QStringLiteral("Repertorium - Szukanie zaawansowane"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TRepertoriumSZaawansowane::~TRepertoriumSZaawansowane() {
    if (RepertoriumSZaawansowane == this) RepertoriumSZaawansowane = nullptr;
}
