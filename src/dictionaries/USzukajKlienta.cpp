#include "dictionaries/USzukajKlienta.h"

#include <QLabel>
#include <QVBoxLayout>

TSzukajKlienta* SzukajKlienta = nullptr;

TSzukajKlienta::TSzukajKlienta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSzukajKlienta"));
    setWindowTitle(QStringLiteral("SzukajKlienta"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TSzukajKlienta::~TSzukajKlienta() {
    if (SzukajKlienta == this) SzukajKlienta = nullptr;
}
