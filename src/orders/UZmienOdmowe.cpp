/*
 * Builds the modal dialog for editing a refusal's reason: one line edit above a shared answer row.
 * Zmień writes "1" and Anuluj "0" to the hidden Odp label, and each then closes. The caller reads
 * Odp and the edit.
 */
#include "orders/UZmienOdmowe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "dictionaries/AnswerRow.h"
#include "platform/Handlers.h"

TZmienOdmowe* ZmienOdmowe = nullptr;

TZmienOdmowe::TZmienOdmowe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZmienOdmowe"));
    setWindowTitle(QStringLiteral("Zmień wpis odmowy tłumaczenia"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Przyczyna odmowy tlumaczenia:"), this));
    Odmowa = new QLineEdit(this);
    Odmowa->setObjectName(QStringLiteral("Odmowa"));
    layout->addWidget(Odmowa);
    // The shared row builder creates the two buttons and the hidden Odp label, which the dialog
    // keeps under its own member names.
    const dictionaries::AnswerRow answer =
        dictionaries::addAnswerRow(this, layout, nullptr, QStringLiteral("Zmień"), QStringLiteral("Zmien"),
                                   QStringLiteral("SpeedButton1"));
    Zmien = answer.Zapisz;
    SpeedButton1 = answer.Anuluj;
    Odp = answer.Odp;
    // The dialog is widened to 420 while keeping the height the layout gave it.
    resize(420, height());

    platform::on(Zmien, &QPushButton::clicked, this, [this] { ZmienClick(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TZmienOdmowe::~TZmienOdmowe() {
    if (ZmienOdmowe == this) ZmienOdmowe = nullptr;
}

void TZmienOdmowe::ZmienClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TZmienOdmowe::SpeedButton1Click() {
    Odp->setText(QStringLiteral("0"));
    close();
}
