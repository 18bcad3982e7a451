#include "dictionaries/UNowyKlient.h"

#include <QLabel>
#include <QVBoxLayout>

TNowyKlient* NowyKlient = nullptr;

TNowyKlient::TNowyKlient(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TNowyKlient"));
    setWindowTitle(QStringLiteral("Dane klienta"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TNowyKlient::~TNowyKlient() {
    if (NowyKlient == this) NowyKlient = nullptr;
}
