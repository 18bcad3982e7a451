#include "app/UInformacje.h"

#include <QLabel>
#include <QVBoxLayout>

TInformacje* Informacje = nullptr;

TInformacje::TInformacje(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TInformacje"));
    setWindowTitle(QStringLiteral("Informacje"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TInformacje::~TInformacje() {
    if (Informacje == this) Informacje = nullptr;
}
