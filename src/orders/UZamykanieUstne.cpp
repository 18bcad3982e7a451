/*
 * Builds the modal closing window for an oral entry: a label for the client, edits for the place,
 * the scope, the duration in hours and the fee split into złote and grosze, and the shared answer
 * row whose hidden Odp label carries the result. Each showing and every change to the duration or
 * either fee edit reruns CzasTrwaniaChange, which keeps OK enabled only while those three edits
 * are valid. OK writes "1" and Anuluj "0" into Odp before closing. The caller fills the fields
 * before showing and reads them back after "1".
 */
#include "orders/UZamykanieUstne.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "dictionaries/AnswerRow.h"
#include "orders/Wycena.h"
#include "platform/Handlers.h"
#include "platform/ScreenFit.h"

// The global instance pointer; the destructor clears it only while it still points to the object
// being destroyed.
TZakonczUstne* ZakonczUstne = nullptr;

TZakonczUstne::TZakonczUstne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakonczUstne"));
    setWindowTitle(QStringLiteral("Zamykanie dokumentu"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* ustne = new QGroupBox(QStringLiteral("Tłumaczenie ustne"), this);
    auto* top = new QGridLayout(ustne);
    ZZleceniodawca = new QLabel(ustne);
    ZZleceniodawca->setObjectName(QStringLiteral("ZZleceniodawca"));
    top->addWidget(new QLabel(QStringLiteral("Zleceniodawca:"), ustne), 0, 0);
    top->addWidget(ZZleceniodawca, 0, 1);
    top->setColumnStretch(1, 1);
    layout->addWidget(ustne);

    auto* koszty = new QGroupBox(QStringLiteral("Rozliczenie kosztów"), this);
    auto* form = new QGridLayout(koszty);
    // Each edit is a child of the costs group, carries its field's name as object name and starts
    // with the given text.
    auto edit = [koszty](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, koszty);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Miejsce = edit("Miejsce", QString());
    Zakres = edit("Zakres", QString());
    // A place ("Sąd Rejonowy dla Krakowa-Śródmieścia, sala 112") and a scope are read whole.
    for (QLineEdit* e : {Miejsce, Zakres}) platform::showWhole(e, QString(46, QLatin1Char('n')));
    // The duration starts at "0" and the fee at "0" and "00", so until the caller fills them OK
    // stays disabled: 0 hours fails the count-from-1 rule.
    CzasTrwania = edit("CzasTrwania", QStringLiteral("0"));
    CzasTrwania->setFixedWidth(60);
    ZPWynagrodzenie = edit("ZPWynagrodzenie", QStringLiteral("0"));
    ZPWynagrodzenie->setFixedWidth(60);
    ZPWynagrodzenieGr = edit("ZPWynagrodzenieGr", QStringLiteral("00"));
    ZPWynagrodzenieGr->setFixedWidth(30);
    form->addWidget(new QLabel(QStringLiteral("Miejsce:"), koszty), 0, 0);
    form->addWidget(Miejsce, 0, 1, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Zakres:"), koszty), 1, 0);
    form->addWidget(Zakres, 1, 1, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Czas trwania:"), koszty), 2, 0);
    form->addWidget(CzasTrwania, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("godzin"), koszty), 2, 2, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Pobrane wynagrodzenie:"), koszty), 3, 0);
    form->addWidget(ZPWynagrodzenie, 3, 1);
    form->addWidget(new QLabel(QStringLiteral(","), koszty), 3, 2);
    form->addWidget(ZPWynagrodzenieGr, 3, 3);
    form->addWidget(new QLabel(QStringLiteral("zl"), koszty), 3, 4);
    layout->addWidget(koszty);

    // The third argument is nullptr here, where the written-entry window passes its calculator
    // button.
    const dictionaries::AnswerRow answer =
        dictionaries::addAnswerRow(this, layout, nullptr, QStringLiteral("OK"), QStringLiteral("OK"));
    OK = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;

    // All three edits share one handler, so a change to the hours, the złote or the grosze
    // re-checks the whole condition, not just its own field.
    for (QLineEdit* e : {CzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr})
        platform::on(e, &QLineEdit::textChanged, this, [this] { CzasTrwaniaChange(); });
    platform::on(OK, &QPushButton::clicked, this, [this] { OKClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
}

TZakonczUstne::~TZakonczUstne() {
    if (ZakonczUstne == this) ZakonczUstne = nullptr;
}

void TZakonczUstne::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs after the base class has handled the show event, wrapped in platform::guarded.
    platform::guarded([this] { FormShow(); });
}

// Odp is reset on each showing, so a window closed by any way other than OK reads as "0".
void TZakonczUstne::FormShow() {
    Odp->setText(QStringLiteral("0"));
    // Rechecked here so OK matches the fields as filled even when filling them changed no text and
    // no handler ran.
    CzasTrwaniaChange();
}

// No check is made here: OK can only be clicked while CzasTrwaniaChange has left it enabled.
void TZakonczUstne::OKClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TZakonczUstne::AnulujClick() {
    Odp->setText(QStringLiteral("0"));
    close();
}

// A closing needs a duration, a whole number of hours from 1 (0 hours, negative hours or
// hours that are no whole number keep OK disabled), and a fee from 0.
void TZakonczUstne::CzasTrwaniaChange() {
    // Example: hours "3" with fee "120" and "50" enables OK; hours "0" or "1.5" keeps it disabled
    // whatever the fee.
    OK->setEnabled(orders::isPricingCountFromOne(CzasTrwania->text()) &&
                   orders::isPricingAmount(ZPWynagrodzenie->text(), ZPWynagrodzenieGr->text()));
}
