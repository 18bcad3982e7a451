// The register printout walks the register list from its first row to its last without the
// work of a move to each row (the similar documents asked again, the information panel
// refilled): the list, its current row, the similar documents and the information panel end as
// a walk that moved the list row by row leaves them, whatever the layout.
#include <gtest/gtest.h>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include "app/URepertorium.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "support/AppFixture.h"

using testsupport::AppFixture;

namespace {

class PrintoutWalkTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        exec("INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia')");
        exec(
            "INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest, Stawka) VALUES (1, 'PL-DE', 'polski', 'niemiecki', 40)");
        exec("INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc) VALUES (1, 'Żółkiewski Stanisław', 'Łódź')");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, Zamkniete, Zaplacone) "
            "VALUES (1, 1, 1, 1, 2026, '2026-03-01', '2026-03-10', 1, 1), (2, 1, 1, 2, 2026, '2026-04-01', '2026-04-20', 0, 0)");
        // Five entries of one category and language pair, so that each has other similar
        // documents; their pages, fees and states differ from row to row.
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "Id_Kategoria, Id_Jezyk, DokumentInstytucja, Zamkniete, PisemneLiczbaStron, PisemneLiczbaEgzemplarzy, "
            "PobraneWynagrodzenie) VALUES "
            "(1, 1, 1, 1, 2026, 1, 0, 1, 1, 'USC', 1, 2, 1, 80), (2, 1, 1, 2, 2026, 2, 1, 1, 1, 'Sąd', 1, 3, 2, 120.5), "
            "(3, 2, 1, 3, 2026, 3, 0, 1, 1, 'Bank', 0, 1, 1, NULL), (4, 2, 1, 4, 2026, 4, 2, 1, 1, 'Urząd', 1, 7, 3, 280), "
            "(5, 2, 1, 5, 2026, 5, 3, 1, 1, 'Szkoła', 1, 4, 1, 160)");
        exec("INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Numer, Rok, NumerAll) VALUES (6, 0, 0, 2026, 0)");
        main = startProgram();
        main->System->setCurrentWidget(main->Repertorium);
    }

    // What the user sees of the register list and of what follows its current row.
    QStringList state() const {
        QStringList similar;
        for (int r = 0; r < main->QInne->RecordCount(); ++r)
            similar << main->QInne->cellText(r, main->QInne->FieldIndex("NumerAll"));
        return {QString::number(main->QRepertorium->RecNo()),
                QString::number(main->GRepertorium->currentIndex().row()),
                main->Stan->text(),
                main->Termin->text(),
                main->LiczbaStron->text(),
                main->LiczbaEgzemplarzy->text(),
                main->Wynagrodzenie->text(),
                similar.join(',')};
    }
};

TEST_F(PrintoutWalkTest, PrintoutLeavesTheListAndItsPanelsAsARowByRowWalkDoes) {
    for (int layout = 0; layout < 3; ++layout) {
        for (int start : {0, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", from row " << start);
            regWriteInt("WydrukRepertorium", layout);
            main->QRepertorium->SetRecNo(start);
            const QStringList before = state();
            QSignalSpy moves(main->QRepertorium, &platform::TQuery::currentChanged);
            QSignalSpy similarAsked(main->QInne, &platform::TQuery::opened);
            main->PodgladRepertoriumClick();
            const QStringList printed = state();
            // Once for the row the walk ends on, not once a row.
            EXPECT_EQ(moves.count(), 1);
            EXPECT_EQ(similarAsked.count(), 1);

            // The same list walked as a user moving down it would.
            main->QRepertorium->SetRecNo(start);
            EXPECT_EQ(state(), before);
            for (main->QRepertorium->First(); !main->QRepertorium->Eof(); main->QRepertorium->Next()) {
            }
            EXPECT_EQ(printed, state());
            EXPECT_EQ(printed[0], "4");
            EXPECT_EQ(printed[4], "2"); // the pages of the last row, the first entry
        }
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
