// "&Nowe zlecenie" from the menu to the stored order: the placeholder order, the order dialog
// with its client, documents and attachments, the numbering of the entries, their documents,
// the order folder, the list refreshes, and cancelling.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include "OrdersFixture.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "dictionaries/URodzajDodaj.h"
#include "orders/DateMaskEdit.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZlecenie.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

class OrderEntryTest : public OrdersFixture {
protected:
    // The first column of every row of a query, in its order.
    QStringList rows(const QString& sql) {
        QStringList out;
        const int n = scalar("SELECT count(*) FROM (" + sql + ")").toInt();
        for (int i = 0; i < n; ++i) out << scalar(sql + " LIMIT 1 OFFSET " + QString::number(i));
        return out;
    }
    // The register's entries (the seed row left out), in id order, as "Numer/NumerAll/Rok".
    QStringList numbers() {
        return rows(
            "SELECT Numer || '/' || NumerAll || '/' || Rok FROM Repertorium WHERE Rodzaj>0 "
            "ORDER BY Id_Repertorium");
    }
    QStringList staged() { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // "Nowe zlecenie" that cannot be begun: no dialog, the "Uwaga" box that says so and `why`, and
    // no order left.
    void expectNotBegun(const QString& why) {
        main->findChild<QAction*>("FunkcjeNoweZlecenie")->trigger();
        EXPECT_TRUE(messages->modalsShown.isEmpty());
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, "Nie można rozpocząć nowego zlecenia.\n\n" + why);
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
    }
    bool listHas(platform::TQuery* q, const QString& field, const QString& value) {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex(field)) == value) return true;
        return false;
    }
};

TEST_F(OrderEntryTest, WrittenOrderWithTwoDocumentsIsNumberedFromTheSeedAndFiled) {
    startSeeded(5000, 100);
    // One tick of the status-bar clock, as after the first second of every real run: from now
    // on the date separator is a blank.
    main->TimerTimer();
    // A kind of translation made through the program without a reference document: its
    // template is a copy of Default.doc.
    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        const std::pair<QLineEdit*, const char*> typed[] = {{r->Skrot, "FR"},
                                                            {r->JezykZrodlowy, "francuski"},
                                                            {r->JezykDocelowy, "polski"},
                                                            {r->Stawka, "40"},
                                                            {r->StawkaGr, "00"},
                                                            {r->Ile, "1"},
                                                            {r->Jednostka, "strona"}};
        for (const auto& [edit, text] : typed) QTest::keyClicks(edit, text);
        ASSERT_TRUE(r->Zapisz->isEnabled());
        r->Zapisz->click();
    });
    main->findChild<QAction*>("NowyRodzaj")->trigger();
    const int jezykFr = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='FR'");
    ASSERT_GT(jezykFr, 0);
    writeFile(outside + "skan.pdf", "PDF");
    QString shownNumber;
    QStringList listed;
    newOrder([&](TZlecenie* z) {
        shownNumber = z->Numer->text();
        pickClient(z, "Kow");
        DocumentInput a = priced("AU-1", "10", "12", "50");
        a.kopie = "2";
        a.kopiaZl = "5";
        a.kopiaGr = "05";
        addDocument(z, a);
        DocumentInput b;
        b.jezyk = "francuski -> polski";
        b.kategoria = "Dyplom";
        b.oznaczenie = "DYP-7";
        b.czynnosc = 1;
        addDocument(z, b);
        attach(z, outside + "skan.pdf");
        for (int i = 0; i < z->LV->topLevelItemCount(); ++i) listed << z->LV->topLevelItem(i)->text(0);
        EXPECT_EQ(z->Zalacznikow->text(), "1");
        EXPECT_EQ(z->ASK->RecordCount(), 2);
        z->SpeedButton7->click();
    });

    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
    EXPECT_EQ(shownNumber, "1-2026");
    EXPECT_EQ(listed, QStringList{"skan.pdf"});
    // The order: the client, today's dates, no longer a placeholder, the amount due, open
    // because its second document is not priced yet.
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "1");
    EXPECT_EQ(scalar("SELECT Numer || '/' || Rok || '/' || Rodzaj || '/' || Id_Klient || '/' || REC_TMP || '/' || "
                     "Zamkniete || '/' || DataPrzyjecia || '/' || DataWydania || '/' || REC_DATA FROM Zlecenie"),
              QString("1/2026/1/%1/0/0/2026-12-15/2026-12-15/2026-12-15").arg(klientId));
    EXPECT_EQ(scalar("SELECT printf('%.2f', DoZaplaty) FROM Zlecenie"), "135.10");
    // The entries: consecutive numbers of the year, running numbers from the seed.
    EXPECT_EQ(numbers(), (QStringList{"101/5001/2026", "102/5002/2026"}));
    EXPECT_EQ(
        scalar(
            "SELECT DokumentOznaczenie || '|' || DokumentInstytucja || '|' || DokumentData || '|' || "
            "Czynnosc || '|' || Id_Jezyk || '|' || Id_Kategoria || '|' || Zamkniete || '|' || "
            "PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
            "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenieDokument) || '|' || "
            "printf('%.2f', PobraneWynagrodzenieDodatkowe) || '|' || printf('%.2f', PobraneWynagrodzenie) FROM Repertorium WHERE Numer=101"),
        QString("AU-1|USC Kraków|12 03 2007|0|%1|%2|1|10|3|12.50|125.00|5.05|135.10").arg(jezykAng).arg(katAkt));
    EXPECT_EQ(
        scalar(
            "SELECT Czynnosc || '|' || Id_Jezyk || '|' || Id_Kategoria || '|' || Zamkniete || '|' || "
            "PisemneLiczbaEgzemplarzy || '|' || printf('%.2f', PobraneWynagrodzenie) FROM Repertorium WHERE Numer=102"),
        QString("1|%1|%2|0|1|0.00").arg(jezykFr).arg(katDyplom));
    // Each entry's document from its pair's template (the new pair's is Default.doc); the
    // attachment in the order folder.
    EXPECT_EQ(readFile(programFolder + "Data/2026/101-2026.doc"), QByteArray("{\\rtf1 szablon angielski}"));
    EXPECT_EQ(readFile(programFolder + "Data/2026/102-2026.doc"), readFile(szablony + "Default.doc"));
    EXPECT_EQ(readFile(programFolder + "Data/2026/Z-1-2026/skan.pdf"), QByteArray("PDF"));
    EXPECT_TRUE(staged().isEmpty());
    EXPECT_TRUE(fileExists(outside + "skan.pdf"));
    // The lists show the new order and its entries; the page stays where it was.
    const int id = idOf("SELECT Id_Zlecenie FROM Zlecenie");
    EXPECT_TRUE(listHas(main->QZlecenia, "Id_Zlecenie", QString::number(id)));
    EXPECT_TRUE(listHas(main->QRepertorium, "NumerAll", "5001"));
    EXPECT_TRUE(listHas(main->QRepertorium, "NumerAll", "5002"));
    EXPECT_TRUE(main->QKlient->Active());
    EXPECT_EQ(main->System->currentWidget(), main->Klienci);
}

// The first order of a year confirmed when the disk has no room for its year folder: the box
// names the room for the document and for the attachments (the system's words, the advice to
// make room), not a folder's permissions; once there is room the next start makes the document.
// The room is really gone: Data/ on a file system of its own whose every inode is taken once
// the order is typed, so no folder can be made in it (only where one can be mounted).
TEST_F(OrderEntryTest, FirstOrderOfAYearWithNoRoomForItsFolderSaysSo) {
    const QString data = programFolder + "Data";
    ASSERT_FALSE(QFileInfo::exists(data + "/2026"));
    testsupport::FolderOnFullDisk disk(data);
    if (!disk.ok()) GTEST_SKIP() << "no file system of its own can be mounted here";
    startSeeded(5000, 100);
    writeFile(outside + "skan.pdf", "PDF");
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        attach(z, outside + "skan.pdf");
        disk.fill();
        z->SpeedButton7->click();
    });
    const QString noRoom = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString document = data + "/2026/101-2026.doc";
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].text,
              "Zlecenie 1-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\n"
              "Nie można zapisać dokumentów wpisów:\n" +
                  document + ": na dysku nie ma miejsca: " + noRoom +
                  "\n\nZwolnij miejsce na dysku. Program utworzy dokument z szablonu przy najbliższym otwarciu, "
                  "wydrukowaniu, zapisaniu lub wysłaniu dokumentu wpisu albo przy następnym uruchomieniu programu."
                  "\n\nNie można przenieść do folderu " +
                  data + "/2026/Z-1-2026 załączników:\nskan.pdf\n\n" +
                  "Nie można utworzyć folderu zlecenia: na dysku nie ma miejsca: " + noRoom +
                  "\nZwolnij miejsce na dysku, a potem przenieś te załączniki do folderu zlecenia.\n\n"
                  "W folderze " +
                  temp + " pozostały:\nskan.pdf")
        << messages->boxes[0].text.toStdString();
    EXPECT_EQ(readFile(temp + "skan.pdf"), QByteArray("PDF"));

    // Room made, the next start makes the document as the box promised.
    disk.makeRoom();
    closeProgram();
    app::DestroyWindows();
    main = nullptr;
    messages->clearRecord();
    startProgram();
    EXPECT_EQ(readFile(document), QByteArray("{\\rtf1 szablon angielski}"));
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].text, "Utworzono z szablonów brakujące dokumenty wpisów:\n" + document);
}

TEST_F(OrderEntryTest, RegisterPageComesForwardWhenSoSetAndSendingFollowsTheSetting) {
    startSeeded();
    regWriteInt("PDRepertorium", 1);
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    main->System->setCurrentWidget(main->Zlecenia);
    QString answer;
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        z->SpeedButton7->click();
        answer = z->Odp->text();
    });
    EXPECT_EQ(answer, "2");
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    // Confirmed with sending, the order is stored like any other.
    EXPECT_EQ(scalar("SELECT REC_TMP || '/' || Id_Klient FROM Zlecenie"), QString("0/%1").arg(klientId));
    EXPECT_EQ(numbers(), QStringList{"1/1/2026"});
    EXPECT_TRUE(QDir(programFolder + "Data/2026/Z-1-2026").exists());
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(OrderEntryTest, NumbersFollowTheYearFixedWhenTheCommandStarted) {
    startSeeded(1200, 57);
    // Two orders in 2026: their entries continue from the seed.
    for (int i = 0; i < 2; ++i)
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            addDocument(z, DocumentInput{});
            z->SpeedButton7->click();
        });
    // Started on 31 December, confirmed after midnight: the old year in everything.
    platform::setClock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0)));
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        platform::setClock(QDateTime(QDate(2027, 1, 1), QTime(0, 1, 0)));
        z->SpeedButton7->click();
    });
    // The new year: order and register numbers start at 1, the running number goes on.
    QString shownNumber;
    newOrder([&](TZlecenie* z) {
        shownNumber = z->Numer->text();
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        DocumentInput second;
        second.oznaczenie = "AU-2";
        addDocument(z, second);
        z->SpeedButton7->click();
    });

    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(rows("SELECT Numer || '-' || Rok FROM Zlecenie ORDER BY Id_Zlecenie"),
              (QStringList{"1-2026", "2-2026", "3-2026", "1-2027"}));
    EXPECT_EQ(shownNumber, "1-2027");
    EXPECT_EQ(numbers(), (QStringList{"58/1201/2026", "59/1202/2026", "60/1203/2026", "1/1204/2027", "2/1205/2027"}));
    for (const char* doc : {"Data/2026/58-2026.doc", "Data/2026/59-2026.doc", "Data/2026/60-2026.doc",
                            "Data/2027/1-2027.doc", "Data/2027/2-2027.doc"})
        EXPECT_TRUE(fileExists(programFolder + doc)) << doc;
    for (const char* folder : {"Data/2026/Z-1-2026", "Data/2026/Z-2-2026", "Data/2026/Z-3-2026", "Data/2027/Z-1-2027"})
        EXPECT_TRUE(QDir(programFolder + folder).exists()) << folder;
}

TEST_F(OrderEntryTest, CancellingLeavesNoTrace) {
    startSeeded();
    writeFile(outside + "a.txt", "A");
    const QStringList cancelWays{"Anuluj", "frame"};
    for (const QString& way : cancelWays) {
        int placeholderId = 0;
        newOrder([&](TZlecenie* z) {
            placeholderId = platform::tag(z);
            EXPECT_EQ(scalar("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=" +
                             QString::number(placeholderId)),
                      "1/1");
            pickClient(z, "Kow");
            addDocument(z, DocumentInput{});
            addDocument(z, DocumentInput{});
            attach(z, outside + "a.txt");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + QString::number(placeholderId)),
                      "2");
            if (way == "Anuluj") z->SpeedButton8->click();
            else z->close();
            EXPECT_EQ(z->Odp->text(), "0");
        });
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << way.toStdString();
        EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium"), "1") << way.toStdString(); // the seed
        EXPECT_TRUE(staged().isEmpty()) << way.toStdString();
        EXPECT_FALSE(QDir(programFolder + "Data/2026").exists());
        ASSERT_GT(placeholderId, 0);
    }
    // The next order takes the same number again, under an id never given before.
    const int lastCancelled = idOf("SELECT seq FROM sqlite_sequence WHERE name='Zlecenie'");
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        z->SpeedButton7->click();
    });
    EXPECT_EQ(scalar("SELECT Numer FROM Zlecenie"), "1");
    EXPECT_GT(idOf("SELECT Id_Zlecenie FROM Zlecenie"), lastCancelled);
    EXPECT_EQ(numbers(), QStringList{"1/1/2026"});
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(OrderEntryTest, APlaceholderLeftBehindKeepsItsNumber) {
    startSeeded();
    exec("INSERT INTO Zlecenie (rodzaj, numer, rok, REC_TMP) VALUES (1, 11, 2026, 1)");
    QString shownNumber;
    newOrder([&](TZlecenie* z) {
        shownNumber = z->Numer->text();
        z->SpeedButton8->click();
    });
    EXPECT_EQ(shownNumber, "12-2026");
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "1");
}

TEST_F(OrderEntryTest, ConfirmingNeedsAClientAndADocumentOrAnAttachment) {
    startSeeded();
    writeFile(outside + "zal.txt", "Z");
    struct Case {
        const char* name;
        bool client, document, attachment;
        const char* refusal; // "" when the dialog confirms
    };
    const Case cases[] = {
        {"nothing", false, false, false, "\nWybierz klienta.\nWprowadź dokument, albo załącznik"},
        {"client only", true, false, false, "\nWprowadź dokument, albo załącznik"},
        {"document only", false, true, false, "\nWybierz klienta."},
        {"attachment only", false, false, true, "\nWybierz klienta."},
        {"client and attachment", true, false, true, ""},
    };
    main->System->setCurrentWidget(main->Zlecenia); // no client preset
    for (const Case& c : cases) {
        messages->clearRecord();
        QString odp;
        newOrder([&](TZlecenie* z) {
            EXPECT_EQ(z->id_klient->text(), "?");
            if (c.client) pickClient(z, "Kow");
            if (c.document) addDocument(z, DocumentInput{});
            if (c.attachment) attach(z, outside + "zal.txt");
            z->SpeedButton7->click();
            odp = z->Odp->text();
            EXPECT_EQ(z->isVisible(), *c.refusal != 0) << c.name;
            if (z->isVisible()) z->SpeedButton8->click();
        });
        if (*c.refusal) {
            ASSERT_EQ(messages->boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages->boxes[0].text, QString::fromUtf8(c.refusal)) << c.name;
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
            EXPECT_EQ(odp, "0") << c.name;
        } else {
            EXPECT_TRUE(messages->boxes.empty()) << c.name;
            EXPECT_EQ(odp, "1");
        }
    }
    // Only the order with an attachment was stored: nothing due, closed, its file filed.
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "1");
    EXPECT_EQ(scalar("SELECT printf('%.2f', DoZaplaty) || '/' || Zamkniete || '/' || Numer FROM Zlecenie"), "0.00/1/1");
    EXPECT_EQ(readFile(programFolder + "Data/2026/Z-1-2026/zal.txt"), QByteArray("Z"));
}

TEST_F(OrderEntryTest, ClientIsPresetOnlyFromTheClientPage) {
    startSeeded();
    exec("UPDATE Klient SET Lokal='' WHERE Id_Klient=" + QString::number(klientId));
    main->QKlient->Close();
    main->QKlient->Open();
    main->System->setCurrentWidget(main->Klienci);
    QStringList fromClients, fromOrders;
    newOrder([&](TZlecenie* z) {
        z->Telefon->setText("stale");
        fromClients << z->id_klient->text() << z->NazwiskoImie->text() << z->Adres->text();
        addDocument(z, DocumentInput{});
        z->SpeedButton7->click();
    });
    EXPECT_EQ(fromClients, (QStringList{QString::number(klientId), "Kowalski", "Kraków Długa 5 "}));
    EXPECT_EQ(scalar("SELECT Id_Klient FROM Zlecenie"), QString::number(klientId));

    main->System->setCurrentWidget(main->Repertorium);
    newOrder([&](TZlecenie* z) {
        fromOrders << z->id_klient->text() << z->NazwiskoImie->text() << z->Adres->text() << z->Telefon->text();
        // The picker gives the name with the first name.
        pickClient(z, "Kow");
        fromOrders << z->NazwiskoImie->text() << z->Adres->text();
        z->SpeedButton8->click();
    });
    EXPECT_EQ(fromOrders, (QStringList{"?", "", "", "", "Kowalski Jan", "Kraków Długa 5 "}));
}

TEST_F(OrderEntryTest, AmountDueIsTheSumOfTheFeesAndThePricedOrderIsClosed) {
    startSeeded();
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, priced("A", "8", "12", "50")); // 100,00
        addDocument(z, priced("B", "1", "50", "50")); // 50,50
        z->SpeedButton7->click();
    });
    EXPECT_EQ(scalar("SELECT printf('%.2f', DoZaplaty) || '/' || Zamkniete FROM Zlecenie"), "150.50/1");
    EXPECT_EQ(rows("SELECT Zamkniete FROM Repertorium WHERE Rodzaj>0"), (QStringList{"1", "1"}));
}

TEST_F(OrderEntryTest, EntryDocumentComesFromItsOwnTemplateWhileItExists) {
    startSeeded();
    writeFile(outside + "O'Neil.doc", "wlasny szablon");
    writeFile(outside + "usuniety.doc", "usuniety szablon");
    exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('ROS', 'rosyjski', 'polski')");
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        DocumentInput own;
        own.szablon = outside + "O'Neil.doc"; // an apostrophe in the path is stored once
        addDocument(z, own);
        DocumentInput gone;
        gone.szablon = outside + "usuniety.doc";
        addDocument(z, gone);
        QFile::remove(outside + "usuniety.doc");
        DocumentInput none;
        none.jezyk = "rosyjski -> polski"; // a kind of translation without a template file
        addDocument(z, none);
        DocumentInput standard;
        standard.jezyk = "niemiecki -> polski";
        addDocument(z, standard);
        z->SpeedButton7->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT Szablon FROM Repertorium WHERE Numer=1"), outside + "O'Neil.doc");
    EXPECT_EQ(readFile(programFolder + "Data/2026/1-2026.doc"), QByteArray("wlasny szablon"));
    EXPECT_EQ(readFile(programFolder + "Data/2026/2-2026.doc"), QByteArray("{\\rtf1 szablon angielski}"));
    EXPECT_FALSE(fileExists(programFolder + "Data/2026/3-2026.doc"));
    EXPECT_EQ(readFile(programFolder + "Data/2026/4-2026.doc"), readFile(szablony + "Default.doc"));
    EXPECT_EQ(numbers(), (QStringList{"1/1/2026", "2/2/2026", "3/3/2026", "4/4/2026"}));
}

TEST_F(OrderEntryTest, PlaceholderThatCannotBeReadBackIsRemovedAndReported) {
    startSeeded();
    // Something in the database doubles every placeholder as it is inserted.
    exec(
        "CREATE TRIGGER doubled AFTER INSERT ON Zlecenie WHEN NEW.REC_TMP=1 AND NEW.Rodzaj=1 BEGIN "
        "INSERT INTO Zlecenie (rodzaj, numer, rok, REC_TMP) VALUES (9, NEW.numer, NEW.rok, 1); END");
    writeFile(temp + "staged.txt", "x");
    expectNotBegun("Nie można odczytać nowego zlecenia 1-2026 (znaleziono wierszy: 2). Zlecenie zostało usunięte.");
}

// The placeholder is stored, but the dialog's list of its documents cannot be read (another
// program has changed the database): the placeholder goes again, no dialog opens, and the
// box says that the order could not be begun and why.
TEST_F(OrderEntryTest, PlaceholderWhoseDocumentsCannotBeListedIsRemovedAndReported) {
    startSeeded();
    exec("ALTER TABLE Kategoria RENAME TO KategoriaInna");
    expectNotBegun(
        "Baza danych odrzuciła polecenie programu.\n"
        "Sprawdź, czy plik bazy danych jest bazą tej wersji programu i nie był zmieniany innym programem.\n"
        "no such table: Kategoria");
    EXPECT_TRUE(main->PorzuconeZlecenia.empty());
}

TEST_F(OrderEntryTest, DocumentsAreAddedChangedAndRemovedWhileTheDialogIsOpen) {
    startSeeded();
    int placeholder = 0;
    QStringList shownForChange;
    newOrder([&](TZlecenie* z) {
        placeholder = platform::tag(z);
        // Nothing to change or remove yet: no dialog opens.
        z->BZmien->click();
        z->BUsun->click();
        EXPECT_TRUE(messages->modalsShown == QStringList{"TZlecenie"});

        // Unpriced: 0 pages, 1 copy, every amount 0.00, open.
        DocumentInput plain;
        plain.oznaczenie = "O'Brien";
        plain.instytucja = "Sąd 'Okręgowy'";
        plain.uwagi = "kopia";
        addDocument(z, plain);
        EXPECT_EQ(
            scalar(
                "SELECT DokumentOznaczenie || '|' || DokumentInstytucja || '|' || DokumentUwagi || '|' || "
                "PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
                "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete || '|' || "
                "ifnull(Numer, 'none') FROM Repertorium WHERE Rodzaj=1"),
            "O'Brien|Sąd 'Okręgowy'|kopia|0|1|0.00|0.00|0|none");
        z->BUsun->click();
        EXPECT_EQ(z->ASK->RecordCount(), 0);

        // Priced at 0,50 in all: stored closed, whatever ZamykajPoWycenie says.
        DocumentInput half = priced("P-1", "1", "0", "29");
        half.kopie = "1";
        half.kopiaGr = "21";
        addDocument(z, half);
        EXPECT_EQ(
            scalar("SELECT printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete FROM Repertorium WHERE Rodzaj=1"),
            "0.50|1");

        // Changing it shows the stored values; confirmed unchanged it is written back, open
        // now because ZamykajPoWycenie is off.
        messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
            auto* dd = static_cast<TDokumentDodaj*>(d);
            shownForChange << dd->windowTitle() << dd->Dodaj->text() << dd->Jezyk->currentText()
                           << dd->Kategoria->currentText() << dd->DokumentOznaczenie->text() << dd->DokumentData->Text()
                           << dd->ZLStron->text() << dd->ZStawka->text() << dd->ZStawkaGr->text()
                           << dd->ZPWynagrodzenie->text() << dd->ZPWynagrodzenieGr->text()
                           << dd->ZLDodEgzemplarzy->text() << dd->ZLEgzemplarzy->text() << dd->ZLEgzemplarzyGr->text()
                           << dd->ZRazem->text() << dd->ZRazemGr->text()
                           << (dd->SzablonWybierz->isVisible() ? "template shown" : "template hidden");
            dd->Dodaj->click();
        });
        z->BZmien->click();
        EXPECT_TRUE(DokumentDodaj->SzablonWybierz->isVisibleTo(DokumentDodaj));
        EXPECT_EQ(
            scalar(
                "SELECT PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
                "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenieDokument) || '|' || "
                "printf('%.2f', PobraneWynagrodzenieDodatkowe) || '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete "
                "FROM Repertorium WHERE Rodzaj=1"),
            "1|2|0.29|0.29|0.21|0.50|0");

        // Changed to another category and pair, with the total typed over by hand.
        messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
            auto* dd = static_cast<TDokumentDodaj*>(d);
            dd->Kategoria->setCurrentIndex(dd->Kategoria->findText("Dyplom"));
            dd->Jezyk->setCurrentIndex(dd->Jezyk->findText("niemiecki -> polski"));
            dd->ZRazem->setText("200");
            dd->ZRazemGr->setText("5");
            dd->Dodaj->click();
        });
        z->BZmien->click();
        EXPECT_EQ(
            scalar(
                "SELECT Id_Kategoria || '|' || Id_Jezyk || '|' || printf('%.2f', PobraneWynagrodzenie) FROM Repertorium "
                "WHERE Rodzaj=1"),
            QString("%1|%2|200.05").arg(katDyplom).arg(jezykNiem));

        // A total that is no whole number of złote and grosze (letters, beyond the amount
        // range) is refused while the document dialog stays open with what was typed; once
        // corrected, the change is stored.
        for (const char* bad : {"dużo", "99999999999"}) {
            messages->clearRecord();
            messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
                auto* dd = static_cast<TDokumentDodaj*>(d);
                dd->DokumentOznaczenie->setText("changed");
                dd->ZRazem->setText(bad);
                dd->Dodaj->click();
                EXPECT_TRUE(dd->isVisible());
                EXPECT_EQ(dd->ZRazem->text(), bad);
                EXPECT_EQ(dd->DokumentOznaczenie->text(), "changed");
                EXPECT_EQ(messages->texts(),
                          QStringList{QString::fromUtf8("Kwota Razem musi być liczbą całkowitą złotych i groszy.")});
                dd->Anuluj->click();
            });
            z->BZmien->click();
            EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
            EXPECT_EQ(scalar("SELECT DokumentOznaczenie FROM Repertorium WHERE Rodzaj=1"), "P-1");
            EXPECT_TRUE(z->isVisible());
        }
        messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
            auto* dd = static_cast<TDokumentDodaj*>(d);
            dd->DokumentOznaczenie->setText("changed");
            dd->ZRazem->setText("dużo");
            dd->Dodaj->click();
            dd->ZRazem->setText("200");
            dd->Dodaj->click();
        });
        z->BZmien->click();
        EXPECT_EQ(scalar("SELECT DokumentOznaczenie || '|' || printf('%.2f', PobraneWynagrodzenie) FROM Repertorium "
                         "WHERE Rodzaj=1"),
                  "changed|200.05");
        messages->clearRecord();

        // With ZamykajPoWycenie on: turning the switch in the change dialog clears the panel,
        // so zeros are stored and the document stays open; a total above zero closes it.
        regWriteInt("ZamykajPoWycenie", 1);
        const QString pricedColumns =
            "SELECT PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
            "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenieDokument) || '|' || "
            "printf('%.2f', PobraneWynagrodzenieDodatkowe) || '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete "
            "FROM Repertorium WHERE Rodzaj=1";
        const std::pair<const char*, const char*> turns[] = {{"", "0|1|0.00|0.00|0.00|0.00|0"},
                                                             {"7", "0|1|0.00|0.00|0.00|7.00|1"}};
        for (const auto& [total, stored] : turns) {
            messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
                auto* dd = static_cast<TDokumentDodaj*>(d);
                dd->WycenaButton->click();
                if (*total) dd->ZRazem->setText(total);
                dd->Dodaj->click();
            });
            z->BZmien->click();
            EXPECT_EQ(scalar(pricedColumns), stored) << total;
        }
        z->SpeedButton8->click();
    });
    EXPECT_EQ(shownForChange,
              (QStringList{"Popraw dokument", "Zmień", "angielski -> polski", "Akt urodzenia", "P-1", "12-03-2007", "1",
                           "0", "29", "0", "29", "1", "0", "21", "0", "50", "template hidden"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + QString::number(placeholder)), "0");
}

TEST_F(OrderEntryTest, CategoryAddedWhileChangingADocumentIsStoredWithItsOwnId) {
    startSeeded();
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
            auto* dd = static_cast<TDokumentDodaj*>(d);
            messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* k) {
                auto* name = k->findChild<QLineEdit*>("Kategoria");
                QTest::keyClicks(name, "Paszport");
                k->findChild<QPushButton*>("Zapisz")->click();
            });
            dd->BNowaKategoria->click();
            EXPECT_EQ(dd->Kategoria->currentIndex(), -1);
            EXPECT_EQ(dd->Kategoria->count(), 3);
            dd->Kategoria->setCurrentIndex(dd->Kategoria->findText("Paszport"));
            dd->Dodaj->click();
        });
        z->BZmien->click();
        z->SpeedButton7->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT k.Kategoria FROM Repertorium r JOIN Kategoria k ON r.Id_Kategoria=k.Id_Kategoria "
                     "WHERE r.Rodzaj=1"),
              "Paszport");
}

TEST_F(OrderEntryTest, AttachmentsAreStagedReplacedRemovedShownAndFiled) {
    startSeeded();
    writeFile(outside + "skan.pdf", "first");
    writeFile(outside + "inny/skan.pdf", "second");
    writeFile(outside + "tylko.txt", "read-only");
    QFile::setPermissions(outside + "tylko.txt", QFileDevice::ReadOwner | QFileDevice::ReadUser);
    writeFile(outside + "list.doc", "L");
    writeFile(outside + ".notatki.txt", "notatki");
    // Left from an earlier entry: the staging folder is emptied before the dialog opens.
    writeFile(temp + "stary.txt", "old");

    QStringList counts;
    newOrder([&](TZlecenie* z) {
        auto names = [z] {
            QStringList n;
            for (int i = 0; i < z->LV->topLevelItemCount(); ++i) n << z->LV->topLevelItem(i)->text(0);
            return n;
        };
        auto item = [z](const char* name) { return z->LV->findItems(name, Qt::MatchExactly).value(0); };
        EXPECT_TRUE(names().isEmpty());
        EXPECT_EQ(z->Zalacznikow->text(), "0");
        EXPECT_FALSE(z->PUsun->isEnabled());
        pickClient(z, "Kow");
        attach(z, outside + "skan.pdf");
        attach(z, outside + "inny/skan.pdf"); // the same name replaces the staged file
        attach(z, outside + "tylko.txt");
        attach(z, outside + "list.doc");
        attach(z, outside + ".notatki.txt"); // an attachment like any other, whatever its name
        messages->cancelFile();
        z->PDodaj->click(); // the chooser cancelled: nothing changes
        // A read-only file put into the staging folder by other means is no attachment.
        writeFile(temp + "zablokowany.txt", "ro");
        QFile::setPermissions(temp + "zablokowany.txt", QFileDevice::ReadOwner | QFileDevice::ReadUser);
        attach(z, outside + "list.doc");
        EXPECT_EQ(names(), (QStringList{".notatki.txt", "list.doc", "skan.pdf", "tylko.txt"}));
        EXPECT_EQ(readFile(temp + "skan.pdf"), QByteArray("second"));
        counts << z->Zalacznikow->text();

        // Selecting enables removing and showing; showing opens the staged file.
        z->LV->setFocus();
        z->LV->setCurrentItem(item("skan.pdf"));
        EXPECT_TRUE(z->PUsun->isEnabled());
        EXPECT_TRUE(z->PPokaz->isEnabled());
        z->PPokaz->click();
        ASSERT_EQ(shell->calls.size(), 1u);
        EXPECT_EQ(shell->calls[0].verb, "open");
        EXPECT_EQ(shell->calls[0].file, temp + "skan.pdf");
        EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);
        z->LV->setCurrentItem(item("list.doc"));
        z->PUsun->click();
        EXPECT_EQ(names(), (QStringList{".notatki.txt", "skan.pdf", "tylko.txt"}));
        counts << z->Zalacznikow->text();
        EXPECT_FALSE(fileExists(temp + "list.doc"));
        z->SpeedButton7->click();
    });
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(counts, (QStringList{"4", "3"}));
    const QString folder = programFolder + "Data/2026/Z-1-2026/";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".notatki.txt", "skan.pdf", "tylko.txt"}));
    EXPECT_EQ(readFile(folder + ".notatki.txt"), QByteArray("notatki"));
    // The copy of the read-only file was made writable, so it was filed like any other.
    EXPECT_EQ(readFile(folder + "tylko.txt"), QByteArray("read-only"));
    // The read-only file was not moved; the next emptying takes it.
    EXPECT_EQ(staged(), QStringList{"zablokowany.txt"});
    EXPECT_FALSE(fileExists(temp + "stary.txt"));
    newOrder([&](TZlecenie* z) { z->SpeedButton8->click(); });
    EXPECT_TRUE(staged().isEmpty());
}

TEST_F(OrderEntryTest, AttachmentThatCannotBeStagedIsNamedWithTheReasonAndNothingIsStaged) {
    struct Case {
        const char* what;
        std::function<void()> block, unblock;
        int error; // the reason given
    };
    const QString stagingFolder = temp.chopped(1);
    const Case cases[] = {
        {"a file where the staging folder should be",
         [&] {
             QDir(temp).removeRecursively();
             writeFile(stagingFolder, "not a folder");
         },
         [&] {
             QFile::remove(stagingFolder);
             QDir().mkpath(temp);
         },
         ENOTDIR},
        {"a staging folder that cannot be written",
         [&] { QFile::setPermissions(stagingFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         [&] {
             QFile::setPermissions(stagingFolder,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         },
         EACCES},
    };
    startSeeded();
    writeFile(outside + "skan.pdf", "skan");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.error == EACCES && geteuid() == 0) continue; // root writes anyway
        messages->clearRecord();
        QString listed;
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            c.block();
            attach(z, outside + "skan.pdf");
            c.unblock();
            listed = QString::number(z->LV->topLevelItemCount()) + "/" + z->Zalacznikow->text();
            // Without a document or an attachment the order cannot be confirmed.
            z->SpeedButton7->click();
            z->SpeedButton8->click();
        });
        EXPECT_EQ(listed, "0/0");
        ASSERT_GE(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, "Nie można dodać załącznika " + outside + "skan.pdf do folderu " + temp +
                                               ":\n" + QString::fromLocal8Bit(std::strerror(c.error)) +
                                               "\n\nZałącznik nie został dodany do zlecenia.");
        EXPECT_TRUE(staged().isEmpty());
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
    }
}

TEST_F(OrderEntryTest, DateShortcutsMoveOnlyTheDeliveryDate) {
    startSeeded();
    QList<QDate> seen;
    newOrder([&](TZlecenie* z) {
        seen << z->DataPrzyjecia->date() << z->DataWydania->date();
        z->DataPrzyjecia->setDate(QDate(2026, 12, 10));
        z->SpeedButton1->click();
        seen << z->DataWydania->date();
        z->SpeedButton2->click();
        seen << z->DataWydania->date();
        for (int i = 0; i < 3; ++i) z->SpeedButton9->click();
        seen << z->DataWydania->date() << z->DataPrzyjecia->date();
        pickClient(z, "Kow");
        addDocument(z, DocumentInput{});
        z->SpeedButton7->click();
    });
    EXPECT_EQ(seen, (QList<QDate>{QDate(2026, 12, 15), QDate(2026, 12, 15), QDate(2026, 12, 11), QDate(2026, 12, 12),
                                  QDate(2026, 12, 15), QDate(2026, 12, 10)}));
    EXPECT_EQ(scalar("SELECT DataPrzyjecia || '/' || DataWydania || '/' || REC_DATA FROM Zlecenie"),
              "2026-12-10/2026-12-15/2026-12-15");
}

} // namespace
