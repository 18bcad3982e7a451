// The number of a bill or an invoice that cannot be stored in its order (here a full disk):
// the "Uwaga" box says that it was not stored and why, the dialog stays with everything typed
// in it and the order still current, and the same button stores it once room is made. Closing
// the dialog by its frame stores nothing.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "BillingFixture.h"
#include "support/FailingDisk.h"

using namespace billingtest;

namespace {

class BillStoreFailureTest : public BillingFixture {
protected:
    // Types into an edit as the user does: everything selected, the new text typed over it.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        EXPECT_EQ(edit->text(), text);
    }
    // What the user fills in: the number, the date, the rate of an invoice, the way of payment
    // and the account line.
    static void fill(TRachunki* r, bool invoice) {
        type(r->Numer, "FV 'A'/12");
        r->DT->setDate(QDate(2026, 12, 20));
        if (invoice) type(r->PVat, "8");
        r->Zaplata->setCurrentIndex(1);
        type(r->Konto, "PL 61 1090 1014 'przelew'");
    }
    static void expectFilled(TRachunki* r, bool invoice) {
        EXPECT_EQ(r->Numer->text(), "FV 'A'/12");
        EXPECT_EQ(r->DT->date(), QDate(2026, 12, 20));
        if (invoice) {
            EXPECT_EQ(r->PVat->text(), "8");
        }
        EXPECT_EQ(r->Zaplata->currentText(), "Przelew");
        EXPECT_EQ(r->Konto->text(), "PL 61 1090 1014 'przelew'");
        EXPECT_TRUE(r->Drukuj->isEnabled());
    }
    int currentOrder() { return main->QZlecenia->FieldByName("Id_Zlecenie").AsInteger(); }
};

struct Road {
    const char* what;
    bool invoice;
    int order;
    QPushButton* TRachunki::*button;
    bool document; // the button writes the document first
    const char* notStored;
};

TEST_F(BillStoreFailureTest, ANumberThatCannotBeStoredStaysInTheDialogUntilItIs) {
    const Road roads[] = {
        {"Wystaw rachunek, Zamknij", false, kPisemne, &TRachunki::Zamknij, false,
         "Numer rachunku nie został zapisany."},
        {"Wystaw fakturę VAT, Zamknij", true, kUstne, &TRachunki::Zamknij, false, "Numer faktury nie został zapisany."},
        {"Wystaw rachunek, Podgląd", false, kUstne, &TRachunki::Podglad, true, "Numer rachunku nie został zapisany."},
        {"Wystaw fakturę VAT, Drukuj", true, kPisemne, &TRachunki::Drukuj, true, "Numer faktury nie został zapisany."},
    };
    start();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        exec(QStringLiteral("UPDATE Zlecenie SET Faktura='R/stary' WHERE Id_Zlecenie=%1").arg(road.order));
        messages->clearRecord();
        shell->calls.clear();
        pickOrder(road.order);
        issueWith(road.invoice, [&](TRachunki* r) {
            fill(r, road.invoice);
            const QString vat = r->KwotaVat->text();
            {
                testsupport::FileSizeLimit disk(2048);
                QTest::mouseClick(r->*road.button, Qt::LeftButton);
            }
            EXPECT_TRUE(r->isVisible());
            ASSERT_EQ(messages->boxes.size(), road.document ? 2u : 1u);
            if (road.document) {
                // The document could not be written either: its own box, nothing shown or printed.
                EXPECT_EQ(messages->boxes[0].caption, "File Error");
                EXPECT_TRUE(shell->calls.empty());
            }
            const auto& box = messages->boxes.back();
            EXPECT_EQ(box.caption, "Uwaga");
            EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(road.notStored) + "\n\nNie udało się "))
                << box.text.toStdString();
            EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
            expectFilled(r, road.invoice);
            EXPECT_EQ(r->KwotaVat->text(), vat);
            EXPECT_EQ(faktura(road.order), "R/stary");
            EXPECT_EQ(currentOrder(), road.order);

            // Room made: the same button stores it.
            QTest::mouseClick(r->*road.button, Qt::LeftButton);
            EXPECT_EQ(messages->boxes.size(), road.document ? 2u : 1u);
            EXPECT_EQ(faktura(road.order), "FV 'A'/12");
            EXPECT_EQ(r->isVisible(), road.document);
            EXPECT_EQ(shell->calls.size(), road.document ? 1u : 0u);
        });
        EXPECT_EQ(messages->modalsShown.count("TRachunki"), 1);
        EXPECT_TRUE(messages->modals.empty());
    }
}

TEST_F(BillStoreFailureTest, ClosedByItsFrameAfterTheFailureItStoresNothing) {
    start();
    pickOrder(kPisemne);
    issueWith(false, [&](TRachunki* r) {
        fill(r, false);
        {
            testsupport::FileSizeLimit disk(2048);
            QTest::mouseClick(r->Zamknij, Qt::LeftButton);
        }
        EXPECT_TRUE(r->isVisible());
        r->close();
    });
    EXPECT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(faktura(kPisemne), "R/5/2026");
}

} // namespace
