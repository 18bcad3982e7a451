// The record of file work (travenko.journal) that cannot be written or read when a command
// must announce its work before its commit: nothing of the command is stored, the box says so
// and why, its dialog comes back with everything typed in it and its number, and confirming
// once the cause is gone stores it under that number; cancelling leaves no gap. The record is
// never replaced.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <iostream>
#include <memory>
#include "EntriesFixture.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "platform/Database.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::EntriesFixture;

namespace {

class WorkRecordTest : public EntriesFixture {
protected:
    QString record() { return programFolder + "travenko.journal"; }
    QString orderFolder(int numer) { return programFolder + QString("Data/2026/Z-%1-2026/").arg(numer); }

    // The causes of a record that cannot be written or read; each holds while its object lives.
    struct Cause {
        const char* what;
        std::function<std::shared_ptr<void>()> block;
        QString said; // in the box, beside the record's path
    };
    std::vector<Cause> causes() {
        return {
            {"a full disk", [] { return std::make_shared<testsupport::FileSizeLimit>(8); }, "File too large"},
            {"a folder in the way",
             [this] {
                 QDir().mkpath(record());
                 return std::shared_ptr<void>(new int(0), [this](int* p) {
                     QDir().rmdir(record());
                     delete p;
                 });
             },
             record() + ": w miejscu tego pliku jest folder"},
            {"a record that cannot be read",
             [this]() -> std::shared_ptr<void> {
                 // Work left by an earlier run, which the record must keep.
                 writeFile(record(), "numer 999 2026 4 5\n");
                 auto unreadable = std::make_shared<testsupport::UnreadableFile>(record());
                 return unreadable->ok() ? unreadable : nullptr;
             },
             "Nie można odczytać pliku dziennika pracy na plikach " + record()},
        };
    }
    // The one box of the failed confirmation: `first` and the cause.
    void expectNotStored(const QString& first, const Cause& cause) {
        ASSERT_EQ(messages->boxes.size(), 1u);
        const QString text = messages->boxes[0].text;
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_TRUE(text.startsWith(first + "\n\n")) << text.toStdString();
        EXPECT_TRUE(text.contains(record())) << text.toStdString();
        EXPECT_TRUE(text.contains(cause.said)) << text.toStdString();
        EXPECT_TRUE(messages->errors().isEmpty());
    }
    // The record as the cause left it once the cause is gone.
    void expectRecordAsItWas(const Cause& cause) {
        if (std::string(cause.what) == "a record that cannot be read")
            EXPECT_EQ(readFile(record()), QByteArray("numer 999 2026 4 5\n"));
        else EXPECT_FALSE(QFileInfo::exists(record()));
        QFile::remove(record());
    }
};

TEST_F(WorkRecordTest, OrderWhoseRecordCannotBeWrittenStaysInItsDialogUntilItCanBe) {
    writeFile(outside + "skan.pdf", "skan");
    int numer = 0;
    for (const Cause& cause : causes()) {
        SCOPED_TRACE(cause.what);
        if (!cause.block()) {
            std::cout << "[ NOTE ] not to be had here: " << cause.what << "\n";
            QFile::remove(record());
            continue;
        }
        ++numer;
        const QString shown = QString("%1-2026").arg(numer);
        // Twice: cancelled once the box has said it, then confirmed again once the cause is gone.
        for (const bool cancel : {true, false}) {
            SCOPED_TRACE(cancel ? "cancelled" : "confirmed again");
            messages->clearRecord();
            std::shared_ptr<void> blocked;
            int id = 0;
            bool shownAgain = false;
            newOrder([&](TZlecenie* z) {
                id = platform::tag(z);
                pickClient(z, "Kow");
                addDocument(z, DocumentInput{});
                attach(z, outside + "skan.pdf");
                EXPECT_EQ(z->Numer->text(), shown);
                messages->expectModal("TZlecenie", [&](QDialog* d) {
                    auto* again = static_cast<TZlecenie*>(d);
                    shownAgain = true;
                    expectNotStored("Zlecenie nie zostało zapisane.", cause);
                    // Everything typed is there, with its number; nothing of it is stored.
                    EXPECT_EQ(again->Numer->text(), shown);
                    EXPECT_EQ(again->NazwiskoImie->text(), "Kowalski Jan");
                    EXPECT_EQ(again->ASK->RecordCount(), 1);
                    ASSERT_EQ(again->LV->topLevelItemCount(), 1);
                    EXPECT_EQ(again->LV->topLevelItem(0)->text(0), "skan.pdf");
                    EXPECT_EQ(scalar(QString("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=%1")
                                         .arg(platform::tag(again))),
                              QString("1/%1").arg(numer));
                    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0 AND Numer IS NOT NULL AND "
                                     "Id_Zlecenie=" +
                                     QString::number(platform::tag(again))),
                              "0");
                    blocked.reset();
                    (cancel ? again->SpeedButton8 : again->SpeedButton7)->click();
                });
                blocked = cause.block();
                z->SpeedButton7->click();
            });
            ASSERT_TRUE(shownAgain);
            expectRecordAsItWas(cause);
            if (cancel) {
                // No gap: nothing of the order stays, its number is the next order's.
                EXPECT_EQ(scalar(QString("SELECT count(*) FROM Zlecenie WHERE Id_Zlecenie=%1").arg(id)), "0");
                EXPECT_EQ(scalar(QString("SELECT count(*) FROM Zlecenie WHERE Numer=%1").arg(numer)), "0");
                continue;
            }
            // Stored under its number, with its document and its attachment.
            EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
            EXPECT_EQ(scalar(QString("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=%1").arg(id)),
                      QString("0/%1").arg(numer));
            EXPECT_EQ(
                scalar(QString("SELECT count(*) FROM Repertorium WHERE Numer IS NOT NULL AND Id_Zlecenie=%1").arg(id)),
                "1");
            EXPECT_EQ(readFile(orderFolder(numer) + "skan.pdf"), QByteArray("skan"));
            EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "0");
        }
    }
}

// The other commands that announce file work, with the record's place taken by a folder: the
// one-document order, "Dodaj dokument do zlecenia" and the renumbering of an entry.
TEST_F(WorkRecordTest, OtherCommandsThatAnnounceFileWorkKeepTheirDialogWhileTheRecordCannotBeWritten) {
    const Cause cause = causes()[1];
    ASSERT_EQ(std::string(cause.what), "a folder in the way");
    writeFile(outside + "zal.txt", "Z");
    std::shared_ptr<void> blocked;

    // The one-document order: its number held while its dialog is shown again.
    int id = 0;
    messages->expectModal("TZlecenie1", [&](QDialog* d) {
        auto* z = static_cast<TZlecenie1*>(d);
        id = platform::tag(z);
        pickClient(z->SpeedButton3, "Kow");
        DocumentInput doc;
        doc.oznaczenie = "AU-77";
        fillDocument(z, doc);
        messages->chooseFile(outside + "zal.txt");
        z->PDodaj->click();
        messages->expectModal("TZlecenie1", [&](QDialog* d2) {
            auto* again = static_cast<TZlecenie1*>(d2);
            expectNotStored("Zlecenie nie zostało zapisane.", cause);
            EXPECT_EQ(again->DokumentOznaczenie->text(), "AU-77");
            EXPECT_EQ(again->NazwiskoImie->text(), "Kowalski Jan");
            EXPECT_EQ(again->LV->topLevelItemCount(), 1);
            EXPECT_EQ(scalar(QString("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=%1").arg(id)),
                      "1/1");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0 AND Numer>100"), "0");
            blocked.reset();
            again->ZlecenieDodaj->click();
        });
        blocked = cause.block();
        z->ZlecenieDodaj->click();
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
    EXPECT_EQ(messages->modalsShown.count("TZlecenie1"), 2);
    EXPECT_EQ(scalar(QString("SELECT REC_TMP || '/' || Numer FROM Zlecenie WHERE Id_Zlecenie=%1").arg(id)), "0/1");
    EXPECT_EQ(scalar(QString("SELECT DokumentOznaczenie FROM Repertorium WHERE Id_Zlecenie=%1").arg(id)), "AU-77");
    EXPECT_EQ(readFile(orderFolder(1) + "zal.txt"), QByteArray("Z"));
    EXPECT_TRUE(fileExists(doc(101)));
    expectRecordAsItWas(cause);

    // One more document for it.
    messages->clearRecord();
    selectOrder(id);
    messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
        auto* dd = static_cast<TDokumentDodaj*>(d);
        DocumentInput doc;
        doc.oznaczenie = "AU-78";
        fillDocument(dd, doc);
        messages->expectModal("TDokumentDodaj", [&](QDialog* d2) {
            auto* again = static_cast<TDokumentDodaj*>(d2);
            expectNotStored("Dokument nie został dodany do zlecenia.", cause);
            EXPECT_EQ(again->DokumentOznaczenie->text(), "AU-78");
            EXPECT_EQ(scalar(QString("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=%1").arg(id)), "1");
            blocked.reset();
            again->Dodaj->click();
        });
        blocked = cause.block();
        dd->Dodaj->click();
    });
    main->findChild<QAction*>("DodajDokumentDoZlecenia")->trigger();
    EXPECT_EQ(messages->modalsShown.count("TDokumentDodaj"), 2);
    EXPECT_EQ(scalar("SELECT Numer FROM Repertorium WHERE DokumentOznaczenie='AU-78'"), "102");
    EXPECT_TRUE(fileExists(doc(102)));
    expectRecordAsItWas(cause);

    // Its number changed in "Zmień wpis".
    messages->clearRecord();
    writeFile(doc(102), "przekład 102");
    selectEntry(idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=102"));
    messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
        auto* dd = static_cast<TDokumentDodaj*>(d);
        dd->Numer->setText("110");
        messages->expectModal("TDokumentDodaj", [&](QDialog* d2) {
            auto* again = static_cast<TDokumentDodaj*>(d2);
            expectNotStored("Wpis nie został zmieniony.", cause);
            EXPECT_EQ(again->Numer->text(), "110");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer=102"), "1");
            EXPECT_EQ(readFile(doc(102)), QByteArray("przekład 102"));
            blocked.reset();
            again->Dodaj->click();
        });
        blocked = cause.block();
        dd->Dodaj->click();
    });
    choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
    EXPECT_EQ(messages->modalsShown.count("TDokumentDodaj"), 2);
    EXPECT_EQ(scalar("SELECT DokumentOznaczenie FROM Repertorium WHERE Numer=110"), "AU-78");
    EXPECT_EQ(readFile(doc(110)), QByteArray("przekład 102"));
    EXPECT_FALSE(fileExists(doc(102)));
    expectRecordAsItWas(cause);
}

} // namespace
