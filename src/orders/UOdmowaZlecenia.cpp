/*
 * Builds the order-refusal dialog on the shared order window. The base supplies the date and
 * client groups, captioned for a request day and a refusal day, and this file adds the refusal
 * reason, a read-only order number and two buttons. "Wprowadź zlecenie" collects a note for each
 * missing client or reason, and leaves the window open when pokazUwage answers true; otherwise it
 * sets Odp to "1" and closes. "Anuluj" sets "0" and closes. Any other way of closing goes through
 * the base class FormClose, which keeps only "1".
 */
#include "orders/UOdmowaZlecenia.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "orders/OrderDialogParts.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

TOdmowaZlecenia* OdmowaZlecenia = nullptr;

TOdmowaZlecenia::TOdmowaZlecenia(QWidget* parent) : TOknoZlecenia(parent) {
    setObjectName(QStringLiteral("TOdmowaZlecenia"));
    setWindowTitle(QStringLiteral("Odmowa zlecenia"));
    auto* layout = new QVBoxLayout(this);

    // The later-date button of the base is captioned "Poźniej" here and moves the refusal day one
    // day forward.
    dodajDatyIKlienta(layout, QStringLiteral("Data zgłoszenia"), QStringLiteral("Data odmowy"),
                      QStringLiteral("Poźniej"), QStringLiteral("Adres:"), QStringLiteral("Telefon:"));

    auto* reason = new QHBoxLayout();
    PrzyczynaOdmowy = new QLineEdit(this);
    PrzyczynaOdmowy->setObjectName(QStringLiteral("PrzyczynaOdmowy"));
    reason->addWidget(new QLabel(QStringLiteral("Przyczyna odmowy:"), this));
    reason->addWidget(PrzyczynaOdmowy, 1);
    layout->addLayout(reason);

    auto* summary = new QGroupBox(QStringLiteral("Podsumowanie"), this);
    summary->setObjectName(QStringLiteral("Podsumowanie"));
    auto* summaryRow = new QHBoxLayout(summary);
    Numer = new QLineEdit(summary);
    Numer->setObjectName(QStringLiteral("Numer"));
    // Disabled: the number is shown to the user, not edited.
    Numer->setEnabled(false);
    summaryRow->addWidget(new QLabel(QStringLiteral("Numer zlecenia:"), summary));
    summaryRow->addWidget(Numer);
    layout->addWidget(summary);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout();
    SpeedButton7 = orders::dialogButton(this, "SpeedButton7", QStringLiteral("Wprowadź zlecenie"));
    SpeedButton8 = orders::dialogButton(this, "SpeedButton8", QStringLiteral("Anuluj"));
    bottom->addStretch(1);
    bottom->addWidget(SpeedButton7);
    bottom->addWidget(SpeedButton8);
    layout->addLayout(bottom);
    // The hidden answer label goes last, below the buttons.
    dodajOdp(layout);
    resize(638, 447);

    platform::on(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    platform::on(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
}

TOdmowaZlecenia::~TOdmowaZlecenia() {
    if (OdmowaZlecenia == this) OdmowaZlecenia = nullptr;
}

void TOdmowaZlecenia::SpeedButton7Click() {
    QString uwaga;
    // id_klient shows "?" when no client is chosen; StrToIntDef turns that into 0, and so does any
    // text that is not a number.
    if (platform::StrToIntDef(id_klient->text(), 0) == 0) uwaga += QStringLiteral("\nWybierz klienta.");
    if (PrzyczynaOdmowy->text().isEmpty()) uwaga += QStringLiteral("\nWprowadź przyczynę odmowy.");
    // When pokazUwage answers true, the window stays open and Odp keeps its value.
    if (orders::pokazUwage(uwaga)) return;
    // Odp is set before close(), since FormClose, run on closing, turns anything but "1" into "0".
    Odp->setText(QStringLiteral("1"));
    close();
}

void TOdmowaZlecenia::SpeedButton8Click() {
    Odp->setText(QStringLiteral("0"));
    close();
}
