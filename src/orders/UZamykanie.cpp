#include "orders/UZamykanie.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include "dictionaries/AnswerRow.h"
#include "orders/OrderDialogParts.h"
#include "orders/PricingPanel.h"
#include "platform/Handlers.h"
#include "platform/Services.h"
#include "platform/Shell.h"

TZakoncz* Zakoncz = nullptr;

TZakoncz::TZakoncz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakoncz"));
    setWindowTitle(QStringLiteral("Zamykanie dokumentu"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // The document.
    auto* dokument = new QGroupBox(QStringLiteral("Dokument"), this);
    auto* docForm = new QGridLayout(dokument);
    int row = 0;
    auto shown = [&](const QString& caption, QLabel*& value, const char* name) {
        value = new QLabel(dokument);
        value->setObjectName(QString::fromLatin1(name));
        docForm->addWidget(new QLabel(caption, dokument), row, 0);
        docForm->addWidget(value, row, 1);
        ++row;
    };
    shown(QStringLiteral("Nazwa dokumentu:"), ZNazwa, "ZNazwa");
    shown(QStringLiteral("Zleceniodawca:"), ZZleceniodawca, "ZZleceniodawca");
    shown(QStringLiteral("Instytucja sporządzająca:"), ZInstytucja, "ZInstytucja");
    shown(QStringLiteral("Oznaczenie dokumentu:"), ZOznaczenie, "ZOznaczenie");
    docForm->setColumnStretch(1, 1);
    layout->addWidget(dokument);

    // The pricing: an amount is a pair of edits for złote and grosze, then "PLN".
    auto* wycena = new QGroupBox(QStringLiteral("Wycena tłumaczenia: "), this);
    orders::buildPricingPanel(this, wycena,
                              {QStringLiteral("Cena za dodatkowy egz.:"), QStringLiteral("Wynagr. za dokument:"),
                               false});
    layout->addWidget(wycena);

    SpeedButton1 = new QPushButton(QStringLiteral("Kalkulator"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    const dictionaries::AnswerRow answer =
        dictionaries::addAnswerRow(this, layout, SpeedButton1, QStringLiteral("OK"), QStringLiteral("OK"));
    OK = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;

    // The pages and the rate recompute the fee, the copies and the fee the total; the total
    // itself has no handler.
    orders::connectPricingPanel(this);
    platform::on(OK, &QPushButton::clicked, this, [this] { OKClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TZakoncz::~TZakoncz() {
    if (Zakoncz == this) Zakoncz = nullptr;
}

void TZakoncz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::guarded([this] { FormShow(); });
}

void TZakoncz::FormShow() {
    Odp->setText(QStringLiteral("0"));
    if (std::exchange(Ponownie, false)) return;
    ZLStronChange();
}

void TZakoncz::OKClick() {
    // A total typed over by hand that cannot be stored is refused while it can be corrected.
    QString uwaga;
    orders::dopiszUwage(uwaga, orders::pricingTotalRefusal(this));
    if (orders::pokazUwage(uwaga)) return;
    Odp->setText(QStringLiteral("1"));
    close();
}

void TZakoncz::AnulujClick() {
    Odp->setText(QStringLiteral("0"));
    close();
}

void TZakoncz::SpeedButton1Click() {
    platform::Services::shell().ShellExecute(this, QString(), QStringLiteral("Calc.exe"), QString(), QString(),
                                             platform::SW_SHOWNORMAL);
}

// The rule of the pricing panel, and a closing needs pages: they are not 0.
bool TZakoncz::okAllowed() const {
    return orders::pricingAllowed(this) && orders::isPricingCountFromOne(ZLStron->text());
}

void TZakoncz::UstawPole(QLineEdit* field, const QString& text) { orders::setPricingField(this, field, text); }

void TZakoncz::UstawKwote(QLineEdit* zlote, QLineEdit* grosze, double amount) {
    orders::setPricingAmount(this, zlote, grosze, amount);
}

void TZakoncz::ZLStronChange() {
    OK->setEnabled(okAllowed());
    orders::showPricingFee(this, OK->isEnabled());
    // The total follows also when the fee came out as it stood (its change handler did not
    // run): on showing, what is shown is worked out from the pricing, never the stored total.
    ZLDodEgzemplarzyChange();
}

void TZakoncz::ZLDodEgzemplarzyChange() {
    OK->setEnabled(okAllowed());
    orders::showPricingTotal(this, OK->isEnabled());
}
