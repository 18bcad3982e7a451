#include "dictionaries/URodzajDodaj.h"
#include "dictionaries/AnswerRow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "orders/Wycena.h"
#include "platform/Handlers.h"

TRodzajDodaj* RodzajDodaj = nullptr;

TRodzajDodaj::TRodzajDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRodzajDodaj"));
    setWindowTitle(QStringLiteral("Dodaj nowy rodzaj"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();

    auto edit = [this](QLineEdit*& member, const char* name) {
        member = new QLineEdit(this);
        member->setObjectName(QString::fromLatin1(name));
        return member;
    };
    form->addRow(QStringLiteral("Skrót:"), edit(Skrot, "Skrot"));
    form->addRow(QStringLiteral("Język źródłowy:"), edit(JezykZrodlowy, "JezykZrodlowy"));
    form->addRow(QStringLiteral("Język docelowy:"), edit(JezykDocelowy, "JezykDocelowy"));

    auto* stawka = new QHBoxLayout();
    stawka->addWidget(edit(Stawka, "Stawka"), 1);
    stawka->addWidget(new QLabel(QStringLiteral(","), this));
    stawka->addWidget(edit(StawkaGr, "StawkaGr"));
    StawkaGr->setMaximumWidth(40);
    StawkaGr->setText(QStringLiteral("00"));
    form->addRow(QStringLiteral("Stawka podstawowa:"), stawka);
    form->addRow(QStringLiteral("Za ile:"), edit(Ile, "Ile"));
    form->addRow(QStringLiteral("Jednostka:"), edit(Jednostka, "Jednostka"));

    auto* dokument = new QHBoxLayout();
    SpeedButton3 = new QPushButton(QStringLiteral("..."), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setMaximumWidth(30);
    DokumentReferencyjny = new QLabel(this);
    DokumentReferencyjny->setObjectName(QStringLiteral("DokumentReferencyjny"));
    DokumentReferencyjny->setWordWrap(true);
    dokument->addWidget(SpeedButton3);
    dokument->addWidget(DokumentReferencyjny, 1);
    form->addRow(QStringLiteral("Dokument referencyjny:"), dokument);
    layout->addLayout(form);

    const dictionaries::AnswerRow answer = dictionaries::addAnswerRow(this, layout);
    Zapisz = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;

    platform::on(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    for (QLineEdit* e : {Skrot, JezykZrodlowy, JezykDocelowy, Stawka, StawkaGr, Ile, Jednostka})
        platform::on(e, &QLineEdit::textChanged, this, [this] { StawkaChange(); });
}

TRodzajDodaj::~TRodzajDodaj() {
    if (RodzajDodaj == this) RodzajDodaj = nullptr;
}

void TRodzajDodaj::ZapiszClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TRodzajDodaj::AnulujClick() {
    Odp->setText(QStringLiteral("0"));
    close();
}

void TRodzajDodaj::SpeedButton3Click() {
    if (OpenDialog.Execute()) DokumentReferencyjny->setText(OpenDialog.FileName);
}

// The rate is an amount from 0, as every amount typed in the program; "za ile" is the number
// of units it is for, a whole number from 1.
void TRodzajDodaj::StawkaChange() {
    Zapisz->setEnabled(orders::isPricingAmount(Stawka->text(), StawkaGr->text()) &&
                       orders::isPricingCountFromOne(Ile->text()) && !Skrot->text().isEmpty() &&
                       !JezykZrodlowy->text().isEmpty() && !JezykDocelowy->text().isEmpty());
}
