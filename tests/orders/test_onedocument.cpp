// "Nowe zlecenie (1 dokument)": the one-document order dialog from every control that opens
// it, its pricing, its checks, the stored order and entry with their files, and cancelling.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <optional>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/DateMaskEdit.h"
#include "orders/UZlecenie1.h"
#include "platform/Shell.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;
using orderstest::typeDate;
using orderstest::typeInto;

namespace {

// Tests open the one-document order dialog from the main window's controls and check what each run
// stores. Each test seeds the program, registers a script for the modal TZlecenie1 and fires a
// control, so the script runs while the dialog is shown. The script fills the dialog through
// OrdersFixture helpers and then confirms or cancels. Afterwards the test reads back the Zlecenie
// and Repertorium rows, the files under the program folder and the staging folder `temp`, and the
// message boxes the fixture recorded.
class OneDocumentOrderTest : public OrdersFixture {
protected:
    // Runs the command from its menu item, the dialog driven by `script`.
    void newOneDocumentOrder(const std::function<void(TZlecenie1*)>& script) {
        // The modal expectation has to be registered before the trigger, because the dialog runs
        // inside the trigger and the script is called from there. The static cast holds only
        // because the expectation is keyed to the "TZlecenie1" dialog.
        messages->expectModal("TZlecenie1", [script](QDialog* d) { script(static_cast<TZlecenie1*>(d)); });
        main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
    }
    // A client and a described document, then "Wprowadź zlecenie".
    void enter(const DocumentInput& doc, const std::function<void(TZlecenie1*)>& before = {}) {
        // Capturing by reference is sound here: the tests read values set by their scripts right
        // after this call, so the script has finished by then.
        newOneDocumentOrder([&](TZlecenie1* z) {
            pickClient(z->SpeedButton3, "Kow");
            fillDocument(z, doc);
            // The hook runs after the document is filled and before confirming. It can change what
            // the confirmation sees, such as deleting the template or locking its folder.
            if (before) before(z);
            z->ZlecenieDodaj->click();
        });
    }
    // Hidden and System are included so that dot-files such as ".notatki.txt" count when checking
    // that the staging folder was emptied.
    QStringList staged() { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QString entryColumns() {
        // Joins the entry's columns with '|' into one comparable string. Money goes through
        // printf('%.2f') so the result does not depend on how the stored real prints. Only entries
        // with Rodzaj above zero are read.
        return scalar(
            "SELECT Rodzaj || '|' || Numer || '|' || NumerAll || '|' || Rok || '|' || Czynnosc || '|' || "
            "Id_Jezyk || '|' || Id_Kategoria || '|' || DokumentOznaczenie || '|' || DokumentInstytucja || '|' || "
            "DokumentData || '|' || DokumentUwagi || '|' || Szablon || '|' || PisemneLiczbaStron || '|' || "
            "PisemneLiczbaEgzemplarzy || '|' || printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || "
            "printf('%.2f', PobraneWynagrodzenieDokument) || '|' || printf('%.2f', PobraneWynagrodzenieDodatkowe) "
            "|| '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete FROM Repertorium WHERE Rodzaj>0");
    }
};

TEST_F(OneDocumentOrderTest, PricedOrderIsStoredWithItsEntryDocumentAndAttachments) {
    // The seed numbers are 1200 and 57. The new entry therefore gets NumerAll 1201 and Numer 58,
    // as checked below.
    startSeeded(1200, 57);
    regWriteInt("ZamykajPoWycenie", 1);
    main->TimerTimer(); // the clock's first tick: the date separator is a blank from now on
    // The apostrophe in the template's name, like the one in the designation, checks that quotes
    // survive storing.
    writeFile(outside + "O'Neil.doc", "wlasny szablon");
    writeFile(outside + "skan.pdf", "PDF");
    writeFile(outside + "list.txt", "L");
    writeFile(outside + ".notatki.txt", "notatki");
    // A leftover file in staging: opening the dialog must clear it, which the first check in the
    // script confirms.
    writeFile(temp + "stary.txt", "left from before");
    QStringList listed;
    QString odp;
    newOneDocumentOrder([&](TZlecenie1* z) {
        EXPECT_EQ(z->LV->topLevelItemCount(), 0); // the staging folder was emptied
        pickClient(z->SpeedButton3, "Kow");
        DocumentInput doc;
        doc.oznaczenie = "AU-'1'";
        doc.uwagi = "kopia";
        doc.czynnosc = 2;
        doc.szablon = outside + "O'Neil.doc";
        doc.priced = true;
        doc.strony = "10";
        doc.stawka = "12";
        doc.stawkaGr = "50";
        doc.kopie = "2";
        doc.kopiaZl = "5";
        doc.kopiaGr = "05";
        fillDocument(z, doc);
        // Fee = 10 pages × 12.50 = 125.00.
        EXPECT_EQ(z->ZPWynagrodzenie->text() + "," + z->ZPWynagrodzenieGr->text(), "125,00");
        // Total = fee 125.00 + 2 copies × 5.05 = 135.10.
        EXPECT_EQ(z->ZRazem->text() + "," + z->ZRazemGr->text(), "135,10");
        for (const char* f : {"skan.pdf", "list.txt", ".notatki.txt"}) {
            messages->chooseFile(outside + f);
            z->PDodaj->click();
        }
        // Removing a staged file through the list.
        z->LV->setFocus();
        // findItems yields a null item if the name is missing. The assertion on PUsun being
        // enabled guards the click that follows.
        z->LV->setCurrentItem(z->LV->findItems("list.txt", Qt::MatchExactly).value(0));
        ASSERT_TRUE(z->PUsun->isEnabled());
        z->PUsun->click();
        for (int i = 0; i < z->LV->topLevelItemCount(); ++i) listed << z->LV->topLevelItem(i)->text(0);
        z->ZlecenieDodaj->click();
        // Odp is read inside the script, while the dialog still exists; "1" is what a stored entry
        // leaves there.
        odp = z->Odp->text();
    });

    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(odp, "1");
    EXPECT_EQ(listed, (QStringList{".notatki.txt", "skan.pdf"}));
    // REC_TMP is 0 because the placeholder row became a real order. Zamkniete is 1 because
    // ZamykajPoWycenie is set and the total is above zero.
    EXPECT_EQ(
        scalar("SELECT Numer || '/' || Rok || '/' || Rodzaj || '/' || Id_Klient || '/' || REC_TMP || '/' || "
               "Zamkniete || '/' || printf('%.2f', DoZaplaty) || '/' || DataPrzyjecia || '/' || DataWydania || '/' || "
               "Zaplacone FROM Zlecenie"),
        QString("1/2026/1/%1/0/1/135.10/2026-12-15/2026-12-15/0").arg(klientId));
    // Institution and date come from DocumentInput's defaults. Two extra copies are stored as
    // PisemneLiczbaEgzemplarzy 3, and the unpriced test stores 1 for none. The entry keeps its own
    // template's path in Szablon.
    EXPECT_EQ(entryColumns(), QString("1|58|1201|2026|2|%1|%2|AU-'1'|USC Kraków|12 03 2007|kopia|%3|10|3|12.50|125.00|"
                                      "5.05|135.10|1")
                                  .arg(jezykAng)
                                  .arg(katAkt)
                                  .arg(outside + "O'Neil.doc"));
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium r JOIN Zlecenie z ON r.Id_Zlecenie=z.Id_Zlecenie"), "1");
    // The entry's document is named <Numer>-<Rok>.doc, here 58-2026.doc, and is copied from the
    // chosen template byte for byte.
    EXPECT_EQ(readFile(programFolder + "Data/2026/58-2026.doc"), QByteArray("wlasny szablon"));
    // Attachments end up in Z-<order number>-<year>. The file removed from the list is not among
    // them.
    EXPECT_EQ(QDir(programFolder + "Data/2026/Z-1-2026").entryList(QDir::Files | QDir::Hidden),
              (QStringList{".notatki.txt", "skan.pdf"}));
    EXPECT_TRUE(staged().isEmpty());
    // The lists show it; the page stays.
    const QString id = scalar("SELECT Id_Zlecenie FROM Zlecenie");
    bool inOrders = false, inRegister = false;
    // Scans every row of both main-window lists, so the order and the entry are found wherever
    // they sort.
    for (int r = 0; r < main->QZlecenia->RecordCount(); ++r)
        inOrders = inOrders || main->QZlecenia->cellText(r, main->QZlecenia->FieldIndex("Id_Zlecenie")) == id;
    for (int r = 0; r < main->QRepertorium->RecordCount(); ++r)
        inRegister =
            inRegister || main->QRepertorium->cellText(r, main->QRepertorium->FieldIndex("NumerAll")) == "1201";
    EXPECT_TRUE(inOrders);
    EXPECT_TRUE(inRegister);
    // With PDRepertorium not set, the client page stays current; the next test sets it and the
    // register page shows instead.
    EXPECT_EQ(main->System->currentWidget(), main->Klienci);
}

TEST_F(OneDocumentOrderTest, UnpricedOrderIsOpenWithZerosAndTheLanguagePairsTemplate) {
    startSeeded();
    regWriteInt("Wycena", 1);
    regWriteInt("PDRepertorium", 1);
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    // A pair added without a template, so its entry below gets no document.
    exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('ROS', 'rosyjski', 'polski')");
    writeFile(outside + "usuniety.doc", "x");
    QString odp;
    // Pricing group hidden; the chosen template is deleted before confirming.
    DocumentInput doc;
    doc.jezyk = "niemiecki -> polski";
    doc.szablon = outside + "usuniety.doc";
    enter(doc, [&](TZlecenie1* z) {
        EXPECT_FALSE(z->WycenaGrupa->isVisibleTo(z));
        // Deleted after being chosen. The entry still records its path, and its document is made
        // from Default.doc instead.
        QFile::remove(outside + "usuniety.doc");
    });
    // Reads the first order's dialog answer after it closed; with WysylajZleceniePoWprowadzeniu
    // set it is "2".
    odp = Zlecenie1->Odp->text();
    // A pair without a template: the order is stored, its entry has no document.
    DocumentInput ros;
    ros.jezyk = "rosyjski -> polski";
    enter(ros);

    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(odp, "2"); // sent after entry when so set; stored like any other
    // The unpriced document turned the pricing switch off, which wrote 0 back over the 1 set
    // above, as the switch does in the pricing test.
    EXPECT_EQ(regInt("Wycena"), 0);
    EXPECT_EQ(
        scalar(
            "SELECT group_concat(Numer || '/' || Zamkniete || '/' || printf('%.2f', DoZaplaty) || '/' || REC_TMP, ' ') "
            "FROM Zlecenie"),
        "1/0/0.00/0 2/0/0.00/0");
    EXPECT_EQ(
        scalar(
            "SELECT PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
            "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || "
            "Zamkniete || '|' || Szablon FROM Repertorium WHERE Numer=1 AND Rodzaj=1"),
        "0|1|0.00|0.00|0|" + outside + "usuniety.doc");
    EXPECT_EQ(readFile(programFolder + "Data/2026/1-2026.doc"), readFile(szablony + "Default.doc"));
    // The template-less pair stores its order without a document file.
    EXPECT_FALSE(fileExists(programFolder + "Data/2026/2-2026.doc"));
    // Each order gets its folder even with no attachments.
    for (const char* folder : {"Data/2026/Z-1-2026", "Data/2026/Z-2-2026"})
        EXPECT_TRUE(QDir(programFolder + folder).exists()) << folder;
    // PDRepertorium moves the main window to the register page after entry.
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
}

// A template of the entry's own in a folder that the user who runs the program cannot search
// is still the entry's own: the document is not made from the kind's template instead; the
// box names the template, the system's reason and what to check, and the record keeps the
// document, which "Edytuj dokument" makes from that template once the folder can be read.
TEST_F(OneDocumentOrderTest, AnOwnTemplateThatCannotBeCheckedIsNotTakenForOneThatIsNotThere) {
    startSeeded();
    const QString own = outside + "wzory/wlasny.doc";
    writeFile(own, "{\\rtf1 wlasny szablon}");
    const QString document = programFolder + "Data/2026/1-2026.doc";
    // The system's text for EACCES, in the local 8-bit encoding, as the boxes quote it.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const QString check =
        "Sprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który uruchamia program, musi móc go "
        "odczytywać. Program utworzy dokument z szablonu przy najbliższym otwarciu, wydrukowaniu, zapisaniu lub "
        "wysłaniu dokumentu wpisu albo przy następnym uruchomieniu programu.";
    // Held in an optional so the folder is locked only inside the hook, after the template was
    // picked, and unlocked later by reset.
    std::optional<testsupport::UnreadableFile> cannotSearch;
    DocumentInput doc;
    doc.szablon = own;
    enter(doc, [&](TZlecenie1*) {
        cannotSearch.emplace(outside + "wzory");
        EXPECT_TRUE(cannotSearch->ok());
    });
    // One box only: the order is stored, and the failure is reported rather than the kind's
    // template being used.
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->texts()[0],
              "Zlecenie 1-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\nNie można zapisać dokumentów "
              "wpisów:\n" +
                  document + ": nie można odczytać szablonu " + own + ": " + denied + "\n\n" + check);
    // No document is made from another template.
    EXPECT_FALSE(QFileInfo::exists(document));
    // The journal holds one line per pending document: "dokument", the entry's id, its year and
    // its number.
    EXPECT_EQ(readFile(programFolder + "travenko.journal"),
              ("dokument " + scalar("SELECT Id_Repertorium FROM Repertorium WHERE Rodzaj=1") + " 2026 1\n").toUtf8());

    // Still so: "Edytuj dokument" says the same and keeps it to be made.
    main->System->setCurrentWidget(main->Repertorium);
    main->QRepertorium->First();
    messages->clearRecord();
    // The entry selected by First() is the one just stored.
    main->EdytujDokumentClick();
    // Nothing is opened while the template is still unreadable.
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->texts()[0],
              "Nie można otworzyć dokumentu wpisu 1/2026: dokument nie został jeszcze "
              "utworzony, bo nie można odczytać szablonu " +
                  own + ". " + check + "\n\n" + document + ": " + denied);
    // The pending record stays for a later try.
    EXPECT_TRUE(QFileInfo::exists(programFolder + "travenko.journal"));

    // The folder readable again: the document is made from the entry's own template and opened.
    cannotSearch.reset();
    messages->clearRecord();
    main->EdytujDokumentClick();
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n---\n").toStdString();
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].file, document);
    EXPECT_EQ(readFile(document), "{\\rtf1 wlasny szablon}");
    // The journal goes once its document is made.
    EXPECT_FALSE(QFileInfo::exists(programFolder + "travenko.journal"));
}

// The closing flag comes from the total's value in whole grosze, as for a document of the
// order dialog.
TEST_F(OneDocumentOrderTest, TotalIsStoredFromItsWholeGroszeAndClosesWhenAboveZero) {
    startSeeded();
    regWriteInt("ZamykajPoWycenie", 1);
    struct Case {
        const char* zl;
        const char* gr;
        const char* stored; // DoZaplaty and PobraneWynagrodzenie
        int closed;
    };
    // Values are whole grosze: "12","150" → 1200+150 = 1350 → 13.50; "0","5" → 5 → 0.05. Only the
    // total of 0 leaves the order open.
    const Case cases[] = {
        {"120", "00", "120.00", 1}, {"0", "50", "0.50", 1},    {"0", "00", "0.00", 0},  {"0", "5", "0.05", 1},
        {"12", "150", "13.50", 1},  {"12", "105", "13.05", 1}, {"0", "150", "1.50", 1},
    };
    for (const Case& c : cases) {
        DocumentInput doc;
        doc.priced = true;
        doc.razem = c.zl;
        doc.razemGr = c.gr;
        // Each case stores a new order, and the query below reads the newest by Id_Zlecenie.
        enter(doc);
        EXPECT_EQ(
            scalar(
                "SELECT printf('%.2f', z.DoZaplaty) || '|' || printf('%.2f', r.PobraneWynagrodzenie) || '|' || "
                "z.Zamkniete || '|' || r.Zamkniete FROM Zlecenie z JOIN Repertorium r ON r.Id_Zlecenie=z.Id_Zlecenie "
                "ORDER BY z.Id_Zlecenie DESC LIMIT 1"),
            QString("%1|%1|%2|%2").arg(c.stored).arg(c.closed))
            << c.zl << "," << c.gr;
    }
    // With the setting off every order stays open, whatever its price.
    regWriteInt("ZamykajPoWycenie", 0);
    DocumentInput doc;
    doc.priced = true;
    doc.razem = "99";
    enter(doc);
    EXPECT_EQ(scalar("SELECT Zamkniete FROM Zlecenie ORDER BY Id_Zlecenie DESC LIMIT 1"), "0");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(OneDocumentOrderTest, PricingGroupComputesInGroszeAndGuardsTheConfirmButton) {
    startSeeded();
    regWriteInt("Wycena", 1);
    newOneDocumentOrder([&](TZlecenie1* z) {
        EXPECT_TRUE(z->WycenaButton->isChecked());
        EXPECT_TRUE(z->WycenaGrupa->isVisibleTo(z));
        auto fee = [z] { return z->ZPWynagrodzenie->text() + "," + z->ZPWynagrodzenieGr->text(); };
        auto total = [z] { return z->ZRazem->text() + "," + z->ZRazemGr->text(); };
        typeInto(z->ZLStron, "3");
        typeInto(z->ZStawka, "0");
        typeInto(z->ZStawkaGr, "35");
        // 3 pages × 0.35 = 1.05.
        EXPECT_EQ(fee(), "1,05");
        EXPECT_EQ(total(), "1,05");
        // Typed into one after another: a letter or -1 disables the button and zeroes the result
        // pair of the handler that ran; -2 is a number.
        struct Typed {
            QLineEdit* edit;
            const char* text;
            bool enabled;
            const char* fee;
            const char* total;
        };
        // Trace: 10 pages × 0.35 = 3.50, then 10 × 12.35 = 123.50, then 10 × 12.50 = 125.00. Extra
        // copies add nothing until their price is given: 125 + 2 × 5 = 135.00, then 2 × 5.05 gives
        // 135.10. A bad copy price zeroes only the total.
        const Typed typed[] = {
            {z->ZLStron, "x", false, "0,00", "0,00"},
            {z->ZLStron, "10", true, "3,50", "3,50"},
            {z->ZStawka, "12", true, "123,50", "123,50"},
            {z->ZStawkaGr, "50", true, "125,00", "125,00"},
            {z->ZLDodEgzemplarzy, "2", true, "125,00", "125,00"},
            {z->ZLEgzemplarzy, "5", true, "125,00", "135,00"},
            {z->ZLEgzemplarzyGr, "05", true, "125,00", "135,10"},
            {z->ZLEgzemplarzy, "-1", false, "125,00", "0,00"},
            {z->ZLEgzemplarzy, "-2", false, "125,00", "0,00"},
        };
        for (const Typed& t : typed) {
            typeInto(t.edit, t.text);
            EXPECT_EQ(z->ZlecenieDodaj->isEnabled(), t.enabled) << t.edit->objectName().toStdString() << t.text;
            EXPECT_EQ(fee(), t.fee) << t.edit->objectName().toStdString() << t.text;
            EXPECT_EQ(total(), t.total) << t.edit->objectName().toStdString() << t.text;
        }
        // Left invalid so the switch can be seen to enable the button again.
        typeInto(z->ZLStron, "x");
        EXPECT_FALSE(z->ZlecenieDodaj->isEnabled());
        // Turning the switch off and on clears every field and enables the button.
        z->WycenaButton->click();
        EXPECT_FALSE(z->WycenaGrupa->isVisibleTo(z));
        EXPECT_EQ(regInt("Wycena"), 0);
        z->WycenaButton->click();
        EXPECT_EQ(regInt("Wycena"), 1);
        EXPECT_TRUE(z->ZlecenieDodaj->isEnabled());
        QStringList texts;
        for (QLineEdit* e : {z->ZLStron, z->ZStawka, z->ZStawkaGr, z->ZPWynagrodzenie, z->ZPWynagrodzenieGr,
                             z->ZLDodEgzemplarzy, z->ZLEgzemplarzy, z->ZLEgzemplarzyGr, z->ZRazem, z->ZRazemGr})
            texts << e->text();
        // Every pricing field is back to its zero text after the switch goes off and on.
        EXPECT_EQ(texts.join(" "), "0 0 00 0 00 0 0 00 0 00");
        z->ZlecenieAnuluj->click();
    });
}

TEST_F(OneDocumentOrderTest, ConfirmingIsRefusedUntilClientDocumentAndTotalAreGiven) {
    startSeeded();
    regWriteInt("Wycena", 1);
    // On the orders page no client is preset, so the dialog opens with "?".
    main->System->setCurrentWidget(main->Zlecenia); // no client preset
    const QString client = "\nWybierz klienta.";
    const QString document = QString::fromUtf8("\nWypelnij wszystkie wymagane pola opisujące dokument.");
    // Each refusal line starts with a newline, so the lines can be joined in the box.
    const QString total = QString::fromUtf8("\nKwota Razem musi być liczbą całkowitą złotych i groszy.");
    // The program's own line, opening the box, begins it without an empty line.
    const QString totalFirst = QString::fromUtf8("Kwota Razem musi być liczbą całkowitą złotych i groszy.");
    struct Case {
        const char* name;
        bool client;
        std::function<void(DocumentInput&)> change;
        QString refusal;
    };
    // Each case changes a default DocumentInput. The expected box joins the line for every missing
    // part, in the order client, document, total.
    const std::vector<Case> cases = {
        {"nothing", false, [](DocumentInput& d) { d.jezyk = d.kategoria = d.oznaczenie = d.instytucja = d.data = ""; },
         client + document},
        {"no client", false, [](DocumentInput&) {}, client},
        {"no date", true, [](DocumentInput& d) { d.data = ""; }, document},
        {"no designation", true, [](DocumentInput& d) { d.oznaczenie = ""; }, document},
        {"no institution", true, [](DocumentInput& d) { d.instytucja = ""; }, document},
        {"no category", true, [](DocumentInput& d) { d.kategoria = ""; }, document},
        {"no language pair", true, [](DocumentInput& d) { d.jezyk = ""; }, document},
        {"total typed over with a letter", true,
         [](DocumentInput& d) {
             d.priced = true;
             d.razem = "12a";
         },
         totalFirst},
        {"total grosze typed over", true,
         [](DocumentInput& d) {
             d.priced = true;
             // A comma inside the grosze makes the total not a whole number.
             d.razemGr = "5,5";
         },
         totalFirst},
        {"no client and a bad total", false,
         [](DocumentInput& d) {
             d.priced = true;
             d.razem = "x";
         },
         client + total},
    };
    // Each case opens a fresh dialog and closes it after the refusal.
    for (const Case& c : cases) {
        messages->clearRecord();
        QString placeholder;
        bool openAfterRefusal = false;
        newOneDocumentOrder([&](TZlecenie1* z) {
            EXPECT_EQ(z->id_klient->text(), "?");
            if (c.client) pickClient(z->SpeedButton3, "Kow");
            DocumentInput doc;
            c.change(doc);
            fillDocument(z, doc);
            z->ZlecenieDodaj->click();
            openAfterRefusal = z->isVisible();
            // Refused: the placeholder order is kept for the next try.
            placeholder = scalar("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=" +
                                 QString::number(platform::tag(z)));
            z->close();
            EXPECT_EQ(z->Odp->text(), "0");
        });
        ASSERT_EQ(messages->boxes.size(), 1u) << c.name;
        EXPECT_EQ(messages->boxes[0].text, c.refusal) << c.name;
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
        EXPECT_TRUE(openAfterRefusal) << c.name;
        EXPECT_EQ(placeholder, "1/1") << c.name;
        // Closing after a refusal removes the placeholder, so no order is left.
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << c.name;
    }
    // Corrected in the same showing, the order goes in under the number it was given.
    newOneDocumentOrder([&](TZlecenie1* z) {
        pickClient(z->SpeedButton3, "Kow");
        DocumentInput doc;
        doc.priced = true;
        // A letter O in place of a zero, so the first click is refused.
        doc.razem = "1O";
        fillDocument(z, doc);
        z->ZlecenieDodaj->click();
        typeInto(z->ZRazem, "10");
        z->ZlecenieDodaj->click();
    });
    // The corrected order keeps Numer 1 and is no longer a placeholder.
    EXPECT_EQ(scalar("SELECT Numer || '/' || REC_TMP || '/' || printf('%.2f', DoZaplaty) FROM Zlecenie"), "1/0/10.00");
    EXPECT_TRUE(messages->errors().isEmpty());
}

// A day or a month that no calendar has is refused in one "Uwaga" box naming the field while
// the dialog stays open and nothing is stored; a date with places left blank is stored as typed.
TEST_F(OneDocumentOrderTest, ImpossibleDatesAreRefusedAndPartlyBlankOnesAreStored) {
    startSeeded();
    for (const orderstest::DateCase& c : orderstest::dateCases()) {
        SCOPED_TRACE(c.typed.toStdString());
        messages->clearRecord();
        // Compared after the dialog, to show a refusal stores nothing and an accepted date stores
        // one order.
        const QString before = scalar("SELECT count(*) FROM Zlecenie");
        bool openAfterRefusal = false;
        newOneDocumentOrder([&](TZlecenie1* z) {
            pickClient(z->SpeedButton3, "Kow");
            DocumentInput doc;
            doc.data.clear();
            fillDocument(z, doc);
            // Typed after fillDocument, whose date was cleared, so only this text is in the field.
            typeDate(z->DokumentData, c.typed);
            z->ZlecenieDodaj->click();
            openAfterRefusal = z->isVisible();
            if (openAfterRefusal) z->close();
        });
        // An empty refusal in a case means the date is accepted and stored as `stored`.
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(messages->boxes.size(), 1u);
            // The box opens with the date's line, no empty line before it.
            EXPECT_TRUE(messages->boxes[0].text.startsWith("Data wydania dokumentu: "))
                << messages->boxes[0].text.toStdString();
            EXPECT_EQ(messages->boxes[0].text, c.refusal);
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
            EXPECT_TRUE(openAfterRefusal);
            EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), before);
        } else {
            EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
            EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), QString::number(before.toInt() + 1));
            EXPECT_EQ(scalar("SELECT DokumentData FROM Repertorium WHERE Rodzaj>0 ORDER BY Id_Repertorium DESC "
                             "LIMIT 1"),
                      c.stored);
        }
    }
    EXPECT_TRUE(messages->errors().isEmpty());
}

// A click into the empty date, wherever it lands, starts the typing at its first place.
TEST_F(OneDocumentOrderTest, AClickIntoTheEmptyDateStartsAtItsFirstPlace) {
    startSeeded();
    main->TimerTimer(); // the date separator is a blank, as in every real run
    // Click points spread across the field's width; each must put the caret at the first place.
    for (const int x : {2, 25, 50, 75, 107}) {
        SCOPED_TRACE(x);
        DocumentInput doc;
        doc.data.clear();
        enter(doc, [&](TZlecenie1* z) {
            TDateMaskEdit* e = z->DokumentData;
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(x, e->height() / 2));
            QTest::keyClicks(e, "01122026");
            // After the clock's tick the separators are blanks, so the digits show as "01 12
            // 2026".
            EXPECT_EQ(e->Text(), "01 12 2026");
        });
        EXPECT_EQ(scalar("SELECT DokumentData FROM Repertorium WHERE Rodzaj>0 ORDER BY Id_Repertorium DESC LIMIT 1"),
                  "01 12 2026");
    }
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

TEST_F(OneDocumentOrderTest, CancellingLeavesNoTraceAndTheNumberIsGivenAgain) {
    startSeeded();
    writeFile(outside + "a.txt", "A");
    // Both ways out are tried: the button and closing the frame.
    for (const QString way : {"Anuluj", "frame"}) {
        newOneDocumentOrder([&](TZlecenie1* z) {
            pickClient(z->SpeedButton3, "Kow");
            fillDocument(z, DocumentInput{});
            messages->chooseFile(outside + "a.txt");
            z->PDodaj->click();
            // While the dialog is open, the placeholder order already holds number 1.
            EXPECT_EQ(scalar("SELECT REC_TMP || '/' || Numer || '/' || Rodzaj FROM Zlecenie"), "1/1/1");
            if (way == "Anuluj") z->ZlecenieAnuluj->click();
            else z->close();
            EXPECT_EQ(z->Odp->text(), "0");
        });
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << way.toStdString();
        EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium"), "1") << way.toStdString(); // the seed
        EXPECT_TRUE(staged().isEmpty()) << way.toStdString();
        // Cancelling makes no year folder, even with an attachment staged.
        EXPECT_FALSE(QDir(programFolder + "Data/2026").exists()) << way.toStdString();
    }
    // The number a cancelled dialog held is given again.
    enter(DocumentInput{});
    EXPECT_EQ(scalar("SELECT Numer FROM Zlecenie"), "1");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(OneDocumentOrderTest, EveryControlOpensItWithFreshBoxesAndTheClientOfTheClientPage) {
    startSeeded();
    auto* toolButton = main->ToolButton("ToolButton20");
    auto* strip14 = main->findChild<QToolButton*>("SpeedButton14");
    auto* strip15 = main->findChild<QToolButton*>("SpeedButton15");
    ASSERT_NE(toolButton, nullptr);
    ASSERT_NE(strip14, nullptr);
    ASSERT_NE(strip15, nullptr);
    EXPECT_EQ(strip14->toolTip(), "Nowe zlecenie");
    EXPECT_EQ(strip15->toolTip(), "Nowe zlecenie");
    struct Way {
        const char* name;
        QWidget* page;
        std::function<void()> fire;
        QString client; // the client id the dialog opens with
    };
    // Only the client page presets its client; the tool bar and the orders page strip open with
    // "?".
    const std::vector<Way> ways = {
        {"menu", main->Klienci, [&] { main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger(); },
         QString::number(klientId)},
        {"tool bar", main->Repertorium, [&] { toolButton->click(); }, "?"},
        {"client page strip", main->Klienci, [&] { strip14->click(); }, QString::number(klientId)},
        {"order page strip", main->Zlecenia, [&] { strip15->click(); }, "?"},
    };
    // Starts at the seeded count and grows by one per way, since each way adds a category through
    // "+".
    int categories = 2;
    for (const Way& w : ways) {
        main->System->setCurrentWidget(w.page);
        QStringList seen;
        messages->expectModal("TZlecenie1", [&](QDialog* d) {
            auto* z = static_cast<TZlecenie1*>(d);
            seen << z->id_klient->text() << z->NazwiskoImie->text() << QString::number(z->Kategoria->count())
                 << QString::number(z->Kategoria->currentIndex()) << QString::number(z->Jezyk->count())
                 << z->Czynnosc->currentText() << z->DokumentData->Text() << z->Szablon->text();
            // IdKategorii holds the categories only while the dialog is open; after it closes it
            // is empty.
            EXPECT_EQ(main->IdKategorii.size(), size_t(categories));
            // A category added through "+" is in the box and in the main window's list.
            messages->expectModal("TNowaKategoriaDokumentu", [&](QDialog* k) {
                QTest::keyClicks(k->findChild<QLineEdit*>("Kategoria"), QString("Kat %1").arg(w.name));
                k->findChild<QPushButton*>("Zapisz")->click();
            });
            z->Kategoria->setCurrentIndex(0);
            z->BNowaKategoria->click();
            // The new category is listed but not selected.
            EXPECT_EQ(z->Kategoria->currentIndex(), -1) << w.name;
            EXPECT_EQ(main->IdKategorii.size(), size_t(categories + 1)) << w.name;
            // Leave fields behind: the next showing clears them.
            z->Czynnosc->setCurrentIndex(3);
            typeInto(z->DokumentOznaczenie, "left");
            z->ZlecenieAnuluj->click();
        });
        w.fire();
        ++categories;
        const QString name = w.client == "?" ? "" : "Kowalski";
        // Kategoria holds the categories before this way's addition, and none is selected. Without
        // the clock's tick the empty date shows '-' separators.
        EXPECT_EQ(seen, (QStringList{w.client, name, QString::number(categories - 1), "-1", "2",
                                     QString::fromUtf8("Sporządzenie i poświadczenie"), "  -  -    ", ""}))
            << w.name;
        EXPECT_TRUE(main->IdKategorii.empty()) << w.name;
    }
    EXPECT_EQ(messages->modalsShown.count("TZlecenie1"), 4);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(OneDocumentOrderTest, DateShortcutsAndTheClientPicker) {
    startSeeded();
    main->System->setCurrentWidget(main->Zlecenia);
    QList<QDate> seen;
    QStringList client;
    newOneDocumentOrder([&](TZlecenie1* z) {
        // Set to the last day of a month, so the shortcuts below cross into the next month and
        // year.
        z->DataPrzyjecia->setDate(QDate(2027, 1, 31));
        z->SpeedButton1->click();
        // SpeedButton1 gives one day after acceptance and SpeedButton2 two; two clicks on
        // SpeedButton9 end four days after.
        seen << z->DataWydania->date();
        z->SpeedButton2->click();
        seen << z->DataWydania->date();
        z->SpeedButton9->click();
        z->SpeedButton9->click();
        seen << z->DataWydania->date();
        pickClient(z->SpeedButton3, "Kow");
        client << z->id_klient->text() << z->NazwiskoImie->text() << z->Adres->text();
        fillDocument(z, DocumentInput{});
        z->ZlecenieDodaj->click();
    });
    EXPECT_EQ(seen, (QList<QDate>{QDate(2027, 2, 1), QDate(2027, 2, 2), QDate(2027, 2, 4)}));
    EXPECT_EQ(client, (QStringList{QString::number(klientId), "Kowalski Jan", "Kraków Długa 5 3"}));
    // The order's numbers and paths keep the year the command started in.
    EXPECT_EQ(scalar("SELECT Rok || '/' || DataPrzyjecia || '/' || DataWydania FROM Zlecenie"),
              "2026/2027-01-31/2027-02-04");
    // The document lands in the year folder of the command's start, not of the acceptance date.
    EXPECT_TRUE(fileExists(programFolder + "Data/2026/1-2026.doc"));
}

} // namespace
