// A confirmation whose storing fails in the database (here a full disk at the commit): nothing
// of the command is stored and no number stays held; the box says that it was not stored and
// why; the dialog comes back with everything typed in it and its number. Confirming once room
// is made stores it under that number; cancelling leaves no gap, in this run and after the next
// start, also when the cancelling itself cannot be stored. An order that cannot even be begun
// is said so, and leaves nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>
#include "EntriesFixture.h"
#include "app/Startup.h"
#include "orders/DateMaskEdit.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZlecenieZmien.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "platform/Database.h"
#include "platform/Handlers.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"
#include "support/StoreFailure.h"

using orderstest::DocumentInput;
using orderstest::EntriesFixture;
using orderstest::typeInto;

namespace {

class StoreFailureTest : public EntriesFixture {
protected:
    void SetUp() override {
        EntriesFixture::SetUp();
        // An order to add a document to, and an entry of each kind to change.
        stored = order(1);
        written101 = written(stored, 101);
        const int ustne = order(2, 2);
        oral102 = oral(ustne, 102);
        refusal103 = refusal(order(3, 3), 103);
        // An entry of each kind to close, each beside another open one of its order; numbered
        // below the others, so that the next numbers stay as they were.
        written90 = written(stored, 90);
        oral92 = oral(ustne, 92);
        ustneZlecenie = ustne;
        exec(
            "INSERT INTO Klient (Nazwisko, Imie, Miejscowosc, Ulica, Dom, Lokal, Telefon) "
            "VALUES ('Nowak', 'Anna', 'Gdańsk', 'Morska', '1', '2', '500600700')");
        nowakId = idOf("SELECT Id_Klient FROM Klient WHERE Nazwisko='Nowak'");
        writeFile(doc(101), "przekład 101");
        writeFile(outside + "skan.pdf", "skan");
    }

    // A disk so full that no commit of the database fits on it, while the record of file work
    // (a few short lines) still does.
    static std::shared_ptr<void> fullDisk() { return std::make_shared<testsupport::FileSizeLimit>(2048); }

    // Everything the register holds, row by row.
    QString state() {
        return scalar(
                   "SELECT group_concat(Id_Zlecenie || '/' || ifnull(Numer, '-') || '/' || REC_TMP || '/' || "
                   "ifnull(Id_Klient, '-') || '/' || ifnull(DoZaplaty, '-') || '/' || Zamkniete || '/' || "
                   "Zaplacone || '/' || DataWydania, ';') FROM Zlecenie") +
               "\n" +
               scalar(
                   "SELECT group_concat(Id_Repertorium || '/' || Id_Zlecenie || '/' || Rodzaj || '/' || "
                   "ifnull(Numer, '-') || '/' || ifnull(NumerAll, '-') || '/' || ifnull(DokumentOznaczenie, '-') "
                   "|| '/' || ifnull(UstneMiejsce, '-') || '/' || ifnull(OdmowaPrzyczyna, '-') || '/' || "
                   "Zamkniete || '/' || ifnull(PobraneWynagrodzenie, '-'), ';') FROM Repertorium");
    }
    int nextOrder() { return scalar("SELECT ifnull(max(Numer), 0) + 1 FROM Zlecenie WHERE Rok=2026").toInt(); }
    int nextEntry() { return scalar("SELECT max(Numer) + 1 FROM Repertorium WHERE Rok=2026").toInt(); }
    QString record() { return programFolder + "travenko.journal"; }
    QString orderFolder(int numer) { return programFolder + QString("Data/2026/Z-%1-2026/").arg(numer); }

    // One command that stores what its dialog holds: how it is started, what the user types,
    // what must be there when the dialog comes back, its two buttons, the first line of its
    // box, how many order and register numbers it gives, and what it stores under them.
    struct Road {
        const char* what;
        QString dialog;
        std::function<void()> start;
        std::function<void(QDialog*)> type;
        std::function<void(QDialog*, int order)> expectTyped;
        std::function<QPushButton*(QDialog*)> confirm, cancel;
        QString notStored;
        int orders = 0, entries = 0;
        std::function<void(int order, int entry)> expectStored;
    };
    std::vector<Road> roads() {
        auto action = [this](const char* name) { return [this, name] { main->findChild<QAction*>(name)->trigger(); }; };
        auto change = [this](int id) {
            return [this, id] {
                selectEntry(id);
                choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
            };
        };
        auto orderRow = [this](int numer) {
            return row("Zlecenie",
                       "REC_TMP || '/' || Id_Klient || '/' || printf('%.2f', DoZaplaty) || '/' || "
                       "Zamkniete || '/' || Zaplacone || '/' || DataWydania",
                       QString("Rok=2026 AND Numer=%1").arg(numer));
        };
        auto entryOf = [this](int numer, const QString& columns) {
            return row("Repertorium", columns, QString("Rok=2026 AND Numer=%1").arg(numer));
        };
        return {
            {"Nowe zlecenie", "TZlecenie", action("FunkcjeNoweZlecenie"),
             [this](QDialog* d) {
                 auto* z = static_cast<TZlecenie*>(d);
                 pickClient(z, "Kow");
                 z->SpeedButton2->click(); // ready the day after tomorrow
                 addDocument(z, priced("AU-1", "2", "30", "00"));
                 DocumentInput second;
                 second.oznaczenie = "AU-2";
                 addDocument(z, second);
                 attach(z, outside + "skan.pdf");
             },
             [this](QDialog* d, int o) {
                 auto* z = static_cast<TZlecenie*>(d);
                 EXPECT_EQ(z->Numer->text(), QString("%1-2026").arg(o));
                 EXPECT_EQ(z->NazwiskoImie->text(), "Kowalski Jan");
                 EXPECT_EQ(z->DataWydania->date(), QDate(2026, 12, 17));
                 EXPECT_EQ(z->ASK->RecordCount(), 2);
                 ASSERT_EQ(z->LV->topLevelItemCount(), 1);
                 EXPECT_EQ(z->LV->topLevelItem(0)->text(0), "skan.pdf");
                 EXPECT_EQ(readFile(temp + "skan.pdf"), QByteArray("skan"));
             },
             [](QDialog* d) { return static_cast<TZlecenie*>(d)->SpeedButton7; },
             [](QDialog* d) { return static_cast<TZlecenie*>(d)->SpeedButton8; }, "Zlecenie nie zostało zapisane.", 1,
             2,
             [=, this](int o, int e) {
                 EXPECT_EQ(orderRow(o), QString("0/%1/60.00/0/0/2026-12-17").arg(klientId));
                 EXPECT_EQ(entryOf(e, "DokumentOznaczenie || '/' || printf('%.2f', PobraneWynagrodzenie)"),
                           "AU-1/60.00");
                 EXPECT_EQ(entryOf(e + 1, "DokumentOznaczenie"), "AU-2");
                 EXPECT_TRUE(fileExists(doc(e)));
                 EXPECT_TRUE(fileExists(doc(e + 1)));
                 EXPECT_EQ(readFile(orderFolder(o) + "skan.pdf"), QByteArray("skan"));
             }},
            {"Nowe zlecenie (1 dokument)", "TZlecenie1", action("FunkcjeNoweZlecenie1"),
             [this](QDialog* d) {
                 auto* z = static_cast<TZlecenie1*>(d);
                 pickClient(z->SpeedButton3, "Kow");
                 z->SpeedButton1->click(); // ready tomorrow
                 fillDocument(z, priced("AU-77", "3", "20", "50"));
                 messages->chooseFile(outside + "skan.pdf");
                 z->PDodaj->click();
             },
             [this](QDialog* d, int) {
                 auto* z = static_cast<TZlecenie1*>(d);
                 EXPECT_EQ(z->NazwiskoImie->text(), "Kowalski Jan");
                 EXPECT_EQ(z->DataWydania->date(), QDate(2026, 12, 16));
                 EXPECT_EQ(z->DokumentOznaczenie->text(), "AU-77");
                 EXPECT_EQ(z->DokumentInstytucja->text(), "USC Kraków");
                 EXPECT_EQ(z->ZLStron->text(), "3");
                 EXPECT_EQ(z->ZRazem->text() + "," + z->ZRazemGr->text(), "61,50");
                 EXPECT_EQ(z->LV->topLevelItemCount(), 1);
                 EXPECT_EQ(readFile(temp + "skan.pdf"), QByteArray("skan"));
             },
             [](QDialog* d) { return static_cast<TZlecenie1*>(d)->ZlecenieDodaj; },
             [](QDialog* d) { return static_cast<TZlecenie1*>(d)->ZlecenieAnuluj; }, "Zlecenie nie zostało zapisane.",
             1, 1,
             [=, this](int o, int e) {
                 EXPECT_EQ(orderRow(o), QString("0/%1/61.50/0/0/2026-12-16").arg(klientId));
                 EXPECT_EQ(entryOf(e, "DokumentOznaczenie || '/' || printf('%.2f', PobraneWynagrodzenie)"),
                           "AU-77/61.50");
                 EXPECT_TRUE(fileExists(doc(e)));
                 EXPECT_EQ(readFile(orderFolder(o) + "skan.pdf"), QByteArray("skan"));
             }},
            {"Dodaj dokument do zlecenia", "TDokumentDodaj",
             [this] {
                 selectOrder(stored);
                 main->findChild<QAction*>("DodajDokumentDoZlecenia")->trigger();
             },
             [this](QDialog* d) {
                 DocumentInput doc;
                 doc.oznaczenie = "AU-78";
                 doc.uwagi = "odpis";
                 fillDocument(static_cast<TDokumentDodaj*>(d), doc);
             },
             [](QDialog* d, int) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 EXPECT_EQ(dd->DokumentOznaczenie->text(), "AU-78");
                 EXPECT_EQ(dd->DokumentUwagi->text(), "odpis");
                 EXPECT_EQ(dd->Kategoria->currentText(), "Akt urodzenia");
             },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Dodaj; },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Anuluj; },
             "Dokument nie został dodany do zlecenia.", 0, 1,
             [=, this](int, int e) {
                 EXPECT_EQ(entryOf(e, "Id_Zlecenie || '/' || DokumentOznaczenie || '/' || DokumentUwagi"),
                           QString("%1/AU-78/odpis").arg(stored));
                 EXPECT_TRUE(fileExists(doc(e)));
             }},
            {"Zlecenie tłumaczenia ustnego", "TZlecenieUstne", action("Nowezlecenietlumaczeniaustnego1"),
             [this](QDialog* d) {
                 auto* z = static_cast<TZlecenieUstne*>(d);
                 pickClient(z->SpeedButton3, "Kow");
                 typeInto(z->UstneMiejsce, "Sąd Okręgowy");
                 typeInto(z->UstneZakres, "rozprawa");
                 z->Ukonczone->click();
                 typeInto(z->UstneCzasTrwania, "2");
                 typeInto(z->ZPWynagrodzenie, "150");
             },
             [](QDialog* d, int o) {
                 auto* z = static_cast<TZlecenieUstne*>(d);
                 EXPECT_EQ(z->Numer->text(), QString("%1-2026").arg(o));
                 EXPECT_EQ(z->NazwiskoImie->text(), "Kowalski Jan");
                 EXPECT_EQ(z->UstneMiejsce->text(), "Sąd Okręgowy");
                 EXPECT_EQ(z->UstneZakres->text(), "rozprawa");
                 EXPECT_TRUE(z->Ukonczone->isChecked());
                 EXPECT_EQ(z->UstneCzasTrwania->text(), "2");
                 EXPECT_EQ(z->ZPWynagrodzenie->text(), "150");
             },
             [](QDialog* d) { return static_cast<TZlecenieUstne*>(d)->Zapisz; },
             [](QDialog* d) { return static_cast<TZlecenieUstne*>(d)->SpeedButton8; }, "Zlecenie nie zostało zapisane.",
             1, 1,
             [=, this](int o, int e) {
                 EXPECT_EQ(orderRow(o), QString("0/%1/150.00/1/0/2026-12-15").arg(klientId));
                 EXPECT_EQ(entryOf(e, "Rodzaj || '/' || UstneMiejsce || '/' || UstneZakres"),
                           "2/Sąd Okręgowy/rozprawa");
             }},
            {"Odmowa tłumaczenia", "TOdmowaZlecenia", action("Odmowat1"),
             [this](QDialog* d) {
                 auto* z = static_cast<TOdmowaZlecenia*>(d);
                 pickClient(z->SpeedButton3, "Kow");
                 typeInto(z->PrzyczynaOdmowy, "brak czasu");
             },
             [](QDialog* d, int o) {
                 auto* z = static_cast<TOdmowaZlecenia*>(d);
                 EXPECT_EQ(z->Numer->text(), QString("%1-2026").arg(o));
                 EXPECT_EQ(z->NazwiskoImie->text(), "Kowalski Jan");
                 EXPECT_EQ(z->PrzyczynaOdmowy->text(), "brak czasu");
             },
             [](QDialog* d) { return static_cast<TOdmowaZlecenia*>(d)->SpeedButton7; },
             [](QDialog* d) { return static_cast<TOdmowaZlecenia*>(d)->SpeedButton8; }, "Odmowa nie została zapisana.",
             1, 1,
             [=, this](int o, int e) {
                 EXPECT_EQ(row("Zlecenie", "REC_TMP || '/' || Id_Klient || '/' || Zamkniete || '/' || Zaplacone",
                               QString("Rok=2026 AND Numer=%1").arg(o)),
                           QString("0/%1/1/1").arg(klientId));
                 EXPECT_EQ(entryOf(e, "Rodzaj || '/' || OdmowaPrzyczyna"), "3/brak czasu");
             }},
            // "Zmień wpis" gives no number; a written entry renumbered takes its document along.
            {"Zmień wpis (dokument)", "TDokumentDodaj", change(written101),
             [](QDialog* d) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 dd->Numer->setText("120");
                 typeInto(dd->DokumentOznaczenie, "AU-101b");
             },
             [](QDialog* d, int) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 EXPECT_EQ(dd->Numer->text(), "120");
                 EXPECT_EQ(dd->DokumentOznaczenie->text(), "AU-101b");
             },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Dodaj; },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Anuluj; }, "Wpis nie został zmieniony.", 0, 0,
             [this](int, int) {
                 EXPECT_EQ(entry(written101, "Numer || '/' || DokumentOznaczenie"), "120/AU-101b");
                 EXPECT_EQ(readFile(doc(120)), QByteArray("przekład 101"));
                 EXPECT_FALSE(fileExists(doc(101)));
             }},
            {"Zmień wpis (ustny)", "TZmienUstne", change(oral102),
             [](QDialog* d) { typeInto(static_cast<TZmienUstne*>(d)->UstneMiejsce, "Sąd Rejonowy"); },
             [](QDialog* d, int) { EXPECT_EQ(static_cast<TZmienUstne*>(d)->UstneMiejsce->text(), "Sąd Rejonowy"); },
             [](QDialog* d) { return static_cast<TZmienUstne*>(d)->Zmien; },
             [](QDialog* d) { return static_cast<TZmienUstne*>(d)->SpeedButton1; }, "Wpis nie został zmieniony.", 0, 0,
             [this](int, int) { EXPECT_EQ(entry(oral102, "UstneMiejsce"), "Sąd Rejonowy"); }},
            {"Zmień wpis (odmowa)", "TZmienOdmowe", change(refusal103),
             [](QDialog* d) { typeInto(static_cast<TZmienOdmowe*>(d)->Odmowa, "brak tłumacza"); },
             [](QDialog* d, int) { EXPECT_EQ(static_cast<TZmienOdmowe*>(d)->Odmowa->text(), "brak tłumacza"); },
             [](QDialog* d) { return static_cast<TZmienOdmowe*>(d)->Zmien; },
             [](QDialog* d) { return static_cast<TZmienOdmowe*>(d)->SpeedButton1; }, "Wpis nie został zmieniony.", 0, 0,
             [this](int, int) { EXPECT_EQ(entry(refusal103, "OdmowaPrzyczyna"), "brak tłumacza"); }},
            // The document dialog inside "Nowe zlecenie": its row goes into the order's
            // placeholder; the order is entered afterwards, and its entry numbered.
            {"Nowe zlecenie: Dodaj", "TDokumentDodaj", inNewOrder([](TZlecenie* z) { z->BDodaj->click(); }),
             [this](QDialog* d) {
                 DocumentInput doc = priced("AU-5", "2", "30", "00");
                 doc.instytucja = "USC Gdańsk";
                 doc.data = "01022020";
                 doc.uwagi = "odpis";
                 doc.razem = "75"; // the total typed over by hand
                 fillDocument(static_cast<TDokumentDodaj*>(d), doc);
             },
             [](QDialog* d, int) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 EXPECT_EQ(dd->windowTitle(), "Dodaj dokument");
                 EXPECT_EQ(typedDocument(dd),
                           "AU-5|USC Gdańsk|01-02-2020|odpis|Akt urodzenia|angielski -> polski|"
                           "0 0 00 2 30 00 60 00 75 00");
             },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Dodaj; },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Anuluj; }, "Dokument nie został zapisany.", 1, 1,
             [=, this](int o, int e) {
                 EXPECT_EQ(entryOf(e, storedDocument), "AU-5/USC Gdańsk/01-02-2020/odpis/2/30.00/60.00/75.00/1");
                 EXPECT_EQ(orderRow(o), QString("0/%1/75.00/1/0/2026-12-15").arg(klientId));
             }},
            {"Nowe zlecenie: Popraw dokument", "TDokumentDodaj", inNewOrder([this](TZlecenie* z) {
                 // A document added first, then corrected.
                 messages->modals.push_front({"TDokumentDodaj", [this](QDialog* d) {
                                                  auto* dd = static_cast<TDokumentDodaj*>(d);
                                                  fillDocument(dd, priced("AU-6", "2", "30", "00"));
                                                  dd->Dodaj->click();
                                              }});
                 z->BDodaj->click();
                 z->BZmien->click();
             }),
             [](QDialog* d) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 typeInto(dd->DokumentOznaczenie, "AU-6b");
                 typeInto(dd->DokumentInstytucja, "USC Gdańsk");
                 typeInto(dd->DokumentUwagi, "kopia");
                 typeInto(dd->ZLStron, "4");
                 typeInto(dd->ZRazem, "130");
                 typeInto(dd->ZRazemGr, "50");
             },
             [](QDialog* d, int) {
                 auto* dd = static_cast<TDokumentDodaj*>(d);
                 EXPECT_EQ(dd->windowTitle(), "Popraw dokument");
                 EXPECT_TRUE(dd->LSzablon->isHidden());
                 EXPECT_EQ(typedDocument(dd),
                           "AU-6b|USC Gdańsk|12-03-2007|kopia|Akt urodzenia|angielski -> polski|"
                           "0 0 00 4 30 00 120 00 130 50");
             },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Dodaj; },
             [](QDialog* d) { return static_cast<TDokumentDodaj*>(d)->Anuluj; }, "Dokument nie został zapisany.", 1, 1,
             [=, this](int o, int e) {
                 EXPECT_EQ(entryOf(e, storedDocument), "AU-6b/USC Gdańsk/12-03-2007/kopia/4/30.00/120.00/130.50/0");
                 EXPECT_EQ(orderRow(o), QString("0/%1/130.50/0/0/2026-12-15").arg(klientId));
                 EXPECT_FALSE(DokumentDodaj->LSzablon->isHidden());
             }},
            // Closing: the entry and its order's roll-up; a total typed over by hand stays.
            {"Wyceń/zakończ dokument (pisemny)", "TZakoncz", closeEntry(written90),
             [](QDialog* d) {
                 auto* z = static_cast<TZakoncz*>(d);
                 typeInto(z->ZLStron, "3");
                 typeInto(z->ZStawka, "20");
                 typeInto(z->ZStawkaGr, "50");
                 typeInto(z->ZLDodEgzemplarzy, "1");
                 typeInto(z->ZLEgzemplarzy, "5");
                 typeInto(z->ZRazem, "70");
                 typeInto(z->ZRazemGr, "00");
             },
             [](QDialog* d, int) {
                 auto* z = static_cast<TZakoncz*>(d);
                 EXPECT_EQ(z->ZOznaczenie->text(), "AU-90");
                 EXPECT_EQ(pricingOf(z), "1 5 00 3 20 50 61 50 70 00");
                 EXPECT_TRUE(z->OK->isEnabled());
             },
             [](QDialog* d) { return static_cast<TZakoncz*>(d)->OK; },
             [](QDialog* d) { return static_cast<TZakoncz*>(d)->Anuluj; }, "Wpis nie został zamknięty.", 0, 0,
             [this](int, int) {
                 EXPECT_EQ(entry(written90,
                                 "Zamkniete || '/' || PisemneLiczbaStron || '/' || PisemneLiczbaEgzemplarzy || '/' || "
                                 "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '/' || "
                                 "printf('%.2f', PobraneWynagrodzenieDokument) || '/' || "
                                 "printf('%.2f', PobraneWynagrodzenieDodatkowe) || '/' || "
                                 "printf('%.2f', PobraneWynagrodzenie)"),
                           "1/3/2/20.50/61.50/5.00/70.00");
                 // The roll-up: the sum of the order's fees, the order still open.
                 EXPECT_EQ(orderOf(stored, "printf('%.2f', DoZaplaty) || '/' || Zamkniete"), "70.00/0");
             }},
            {"Wyceń/zakończ dokument (ustny)", "TZakonczUstne", closeEntry(oral92),
             [](QDialog* d) {
                 auto* z = static_cast<TZakonczUstne*>(d);
                 typeInto(z->Miejsce, "Sąd Rejonowy");
                 typeInto(z->Zakres, "przesłuchanie");
                 typeInto(z->CzasTrwania, "3");
                 typeInto(z->ZPWynagrodzenie, "240");
                 typeInto(z->ZPWynagrodzenieGr, "50");
             },
             [](QDialog* d, int) {
                 auto* z = static_cast<TZakonczUstne*>(d);
                 EXPECT_EQ(QStringList({z->Miejsce->text(), z->Zakres->text(), z->CzasTrwania->text(),
                                        z->ZPWynagrodzenie->text(), z->ZPWynagrodzenieGr->text()})
                               .join("|"),
                           "Sąd Rejonowy|przesłuchanie|3|240|50");
                 EXPECT_TRUE(z->OK->isEnabled());
             },
             [](QDialog* d) { return static_cast<TZakonczUstne*>(d)->OK; },
             [](QDialog* d) { return static_cast<TZakonczUstne*>(d)->Anuluj; }, "Wpis nie został zamknięty.", 0, 0,
             [this](int, int) {
                 EXPECT_EQ(entry(oral92,
                                 "Zamkniete || '/' || UstneMiejsce || '/' || UstneZakres || '/' || "
                                 "UstneCzasTrwania || '/' || printf('%.2f', PobraneWynagrodzenie)"),
                           "1/Sąd Rejonowy/przesłuchanie/3/240.50");
                 EXPECT_EQ(orderOf(ustneZlecenie, "printf('%.2f', DoZaplaty) || '/' || Zamkniete"), "240.50/0");
             }},
            {"Zmień dane zlecenia", "TZlecenieZmien",
             [this] {
                 selectOrder(stored);
                 choose(main->MenuZlecenia, "ZmieDaneZlecenia");
             },
             [this](QDialog* d) {
                 auto* z = static_cast<TZlecenieZmien*>(d);
                 pickClient(z->SpeedButton3, "Now");
                 z->DataPrzyjecia->setDate(QDate(2026, 12, 10));
                 z->DataWydania->setDate(QDate(2026, 12, 20));
             },
             [this](QDialog* d, int) {
                 auto* z = static_cast<TZlecenieZmien*>(d);
                 EXPECT_EQ(z->id_klient->text(), QString::number(nowakId));
                 EXPECT_EQ(z->NazwiskoImie->text(), "Nowak Anna");
                 EXPECT_EQ(z->DataPrzyjecia->date(), QDate(2026, 12, 10));
                 EXPECT_EQ(z->DataWydania->date(), QDate(2026, 12, 20));
             },
             [](QDialog* d) { return static_cast<TZlecenieZmien*>(d)->Zmien; },
             [](QDialog* d) { return static_cast<TZlecenieZmien*>(d)->Anuluj; }, "Dane zlecenia nie zostały zmienione.",
             0, 0,
             [this](int, int) {
                 EXPECT_EQ(orderOf(stored, "Id_Klient || '/' || DataPrzyjecia || '/' || DataWydania"),
                           QString("%1/2026-12-10/2026-12-20").arg(nowakId));
             }},
        };
    }
    // "Nowe zlecenie" with `inside` done in its dialog first; the order is then entered (its
    // client chosen) when the document dialog was last confirmed, else cancelled with all
    // that its placeholder holds.
    std::function<void()> inNewOrder(const std::function<void(TZlecenie*)>& inside) {
        return [this, inside] {
            messages->modals.push_front({"TZlecenie", [this, inside](QDialog* d) {
                                             auto* z = static_cast<TZlecenie*>(d);
                                             inside(z);
                                             if (DokumentDodaj->Odp->text() != "1") {
                                                 z->SpeedButton8->click();
                                                 return;
                                             }
                                             pickClient(z, "Kow");
                                             z->SpeedButton7->click();
                                         }});
            main->findChild<QAction*>("FunkcjeNoweZlecenie")->trigger();
        };
    }
    // "Wyceń/zakończ dokument" of the entry.
    std::function<void()> closeEntry(int id) {
        return [this, id] {
            selectEntry(id);
            choose(main->MenuRepertorium, "ZamknijDokument");
        };
    }
    // What the document dialog holds: its description, then its ten pricing fields.
    static QString typedDocument(TDokumentDodaj* d) {
        return QStringList({d->DokumentOznaczenie->text(), d->DokumentInstytucja->text(), d->DokumentData->Text(),
                            d->DokumentUwagi->text(), d->Kategoria->currentText(), d->Jezyk->currentText(),
                            pricingOf(d)})
            .join("|");
    }
    template <class Dialog>
    static QString pricingOf(const Dialog* d) {
        QStringList out;
        for (const QLineEdit* e : {d->ZLDodEgzemplarzy, d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, d->ZLStron, d->ZStawka,
                                   d->ZStawkaGr, d->ZPWynagrodzenie, d->ZPWynagrodzenieGr, d->ZRazem, d->ZRazemGr})
            out << e->text();
        return out.join(" ");
    }
    static inline const QString storedDocument =
        "DokumentOznaczenie || '/' || DokumentInstytucja || '/' || DokumentData || '/' || DokumentUwagi || '/' || "
        "PisemneLiczbaStron || '/' || printf('%.2f', PobraneWynagrodzenieJednostkowe) || '/' || "
        "printf('%.2f', PobraneWynagrodzenieDokument) || '/' || printf('%.2f', PobraneWynagrodzenie) || '/' || "
        "Zamkniete";
    QString orderOf(int id, const QString& columns) {
        return row("Zlecenie", columns, "Id_Zlecenie=" + QString::number(id));
    }
    QString entry(int id, const QString& columns) {
        return row("Repertorium", columns, "Id_Repertorium=" + QString::number(id));
    }

    // Runs `road` on a full disk: the box, then the dialog again with everything typed and
    // nothing of it stored; `second` answers that showing (the disk as it then is up to it).
    void failOnce(const Road& road, int o, const std::function<void(QDialog*, std::shared_ptr<void>&)>& second) {
        testsupport::confirmOnFullDisk(*messages,
                                       {road.dialog, road.type, road.confirm, road.notStored,
                                        [this] { return state(); },
                                        [&](QDialog* again) {
                                            road.expectTyped(again, o);
                                            // Nothing of its file work left announced or done.
                                            EXPECT_FALSE(QFileInfo::exists(record()));
                                            EXPECT_FALSE(QDir(orderFolder(o)).exists());
                                        }},
                                       fullDisk, road.start, second);
    }

    // Every dialog came as scripted, and every script ran.
    void expectScriptsDone() {
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
        EXPECT_TRUE(messages->modals.empty());
    }

    // The next start, as after the user ends the program.
    void restart() {
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
        messages->clearRecord();
        startProgram();
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        messages->clearRecord();
    }
    // `road` entered once there is room, as the user types it (`before` looks at its dialog
    // first): stored under order `o` and entry `e`.
    void enterStored(const Road& road, int o, int e, const std::function<void(QDialog*)>& before = {}) {
        messages->clearRecord();
        messages->expectModal(road.dialog, [&](QDialog* d) {
            if (before) before(d);
            road.type(d);
            road.confirm(d)->click();
        });
        road.start();
        expectScriptsDone();
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        road.expectStored(o, e);
    }
    // The numbers an order and its entry get next, seen through the refusal stored now.
    void expectNextNumbers(int o, int e) {
        messages->clearRecord();
        const Road refusal = roads()[4];
        messages->expectModal(refusal.dialog, [&](QDialog* d) {
            refusal.type(d);
            refusal.confirm(d)->click();
        });
        refusal.start();
        expectScriptsDone();
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(scalar("SELECT Numer FROM Zlecenie WHERE Rok=2026 ORDER BY Id_Zlecenie DESC LIMIT 1"),
                  QString::number(o));
        EXPECT_EQ(scalar("SELECT Numer FROM Repertorium WHERE Rok=2026 ORDER BY Id_Repertorium DESC LIMIT 1"),
                  QString::number(e));
    }

    int stored = 0, written101 = 0, oral102 = 0, refusal103 = 0;
    int written90 = 0, oral92 = 0, ustneZlecenie = 0, nowakId = 0;
};

TEST_F(StoreFailureTest, EachCommandWhoseStoringFailsComesBackAndStoresItUnderItsNumber) {
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        const int o = nextOrder(), e = nextEntry();
        failOnce(road, o, [&](QDialog* again, std::shared_ptr<void>& disk) {
            disk.reset(); // room made
            road.confirm(again)->click();
        });
        // Stored under the numbers it was shown with; the one box was the failure's.
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        road.expectStored(o, e);
        EXPECT_EQ(nextOrder(), o + road.orders);
        if (road.entries) {
            EXPECT_EQ(nextEntry(), e + road.entries);
        }
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "0");
        EXPECT_FALSE(QFileInfo::exists(record()));
    }
}

TEST_F(StoreFailureTest, CancelledOnceItsStoringFailedItLeavesNoGap) {
    const QString before = state();
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        failOnce(road, nextOrder(), [&](QDialog* again, std::shared_ptr<void>& disk) {
            disk.reset();
            road.cancel(again)->click();
        });
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        // Nothing of it is left, no placeholder holds a number.
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(QFileInfo::exists(record()));
    }
    EXPECT_EQ(readFile(doc(101)), QByteArray("przekład 101"));
    // The numbers are the next order's, in this run and after the next start.
    expectNextNumbers(4, 104);
    restart();
    expectNextNumbers(5, 105);
}

// Cancelling on the full disk cannot remove the order's placeholder: the box says that the order
// was not stored, that its number goes to the next order, and why; nothing of it is shown, and
// its number is still the next order's, whether that is entered in this run once room is made
// or after the next start.
TEST_F(StoreFailureTest, CancellingThatCannotBeStoredEitherLeavesNoGap) {
    const std::vector<Road> all = roads();
    const Road placeholders[] = {all[0], all[1], all[3], all[4]};
    for (const Road& road : placeholders) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        const int o = nextOrder(), e = nextEntry();
        int id = 0;
        failOnce(road, o, [&](QDialog* again, std::shared_ptr<void>&) {
            id = platform::tag(again);
            road.cancel(again)->click(); // the disk still full
        });
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 2u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[1].caption, "Uwaga");
        // The order is let go all the same, nothing is left to repeat: the reason of the same
        // failure as the confirmation's, its hint without the advice to repeat the command.
        const QStringList failed = messages->boxes[0].text.split('\n'); // what, "", why, advice, words
        ASSERT_EQ(failed.size(), 5) << messages->boxes[0].text.toStdString();
        const QString hint = "Sprawdź, czy dysk z bazą danych jest dostępny i czy jest na nim wolne miejsce";
        EXPECT_EQ(failed[3], hint + ", i powtórz polecenie.");
        EXPECT_EQ(messages->boxes[1].text, "Zlecenie nie zostało zapisane. Jego numer otrzyma następne zlecenie.\n\n" +
                                               failed[2] + "\n" + hint + ".\n" + failed[4])
            << messages->boxes[1].text.toStdString();
        selectOrder(stored);
        for (int r = 0; r < main->QZlecenia->RecordCount(); ++r)
            EXPECT_NE(main->QZlecenia->cellInt(r, main->QZlecenia->FieldIndex("id_zlecenie")), id);
        // Room made, the same command in this run takes the number.
        enterStored(road, o, e, [&](QDialog* d) { EXPECT_NE(platform::tag(d), id); });
        EXPECT_EQ(scalar(QString("SELECT count(*) FROM Zlecenie WHERE Id_Zlecenie=%1").arg(id)), "0");
    }
    // One more left so, with its two documents, then the next start.
    messages->clearRecord();
    const int o = nextOrder(), e = nextEntry();
    failOnce(all[0], o, [&](QDialog* again, std::shared_ptr<void>&) { all[0].cancel(again)->click(); });
    EXPECT_EQ(messages->boxes.size(), 2u);
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NULL"), "2");
    restart();
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NULL"), "0");
    expectNextNumbers(o, e);
}

// A cancel that cannot be stored lets the order go all the same: its box keeps the database's
// hint of what to check or close, without the advice to repeat the command. The causes are real:
// a file that may grow no more (the database's input or output fails), another program holding
// the database's write lock (the program's patience with it cut short, so that the test does not
// wait out its five seconds), a disk with no room left (the database on a file system of its own,
// filled; only where one can be mounted).
TEST_F(StoreFailureTest, CancelThatCannotBeStoredKeepsTheHintWithoutTheAdviceToRepeat) {
    const Road road = roads()[0];
    const QString notStored = "Zlecenie nie zostało zapisane. Jego numer otrzyma następne zlecenie.\n\n";
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> cause;
        QString why;
    };
    const auto busy = [this]() -> std::shared_ptr<void> {
        struct Holder {
            sqlite3* db = nullptr;
            sqlite3* program = nullptr;
            ~Holder() {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                sqlite3_busy_timeout(program, 5000);
            }
        };
        auto h = std::make_shared<Holder>();
        h->db = platform::openSqlite(databaseFile);
        h->program = main->Database->handle();
        sqlite3_busy_timeout(h->program, 0);
        EXPECT_EQ(sqlite3_exec(h->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        return h;
    };
    // The database moved onto a file system of its own with room for it and little more, the
    // program started again on it; the cause fills what room is left.
    std::unique_ptr<testsupport::OwnFileSystem> disk;
    const auto full = [&]() -> std::shared_ptr<void> {
        struct Filler {
            QString file;
            ~Filler() { QFile::remove(file); }
        };
        auto f = std::make_shared<Filler>();
        f->file = disk->path() + "/filler";
        QFile filler(f->file);
        EXPECT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return f;
    };
    const Case cases[] = {
        {"an input or output error", [] { return fullDisk(); },
         "Nie udało się odczytać lub zapisać pliku bazy danych.\n"
         "Sprawdź, czy dysk z bazą danych jest dostępny i czy jest na nim wolne miejsce.\n"
         "disk I/O error"},
        {"a busy database", busy,
         "Baza danych jest zajęta przez inny program.\n"
         "Zamknij inne programy, które z niej korzystają.\n"
         "database is locked"},
        {"a disk with no room", full,
         "Nie udało się zapisać danych w bazie: na dysku zabrakło miejsca.\n"
         "Zwolnij miejsce na dysku.\n"
         "database or disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.why.contains("zabrakło miejsca")) {
            disk = std::make_unique<testsupport::OwnFileSystem>("size=4m");
            if (!disk->ok()) GTEST_SKIP() << "no file system of its own can be mounted here";
            closeProgram();
            app::DestroyWindows();
            main = nullptr;
            moveDatabaseTo(disk->path());
            startProgram();
        }
        messages->clearRecord();
        const QString before = state();
        // The cause holds until the command has done with the dialog's answer.
        std::shared_ptr<void> cause;
        messages->expectModal(road.dialog, [&](QDialog* d) {
            road.type(d);
            cause = c.cause();
            road.cancel(d)->click();
        });
        road.start();
        cause.reset();
        expectScriptsDone();
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, notStored + c.why) << messages->boxes[0].text.toStdString();
        EXPECT_FALSE(messages->boxes[0].text.contains("powtórz")) << messages->boxes[0].text.toStdString();
        // The placeholder left waits for the next number: nothing of the order shows.
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "1");
        restart();
        EXPECT_EQ(state(), before);
    }
}

// A command that begins an order on a full disk cannot store its placeholder: no dialog opens,
// the "Uwaga" box says that the order could not be begun and why; nothing of it is left and no
// number is held, so once room is made the same command gives the order that number.
TEST_F(StoreFailureTest, OrderThatCannotBeBegunIsSaidAndLeavesNoGap) {
    const std::vector<Road> all = roads();
    const std::pair<Road, QString> beginnings[] = {
        {all[0], "Nie można rozpocząć nowego zlecenia."},
        {all[1], "Nie można rozpocząć nowego zlecenia."},
        {all[3], "Nie można rozpocząć nowego zlecenia."},
        {all[4], "Nie można rozpocząć nowej odmowy tłumaczenia."},
    };
    for (const auto& [road, notBegun] : beginnings) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        const int o = nextOrder(), e = nextEntry();
        const QString before = state();
        {
            const std::shared_ptr<void> disk = fullDisk();
            road.start();
        }
        EXPECT_TRUE(messages->modalsShown.isEmpty()) << messages->modalsShown.join(",").toStdString();
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_TRUE(messages->boxes[0].text.startsWith(notBegun + "\n\nNie udało się "))
            << messages->boxes[0].text.toStdString();
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(main->PorzuconeZlecenia.empty());
        // Room made, the same command takes the number.
        enterStored(road, o, e);
    }
}

// The entries of an order that was never stored (its confirmation and then its cancel failed on
// a full disk, its placeholder waits to be removed) are no part of the register: once room is
// made and the register list searched again, neither the list, the statistics under it nor the
// register printout shows them, so no command reaches them.
TEST_F(StoreFailureTest, EntriesOfAnOrderThatWasNotStoredAreNeverShown) {
    const Road road = roads()[0]; // two documents, AU-1 priced at 60,00
    failOnce(road, nextOrder(), [&](QDialog* again, std::shared_ptr<void>&) { road.cancel(again)->click(); });
    ASSERT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NULL"), "2");

    main->System->setCurrentWidget(main->Repertorium);
    main->ROK->click();
    platform::TQuery* q = main->QRepertorium;
    QStringList listed;
    for (int r = 0; r < q->RecordCount(); ++r) {
        EXPECT_FALSE(q->cellText(r, q->FieldIndex("numer")).isEmpty());
        listed << q->cellText(r, q->FieldIndex("dokumentoznaczenie"));
    }
    EXPECT_FALSE(listed.contains("AU-1")) << listed.join(",").toStdString();
    EXPECT_FALSE(listed.contains("AU-2")) << listed.join(",").toStdString();
    // Nor among the similar documents of any entry.
    ASSERT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer IS NULL AND Zamkniete=1"), "1");
    for (int r = 0; r < q->RecordCount(); ++r) {
        q->SetRecNo(r);
        for (int s = 0; s < main->QInne->RecordCount(); ++s)
            EXPECT_FALSE(main->QInne->cellText(s, main->QInne->FieldIndex("Numer")).isEmpty());
    }
    const QString stored2026 = scalar(
        "SELECT count(*) FROM Repertorium r JOIN Zlecenie z ON z.Id_Zlecenie=r.Id_Zlecenie WHERE z.REC_TMP=0 AND "
        "r.Rodzaj>0 AND strftime('%Y', z.DataPrzyjecia)='2026'");
    EXPECT_EQ(main->Wpisow->text(), QString::number(q->RecordCount()));
    EXPECT_EQ(main->Wpisow->text(), stored2026);
    EXPECT_EQ(main->Zlecen->text(),
              scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=0 AND strftime('%Y', DataPrzyjecia)='2026' AND "
                     "EXISTS (SELECT 1 FROM Repertorium r WHERE r.Id_Zlecenie=Zlecenie.Id_Zlecenie AND r.Rodzaj>0)"));

    messages->clearRecord();
    platform::guarded([this] { main->PodgladRepertoriumClick(); });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    QFile printout(programFolder + "repertorium.htm");
    ASSERT_TRUE(printout.open(QIODevice::ReadOnly));
    const QString page = QStringDecoder("windows-1250").decode(printout.readAll());
    // The placeholder's designations, not the stored entries' AU-101 to AU-103.
    EXPECT_FALSE(page.contains(QRegularExpression("AU-[12](?![0-9])")));
}

} // namespace
