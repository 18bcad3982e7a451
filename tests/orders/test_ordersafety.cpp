// An order is stored whole or not at all: a statement that fails half-way through a command
// leaves nothing of that command in the register, and the files follow only once the rows are
// committed; a file that cannot be written or moved then is named, and never deleted.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "OrdersFixture.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "dictionaries/URodzajDodaj.h"
#include "orders/UFirstTime.h"
#include "orders/UZlecenie.h"
#include "platform/Handlers.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

class OrderSafetyTest : public OrdersFixture {
protected:
    QStringList staged() { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QStringList recoveryFolders() { return QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs); }
    // Every statement that changes the rows of `table` (of kind `event`) fails once `when` holds.
    void failWhen(const QString& event, const QString& table, const QString& when) {
        exec("CREATE TRIGGER awaria BEFORE " + event + " ON " + table + " WHEN " + when +
             " BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
    }
    // An order with two documents and one attachment, confirmed or cancelled; `again`, when
    // given, runs on the dialog shown again after a confirmation that could not be stored.
    int enterOrder(bool confirm, const std::function<void(QDialog*)>& again = {}) {
        int id = 0;
        writeFile(outside + "skan.pdf", "skan");
        newOrder([&](TZlecenie* z) {
            id = platform::tag(z);
            pickClient(z, "Kow");
            DocumentInput first;
            first.priced = true;
            first.strony = "2";
            first.stawka = "30";
            first.stawkaGr = "00";
            addDocument(z, first);
            addDocument(z, DocumentInput{});
            attach(z, outside + "skan.pdf");
            if (again) messages->expectModal("TZlecenie", again);
            (confirm ? z->SpeedButton7 : z->SpeedButton8)->click();
        });
        return id;
    }
    void expectOneError() {
        ASSERT_EQ(messages->errors().size(), 1);
        EXPECT_TRUE(messages->errors()[0].contains("awaria zapisu")) << messages->errors()[0].toStdString();
    }
};

TEST_F(OrderSafetyTest, ConfirmationThatFailsHalfWayLeavesTheOrderAsItWasAndNoFiles) {
    // The writes of the confirmation: the order row, then each entry's numbers.
    struct Case {
        const char* failing;
        QString when;
    };
    const Case cases[] = {
        {"the first entry's numbers (second write)", "1"},
        {"the second entry's numbers (third write)",
         "(SELECT count(*) FROM Repertorium WHERE Rodzaj>0 AND Numer IS NOT NULL) >= 1"},
    };
    startSeeded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        failWhen("UPDATE OF Numer", "Repertorium", c.when);
        messages->clearRecord();
        bool shownAgain = false;
        // The dialog comes back with the order as it was before the confirmation; it is then
        // cancelled.
        enterOrder(true, [&](QDialog* d) {
            shownAgain = true;
            const QString id = QString::number(platform::tag(d));
            ASSERT_EQ(messages->boxes.size(), 1u);
            EXPECT_TRUE(messages->errors().isEmpty());
            EXPECT_TRUE(messages->boxes[0].text.startsWith("Zlecenie nie zostało zapisane.\n\n"));
            EXPECT_TRUE(messages->boxes[0].text.contains("awaria zapisu")) << messages->boxes[0].text.toStdString();
            EXPECT_EQ(scalar("SELECT REC_TMP || '/' || ifnull(DoZaplaty, '-') || '/' || ifnull(Id_Klient, '-') "
                             "FROM Zlecenie WHERE Id_Zlecenie=" +
                             id),
                      "1/-/0");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + id), "2");
            EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0 AND Numer IS NOT NULL"), "0");
            // No file of the order was written or moved: the attachment is still staged.
            EXPECT_FALSE(QDir(programFolder + "Data/2026").exists());
            EXPECT_EQ(staged(), QStringList{"skan.pdf"});
            static_cast<TZlecenie*>(d)->SpeedButton8->click();
        });
        EXPECT_TRUE(shownAgain);
        exec("DROP TRIGGER awaria");
    }

    // Cancelled, nothing of the order is left for the next start to remove.
    closeProgram();
    app::DestroyWindows();
    messages->clearRecord();
    startSeeded(); // the register holds the seed alone again: the first-run dialog comes
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj>0"), "0");

    // With nothing failing the same order is stored whole.
    messages->clearRecord();
    const QString id = QString::number(enterOrder(true));
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(scalar("SELECT REC_TMP || '/' || printf('%.2f', DoZaplaty) FROM Zlecenie WHERE Id_Zlecenie=" + id),
              "0/60.00");
    EXPECT_EQ(scalar("SELECT group_concat(Numer) FROM Repertorium WHERE Rodzaj>0"), "1,2");
    EXPECT_TRUE(fileExists(programFolder + "Data/2026/2-2026.doc"));
    EXPECT_EQ(readFile(programFolder + "Data/2026/Z-1-2026/skan.pdf"), QByteArray("skan"));
}

TEST_F(OrderSafetyTest, CancellingThatFailsHalfWayKeepsTheEntriesAndTheStagedFile) {
    startSeeded();
    failWhen("DELETE", "Zlecenie", "1");
    const QString id = QString::number(enterOrder(false));
    // Not the bare error: what became of the order, and why.
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    // The order is let go all the same: nothing is left to repeat, so the database's reason
    // comes with its hint but without its advice to repeat the command.
    EXPECT_EQ(messages->boxes[0].text,
              "Zlecenie nie zostało zapisane. Jego numer otrzyma następne zlecenie.\n\n"
              "Baza danych nie przyjęła zmian.\nSprawdź wprowadzone dane.\nawaria zapisu");
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE Id_Zlecenie=" + id), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=" + id), "2");
    EXPECT_EQ(staged(), QStringList{"skan.pdf"});
}

TEST_F(OrderSafetyTest, FirstRunNumberingThatFailsHalfWayKeepsTheEarlierSeed) {
    // A seed stored earlier is replaced: deleted, then the new one inserted.
    seedRegister(500, 40);
    failWhen("INSERT", "Repertorium", "1");
    messages->expectModal("TFirstTime", [this](QDialog* d) {
        auto* f = static_cast<TFirstTime*>(d);
        f->RBNumer->click();
        f->NumerAll->setText("900");
        f->Numer->setText("70");
        f->OK->click();
        // Said in the "Uwaga" box with its reason; the dialog stays with the numbers typed.
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts()[0].startsWith("Numeracja nie została zapisana.\n\n"));
        EXPECT_TRUE(messages->texts()[0].contains("awaria zapisu")) << messages->texts()[0].toStdString();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->NumerAll->text() + "/" + f->Numer->text(), "900/70");
        EXPECT_EQ(scalar("SELECT group_concat(NumerAll || '/' || Numer) FROM Repertorium"), "500/40");
        // The fault mended, the same answer stores the new numbering.
        exec("DROP TRIGGER awaria");
        f->OK->click();
    });
    startProgram();
    EXPECT_EQ(scalar("SELECT group_concat(NumerAll || '/' || Numer) FROM Repertorium"), "900/70");
}

TEST_F(OrderSafetyTest, KindOfTranslationKeepsItsTemplateWhenItsRowCannotBeStored) {
    startSeeded();
    const QString szablon = szablony + QString::number(jezykAng) + ".doc";
    const QByteArray before = readFile(szablon);
    writeFile(outside + "nowy.doc", "nowy szablon");
    failWhen("UPDATE", "Jezyk", "1");
    main->QJezyki->Close();
    main->QJezyki->Open();
    for (main->QJezyki->First(); !main->QJezyki->Eof(); main->QJezyki->Next())
        if (main->QJezyki->FieldByName("Id_Jezyk").AsInteger() == jezykAng) break;
    messages->expectModal("TRodzajDodaj", [&, this](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        messages->chooseFile(outside + "nowy.doc");
        r->SpeedButton3->click();
        // The row is not stored: the box says so and why, and the dialog comes back with the
        // chosen document while the template is as it was.
        messages->expectModal("TRodzajDodaj", [&, this](QDialog* again) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_TRUE(messages->texts()[0].startsWith("Rodzaj tłumaczenia nie został zapisany.\n\n"));
            EXPECT_TRUE(messages->texts()[0].contains("awaria zapisu")) << messages->texts()[0].toStdString();
            EXPECT_EQ(static_cast<TRodzajDodaj*>(again)->DokumentReferencyjny->text(), outside + "nowy.doc");
            EXPECT_EQ(readFile(szablon), before);
            static_cast<TRodzajDodaj*>(again)->Anuluj->click();
        });
        r->Zapisz->click();
    });
    platform::guarded([this] { main->ZmienRodzajClick(); }); // as its menu item runs it
    EXPECT_TRUE(messages->errors().isEmpty());
    EXPECT_TRUE(messages->modals.empty());
    EXPECT_EQ(readFile(szablon), before);

    exec("DROP TRIGGER awaria");
    messages->clearRecord();
    messages->expectModal("TRodzajDodaj", [this](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        messages->chooseFile(outside + "nowy.doc");
        r->SpeedButton3->click();
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    EXPECT_TRUE(messages->errors().isEmpty());
    EXPECT_EQ(readFile(szablon), QByteArray("nowy szablon"));
}

TEST_F(OrderSafetyTest, FilesThatCannotBeWrittenAreNamedOnceAndTheAttachmentsKept) {
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const QString year = programFolder + "Data/2026";
    const Case cases[] = {
        {"a read-only year folder",
         [year] {
             QDir().mkpath(year);
             QFile::setPermissions(year, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [year] {
             QFile::setPermissions(year, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         }},
        {"names taken by other things",
         [year] {
             QDir().mkpath(year + "/1-2026.doc");
             QDir().mkpath(year + "/2-2026.doc");
             QFile f(year + "/Z-1-2026");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a folder");
         },
         [] {}},
    };
    startSeeded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a read-only year folder" && geteuid() == 0) continue; // root writes anyway
        c.block();
        messages->clearRecord();
        const QString id = QString::number(enterOrder(true));
        c.unblock();

        // The order and its entries are stored as confirmed.
        EXPECT_TRUE(messages->errors().isEmpty());
        EXPECT_EQ(scalar("SELECT REC_TMP FROM Zlecenie WHERE Id_Zlecenie=" + id), "0");
        EXPECT_EQ(scalar("SELECT group_concat(Numer) FROM Repertorium WHERE Id_Zlecenie=" + id), "1,2");
        // One box names every file, and where the attachment is kept.
        ASSERT_EQ(messages->boxes.size(), 1u);
        const QString text = messages->boxes[0].text;
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_TRUE(text.contains("1-2026")) << text.toStdString();
        EXPECT_TRUE(text.contains(year + "/1-2026.doc")) << text.toStdString();
        EXPECT_TRUE(text.contains(year + "/2-2026.doc")) << text.toStdString();
        EXPECT_TRUE(text.contains("skan.pdf")) << text.toStdString();
        ASSERT_EQ(recoveryFolders().size(), 1);
        const QString kept = temp + recoveryFolders()[0] + "/";
        EXPECT_TRUE(text.contains(kept)) << text.toStdString();
        EXPECT_EQ(readFile(kept + "skan.pdf"), QByteArray("skan"));
        EXPECT_TRUE(staged().isEmpty());

        // The next order empties the staging folder; the kept attachment stays.
        newOrder([](TZlecenie* z) { z->SpeedButton8->click(); });
        EXPECT_EQ(readFile(kept + "skan.pdf"), QByteArray("skan"));

        // Clear the way for the next case.
        QDir(year).removeRecursively();
        QDir(kept).removeRecursively();
        exec("DELETE FROM Repertorium WHERE Rodzaj>0");
        exec("DELETE FROM Zlecenie");
    }
}

// A folder of the new order's number that is in the way and cannot be put aside (its year
// folder cannot be written): the order takes none of the staged attachments, and every one of
// them, dot-named ones too, is named and kept; the next order's emptying of the staging folder
// deletes none of them.
TEST_F(OrderSafetyTest, AttachmentsKeptWhenAFolderInTheWayCannotBePutAside) {
    startSeeded();
    const QString year = programFolder + "Data/2026";
    writeFile(year + "/Z-1-2026/obcy.pdf", "attachment of another client");
    writeFile(outside + ".ukryty", "ukryty załącznik");
    writeFile(outside + "skan.pdf", "skan");
    {
        const testsupport::ReadOnlyFolder readOnly(year);
        if (!readOnly.ok()) GTEST_SKIP() << "no read-only folder here";
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            addDocument(z, DocumentInput{});
            attach(z, outside + ".ukryty");
            attach(z, outside + "skan.pdf");
            z->SpeedButton7->click();
        });
    }
    EXPECT_TRUE(messages->errors().isEmpty());
    EXPECT_EQ(scalar("SELECT REC_TMP FROM Zlecenie WHERE Numer=1"), "0");
    // The folder in the way is as it was.
    EXPECT_EQ(QDir(year + "/Z-1-2026").entryList(QDir::Files | QDir::Hidden), QStringList{"obcy.pdf"});
    ASSERT_EQ(messages->boxes.size(), 1u);
    const QString text = messages->boxes[0].text;
    EXPECT_TRUE(text.contains(" załączników:\n.ukryty\nskan.pdf")) << text.toStdString();
    ASSERT_EQ(recoveryFolders().size(), 1);
    const QString kept = temp + recoveryFolders()[0] + "/";
    EXPECT_TRUE(text.contains(kept)) << text.toStdString();
    EXPECT_EQ(readFile(kept + ".ukryty"), QByteArray("ukryty załącznik"));
    EXPECT_EQ(readFile(kept + "skan.pdf"), QByteArray("skan"));
    EXPECT_TRUE(staged().isEmpty());

    newOrder([](TZlecenie* z) { z->SpeedButton8->click(); });
    EXPECT_EQ(readFile(kept + ".ukryty"), QByteArray("ukryty załącznik"));
}

} // namespace
