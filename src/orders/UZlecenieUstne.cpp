/*
 * Builds the oral interpreting order dialog and keeps its confirm button in step with the
 * completion rule. dodajDatyIKlienta and dodajOdp supply the date, client and answer parts; this
 * file adds place, scope, the "Zlecenie ukończone" box with hours and fee, and the order number.
 * Ticking or unticking the box resets hours and fee to "0" and reruns UstneCzasTrwaniaChange,
 * which every edit of those three fields also calls. ZapiszClick checks client, place and scope,
 * then writes "1" to Odp and closes; Anuluj writes "0".
 */
#include "orders/UZlecenieUstne.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "orders/OrderDialogParts.h"
#include "orders/Wycena.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

TZlecenieUstne* ZlecenieUstne = nullptr;

TZlecenieUstne::TZlecenieUstne(QWidget* parent) : TOknoZlecenia(parent) {
    setObjectName(QStringLiteral("TZlecenieUstne"));
    setWindowTitle(QStringLiteral("Zlecenie ustne"));
    auto* layout = new QVBoxLayout(this);

    dodajDatyIKlienta(layout, QStringLiteral("Data przyjęcia zlecenia"), QStringLiteral("Data tlumaczenia ustnego:"),
                      QStringLiteral("Poźniej"), QStringLiteral("Adres"), QStringLiteral("Telefon"));

    auto* middle = new QGridLayout();
    // A width of 0 leaves the edit to stretch with its grid cells, while the hours and fee edits
    // get fixed widths of 60 and 30.
    auto edit = [this](const char* name, const QString& text, int width) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        if (width > 0) e->setFixedWidth(width);
        return e;
    };
    UstneMiejsce = edit("UstneMiejsce", QString(), 0);
    UstneZakres = edit("UstneZakres", QString(), 0);
    Ukonczone = new QCheckBox(QStringLiteral("Zlecenie ukończone"), this);
    Ukonczone->setObjectName(QStringLiteral("Ukonczone"));
    UstneCzasTrwania = edit("UstneCzasTrwania", QStringLiteral("0"), 60);
    ZPWynagrodzenie = edit("ZPWynagrodzenie", QStringLiteral("0"), 60);
    ZPWynagrodzenieGr = edit("ZPWynagrodzenieGr", QStringLiteral("00"), 30);
    middle->addWidget(new QLabel(QStringLiteral("Miejsce tłumaczenia:"), this), 0, 0);
    middle->addWidget(UstneMiejsce, 0, 1, 1, 4);
    middle->addWidget(new QLabel(QStringLiteral("Zakres tłumaczenia:"), this), 1, 0);
    middle->addWidget(UstneZakres, 1, 1, 1, 4);
    middle->addWidget(Ukonczone, 2, 1, 1, 4);
    middle->addWidget(new QLabel(QStringLiteral("Czas trwania:"), this), 3, 0);
    middle->addWidget(UstneCzasTrwania, 3, 1);
    middle->addWidget(new QLabel(QStringLiteral("godzin"), this), 3, 2);
    middle->addWidget(new QLabel(QStringLiteral("Pobrane wynagrodzenie:"), this), 4, 0);
    auto* fee = new QHBoxLayout();
    fee->addWidget(ZPWynagrodzenie);
    fee->addWidget(new QLabel(QStringLiteral(","), this));
    fee->addWidget(ZPWynagrodzenieGr);
    fee->addWidget(new QLabel(QStringLiteral("zł"), this));
    fee->addStretch(1);
    middle->addLayout(fee, 4, 1, 1, 4);
    layout->addLayout(middle);

    auto* summary = new QGroupBox(QStringLiteral("Podsumowanie"), this);
    summary->setObjectName(QStringLiteral("Podsumowanie"));
    auto* summaryRow = new QHBoxLayout(summary);
    Numer = edit("Numer", QString(), 0);
    // The number is only shown here; the edit is disabled so it cannot be typed into.
    Numer->setEnabled(false);
    summaryRow->addWidget(new QLabel(QStringLiteral("Numer zlecenia:"), summary));
    summaryRow->addWidget(Numer);
    layout->addWidget(summary);

    auto* bottom = new QHBoxLayout();
    Zapisz = orders::dialogButton(this, "Zapisz", QStringLiteral("Wprowadź zlecenie"));
    SpeedButton8 = orders::dialogButton(this, "SpeedButton8", QStringLiteral("Anuluj"));
    bottom->addStretch(1);
    bottom->addWidget(Zapisz);
    bottom->addWidget(SpeedButton8);
    layout->addLayout(bottom);
    dodajOdp(layout);
    resize(638, 447);

    // The box starts unticked, so the three completion fields start disabled, which is the same
    // state UkonczoneClick sets when the box is cleared.
    for (QLineEdit* e : {UstneCzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr}) e->setEnabled(false);

    platform::on(Ukonczone, &QCheckBox::toggled, this, [this] { UkonczoneClick(); });
    for (QLineEdit* e : {UstneCzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr})
        platform::on(e, &QLineEdit::textChanged, this, [this] { UstneCzasTrwaniaChange(); });
    platform::on(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    platform::on(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
}

TZlecenieUstne::~TZlecenieUstne() {
    // The global pointer is cleared only when it still names this dialog, so a newer instance
    // assigned to it is left alone.
    if (ZlecenieUstne == this) ZlecenieUstne = nullptr;
}

void TZlecenieUstne::UkonczoneClick() {
    const bool ticked = Ukonczone->isChecked();
    // Both ways the three fields go back to "0". Ticked, hours "0" fails the from-1 rule, so
    // Zapisz stays disabled until the user types e.g. hours "2" with a fee of "150" and "00".
    // Unticked, no hours or fee are left behind from an earlier tick.
    for (QLineEdit* e : {UstneCzasTrwania, ZPWynagrodzenie, ZPWynagrodzenieGr}) {
        e->setEnabled(ticked);
        platform::setTextAndCall(e, QStringLiteral("0"), [this] { UstneCzasTrwaniaChange(); });
    }
    // The rule is renewed by every change of the box, also when the edits held "0" already.
    UstneCzasTrwaniaChange();
}

// An order entered as completed needs what its closing needs: hours a whole number from 1
// and a fee from 0. One entered open is stored as it stands.
void TZlecenieUstne::UstneCzasTrwaniaChange() {
    // Example: unticked, Zapisz is enabled whatever the fields hold; ticked with hours "0" or
    // "abc" it is disabled; ticked with "3", "120" and "50" it is enabled.
    Zapisz->setEnabled(!Ukonczone->isChecked() ||
                       (orders::isPricingCountFromOne(UstneCzasTrwania->text()) &&
                        orders::isPricingAmount(ZPWynagrodzenie->text(), ZPWynagrodzenieGr->text())));
}

void TZlecenieUstne::ZapiszClick() {
    QString uwaga;
    // An empty, non-numeric or "0" client id all read as 0 and count as no client chosen.
    if (platform::StrToIntDef(id_klient->text(), 0) == 0) uwaga += QStringLiteral("\nWybierz klienta.");
    if (UstneMiejsce->text().isEmpty()) uwaga += QStringLiteral("\nWprowadź miejsce tłumaczenia.");
    if (UstneZakres->text().isEmpty()) uwaga += QStringLiteral("\nWprowadź zakres tłumaczenia.");
    // Each missing item adds its own line. A true result from pokazUwage ends the click with the
    // dialog open and Odp untouched. Hours and fee are not checked here, since Zapisz is enabled
    // only when they pass.
    if (orders::pokazUwage(uwaga)) return;
    Odp->setText(QStringLiteral("1"));
    close();
}

void TZlecenieUstne::SpeedButton8Click() {
    Odp->setText(QStringLiteral("0"));
    close();
}
