#include "app/UShortInfo.h"

#include <QLabel>
#include <QVBoxLayout>

TShortInfo* ShortInfo = nullptr;

TShortInfo::TShortInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TShortInfo"));
    setWindowTitle(QStringLiteral("Podpowiedź"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TShortInfo::~TShortInfo() {
    if (ShortInfo == this) ShortInfo = nullptr;
}
