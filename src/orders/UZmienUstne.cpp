/*
 * Builds the modal dialog for editing an oral interpreting entry and gates Zmień by the completion
 * rule. Unlike the new-order dialog, toggling "Zlecenie ukończone" only enables or disables hours
 * and fee and never resets them, so filled values survive a round trip of the box. Every change of
 * the box or of the three fields reruns UstneCzasTrwaniaChange. Zmień or Anuluj writes "1" or "0"
 * to Odp and closes.
 */
#include "orders/UZmienUstne.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "dictionaries/AnswerRow.h"
#include "orders/Wycena.h"
#include "platform/Handlers.h"

TZmienUstne* ZmienUstne = nullptr;

TZmienUstne::TZmienUstne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZmienUstne"));
    setWindowTitle(QStringLiteral("Zmień wpis tłumaczenia ustnego"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout();
    layout->addLayout(form);
    auto edit = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    UstneMiejsce = edit("UstneMiejsce", QString());
    UstneZakres = edit("UstneZakres", QString());
    Ukonczone = new QCheckBox(QStringLiteral("Zlecenie ukończone"), this);
    Ukonczone->setObjectName(QStringLiteral("Ukonczone"));
    UstneCzasTrwania = edit("UstneCzasTrwania", QStringLiteral("0"));
    UstneCzasTrwania->setFixedWidth(60);
    ZPWynagrodzenie = edit("ZPWynagrodzenie", QStringLiteral("0"));
    ZPWynagrodzenie->setFixedWidth(60);
    ZPWynagrodzenieGr = edit("ZPWynagrodzenieGr", QStringLiteral("00"));
    ZPWynagrodzenieGr->setFixedWidth(30);
    form->addWidget(new QLabel(QStringLiteral("Miejsce tłumaczenia:"), this), 0, 0);
    form->addWidget(UstneMiejsce, 0, 1, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Zakres tłumaczenia:"), this), 1, 0);
    form->addWidget(UstneZakres, 1, 1, 1, 4);
    form->addWidget(Ukonczone, 2, 1, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Czas trwania:"), this), 3, 0);
    form->addWidget(UstneCzasTrwania, 3, 1);
    // The unit label spans the remaining three columns, so the fee row below can use columns 2 to
    // 4 for the comma, the grosze and "zl".
    form->addWidget(new QLabel(QStringLiteral("godzin"), this), 3, 2, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Pobrane wynagrodzenie:"), this), 4, 0);
    form->addWidget(ZPWynagrodzenie, 4, 1);
    form->addWidget(new QLabel(QStringLiteral(","), this), 4, 2);
    form->addWidget(ZPWynagrodzenieGr, 4, 3);
    form->addWidget(new QLabel(QStringLiteral("zl"), this), 4, 4);

    // This must come before the UkonczoneClick call below, because the rule that call runs enables
    // or disables Zmien, which this row creates.
    const dictionaries::AnswerRow answer =
        dictionaries::addAnswerRow(this, layout, nullptr, QStringLiteral("Zmień"), QStringLiteral("Zmien"),
                                   QStringLiteral("SpeedButton1"));
    Zmien = answer.Zapisz;
    SpeedButton1 = answer.Anuluj;
    Odp = answer.Odp;

    // Filling the box in code changes its state as a click does, so its handler follows the
    // state, not only the user's click.
    platform::on(Ukonczone, &QCheckBox::toggled, this, [this] { UkonczoneClick(); });
    // Runs once with the box unticked, so hours and fee start disabled and Zmien starts enabled
    // before any caller fills the fields.
    UkonczoneClick();
    for (QLineEdit* e : {UstneCzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr})
        platform::on(e, &QLineEdit::textChanged, this, [this] { UstneCzasTrwaniaChange(); });
    platform::on(Zmien, &QPushButton::clicked, this, [this] { ZmienClick(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TZmienUstne::~TZmienUstne() {
    if (ZmienUstne == this) ZmienUstne = nullptr;
}

void TZmienUstne::ZmienClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TZmienUstne::SpeedButton1Click() {
    Odp->setText(QStringLiteral("0"));
    close();
}

void TZmienUstne::UkonczoneClick() {
    const bool done = Ukonczone->isChecked();
    // Only the enabled state changes here. An entry filled with 4 hours keeps "4" when the box is
    // cleared and ticked again.
    for (QLineEdit* e : {UstneCzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr}) e->setEnabled(done);
    // The rule is renewed by every change of the box: ticked, the hours must be there.
    UstneCzasTrwaniaChange();
}

// An open entry may be stored as it stands; a completed one needs what its closing needs:
// hours a whole number from 1 and a fee from 0.
void TZmienUstne::UstneCzasTrwaniaChange() {
    // Example: ticked with hours "0" disables Zmien; hours "4" with a fee of "200" and "00"
    // enables it; unticked enables it whatever the fields hold.
    Zmien->setEnabled(!Ukonczone->isChecked() ||
                      (orders::isPricingCountFromOne(UstneCzasTrwania->text()) &&
                       orders::isPricingAmount(ZPWynagrodzenie->text(), ZPWynagrodzenieGr->text())));
}
