// "Dodaj dokument do zlecenia": one more document for the current order of the orders list,
// numbered in the order's year, the order opened again, the other entries left alone.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/UDokumentDodaj.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

// Adds documents to orders written straight into the database, and reads back each order's entries
// as one text.
class AddDocumentTest : public OrdersFixture {
protected:
    // An order entered outside the program, with entries "Numer/NumerAll" of its year.
    int order(int numer, int rok, int rodzaj, bool zamkniete, double doZaplaty, const QStringList& entries) {
        // QString::arg fills every %3 with the year, so rok 2025 also gives the dates '2025-05-05'
        // and '2025-05-06'.
        exec(QString("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, Id_Klient, DataPrzyjecia, DataWydania, REC_TMP, "
                     "Zamkniete, DoZaplaty) VALUES (%1, %2, %3, %4, '%3-05-05', '%3-05-06', 0, %5, %6)")
                 .arg(rodzaj)
                 .arg(numer)
                 .arg(rok)
                 .arg(klientId)
                 .arg(zamkniete ? 1 : 0)
                 .arg(doZaplaty));
        // The largest id is the order just inserted.
        const int id = idOf("SELECT max(Id_Zlecenie) FROM Zlecenie");
        // Each "Numer/NumerAll" is split by section, e.g. "56/1199" gives Numer 56 and NumerAll
        // 1199; the entries are closed, priced 100 and marked 'stary', and only written orders
        // (rodzaj 1) get the English pair and the birth-certificate category, others 0.
        for (const QString& e : entries)
            exec(QString("INSERT INTO Repertorium (Rodzaj, Numer, NumerAll, Rok, Id_Zlecenie, Id_Jezyk, Id_Kategoria, "
                         "DokumentOznaczenie, PobraneWynagrodzenie, Zamkniete) VALUES (%1, %2, %3, %4, %5, %6, %7, "
                         "'stary', 100, 1)")
                     .arg(rodzaj)
                     .arg(e.section('/', 0, 0))
                     .arg(e.section('/', 1, 1))
                     .arg(rok)
                     .arg(id)
                     .arg(rodzaj == 1 ? jezykAng : 0)
                     .arg(rodzaj == 1 ? katAkt : 0));
        return id;
    }
    // Shows every order and makes the one with this id the current row.
    void makeCurrent(int id) {
        // All orders are shown so closed ones are in the list; the loop makes the matching row
        // current and the ASSERT checks the current row is that order.
        main->findChild<QAction*>("PokazWszystkieZlecenia")->trigger();
        platform::TQuery* q = main->QZlecenia;
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex("Id_Zlecenie")) == QString::number(id)) q->SetRecNo(r);
        ASSERT_EQ(q->FieldByName("Id_Zlecenie").AsInteger(), id);
    }
    void addToCurrent(const std::function<void(TDokumentDodaj*)>& script,
                      const char* control = "DodajDokumentDoZlecenia") {
        messages->expectModal("TDokumentDodaj", [script](QDialog* d) { script(static_cast<TDokumentDodaj*>(d)); });
        main->findChild<QAction*>(control)->trigger();
    }
    QString entries(int id) {
        // "Numer/NumerAll/Rok/Zamkniete/mark" of each entry of the order, oldest first, joined by
        // spaces.
        return scalar(
            "SELECT group_concat(Numer || '/' || NumerAll || '/' || Rok || '/' || Zamkniete || '/' || "
            "DokumentOznaczenie, ' ') FROM (SELECT * FROM Repertorium WHERE Id_Zlecenie=" +
            QString::number(id) + " ORDER BY Id_Repertorium)");
    }
};

TEST_F(AddDocumentTest, DocumentOfAnOlderOrderTakesItsYearsNextNumberAndReopensIt) {
    // The new entry of the 2025 order must take Numer 58, one past 57, the largest of 2025, and
    // NumerAll 1201, one past 1200, the largest existing one.
    startSeeded(1199, 0);
    const int old = order(3, 2025, 1, true, 200, {"56/1199", "57/1200"});
    order(1, 2026, 1, true, 50, {"4/1198"});
    makeCurrent(old);
    writeFile(outside + "wlasny.doc", "own");
    QStringList seen;
    addToCurrent([&](TDokumentDodaj* d) {
        // Title, button text and the template button's visibility are recorded here and checked
        // after the dialog closes.
        seen << d->windowTitle() << d->Dodaj->text() << (d->SzablonWybierz->isVisible() ? "template" : "no template");
        DocumentInput doc;
        doc.oznaczenie = "NOWY-'1'";
        doc.uwagi = "odpis";
        doc.czynnosc = 3;
        doc.szablon = outside + "wlasny.doc"; // not used here
        doc.priced = true;                    // prices typed are not stored
        doc.strony = "10";
        doc.stawka = "12";
        fillDocument(d, doc);
        d->Dodaj->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(seen, (QStringList{"Dodaj dokument do zlecenia", "Dodaj", "template"}));
    EXPECT_EQ(entries(old), "56/1199/2025/1/stary 57/1200/2025/1/stary 58/1201/2025/0/NOWY-'1'");
    // Czynnosc 3 and the typed date are kept (stored as "12-03-2007"), yet the chosen template,
    // the 10 typed pages and the pay are not: Szablon and PobraneWynagrodzenie stay null,
    // PisemneLiczbaStron 0.
    EXPECT_EQ(scalar(
                  "SELECT Rodzaj || '|' || Czynnosc || '|' || Id_Jezyk || '|' || Id_Kategoria || '|' || "
                  "DokumentInstytucja || '|' || DokumentData || '|' || DokumentUwagi || '|' || ifnull(Szablon, 'none') "
                  "|| '|' || ifnull(PisemneLiczbaStron, 'none') || '|' || ifnull(PobraneWynagrodzenie, 'none') "
                  "FROM Repertorium WHERE NumerAll=1201"),
              QString("1|3|%1|%2|USC Kraków|12-03-2007|odpis|none|0|none").arg(jezykAng).arg(katAkt));
    // The order is open again; what it is due is not touched; the other order is left alone.
    EXPECT_EQ(scalar("SELECT Zamkniete || '/' || printf('%.2f', DoZaplaty) FROM Zlecenie WHERE Id_Zlecenie=" +
                     QString::number(old)),
              "0/200.00");
    // The 2026 order is still the only one of that year and stays closed with 50.00 due.
    EXPECT_EQ(scalar("SELECT group_concat(Zamkniete || '/' || printf('%.2f', DoZaplaty)) FROM Zlecenie WHERE Rok=2026"),
              "1/50.00");
    // The document from the language pair's template, in the order's year.
    EXPECT_EQ(readFile(programFolder + "Data/2025/58-2025.doc"), QByteArray("{\\rtf1 szablon angielski}"));
    // No 2026 folder is made: the document goes only under the order's year.
    EXPECT_FALSE(QDir(programFolder + "Data/2026").exists());
    // The lists are open again and show the new entry.
    bool listed = false;
    // The register list must hold the new entry, found by its NumerAll 1201.
    for (int r = 0; r < main->QRepertorium->RecordCount(); ++r)
        listed = listed || main->QRepertorium->cellText(r, main->QRepertorium->FieldIndex("NumerAll")) == "1201";
    EXPECT_TRUE(listed);
}

TEST_F(AddDocumentTest, YearWithoutEntriesStartsAtOneAndTheActivityIsKept) {
    // Seeded 10/5, an empty 2024 order gets Numer 1 and 2 in 2024 and NumerAll 11 and 12.
    startSeeded(10, 5);
    // The Russian pair has no template file under Data/Szablony.
    exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('ROS', 'rosyjski', 'polski')");
    const int id = order(1, 2024, 1, false, 0, {});
    makeCurrent(id);
    QStringList activities;
    // From the menu, then from the order list's popup.
    for (const char* control : {"DodajDokumentDoZlecenia", "Dodajdokumentdozlecenia2"})
        addToCurrent(
            [&](TDokumentDodaj* d) {
                // The activity shown on opening: the default the first time, the one chosen before
                // (index 1) the second time.
                activities << d->Czynnosc->currentText();
                DocumentInput doc;
                doc.jezyk = "rosyjski -> polski"; // no template file: no document, no message
                doc.czynnosc = 1;
                fillDocument(d, doc);
                d->Dodaj->click();
            },
            control);
    // No message box for the missing template.
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(activities, (QStringList{QString::fromUtf8("Sporządzenie i poświadczenie"),
                                       QString::fromUtf8("Sprawdzenie i poświadczenie")}));
    EXPECT_EQ(entries(id), "1/11/2024/0/AU-1 2/12/2024/0/AU-1");
    // The year's folder is made even though no document is written into it.
    EXPECT_TRUE(QDir(programFolder + "Data/2024").exists());
    EXPECT_FALSE(fileExists(programFolder + "Data/2024/1-2024.doc"));
}

TEST_F(AddDocumentTest, AFileUnderTheNewEntrysNameIsKeptAndNamed) {
    startSeeded(1199, 0);
    const int id = order(3, 2025, 1, true, 200, {"57/1200"});
    // Work of the translator's under the name the next entry of 2025 gets.
    writeFile(programFolder + "Data/2025/58-2025.doc", "tłumaczenie");
    makeCurrent(id);
    addToCurrent([&](TDokumentDodaj* d) {
        fillDocument(d, DocumentInput{});
        d->Dodaj->click();
    });
    EXPECT_EQ(entries(id), "57/1200/2025/1/stary 58/1201/2025/0/AU-1");
    EXPECT_EQ(readFile(programFolder + "Data/2025/58-2025.doc"), QByteArray("tłumaczenie"));
    // The entry is still added; one "Uwaga" box tells that the file was left unchanged.
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].text,
              "Dokument został dodany do zlecenia, lecz nie można zapisać dokumentu wpisu:\n" + programFolder +
                  "Data/2025/58-2025.doc: plik o tej nazwie już istnieje i pozostał bez zmian");
}

TEST_F(AddDocumentTest, CancellingStoresNothing) {
    startSeeded();
    const int id = order(1, 2026, 1, true, 10, {"1/1"});
    makeCurrent(id);
    addToCurrent([&](TDokumentDodaj* d) {
        fillDocument(d, DocumentInput{});
        d->Dodaj->click();
    });
    // Neither Anuluj nor closing the window stores an entry.
    for (const QString way : {"Anuluj", "frame"})
        addToCurrent([&](TDokumentDodaj* d) {
            fillDocument(d, DocumentInput{});
            if (way == "Anuluj") d->Anuluj->click();
            else d->close();
        });
    // Only the entry added before the loop is new; no document for a third entry exists.
    EXPECT_EQ(entries(id), "1/1/2026/1/stary 2/2/2026/0/AU-1");
    EXPECT_FALSE(fileExists(programFolder + "Data/2026/3-2026.doc"));
}

TEST_F(AddDocumentTest, NothingHappensWithoutACurrentWrittenOrder) {
    startSeeded();
    auto* command = main->findChild<QAction*>("DodajDokumentDoZlecenia");
    // No order at all.
    command->trigger();
    EXPECT_TRUE(messages->modalsShown.isEmpty());
    // An oral order and a refusal are current in turn.
    for (int rodzaj : {2, 3}) {
        // An oral order and a refusal with entries "2/2" and "3/3" in turn.
        const int id = order(rodzaj, 2026, rodzaj, true, 0, {QString("%1/%1").arg(rodzaj)});
        makeCurrent(id);
        command->trigger();
        EXPECT_TRUE(messages->modalsShown.isEmpty()) << rodzaj;
    }
    // No written entry exists at all after the failed attempts.
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj=1"), "0");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
