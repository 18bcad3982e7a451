#include "dictionaries/UDaneTlumacza.h"

#include <QLabel>
#include <QVBoxLayout>

TDaneTlumacza* DaneTlumacza = nullptr;

TDaneTlumacza::TDaneTlumacza(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDaneTlumacza"));
    setWindowTitle(QStringLiteral("Dane tłumacza"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TDaneTlumacza::~TDaneTlumacza() {
    if (DaneTlumacza == this) DaneTlumacza = nullptr;
}
