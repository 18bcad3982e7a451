// Failures on the other ways into an order: a placeholder that cannot be read back, and a
// statement that fails while an order is confirmed, which leaves nothing half written, touches
// no file and shows the dialog again.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;
using orderstest::typeInto;

namespace {

// Fixture with one helper that fills and confirms the dialog of any of the four order commands, so
// both tests can reach the same stored state by each road.
class OrderKindsFailureTest : public OrdersFixture {
protected:
    // Confirms the command's dialog with everything it needs; `again`, when given, runs on the
    // dialog shown again after a confirmation that could not be stored.
    void confirm(const QString& command, const std::function<void(QDialog*)>& again = {}) {
        // With no `again`, nothing more is expected; otherwise the handler for the dialog shown
        // after a failed store is set up just before the confirm click that may fail.
        auto shownAgain = [this, again](const QString& dialog) {
            if (again) messages->expectModal(dialog, again);
        };
        // The command name picks the dialog and its confirm button; any name not matched here
        // falls to the dialog that adds a document to the current order.
        if (command == "FunkcjeNoweZlecenie1") {
            messages->expectModal("TZlecenie1", [this, shownAgain](QDialog* d) {
                auto* z = static_cast<TZlecenie1*>(d);
                pickClient(z->SpeedButton3, "Kow");
                fillDocument(z, DocumentInput{});
                // The file answer is prepared before PDodaj is clicked, so the attachment comes
                // from outside/zal.txt, which the second test expects still under temp after a
                // failure.
                messages->chooseFile(outside + "zal.txt");
                z->PDodaj->click();
                shownAgain("TZlecenie1");
                z->ZlecenieDodaj->click();
            });
        } else if (command == "Nowezlecenietlumaczeniaustnego1") {
            messages->expectModal("TZlecenieUstne", [this, shownAgain](QDialog* d) {
                auto* z = static_cast<TZlecenieUstne*>(d);
                pickClient(z->SpeedButton3, "Kow");
                typeInto(z->UstneMiejsce, "Kraków");
                typeInto(z->UstneZakres, "umowa");
                // Ukonczone is ticked before the hours and fee are typed, as a completed oral
                // entry needs them.
                z->Ukonczone->click();
                typeInto(z->UstneCzasTrwania, "2");
                typeInto(z->ZPWynagrodzenie, "100");
                shownAgain("TZlecenieUstne");
                z->Zapisz->click();
            });
        } else if (command == "Odmowat1") {
            messages->expectModal("TOdmowaZlecenia", [this, shownAgain](QDialog* d) {
                auto* z = static_cast<TOdmowaZlecenia*>(d);
                pickClient(z->SpeedButton3, "Kow");
                typeInto(z->PrzyczynaOdmowy, "brak czasu");
                shownAgain("TOdmowaZlecenia");
                z->SpeedButton7->click();
            });
        } else {
            messages->expectModal("TDokumentDodaj", [this, shownAgain](QDialog* d) {
                auto* dd = static_cast<TDokumentDodaj*>(d);
                fillDocument(dd, DocumentInput{});
                shownAgain("TDokumentDodaj");
                dd->Dodaj->click();
            });
        }
        // Expectations are registered before the trigger, since the modal dialog opens inside it.
        main->findChild<QAction*>(command)->trigger();
    }
};

TEST_F(OrderKindsFailureTest, PlaceholderThatCannotBeReadBackIsRemovedAndReported) {
    startSeeded();
    writeFile(outside + "zal.txt", "Z");
    // Each road pairs its command with the Rodzaj its placeholder row carries (1, 2 or 3) and the
    // sentence that opens the box when the order cannot begin.
    const std::tuple<const char*, int, QString> roads[] = {
        {"FunkcjeNoweZlecenie1", 1, "Nie można rozpocząć nowego zlecenia."},
        {"Nowezlecenietlumaczeniaustnego1", 2, "Nie można rozpocząć nowego zlecenia."},
        {"Odmowat1", 3, "Nie można rozpocząć nowej odmowy tłumaczenia."}};
    for (const auto& [command, rodzaj, notBegun] : roads) {
        messages->clearRecord();
        // Something in the database doubles every placeholder of this kind as it is inserted.
        exec(QString("CREATE TRIGGER doubled AFTER INSERT ON Zlecenie WHEN NEW.REC_TMP=1 AND NEW.Rodzaj=%1 BEGIN "
                     "INSERT INTO Zlecenie (rodzaj, numer, rok, REC_TMP) VALUES (9, NEW.numer, NEW.rok, 1); END")
                 .arg(rodzaj));
        // With the trigger in place, the placeholder insert leaves two REC_TMP rows of number 1
        // and year 2026, so reading it back finds 2 rows and the command stops before any dialog.
        main->findChild<QAction*>(command)->trigger();
        EXPECT_TRUE(messages->modalsShown.isEmpty()) << command;
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u) << command;
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, notBegun +
                                               "\n\nNie można odczytać nowego zlecenia 1-2026 (znaleziono wierszy: 2). "
                                               "Zlecenie zostało usunięte.");
        // Both the placeholder and its copy are removed, leaving no order row.
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << command;
        exec("DROP TRIGGER doubled");
        // Without the fault the same road gives the order its number.
        confirm(command);
        // Expected "1/0/<rodzaj>": number 1, REC_TMP cleared by the confirmation, e.g. "1/0/3" on
        // the refusal road.
        EXPECT_EQ(scalar("SELECT Numer || '/' || REC_TMP || '/' || Rodzaj FROM Zlecenie"),
                  QString("1/0/%1").arg(rodzaj))
            << command;
        // Emptying both tables lets the next road start again from number 1; Repertorium rows of
        // Rodzaj 0 or below stay.
        exec("DELETE FROM Repertorium WHERE Rodzaj>0");
        exec("DELETE FROM Zlecenie");
    }
}

TEST_F(OrderKindsFailureTest, FailedStatementLeavesNothingHalfWrittenAndNoFiles) {
    startSeeded();
    writeFile(outside + "zal.txt", "Z");
    // Every entry insert with Rodzaj>0 aborts, so each order road fails at storing its entry.
    exec(
        "CREATE TRIGGER full BEFORE INSERT ON Repertorium WHEN NEW.Rodzaj>0 BEGIN "
        "SELECT RAISE(ABORT, 'dysk pełny'); END");
    // The box of the confirmation that was not stored: `first`, then the database's reason.
    auto expectNotStored = [this](const QString& first) {
        // Exactly one box and no error report: the failure is told in the not-stored box alone.
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_TRUE(messages->errors().isEmpty());
        const QString text = messages->boxes[0].text;
        EXPECT_TRUE(text.startsWith(first + "\n\n")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("dysk pełny"))) << text.toStdString();
    };
    const std::pair<const char*, const char*> commands[] = {{"FunkcjeNoweZlecenie1", "Zlecenie nie zostało zapisane."},
                                                            {"Nowezlecenietlumaczeniaustnego1",
                                                             "Zlecenie nie zostało zapisane."},
                                                            {"Odmowat1", "Odmowa nie została zapisana."}};
    for (const auto& [command, notStored] : commands) {
        messages->clearRecord();
        bool shownAgain = false;
        // Shown again, and closed: cancelled.
        confirm(command, [&, command = command, notStored = notStored](QDialog*) {
            shownAgain = true;
            expectNotStored(notStored);
            // The order's update went with the failed insert: the placeholder is as it was.
            EXPECT_EQ(scalar("SELECT REC_TMP || '/' || Id_Klient || '/' || Zamkniete || '/' || Zaplacone "
                             "FROM Zlecenie ORDER BY Id_Zlecenie DESC LIMIT 1"),
                      "1/0/0/0");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0"), "0");
            EXPECT_FALSE(fileExists(programFolder + "Data/2026/1-2026.doc"));
            EXPECT_FALSE(QDir(programFolder + "Data/2026/Z-1-2026").exists());
            // Only the one-document road chose an attachment, so only it checks that zal.txt is
            // still staged.
            if (std::string(command) == "FunkcjeNoweZlecenie1") {
                EXPECT_TRUE(fileExists(temp + "zal.txt")); // not moved
            }
        });
        EXPECT_TRUE(shownAgain) << command;
        // Cancelling the dialog shown again removes the placeholder, so no order row remains.
        EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0") << command;
    }
    // Dropped before the document road, whose entry insert must now succeed for the failure to
    // come from the order's update.
    exec("DROP TRIGGER full");

    // Adding a document: a failed update of the order takes the inserted entry back with it.
    exec("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, Id_Klient, REC_TMP, Zamkniete) VALUES (1, 1, 2026, " +
         QString::number(klientId) + ", 0, 1)");
    // Reloads the orders query so the new row is listed; its id is read from the current record
    // for the checks.
    main->findChild<QAction*>("PokazWszystkieZlecenia")->trigger();
    ASSERT_GT(main->QZlecenia->RecordCount(), 0);
    const QString current = main->QZlecenia->FieldByName("Id_Zlecenie").AsString();
    // Every update of Zlecenie aborts, so the entry inserted before it must go back with it.
    exec("CREATE TRIGGER full BEFORE UPDATE ON Zlecenie BEGIN SELECT RAISE(ABORT, 'dysk pełny'); END");
    messages->clearRecord();
    bool shownAgain = false;
    confirm("DodajDokumentDoZlecenia", [&](QDialog*) {
        shownAgain = true;
        expectNotStored("Dokument nie został dodany do zlecenia.");
        EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0"), "0");
        // Zamkniete is still 1: the failed update changed nothing.
        EXPECT_EQ(scalar("SELECT Zamkniete FROM Zlecenie WHERE Id_Zlecenie=" + current), "1");
    });
    EXPECT_TRUE(shownAgain);
    // After the dialog is closed, still no entry and no document file.
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0"), "0");
    EXPECT_FALSE(fileExists(programFolder + "Data/2026/1-2026.doc"));
}

} // namespace
