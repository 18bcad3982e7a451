#include "exchange/UZalaczniki.h"

#include <QLabel>
#include <QVBoxLayout>

TZalaczniki* Zalaczniki = nullptr;

TZalaczniki::TZalaczniki(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZalaczniki"));
    setWindowTitle(QStringLiteral("Załączniki"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TZalaczniki::~TZalaczniki() {
    if (Zalaczniki == this) Zalaczniki = nullptr;
}
