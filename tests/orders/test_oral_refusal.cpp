// "Zlecenie tłumaczenia ustnego" and "Odmowa tłumaczenia": an order with one entry of kind 2
// or 3 from every control that fires it, the dialogs' checks, the oral fee in whole grosze,
// no files at all, and cancelling.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZlecenieUstne.h"
#include "platform/Tag.h"

using orderstest::OrdersFixture;
using orderstest::typeInto;

namespace {

class OralAndRefusalTest : public OrdersFixture {
protected:
    void oral(const std::function<void(TZlecenieUstne*)>& script) {
        messages->expectModal("TZlecenieUstne", [script](QDialog* d) { script(static_cast<TZlecenieUstne*>(d)); });
        main->findChild<QAction*>("Nowezlecenietlumaczeniaustnego1")->trigger();
    }
    void refusal(const std::function<void(TOdmowaZlecenia*)>& script) {
        messages->expectModal("TOdmowaZlecenia", [script](QDialog* d) { script(static_cast<TOdmowaZlecenia*>(d)); });
        main->findChild<QAction*>("Odmowat1")->trigger();
    }
    // An oral assignment with a client, a place and a scope; completed with the values given.
    void enterOral(const QString& miejsce, const QString& zakres, bool done = false, const QString& hours = "",
                   const QString& zl = "", const QString& gr = "") {
        oral([&](TZlecenieUstne* z) {
            pickClient(z->SpeedButton3, "Kow");
            typeInto(z->UstneMiejsce, miejsce);
            typeInto(z->UstneZakres, zakres);
            if (done) {
                z->Ukonczone->click();
                typeInto(z->UstneCzasTrwania, hours);
                typeInto(z->ZPWynagrodzenie, zl);
                typeInto(z->ZPWynagrodzenieGr, gr);
            }
            z->Zapisz->click();
        });
    }
    bool listHas(platform::TQuery* q, const QString& field, const QString& value) {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex(field)) == value) return true;
        return false;
    }
    QString lastOrder() {
        return scalar(
            "SELECT Rodzaj || '|' || Numer || '|' || Rok || '|' || Id_Klient || '|' || REC_TMP || '|' || "
            "Zamkniete || '|' || Zaplacone || '|' || CASE WHEN DoZaplaty IS NULL THEN 'none' ELSE printf('%.2f', DoZaplaty) END || '|' || "
            "DataPrzyjecia || '|' || DataWydania FROM Zlecenie ORDER BY Id_Zlecenie DESC LIMIT 1");
    }
};

TEST_F(OralAndRefusalTest, OralOrderNotCompletedIsOpenAndShownWithoutFiles) {
    startSeeded(1200, 57);
    QString shownNumber;
    oral([&](TZlecenieUstne* z) {
        shownNumber = z->Numer->text();
        EXPECT_FALSE(z->Numer->isEnabled());
        EXPECT_FALSE(z->Ukonczone->isChecked());
        EXPECT_FALSE(z->UstneCzasTrwania->isEnabled());
        EXPECT_FALSE(z->ZPWynagrodzenie->isEnabled());
        // Started from the client page: the current client.
        EXPECT_EQ(z->id_klient->text(), QString::number(klientId));
        EXPECT_EQ(z->NazwiskoImie->text(), "Kowalski");
        typeInto(z->UstneMiejsce, "Sąd Rejonowy, sala 'B'");
        typeInto(z->UstneZakres, "rozprawa");
        z->DataPrzyjecia->setDate(QDate(2026, 12, 10));
        z->SpeedButton2->click();
        z->SpeedButton9->click();
        z->Zapisz->click();
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_EQ(shownNumber, "1-2026");
    EXPECT_EQ(lastOrder(), QString("2|1|2026|%1|0|0|0|0.00|2026-12-10|2026-12-13").arg(klientId));
    EXPECT_EQ(scalar("SELECT Rodzaj || '|' || Numer || '|' || NumerAll || '|' || Rok || '|' || Czynnosc || '|' || "
                     "Id_Kategoria || '|' || Id_Jezyk || '|' || UstneMiejsce || '|' || UstneZakres || '|' || "
                     "UstneCzasTrwania || '|' || printf('%.2f', PobraneWynagrodzenie) || '|' || Zamkniete "
                     "FROM Repertorium WHERE Rodzaj>0"),
              "2|58|1201|2026|4|0|0|Sąd Rejonowy, sala 'B'|rozprawa|0|0.00|0");
    EXPECT_FALSE(QDir(programFolder + "Data/2026").exists());
    EXPECT_TRUE(listHas(main->QRepertorium, "NumerAll", "1201"));
    EXPECT_TRUE(listHas(main->QZlecenia, "Id_Zlecenie", scalar("SELECT Id_Zlecenie FROM Zlecenie")));
}

TEST_F(OralAndRefusalTest, CompletedOralOrderStoresItsFeeFromWholeGrosze) {
    startSeeded();
    struct Case {
        const char* hours;
        const char* zl;
        const char* gr;
        const char* stored; // PobraneWynagrodzenie and DoZaplaty; "" when Zapisz is disabled
    };
    const Case cases[] = {
        {"3", "450", "00", "450.00"}, {"2", "12", "150", "13.50"}, {"1", "12", "105", "13.05"}, {"1", "0", "5", "0.05"},
        {"4", "0", "250", "2.50"},    {"1,5", "100", "00", ""},    {"2", "", "00", ""},         {"2", "100", "-1", ""},
        {"-1", "100", "00", ""},      {"1", "12", "-5", ""},       {"4", "-2", "50", ""},       {"0", "100", "00", ""},
        {"-2", "100", "00", ""},
    };
    int stored = 0;
    for (const Case& c : cases) {
        bool enabled = false;
        oral([&](TZlecenieUstne* z) {
            pickClient(z->SpeedButton3, "Kow");
            typeInto(z->UstneMiejsce, "Kraków");
            typeInto(z->UstneZakres, "umowa");
            z->Ukonczone->click();
            EXPECT_TRUE(z->UstneCzasTrwania->isEnabled());
            EXPECT_EQ(z->UstneCzasTrwania->text() + z->ZPWynagrodzenie->text() + z->ZPWynagrodzenieGr->text(), "000");
            typeInto(z->UstneCzasTrwania, c.hours);
            typeInto(z->ZPWynagrodzenie, c.zl);
            typeInto(z->ZPWynagrodzenieGr, c.gr);
            enabled = z->Zapisz->isEnabled();
            if (enabled) {
                z->Zapisz->click();
                return;
            }
            // Unticking clears the three edits, disables them and enables Zapisz again.
            z->Ukonczone->click();
            EXPECT_EQ(z->UstneCzasTrwania->text() + z->ZPWynagrodzenie->text() + z->ZPWynagrodzenieGr->text(), "000");
            EXPECT_FALSE(z->ZPWynagrodzenie->isEnabled());
            EXPECT_TRUE(z->Zapisz->isEnabled());
            z->SpeedButton8->click();
        });
        EXPECT_EQ(enabled, *c.stored != 0) << c.hours << " " << c.zl << "," << c.gr;
        if (!enabled) continue;
        ++stored;
        EXPECT_EQ(
            scalar(
                "SELECT printf('%.2f', r.PobraneWynagrodzenie) || '|' || printf('%.2f', z.DoZaplaty) || '|' || "
                "r.UstneCzasTrwania || '|' || r.Zamkniete || '|' || z.Zamkniete || '|' || z.Zaplacone FROM Repertorium r "
                "JOIN Zlecenie z ON r.Id_Zlecenie=z.Id_Zlecenie ORDER BY r.Id_Repertorium DESC LIMIT 1"),
            QString("%1|%1|%2|1|1|0").arg(c.stored).arg(c.hours))
            << c.hours << " " << c.zl << "," << c.gr;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), QString::number(stored));
    EXPECT_EQ(scalar("SELECT group_concat(Numer, ',') FROM Repertorium WHERE Rodzaj=2"), "1,2,3,4,5");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(OralAndRefusalTest, RefusalIsClosedAndPaidAndItsReasonStaysForTheNext) {
    startSeeded(1200, 57);
    enterOral("Kraków", "umowa"); // an oral entry first: the refusal takes the next numbers
    main->System->setCurrentWidget(main->Zlecenia);
    QStringList seen;
    refusal([&](TOdmowaZlecenia* z) {
        seen << z->Numer->text() << z->id_klient->text() << z->PrzyczynaOdmowy->text();
        pickClient(z->SpeedButton3, "Kow");
        typeInto(z->PrzyczynaOdmowy, "Konflikt interesów (sprawa 'X')");
        z->DataPrzyjecia->setDate(QDate(2026, 12, 1));
        z->SpeedButton2->click();
        z->SpeedButton9->click();
        z->SpeedButton9->click();
        z->SpeedButton7->click();
    });
    EXPECT_EQ(lastOrder(), QString("3|2|2026|%1|0|1|1|none|2026-12-01|2026-12-05").arg(klientId));
    EXPECT_EQ(scalar("SELECT Rodzaj || '|' || Numer || '|' || NumerAll || '|' || Rok || '|' || Czynnosc || '|' || "
                     "Id_Kategoria || '|' || Id_Jezyk || '|' || OdmowaPrzyczyna || '|' || Zamkniete || '|' || "
                     "ifnull(PobraneWynagrodzenie, 'none') FROM Repertorium WHERE Rodzaj=3"),
              "3|59|1202|2026|5|0|0|Konflikt interesów (sprawa 'X')|1|none");
    // The next refusal opens with the same reason and takes it unchanged.
    refusal([&](TOdmowaZlecenia* z) {
        seen << z->Numer->text() << z->id_klient->text() << z->PrzyczynaOdmowy->text();
        pickClient(z->SpeedButton3, "Kow");
        z->SpeedButton7->click();
    });
    EXPECT_EQ(seen, (QStringList{"2-2026", "?", "", "3-2026", "?", "Konflikt interesów (sprawa 'X')"}));
    EXPECT_EQ(scalar("SELECT group_concat(OdmowaPrzyczyna || '/' || Numer, ';') FROM Repertorium WHERE Rodzaj=3"),
              "Konflikt interesów (sprawa 'X')/59;Konflikt interesów (sprawa 'X')/60");
    EXPECT_FALSE(QDir(programFolder + "Data/2026").exists());
    EXPECT_TRUE(listHas(main->QRepertorium, "NumerAll", "1203"));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(OralAndRefusalTest, DialogsRefuseMissingItemsInOneUwagaBox) {
    startSeeded();
    main->System->setCurrentWidget(main->Repertorium);
    struct Case {
        const char* name;
        bool oral;
        bool client;
        const char* first;   // place or reason
        const char* second;  // scope
        const char* refusal; // "" when accepted
    };
    const Case cases[] = {
        {"oral, nothing", true, false, "", "",
         "\nWybierz klienta.\nWprowadź miejsce tłumaczenia.\nWprowadź zakres tłumaczenia."},
        {"oral, no scope", true, true, "Kraków", "", "\nWprowadź zakres tłumaczenia."},
        {"oral, no place", true, true, "", "umowa", "\nWprowadź miejsce tłumaczenia."},
        {"oral, complete", true, true, "Kraków", "umowa", ""},
        {"refusal, nothing", false, false, "", "", "\nWybierz klienta.\nWprowadź przyczynę odmowy."},
        {"refusal, no reason", false, true, "", "", "\nWprowadź przyczynę odmowy."},
        {"refusal, blanks for a reason", false, true, "   ", "", ""},
    };
    for (const Case& c : cases) {
        messages->clearRecord();
        QString odp;
        bool open = false;
        auto fill = [&](QDialog* d, QPushButton* wybierz, QPushButton* confirm, QLabel* answer) {
            if (c.client) pickClient(wybierz, "Kow");
            confirm->click();
            open = d->isVisible();
            if (open) d->close();
            odp = answer->text();
        };
        if (c.oral) {
            oral([&](TZlecenieUstne* z) {
                typeInto(z->UstneMiejsce, QString::fromUtf8(c.first));
                typeInto(z->UstneZakres, QString::fromUtf8(c.second));
                fill(z, z->SpeedButton3, z->Zapisz, z->Odp);
            });
        } else {
            refusal([&](TOdmowaZlecenia* z) {
                typeInto(z->PrzyczynaOdmowy, QString::fromUtf8(c.first));
                fill(z, z->SpeedButton3, z->SpeedButton7, z->Odp);
            });
        }
        if (*c.refusal) {
            ASSERT_EQ(messages->boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages->boxes[0].text, QString::fromUtf8(c.refusal)) << c.name;
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga") << c.name;
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION) << c.name;
            EXPECT_TRUE(open) << c.name;
            EXPECT_EQ(odp, "0") << c.name;
        } else {
            EXPECT_TRUE(messages->boxes.empty()) << c.name;
            EXPECT_EQ(odp, "1") << c.name;
        }
    }
    EXPECT_EQ(scalar("SELECT group_concat(Rodzaj || '/' || Numer, ' ') FROM Zlecenie"), "2/1 3/2");
}

TEST_F(OralAndRefusalTest, CancellingDeletesThePlaceholderAndTheNumberIsGivenAgain) {
    startSeeded();
    for (const QString way : {"Anuluj", "frame"}) {
        oral([&](TZlecenieUstne* z) {
            EXPECT_EQ(scalar("SELECT Rodzaj || '/' || REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=" +
                             QString::number(platform::tag(z))),
                      "2/1/1");
            pickClient(z->SpeedButton3, "Kow");
            typeInto(z->UstneMiejsce, "Kraków");
            if (way == "Anuluj") z->SpeedButton8->click();
            else z->close();
            EXPECT_EQ(z->Odp->text(), "0");
        });
        refusal([&](TOdmowaZlecenia* z) {
            EXPECT_EQ(scalar("SELECT Rodzaj || '/' || REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=" +
                             QString::number(platform::tag(z))),
                      "3/1/1");
            typeInto(z->PrzyczynaOdmowy, "brak czasu");
            if (way == "Anuluj") z->SpeedButton8->click();
            else z->close();
            EXPECT_EQ(z->Odp->text(), "0");
        });
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << way.toStdString();
        EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium"), "1") << way.toStdString();
    }
    enterOral("Kraków", "umowa");
    EXPECT_EQ(scalar("SELECT Numer FROM Zlecenie"), "1");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(OralAndRefusalTest, NeitherCancellingNorConfirmingTouchesTheStagingFolder) {
    startSeeded();
    // A document handed to the mail tool and a file of the user's wait in the staging folder.
    writeFile(temp + "12-2026.doc", "dla programu pocztowego");
    writeFile(temp + ".notatki.txt", "notatki");
    const QStringList before{".notatki.txt", "12-2026.doc"};
    auto staged = [this] { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    for (const QString way : {"Anuluj", "frame"}) {
        oral([&](TZlecenieUstne* z) {
            if (way == "Anuluj") z->SpeedButton8->click();
            else z->close();
        });
        EXPECT_EQ(staged(), before) << "oral, " << way.toStdString();
        refusal([&](TOdmowaZlecenia* z) {
            if (way == "Anuluj") z->SpeedButton8->click();
            else z->close();
        });
        EXPECT_EQ(staged(), before) << "refusal, " << way.toStdString();
    }
    enterOral("Kraków", "umowa");
    refusal([&](TOdmowaZlecenia* z) {
        pickClient(z->SpeedButton3, "Kow");
        typeInto(z->PrzyczynaOdmowy, "brak czasu");
        z->SpeedButton7->click();
    });
    EXPECT_EQ(scalar("SELECT group_concat(Rodzaj) FROM (SELECT Rodzaj FROM Zlecenie ORDER BY Id_Zlecenie)"), "2,3");
    EXPECT_EQ(staged(), before);
    EXPECT_EQ(readFile(temp + "12-2026.doc"), QByteArray("dla programu pocztowego"));
    EXPECT_EQ(readFile(temp + ".notatki.txt"), QByteArray("notatki"));
}

TEST_F(OralAndRefusalTest, EveryControlFiresItsCommand) {
    startSeeded();
    struct Way {
        const char* control;
        const char* dialog;
    };
    const Way ways[] = {
        {"Nowezlecenietlumaczeniaustnego1", "TZlecenieUstne"},
        {"ToolButton1", "TZlecenieUstne"},
        {"ZlecenieTlumaczeniaUstnego", "TZlecenieUstne"},
        {"Zlecenietumaczeniaustnego1", "TZlecenieUstne"},
        {"Zlecenietumaczeniaustnego2", "TZlecenieUstne"},
        {"Odmowat1", "TOdmowaZlecenia"},
        {"ToolButton4", "TOdmowaZlecenia"},
        {"OdmowaTlumaczenia", "TOdmowaZlecenia"},
        {"Odmowatumaczenia1", "TOdmowaZlecenia"},
        {"Odmowatumaczenia2", "TOdmowaZlecenia"},
    };
    for (const Way& w : ways) {
        messages->clearRecord();
        messages->expectModal(w.dialog, [](QDialog* d) { d->close(); });
        if (QToolButton* b = main->ToolButton(w.control)) {
            b->click();
        } else {
            auto* action = main->findChild<QAction*>(w.control);
            ASSERT_NE(action, nullptr) << w.control;
            action->trigger();
        }
        EXPECT_EQ(messages->modalsShown, QStringList{w.dialog}) << w.control;
        EXPECT_TRUE(messages->unexpected.isEmpty()) << w.control;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
}

} // namespace
