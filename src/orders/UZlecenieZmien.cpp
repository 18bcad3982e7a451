/*
 * Builds the modal change dialog for an existing order's dates and client from shared group
 * builders, plus a read-only number and a Zmień/Anuluj row. The date shortcuts move the release
 * date, Znajdź runs the client picker, and Zmień writes "1" to the hidden Odp label before
 * closing. The caller reads that label afterwards.
 */
#include "orders/UZlecenieZmien.h"

#include <QVBoxLayout>
#include "orders/OrderDialogParts.h"
#include "platform/Handlers.h"

TZlecenieZmien* ZlecenieZmien = nullptr;

using orders::dialogButton;
using orders::readOnlyEdit;

TZlecenieZmien::TZlecenieZmien(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZlecenieZmien"));
    setWindowTitle(QStringLiteral("Zmiana danych zlecenia"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(
        orders::czasRealizacji(this,
                               {QStringLiteral("Data zgłoszenia"), QStringLiteral("Data wydania / realizacji / odmowy"),
                                QStringLiteral("Jutro"), QStringLiteral("Po jutrze"), QStringLiteral("Poźniej")}));
    layout->addWidget(
        orders::grupaKlient(this, {QStringLiteral("Nazwisko i imię:"), QStringLiteral("Adres"),
                                   QStringLiteral("Telefon"), QStringLiteral("Znajdź"), QStringLiteral("id_klient:")}));

    auto* summary = new QGroupBox(QStringLiteral("Podsumowanie"), this);
    summary->setObjectName(QStringLiteral("Podsumowanie"));
    auto* summaryRow = new QHBoxLayout(summary);
    Numer = readOnlyEdit(summary, "Numer");
    summaryRow->addWidget(new QLabel(QStringLiteral("Numer zlecenia:"), summary));
    summaryRow->addWidget(Numer);
    layout->addWidget(summary);

    auto* bottom = new QHBoxLayout();
    Zmien = dialogButton(this, "Zmien", QStringLiteral("Zmień zlecenie"));
    Anuluj = dialogButton(this, "Anuluj", QStringLiteral("Anuluj"));
    bottom->addStretch(1);
    bottom->addWidget(Zmien);
    bottom->addWidget(Anuluj);
    layout->addLayout(bottom);

    // Odp starts at "0", so a dialog closed any way other than through Zmień reads as cancelled.
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);

    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::on(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    platform::on(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    platform::on(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    platform::on(Zmien, &QPushButton::clicked, this, [this] { ZmienClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
}

TZlecenieZmien::~TZlecenieZmien() {
    if (ZlecenieZmien == this) ZlecenieZmien = nullptr;
}

void TZlecenieZmien::ZmienClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

// Odp is left at its "0", which is the cancelled answer.
void TZlecenieZmien::AnulujClick() { close(); }

// These count from the acceptance date: for an order accepted on the 10th, "Jutro" gives the 11th
// and "Po jutrze" the 12th.
void TZlecenieZmien::SpeedButton1Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(1)); }
void TZlecenieZmien::SpeedButton2Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(2)); }
// This steps from the release date itself, so each click moves it one day further: 12th, 13th,
// 14th.
void TZlecenieZmien::SpeedButton9Click() { DataWydania->setDate(DataWydania->date().addDays(1)); }

// The picker is given the id label and the name and address edits to fill.
void TZlecenieZmien::SpeedButton3Click() { orders::wybierzKlienta(id_klient, NazwiskoImie, Adres); }
