#pragma once
// A small register for the list tests: four clients (one without orders), six orders over two
// years (one without entries, one whose client row is missing), seven entries of all three
// kinds and the numbering seed row; and readers of what the three grids show.
#include <QHeaderView>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include "app/URepertorium.h"
#include "app/UStatusBar.h"
#include "platform/Format.h"
#include "platform/Grid.h"
#include "support/AppFixture.h"

namespace liststest {

// Clients by name, as the client grid shows them.
inline const QString A = QStringLiteral("Żółkiewski Stanisław");
inline const QString B = QStringLiteral("O'Brien Ltd");
inline const QString C = QStringLiteral("Łukasz Nowak");
inline const QString D = QStringLiteral("Ślusarczyk Ewa");

class ListsFixture : public testsupport::AppFixture {
public:
    void SetUp() override {
        AppFixture::SetUp();
        fillRegister();
    }

    void fillRegister() {
        exec(
            "INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia'), "
            "(2, 'Świadectwo'), (3, 'Dyplom')");
        exec(
            "INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest, Stawka) VALUES "
            "(1, 'PL-DE', 'polski', 'niemiecki', 40), (2, 'EN-PL', 'angielski', 'polski', 35)");
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Ulica, Dom, Lokal, KodPocztowy, Miejscowosc, "
            "Wojewodztwo, Kraj, NIP, REGON, OsobaKontaktowa, Telefon, Fax, Email, Uwagi) VALUES "
            "(1, 'Żółkiewski Stanisław', 'Długa', '5', '2', '00-950', 'Warszawa', 'mazowieckie', "
            "'Polska', '111-222-33-44', '012345678', 'Anna Nowicka', '22 111 11 11', '22 111 11 12', "
            "'zolkiewski@example.pl', 'stały klient'), "
            "(2, 'O''Brien Ltd', 'Main Street', '10', '', 'D02', 'Dublin', 'Leinster', 'Irlandia', "
            "'IE9999999', '', 'Sean Murphy', '+353 1 555', '+353 1 556', 'office@obrien.ie', ''), "
            "(3, 'Łukasz Nowak', 'Piotrkowska', '100', '7', '90-001', 'Łódź', 'łódzkie', 'Polska', "
            "'725-000-00-00', '100200300', '', '42 630 00 00', '', 'lukasz@nowak.pl', ''), "
            "(4, 'Ślusarczyk Ewa', 'Krótka', '1', '', '30-001', 'Kraków', 'małopolskie', 'Polska', "
            "'', '', '', '12 000 00 00', '', 'ewa@example.pl', '')");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, "
            "DataWydania, DoZaplaty, Zamkniete, Zaplacone) VALUES "
            "(1, 1, 1, 1, 2025, '2025-03-10', '2025-03-20', 150.5, 1, 1), "
            "(2, 2, 2, 2, 2025, '2025-12-05', '2026-01-10', 300, 0, 0), "
            "(3, 1, 1, 1, 2026, '2026-03-01', '2026-03-31', NULL, 0, 0), "
            "(4, 3, 3, 2, 2026, '2026-04-01', '2026-04-02', 0, 1, 1), "
            "(5, 3, 1, 3, 2026, '2026-11-30', '2026-12-01', 20, 0, 0), "
            "(6, 99, 1, 4, 2026, '2026-05-05', '2026-05-06', 10, 0, 0)");
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, "
            "Czynnosc, Id_Kategoria, Id_Jezyk, DokumentOznaczenie, DokumentInstytucja, DokumentData, "
            "Zamkniete, PisemneLiczbaStron, PobraneWynagrodzenie) VALUES "
            "(1, 1, 1, 1, 2025, 1, 0, 1, 1, 'AB-123', 'USC Warszawa', '12 03 2001', 1, 2, 100), "
            "(2, 1, 1, 2, 2025, 2, 2, 2, 2, 'XY-9', 'Uniwersytet Łódzki', '01-07-1999', 0, 1, 50.5), "
            "(3, 2, 2, 3, 2025, 3, 4, 0, 0, NULL, NULL, NULL, 1, 0, 300), "
            "(4, 3, 1, 1, 2026, 4, 1, 1, 2, 'CD-77', 'Sąd Okręgowy', '15-02-2026', 0, 3, NULL), "
            "(5, 4, 3, 2, 2026, 5, 5, 0, 0, NULL, NULL, NULL, 1, 0, NULL), "
            "(6, 3, 1, 3, 2026, 6, 3, 3, 1, 'ab-500', 'Urząd Skarbowy', '28-02-2026', 1, 4, 80), "
            "(7, 6, 1, 4, 2026, 7, 0, 1, 1, 'QQ-1', 'Bank', '01-01-2020', 0, 1, 10)");
        // The numbering seed row: order 0, no kind.
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Numer, Rok, NumerAll) "
            "VALUES (8, 0, 0, 2026, 0)");
    }

    // The texts a grid shows in the column of that field, top to bottom.
    static QStringList shown(platform::TDBGrid* grid, const QString& field) {
        QStringList out;
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->columnField(c) == field) column = c;
        EXPECT_GE(column, 0) << field.toStdString();
        if (column < 0) return out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->data(grid->model()->index(r, column)).toString();
        return out;
    }
    // The register list by running number ("Numer Id").
    QStringList rejestr() const { return shown(main->GRepertorium, QStringLiteral("numerall")); }
    // The order list as number/year.
    QStringList zlecenia() const {
        const QStringList numbers = shown(main->GZlecenie, QStringLiteral("Zlecenie"));
        const QStringList years = shown(main->GZlecenie, QStringLiteral("Rok"));
        QStringList out;
        for (int i = 0; i < numbers.size() && i < years.size(); ++i) out << numbers[i] + "/" + years[i];
        return out;
    }
    QStringList klienci() const { return shown(main->GKlient, QStringLiteral("Nazwisko")); }

    // A click on a column title, as the header reports it.
    static void clickTitle(platform::TDBGrid* grid, const QString& field) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->columnField(c) == field) {
                emit grid->horizontalHeader()->sectionClicked(c);
                return;
            }
        ADD_FAILURE() << "no column " << field.toStdString();
    }

    // Types a text into an edit letter by letter (a letter outside ASCII is inserted as the
    // keyboard's input method would).
    static void typeText(QLineEdit* edit, const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 128) QTest::keyClick(edit, ch.toLatin1());
            else edit->insert(QString(ch));
        }
    }

    // The date separator as the status-bar clock leaves it (its first tick sets a blank; the
    // fixture keeps the clock stopped, so it stays so).
    void pinDateSeparator(QChar separator) { platform::formats().DateSeparator = separator; }

    QString panel1() const { return main->SB->PanelText(1); }
};

} // namespace liststest
