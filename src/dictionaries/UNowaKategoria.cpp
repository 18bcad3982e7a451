/*
 * Builds a small dialog with a caption, one category edit and the shared answer row. Zapisz starts
 * disabled, and KategoriaChange re-enables it whenever the edit holds any text. Zapisz writes "1"
 * into Odp and Anuluj writes "0"; both then close.
 */
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/AnswerRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Handlers.h"

TNowaKategoriaDokumentu* NowaKategoriaDokumentu = nullptr;

TNowaKategoriaDokumentu::TNowaKategoriaDokumentu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TNowaKategoriaDokumentu"));
    setWindowTitle(QStringLiteral("Nowa kategoria"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("Kategoria:"), this));
    Kategoria = new QLineEdit(this);
    Kategoria->setObjectName(QStringLiteral("Kategoria"));
    Kategoria->setMinimumWidth(280);
    layout->addWidget(Kategoria);

    const dictionaries::AnswerRow answer = dictionaries::addAnswerRow(this, layout);
    Zapisz = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;
    // Disabled at the start because the edit is still empty and no textChanged has run yet; a
    // caller's setText on Kategoria fires textChanged, which enables it again.
    Zapisz->setEnabled(false);

    platform::on(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(Kategoria, &QLineEdit::textChanged, this, [this] { KategoriaChange(); });
}

TNowaKategoriaDokumentu::~TNowaKategoriaDokumentu() {
    if (NowaKategoriaDokumentu == this) NowaKategoriaDokumentu = nullptr;
}

void TNowaKategoriaDokumentu::ZapiszClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TNowaKategoriaDokumentu::AnulujClick() {
    // The answer is written explicitly, so a "1" left from an earlier showing cannot survive a
    // cancel.
    Odp->setText(QStringLiteral("0"));
    close();
}

void TNowaKategoriaDokumentu::KategoriaChange() { Zapisz->setEnabled(!Kategoria->text().isEmpty()); }
