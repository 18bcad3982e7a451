#include "lists/USzukajRepertorium.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include "app/URepertorium.h"
#include "lists/PeriodButtons.h"
#include "platform/Handlers.h"

TRepertoriumSZaawansowane* RepertoriumSZaawansowane = nullptr;

TRepertoriumSZaawansowane::TRepertoriumSZaawansowane(QWidget* parent)
    : TSzukanieZaawansowane(parent, QStringLiteral("TRepertoriumSZaawansowane"),
                            QStringLiteral("Repertorium - Szukanie zaawansowane"),
                            QStringLiteral("Szukaj w Repertorium"), true) {
    platform::on(Szukaj, &QPushButton::clicked, this, [this] { SzukajClick(); });
}

TRepertoriumSZaawansowane::~TRepertoriumSZaawansowane() {
    if (RepertoriumSZaawansowane == this) RepertoriumSZaawansowane = nullptr;
}

void TRepertoriumSZaawansowane::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) platform::guarded([this] { FormShow(); });
}

void TRepertoriumSZaawansowane::FormShow() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // Step 1: the year and the period buttons (the dialog has no "od..do").
    RokN->setText(m->RRok->text());
    for (QAbstractButton* b : Okres->Buttons()) Okres->SetDown(b, m->PrzyciskOkresu(b->objectName())->isChecked());
    // Step 2: the register page's radio buttons.
    DOtwarte->setChecked(m->DOtwarte->isChecked());
    DZamkniete->setChecked(m->DZamkniete->isChecked());
    DWszystkie->setChecked(m->DWszystkie->isChecked());
    ZOtwarte->setChecked(m->ZOtwarte->isChecked());
    ZZamkniete->setChecked(m->ZZamkniete->isChecked());
    ZWszystkie->setChecked(m->ZWszystkie->isChecked());
    // Steps 3 and 4.
    WypelnijSlowniki();
}

void TRepertoriumSZaawansowane::SzukajClick() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // The period buttons go into the main window before the year: a change of year re-applies
    // the main window's period to every list, and so it applies this dialog's choice.
    ZapiszPrzyciskiOkresu();
    platform::setTextAndCall(m->RRok, RokN->text(), [m] { m->ROKClick(); });

    // The register page's quick filters mirror the criteria; their handler stays muted.
    {
        const TWyciszenie wyciszenie(m->RNazwa);
        const auto changed = [m] { m->RNazwaChange(); };
        platform::setTextAndCall(m->RNazwa, Nazwisko->text(), changed);
        platform::setTextAndCall(m->RNumerId, RNumerId->text(), changed);
        platform::setTextAndCall(m->RNumer, RNumer->text(), changed);
        platform::setTextAndCall(m->RZNumer, ZNumer->text(), changed);
        KopiujStan(ZOtwarte, m->ZOtwarte, changed);
        KopiujStan(ZZamkniete, m->ZZamkniete, changed);
        KopiujStan(ZWszystkie, m->ZWszystkie, changed);
        KopiujStan(DOtwarte, m->DOtwarte, changed);
        KopiujStan(DZamkniete, m->DZamkniete, changed);
        KopiujStan(DWszystkie, m->DWszystkie, changed);
    }

    // Every join is to the primary key of the joined table and the entry's id is in the row,
    // so no two rows are alike: no "distinct" to sort the register by.
    platform::TQuery* q = m->QRepertorium;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT Repertorium.id_repertorium,repertorium.PobraneWynagrodzenieJednostkowe,"
        "repertorium.PobraneWynagrodzenieDokument,repertorium.PobraneWynagrodzenieDodatkowe, repertorium.Flaga,"));
    q->SQL.Add(QStringLiteral(
        "Repertorium.numerall,Repertorium.skreslone, Repertorium.rodzaj, Repertorium.czynnosc, "
        "Jezyk.JezykSrc, Jezyk.JezykDest, Klient.id_klient, Klient.nazwisko, Klient.miejscowosc, "
        "Klient.ulica, Klient.dom, Klient.lokal, Zlecenie.numer as Zlecenie, Zlecenie.Zaplacone, "
        "Zlecenie.DataPrzyjecia, Zlecenie.DataWydania, Repertorium.id_repertorium,Repertorium.id_zlecenie,"
        "Repertorium.id_kategoria,Repertorium.id_jezyk,Repertorium.numer as numer,Repertorium.rok as rok,"
        "jezyk.skrot as skrot, jezyk.stawka, Repertorium.zamkniete as zamkniete,"
        "Repertorium.dokumentoznaczenie as dokumentoznaczenie,Repertorium.dokumentinstytucja as dokumentinstytucja,"
        "Repertorium.dokumentdata as dokumentdata,Repertorium.dokumentuwagi,Kategoria.kategoria as kategoria, "
        "Repertorium.PisemneLiczbaStron, Repertorium.PisemneLiczbaEgzemplarzy, Repertorium.UstneMiejsce,"
        "Repertorium.UstneZakres,Repertorium.UstneCzasTrwania, Repertorium.PobraneWynagrodzenie, "
        "Repertorium.OdmowaPrzyczyna"));
    q->SQL.Add(
        QStringLiteral("FROM (((Repertorium LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) "
                       "LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk) "
                       "LEFT JOIN Zlecenie ON Repertorium.Id_Zlecenie = Zlecenie.Id_Zlecenie) "
                       "LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"));
    q->SQL.Add(QStringLiteral("WHERE Repertorium.Rodzaj>0"));
    // The entries of an order that was never stored (a placeholder whose dialog is open, or one
    // whose cancel could not be stored and waits to be removed) are no part of the register.
    // Said of the joined order row, it costs no read of its own.
    q->SQL.Add(QStringLiteral("AND Zlecenie.REC_TMP IS NOT true"));
    DodajOkres(q->SQL, true);
    DodajKryteria(q->SQL, QStringLiteral("Zlecenie.id_klient"));
    // The client criteria leave only the entries of those clients' orders: said once more as
    // a restriction on the entry's order, the database reads just those entries, order by
    // order. The rows that the sort leaves equal then keep the order in which a read of the
    // whole register gives them: by their ids, or, for the year, by the year's index (the
    // register number, then the id) in the direction of the sort.
    const QStringList zlecenia = WarunkiKlientaZlecenia(QStringLiteral("Zlecenie.id_klient"));
    if (!zlecenia.isEmpty())
        q->SQL.Add(QStringLiteral("AND Repertorium.id_zlecenie IN (SELECT Zlecenie.id_zlecenie FROM Zlecenie WHERE ") +
                   zlecenia.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
    QString porzadek = QStringLiteral("ORDER BY ") + m->SortRepertorium + QLatin1Char(' ') + m->KierunekRepertorium;
    if (!zlecenia.isEmpty()) {
        const QString kolumna = m->SortRepertorium.toLower();
        const QString kierunek = QLatin1Char(' ') + m->KierunekRepertorium;
        if (kolumna == QLatin1String("repertorium.rok"))
            porzadek += QStringLiteral(", Repertorium.numer") + kierunek +
                        QStringLiteral(", Repertorium.id_repertorium") + kierunek;
        else if (kolumna == QLatin1String("repertorium.numerall"))
            porzadek += QStringLiteral(", Repertorium.id_repertorium") + kierunek;
        else if (kolumna != QLatin1String("repertorium.id_repertorium"))
            porzadek += QStringLiteral(", Repertorium.id_repertorium ASC");
    }
    q->SQL.Add(porzadek);
    q->Open();
    close();
}
