// The three lists on a generated register of a few thousand entries (Polish names, names with
// apostrophes, oral and refusal entries, struck-out ones, a client without orders, an order
// without entries, an order whose client row is missing): every search the user can make,
// quick filters letter by letter, each period button, a date range, each advanced criterion
// and each column-title sort, gives exactly the rows, in exactly the order, and the register
// list exactly the statistics, of the statements the searches wrote before they learned to
// start from the clients and the statistics to count the rows read. Those statements are kept
// here, and only here, as the reference.
#include <sqlite3.h>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include "ListsFixture.h"
#include "app/ProgramKey.h"
#include "bench/RegisterGenerator.h"
#include "data/SqlText.h"
#include "lists/PeriodButtons.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "orders/DateMaskEdit.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Registry.h"

using liststest::ListsFixture;
using S = TSzukanieZaawansowane;
using M = TRepertoriumTlumacza;

namespace {

// ---- the statements of the three searches as they were written before ------------------

namespace reference {

// The number goes into the statement as platform::StrToInt reads the edit's text and
// QString::number prints it again, not as the text stands.
QString liczba(const QLineEdit* e) { return QString::number(platform::StrToInt(e->text())); }
// The pattern goes through data::sqlText instead of being pasted in raw, which matters for the
// names with apostrophes the fixture writes; the column itself is pasted as given.
QString like(const QString& column, const QString& pattern) {
    return QStringLiteral("AND ") + column + QStringLiteral(" like ") + data::sqlText(pattern);
}
// Two digits with a leading zero, e.g. 3 gives "03" and 12 gives "12".
QString dwie(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Month, day, then a four-digit year, e.g. 20 November 2023 gives "11/20/2023".
QString dataZakresu(const QDate& d) {
    return dwie(d.month()) + "/" + dwie(d.day()) + "/" + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

// The ids behind the items of a dictionary box, in the order the box lists them.
std::vector<int> ids(const QString& statement, const QString& field) {
    // Row order is the result order, so item i of a box matches element i only while the box is
    // filled in that same order.
    platform::TQuery q(nullptr, QStringLiteral("Ids"));
    q.SQL.Add(statement);
    q.Open();
    std::vector<int> out;
    for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName(field).AsInteger());
    return out;
}

// Appends at most one period line. Later choices overwrite earlier ones: the year ("ROK"), then
// any checked month, then the date range. With nothing chosen the from bound stays empty and no
// line is written. Example: year 2025 with December down gives from "#12/2025#" and to
// "#01/2026#".
void okres(const S* d, const M* m, QStringList& sql, bool applies) {
    // The year is read from the dialog's RokN box as a 64-bit value, so adding one for the next
    // year stays in range.
    const qint64 rok = platform::StrToInt(d->RokN->text());
    // Years from zero up are padded to four digits, e.g. 7 gives "0007"; negative years are
    // printed as they are.
    const auto rokTekst = [](qint64 r) {
        return r >= 0 ? QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')) : QString::number(r);
    };
    const QString y = rokTekst(rok), y1 = rokTekst(rok + 1);
    // The bounds are worked out before this return, but a list that ignores the period gets no
    // line at all.
    if (!applies) return;
    QString od, do_;
    // A whole year runs from January of the year up to January of the next.
    if (d->ROK->isChecked()) {
        od = "#01/" + y + "#";
        do_ = "#01/" + y1 + "#";
    }
    // Each checked month overwrites the bounds, so if several were checked the last one wins. For
    // i = 11 (December) the upper bound becomes January of the following year instead of a
    // thirteenth month.
    for (int i = 0; i < 12; ++i) {
        if (!d->Miesiace[size_t(i)]->isChecked()) continue;
        od = "#" + dwie(i + 1) + "/" + y + "#";
        do_ = i + 1 < 12 ? "#" + dwie(i + 2) + "/" + y + "#" : "#01/" + y1 + "#";
    }
    // The range comes from the shared ZakresDat window's two calendars. It replaces any year or
    // month bounds chosen above.
    const bool zakres = m->Zak->isChecked();
    if (zakres) {
        od = "#" + dataZakresu(ZakresDat->MCOd->selectedDate()) + "#";
        do_ = "#" + dataZakresu(ZakresDat->MCDo->selectedDate()) + "#";
    }
    // The period applies to the order column that main names in PoleDatyPodstawowej.
    const QString pole = "Zlecenie." + m->PoleDatyPodstawowej;
    // A range includes its upper day (<=); a year or month excludes its upper bound (<), which is
    // the first day of the next period.
    if (zakres) sql << "AND " + pole + ">=" + od + " AND " + pole + "<=" + do_;
    else if (!od.isEmpty()) sql << "AND " + pole + ">=" + od + " AND " + pole + "<" + do_;
}

// Turns every filled criterion of dialog d into one AND line, in this fixed order. The client-id
// column is passed in because the lists reach the client differently: the register and client
// lists use Zlecenie.id_klient, the order list uses Klient.id_klient.
void kryteria(const S* d, QStringList& sql, const QString& kIdColumn) {
    auto filled = [](const QLineEdit* e) { return !e->text().isEmpty(); };
    // Index 0 means any kind; index n is written as Rodzaj=n.
    if (d->RodzajZlecenia->currentIndex() > 0)
        sql << "AND Zlecenie.Rodzaj=" + QString::number(d->RodzajZlecenia->currentIndex());
    if (filled(d->ZId)) sql << "AND Zlecenie.id_zlecenie=" + liczba(d->ZId);
    if (d->ZOtwarte->isChecked()) sql << "AND Zlecenie.zamkniete=false";
    if (d->ZZamkniete->isChecked()) sql << "AND Zlecenie.zamkniete=true";
    if (filled(d->ZNumer)) sql << "AND Zlecenie.numer=" + liczba(d->ZNumer);
    if (filled(d->KId)) sql << "AND " + kIdColumn + "=" + liczba(d->KId);
    // Each filled client field becomes a prefix match ('text%'). The lines follow the order of
    // this array, whichever fields are filled.
    const std::pair<QLineEdit*, const char*> prefixes[] = {{d->Nazwisko, "Klient.nazwisko"},
                                                           {d->Ulica, "Klient.ulica"},
                                                           {d->Dom, "Klient.dom"},
                                                           {d->Lokal, "Klient.lokal"},
                                                           {d->KodPocztowy, "Klient.KodPocztowy"},
                                                           {d->Miejscowosc, "Klient.Miejscowosc"},
                                                           {d->Wojewodztwo, "Klient.Wojewodztwo"},
                                                           {d->Kraj, "Klient.Kraj"},
                                                           {d->Nip, "Klient.NIP"},
                                                           {d->Regon, "Klient.Regon"},
                                                           {d->OsobaKontaktowa, "Klient.OsobaKontaktowa"},
                                                           {d->Telefon, "Klient.Telefon"},
                                                           {d->Fax, "Klient.Fax"},
                                                           {d->Email, "Klient.Email"}};
    for (const auto& [e, column] : prefixes)
        if (filled(e)) sql << like(QString::fromLatin1(column), e->text() + "%");
    // Entry criteria follow: ids and numbers are exact matches, and the document fields below are
    // contains matches.
    if (filled(d->RId)) sql << "AND Repertorium.id_repertorium=" + liczba(d->RId);
    if (d->DOtwarte->isChecked()) sql << "AND Repertorium.zamkniete=false";
    if (d->DZamkniete->isChecked()) sql << "AND Repertorium.zamkniete=true";
    if (filled(d->RNumer)) sql << "AND Repertorium.numer=" + liczba(d->RNumer);
    if (filled(d->RNumerId)) sql << "AND Repertorium.numerall=" + liczba(d->RNumerId);
    // Both sides get '%', so the text may appear anywhere in the designation.
    if (filled(d->DokumentOznaczenie))
        sql << like("Repertorium.DokumentOznaczenie", "%" + d->DokumentOznaczenie->text() + "%");
    if (filled(d->DokumentInstytucja))
        sql << like("Repertorium.DokumentInstytucja", "%" + d->DokumentInstytucja->text() + "%");
    // The masked date edit counts as filled only when IsBlank says so, and its formatted Text, not
    // the raw keys, is matched.
    if (!d->DokumentData->IsBlank()) sql << like("Repertorium.DokumentData", "%" + d->DokumentData->Text() + "%");
    // Here -1 means nothing chosen. The index is written directly as the activity code, so index 0
    // is a real criterion.
    if (d->Czynnosc->currentIndex() >= 0)
        sql << "AND Repertorium.Czynnosc=" + QString::number(d->Czynnosc->currentIndex());
    // The box index is turned into an id by listing the categories sorted by name. The statement
    // runs again on every call.
    if (d->Kategoria->currentIndex() >= 0)
        sql << "AND Repertorium.Id_Kategoria=" +
                   QString::number(ids("SELECT * FROM Kategoria ORDER BY Kategoria", "id_Kategoria")
                                       .at(size_t(d->Kategoria->currentIndex())));
    // No ORDER BY here, so the index-to-id mapping relies on the order the database returns the
    // language rows.
    if (d->Jezyk->currentIndex() >= 0)
        sql << "AND Repertorium.Id_Jezyk=" +
                   QString::number(ids("SELECT * FROM Jezyk", "id_Jezyk").at(size_t(d->Jezyk->currentIndex())));
}

// The register statement built from the register dialog's criteria. Each list element is one
// statement line, which the statistics later join with newlines. The LEFT JOINs keep entries whose
// category, language, order or client row is missing. Rows with Rodzaj 0 are always left out.
QStringList rejestr(const M* m) {
    const S* d = RepertoriumSZaawansowane;
    QStringList sql = {
        "SELECT distinct Repertorium.id_repertorium,repertorium.PobraneWynagrodzenieJednostkowe,"
        "repertorium.PobraneWynagrodzenieDokument,repertorium.PobraneWynagrodzenieDodatkowe, repertorium.Flaga,",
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
        "Repertorium.OdmowaPrzyczyna",
        "FROM (((Repertorium LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) "
        "LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk) "
        "LEFT JOIN Zlecenie ON Repertorium.Id_Zlecenie = Zlecenie.Id_Zlecenie) "
        "LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient",
        "WHERE Repertorium.Rodzaj>0"};
    // The register list always takes the period.
    okres(d, m, sql, true);
    kryteria(d, sql, "Zlecenie.id_klient");
    // Column and direction come from main, so the reference sorts exactly as the last column-title
    // click left the list.
    sql << "ORDER BY " + m->SortRepertorium + " " + m->KierunekRepertorium;
    return sql;
}

// The order list, counted per order as dok. The WHERE comparing the client ids drops an order
// whose client row is missing, despite the LEFT JOIN. An order without entries stays, with dok 0,
// since count skips the NULL entry ids.
QStringList zlecenia(const M* m) {
    const S* d = ZlecenieSZaawansowane;
    QStringList sql = {
        "SELECT distinct Zlecenie.id_zlecenie, Zlecenie.Rodzaj, Zlecenie.Zaplacone, Klient.id_klient,"
        "Klient.id_klient_primary, Klient.Nazwisko, Klient.KodPocztowy, Klient.Kraj, Klient.Wojewodztwo, "
        "Klient.Miejscowosc, Klient.Ulica, Klient.Dom, Klient.Lokal, Klient.Telefon, Klient.Fax, Klient.Email,",
        "Zlecenie.Id_Zlecenie_Primary, Klient.Nip, Klient.Regon, Klient.OsobaKontaktowa, Zlecenie.Id_zlecenie,"
        "Zlecenie.Zamkniete,Zlecenie.Numer as Zlecenie,Zlecenie.Rok,Zlecenie.DataPrzyjecia,Zlecenie.DataWydania,"
        "Zlecenie.DoZaplaty,Zlecenie.Faktura, count(Repertorium.Id_Repertorium) as dok",
        "FROM (Zlecenie LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie) "
        "LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient",
        "WHERE Zlecenie.id_klient=Klient.id_klient"};
    okres(d, m, sql, true);
    kryteria(d, sql, "Klient.id_klient");
    // Every selected column except the count is grouped on, split over two lines like the SELECT.
    sql << "GROUP BY Zlecenie.id_zlecenie, Zlecenie.Rodzaj, Zlecenie.Zaplacone, Klient.id_klient,"
           "Klient.id_klient_primary, Klient.Nazwisko, Klient.KodPocztowy, Klient.Kraj, Klient.Wojewodztwo, "
           "Klient.Miejscowosc, Klient.Ulica, Klient.Dom, Klient.Lokal, Klient.Telefon, Klient.Fax, Klient.Email,"
        << "Zlecenie.Id_Zlecenie_Primary, Klient.Nip, Klient.Regon, Klient.OsobaKontaktowa, Zlecenie.Id_zlecenie,"
           "Zlecenie.Zamkniete,Zlecenie.Numer,Zlecenie.Rok,Zlecenie.DataPrzyjecia,Zlecenie.DataWydania,"
           "Zlecenie.DoZaplaty,Zlecenie.Faktura";
    sql << "ORDER BY " + m->SortZlecenia + " " + m->KierunekZlecenia;
    return sql;
}

// The client list. When calaBaza is false the period line compares order columns, which are NULL
// for a client without orders, so such a client drops out as soon as a period is chosen.
QStringList klienci(const M* m, bool calaBaza) {
    const S* d = KlientSZaawansowane;
    QStringList sql = {
        "SELECT distinct Klient.id_klient, Klient.Nazwisko, Klient.Ulica, Klient.Dom, Klient.Lokal, "
        "Klient.KodPocztowy, Klient.Miejscowosc, Klient.Wojewodztwo, Klient.Kraj, Klient.Nip, Klient.Regon, "
        "Klient.OsobaKontaktowa, Klient.Telefon, Klient.Fax, Klient.Email, Klient.Uwagi",
        "FROM (Klient LEFT JOIN Zlecenie ON Klient.Id_Klient = Zlecenie.Id_Klient) "
        "LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie",
        "WHERE Klient.id_klient>0"};
    okres(d, m, sql, !calaBaza);
    kryteria(d, sql, "Zlecenie.id_klient");
    sql << "ORDER BY " + m->SortKlient + " " + m->KierunekKlient;
    return sql;
}

// The statistics panel as the two statistics statements over the list's statement filled it.
QStringList statystyka(const M* m, const QStringList& list) {
    platform::TQuery rows(nullptr, QStringLiteral("Rows"));
    for (const QString& line : list) rows.SQL.Add(line);
    rows.Open();
    // With no rows the fixed texts are returned and neither sum statement runs.
    if (rows.RecordCount() == 0) return {"0", "0", "0", "0,00"};
    platform::TQuery sums(nullptr, QStringLiteral("Sums"));
    sums.SQL.Add("Select sum(PobraneWynagrodzenie) as Wyn,");
    sums.SQL.Add("       sum(PisemneLiczbaStron) as Str");
    sums.SQL.Add("From (");
    sums.SQL.Add(list.join('\n'));
    sums.SQL.Add(")");
    sums.Open();
    // The amount is rounded to cents before it is formatted, e.g. 70.254 becomes 70.25.
    const double wyn = std::nearbyint(sums.FieldByName("Wyn").AsFloat() * 100.0) / 100.0;
    platform::TQuery orders(nullptr, QStringLiteral("Orders"));
    orders.SQL.Add("Select distinct id_zlecenie as Zlec");
    orders.SQL.Add("From (");
    orders.SQL.Add(list.join('\n'));
    orders.SQL.Add(")");
    orders.Open();
    // Pages are taken as the text the database gives for the sum. The amount goes through
    // FloatToStr and then main's Kwota, as the panel shows it.
    return {QString::number(orders.RecordCount()), QString::number(rows.RecordCount()),
            sums.FieldByName("Str").AsString(), m->Kwota(platform::FloatToStr(wyn))};
}

} // namespace reference

// ---- the fixture ----------------------------------------------------------------------

class ListEquivalenceTest : public testsupport::AppFixture {
protected:
    // Six years of 500 entries each give 3000 generated entries, with 2100 orders and 320 clients.
    // All edits to the database happen before startProgram, so the program opens the changed
    // register.
    void SetUp() override {
        AppFixture::SetUp();
        bench::RegisterSize size;
        size.firstYear = 2021;
        size.years = 6;
        size.entriesPerYear = 500;
        size.orders = 2100;
        size.clients = 320;
        bench::generateRegister(databaseFile, size, 16);
        // Names with apostrophes; a client without orders; an order without entries; a
        // struck-out entry of an order whose client row is missing.
        exec("UPDATE Klient SET Nazwisko = 'O''Brien ' || Nazwisko WHERE Id_Klient % 29 = 0");
        // Entries added to their orders later than other orders' entries, so that the ids of
        // the entries do not follow those of their orders.
        exec(
            "UPDATE Repertorium SET Id_Zlecenie = Id_Zlecenie + 37 WHERE Id_Repertorium % 53 = 0 AND Rodzaj > 0 "
            "AND Id_Zlecenie + 37 <= 2100");
        // Every 61st written entry is moved 400 orders back, and only where the result stays a
        // valid id, e.g. an entry of order 500 goes to order 100.
        exec(
            "UPDATE Repertorium SET Id_Zlecenie = Id_Zlecenie - 400 WHERE Id_Repertorium % 61 = 0 AND Rodzaj > 0 "
            "AND Id_Zlecenie > 400");
        // Client 5 gets an apostrophe, Polish letters and a street starting "Ks", which the "D'A",
        // "Ks" and "ks" searches reach.
        exec("UPDATE Klient SET Nazwisko = 'D''Arco Żaneta', Ulica = 'Ks. Jana Twardowskiego' WHERE Id_Klient = 5");
        // Client 9001 has no orders. It is the target of the "KId without orders" criterion and of
        // the Łódź searches.
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc, Kraj) VALUES "
            "(9001, 'Kowalski Bez Zleceń', 'Łódź', 'Polska')");
        // Order 90001 of client 3 has no entries. Order 90002 names client 99999, which has no
        // row.
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, "
            "DoZaplaty, Zamkniete, Zaplacone) VALUES "
            "(90001, 3, 1, 999, 2026, '2026-06-01', '2026-06-02', 0, 0, 0), "
            "(90002, 99999, 1, 998, 2026, '2026-07-01', '2026-07-03', 10, 1, 1)");
        // The struck-out entry sits in the order without a client; the second entry goes to order
        // 3.
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Czynnosc, Id_Kategoria, "
            "Id_Jezyk, PisemneLiczbaStron, PobraneWynagrodzenie, Zamkniete, Skreslone, Flaga) VALUES "
            "(90002, 1, 997, 2026, 99997, 1, 2, 3, 2, 70.25, 1, 1, 2), "
            "(3, 1, 998, 2021, 99998, 0, 4, 1, 1, 15.5, 1, 0, 0)");
        // main is kept for every comparison that follows.
        main = startProgram();
    }

    // The setting is read anew on each call, so a regWriteInt made during a test is seen by the
    // next comparison.
    bool calaBaza() {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        return reg.ReadBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy"));
    }

    // The rows of a list against those of the reference statement, cell by cell; the first
    // difference is reported.
    static void expectSameRows(const platform::TQuery* list, const QStringList& statement, const QString& what) {
        // Field names, row count and every cell must match. The first difference ends the
        // comparison of this list only, because ASSERT and return leave just this function, so the
        // caller still compares the other lists.
        SCOPED_TRACE(what.toStdString());
        platform::TQuery ref(nullptr, QStringLiteral("Reference"));
        for (const QString& line : statement) ref.SQL.Add(line);
        ref.Open();
        ASSERT_TRUE(list->Active());
        ASSERT_EQ(list->FieldCount(), ref.FieldCount());
        for (int c = 0; c < ref.FieldCount(); ++c) ASSERT_EQ(list->FieldNameAt(c), ref.FieldNameAt(c));
        ASSERT_EQ(list->RecordCount(), ref.RecordCount());
        for (int r = 0; r < ref.RecordCount(); ++r)
            for (int c = 0; c < ref.FieldCount(); ++c) {
                const QVariant a = list->cellValue(r, c), b = ref.cellValue(r, c);
                // Null-ness, type and value are all checked, so an integer and a double with the
                // same value still count as different.
                if (list->cellIsNull(r, c) != ref.cellIsNull(r, c) || a.typeId() != b.typeId() || a != b) {
                    ADD_FAILURE() << "row " << r << ", column " << ref.FieldNameAt(c).toStdString() << ": "
                                  << a.toString().toStdString() << " instead of " << b.toString().toStdString();
                    return;
                }
            }
    }

    // All three lists and the register list's statistics against the reference statements of
    // the criteria the dialogs hold.
    void expectTodaysLists(const QString& what) {
        // The register statement is built once and serves both the row comparison and the
        // statistics.
        const QStringList rej = reference::rejestr(main);
        expectSameRows(main->QRepertorium, rej, "register, " + what);
        expectSameRows(main->QZlecenia, reference::zlecenia(main), "orders, " + what);
        expectSameRows(main->QKlient, reference::klienci(main, calaBaza()), "clients, " + what);
        EXPECT_EQ(QStringList({main->Zlecen->text(), main->Wpisow->text(), main->Stron->text(),
                               main->WynagrodzenieSuma->text()}),
                  reference::statystyka(main, rej))
            << "statistics, " << what.toStdString();
        // Counted on every call, whether the lists matched or not.
        ++compared;
    }

    // The strip's clear button of each page: every dialog's criteria emptied, all lists anew.
    void clearAll() {
        // Each page is made current before its strip's clear button is clicked.
        for (const auto& [page, button] :
             {std::pair{main->Klienci, main->SpeedButton2}, std::pair{main->Zlecenia, main->SpeedButton4},
              std::pair{main->Repertorium, main->SpeedButton6}}) {
            main->System->setCurrentWidget(page);
            button->click();
        }
    }

    // Opens the page's dialog with "Szukaj", fills it and clicks its search button.
    void searchOn(QWidget* page, const char* dialog, const std::function<void(S*)>& fill) {
        // The dialog callback must be registered before SzukajClick, because the dialog is modal
        // and is filled and searched from inside that call.
        main->System->setCurrentWidget(page);
        messages->expectModal(dialog, [&](QDialog* d) {
            auto* s = static_cast<S*>(d);
            fill(s);
            s->Szukaj->click();
        });
        main->SzukajClick();
    }

    void expectNoMessages() {
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
    }

    int compared = 0;
};

TEST_F(ListEquivalenceTest, QuickFiltersGiveTodaysRowsAndStatisticsAtEveryKeystroke) {
    expectTodaysLists("at start");
    // The generated register must fill the list, so that the comparisons run over thousands of
    // rows and not a handful.
    ASSERT_GT(main->QRepertorium->RecordCount(), 2500);
    struct Strip {
        // A pointer to a member of the main window, so one table serves every strip edit.
        QLineEdit* M::*edit;
        const char* text; // typed letter by letter; compared after every letter
    };
    const Strip strips[] = {
        {&M::RNazwa, "Kowal"}, {&M::RNazwa, "żółk"},   {&M::RNazwa, "Łuka"}, {&M::RNazwa, "o'b"},
        {&M::RNazwa, "D'A"},   {&M::RNazwa, "Przeds"}, {&M::RNazwa, "%ska"}, {&M::RNazwa, "Ślusarczyk M"},
        {&M::RNazwa, "q"},     {&M::RNumerId, "12"},   {&M::RNumer, "34"},   {&M::RZNumer, "5"},
        {&M::ZNazwa, "Nowak"}, {&M::ZNazwa, "ŻÓŁ"},    {&M::ZNazwa, "O'B"},  {&M::ZNumer, "27"},
        {&M::KNazwa, "Wiś"},   {&M::KNazwa, "o'"},     {&M::KNIP, "12"},     {&M::KMiejscowosc, "Łó"},
        {&M::KUlica, "Ks"},
    };
    for (const Strip& s : strips) {
        QLineEdit* edit = main->*s.edit;
        QString typed;
        // Each QChar is one keystroke; the Polish letters used here are single UTF-16 units.
        for (const QChar ch : QString::fromUtf8(s.text)) {
            ListsFixture::typeText(edit, QString(ch));
            typed += ch;
            expectTodaysLists(edit->objectName() + " " + typed);
        }
        // Two filters at once: the register strip's radio buttons with the name.
        if (s.edit == &M::RNazwa && QString::fromUtf8(s.text) == "Kowal") {
            for (QRadioButton* r : {main->ZOtwarte, main->ZZamkniete, main->DOtwarte, main->DZamkniete,
                                    main->DWszystkie, main->ZWszystkie}) {
                r->click();
                expectTodaysLists("Kowal and " + r->objectName());
            }
        }
        if (s.edit == &M::ZNazwa && QString::fromUtf8(s.text) == "Nowak") {
            for (QRadioButton* r : {main->ZZOtwarte, main->ZZZamkniete, main->ZZWszystkie}) {
                r->click();
                expectTodaysLists("Nowak and " + r->objectName());
            }
        }
        // Clears before the next strip, so the strips never combine.
        clearAll();
    }
    expectNoMessages();
}

TEST_F(ListEquivalenceTest, EachPeriodAndADateRangeGiveTodaysRows) {
    // The period buttons below work on the year 2024.
    platform::setTextAndCall(main->RRok, QStringLiteral("2024"), [this] { main->ROKClick(); });
    // Each period button down in turn, then a name filter within it.
    for (QAbstractButton* b : main->GrupaOkresu->Buttons()) {
        if (b == main->Zak) continue;
        b->click();
        expectTodaysLists(b->objectName());
        ListsFixture::typeText(main->RNazwa, QStringLiteral("Ko"));
        expectTodaysLists(b->objectName() + " Ko");
        clearAll();
    }
    // The last button clicked down once more releases it: the whole register.
    main->GrupaOkresu->Down()->click();
    expectTodaysLists("no period");
    // A range over the turn of a year, its upper day included.
    messages->expectModal("TZakresDat", [](QDialog* dlg) {
        auto* d = static_cast<TZakresDat*>(dlg);
        d->MCOd->setSelectedDate(QDate(2023, 11, 20));
        d->MCDo->setSelectedDate(QDate(2024, 2, 7));
        d->OK->click();
    });
    main->Zak->click();
    // The range must be confirmed for the range line to apply.
    ASSERT_TRUE(main->Zak->isChecked());
    expectTodaysLists("range");
    ListsFixture::typeText(main->ZNazwa, QStringLiteral("Ś"));
    expectTodaysLists("range Ś");
    // The client list follows the period while the setting is off.
    regWriteInt("ZawszePokazujKlientowZCalejBazy", 0);
    main->ROK->click();
    expectTodaysLists("ROK, clients in the period");
    expectNoMessages();
}

TEST_F(ListEquivalenceTest, EveryAdvancedCriterionGivesTodaysRowsInEachList) {
    // A date of a document of the register, typed as its digits into the masked edit.
    platform::formats().DateSeparator = '-';
    const QString data = scalar("SELECT DokumentData FROM Repertorium WHERE DokumentData IS NOT NULL LIMIT 1");
    ASSERT_EQ(data.size(), 10);
    QString cyfry = data;
    cyfry.remove('-');
    // The client with the most orders, so the KId criterion matches many rows.
    const QString busy = scalar("SELECT Id_Klient FROM Zlecenie GROUP BY Id_Klient ORDER BY count(*) DESC LIMIT 1");

    using Fill = std::function<void(S*)>;
    // The builders wrap a member pointer into a Fill that acts on whichever dialog searchOn opens.
    auto text = [](QLineEdit* S::*edit, QString value) {
        return Fill([edit, value](S* d) { (d->*edit)->setText(value); });
    };
    auto check = [](QRadioButton* S::*radio) { return Fill([radio](S* d) { (d->*radio)->setChecked(true); }); };
    auto choose = [](QComboBox* S::*box, int index) {
        return Fill([box, index](S* d) { (d->*box)->setCurrentIndex(index); });
    };
    const std::vector<std::pair<const char*, Fill>> criteria = {
        {"KId", text(&S::KId, busy)},
        {"KId without orders", text(&S::KId, "9001")},
        {"Nazwisko", text(&S::Nazwisko, "Kowalsk")},
        {"Nazwisko and KId",
         [&](S* d) {
             d->KId->setText(busy);
             d->Nazwisko->setText("K");
         }},
        {"Ulica", text(&S::Ulica, "ks")},
        {"Dom", text(&S::Dom, "1")},
        {"Lokal", text(&S::Lokal, "2")},
        {"KodPocztowy", text(&S::KodPocztowy, "00-")},
        {"Miejscowosc", text(&S::Miejscowosc, "łódź")},
        {"Wojewodztwo", text(&S::Wojewodztwo, "MAZ")},
        {"Kraj", text(&S::Kraj, "pol")},
        {"Nip", text(&S::Nip, "5")},
        {"Regon", text(&S::Regon, "1")},
        {"OsobaKontaktowa", text(&S::OsobaKontaktowa, "Ma")},
        {"Telefon", text(&S::Telefon, "2")},
        {"Fax", text(&S::Fax, "3")},
        {"Email", text(&S::Email, "klientka1")},
        {"several client fields",
         [](S* d) {
             d->Nazwisko->setText("N");
             d->Miejscowosc->setText("W");
             d->Dom->setText("1");
         }},
        {"ZId", text(&S::ZId, "77")},
        {"RodzajZlecenia Pisemne", choose(&S::RodzajZlecenia, 1)},
        {"RodzajZlecenia Ustne", choose(&S::RodzajZlecenia, 2)},
        {"RodzajZlecenia Odmowa", choose(&S::RodzajZlecenia, 3)},
        {"ZNumer", text(&S::ZNumer, "12")},
        {"ZOtwarte", check(&S::ZOtwarte)},
        {"ZZamkniete", check(&S::ZZamkniete)},
        {"RId", text(&S::RId, "100")},
        {"DOtwarte", check(&S::DOtwarte)},
        {"DZamkniete", check(&S::DZamkniete)},
        {"RNumer", text(&S::RNumer, "40")},
        {"RNumerId", text(&S::RNumerId, "400")},
        {"DokumentOznaczenie", text(&S::DokumentOznaczenie, "12")},
        {"DokumentInstytucja", text(&S::DokumentInstytucja, "Sąd")},
        {"DokumentData", [cyfry](S* d) { QTest::keyClicks(d->DokumentData, cyfry); }},
        {"Czynnosc 0", choose(&S::Czynnosc, 0)},
        {"Czynnosc 3", choose(&S::Czynnosc, 3)},
        {"Czynnosc 4", choose(&S::Czynnosc, 4)},
        {"Czynnosc 5", choose(&S::Czynnosc, 5)},
        {"Kategoria", choose(&S::Kategoria, 7)},
        {"Jezyk", choose(&S::Jezyk, 2)},
        {"client and entry criteria",
         [](S* d) {
             d->Nazwisko->setText("W");
             d->DZamkniete->setChecked(true);
             d->Czynnosc->setCurrentIndex(1);
         }},
    };
    // Each page with the class name of the dialog its search opens.
    const std::pair<QWidget*, const char*> pages[] = {{main->Repertorium, "TRepertoriumSZaawansowane"},
                                                      {main->Zlecenia, "TZlecenieSZaawansowane"},
                                                      {main->Klienci, "TKlientSZaawansowane"}};
    // Every criterion is applied on all three pages before one clearAll, so later comparisons run
    // with all three dialogs holding it.
    for (const auto& [name, fill] : criteria) {
        for (const auto& [page, dialog] : pages) {
            searchOn(page, dialog, fill);
            expectTodaysLists(QString::fromUtf8(name) + " in " + dialog);
        }
        clearAll();
    }
    // One comparison per criterion and page: 40 criteria give 120.
    EXPECT_EQ(compared, int(criteria.size()) * 3);
    expectNoMessages();
}

TEST_F(ListEquivalenceTest, EachColumnTitleSortGivesTodaysOrderOfEqualRowsToo) {
    struct Sort {
        platform::TDBGrid* M::*grid;
        const char* field;
    };
    const Sort sorts[] = {
        {&M::GRepertorium, "numerall"},  {&M::GRepertorium, "numer"},     {&M::GRepertorium, "rok"},
        {&M::GRepertorium, "skrot"},     {&M::GRepertorium, "zamkniete"}, {&M::GRepertorium, "dokumentinstytucja"},
        {&M::GRepertorium, "kategoria"}, {&M::GZlecenie, "Rok"},          {&M::GZlecenie, "Zamkniete"},
        {&M::GZlecenie, "Nazwisko"},     {&M::GZlecenie, "Telefon"},      {&M::GZlecenie, "DataPrzyjecia"},
        {&M::GZlecenie, "DataWydania"},  {&M::GZlecenie, "DoZaplaty"},    {&M::GKlient, "Nazwisko"},
        {&M::GKlient, "Miejscowosc"},    {&M::GKlient, "Kraj"},           {&M::GKlient, "Ulica"},
    };
    for (const Sort& s : sorts) {
        // Each way, over the whole register and with a name filter on each list.
        for (int way = 0; way < 2; ++way) {
            // Two clicks on the same title, one comparison after each, cover both directions; the
            // row-by-row check also pins the order of rows with equal values.
            ListsFixture::clickTitle(main->*s.grid, QString::fromLatin1(s.field));
            expectTodaysLists(QStringLiteral("%1 %2").arg(s.field).arg(way));
        }
        // The filters are typed while the last sort is still in effect.
        ListsFixture::typeText(main->RNazwa, QStringLiteral("W"));
        ListsFixture::typeText(main->ZNazwa, QStringLiteral("K"));
        ListsFixture::typeText(main->KNazwa, QStringLiteral("N"));
        expectTodaysLists(QStringLiteral("%1 with names").arg(s.field));
        clearAll();
    }
    expectNoMessages();
}

// The plans of the searches with a client criterion: the database starts from the clients
// that match and reaches their orders and entries through the indexes, instead of reading
// every entry or order.
TEST_F(ListEquivalenceTest, SearchesWithAClientCriterionStartFromTheMatchingClients) {
    // Opens its own connection to the database file, prepares the list's statement translated by
    // jetToSqlite under EXPLAIN QUERY PLAN, and joins the detail column (index 3) of every plan
    // row.
    auto plan = [this](const platform::TQuery* q) {
        sqlite3* db = platform::openSqlite(databaseFile);
        const QByteArray sql = ("EXPLAIN QUERY PLAN " + platform::jetToSqlite(q->SQL.Text())).toUtf8();
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        QStringList out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out.join('\n');
    };
    // The table must be reached through the named index and never scanned whole, while Klient is
    // the table that is scanned.
    auto expectFromClients = [&](const platform::TQuery* q, const char* table, const char* index) {
        const QString p = plan(q);
        EXPECT_FALSE(p.contains(QStringLiteral("SCAN %1").arg(table))) << p.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("SEARCH %1 USING INDEX %2").arg(table, index))) << p.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("SCAN Klient"))) << p.toStdString();
    };
    ListsFixture::typeText(main->RNazwa, QStringLiteral("Kow"));
    expectFromClients(main->QRepertorium, "Repertorium", "Repertorium_Zlecenie");
    ListsFixture::typeText(main->ZNazwa, QStringLiteral("Kow"));
    expectFromClients(main->QZlecenia, "Zlecenie", "Zlecenie_Klient");
    // Nazwisko is cleared so that the town is the only client criterion.
    searchOn(main->Repertorium, "TRepertoriumSZaawansowane", [](S* d) {
        d->Nazwisko->clear();
        d->Miejscowosc->setText("Łódź");
    });
    expectFromClients(main->QRepertorium, "Repertorium", "Repertorium_Zlecenie");
    expectNoMessages();
}

} // namespace
