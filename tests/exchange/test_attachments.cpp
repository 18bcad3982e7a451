// The attachments window "Załączniki": shown by "Pokaż załączniki zlecenia" for the order of the
// active page's current row; listing, adding, removing, opening and saving copies of the files
// of the order's folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <optional>
#include "ExchangeFixture.h"
#include "app/URepertorium.h"
#include "exchange/UZalaczniki.h"
#include "support/FailingDisk.h"

namespace {

class AttachmentsTest : public exchangetest::ExchangeFixture {
protected:
    // Makes the row whose `field` reads `value` the current row of the list.
    void selectRow(platform::TQuery* q, const QString& field, const QString& value) {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex(field)) == value) {
                q->SetRecNo(r);
                return;
            }
        FAIL() << "no row " << field.toStdString() << "=" << value.toStdString();
    }
    void showWindow() {
        QToolButton* button = main->ToolButton("ToolButton19");
        ASSERT_NE(button, nullptr);
        button->click();
        settle();
    }
    static QStringList listed() {
        QStringList names;
        for (int i = 0; i < Zalaczniki->LV->topLevelItemCount(); ++i) names << Zalaczniki->LV->topLevelItem(i)->text(0);
        return names;
    }
    static QString labels() {
        return Zalaczniki->Numer->text() + " | " + Zalaczniki->Data->text() + " | " + Zalaczniki->Klient->text();
    }
    static void selectListed(const QString& name) {
        const auto found = Zalaczniki->LV->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        Zalaczniki->LV->setCurrentItem(found.first());
    }
    static bool enabled() {
        return Zalaczniki->PUsun->isEnabled() && Zalaczniki->PZapisz->isEnabled() && Zalaczniki->PPokaz->isEnabled();
    }
    static bool disabled() {
        return !Zalaczniki->PUsun->isEnabled() && !Zalaczniki->PZapisz->isEnabled() && !Zalaczniki->PPokaz->isEnabled();
    }
};

TEST_F(AttachmentsTest, WindowShowsTheOrderOfTheActivePagesCurrentRow) {
    startWithOrders();
    ASSERT_FALSE(Zalaczniki->isVisible());
    const struct {
        const char* page;
        const char* orderRow;    // Id of the order list's current order
        const char* registerRow; // Id of the register list's current entry, "" = the list emptied
        const char* labels;
        QStringList files;
    } cases[] = {
        // Plain and read-only files, whatever their names (".ukryty" too); no folder.
        {"Zlecenia", "40", "102", "7-2026 | 01-12-2026 | Żółkiewska", {".ukryty", "README", "skan.pdf"}},
        {"Zlecenia", "41", "101", "8-2026 | 02-12-2026 | Kowalski", {"umowa.odt"}},
        // The register page: the order of the current entry, its number and its register year.
        {"Repertorium", "41", "101", "7-2026 | 01-12-2026 | Żółkiewska", {".ukryty", "README", "skan.pdf"}},
        // Any other page: the order list's order, nothing listed.
        {"Klienci", "41", "101", "8-2026 | 02-12-2026 | Kowalski", {}},
        {"Ustawienia", "40", "101", "7-2026 | 01-12-2026 | Żółkiewska", {}},
        // An empty register list: the order list's order and nothing listed.
        {"Repertorium", "41", "", "8-2026 | 02-12-2026 | Kowalski", {}},
    };
    QFile::setPermissions(folder + "/README", QFile::ReadOwner); // read-only: still listed
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.orderRow + " " + c.registerRow);
        Zalaczniki->hide();
        main->ROKClick();
        selectRow(main->QZlecenia, "id_zlecenie", c.orderRow);
        if (*c.registerRow) selectRow(main->QRepertorium, "id_repertorium", c.registerRow);
        else main->QRepertorium->Close();
        main->System->setCurrentWidget(main->findChild<QWidget*>(c.page));
        showWindow();
        EXPECT_TRUE(Zalaczniki->isVisible());
        EXPECT_EQ(labels(), QString::fromUtf8(c.labels));
        EXPECT_EQ(listed(), c.files);
        EXPECT_TRUE(disabled());
    }
    // Not modal, on top, of a fixed size; closing hides it and keeps it for the next time.
    EXPECT_FALSE(Zalaczniki->isModal());
    EXPECT_TRUE(Zalaczniki->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Zalaczniki->size(), QSize(273, 247));
    EXPECT_EQ(Zalaczniki->minimumSize(), Zalaczniki->maximumSize());
    Zalaczniki->SpeedButton1->click();
    EXPECT_FALSE(Zalaczniki->isVisible());
    EXPECT_NE(Zalaczniki, nullptr);
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(AttachmentsTest, FilesAreAddedReplacedOpenedSavedAndRemoved) {
    startWithOrders();
    // An order without a folder lists nothing; adding a file makes the folder.
    exec(QString("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
                 "VALUES (42, %1, 1, 9, 2026, '2026-12-03', '2026-12-03')")
             .arg(klientId));
    main->ROKClick();
    const QString folder9 = programFolder + "Data/2026/Z-9-2026";
    main->System->setCurrentWidget(main->Zlecenia);
    selectRow(main->QZlecenia, "id_zlecenie", "42");
    showWindow();
    EXPECT_EQ(labels(), "9-2026 | 03-12-2026 | Kowalski");
    EXPECT_EQ(listed(), QStringList{});
    ASSERT_FALSE(QDir(folder9).exists());

    writeFile(outside + "pismo z urzędu.txt", "wersja 1");
    messages->chooseFile(outside + "pismo z urzędu.txt");
    Zalaczniki->PDodaj->click();
    EXPECT_EQ(messages->fileDialogs.back().Title, "Wybierz załącznik");
    EXPECT_EQ(listed(), QStringList{"pismo z urzędu.txt"});
    EXPECT_EQ(readFile(folder9 + "/pismo z urzędu.txt"), "wersja 1");
    // The same name again replaces the file without a question; the list shows it once.
    writeFile(outside + "inne/pismo z urzędu.txt", "wersja 2");
    messages->chooseFile(outside + "inne/pismo z urzędu.txt");
    Zalaczniki->PDodaj->click();
    EXPECT_EQ(listed(), QStringList{"pismo z urzędu.txt"});
    EXPECT_EQ(readFile(folder9 + "/pismo z urzędu.txt"), "wersja 2");
    // A cancelled choice adds nothing.
    messages->cancelFile();
    Zalaczniki->PDodaj->click();
    EXPECT_EQ(filesIn(folder9), QStringList{"pismo z urzędu.txt"});

    // The selection enables Usuń, Zapisz and Pokaż.
    EXPECT_TRUE(disabled());
    selectListed("pismo z urzędu.txt");
    EXPECT_TRUE(enabled());
    Zalaczniki->LV->clearSelection();
    EXPECT_TRUE(disabled());
    selectListed("pismo z urzędu.txt");

    // Pokaż and a double click open the file through the shell.
    Zalaczniki->PPokaz->click();
    emit Zalaczniki->LV->itemDoubleClicked(Zalaczniki->LV->topLevelItem(0), 0);
    ASSERT_EQ(shell->calls.size(), 2u);
    for (const auto& call : shell->calls) {
        EXPECT_EQ(call.verb, "open");
        EXPECT_EQ(call.file, folder9 + "/pismo z urzędu.txt");
        EXPECT_EQ(call.parameters, "");
        EXPECT_EQ(call.folder, "");
        EXPECT_EQ(call.showMode, platform::SW_SHOWNORMAL);
    }

    // Zapisz: a copy where the user says, an existing file there replaced.
    writeFile(outside + "kopia.txt", "stara kopia");
    messages->chooseFile(outside + "kopia.txt");
    Zalaczniki->PZapisz->click();
    EXPECT_EQ(messages->fileDialogs.back().FileName, "pismo z urzędu.txt");
    EXPECT_EQ(messages->fileDialogs.back().Filter, "");
    EXPECT_EQ(messages->fileDialogs.back().DefaultExt, "");
    EXPECT_EQ(readFile(outside + "kopia.txt"), "wersja 2");
    EXPECT_EQ(readFile(folder9 + "/pismo z urzędu.txt"), "wersja 2");

    // Usuń: at once, without a question.
    Zalaczniki->PUsun->click();
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(filesIn(folder9), QStringList{});
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(AttachmentsTest, WindowFollowsTheListsAndDoesNothingOnAPageWithoutAnOrder) {
    startWithOrders();
    main->System->setCurrentWidget(main->Repertorium);
    selectRow(main->QRepertorium, "id_repertorium", "101");
    showWindow();
    EXPECT_EQ(listed(), (QStringList{".ukryty", "README", "skan.pdf"}));
    // The orders page shown: the window follows the order list's current order.
    selectRow(main->QZlecenia, "id_zlecenie", "41");
    main->System->setCurrentWidget(main->Zlecenia);
    EXPECT_EQ(labels(), "8-2026 | 02-12-2026 | Kowalski");
    EXPECT_EQ(listed(), QStringList{"umowa.odt"});

    // On the clients page the list stays as it was; Dodaj copies nothing, Usuń, Pokaż and
    // Zapisz do nothing.
    main->System->setCurrentWidget(main->Klienci);
    EXPECT_EQ(listed(), QStringList{"umowa.odt"});
    selectListed("umowa.odt");
    writeFile(outside + "nowy.txt", "nowy");
    messages->chooseFile(outside + "nowy.txt");
    Zalaczniki->PDodaj->click();
    Zalaczniki->PUsun->click();
    Zalaczniki->PPokaz->click();
    Zalaczniki->PZapisz->click();
    EXPECT_EQ(filesIn(folderDrugiego), QStringList{"umowa.odt"});
    EXPECT_EQ(filesIn(folder), (QStringList{".ukryty", "README", "skan.pdf"}));
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_EQ(messages->fileDialogs.size(), 1u); // only Dodaj's own dialog
    EXPECT_TRUE(messages->boxes.empty());
}

// A copy that fails, on a full disk or into a folder that cannot be written, is said with its
// reason in one box; nothing half-copied stays anywhere, and an attachment that was to be
// replaced stays whole.
TEST_F(AttachmentsTest, ACopyThatFailsIsSaidAndLeavesNothingHalfCopied) {
    startWithOrders();
    main->System->setCurrentWidget(main->Zlecenia);
    selectRow(main->QZlecenia, "id_zlecenie", "40");
    const QByteArray large(64 * 1024, 'x');
    writeFile(folder + "/duzy.pdf", large);
    writeFile(outside + "nowe/skan.pdf", large);
    writeFile(outside + "nowe/inny.pdf", large);
    writeFile(outside + "zapis/kopia.pdf", "stara kopia");
    showWindow();
    const QStringList before{".ukryty", "README", "duzy.pdf", "skan.pdf"};
    const QStringList listedBefore{".ukryty", "duzy.pdf", "README", "skan.pdf"}; // letter case ignored
    ASSERT_EQ(listed(), listedBefore);

    const struct {
        const char* name;
        bool fullDisk; // else the folder written to is read-only
        const char* command;
        const char* file; // Dodaj: the file chosen; Zapisz: the attachment selected
        const char* said; // the box, %1 the file, %2 the folder or the target, %3 the reason
    } cases[] = {
        {"Dodaj replacing, full disk", true, "Dodaj", "skan.pdf",
         "Nie można dodać załącznika %1 do folderu %2:\n%3\n\nZałącznik skan.pdf, który już był w folderze, "
         "pozostał bez zmian."},
        {"Dodaj new, full disk", true, "Dodaj", "inny.pdf",
         "Nie można dodać załącznika %1 do folderu %2:\n%3\n\nZałącznik nie został dodany do zlecenia."},
        {"Dodaj replacing, read-only order folder", false, "Dodaj", "skan.pdf",
         "Nie można dodać załącznika %1 do folderu %2:\n%3\n\nZałącznik skan.pdf, który już był w folderze, "
         "pozostał bez zmian."},
        {"Zapisz over a copy, full disk", true, "Zapisz", "duzy.pdf",
         "Nie można zapisać kopii załącznika %1 w pliku %2:\n%3\n\nKopia nie została zapisana."},
        {"Zapisz over a copy, read-only folder", false, "Zapisz", "duzy.pdf",
         "Nie można zapisać kopii załącznika %1 w pliku %2:\n%3\n\nKopia nie została zapisana."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clearRecord();
        const bool dodaj = QString(c.command) == "Dodaj";
        const QString file = QString::fromUtf8(c.file);
        QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        {
            std::optional<testsupport::FileSizeLimit> fullDisk;
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            if (c.fullDisk) {
                fullDisk.emplace(1024);
            } else {
                readOnly.emplace(dodaj ? folder : outside + "zapis");
                if (!readOnly->ok()) continue;
                reason.clear();
            }
            if (dodaj) {
                messages->chooseFile(outside + "nowe/" + file);
                Zalaczniki->PDodaj->click();
            } else {
                selectListed(file);
                messages->chooseFile(outside + "zapis/kopia.pdf");
                Zalaczniki->PZapisz->click();
            }
        }
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        const QString said = messages->boxes[0].text;
        const QString expected = dodaj ? QString::fromUtf8(c.said).arg(outside + "nowe/" + file, folder + "/", reason)
                                       : QString::fromUtf8(c.said).arg(file, outside + "zapis/kopia.pdf", reason);
        if (reason.isEmpty()) {
            // The system's words for a folder that cannot be written depend on who runs.
            const qsizetype cut = expected.indexOf("\n\n\n");
            EXPECT_TRUE(said.startsWith(expected.left(cut + 1))) << said.toStdString();
            EXPECT_TRUE(said.endsWith(expected.mid(cut + 2))) << said.toStdString();
            EXPECT_GT(said.size(), expected.size()) << said.toStdString();
        } else {
            EXPECT_EQ(said, expected);
        }
        // Nothing changed, nothing half-copied beside the attachments or the copy, or in the
        // program's working folder.
        EXPECT_EQ(filesIn(folder), before);
        EXPECT_EQ(listed(), listedBefore);
        EXPECT_EQ(readFile(folder + "/skan.pdf"), "%PDF skan");
        EXPECT_EQ(filesIn(outside + "zapis"), QStringList{"kopia.pdf"});
        EXPECT_EQ(readFile(outside + "zapis/kopia.pdf"), "stara kopia");
        EXPECT_EQ(filesIn(temp + ".robocze"), QStringList{});
    }

    // With room again both copies are made.
    messages->clearRecord();
    messages->chooseFile(outside + "nowe/skan.pdf");
    Zalaczniki->PDodaj->click();
    EXPECT_EQ(readFile(folder + "/skan.pdf"), large);
    selectListed("duzy.pdf");
    messages->chooseFile(outside + "zapis/kopia.pdf");
    Zalaczniki->PZapisz->click();
    EXPECT_EQ(readFile(outside + "zapis/kopia.pdf"), large);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

// The first attachment of an order whose folder is not there yet, on a disk with no room for
// the folder: the box names the room (the system's words, the advice to make room), not a
// missing folder; once there is room the same command adds it.
TEST_F(AttachmentsTest, AnOrderFolderWithoutRoomOnTheDiskIsSaidSo) {
    startWithOrders();
    exec(QString("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
                 "VALUES (42, %1, 1, 9, 2026, '2026-12-03', '2026-12-03')")
             .arg(klientId));
    main->ROKClick();
    main->System->setCurrentWidget(main->Zlecenia);
    selectRow(main->QZlecenia, "id_zlecenie", "42");
    showWindow();
    writeFile(outside + "pismo.txt", "pismo");
    testsupport::FolderOnFullDisk disk(programFolder + "Data");
    if (!disk.ok()) GTEST_SKIP() << "no file system of its own can be mounted here";
    const QString folder9 = programFolder + "Data/2026/Z-9-2026";
    disk.fill();
    messages->chooseFile(outside + "pismo.txt");
    Zalaczniki->PDodaj->click();
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].text,
              "Nie można dodać załącznika " + outside + "pismo.txt: nie można utworzyć folderu zlecenia " + folder9 +
                  "/: na dysku nie ma miejsca: " + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                  "\n\nZałącznik nie został dodany do zlecenia. Zwolnij miejsce na dysku i dodaj go ponownie.");
    EXPECT_EQ(listed(), QStringList{});

    disk.makeRoom();
    messages->clearRecord();
    messages->chooseFile(outside + "pismo.txt");
    Zalaczniki->PDodaj->click();
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(listed(), QStringList{"pismo.txt"});
    EXPECT_EQ(readFile(folder9 + "/pismo.txt"), "pismo");
}

// "Usuń" in an order folder that cannot be written: one box names the attachment and the folder
// with the system's words; the file stays, listed, and goes with the next package.
TEST_F(AttachmentsTest, ARemovalThatFailsIsSaidAndTheAttachmentStays) {
    startWithOrders();
    main->System->setCurrentWidget(main->Zlecenia);
    selectRow(main->QZlecenia, "id_zlecenie", "40");
    showWindow();
    const QStringList listedBefore{".ukryty", "README", "skan.pdf"};
    ASSERT_EQ(listed(), listedBefore);
    selectListed("skan.pdf");
    {
        testsupport::ReadOnlyFolder readOnly(folder);
        if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made unwritable here";
        Zalaczniki->PUsun->click();
    }
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    const QString said = messages->boxes[0].text;
    const QString head = "Nie można usunąć załącznika skan.pdf z folderu " + folder + "/:\n";
    const QString tail = "\n\nZałącznik pozostał w zleceniu.";
    EXPECT_TRUE(said.startsWith(head)) << said.toStdString();
    EXPECT_TRUE(said.endsWith(tail)) << said.toStdString();
    EXPECT_GT(said.size(), head.size() + tail.size()) << said.toStdString(); // the system's words
    EXPECT_EQ(readFile(folder + "/skan.pdf"), "%PDF skan");
    EXPECT_EQ(listed(), listedBefore);

    // Writable again: removed without a word.
    messages->clearRecord();
    selectListed("skan.pdf");
    Zalaczniki->PUsun->click();
    EXPECT_FALSE(QFile::exists(folder + "/skan.pdf"));
    EXPECT_EQ(listed(), (QStringList{".ukryty", "README"}));
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

} // namespace
