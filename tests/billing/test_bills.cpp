// Bills and VAT invoices through the program's own dialog "Faktury / Rachunki": what the dialog
// shows for an order, the documents it writes (compared byte for byte with the expected
// Windows-1250 files), the VAT and unit-price rounding in whole grosze, the number stored in
// the order, and the preview and print through the shell.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include "BillingFixture.h"
#include "platform/Shell.h"

using namespace billingtest;

namespace {

class BillTest : public BillingFixture {
protected:
    // Types into an edit as the user does: everything selected, the new text typed over it.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
        else QTest::keyClicks(edit, text);
    }
    static int rows(platform::TDBGrid* grid) { return grid->model()->rowCount(); }
};

struct DocumentCase {
    const char* what;
    int order;
    bool invoice;
    const char* numer;
    const char* rate; // invoice only
    int payment;      // 0 "Gotówka", 1 "Przelew"
    const char* konto;
    const char* expected; // file under tests/billing/expected
    const char* etykieta;
    int items;
};

TEST_F(BillTest, DocumentsOfWrittenAndOralOrdersAreWrittenByteForByte) {
    const DocumentCase cases[] = {
        {"bill, written order", kPisemne, false, "R/5/2026", nullptr, 0, "", "rachunek_pisemne.htm",
         "Tłumaczenie dokumentów:", 3},
        {"invoice, written order", kPisemne, true, "FV/5/2026", "23", 1, "PKO BP 12 3456 & 7", "faktura_pisemne.htm",
         "Tłumaczenie dokumentów:", 3},
        {"bill, oral order", kUstne, false, "R/6/2026", nullptr, 0, "", "rachunek_ustne.htm", "Tłumaczenie ustne:", 2},
        {"invoice, oral order", kUstne, true, "FV/6/2026", "7", 0, "", "faktura_ustne.htm", "Tłumaczenie ustne:", 2},
    };
    start();
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.what);
        pickOrder(c.order);
        const bool written = c.order == kPisemne;
        issueWith(c.invoice, [&](TRachunki* r) {
            EXPECT_EQ(r->windowTitle(), c.invoice ? "FAKTURA VAT" : "RACHUNEK");
            EXPECT_EQ(r->FR->text(), c.invoice ? "FAKTURA VAT NR" : "RACHUNEK NR");
            EXPECT_EQ(r->Etykieta->text(), QString::fromUtf8(c.etykieta));
            EXPECT_EQ(r->Nazwisko->text(), "Kowalski & Syn Sp. z o.o.");
            EXPECT_EQ(r->Adres->text(), "90-001 Łódź; Piotrkowska  12  3");
            EXPECT_EQ(r->Nip->text(), "123-456-78-90");
            EXPECT_EQ(r->Zlecenie->text(), written ? "5/2026" : "6/2026");
            EXPECT_EQ(r->DataZlecenia->text(), written ? "01-12-2026" : "03-12-2026");
            EXPECT_EQ(r->Koszt->text(), written ? "151,00" : "112,50");
            EXPECT_EQ(r->DT->date(), QDate(2026, 12, 15));
            EXPECT_EQ(r->PVat->isVisible(), c.invoice);
            EXPECT_EQ(r->KwotaBrutto->isVisible(), c.invoice);
            EXPECT_EQ(r->DBGridPisemne->isVisible(), written);
            EXPECT_EQ(r->DBGridUstne->isVisible(), !written);
            EXPECT_EQ(rows(written ? r->DBGridPisemne : r->DBGridUstne), c.items);
            type(r->Numer, QString::fromUtf8(c.numer));
            if (c.rate) type(r->PVat, QString::fromUtf8(c.rate));
            r->Zaplata->setCurrentIndex(c.payment);
            type(r->Konto, QString::fromUtf8(c.konto));
            QTest::mouseClick(r->Podglad, Qt::LeftButton);
        });
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        const QString file = programFolder + (c.invoice ? "Faktura_VAT.htm" : "Rachunek.htm");
        EXPECT_EQ(readBytes(file), readBytes(expectedFile(c.expected)));
        ASSERT_FALSE(shell->calls.empty());
        EXPECT_EQ(shell->calls.back().verb, "open");
        EXPECT_EQ(shell->calls.back().file, file);
        EXPECT_EQ(shell->calls.back().folder, programFolder);
        EXPECT_EQ(shell->calls.back().showMode, platform::SW_RESTORE);
        EXPECT_EQ(faktura(c.order), QString::fromUtf8(c.numer));
    }
}

struct RateCase {
    double net;
    const char* typed;
    const char* rate; // PVat afterwards
    const char* vat;
    const char* gross;
};

// VAT is rounded half up in whole grosze; a rate is a decimal in the locale's format; a rate
// that is no number (or the rate -1) becomes 0, and the invoice then shows no tax; an empty
// one stays empty, counts as 0 and is printed as 0.
TEST_F(BillTest, VatIsRoundedHalfUpInWholeGrosze) {
    const RateCase cases[] = {
        {100, "22", "22", "22,00", "122,00"},   {12.5, "7", "7", "0,88", "13,38"},
        {10.5, "23", "23", "2,42", "12,92"},    {112.5, "7", "7", "7,88", "120,38"},
        {0.05, "50", "50", "0,03", "0,08"},     {1234.56, "23", "23", "283,95", "1518,51"},
        {100, "22,", "22,", "22,00", "122,00"}, {100, " 8 ", " 8 ", "8,00", "108,00"},
        {100, "5,5", "5,5", "5,50", "105,50"},  {33.33, "0,5", "0,5", "0,17", "33,50"},
        {100, "abc", "0", "0,00", "100,00"},    {100, "", "", "0,00", "100,00"},
        {100, "-1", "0", "0,00", "100,00"},     {100, "22.5", "0", "0,00", "100,00"},
        {0, "23", "23", "0,00", "0,00"},
    };
    start();
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " % of " + std::to_string(c.net));
        exec(QStringLiteral("UPDATE Zlecenie SET DoZaplaty=%1 WHERE Id_Zlecenie=2").arg(c.net, 0, 'f', 2));
        pickOrder(kUstne);
        issueWith(true, [&](TRachunki* r) {
            r->PVat->setText(QString::fromUtf8(c.typed));
            EXPECT_EQ(r->PVat->text(), QString::fromUtf8(c.rate));
            EXPECT_EQ(r->KwotaVat->text(), QString::fromUtf8(c.vat));
            EXPECT_EQ(r->KwotaBrutto->text(), QString::fromUtf8(c.gross));
            type(r->Numer, QStringLiteral("FV/1"));
            QTest::mouseClick(r->Podglad, Qt::LeftButton);
        });
        const QString html = readText(programFolder + "Faktura_VAT.htm");
        const QString printed = *c.rate ? QString::fromUtf8(c.rate) : QStringLiteral("0");
        EXPECT_TRUE(html.contains(QStringLiteral("          ") + printed + " %<br>          " +
                                  QString::fromUtf8(c.vat) + " zł<br>          <b>" + QString::fromUtf8(c.gross) +
                                  " zł</b>"));
    }
    // The rate carries over to the next invoice.
    pickOrder(kPisemne);
    issueWith(true, [](TRachunki* r) {
        EXPECT_EQ(r->PVat->text(), "23");
        EXPECT_EQ(r->KwotaVat->text(), "34,73");
    });
}

// The rate as the user types it over what the field holds: a whole number of per cent from 0
// to 100. A keystroke that would make anything else is refused and the field keeps what it
// held, a paste likewise; an emptied field counts as 0. "22.5" leaves 22 %: the point is
// refused, and the "5" would make 225.
TEST_F(BillTest, VatRateTakesOnlyKeystrokesThatLeaveAWholeNumberFrom0To100) {
    struct Case {
        const char* typed;
        const char* rate; // PVat afterwards
        const char* vat;  // of 100,00
    };
    const Case cases[] = {
        {"22.5", "22", "22,00"},   {"22,5", "22", "22,00"}, {"8%", "8", "8,00"},    {"-5", "5", "5,00"},
        {"+7", "7", "7,00"},       {"abc", "23", "23,00"},  {"101", "10", "10,00"}, {"100", "100", "100,00"},
        {"1000", "100", "100,00"}, {" 8 ", "8", "8,00"},    {"0", "0", "0,00"},     {"", "", "0,00"},
        {"5e1", "51", "51,00"},
    };
    start();
    exec("UPDATE Zlecenie SET DoZaplaty=100 WHERE Id_Zlecenie=2");
    pickOrder(kUstne);
    issueWith(true, [&](TRachunki* r) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            type(r->PVat, "23");
            ASSERT_EQ(r->PVat->text(), "23");
            type(r->PVat, QString::fromUtf8(c.typed));
            EXPECT_EQ(r->PVat->text(), QString::fromUtf8(c.rate));
            EXPECT_EQ(r->KwotaVat->text(), QString::fromUtf8(c.vat));
        }
        // Typed at the end of what it holds: "23" and "5" would be 235.
        type(r->PVat, "23");
        r->PVat->end(false);
        QTest::keyClicks(r->PVat, "5.");
        EXPECT_EQ(r->PVat->text(), "23");
        // A paste that would make no rate is refused whole; one that does is taken.
        for (const auto& [pasted, rate] : {std::pair{"7,5", "23"}, std::pair{"1O", "23"}, std::pair{"5", "5"}}) {
            SCOPED_TRACE(pasted);
            r->PVat->selectAll();
            r->PVat->insert(QString::fromUtf8(pasted));
            EXPECT_EQ(r->PVat->text(), QString::fromUtf8(rate));
            type(r->PVat, "23");
        }
        type(r->PVat, "22.5");
        type(r->Numer, QStringLiteral("FV/2"));
        QTest::mouseClick(r->Podglad, Qt::LeftButton);
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(readText(programFolder + "Faktura_VAT.htm")
                    .contains(QStringLiteral("          22 %<br>          22,00 zł<br>          <b>122,00 zł</b>")));
}

// A rate deleted (Backspace, Delete, everything selected and deleted) leaves the field empty,
// counting as 0; what is then typed or pasted is taken as over a rate that stands, and no rate
// gets a leading zero, on the screen or on the printed invoice (a "0" typed over stays alone).
TEST_F(BillTest, ADeletedRateStaysEmptyAndTakesWhatAFieldHoldingARateTakes) {
    struct Deletion {
        const char* how;
        std::function<void(QLineEdit*)> del;
    };
    const Deletion deletions[] = {
        {"Backspace",
         [](QLineEdit* e) {
             e->end(false);
             QTest::keyClick(e, Qt::Key_Backspace);
             QTest::keyClick(e, Qt::Key_Backspace);
         }},
        {"Delete",
         [](QLineEdit* e) {
             e->home(false);
             QTest::keyClick(e, Qt::Key_Delete);
             QTest::keyClick(e, Qt::Key_Delete);
         }},
        {"select all + Delete",
         [](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(e, Qt::Key_Delete);
         }},
    };
    struct Entry {
        const char* what;
        bool pasted;
        const char* text;
    };
    const Entry entries[] = {{"typed", false, "8"},  {"typed", false, "23"},  {"typed", false, "100"},
                             {"typed", false, "0"},  {"typed", false, "08"},  {"typed", false, "010"},
                             {"pasted", true, "22"}, {"pasted", true, "100"}, {"typed", false, ""}};
    start();
    exec("UPDATE Zlecenie SET DoZaplaty=100 WHERE Id_Zlecenie=2");
    pickOrder(kUstne);
    issueWith(true, [&](TRachunki* r) {
        type(r->Numer, QStringLiteral("FV/3"));
        for (const Deletion& d : deletions) {
            for (const Entry& e : entries) {
                SCOPED_TRACE(std::string(d.how) + ", then " + e.what + " \"" + e.text + "\"");
                type(r->PVat, "23");
                ASSERT_EQ(r->PVat->text(), "23");
                r->PVat->setFocus();
                d.del(r->PVat);
                EXPECT_EQ(r->PVat->text(), QString());
                EXPECT_EQ(r->KwotaVat->text(), "0,00");
                EXPECT_EQ(r->KwotaBrutto->text(), "100,00");
                if (e.pasted) {
                    QGuiApplication::clipboard()->setText(QString::fromLatin1(e.text));
                    QTest::keyClick(r->PVat, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(r->PVat, QString::fromLatin1(e.text));
                }
                // "08" is 8 and "010" is 10: a leading zero never stands.
                const QString rate = QString::number(QString::fromLatin1(e.text).toInt());
                EXPECT_EQ(r->PVat->text(), *e.text ? rate : QString());
                EXPECT_EQ(r->KwotaVat->text(), rate + ",00");
                QTest::mouseClick(r->Podglad, Qt::LeftButton);
                EXPECT_TRUE(
                    readText(programFolder + "Faktura_VAT.htm")
                        .contains(QStringLiteral("<br>          ") + rate + " %<br>          " + rate + ",00 zł"));
            }
        }
        // Over a "0" that stands, typed at its end: the zero gives way.
        type(r->PVat, "0");
        r->PVat->end(false);
        QTest::keyClicks(r->PVat, "100");
        EXPECT_EQ(r->PVat->text(), "100");
    });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// An invoice starts with the standard rate of 23 %.
TEST_F(BillTest, AnInvoiceStartsWithTheStandardRate) {
    start();
    pickOrder(kPisemne);
    issueWith(true, [](TRachunki* r) {
        EXPECT_EQ(r->PVat->text(), "23");
        EXPECT_EQ(r->KwotaVat->text(), "34,73");
        EXPECT_EQ(r->KwotaBrutto->text(), "185,73");
        QTest::mouseClick(r->Podglad, Qt::LeftButton);
    });
    EXPECT_TRUE(readText(programFolder + "Faktura_VAT.htm")
                    .contains(QStringLiteral("          23 %<br>          34,73 zł<br>          <b>185,73 zł</b>")));
}

// A document that could not be written is neither shown nor printed: the "File Error" box,
// no call of the shell; the number is stored all the same.
TEST_F(BillTest, ADocumentThatCannotBeWrittenIsNeitherShownNorPrinted) {
    start();
    ASSERT_TRUE(QDir().mkdir(programFolder + "Rachunek.htm"));
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "Drukuj" : "Podgląd");
        messages->clearRecord();
        pickOrder(kUstne);
        issueWith(false, [print](TRachunki* r) {
            type(r->Numer, print ? QStringLiteral("R/2") : QStringLiteral("R/1"));
            QTest::mouseClick(print ? r->Drukuj : r->Podglad, Qt::LeftButton);
        });
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].text, "Nie mogę wykonac operacji: Open, Seek, Read, Close.");
        EXPECT_EQ(messages->boxes[0].caption, "File Error");
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(faktura(kUstne), print ? "R/2" : "R/1");
    }
}

struct UnitCase {
    const char* fee;
    const char* pages;
    const char* unit;
};

// The price per page of a written entry, rounded half up in whole grosze; an entry without
// pages gets an empty cell and the document is still written to its end.
TEST_F(BillTest, UnitPriceIsRoundedHalfUpAndEmptyWithoutPages) {
    const UnitCase cases[] = {
        {"100", "3", "33,33"}, {"200", "3", "66,67"}, {"10.5", "4", "2,63"},
        {"0.05", "2", "0,03"}, {"7", "0", ""},        {"7", "NULL", ""},
    };
    start();
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(std::string(c.fee) + " over " + c.pages);
        exec(QStringLiteral(
                 "UPDATE Repertorium SET PobraneWynagrodzenie=%1, PisemneLiczbaStron=%2 WHERE Id_Repertorium=11")
                 .arg(QString::fromLatin1(c.fee), QString::fromLatin1(c.pages)));
        pickOrder(kPisemne);
        issueWith(false, [](TRachunki* r) { QTest::mouseClick(r->Podglad, Qt::LeftButton); });
        EXPECT_TRUE(messages->boxes.empty());
        const QString html = readText(programFolder + "Rachunek.htm");
        const QString pages = QString::fromLatin1(c.pages) == "NULL" ? QString() : QString::fromLatin1(c.pages);
        EXPECT_TRUE(html.contains(QStringLiteral("Syg.21/2026</td>        <td align=center>") +
                                  QString::fromUtf8(c.unit) + "</td>        <td align=center>" + pages + "</td>"))
            << html.toStdString();
        EXPECT_TRUE(html.endsWith("</body></html>"));
    }
}

TEST_F(BillTest, TheNumberIsStoredByEachButtonAndEmptiedToo) {
    start();
    // The order's number is shown; emptied, the two buttons go off, and "Zamknij" stores the
    // empty number and rereads the list, whose first row is then current.
    pickOrder(kPisemne);
    issueWith(false, [](TRachunki* r) {
        EXPECT_EQ(r->Numer->text(), "R/5/2026");
        EXPECT_TRUE(r->Drukuj->isEnabled());
        EXPECT_TRUE(r->Podglad->isEnabled());
        type(r->Numer, QString());
        EXPECT_FALSE(r->Drukuj->isEnabled());
        EXPECT_FALSE(r->Podglad->isEnabled());
        QTest::mouseClick(r->Zamknij, Qt::LeftButton);
        EXPECT_FALSE(r->isVisible());
    });
    EXPECT_EQ(faktura(kPisemne), "");
    EXPECT_EQ(main->QZlecenia->RecNo(), 0);
    EXPECT_TRUE(shell->calls.empty());

    // "Drukuj" prints the invoice file and stores the number; the list is not reread.
    pickOrder(kUstne);
    const int row = main->QZlecenia->RecNo();
    issueWith(true, [](TRachunki* r) {
        EXPECT_EQ(r->Numer->text(), "");
        EXPECT_FALSE(r->Drukuj->isEnabled());
        type(r->Numer, QStringLiteral("FV 'A'/6"));
        QTest::mouseClick(r->Drukuj, Qt::LeftButton);
        // Closing by the frame stores nothing more.
        r->Numer->setText(QStringLiteral("inny"));
    });
    EXPECT_EQ(faktura(kUstne), "FV 'A'/6");
    EXPECT_EQ(main->QZlecenia->RecNo(), row);
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].verb, "print");
    EXPECT_EQ(shell->calls[0].file, programFolder + "Faktura_VAT.htm");
    EXPECT_EQ(shell->calls[0].folder, programFolder);
    EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);

    // A bill's print uses the bill's file; the list, reread, shows the stored number.
    pickOrder(kUstne);
    issueWith(false, [](TRachunki* r) {
        EXPECT_EQ(r->Numer->text(), "FV 'A'/6");
        QTest::mouseClick(r->Drukuj, Qt::LeftButton);
    });
    ASSERT_EQ(shell->calls.size(), 2u);
    EXPECT_EQ(shell->calls[1].file, programFolder + "Rachunek.htm");
    EXPECT_TRUE(messages->errors().isEmpty());
}

TEST_F(BillTest, AnOrderWithAllEntriesStruckOutListsNoItems) {
    start();
    pickOrder(kSkreslone);
    issueWith(false, [](TRachunki* r) {
        EXPECT_EQ(rows(r->DBGridPisemne), 0);
        type(r->Numer, QStringLiteral("R/8"));
        QTest::mouseClick(r->Podglad, Qt::LeftButton);
    });
    const QString html = readText(programFolder + "Rachunek.htm");
    EXPECT_TRUE(
        html.contains("<td width=100 align=center><font size=3>Cena</font></td>      </tr>      <tr>        "
                      "<td colspan=4 align=right>"));
}

TEST_F(BillTest, ARefusalOrderEndsWithTheErrorBoxAndNoDialog) {
    start();
    for (bool invoice : {false, true}) {
        SCOPED_TRACE(invoice ? "invoice" : "bill");
        messages->clearRecord();
        pickOrder(kOdmowa);
        issue(invoice);
        EXPECT_TRUE(messages->modalsShown.isEmpty());
        ASSERT_EQ(messages->errors().size(), 1);
        EXPECT_EQ(messages->errors()[0], "Dla zlecenia tego rodzaju nie wystawia się rachunku ani faktury.");
        EXPECT_FALSE(main->QRachunki->Active());
    }
}

// Without the integration the invoice still starts its trace, which then holds only the date;
// the bill leaves the trace alone.
TEST_F(BillTest, TheInvoiceWithoutIntegrationLeavesOnlyTheDateInTheTrace) {
    start();
    pickOrder(kPisemne);
    QFile old(programFolder + "Log.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier trace");
    old.close();
    issueWith(false, [](TRachunki*) {});
    EXPECT_EQ(readBytes(programFolder + "Log.txt"), "earlier trace");
    issueWith(true, [](TRachunki*) {});
    EXPECT_EQ(readBytes(programFolder + "Log.txt"), "15-12-2026 | ");
    EXPECT_EQ(messages->modalsShown, (QStringList{"TRachunki", "TRachunki"}));
}

} // namespace

namespace {

// Every item that issues a bill or an invoice reaches its command.
TEST_F(BillTest, EveryBillAndInvoiceItemOpensTheDialog) {
    struct Item {
        const char* name;
        const char* caption;
    };
    const Item items[] = {
        {"WystawRachunek", "RACHUNEK"},      {"WystawFakture", "FAKTURA VAT"}, {"Wystawrachunek2", "RACHUNEK"},
        {"WystawfakturVAT1", "FAKTURA VAT"}, {"WystawRachunek1", "RACHUNEK"},  {"WystawFakture1", "FAKTURA VAT"},
    };
    start();
    pickOrder(kPisemne);
    for (const Item& i : items) {
        SCOPED_TRACE(i.name);
        QString caption;
        messages->expectModal(QStringLiteral("TRachunki"), [&caption](QDialog* d) { caption = d->windowTitle(); });
        QAction* action = main->findChild<QAction*>(QString::fromLatin1(i.name));
        ASSERT_NE(action, nullptr);
        action->setEnabled(true);
        action->trigger();
        settle();
        EXPECT_EQ(caption, QString::fromLatin1(i.caption));
    }
    EXPECT_TRUE(messages->unexpected.isEmpty());
}

} // namespace
