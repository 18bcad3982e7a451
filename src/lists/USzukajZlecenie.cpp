#include "lists/USzukajZlecenie.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include "app/URepertorium.h"
#include "lists/PeriodButtons.h"
#include "platform/Handlers.h"

TZlecenieSZaawansowane* ZlecenieSZaawansowane = nullptr;

TZlecenieSZaawansowane::TZlecenieSZaawansowane(QWidget* parent)
    : TSzukanieZaawansowane(parent, QStringLiteral("TZlecenieSZaawansowane"),
                            QStringLiteral("Zlecenie - Szukanie zaawansowane"), QStringLiteral("Szukaj w Zleceniach"),
                            false) {
    platform::on(Szukaj, &QPushButton::clicked, this, [this] { SzukajClick(); });
}

TZlecenieSZaawansowane::~TZlecenieSZaawansowane() {
    if (ZlecenieSZaawansowane == this) ZlecenieSZaawansowane = nullptr;
}

void TZlecenieSZaawansowane::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) platform::guarded([this] { FormShow(); });
}

void TZlecenieSZaawansowane::FormShow() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    RokN->setText(m->RRok->text());
    for (QAbstractButton* b : Okres->Buttons()) Okres->SetDown(b, m->PrzyciskOkresu(b->objectName())->isChecked());
    // The orders page's radio buttons; the entry radio buttons keep their own state.
    ZOtwarte->setChecked(m->ZZOtwarte->isChecked());
    ZZamkniete->setChecked(m->ZZZamkniete->isChecked());
    ZWszystkie->setChecked(m->ZZWszystkie->isChecked());
    WypelnijSlowniki();
}

void TZlecenieSZaawansowane::SzukajClick() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // Step 1: the period buttons; the year of this dialog applies to this search only.
    ZapiszPrzyciskiOkresu();
    // Step 2: the orders page's quick filters mirror the criteria; their handler stays muted.
    {
        const TWyciszenie wyciszenie(m->ZNazwa);
        const auto changed = [m] { m->ZNumerChange(); };
        platform::setTextAndCall(m->ZNazwa, Nazwisko->text(), changed);
        platform::setTextAndCall(m->ZNumer, ZNumer->text(), changed);
        KopiujStan(ZOtwarte, m->ZZOtwarte, changed);
        KopiujStan(ZZamkniete, m->ZZZamkniete, changed);
        KopiujStan(ZWszystkie, m->ZZWszystkie, changed);
    }

    // Step 3. The number of documents counts the order's entries, so an order without
    // entries shows 0. The order's id decides every other column of its row (its own columns
    // by its key, its client's through the one client row the WHERE joins), so the rows are
    // grouped by the id alone, and each group is one row already. Steps 4 and 5 come first
    // (the list closed before, so that a criterion that fails leaves it closed): with no
    // criterion on the entries, the head counts each order's entries and neither joins nor
    // groups them, and the rows that the sort leaves equal are put in the order of their ids,
    // as the grouping gives them.
    m->QZlecenia->Close();
    platform::TStrings warunki;
    DodajOkres(warunki, true);
    DodajKryteria(warunki, QStringLiteral("Klient.id_klient"));
    const bool wpisy = Wspomina(warunki, QStringLiteral("Repertorium."));
    platform::TQuery* q = m->QZlecenia;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT Zlecenie.id_zlecenie, Zlecenie.Rodzaj, Zlecenie.Zaplacone, Klient.id_klient,"
        "Klient.id_klient_primary, Klient.Nazwisko, Klient.KodPocztowy, Klient.Kraj, Klient.Wojewodztwo, "
        "Klient.Miejscowosc, Klient.Ulica, Klient.Dom, Klient.Lokal, Klient.Telefon, Klient.Fax, Klient.Email,"));
    q->SQL.Add(
        QStringLiteral(
            "Zlecenie.Id_Zlecenie_Primary, Klient.Nip, Klient.Regon, Klient.OsobaKontaktowa, Zlecenie.Id_zlecenie,"
            "Zlecenie.Zamkniete,Zlecenie.Numer as Zlecenie,Zlecenie.Rok,Zlecenie.DataPrzyjecia,Zlecenie.DataWydania,"
            "Zlecenie.DoZaplaty,Zlecenie.Faktura, ") +
        (wpisy ? QStringLiteral("count(Repertorium.Id_Repertorium) as dok")
               : QStringLiteral("(SELECT count(*) FROM Repertorium WHERE Repertorium.Id_Zlecenie = "
                                "Zlecenie.Id_Zlecenie) as dok")));
    if (wpisy)
        q->SQL.Add(
            QStringLiteral("FROM (Zlecenie LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie) "
                           "LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"));
    else q->SQL.Add(QStringLiteral("FROM Zlecenie LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"));
    q->SQL.Add(QStringLiteral("WHERE Zlecenie.id_klient=Klient.id_klient"));
    for (const QString& line : warunki.Lines()) q->SQL.Add(line);
    // The order's client passes the client criteria: said once more of the order's own client
    // column, the database reads just the orders of the matching clients, client by client.
    // The rows that the sort leaves equal then keep the order in which a read of all orders
    // gives them, by their ids.
    const QStringList klienci = WarunkiKlientaZlecenia(QStringLiteral("Zlecenie.id_klient"));
    for (const QString& warunek : klienci) q->SQL.Add(QStringLiteral("AND ") + warunek);
    // Step 6.
    if (wpisy) q->SQL.Add(QStringLiteral("GROUP BY Zlecenie.id_zlecenie"));
    // Steps 7 to 9.
    QString porzadek = QStringLiteral("ORDER BY ") + m->SortZlecenia + QLatin1Char(' ') + m->KierunekZlecenia;
    if ((!klienci.isEmpty() || !wpisy) && m->SortZlecenia.toLower() != QLatin1String("zlecenie.id_zlecenie"))
        porzadek += QStringLiteral(", Zlecenie.id_zlecenie ASC");
    q->SQL.Add(porzadek);
    q->Open();
    close();
}
