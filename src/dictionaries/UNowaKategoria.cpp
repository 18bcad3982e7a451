#include "dictionaries/UNowaKategoria.h"

#include <QLabel>
#include <QVBoxLayout>

TNowaKategoriaDokumentu* NowaKategoriaDokumentu = nullptr;

TNowaKategoriaDokumentu::TNowaKategoriaDokumentu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TNowaKategoriaDokumentu"));
    setWindowTitle(QStringLiteral("Nowa kategoria"));
    auto* layout = new QVBoxLayout(this);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

TNowaKategoriaDokumentu::~TNowaKategoriaDokumentu() {
    if (NowaKategoriaDokumentu == this) NowaKategoriaDokumentu = nullptr;
}
