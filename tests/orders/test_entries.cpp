// Changing an entry of each kind, striking it out and back, deleting it with its document, and
// deleting an order with its entries, their documents and its attachments folder.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include "EntriesFixture.h"
#include "lists/CellDrawing.h"
#include "orders/DateMaskEdit.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZlecenie.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "platform/Grid.h"

using orderstest::EntriesFixture;

namespace {

class EntriesTest : public EntriesFixture {
protected:
    void change(const QString& dialog, const std::function<void(QDialog*)>& script) {
        messages->expectModal(dialog, script);
        choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
    }
    QString entry(int id, const QString& columns) {
        return row("Repertorium", columns, "Id_Repertorium=" + QString::number(id));
    }
    static QString all() {
        return "Numer || '|' || Rok || '|' || NumerAll || '|' || Czynnosc || '|' || Id_Kategoria || '|' || Id_Jezyk || '|' || "
               "DokumentOznaczenie || '|' || DokumentInstytucja || '|' || DokumentData || '|' || DokumentUwagi || '|' || "
               "ifnull(Szablon,'-') || '|' || Zamkniete || '|' || PisemneLiczbaStron || '|' || printf('%.2f', PobraneWynagrodzenie)";
    }
    int count(const QString& table, const QString& where = "1=1") {
        return scalar("SELECT count(*) FROM " + table + " WHERE " + where).toInt();
    }
    // The questions asked, as "caption: text".
    QStringList asked() {
        QStringList out;
        for (const auto& b : messages->boxes)
            if (!b.isError) out << b.caption + ": " + b.text;
        return out;
    }
};

TEST_F(EntriesTest, WrittenEntryIsChangedInTheDocumentDialogInChangeMode) {
    const int z = order(1);
    const int a = written(z, 101,
                          {{"Szablon", "'/tmp/wlasny.doc'"},
                           {"PisemneLiczbaStron", "4"},
                           {"PobraneWynagrodzenie", "80.5"},
                           {"Zamkniete", "1"},
                           {"DokumentUwagi", "'stare uwagi'"}});
    const int b = written(z, 102);
    const QString other = entry(b, all());
    writeFile(doc(101), "dokument 101");
    // An earlier showing left a pricing field that is no number, which disabled the button.
    TDokumentDodaj* dd = DokumentDodaj;
    dd->WycenaButton->setChecked(true);
    dd->WycenaButtonClick();
    dd->UstawPole(dd->ZLStron, "x");
    ASSERT_FALSE(dd->Dodaj->isEnabled());

    // After the clock's first tick, as in every real run, the date separator is a blank.
    main->TimerTimer();
    selectEntry(a);
    QString shownDate;
    change("TDokumentDodaj", [&](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        EXPECT_EQ(d->windowTitle(), "Zmiana wpisu");
        EXPECT_EQ(d->Dodaj->text(), "Zmień");
        EXPECT_TRUE(d->Dodaj->isEnabled());
        EXPECT_TRUE(d->Numer->isVisible());
        for (QWidget* w : {static_cast<QWidget*>(d->WycenaButton), static_cast<QWidget*>(d->WycenaGrupa),
                           static_cast<QWidget*>(d->LSzablon), static_cast<QWidget*>(d->Szablon),
                           static_cast<QWidget*>(d->SzablonWybierz), static_cast<QWidget*>(d->SzablonUsun)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(d->Numer->text(), "101");
        EXPECT_EQ(d->Kategoria->currentText(), "Akt urodzenia");
        EXPECT_EQ(d->Jezyk->currentText(), "angielski -> polski");
        EXPECT_EQ(d->Czynnosc->currentIndex(), 0);
        EXPECT_EQ(d->DokumentOznaczenie->text(), "AU-101");
        EXPECT_EQ(d->DokumentInstytucja->text(), "USC Kraków");
        EXPECT_EQ(d->DokumentData->text(), "12 03 2007");
        EXPECT_EQ(d->DokumentUwagi->text(), "stare uwagi");
        // Letters in the number bring the stored number back at once.
        QTest::keyClicks(d->Numer, "a");
        EXPECT_EQ(d->Numer->text(), "101");
        d->Numer->setText("57");
        d->Kategoria->setCurrentIndex(d->Kategoria->findText("Dyplom"));
        d->Jezyk->setCurrentIndex(d->Jezyk->findText("niemiecki -> polski"));
        d->Czynnosc->setCurrentIndex(3);
        d->DokumentOznaczenie->setText("Nr 'ŻÓŁW'/2007");
        d->DokumentInstytucja->setText("Urząd Stanu Cywilnego w Łodzi");
        d->DokumentUwagi->setText("odpis\nzupełny");
        d->DokumentData->setCursorPosition(0);
        QTest::keyClicks(d->DokumentData, "01022003");
        shownDate = d->DokumentData->text();
        d->Dodaj->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    // What the dialog showed; the year, the running number, the template, the pricing and the
    // closed state stay, and so does the other entry.
    EXPECT_EQ(shownDate, "01 02 2003");
    EXPECT_EQ(entry(a, all()), QString("57|2026|5101|3|%1|%2|Nr 'ŻÓŁW'/2007|Urząd Stanu Cywilnego w Łodzi|01 02 2003|"
                                       "odpis\nzupełny|/tmp/wlasny.doc|1|4|80.50")
                                   .arg(katDyplom)
                                   .arg(jezykNiem));
    EXPECT_EQ(entry(b, all()), other);
    // The document follows the number.
    EXPECT_EQ(readFile(doc(57)), QByteArray("dokument 101"));
    EXPECT_FALSE(fileExists(doc(101)));
    // The dialog leaves change mode; the list shows the change.
    EXPECT_FALSE(dd->Numer->isVisibleTo(dd));
    EXPECT_TRUE(dd->WycenaButton->isVisibleTo(dd));
    EXPECT_TRUE(dd->SzablonWybierz->isVisibleTo(dd));
    select(main->QRepertorium, "id_repertorium", a);
    EXPECT_EQ(main->QRepertorium->FieldByName("numer").AsInteger(), 57);
}

TEST_F(EntriesTest, NumberOfAnotherEntryOfTheYearIsRefusedAndTheDialogStaysOpen) {
    const int z = order(1);
    const int a = written(z, 101);
    written(z, 102);
    oral(z, 103);
    written(z, 104, {{"Rok", "2025"}});
    selectEntry(a);
    QStringList refused;
    change("TDokumentDodaj", [&](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        for (const char* taken : {"102", "103"}) {
            d->Numer->setText(taken);
            d->Dodaj->click();
            EXPECT_TRUE(d->isVisible()) << taken;
        }
        for (const auto& b : messages->boxes) refused << b.caption + ": " + b.text;
        // A number that only an entry of another year has, and the entry's own, are free.
        d->Numer->setText("104");
        d->Dodaj->click();
    });
    EXPECT_EQ(refused, (QStringList{"Uwaga: Numer 102 ma już inny wpis repertorium z roku 2026.",
                                    "Uwaga: Numer 103 ma już inny wpis repertorium z roku 2026."}));
    EXPECT_EQ(entry(a, "Numer || '/' || Rok"), "104/2026");
    EXPECT_EQ(count("Repertorium", "Rok=2026 AND Numer=104"), 1);

    selectEntry(a);
    change("TDokumentDodaj", [](QDialog* dlg) { static_cast<TDokumentDodaj*>(dlg)->Dodaj->click(); });
    EXPECT_EQ(entry(a, "Numer"), "104");
    EXPECT_EQ(messages->boxes.size(), 2u);
}

TEST_F(EntriesTest, DateWithEmptyPlacesSurvivesAnUnchangedChange) {
    const int z = order(1);
    // After the clock's first tick the date separator is a blank, as in every real run.
    main->TimerTimer();
    int numer = 101;
    for (const QString date : {"      2007", "1  03 2007", "   03     ", "12 03 2007", "1  3  7   "}) {
        SCOPED_TRACE(date.toStdString());
        const int a = written(z, numer++, {{"DokumentData", "'" + date + "'"}});
        selectEntry(a);
        QString shown;
        change("TDokumentDodaj", [&](QDialog* dlg) {
            auto* d = static_cast<TDokumentDodaj*>(dlg);
            shown = d->DokumentData->Text();
            d->Dodaj->click();
        });
        EXPECT_EQ(shown, date);
        EXPECT_EQ(entry(a, "DokumentData"), date);
    }
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

// A date that an earlier version stored with digits no calendar has is shown as stored and
// passes a change that leaves it alone; a date the user types is checked, and refused in the
// "Uwaga" box naming the field while the dialog stays open.
TEST_F(EntriesTest, AStoredImpossibleDateIsKeptUntouchedAndATypedOneIsChecked) {
    const int z = order(1);
    main->TimerTimer(); // the date separator is a blank, as in every real run
    const int a = written(z, 101, {{"DokumentData", "'99 99 2026'"}});
    const int b = written(z, 102, {{"DokumentData", "'31 04 2026'"}});
    for (const auto& [id, date] : {std::pair{a, "99 99 2026"}, std::pair{b, "31 04 2026"}}) {
        SCOPED_TRACE(date);
        selectEntry(id);
        QString shown;
        change("TDokumentDodaj", [&](QDialog* dlg) {
            auto* d = static_cast<TDokumentDodaj*>(dlg);
            shown = d->DokumentData->Text();
            orderstest::typeInto(d->DokumentOznaczenie, "nowe");
            d->Dodaj->click();
        });
        EXPECT_EQ(shown, date);
        EXPECT_EQ(entry(id, "DokumentOznaczenie || '|' || DokumentData"), QString("nowe|") + date);
    }
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();

    selectEntry(a);
    bool openAfterRefusal = false;
    change("TDokumentDodaj", [&](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        d->DokumentData->selectAll();
        d->DokumentData->del();
        orderstest::typeDate(d->DokumentData, "31 06 2026");
        d->Dodaj->click();
        openAfterRefusal = d->isVisible();
        orderstest::typeDate(d->DokumentData, "30 06 2026");
        d->Dodaj->click();
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(asked(), (QStringList{"Uwaga: Data wydania dokumentu: miesiąc 06 roku 2026 ma 30 dni, nie ma w nim "
                                    "dnia 31."}));
    EXPECT_EQ(entry(a, "DokumentData"), "30 06 2026");
}

TEST_F(EntriesTest, RenumberedEntrysDocumentFollowsItsNumberAndIsNeverOverwritten) {
    // Number 101 is free again (its entry was deleted with its document); 102 has the
    // translator's work.
    const int z = order(1);
    const int b = written(z, 102);
    writeFile(doc(102), "tłumaczenie 102");
    const QByteArray szablon = readFile(szablony + QString::number(jezykAng) + ".doc");
    auto enterOrder = [this] {
        newOrder([this](TZlecenie* o) {
            pickClient(o, "Kow");
            addDocument(o, orderstest::DocumentInput{});
            o->SpeedButton7->click();
        });
    };

    // Renumbered to the free 101: the document goes with it, once the change is stored.
    selectEntry(b);
    change("TDokumentDodaj", [](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        d->Numer->setText("101");
        d->Dodaj->click();
    });
    EXPECT_EQ(entry(b, "Numer"), "101");
    EXPECT_EQ(readFile(doc(101)), QByteArray("tłumaczenie 102"));
    EXPECT_FALSE(fileExists(doc(102)));
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();

    // The next order's entry is 102 again and gets its document from the template; the
    // translation is found under its entry's number.
    enterOrder();
    EXPECT_EQ(scalar("SELECT group_concat(Numer) FROM (SELECT Numer FROM Repertorium WHERE Rodzaj=1 ORDER BY Numer)"),
              "101,102");
    EXPECT_EQ(readFile(doc(101)), QByteArray("tłumaczenie 102"));
    EXPECT_EQ(readFile(doc(102)), szablon);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();

    // A file already under the next entry's name is kept, and the order names it.
    writeFile(doc(103), "cudza praca");
    enterOrder();
    EXPECT_EQ(scalar("SELECT max(Numer) FROM Repertorium WHERE Rodzaj=1"), "103");
    EXPECT_EQ(readFile(doc(103)), QByteArray("cudza praca"));
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(messages->boxes[0].text.contains(doc(103) + ": plik o tej nazwie już istnieje i pozostał bez zmian"))
        << messages->boxes[0].text.toStdString();

    // A number whose file name is taken is refused before anything is stored.
    writeFile(doc(104), "jeszcze inny plik");
    messages->clearRecord();
    selectEntry(b);
    bool stayedOpen = false;
    change("TDokumentDodaj", [&](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        d->Numer->setText("104");
        d->DokumentOznaczenie->setText("zmienione");
        d->Dodaj->click();
        stayedOpen = d->isVisible();
        d->Anuluj->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(asked(),
              QStringList{"Uwaga: Plik " + doc(104) + " już istnieje; dokument wpisu nie może przyjąć numeru 104."});
    EXPECT_EQ(entry(b, "Numer || '|' || DokumentOznaczenie"), "101|AU-102");
    EXPECT_EQ(readFile(doc(101)), QByteArray("tłumaczenie 102"));
    EXPECT_EQ(readFile(doc(104)), QByteArray("jeszcze inny plik"));
}

// A document open in a word processor (its lock file lies beside it) would be saved there under
// its old name: renumbering its entry, and deleting the entry or its order, are refused before
// anything is stored (a deletion before its questions are asked).
TEST_F(EntriesTest, EntryWhoseDocumentIsOpenInAWordProcessorIsNeitherRenumberedNorDeleted) {
    const int z = order(1);
    const int a = written(z, 101);
    writeFile(doc(101), "praca w toku");
    const QString lock = programFolder + "Data/2026/.~lock.101-2026.doc#";
    writeFile(lock, ",jan,komputer,15.12.2026 10:00,file:///home/jan/.config/libreoffice/4;");
    const QString refusal = "Dokument jest otwarty w edytorze tekstu:\n" + doc(101) + "\n\nZamknij go przed ";
    const QString id = QString::number(a);

    // Renumbering is refused while the dialog stays open; with its own number again the rest
    // of the entry is changed.
    selectEntry(a);
    bool stayedOpen = false;
    change("TDokumentDodaj", [&](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        d->Numer->setText("105");
        d->Dodaj->click();
        stayedOpen = d->isVisible();
        d->Numer->setText("101");
        d->DokumentOznaczenie->setText("AU-zmienione");
        d->Dodaj->click();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked()[0].startsWith("Uwaga: " + refusal + "zmianą numeru wpisu.")) << asked()[0].toStdString();
    EXPECT_TRUE(asked()[0].contains(lock)) << asked()[0].toStdString();
    EXPECT_EQ(entry(a, "Numer || '|' || DokumentOznaczenie"), "101|AU-zmienione");
    EXPECT_EQ(readFile(doc(101)), QByteArray("praca w toku"));
    EXPECT_FALSE(fileExists(doc(105)));

    // Deleting the entry or its order: refused in the first box, before either question.
    const struct {
        bool order;
        const char* item;
        const char* what;
    } deletions[] = {{false, "UsunWpis", "usunięciem wpisu."}, {true, "UsunZlecenie", "usunięciem zlecenia."}};
    for (const auto& c : deletions) {
        SCOPED_TRACE(c.item);
        messages->clearRecord();
        c.order ? selectOrder(z) : selectEntry(a);
        choose(c.order ? main->MenuZlecenia : main->MenuRepertorium, c.item);
        ASSERT_EQ(asked().size(), 1) << asked().join("\n---\n").toStdString();
        EXPECT_TRUE(asked()[0].startsWith("Uwaga: " + refusal + c.what)) << asked()[0].toStdString();
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
        EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + id), 1);
        EXPECT_EQ(count("Zlecenie", "Id_Zlecenie=" + QString::number(z)), 1);
        EXPECT_EQ(readFile(doc(101)), QByteArray("praca w toku"));
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();

    // Closed in the word processor: the entry is deleted with its document as ever.
    QFile::remove(lock);
    messages->clearRecord();
    selectEntry(a);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuRepertorium, "UsunWpis");
    EXPECT_EQ(asked().size(), 2);
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + id), 0);
    EXPECT_FALSE(fileExists(doc(101)));
}

TEST_F(EntriesTest, CancellingOrClosingTheChangeDialogStoresNothingAlsoAfterAConfirmedChange) {
    const int a = written(order(1), 101);
    selectEntry(a);
    change("TDokumentDodaj", [](QDialog* dlg) {
        auto* d = static_cast<TDokumentDodaj*>(dlg);
        d->DokumentOznaczenie->setText("pierwsza zmiana");
        d->Dodaj->click();
    });
    const QString stored = entry(a, all());
    ASSERT_TRUE(stored.contains("pierwsza zmiana"));
    for (const bool byFrame : {true, false}) {
        selectEntry(a);
        change("TDokumentDodaj", [byFrame](QDialog* dlg) {
            auto* d = static_cast<TDokumentDodaj*>(dlg);
            d->DokumentOznaczenie->setText("druga zmiana");
            d->Numer->setText("300");
            if (byFrame) d->close();
            else d->Anuluj->click();
        });
        EXPECT_EQ(entry(a, all()), stored);
    }
}

TEST_F(EntriesTest, OralEntryIsChangedAndCanBeOpenedAgainWithoutTouchingItsOrder) {
    const int z = order(1, 2, {{"DoZaplaty", "150.05"}, {"Zamkniete", "1"}, {"Zaplacone", "1"}});
    const int u = oral(z, 101,
                       {{"Zamkniete", "1"},
                        {"UstneCzasTrwania", "'3'"},
                        {"PobraneWynagrodzenie", "150.05"},
                        {"UstneMiejsce", "'Sąd Rejonowy\nsala 12'"}});
    const QString orderBefore =
        row("Zlecenie", "DoZaplaty || Zamkniete || Zaplacone", "Id_Zlecenie=" + QString::number(z));
    selectEntry(u);
    change("TZmienUstne", [&](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        EXPECT_EQ(d->windowTitle(), "Zmień wpis tłumaczenia ustnego");
        EXPECT_EQ(d->UstneMiejsce->text(), "Sąd Rejonowy\nsala 12");
        EXPECT_EQ(d->UstneZakres->text(), "rozprawa");
        EXPECT_TRUE(d->Ukonczone->isChecked());
        EXPECT_EQ(d->UstneCzasTrwania->text(), "3");
        EXPECT_EQ(d->ZPWynagrodzenie->text() + "," + d->ZPWynagrodzenieGr->text(), "150,05");
        EXPECT_TRUE(d->UstneCzasTrwania->isEnabled());
        // Ticked: the three must be whole numbers, hours from 1 as where an oral entry is
        // entered completed or closed.
        const std::pair<const char*, bool> rule[] = {
            {"0", false}, {"-1", false}, {"dwie", false}, {"-2", false}, {"5", true}};
        for (const auto& [text, enabled] : rule) {
            d->UstneCzasTrwania->setText(text);
            EXPECT_EQ(d->Zmien->isEnabled(), enabled) << text;
        }
        // Not ticked: the duration and the fee cannot be edited, and Zmień is enabled.
        d->Ukonczone->click();
        EXPECT_FALSE(d->Ukonczone->isChecked());
        EXPECT_FALSE(d->UstneCzasTrwania->isEnabled());
        EXPECT_FALSE(d->ZPWynagrodzenie->isEnabled());
        EXPECT_FALSE(d->ZPWynagrodzenieGr->isEnabled());
        d->UstneCzasTrwania->setText("x");
        EXPECT_TRUE(d->Zmien->isEnabled());
        d->UstneCzasTrwania->setText("4");
        d->UstneZakres->setText("przesłuchanie świadka O'Connora");
        d->Zmien->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    // Stored open, the duration and the fee still written from the disabled edits.
    EXPECT_EQ(entry(u,
                    "UstneMiejsce || '|' || UstneZakres || '|' || Zamkniete || '|' || UstneCzasTrwania || '|' || "
                    "printf('%.2f', PobraneWynagrodzenie)"),
              "Sąd Rejonowy\nsala 12|przesłuchanie świadka O'Connora|0|4|150.05");
    EXPECT_EQ(row("Zlecenie", "DoZaplaty || Zamkniete || Zaplacone", "Id_Zlecenie=" + QString::number(z)), orderBefore);

    // The box follows the entry's stored state (open now); ticked again with a fee of 5 zł
    // 150 gr the entry is stored closed with 6.50.
    selectEntry(u);
    change("TZmienUstne", [&](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        EXPECT_FALSE(d->Ukonczone->isChecked());
        EXPECT_FALSE(d->ZPWynagrodzenie->isEnabled());
        d->Ukonczone->click();
        d->ZPWynagrodzenie->setText("5");
        d->ZPWynagrodzenieGr->setText("150");
        d->Zmien->click();
    });
    EXPECT_EQ(entry(u, "Zamkniete || '|' || printf('%.2f', PobraneWynagrodzenie)"), "1|6.50");

    // Anuluj stores nothing.
    selectEntry(u);
    change("TZmienUstne", [](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        d->UstneMiejsce->setText("inne");
        d->SpeedButton1->click();
    });
    EXPECT_EQ(entry(u, "UstneMiejsce"), "Sąd Rejonowy\nsala 12");
}

// The hours of an oral entry changed: an open entry is stored as it stands, 0 hours too; a
// completed one needs hours from 1, whether it was completed before or is ticked now, and the
// tick itself renews the rule.
TEST_F(EntriesTest, ACompletedOralEntryTakesHoursFromOneInItsChange) {
    const int u = oral(order(1, 2), 101, {{"UstneCzasTrwania", "'0'"}});
    const QString columns = "Zamkniete || '|' || UstneCzasTrwania || '|' || printf('%.2f', PobraneWynagrodzenie)";
    // Open, with 0 hours: taken as it stands.
    selectEntry(u);
    change("TZmienUstne", [](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        EXPECT_FALSE(d->Ukonczone->isChecked());
        EXPECT_TRUE(d->Zmien->isEnabled());
        d->Zmien->click();
    });
    EXPECT_EQ(entry(u, columns), "0|0|0.00");
    // Ticked with 0 hours: refused until the hours are typed; unticked it is taken again.
    selectEntry(u);
    change("TZmienUstne", [](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        d->Ukonczone->click();
        EXPECT_FALSE(d->Zmien->isEnabled());
        d->Zmien->click();
        EXPECT_TRUE(d->isVisible());
        d->Ukonczone->click();
        EXPECT_TRUE(d->Zmien->isEnabled());
        d->Ukonczone->click();
        EXPECT_FALSE(d->Zmien->isEnabled());
        orderstest::typeInto(d->UstneCzasTrwania, "2");
        orderstest::typeInto(d->ZPWynagrodzenie, "90");
        EXPECT_TRUE(d->Zmien->isEnabled());
        d->Zmien->click();
    });
    EXPECT_EQ(entry(u, columns), "1|2|90.00");
    // Completed: 0 hours typed are refused and nothing is stored.
    selectEntry(u);
    change("TZmienUstne", [](QDialog* dlg) {
        auto* d = static_cast<TZmienUstne*>(dlg);
        EXPECT_TRUE(d->Ukonczone->isChecked());
        orderstest::typeInto(d->UstneCzasTrwania, "0");
        EXPECT_FALSE(d->Zmien->isEnabled());
        d->Zmien->click();
        EXPECT_TRUE(d->isVisible());
        d->SpeedButton1->click();
    });
    EXPECT_EQ(entry(u, columns), "1|2|90.00");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(EntriesTest, RefusalReasonIsChangedAsShown) {
    const int r = refusal(order(1, 3), 101, {{"OdmowaPrzyczyna", "'brak uprawnień\ndo języka ''fińskiego'''"}});
    // Confirmed unchanged it stays exactly as it was; then a new reason; then an empty one.
    const QString stored = "brak uprawnień\ndo języka 'fińskiego'";
    const QString reasons[] = {stored, "tłumacz był stroną sprawy (żona)", ""};
    for (const QString& reason : reasons) {
        selectEntry(r);
        QString shown;
        change("TZmienOdmowe", [&](QDialog* dlg) {
            auto* d = static_cast<TZmienOdmowe*>(dlg);
            shown = d->Odmowa->text();
            if (reason != shown) d->Odmowa->setText(reason);
            d->Zmien->click();
        });
        EXPECT_EQ(entry(r, "OdmowaPrzyczyna"), reason);
    }
    selectEntry(r);
    change("TZmienOdmowe", [](QDialog* dlg) {
        auto* d = static_cast<TZmienOdmowe*>(dlg);
        d->Odmowa->setText("nie zapisany");
        d->SpeedButton1->click();
    });
    EXPECT_EQ(entry(r, "OdmowaPrzyczyna"), "");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(EntriesTest, StrikingOutMarksAndRestoresAndTheListDrawsIt) {
    const int a = written(order(1), 101, {{"PobraneWynagrodzenie", "20"}});
    struct Case {
        bool before;
        int answer;
        const char* after;
    } cases[] = {
        {false, platform::IDYES, "1"}, {true, platform::IDYES, "1"},    {true, platform::IDNO, "0"},
        {false, platform::IDNO, "0"},  {true, platform::IDCANCEL, "1"}, {false, platform::IDCANCEL, "0"},
    };
    auto grid = main->GRepertorium;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.answer);
        exec(QString("UPDATE Repertorium SET Skreslone=%1 WHERE Id_Repertorium=%2").arg(c.before).arg(a));
        selectEntry(a);
        messages->clearRecord();
        messages->answer(c.answer);
        choose(main->MenuRepertorium, "WykreslWpis");
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].caption, "Wykreślenie dokumentu");
        EXPECT_EQ(messages->boxes[0].text, "Czy dokument ma być wykreślony?");
        EXPECT_EQ(messages->boxes[0].flags & 0xF, platform::MB_YESNOCANCEL);
        EXPECT_EQ(entry(a, "Skreslone"), c.after);
        // The entry keeps its number and its fee; the list draws it struck out or not.
        EXPECT_EQ(entry(a, "Numer || '|' || PobraneWynagrodzenie"), "101|20");
        select(main->QRepertorium, "id_repertorium", a);
        auto* delegate = qobject_cast<lists::TListCellDelegate*>(grid->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        const QModelIndex cell = grid->queryModel()->index(main->QRepertorium->RecNo(), 1);
        EXPECT_EQ(delegate->look(cell).strikeOut, QString(c.after) == "1");
    }
    // From the popup as well.
    selectEntry(a);
    messages->answer(platform::IDNO);
    choose(main->RepertoriumPopUp, "Wykrelwpiszrepertorium1");
    EXPECT_EQ(entry(a, "Skreslone"), "0");
}

TEST_F(EntriesTest, DeletingAnEntryRemovesItsRowAndDocumentAndNothingElse) {
    const int z = order(1, 1, {{"DoZaplaty", "70"}, {"Zamkniete", "1"}});
    const int a = written(z, 101, {{"PobraneWynagrodzenie", "50"}});
    const int b = written(z, 102, {{"PobraneWynagrodzenie", "20"}});
    const int u = oral(order(2, 2), 103);
    writeFile(doc(101), "101");
    writeFile(doc(102), "102");
    const QString asks[] = {"Usuwanie dokumentu: Czy na pewno usunąć?",
                            "Potwierdzenie: Wpis i dokument zostaną trwale usunięte.\nCofnięcie operacji nie będzie "
                            "możliwe.\nPotwierdzasz usunięcie?"};
    // Anything but Yes to either question deletes nothing.
    const std::vector<int> refusals[] = {{platform::IDNO}, {platform::IDCANCEL}, {platform::IDYES, platform::IDNO}};
    for (const auto& answers : refusals) {
        selectEntry(a);
        messages->clearRecord();
        for (int ans : answers) messages->answer(ans);
        choose(main->MenuRepertorium, "UsunWpis");
        EXPECT_EQ(asked(), QStringList(std::begin(asks), std::begin(asks) + answers.size()));
    }
    EXPECT_EQ(count("Repertorium", "Rodzaj>0"), 3);
    EXPECT_TRUE(fileExists(doc(101)));

    selectEntry(a);
    messages->clearRecord();
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->RepertoriumPopUp, "UsunWpisZRepertorium");
    EXPECT_EQ(asked(), QStringList(std::begin(asks), std::end(asks)));
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(a)), 0);
    EXPECT_FALSE(fileExists(doc(101)));
    EXPECT_EQ(readFile(doc(102)), QByteArray("102"));
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(b)), 1);
    // The order's amount due is what is left; its state stays; the list no longer shows the
    // entry.
    EXPECT_EQ(row("Zlecenie", "DoZaplaty || '|' || Zamkniete", "Id_Zlecenie=" + QString::number(z)), "20|1");
    for (int r = 0; r < main->QRepertorium->RecordCount(); ++r)
        EXPECT_NE(main->QRepertorium->cellInt(r, main->QRepertorium->FieldIndex("id_repertorium")), a);

    // An oral entry has no document: the missing file is no error.
    selectEntry(u);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuRepertorium, "UsunWpis");
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(u)), 0);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Deleting an entry rolls its order up again: the amount due is the sum of the fees left,
// struck-out entries counting, and an order with no open entry left is closed.
TEST_F(EntriesTest, DeletingAnEntryRollsItsOrderUp) {
    const int z = order(1, 1, {{"DoZaplaty", "472.90"}});
    const int a = written(z, 101, {{"PobraneWynagrodzenie", "119.85"}, {"Zamkniete", "1"}});
    written(z, 102, {{"PobraneWynagrodzenie", "182.25"}, {"Zamkniete", "1"}, {"Skreslone", "1"}});
    const int c = written(z, 103, {{"PobraneWynagrodzenie", "170.80"}});
    const int other = order(2, 1, {{"DoZaplaty", "5"}});
    written(other, 104, {{"PobraneWynagrodzenie", "5"}});
    auto state = [&](int id) {
        return row("Zlecenie", "printf('%.2f', DoZaplaty) || '|' || Zamkniete || '|' || Zaplacone",
                   "Id_Zlecenie=" + QString::number(id));
    };
    auto remove = [&](int id) {
        selectEntry(id);
        messages->answer(platform::IDYES);
        messages->answer(platform::IDYES);
        choose(main->MenuRepertorium, "UsunWpis");
    };
    remove(c);
    EXPECT_EQ(state(z), "302.10|1|0");
    remove(a);
    EXPECT_EQ(state(z), "182.25|1|0");
    EXPECT_EQ(state(other), "5.00|0|0");
    // The order list shows the new amount due.
    main->System->setCurrentWidget(main->Zlecenia);
    select(main->QZlecenia, "id_zlecenie", z);
    EXPECT_DOUBLE_EQ(main->QZlecenia->FieldByName("DoZaplaty").AsFloat(), 182.25);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(asked().size(), 4) << "no message besides the two questions of each delete";
}

// Deleting the last open entry of an order follows the rule of its closing: an oral order is
// then closed and marked paid, a written one closed with its paid state kept. An entry that
// was closed already leaves the paid state as it stands (the user may have changed it since).
TEST_F(EntriesTest, DeletingTheLastOpenEntryOfAnOralOrderClosesItAndMarksItPaid) {
    struct Case {
        const char* what;
        int rodzaj;
        const char* zamkniete; // of the entry deleted
        const char* zaplacone; // of its order before
        const char* after;     // amount due, closed, paid
    };
    const Case cases[] = {
        {"an open oral entry", 2, "0", "0", "120.00|1|1"},
        {"an open oral entry of a paid order", 2, "0", "1", "120.00|1|1"},
        {"a closed oral entry of an order marked unpaid", 2, "1", "0", "120.00|1|0"},
        {"an open written entry", 1, "0", "0", "120.00|1|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int z = order(int(&c - cases) + 1, c.rodzaj, {{"Zaplacone", c.zaplacone}});
        const Columns entry = {{"PobraneWynagrodzenie", "0"}, {"Zamkniete", c.zamkniete}};
        const int removed =
            c.rodzaj == 2 ? oral(z, 101 + 2 * int(&c - cases), entry) : written(z, 101 + 2 * int(&c - cases), entry);
        // The order's other entry is closed; it is what stays due.
        written(z, 102 + 2 * int(&c - cases), {{"PobraneWynagrodzenie", "120"}, {"Zamkniete", "1"}});
        selectEntry(removed);
        messages->answer(platform::IDYES);
        messages->answer(platform::IDYES);
        choose(main->MenuRepertorium, "UsunWpis");
        EXPECT_EQ(row("Zlecenie", "printf('%.2f', DoZaplaty) || '|' || Zamkniete || '|' || Zaplacone",
                      "Id_Zlecenie=" + QString::number(z)),
                  c.after);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// The entry and its order's roll-up go together: when the order cannot be written, the entry
// and its document stay.
TEST_F(EntriesTest, EntryStaysWhenItsOrderCannotBeRolledUp) {
    const int z = order(1, 1, {{"DoZaplaty", "70"}});
    const int a = written(z, 101, {{"PobraneWynagrodzenie", "50"}});
    written(z, 102, {{"PobraneWynagrodzenie", "20"}});
    writeFile(doc(101), "101");
    exec("CREATE TRIGGER blokada BEFORE UPDATE ON Zlecenie BEGIN SELECT RAISE(ABORT, 'zlecenie zablokowane'); END");
    selectEntry(a);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuRepertorium, "UsunWpis");
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("zlecenie zablokowane"));
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(a)), 1);
    EXPECT_EQ(readFile(doc(101)), QByteArray("101"));
    EXPECT_EQ(row("Zlecenie", "DoZaplaty", "Id_Zlecenie=" + QString::number(z)), "70");
}

TEST_F(EntriesTest, FailedDeleteOfAnEntryLeavesItsRowAndItsDocument) {
    const int a = written(order(1), 101);
    writeFile(doc(101), "101");
    exec("CREATE TRIGGER blokada BEFORE DELETE ON Repertorium BEGIN SELECT RAISE(ABORT, 'wpis zablokowany'); END");
    selectEntry(a);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuRepertorium, "UsunWpis");
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("wpis zablokowany"));
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(a)), 1);
    EXPECT_EQ(readFile(doc(101)), QByteArray("101"));
}

TEST_F(EntriesTest, DeletingAnOrderRemovesItsEntriesDocumentsAndFolderAndNothingOfAnother) {
    const int z = order(7);
    const int a = written(z, 101);
    const int u = oral(z, 102);
    const int other = order(8);
    const int c = written(other, 103);
    for (int n : {101, 103}) writeFile(doc(n), QByteArray::number(n));
    const QString folder = programFolder + "Data/2026/Z-7-2026/";
    const QString otherFolder = programFolder + "Data/2026/Z-8-2026/";
    writeFile(folder + "skan.pdf", "PDF");
    writeFile(folder + ".ukryty", "x");
    writeFile(folder + "tylko do odczytu.txt", "r");
    QFile(folder + "tylko do odczytu.txt").setPermissions(QFileDevice::ReadOwner);
    writeFile(otherFolder + "inny.pdf", "PDF");

    // No to either question deletes nothing.
    const std::vector<int> tries[] = {{platform::IDNO}, {platform::IDYES, platform::IDNO}};
    for (const std::vector<int>& answers : tries) {
        selectOrder(z);
        messages->clearRecord();
        for (int ans : answers) messages->answer(ans);
        choose(main->MenuZlecenia, "UsunZlecenie");
    }
    EXPECT_EQ(asked(),
              (QStringList{"Usuwanie zlecenia: Czy na pewno usunąć?",
                           "Potwierdzenie: Wszystkie wpisy do repertorium i dokumenty zostaną trwale usunięte.\n"
                           "Cofnięcie operacji nie będzie możliwe.\nPotwierdzasz usunięcie zlecenia?"}));
    EXPECT_EQ(count("Zlecenie"), 2);
    EXPECT_TRUE(fileExists(folder + "skan.pdf"));

    selectOrder(z);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->ZleceniePopUp, "ZUsunZlecenie");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(count("Zlecenie", "Id_Zlecenie=" + QString::number(z)), 0);
    EXPECT_EQ(count("Repertorium", QString("Id_Repertorium IN (%1,%2)").arg(a).arg(u)), 0);
    EXPECT_FALSE(fileExists(doc(101)));
    EXPECT_FALSE(QDir(folder).exists());
    // The other order, its entry, document and folder, and the client, stay.
    EXPECT_EQ(count("Zlecenie", "Id_Zlecenie=" + QString::number(other)), 1);
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(c)), 1);
    EXPECT_EQ(readFile(doc(103)), QByteArray("103"));
    EXPECT_TRUE(fileExists(otherFolder + "inny.pdf"));
    EXPECT_EQ(count("Klient"), 1);
    for (int r = 0; r < main->QZlecenia->RecordCount(); ++r)
        EXPECT_NE(main->QZlecenia->cellInt(r, main->QZlecenia->FieldIndex("id_zlecenie")), z);
}

TEST_F(EntriesTest, OrderFolderWithASubfolderStaysWhileEverythingElseGoes) {
    const int z = order(7);
    const int a = written(z, 101);
    writeFile(doc(101), "101");
    const QString folder = programFolder + "Data/2026/Z-7-2026/";
    writeFile(folder + "skan.pdf", "PDF");
    writeFile(folder + "podfolder/plik.txt", "w środku");
    selectOrder(z);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuZlecenia, "UsunZlecenie");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(count("Zlecenie"), 0);
    EXPECT_EQ(count("Repertorium", "Id_Repertorium=" + QString::number(a)), 0);
    EXPECT_FALSE(fileExists(doc(101)));
    EXPECT_FALSE(fileExists(folder + "skan.pdf"));
    EXPECT_EQ(readFile(folder + "podfolder/plik.txt"), QByteArray("w środku"));
}

TEST_F(EntriesTest, FailedDeleteOfAnOrderLeavesItsEntriesAndFiles) {
    const int z = order(7);
    const int a = written(z, 101);
    const int b = written(z, 102);
    writeFile(doc(101), "101");
    writeFile(doc(102), "102");
    const QString folder = programFolder + "Data/2026/Z-7-2026/";
    writeFile(folder + "skan.pdf", "PDF");
    // The entries can go, the order cannot: nothing of the command stays.
    exec("CREATE TRIGGER blokada BEFORE DELETE ON Zlecenie BEGIN SELECT RAISE(ABORT, 'zlecenie zablokowane'); END");
    selectOrder(z);
    messages->answer(platform::IDYES);
    messages->answer(platform::IDYES);
    choose(main->MenuZlecenia, "UsunZlecenie");
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("zlecenie zablokowane"));
    EXPECT_EQ(count("Zlecenie", "Id_Zlecenie=" + QString::number(z)), 1);
    EXPECT_EQ(count("Repertorium", QString("Id_Repertorium IN (%1,%2)").arg(a).arg(b)), 2);
    EXPECT_TRUE(fileExists(doc(101)));
    EXPECT_TRUE(fileExists(doc(102)));
    EXPECT_TRUE(fileExists(folder + "skan.pdf"));
}

} // namespace
