// Changing an order's dates and client, marking it paid or unpaid, and flagging register
// entries, each from its menu or popup item, with what the lists then show.
#include <gtest/gtest.h>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include "EntryFixture.h"
#include "dictionaries/USzukajKlienta.h"
#include "orders/UZlecenieZmien.h"

using orderstest::DocumentInput;
using orderstest::EntryFixture;

namespace {

class OrderHeaderTest : public EntryFixture {
protected:
    // "Zmień dane zlecenia" from the orders page, the dialog driven by `script`.
    void change(const std::function<void(TZlecenieZmien*)>& script) {
        showPage(main->Zlecenia);
        messages->expectModal("TZlecenieZmien", [script](QDialog* d) { script(static_cast<TZlecenieZmien*>(d)); });
        run("ZmieDaneZlecenia");
    }
    // The picker of the change dialog, driven by `script`.
    void pick(TZlecenieZmien* d, const std::function<void(TSzukajKlienta*)>& script) {
        messages->expectModal("TSzukajKlienta", [script](QDialog* p) { script(static_cast<TSzukajKlienta*>(p)); });
        d->SpeedButton3->click();
    }
    static void chooseByName(TSzukajKlienta* p, const char* prefix) {
        p->KNazwa->clear();
        QTest::keyClicks(p->KNazwa, prefix);
        p->SpeedButton3->click();
    }
    QString stored() {
        return scalar(QStringLiteral("SELECT Id_Klient || '|' || DataPrzyjecia || '|' || DataWydania FROM Zlecenie "
                                     "WHERE Id_Zlecenie=%1")
                          .arg(orderId));
    }
    QString orderListName() { return main->QZlecenia->FieldByName("Nazwisko").AsString(); }
};

TEST_F(OrderHeaderTest, TheDialogShowsTheOrderAndItsDateButtonsStoreTheDelivery) {
    startWithOrder({DocumentInput{}});
    // What the dialog shows of the order: the name line holds only the surname.
    QStringList shown;
    change([&](TZlecenieZmien* d) {
        shown << d->Numer->text() << d->NazwiskoImie->text() << d->Adres->text() << d->Telefon->text()
              << d->id_klient->text() << d->DataPrzyjecia->date().toString(Qt::ISODate)
              << d->DataWydania->date().toString(Qt::ISODate) << d->windowTitle();
        d->Anuluj->click();
    });
    EXPECT_EQ(shown, (QStringList{"1-2026", "Kowalski", "Kraków Długa 5 3", "600100200", QString::number(klientId),
                                  "2026-12-15", "2026-12-15", "Zmiana danych zlecenia"}));

    struct Case {
        const char* what;
        QDate acceptance;                 // typed first when valid
        std::vector<const char*> buttons; // pressed in this order
        const char* expected;             // acceptance|delivery stored
    };
    const Case cases[] = {
        {"Po jutrze", QDate(), {"SpeedButton2"}, "2026-12-15|2026-12-17"},
        {"Jutro, then Poźniej three times",
         QDate(),
         {"SpeedButton1", "SpeedButton9", "SpeedButton9", "SpeedButton9"},
         "2026-12-15|2026-12-19"},
        {"a new acceptance date, then Jutro", QDate(2026, 12, 1), {"SpeedButton1"}, "2026-12-01|2026-12-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        change([&](TZlecenieZmien* d) {
            if (c.acceptance.isValid()) d->DataPrzyjecia->setDate(c.acceptance);
            for (const char* b : c.buttons) d->findChild<QPushButton*>(b)->click();
            d->Zmien->click();
        });
        EXPECT_EQ(stored(), QString::number(klientId) + "|" + c.expected);
        // The order list shows the stored dates.
        EXPECT_EQ(main->QZlecenia->FieldByName("DataWydania").AsDateTime().toString(Qt::ISODate),
                  QString::fromLatin1(c.expected).section('|', 1));
    }
    expectNoErrors();
}

TEST_F(OrderHeaderTest, AnotherClientTakesTheOrderOverInTheLists) {
    startWithOrder({DocumentInput{}});
    QStringList shown;
    change([&](TZlecenieZmien* d) {
        pick(d, [](TSzukajKlienta* p) { chooseByName(p, "Now"); });
        // The picked client's name with the first name; the phone stays the order's.
        shown << d->NazwiskoImie->text() << d->Adres->text() << d->id_klient->text() << d->Telefon->text();
        d->Zmien->click();
    });
    EXPECT_EQ(shown, (QStringList{"Nowak Anna", "Gdańsk Krótka 7 ", QString::number(nowakId), "600100200"}));
    EXPECT_EQ(stored(), QString::number(nowakId) + "|2026-12-15|2026-12-15");
    EXPECT_EQ(orderListName(), "Nowak");
    // The register list is not reopened by the change; its next opening shows the new client.
    EXPECT_EQ(main->QRepertorium->FieldByName("nazwisko").AsString(), "Kowalski");
    main->PokazWszystkieDokumentyClick();
    EXPECT_EQ(main->QRepertorium->FieldByName("nazwisko").AsString(), "Nowak");
    // The clients' orders: the order is Nowak's now, Kowalski has none.
    for (const auto& [client, count] : {std::pair{nowakId, 1}, std::pair{klientId, 0}}) {
        main->PokazWszystkichKlientowClick();
        showPage(main->Klienci);
        main->QKlient->SetRecNo(rowOf(main->QKlient, "id_klient", client));
        run("Pokazleceniategoklienta1");
        EXPECT_EQ(main->QZlecenia->RecordCount(), count) << client;
    }
    expectNoErrors();
}

TEST_F(OrderHeaderTest, CancellingTheDialogOrThePickerStoresNothingNew) {
    startWithOrder({DocumentInput{}});
    const QString before = stored();
    struct Case {
        const char* what;
        std::function<void(TZlecenieZmien*)> script;
    };
    const Case cases[] = {
        {"Anuluj after changes",
         [&](TZlecenieZmien* d) {
             d->SpeedButton2->click();
             pick(d, [](TSzukajKlienta* p) { chooseByName(p, "Now"); });
             d->Anuluj->click();
         }},
        {"closed by its frame",
         [&](TZlecenieZmien* d) {
             d->SpeedButton2->click();
             pick(d, [](TSzukajKlienta* p) { chooseByName(p, "Now"); });
             d->close();
         }},
        {"picker cancelled, then confirmed",
         [&](TZlecenieZmien* d) {
             pick(d, [](TSzukajKlienta* p) { p->SpeedButton2->click(); });
             EXPECT_EQ(d->NazwiskoImie->text(), "Kowalski");
             d->Zmien->click();
         }},
        {"picker answers 1 without a current row, then confirmed",
         [&](TZlecenieZmien* d) {
             pick(d, [](TSzukajKlienta* p) {
                 p->ASK->Close();
                 p->Odp->setText("1");
                 p->close();
             });
             EXPECT_EQ(d->id_klient->text(), QString::number(klientId));
             EXPECT_EQ(d->NazwiskoImie->text(), "Kowalski");
             d->Zmien->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        change(c.script);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(orderListName(), "Kowalski");
        expectNoErrors();
    }
}

TEST_F(OrderHeaderTest, PaidAndUnpaidFlipTheOrderAndTheListsDrawIt) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    auto paid = [&] {
        return scalar(QStringLiteral("SELECT Zaplacone FROM Zlecenie WHERE Id_Zlecenie=%1").arg(orderId));
    };
    auto orderBlue = [&] { return look(main->GZlecenie, 0, "Nazwisko").blue; };
    auto entriesBlue = [&] {
        return QList<bool>{look(main->GRepertorium, 0, "numer").blue, look(main->GRepertorium, 1, "numer").blue};
    };
    // The submenu's ticks on opening: exactly one, by the current order.
    auto ticks = [&] {
        emit main->MenuZlecenia->aboutToShow();
        emit main->Zaplata->aboutToShow();
        return QList<bool>{main->ZZaplacone->isChecked(), main->ZNieZaplacone->isChecked()};
    };
    showPage(main->Zlecenia);
    EXPECT_EQ(paid(), "0");
    EXPECT_TRUE(orderBlue());
    EXPECT_EQ(entriesBlue(), (QList<bool>{true, true}));
    EXPECT_EQ(ticks(), (QList<bool>{false, true}));

    // Paid: both lists are drawn paid at once.
    run("ZZaplacone");
    EXPECT_EQ(paid(), "1");
    EXPECT_FALSE(orderBlue());
    EXPECT_EQ(entriesBlue(), (QList<bool>{false, false}));
    EXPECT_EQ(ticks(), (QList<bool>{true, false}));

    // Unpaid from the popup: the order list at once, the register list at its next opening.
    run("Niezapacone1");
    EXPECT_EQ(paid(), "0");
    EXPECT_TRUE(orderBlue());
    EXPECT_EQ(entriesBlue(), (QList<bool>{false, false}));
    EXPECT_EQ(ticks(), (QList<bool>{false, true}));
    main->PokazWszystkieDokumentyClick();
    EXPECT_EQ(entriesBlue(), (QList<bool>{true, true}));

    showPage(main->Zlecenia);
    run("Zapacone1");
    EXPECT_EQ(paid(), "1");
    EXPECT_FALSE(main->Zapacone1->isCheckable());
    EXPECT_FALSE(main->Niezapacone1->isCheckable());
    expectNoErrors();
}

TEST_F(OrderHeaderTest, EachFlagItemStoresItsFlagAndTheGridsDrawItsIcon) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    // The second entry closed, so that it is a similar document of the first.
    exec("UPDATE Repertorium SET Zamkniete=1 WHERE Rodzaj>0 AND Numer=2");
    main->PokazWszystkieDokumentyClick();
    showPage(main->Repertorium);
    struct Case {
        const char* item;
        int flag;
        int icon;
    };
    const Case cases[] = {
        {"N31", 1, 33}, {"N32", 2, 34},   {"N33", 3, 35}, {"N34", 4, 36},   {"N35", 5, 37}, {"N36", 6, 38},
        {"N37", 7, 39}, {"brak1", 0, 40}, {"Cz1", 1, 33}, {"N25", 2, 34},   {"N26", 3, 35}, {"N27", 4, 36},
        {"N28", 5, 37}, {"N29", 6, 38},   {"N30", 7, 39}, {"brak2", 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        selectEntry(2);
        run(c.item);
        EXPECT_EQ(scalar("SELECT Flaga FROM Repertorium WHERE Rodzaj>0 AND Numer=2"), QString::number(c.flag));
        EXPECT_EQ(scalar("SELECT ifnull(Flaga, 'none') FROM Repertorium WHERE Rodzaj>0 AND Numer=1"), "none");
        // The register grid, and the similar documents of the first entry.
        const int row = rowOf(main->QRepertorium, "numer", 2);
        EXPECT_EQ(look(main->GRepertorium, row, "Flaga").icon, c.icon);
        selectEntry(1);
        ASSERT_EQ(main->QInne->RecordCount(), 1);
        EXPECT_EQ(look(main->GInne, 0, "Flaga").icon, c.icon);
    }
    // An entry without any flag shows no icon at all.
    EXPECT_EQ(look(main->GRepertorium, rowOf(main->QRepertorium, "numer", 1), "Flaga").icon, -1);
    // The popup's items carry the flags' pictures, as the main menu's do.
    for (const auto& [popupItem, menuItem] : {std::pair{"Cz1", "N31"}, std::pair{"N30", "N37"}})
        EXPECT_EQ(main->findChild<QAction*>(popupItem)->icon().cacheKey(),
                  main->findChild<QAction*>(menuItem)->icon().cacheKey());
    expectNoErrors();
}

} // namespace
