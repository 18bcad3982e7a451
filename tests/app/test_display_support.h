/*
 * Opens the register and order lists with fixed SELECT statements, gives the grids their column
 * layouts when they have none, and finds grid columns and list rows by field. Each open closes the
 * query, clears its SQL, adds the statement's lines and opens it again, so a call replaces the
 * list rather than extending it. Tests call ensureColumns through start() before opening the
 * lists, and columnOf and rowOf then turn field names and values into the indices the grid and the
 * delegate use.
 */
#pragma once
// Test data and list statements shared by the display, shell and menu tests: the register and
// order lists are opened with the statements the searches build, so that the display can be
// checked before (and independently of) the searches themselves.
#include <QString>
#include <ostream>
#include "app/URepertorium.h"
#include "platform/Database.h"
#include "platform/Grid.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace displaytest {

// The register list's statement, with an optional condition line and its usual order.
inline void openRegister(TRepertoriumTlumacza* w, const QString& condition = QString(),
                         const QString& order = QStringLiteral("ORDER BY Repertorium.id_repertorium ASC")) {
    // Closing and clearing first makes each call replace the previous statement instead of adding
    // to it.
    platform::TQuery* q = w->QRepertorium;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT distinct Repertorium.id_repertorium,repertorium.PobraneWynagrodzenieJednostkowe,"
        "repertorium.PobraneWynagrodzenieDokument,repertorium.PobraneWynagrodzenieDodatkowe, repertorium.Flaga,"));
    q->SQL.Add(QStringLiteral(
        "Repertorium.numerall,Repertorium.skreslone, Repertorium.rodzaj, Repertorium.czynnosc, Jezyk.JezykSrc, "
        "Jezyk.JezykDest, Klient.id_klient, Klient.nazwisko, Klient.miejscowosc, Klient.ulica, Klient.dom, "
        "Klient.lokal, Zlecenie.numer as Zlecenie, Zlecenie.Zaplacone, Zlecenie.DataPrzyjecia, Zlecenie.DataWydania, "
        "Repertorium.id_repertorium,Repertorium.id_zlecenie,Repertorium.id_kategoria,Repertorium.id_jezyk,"
        "Repertorium.numer as numer,Repertorium.rok as rok,jezyk.skrot as skrot, jezyk.stawka, "
        "Repertorium.zamkniete as zamkniete,Repertorium.dokumentoznaczenie as dokumentoznaczenie,"
        "Repertorium.dokumentinstytucja as dokumentinstytucja,Repertorium.dokumentdata as dokumentdata,"
        "Repertorium.dokumentuwagi,Kategoria.kategoria as kategoria, Repertorium.PisemneLiczbaStron, "
        "Repertorium.PisemneLiczbaEgzemplarzy, Repertorium.UstneMiejsce,Repertorium.UstneZakres,"
        "Repertorium.UstneCzasTrwania, Repertorium.PobraneWynagrodzenie, Repertorium.OdmowaPrzyczyna"));
    q->SQL.Add(QStringLiteral(
        "FROM (((Repertorium LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) "
        "LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk) LEFT JOIN Zlecenie ON "
        "Repertorium.Id_Zlecenie = Zlecenie.Id_Zlecenie) LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"));
    // The condition is appended right after this line, so it has to start with AND, e.g. "AND
    // Repertorium.Id_Zlecenie=1"; entries with Rodzaj 0 or less are never listed.
    q->SQL.Add(QStringLiteral("WHERE Repertorium.Rodzaj>0"));
    if (!condition.isEmpty()) q->SQL.Add(condition);
    // The sort line always comes last; passing a descending order makes row 0 the entry with the
    // highest key.
    q->SQL.Add(order);
    q->Open();
}

// The order list: every order with its client, the order number as "Zlecenie".
inline void openOrders(TRepertoriumTlumacza* w, const QString& condition = QString()) {
    platform::TQuery* q = w->QZlecenia;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT Zlecenie.id_zlecenie, Zlecenie.Rodzaj, Zlecenie.Zaplacone, Klient.id_klient, Klient.Nazwisko, "
        "Klient.Telefon, Zlecenie.Zamkniete, Zlecenie.Numer as Zlecenie, Zlecenie.Rok, Zlecenie.DataPrzyjecia, "
        "Zlecenie.DataWydania, Zlecenie.DoZaplaty, Zlecenie.Faktura, count(*) as dok"));
    // count(*) counts the joined rows, so an order without entries still gets one row, with dok 1.
    q->SQL.Add(
        QStringLiteral("FROM (Zlecenie LEFT JOIN Repertorium ON Zlecenie.Id_Zlecenie = Repertorium.Id_Zlecenie) "
                       "LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"));
    // Requiring equal client ids drops orders whose client row is missing, so the LEFT JOIN on
    // Klient acts as a plain match.
    q->SQL.Add(QStringLiteral("WHERE Zlecenie.id_klient=Klient.id_klient"));
    if (!condition.isEmpty()) q->SQL.Add(condition);
    // Every selected column other than the count is grouped, which keeps one row per order.
    q->SQL.Add(QStringLiteral(
        "GROUP BY Zlecenie.id_zlecenie, Zlecenie.Rodzaj, Zlecenie.Zaplacone, Klient.id_klient, Klient.Nazwisko, "
        "Klient.Telefon, Zlecenie.Zamkniete, Zlecenie.Numer, Zlecenie.Rok, Zlecenie.DataPrzyjecia, "
        "Zlecenie.DataWydania, Zlecenie.DoZaplaty, Zlecenie.Faktura"));
    q->SQL.Add(QStringLiteral("ORDER BY Zlecenie.id_zlecenie ASC"));
    q->Open();
}

// The grids' columns as the lists lay them out (set here only while the lists have none).
inline void ensureColumns(TRepertoriumTlumacza* w) {
    // Layouts are only set on an empty grid, so layouts already set are kept. The position in
    // these lists is the column index columnOf returns, e.g. Flaga is column 0 of the register
    // grid.
    if (w->GRepertorium->queryModel()->columns().empty())
        w->GRepertorium->setColumns({{"Flaga", "Flaga", 17},
                                     {"numerall", "Numer Id", 50},
                                     {"numer", "Numer", 45},
                                     {"rok", "Rok", 40},
                                     {"nazwisko", "Zleceniodawca", 110},
                                     {"skrot", "Tłumaczenie", 60},
                                     {"zamkniete", "Stan", 17},
                                     {"dokumentinstytucja", "Instytucja sporządzająca", 110},
                                     {"dokumentoznaczenie", "Oznaczenie dokumentu", 90},
                                     {"kategoria", "Nazwa dokumentu", 90},
                                     {"dokumentdata", "Data dokumentu", 80},
                                     {"JezykSrc", "Język dokumentu", 70},
                                     {"czynnosc", "Czynność", 170},
                                     {"PisemneLiczbaStron", "Liczba stron", 50},
                                     {"PisemneLiczbaEgzemplarzy", "Liczba egzemplarzy", 50},
                                     {"UstneMiejsce", "Ustne miejsce", 80},
                                     {"UstneZakres", "Ustne zakres", 80},
                                     {"UstneCzasTrwania", "Ustne czas trwania", 80},
                                     {"PobraneWynagrodzenie", "Wynagrodzenie", 80},
                                     {"OdmowaPrzyczyna", "Przyczyna odmowy", 80},
                                     {"DataWydania", "Data wydania/realizacji", 100},
                                     {"DataPrzyjecia", "Data przyjecia", 100}});
    // Only the amount, invoice and document count columns give an alignment; the others use the
    // grid's default.
    if (w->GZlecenie->queryModel()->columns().empty())
        w->GZlecenie->setColumns({{"Zlecenie", "Zlecenie", 50},
                                  {"Rok", "Rok", 40},
                                  {"Zamkniete", "Stan", 17},
                                  {"Nazwisko", "Nazwisko imię / Firma", 140},
                                  {"Telefon", "Telefon", 80},
                                  {"DataPrzyjecia", "Data przyjecia", 100},
                                  {"DataWydania", "Data wydania", 100},
                                  {"DoZaplaty", "Do zapłaty", 70, Qt::AlignRight | Qt::AlignVCenter},
                                  {"Faktura", "Faktura", 60, Qt::AlignRight | Qt::AlignVCenter},
                                  {"Dok", "Dokumenty", 60, Qt::AlignCenter}});
}

// The grid column that shows a field (letter case ignored), -1 when none.
inline int columnOf(platform::TDBGrid* grid, const QString& field) {
    // The first column whose field name matches, ignoring letter case, wins, so "flaga" and
    // "Flaga" find the same column.
    const auto& cols = grid->queryModel()->columns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].FieldName.compare(field, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// The row of a list whose field has this integer value, -1 when none.
inline int rowOf(platform::TQuery* q, const QString& field, qint64 value) {
    // Scans the list's rows in order, comparing each value as an integer, and returns the first
    // match.
    const int c = q->FieldIndex(field);
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->cellInt(r, c) == value) return r;
    return -1;
}

} // namespace displaytest
