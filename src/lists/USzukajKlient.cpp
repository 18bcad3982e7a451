#include "lists/USzukajKlient.h"
#include "app/ProgramKey.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include "app/URepertorium.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Registry.h"

TKlientSZaawansowane* KlientSZaawansowane = nullptr;

TKlientSZaawansowane::TKlientSZaawansowane(QWidget* parent)
    : TSzukanieZaawansowane(parent, QStringLiteral("TKlientSZaawansowane"),
                            QStringLiteral("Klient - Szukanie zaawansowane"), QStringLiteral("Szukaj wsrod Klientow"),
                            true) {
    platform::on(Szukaj, &QPushButton::clicked, this, [this] { SzukajClick(); });
}

TKlientSZaawansowane::~TKlientSZaawansowane() {
    if (KlientSZaawansowane == this) KlientSZaawansowane = nullptr;
}

void TKlientSZaawansowane::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) platform::guarded([this] { FormShow(); });
}

void TKlientSZaawansowane::FormShow() { WypelnijSlowniki(); }

void TKlientSZaawansowane::SzukajClick() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // Step 1: the period buttons, whatever the setting; not the year.
    ZapiszPrzyciskiOkresu();
    // Step 2: the clients page's quick filters mirror the criteria; their handler stays muted.
    {
        const TWyciszenie wyciszenie(m->KNazwa);
        const auto changed = [m] { m->KNazwaChange(); };
        platform::setTextAndCall(m->KNazwa, Nazwisko->text(), changed);
        platform::setTextAndCall(m->KNIP, Nip->text(), changed);
        platform::setTextAndCall(m->KMiejscowosc, Miejscowosc->text(), changed);
        platform::setTextAndCall(m->KUlica, Ulica->text(), changed);
    }

    // Step 3.
    platform::TQuery* q = m->QKlient;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT distinct Klient.id_klient, Klient.Nazwisko, Klient.Ulica, Klient.Dom, Klient.Lokal, "
        "Klient.KodPocztowy, Klient.Miejscowosc, Klient.Wojewodztwo, Klient.Kraj, Klient.Nip, Klient.Regon, "
        "Klient.OsobaKontaktowa, Klient.Telefon, Klient.Fax, Klient.Email, Klient.Uwagi"));
    q->SQL.Add(
        QStringLiteral("FROM (Klient LEFT JOIN Zlecenie ON Klient.Id_Klient = Zlecenie.Id_Klient) "
                       "LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie"));
    q->SQL.Add(QStringLiteral("WHERE Klient.id_klient>0"));
    // Steps 4 and 5: the year is read whatever the setting; the period applies only while
    // the client list is not to show the whole database.
    // A year that is not a whole number ends the search here, whatever the setting.
    (void)platform::StrToInt(RokN->text());
    bool calaBaza;
    {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        calaBaza = reg.ReadBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy"));
    }
    DodajOkres(q->SQL, !calaBaza);
    // Steps 6 to 9.
    DodajKryteria(q->SQL, QStringLiteral("Zlecenie.id_klient"));
    q->SQL.Add(QStringLiteral("ORDER BY ") + m->SortKlient + QLatin1Char(' ') + m->KierunekKlient);
    q->Open();
    close();
}
