// "Wyceń/zakończ dokument" and "Drukuj i zakończ dokument": pricing and closing a written or
// an oral entry in its closing dialog, and the roll-up of its order (amount due, closed,
// paid), with the message of an order's last entry.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include "EntriesFixture.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"

using orderstest::EntriesFixture;

namespace {

class ClosingTest : public EntriesFixture {
protected:
    static void type(QLineEdit* e, const QString& text) {
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
    }
    // Closes the current entry from the menu, `script` working the written entry's dialog.
    void closeWritten(const std::function<void(TZakoncz*)>& script) {
        messages->expectModal("TZakoncz", [script](QDialog* d) { script(static_cast<TZakoncz*>(d)); });
        choose(main->MenuRepertorium, "ZamknijDokument");
    }
    void closeOral(const std::function<void(TZakonczUstne*)>& script) {
        messages->expectModal("TZakonczUstne", [script](QDialog* d) { script(static_cast<TZakonczUstne*>(d)); });
        choose(main->MenuRepertorium, "ZamknijDokument");
    }
    static QStringList shown(const TZakoncz* z) {
        QStringList out;
        for (const QLineEdit* e : {z->ZLDodEgzemplarzy, z->ZLEgzemplarzy, z->ZLEgzemplarzyGr, z->ZLStron, z->ZStawka,
                                   z->ZStawkaGr, z->ZPWynagrodzenie, z->ZPWynagrodzenieGr, z->ZRazem, z->ZRazemGr})
            out << e->text();
        return out;
    }
    QString pricing(int id) {
        return row(
            "Repertorium",
            "Zamkniete || '|' || PisemneLiczbaStron || '|' || PisemneLiczbaEgzemplarzy || '|' || "
            "printf('%.2f', PobraneWynagrodzenieJednostkowe) || '|' || printf('%.2f', PobraneWynagrodzenieDokument) || '|' || "
            "printf('%.2f', PobraneWynagrodzenieDodatkowe) || '|' || printf('%.2f', PobraneWynagrodzenie)",
            "Id_Repertorium=" + QString::number(id));
    }
    QString orderState(int id) {
        return row("Zlecenie", "printf('%.2f', DoZaplaty) || '|' || Zamkniete || '|' || Zaplacone",
                   "Id_Zlecenie=" + QString::number(id));
    }
    static const QString lastEntryText;
};

const QString ClosingTest::lastEntryText =
    "Zamknięto ostatni dokument zlecenia.\nZlecenie zostało ukończone.\n \nKwota netto do zapłaty: ";

TEST_F(ClosingTest, WrittenEntriesArePricedAndTheLastOneClosesTheOrder) {
    regWriteInt("ZZPoZakonczeniuZlecenia", 1);
    const int z = order(1);
    const int a = written(z, 101);
    const int b = written(z, 102);
    writeFile(doc(101), "dokument");

    // The first entry, never priced: 0 pages, the pair's rate 45,50, every other amount 0, and
    // OK disabled until pages are typed; the fee and the total follow every keystroke.
    selectEntry(a);
    closeWritten([&](TZakoncz* d) {
        EXPECT_EQ(d->ZNazwa->text(), "Akt urodzenia");
        EXPECT_EQ(d->ZZleceniodawca->text(), "Kowalski");
        EXPECT_EQ(d->ZInstytucja->text(), "USC Kraków");
        EXPECT_EQ(d->ZOznaczenie->text(), "AU-101");
        EXPECT_EQ(shown(d), (QStringList{"0", "0", "00", "0", "45", "50", "0", "00", "0", "00"}));
        EXPECT_FALSE(d->OK->isEnabled());
        type(d->ZLStron, "10");
        type(d->ZStawka, "12");
        EXPECT_TRUE(d->OK->isEnabled());
        EXPECT_EQ(d->ZPWynagrodzenie->text() + "," + d->ZPWynagrodzenieGr->text(), "125,00");
        type(d->ZLDodEgzemplarzy, "2");
        type(d->ZLEgzemplarzy, "5");
        type(d->ZLEgzemplarzyGr, "05");
        EXPECT_EQ(d->ZRazem->text() + "," + d->ZRazemGr->text(), "135,10");
        // Letters in the pages disable OK and show the fee and the total as 0; correcting
        // them recomputes both.
        type(d->ZLStron, "1x");
        EXPECT_FALSE(d->OK->isEnabled());
        EXPECT_EQ(shown(d).mid(6), (QStringList{"0", "00", "0", "00"}));
        type(d->ZLStron, "10");
        EXPECT_EQ(shown(d).mid(6), (QStringList{"125", "00", "135", "10"}));
        d->OK->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(pricing(a), "1|10|3|12.50|125.00|5.05|135.10");
    // Another entry is still open: only the amount due changes, no message, the page stays.
    EXPECT_EQ(orderState(z), "135.10|0|0");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    EXPECT_EQ(readFile(doc(101)), QByteArray("dokument"));

    // The last one, with a total typed over the computed one: the typed total is stored, the
    // order is closed with the sum of both fees, and stays unpaid.
    selectEntry(b);
    closeWritten([&](TZakoncz* d) {
        type(d->ZLStron, "2");
        EXPECT_EQ(d->ZRazem->text() + "," + d->ZRazemGr->text(), "91,00");
        type(d->ZRazem, "100");
        type(d->ZRazemGr, "40");
        d->OK->click();
    });
    EXPECT_EQ(pricing(b), "1|2|1|45.50|91.00|0.00|100.40");
    EXPECT_EQ(orderState(z), "235.50|1|0");
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, lastEntryText + "235,50zł");
    EXPECT_EQ(messages->boxes[0].caption, "Zlecenie");
    // With ZZPoZakonczeniuZlecenia on, the orders page comes up; both lists show the change.
    EXPECT_EQ(main->System->currentWidget(), main->Zlecenia);
    select(main->QZlecenia, "id_zlecenie", z);
    EXPECT_TRUE(main->QZlecenia->FieldByName("Zamkniete").AsBoolean());
    select(main->QRepertorium, "id_repertorium", b);
    EXPECT_TRUE(main->QRepertorium->FieldByName("zamkniete").AsBoolean());
}

// Every amount goes into the statement from its value in whole grosze.
TEST_F(ClosingTest, AmountsAreStoredFromTheirWholeGrosze) {
    struct Case {
        const char* strony;
        const char* stawka;
        const char* stawkaGr;
        const char* kopie;
        const char* kopiaZl;
        const char* kopiaGr;
        const char* razemGr; // typed over the computed total's grosze when not null
        const char* shownTotal;
        const char* stored;
    } cases[] = {
        {"3", "0", "35", "0", "0", "00", nullptr, "1,05", "1|3|1|0.35|1.05|0.00|1.05"},
        {"1", "12", "5", "0", "0", "00", nullptr, "12,05", "1|1|1|12.05|12.05|0.00|12.05"},
        {"2", "5", "150", "1", "5", "105", nullptr, "19,05", "1|2|2|6.50|13.00|6.05|19.05"},
        {"1", "10", "00", "0", "0", "00", "150", "10,150", "1|1|1|10.00|10.00|0.00|11.50"},
    };
    const int z = order(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const int id = written(z, 200 + int(&c - cases));
        selectEntry(id);
        closeWritten([&](TZakoncz* d) {
            type(d->ZLStron, c.strony);
            type(d->ZStawka, c.stawka);
            type(d->ZStawkaGr, c.stawkaGr);
            type(d->ZLDodEgzemplarzy, c.kopie);
            type(d->ZLEgzemplarzy, c.kopiaZl);
            type(d->ZLEgzemplarzyGr, c.kopiaGr);
            if (c.razemGr) type(d->ZRazemGr, c.razemGr);
            EXPECT_EQ(d->ZRazem->text() + "," + d->ZRazemGr->text(), c.shownTotal);
            d->OK->click();
        });
        EXPECT_EQ(pricing(id), c.stored);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(ClosingTest, PricedEntryReopensWithItsStoredPricingAndCancellingStoresNothing) {
    const int z = order(1, 1, {{"DoZaplaty", "7"}});
    const int a = written(z, 101,
                          {{"PisemneLiczbaStron", "4"},
                           {"PisemneLiczbaEgzemplarzy", "2"},
                           {"PobraneWynagrodzenieJednostkowe", "12.29"},
                           {"PobraneWynagrodzenieDokument", "1"},
                           {"PobraneWynagrodzenieDodatkowe", "0.05"},
                           {"PobraneWynagrodzenie", "999"}});
    const QString before = pricing(a);
    const QString orderBefore = orderState(z);
    // Stored pages, rate, copies and copy price; the fee and the total recomputed from them.
    // Anuluj, or closing the window by its frame, stores nothing.
    for (const bool byFrame : {false, true}) {
        selectEntry(a);
        closeWritten([&](TZakoncz* d) {
            EXPECT_EQ(shown(d), (QStringList{"1", "0", "05", "4", "12", "29", "49", "16", "49", "21"}));
            EXPECT_TRUE(d->OK->isEnabled());
            type(d->ZLStron, "7");
            // "Kalkulator" asks the shell for the calculator and nothing waits for it.
            shell->calls.clear();
            d->SpeedButton1->click();
            ASSERT_EQ(shell->calls.size(), 1u);
            EXPECT_EQ(shell->calls[0].file, "Calc.exe");
            EXPECT_EQ(shell->calls[0].verb, "");
            EXPECT_TRUE(d->isVisible());
            if (byFrame) d->close();
            else d->Anuluj->click();
        });
        EXPECT_EQ(pricing(a), before);
        EXPECT_EQ(orderState(z), orderBefore);
    }
    // A total typed as letters is refused in the "Uwaga" box; the dialog stays open and,
    // closed, stores nothing.
    selectEntry(a);
    closeWritten([&](TZakoncz* d) {
        type(d->ZRazemGr, "ab");
        ASSERT_TRUE(d->OK->isEnabled());
        d->OK->click();
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].text, QString::fromUtf8("Kwota Razem musi być liczbą całkowitą złotych i groszy."));
    EXPECT_EQ(pricing(a), before);
    EXPECT_EQ(orderState(z), orderBefore);
}

TEST_F(ClosingTest, OralEntryIsClosedWithItsPlaceScopeAndDurationAndItsOrderIsPaid) {
    const int z = order(1, 2);
    const int u = oral(z, 101, {{"PobraneWynagrodzenie", "12.5"}});
    selectEntry(u);
    closeOral([&](TZakonczUstne* d) {
        EXPECT_EQ(d->ZZleceniodawca->text(), "Kowalski");
        EXPECT_EQ(d->Miejsce->text(), "Sąd Okręgowy");
        EXPECT_EQ(d->Zakres->text(), "rozprawa");
        EXPECT_EQ(d->CzasTrwania->text(), "2");
        EXPECT_EQ(d->ZPWynagrodzenie->text() + "," + d->ZPWynagrodzenieGr->text(), "12,50");
        EXPECT_TRUE(d->OK->isEnabled());
        // A duration of 0 or one that is no whole number keeps OK disabled; so does a fee of -1.
        const std::pair<QLineEdit*, const char*> disabling[] = {{d->CzasTrwania, "0"},
                                                                {d->CzasTrwania, "dwie"},
                                                                {d->ZPWynagrodzenieGr, "-1"},
                                                                {d->ZPWynagrodzenie, "x"}};
        for (const auto& [edit, text] : disabling) {
            const QString old = edit->text();
            type(edit, text);
            EXPECT_FALSE(d->OK->isEnabled()) << text;
            type(edit, old);
            EXPECT_TRUE(d->OK->isEnabled()) << text;
        }
        d->Miejsce->setText("Sąd w Łodzi, sala O'Neill");
        d->Zakres->clear();
        type(d->CzasTrwania, "3");
        type(d->ZPWynagrodzenie, "300");
        type(d->ZPWynagrodzenieGr, "5");
        d->OK->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(row("Repertorium",
                  "Zamkniete || '|' || UstneMiejsce || '|' || UstneZakres || '|' || UstneCzasTrwania || '|' || "
                  "printf('%.2f', PobraneWynagrodzenie)",
                  "Id_Repertorium=" + QString::number(u)),
              "1|Sąd w Łodzi, sala O'Neill||3|300.05");
    EXPECT_EQ(orderState(z), "300.05|1|1");
    EXPECT_EQ(messages->texts(), QStringList{lastEntryText + "300,05zł"});
    // The setting is off: the page stays.
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);

    // Cancelling stores nothing.
    const QString before = row("Repertorium", "UstneMiejsce || UstneCzasTrwania || PobraneWynagrodzenie",
                               "Id_Repertorium=" + QString::number(u));
    selectEntry(u);
    closeOral([](TZakonczUstne* d) {
        d->Miejsce->setText("gdzie indziej");
        d->Anuluj->click();
    });
    EXPECT_EQ(row("Repertorium", "UstneMiejsce || UstneCzasTrwania || PobraneWynagrodzenie",
                  "Id_Repertorium=" + QString::number(u)),
              before);
}

// Showing the dialog recomputes the fee and the total from the stored pricing, also when the
// fee comes out as it was stored; OK stores what is shown.
TEST_F(ClosingTest, PricedEntryShowsTheTotalRecomputedFromItsStoredPricing) {
    struct Case {
        const char* name;
        const char* strony;
        const char* egzemplarze;
        const char* dokument;
        const char* razem;
        QStringList shown;
        bool ok;
        const char* stored; // after OK, when it is enabled
    } cases[] = {
        {"total stored apart from its parts",
         "10",
         "3",
         "125",
         "140",
         {"2", "5", "05", "10", "12", "50", "125", "00", "135", "10"},
         true,
         "1|10|3|12.50|125.00|5.05|135.10"},
        {"no pages", "0", "1", "0", "10", {"0", "5", "05", "0", "12", "50", "0", "00", "0", "00"}, false, nullptr},
    };
    const int z = order(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = written(z, 300 + int(&c - cases),
                               {{"PisemneLiczbaStron", c.strony},
                                {"PisemneLiczbaEgzemplarzy", c.egzemplarze},
                                {"PobraneWynagrodzenieJednostkowe", "12.5"},
                                {"PobraneWynagrodzenieDokument", c.dokument},
                                {"PobraneWynagrodzenieDodatkowe", "5.05"},
                                {"PobraneWynagrodzenie", c.razem}});
        const QString before = pricing(id);
        selectEntry(id);
        closeWritten([&](TZakoncz* d) {
            EXPECT_EQ(shown(d), c.shown);
            EXPECT_EQ(d->OK->isEnabled(), c.ok);
            if (c.ok) d->OK->click();
            else d->Anuluj->click();
        });
        EXPECT_EQ(pricing(id), c.stored ? QString(c.stored) : before);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// The amount due of the closing message reads as every other amount of the program.
TEST_F(ClosingTest, LastEntryMessageShowsTheAmountDueInPolishFormat) {
    const int z = order(1);
    written(z, 101, {{"PobraneWynagrodzenie", "119.85"}, {"Zamkniete", "1"}});
    written(z, 102, {{"PobraneWynagrodzenie", "182.25"}, {"Zamkniete", "1"}, {"Skreslone", "1"}});
    const int c = written(z, 103);
    selectEntry(c);
    closeWritten([&](TZakoncz* d) {
        type(d->ZLStron, "1");
        type(d->ZRazem, "170");
        type(d->ZRazemGr, "80");
        d->OK->click();
    });
    EXPECT_EQ(orderState(z), "472.90|1|0");
    EXPECT_EQ(messages->texts(), QStringList{lastEntryText + "472,90zł"});
}

// Pages and copies are whole numbers from 0 and a fee beyond the amount range is no fee: OK
// stays disabled as for letters. A total typed by hand that is not a whole number of złote
// and grosze is refused while the dialog stays open, and the input is kept for correcting.
TEST_F(ClosingTest, WrittenClosingRefusesWhatCannotBeStored) {
    const int z = order(1);
    const int a = written(z, 101);
    const QString before = pricing(a);
    struct Disabling {
        QLineEdit* TZakoncz::*field;
        const char* text;
    } disabling[] = {
        {&TZakoncz::ZLStron, "-3"},
        {&TZakoncz::ZLStron, "2147483647"},
        {&TZakoncz::ZLDodEgzemplarzy, "-2"},
        {&TZakoncz::ZLStron, "x"},
    };
    for (const Disabling& c : disabling) {
        SCOPED_TRACE(c.text);
        selectEntry(a);
        closeWritten([&](TZakoncz* d) {
            type(d->ZLStron, "10");
            type(d->ZStawka, "12");
            type(d->ZStawkaGr, "50");
            ASSERT_TRUE(d->OK->isEnabled());
            type(d->*c.field, c.text);
            EXPECT_FALSE(d->OK->isEnabled());
            EXPECT_EQ(shown(d).mid(8), (QStringList{"0", "00"}));
            d->OK->click(); // a disabled button does nothing
            EXPECT_TRUE(d->isVisible());
            d->Anuluj->click();
        });
        EXPECT_EQ(pricing(a), before);
    }
    // The largest pages that still give a fee in range are taken.
    const int b = written(z, 102);
    selectEntry(b);
    closeWritten([&](TZakoncz* d) {
        type(d->ZStawka, "1");
        type(d->ZStawkaGr, "00");
        type(d->ZLStron, "2147483647");
        EXPECT_TRUE(d->OK->isEnabled());
        EXPECT_EQ(shown(d).mid(6), (QStringList{"2147483647", "00", "2147483647", "00"}));
        d->OK->click();
    });
    EXPECT_EQ(pricing(b), "1|2147483647|1|1.00|2147483647.00|0.00|2147483647.00");

    const QString uwaga = QString::fromUtf8("Kwota Razem musi być liczbą całkowitą złotych i groszy.");
    const std::pair<const char*, const char*> totals[] = {{"12a", "00"},
                                                          {"99999999999", "00"},
                                                          {"12", "1,5"},
                                                          {"", "00"}};
    for (const auto& [zl, gr] : totals) {
        SCOPED_TRACE(std::string(zl) + "," + gr);
        messages->clearRecord();
        selectEntry(a);
        closeWritten([&](TZakoncz* d) {
            type(d->ZLStron, "2");
            type(d->ZRazem, zl);
            type(d->ZRazemGr, gr);
            d->OK->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->ZRazem->text() + "|" + d->ZRazemGr->text(), QString(zl) + "|" + gr);
            EXPECT_EQ(messages->texts(), QStringList{uwaga});
            d->Anuluj->click();
        });
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        EXPECT_EQ(pricing(a), before);
    }
    // Corrected, the total is stored.
    selectEntry(a);
    closeWritten([&](TZakoncz* d) {
        type(d->ZLStron, "2");
        type(d->ZRazem, "12a");
        d->OK->click();
        type(d->ZRazem, "12");
        d->OK->click();
    });
    EXPECT_EQ(pricing(a), "1|2|1|45.50|91.00|0.00|12.00");
}

// The duration is a whole number of hours from 1: a negative one keeps OK disabled.
TEST_F(ClosingTest, OralClosingRefusesANegativeDuration) {
    const int u = oral(order(1, 2), 101, {{"PobraneWynagrodzenie", "12.5"}});
    const QString before =
        row("Repertorium", "Zamkniete || '|' || UstneCzasTrwania", "Id_Repertorium=" + QString::number(u));
    selectEntry(u);
    closeOral([&](TZakonczUstne* d) {
        ASSERT_TRUE(d->OK->isEnabled());
        for (const char* hours : {"-2", "-2147483648"}) {
            type(d->CzasTrwania, hours);
            EXPECT_FALSE(d->OK->isEnabled()) << hours;
        }
        d->OK->click();
        d->Anuluj->click();
    });
    EXPECT_EQ(row("Repertorium", "Zamkniete || '|' || UstneCzasTrwania", "Id_Repertorium=" + QString::number(u)),
              before);
}

// Closing from each item that offers it; nothing at all for a refusal, an empty list or
// another page than the register.
TEST_F(ClosingTest, EveryItemClosesAndNothingHappensOffTheRegisterOrForARefusal) {
    const int z = order(1);
    const int a = written(z, 101);
    struct Way {
        const char* name;
        std::function<void()> run;
    };
    const Way ways[] = {
        {"ToolButton12", [&] { main->ToolButton("ToolButton12")->click(); }},
        {"ZamknijDokument", [&] { choose(main->MenuRepertorium, "ZamknijDokument"); }},
        {"Zamknijdokument1", [&] { choose(main->RepertoriumPopUp, "Zamknijdokument1"); }},
        {"DrukujZakonczDokument", [&] { choose(main->MenuRepertorium, "DrukujZakonczDokument"); }},
        {"DrukujiZakocz1", [&] { choose(main->RepertoriumPopUp, "DrukujiZakocz1"); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        selectEntry(a);
        messages->clearRecord();
        messages->expectModal("TZakoncz", [](QDialog* d) { static_cast<TZakoncz*>(d)->Anuluj->click(); });
        w.run();
        EXPECT_EQ(messages->modalsShown, QStringList{"TZakoncz"});
    }
    EXPECT_EQ(pricing(a), "0|0|1|0.00|0.00|0.00|0.00");

    // Off the register page the entry stays current but nothing is shown.
    const int r = refusal(order(2, 3), 102);
    selectEntry(a);
    main->System->setCurrentWidget(main->Zlecenia);
    messages->clearRecord();
    main->Zamknijdokument1Click();
    main->DrukujZakonczDokumentClick();
    // A refusal.
    selectEntry(r);
    main->Zamknijdokument1Click();
    // An empty register list.
    exec("DELETE FROM Repertorium WHERE Rodzaj>0");
    main->System->setCurrentWidget(main->Repertorium);
    main->ROKClick();
    ASSERT_EQ(main->QRepertorium->RecordCount(), 0);
    main->Zamknijdokument1Click();
    EXPECT_TRUE(messages->modalsShown.isEmpty());
    EXPECT_TRUE(messages->boxes.empty());
}

// The entry and its order's roll-up are stored together: when the order cannot be written,
// the entry stays open and unpriced; the box says so and why, and the dialog comes back with
// the pages typed until it is cancelled.
TEST_F(ClosingTest, EntryStaysOpenWhenItsOrderCannotBeUpdated) {
    const int z = order(1);
    const int a = written(z, 101);
    exec("CREATE TRIGGER blokada BEFORE UPDATE ON Zlecenie BEGIN SELECT RAISE(ABORT, 'zlecenie zablokowane'); END");
    selectEntry(a);
    QString again;
    closeWritten([&](TZakoncz* d) {
        type(d->ZLStron, "3");
        messages->expectModal("TZakoncz", [&](QDialog* shown) {
            again = static_cast<TZakoncz*>(shown)->ZLStron->text();
            static_cast<TZakoncz*>(shown)->Anuluj->click();
        });
        d->OK->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Wpis nie został zamknięty.\n\n"));
    EXPECT_TRUE(messages->texts()[0].contains("zlecenie zablokowane")) << messages->texts()[0].toStdString();
    EXPECT_EQ(again, "3");
    EXPECT_EQ(pricing(a), "0|0|1|0.00|0.00|0.00|0.00");
    EXPECT_EQ(orderState(z), "0.00|0|0");
    EXPECT_TRUE(messages->modals.empty());
}

} // namespace
