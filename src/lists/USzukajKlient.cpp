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

    // Steps 4 to 9 first (the list closed before, so that a criterion that fails leaves it
    // closed), so that the head can leave out the joins that no criterion needs. The year is read whatever the setting;
    // the period applies only while the client list is not to show the whole database. A year that is not a whole
    // number ends the search here, whatever the setting.
    m->QKlient->Close();
    (void)platform::StrToInt(RokN->text());
    bool calaBaza;
    {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        calaBaza = reg.ReadBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy"));
    }
    platform::TStrings warunki;
    DodajOkres(warunki, !calaBaza);
    DodajKryteria(warunki, QStringLiteral("Zlecenie.id_klient"));

    // Step 3. A client is listed when one of its joined rows passes the criteria. With no
    // criterion on the entries, joining them only repeats each order's row; with none on the
    // orders either, each client is its one row (the id is in the row, so no two are alike).
    const bool wpisy = Wspomina(warunki, QStringLiteral("Repertorium."));
    const bool zlecenia = wpisy || Wspomina(warunki, QStringLiteral("Zlecenie."));
    platform::TQuery* q = m->QKlient;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("SELECT ") + (zlecenia ? QStringLiteral("distinct ") : QString()) +
               QStringLiteral("Klient.id_klient, Klient.Nazwisko, Klient.Ulica, Klient.Dom, Klient.Lokal, "
                              "Klient.KodPocztowy, Klient.Miejscowosc, Klient.Wojewodztwo, Klient.Kraj, Klient.Nip, "
                              "Klient.Regon, Klient.OsobaKontaktowa, Klient.Telefon, Klient.Fax, Klient.Email, "
                              "Klient.Uwagi"));
    if (wpisy)
        q->SQL.Add(
            QStringLiteral("FROM (Klient LEFT JOIN Zlecenie ON Klient.Id_Klient = Zlecenie.Id_Klient) "
                           "LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie"));
    else if (zlecenia)
        q->SQL.Add(QStringLiteral("FROM Klient LEFT JOIN Zlecenie ON Klient.Id_Klient = Zlecenie.Id_Klient"));
    else q->SQL.Add(QStringLiteral("FROM Klient"));
    q->SQL.Add(QStringLiteral("WHERE Klient.id_klient>0"));
    for (const QString& line : warunki.Lines()) q->SQL.Add(line);
    q->SQL.Add(QStringLiteral("ORDER BY ") + m->SortKlient + QLatin1Char(' ') + m->KierunekKlient);
    q->Open();
    close();
}
