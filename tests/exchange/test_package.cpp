// The order package: the order folder with its description packed by the real 7zz into
// Send_Z-<n>-<y>.tvk, handed to the mail tool with the entries' documents from a folder of
// their own in Data/TEMP/, or moved to a chosen file; the archiver's failures; one document to
// the mail tool; sending right after order entry.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include "ExchangeFixture.h"
#include "app/URepertorium.h"
#include "exchange/Package.h"
#include "orders/UZlecenie.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "support/FailingDisk.h"

namespace {

class PackageTest : public exchangetest::ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        savedPath = qgetenv("PATH");
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        ExchangeFixture::TearDown();
    }
    void selectOrder(const QString& id) {
        platform::TQuery* q = main->QZlecenia;
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex("id_zlecenie")) == id) return q->SetRecNo(r);
        FAIL() << "no order " << id.toStdString();
    }
    void setSevenZipFolder(const QString& path) {
        platform::TRegistry r;
        r.OpenKey("SOFTWARE\\7-Zip", true);
        r.WriteString("Path", path);
    }
    QString package() const { return temp + "Send_Z-7-2026.tvk"; }
    // The folder of their own that the files handed to the mail tool are put in: the first,
    // the second ... within the test's second.
    QString handed(int n = 1) const {
        return temp + "do-wyslania-2026-12-15_10-00-00" + (n > 1 ? "-" + QString::number(n) : QString()) + "/";
    }
    // The program's working folder, where the description and the archive are made.
    QString work() const { return temp + ".robocze/"; }
    // The end of the box said when order 7/2026's package is not made: the order is stored, and
    // what it holds can go by hand; `notDone` is what became of the package besides.
    QString storedButNotPacked(const QString& notDone = "wysłana", const QString& verb = "wysłać") const {
        return "\n\nZlecenie jest zapisane pod numerem 7-2026, lecz jego paczka nie została utworzona ani " + notDone +
               ".\n" + byHand(verb);
    }
    // Why the package of order `order` was not made when its description found no room.
    QString noRoomForTheDescription(const QString& order) const {
        return QStringLiteral(
                   "Nie udało się spakować zlecenia %1: nie można zapisać opisu zlecenia %2Metryka.tvkm: %3.\nSprawdź, "
                   "czy na dysku jest wolne miejsce i czy folder %2 można zapisywać.")
            .arg(order, work(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    QString byHand(const QString& verb = "wysłać") const {
        return "Możesz " + verb + " ręcznie dokumenty jego wpisów:\n" + programFolder + "Data/2026/15-2026.doc\n" +
               programFolder + "Data/2026/16-2026.doc\noraz załączniki z folderu:\n" + folder;
    }
    // What the order folder holds once a package is made or given up: its own files only.
    void expectFolderUntouched() { EXPECT_EQ(filesIn(folder), (QStringList{".ukryty", "README", "skan.pdf"})); }
    const QStringList packed{".ukryty", "Metryka.tvkm", "README", "podfolder", "podfolder/wewnatrz.txt", "skan.pdf"};
    QByteArray savedPath;
};

TEST_F(PackageTest, SendingPacksEveryFileOfTheOrderAndHandsThePackageToTheMailTool) {
    startWithOrders();
    writeFile(temp + "stary.tvk", "z poprzedniej wysyłki");
    writeFile(folder + "/Send_Z-7-2026.7z", "resztki przerwanego pakowania");
    // The package is named after the order given, whatever row the list shows.
    selectOrder("41");
    main->WysylkaZlecenia(idZlecenia, "0");

    // The staging folder: emptied; the package and the two written entries' documents (the
    // oral entry has none) in a folder of their own.
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(handed()), (QStringList{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"}));
    EXPECT_EQ(readFile(handed() + "15-2026.doc"), "{\\rtf1 dokument 15}");
    EXPECT_EQ(filesIn(work()), QStringList{});
    // A real 7-Zip archive of every file of the folder: the one without an extension, the
    // hidden one, the subfolder, and the description; the leftover archive is not in it.
    const QString sent = handed() + "Send_Z-7-2026.tvk";
    EXPECT_EQ(archiveNames(sent), packed);
    EXPECT_EQ(extracted(sent, "Metryka.tvkm"), expected("Metryka.tvkm"));
    EXPECT_EQ(extracted(sent, ".ukryty"), "ukryty plik");
    // The order folder holds neither the archive nor the description any more.
    expectFolderUntouched();
    // The mail tool, with the package's full path and the entries' documents beside it.
    ASSERT_EQ(shell->calls.size(), 1u);
    const auto& call = shell->calls[0];
    EXPECT_EQ(call.verb, "open");
    EXPECT_EQ(call.file, programFolder + "Quastro.exe");
    EXPECT_EQ(platform::splitParameters(call.parameters),
              (QStringList{"--attach", sent, "--attach", handed() + "15-2026.doc", "--attach",
                           handed() + "16-2026.doc"}));
    EXPECT_EQ(call.folder, handed());
    EXPECT_EQ(call.showMode, platform::SW_HIDE);
    EXPECT_EQ(platform::mappedProgram(call.file),
              QStandardPaths::findExecutable("xdg-email").isEmpty() ? QString() : QString("xdg-email"));
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

TEST_F(PackageTest, SavingPutsThePackageInTheChosenFileAndTheHiddenCommandsAct) {
    startWithOrders();
    main->System->setCurrentWidget(main->Zlecenia);
    selectOrder("40");
    // To a new file: the dialog adds the extension .tvk.
    messages->chooseFile(outside + "paczka.tvk");
    main->ZapiszZlecenieDoPlikuClick();
    ASSERT_FALSE(messages->fileDialogs.empty());
    EXPECT_EQ(messages->fileDialogs.back().DefaultExt, "tvk");
    EXPECT_EQ(messages->fileDialogs.back().Filter, "Travenko (*.tvk)|*.tvk");
    EXPECT_EQ(archiveNames(outside + "paczka.tvk"), packed);
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    expectFolderUntouched();
    EXPECT_TRUE(shell->calls.empty());

    // Onto an existing file, which the dialog asked about: the package replaces it.
    writeFile(outside + "istniejacy.tvk", "stara paczka");
    messages->chooseFile(outside + "istniejacy.tvk");
    main->ZapiszZlecenieDoPlikuClick();
    EXPECT_EQ(archiveNames(outside + "istniejacy.tvk"), packed);
    EXPECT_EQ(filesIn(temp), QStringList{});
    expectFolderUntouched();
    // A file that cannot be written is named, with the reason; the package that could not be
    // saved is not left behind.
    QDir().mkpath(outside + "katalog.tvk");
    messages->chooseFile(outside + "katalog.tvk");
    main->ZapiszZlecenieDoPlikuClick();
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].text, "Nie można zapisać zlecenia 7-2026 do pliku " + outside + "katalog.tvk:\n" +
                                           QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    messages->clearRecord();
    // Cancelled: nothing happens.
    messages->cancelFile();
    main->ZapiszZlecenieDoPlikuClick();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});

    // "Wyślij zlecenie pocztą": the current order to the mail tool.
    selectOrder("41");
    main->WyslijZlecenieClick();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(handed()), QStringList{"Send_Z-8-2026.tvk"});
    EXPECT_EQ(archiveNames(handed() + "Send_Z-8-2026.tvk"), (QStringList{"Metryka.tvkm", "umowa.odt"}));
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(platform::splitParameters(shell->calls[0].parameters),
              (QStringList{"--attach", handed() + "Send_Z-8-2026.tvk"}));
    // "Wczytaj zlecenie z pliku" reads nothing in.
    main->WczytajZlecenieZPlikuClick();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(handed()), QStringList{"Send_Z-8-2026.tvk"});
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

// Saved to a read-only place: said with the reason, and no package is left in the staging folder
// (the next start would take it for a file of the user's) nor in the working folder.
TEST_F(PackageTest, APackageThatCannotBeSavedIsNotLeftBehind) {
    startWithOrders();
    main->System->setCurrentWidget(main->Zlecenia);
    selectOrder("40");
    const QString medium = outside + "plyta";
    QDir().mkpath(medium);
    const testsupport::ReadOnlyFolder readOnly(medium);
    ASSERT_TRUE(readOnly.ok());
    messages->chooseFile(medium + "/paczka.tvk");
    main->ZapiszZlecenieDoPlikuClick();
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(
        messages->boxes[0].text.startsWith("Nie można zapisać zlecenia 7-2026 do pliku " + medium + "/paczka.tvk:\n"))
        << messages->boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(medium + "/paczka.tvk"));
    EXPECT_EQ(filesIn(medium), QStringList{});
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    expectFolderUntouched();
    EXPECT_TRUE(shell->calls.empty());
}

// A message service that notes how many times the mail tool had been called when each box came.
class NotingMessages : public testsupport::ScriptedMessages {
public:
    platform::RecordingShell* shell = nullptr;
    std::vector<size_t> mailCallsAtBox;
    std::function<QStringList()> folderNow; // what the folder of files to send holds
    std::vector<QStringList> folderAtBox;
    int MessageBox(const QString& text, const QString& caption, int flags) override {
        mailCallsAtBox.push_back(shell->calls.size());
        if (folderNow) folderAtBox.push_back(folderNow());
        return ScriptedMessages::MessageBox(text, caption, flags);
    }
};

// An entry's document that is not there (its year archived, the document moved to the recovery
// folder) or cannot be read: before the mail tool is called, one box names each such document
// with its reason, and the mail tool gets the package and the other documents. One such
// document sent alone is said, and nothing is handed on.
TEST_F(PackageTest, DocumentsThatCannotGoWithTheMailAreNamedBeforeTheMailTool) {
    auto noting = std::make_unique<NotingMessages>();
    NotingMessages* notes = noting.get();
    installServices(std::move(noting));
    notes->shell = shell;
    notes->folderNow = [this] { return filesIn(handed()); };
    startWithOrders();
    const QString missing = programFolder + "Data/2026/15-2026.doc";
    const QString unreadable = programFolder + "Data/2026/16-2026.doc";
    ASSERT_TRUE(QDir().mkpath(temp + "odzyskane-2026-12-01_09-00-00"));
    ASSERT_TRUE(QFile::rename(missing, temp + "odzyskane-2026-12-01_09-00-00/15-2026.doc"));
    const testsupport::UnreadableFile cannotRead(unreadable);
    ASSERT_TRUE(cannotRead.ok());
    const QString restore15 = QStringLiteral(
        "Jeśli dokument 15-2026.doc przeniesiono (na przykład do folderu odzyskanych plików w Data/TEMP albo do "
        "archiwum), przywróć go pod tą nazwą.");
    const QString check16 = QStringLiteral("Jeśli dokumentu 16-2026.doc nie można odczytać, sprawdź jego uprawnienia.");
    const QString attach = QStringLiteral("Gdy dokument będzie na swoim miejscu, dołącz go do wiadomości ręcznie.");

    main->WysylkaZlecenia(idZlecenia, "0");
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(notes->mailCallsAtBox, std::vector<size_t>{0});
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_EQ(messages->boxes[0].text,
              "Ze zleceniem 7-2026 nie zostaną wysłane te dokumenty jego wpisów:\n"
              "15-2026.doc: plik " +
                  missing +
                  " nie istnieje\n"
                  "16-2026.doc: nie można skopiować pliku " +
                  unreadable + ": " + QString::fromLocal8Bit(std::strerror(EACCES)) +
                  "\n\nProgramowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu " + handed() +
                  ":\nSend_Z-7-2026.tvk\n\n" + restore15 + " " + check16 + " " + attach);
    // The box names the folder once it holds what is handed on.
    EXPECT_EQ(notes->folderAtBox, std::vector<QStringList>{QStringList{"Send_Z-7-2026.tvk"}});
    // The mail tool with the package alone (the oral entry has no document, and is not named).
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(platform::splitParameters(shell->calls[0].parameters),
              (QStringList{"--attach", handed() + "Send_Z-7-2026.tvk"}));
    EXPECT_EQ(filesIn(handed()), QStringList{"Send_Z-7-2026.tvk"});
    EXPECT_EQ(archiveNames(handed() + "Send_Z-7-2026.tvk"), packed);
    EXPECT_EQ(filesIn(work()), QStringList{});

    // Each of them sent alone from the register page.
    main->System->setCurrentWidget(main->Repertorium);
    platform::TQuery* q = main->QRepertorium;
    const struct {
        const char* id;
        QString text;
    } cases[] = {
        {"101",
         "Dokument 15-2026.doc nie został wysłany: plik " + missing + " nie istnieje.\n\n" + restore15 + " " + attach},
        {"102", "Dokument 16-2026.doc nie został wysłany: nie można skopiować pliku " + unreadable + ": " +
                    QString::fromLocal8Bit(std::strerror(EACCES)) + ".\n\n" + check16 + " " + attach},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        messages->clearRecord();
        shell->calls.clear();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellText(r, q->FieldIndex("id_repertorium")) == c.id) q->SetRecNo(r);
        main->WyslijDokumentClick();
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, c.text);
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_FALSE(QDir(handed(2)).exists());
        EXPECT_EQ(filesIn(work()), QStringList{});
    }
}

// The box of documents left out comes before the mail program is called: it says which files
// the mail program is about to get, not that it got them. With no mail program the next box says
// the order was not sent.
TEST_F(PackageTest, TheBoxOfDocumentsLeftOutSaysWhatIsAboutToBeHandedOn) {
    auto noting = std::make_unique<NotingMessages>();
    NotingMessages* notes = noting.get();
    installServices(std::move(noting));
    notes->shell = shell;
    startWithOrders();
    shell->noApplication = true;
    const QString missing = programFolder + "Data/2026/15-2026.doc";
    ASSERT_TRUE(QFile::remove(missing));
    main->WysylkaZlecenia(idZlecenia, "0");
    ASSERT_EQ(messages->boxes.size(), 2u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(notes->mailCallsAtBox, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(messages->boxes[0].text,
              "Ze zleceniem 7-2026 nie zostaną wysłane te dokumenty jego wpisów:\n15-2026.doc: plik " + missing +
                  " nie istnieje\n\nProgramowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu " +
                  handed() +
                  ":\nSend_Z-7-2026.tvk\n16-2026.doc\n\nJeśli dokument 15-2026.doc przeniesiono (na przykład do "
                  "folderu odzyskanych plików w Data/TEMP albo do archiwum), przywróć go pod tą nazwą. Gdy dokument "
                  "będzie na swoim miejscu, dołącz go do wiadomości ręcznie.");
    EXPECT_TRUE(messages->boxes[1].text.startsWith(
        "Zlecenie 7-2026 nie zostało wysłane: na tym komputerze nie ustawiono programu pocztowego."))
        << messages->boxes[1].text.toStdString();
}

// An entry whose kind of translation had no template (nor a template of its own) was stored
// without a document, which the program cannot tell from one moved away since: the mail's box
// and "Wyślij dokument" name the document, say that it is not there and that it may never have
// been made for want of a template (naming it), and keep the advice to bring it back.
TEST_F(PackageTest, AMissingDocumentOfAKindWithoutATemplateIsNamedAndNotCalledOneThatNeverWas) {
    startSeeded();
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    const QString szablon = szablony + QString::number(jezykAng) + ".doc";
    ASSERT_TRUE(QFile::remove(szablon));
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, orderstest::DocumentInput{});
        z->SpeedButton7->click();
    });
    const QString dokument = programFolder + "Data/2026/1-2026.doc";
    EXPECT_FALSE(QFileInfo::exists(dokument));
    const QString notThere = "plik " + dokument +
                             " nie istnieje; dla rodzaju tłumaczenia tego wpisu nie ma szablonu (plik " + szablon +
                             " nie istnieje), więc dokumentu być może nie utworzono";
    const QString advice =
        "Jeśli dokument 1-2026.doc przeniesiono (na przykład do folderu odzyskanych plików w Data/TEMP albo do "
        "archiwum), przywróć go pod tą nazwą. Gdy dokument będzie na swoim miejscu, dołącz go do wiadomości ręcznie.";
    ASSERT_EQ(shell->calls.size(), 1u);
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->texts()[0],
              "Ze zleceniem 1-2026 nie zostaną wysłane te dokumenty jego wpisów:\n1-2026.doc: " + notThere +
                  "\n\nProgramowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu " + handed() +
                  ":\nSend_Z-1-2026.tvk\n\n" + advice);
    EXPECT_FALSE(messages->texts()[0].contains("nigdy"));

    messages->clearRecord();
    shell->calls.clear();
    main->System->setCurrentWidget(main->Repertorium);
    main->QRepertorium->First();
    main->WyslijDokumentClick();
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->texts()[0], "Dokument 1-2026.doc nie został wysłany: " + notThere + ".\n\n" + advice);
}

// The mail's box of documents left out, with one document moved away and one not made yet (its
// templates folder cannot be searched, so its template cannot be read): the advice to bring a
// document back names the one that is missing, and the one not made yet is said as such with
// its template, the system's reason and what to check, and kept in the record of file work.
TEST_F(PackageTest, TheAdviceToBringADocumentBackNamesOnlyTheMissingOnes) {
    startWithOrders();
    const QString missing = programFolder + "Data/2026/15-2026.doc";
    const QString notMade = programFolder + "Data/2026/16-2026.doc";
    const QString journal = programFolder + "travenko.journal";
    ASSERT_TRUE(QDir().mkpath(outside + "archiwum"));
    ASSERT_TRUE(QFile::rename(missing, outside + "archiwum/15-2026.doc"));
    ASSERT_TRUE(QFile::remove(notMade));
    writeFile(journal, "dokument 102 2026 16\n");
    const QString szablon = szablony + QString::number(jezykNiem) + ".doc";
    ASSERT_TRUE(QFileInfo(szablon).isFile());
    {
        const testsupport::UnreadableFile cannotSearch(szablony);
        ASSERT_TRUE(cannotSearch.ok());
        main->WysylkaZlecenia(idZlecenia, "0");
    }
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->boxes[0].text,
              "Ze zleceniem 7-2026 nie zostaną wysłane te dokumenty jego wpisów:\n15-2026.doc: plik " + missing +
                  " nie istnieje\n16-2026.doc: dokument nie został jeszcze utworzony, bo nie można odczytać "
                  "szablonu " +
                  szablon +
                  ". Sprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który uruchamia program, musi móc "
                  "go odczytywać. Program utworzy dokument z szablonu przy najbliższym otwarciu, wydrukowaniu, "
                  "zapisaniu lub wysłaniu dokumentu wpisu albo przy następnym uruchomieniu programu."
                  "\n\nProgramowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu " +
                  handed() +
                  ":\nSend_Z-7-2026.tvk\n\nJeśli dokument 15-2026.doc przeniesiono (na przykład do folderu "
                  "odzyskanych plików w Data/TEMP albo do archiwum), przywróć go pod tą nazwą. Gdy dokument będzie "
                  "na swoim miejscu, dołącz go do wiadomości ręcznie.");
    EXPECT_EQ(readFile(journal), "dokument 102 2026 16\n");
    EXPECT_FALSE(QFileInfo::exists(notMade));

    // The folder readable again and the moved document brought back: the next mail makes the
    // document not made yet and sends both.
    ASSERT_TRUE(QFile::rename(outside + "archiwum/15-2026.doc", missing));
    messages->clearRecord();
    shell->calls.clear();
    main->WysylkaZlecenia(idZlecenia, "0");
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(readFile(notMade), readFile(szablon));
    EXPECT_FALSE(QFileInfo::exists(journal));
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(filesIn(handed(2)), (QStringList{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"}));
}

TEST_F(PackageTest, OneDocumentGoesToTheMailToolFromTheRegisterPageOnly) {
    startWithOrders();
    writeFile(temp + "zostaje.txt", "staging is not emptied for one document");
    main->System->setCurrentWidget(main->Zlecenia);
    main->WyslijDokumentClick();
    EXPECT_TRUE(shell->calls.empty());
    main->System->setCurrentWidget(main->Repertorium);
    platform::TQuery* q = main->QRepertorium;
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->cellText(r, q->FieldIndex("id_repertorium")) == "102") q->SetRecNo(r);
    main->WyslijDokumentClick();
    EXPECT_EQ(filesIn(temp), QStringList{"zostaje.txt"});
    EXPECT_EQ(filesIn(handed()), QStringList{"16-2026.doc"});
    EXPECT_EQ(filesIn(work()), QStringList{});
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].file, programFolder + "Quastro.exe");
    EXPECT_EQ(platform::splitParameters(shell->calls[0].parameters),
              (QStringList{"--attach", handed() + "16-2026.doc"}));
    EXPECT_EQ(shell->calls[0].folder, handed());
    EXPECT_EQ(shell->calls[0].showMode, platform::SW_HIDE);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();

    // An entry without a document (the oral one): said naming the entry, nothing handed on.
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->cellText(r, q->FieldIndex("id_repertorium")) == "103") q->SetRecNo(r);
    shell->calls.clear();
    main->WyslijDokumentClick();
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text,
              "Nie można wysłać dokumentu: wpis 17/2026 nie ma dokumentu (wpisy tłumaczeń ustnych i odmów tłumaczenia "
              "nie mają dokumentów).");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_EQ(filesIn(temp), QStringList{"zostaje.txt"});
    EXPECT_EQ(filesIn(work()), QStringList{});
}

TEST_F(PackageTest, TheArchiverOfTheSevenZipKeysFolderIsRunWithAnArgumentList) {
    startWithOrders();
    // A 7zz in the key's folder that notes how it was run and hands on to the real one.
    const QString bin = outside + "7-Zip dir";
    const QString real = QStandardPaths::findExecutable("7zz");
    ASSERT_FALSE(real.isEmpty());
    writeScript(bin + "/7zz", "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> \"" +
                                  QFile::encodeName(outside) + "run.txt\"\nexec \"" + QFile::encodeName(real) +
                                  "\" \"$@\"\n");
    setSevenZipFolder(bin);
    main->WysylkaZlecenia(idZlecenia, outside + "wynik.tvk");
    // Packed, then the package tested before it leaves.
    EXPECT_EQ(readFile(outside + "run.txt"), (folder + "\na\n" + work() + "Send_Z-7-2026.7z\n*\n" + work() +
                                              "Metryka.tvkm\n" + work().chopped(1) + "\nt\nSend_Z-7-2026.7z\n")
                                                 .toUtf8());
    EXPECT_EQ(archiveNames(outside + "wynik.tvk"), packed);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
}

TEST_F(PackageTest, AnArchiverThatFailsEndsWithAWarningAndLeavesNoPartialPackage) {
    startWithOrders();
    exchange::setArchiverTimeoutMs(1500);
    const QString bin = outside + "bin";
    const QString empty = outside + "empty";
    QDir().mkpath(empty);
    const struct {
        const char* name;
        QByteArray script; // the key's 7zz; empty: none anywhere
        const char* reason;
        const char* ending = ".\nSprawdź program 7-Zip (7zz) i wolne miejsce na dysku."; // what to check
    } cases[] = {
        // Not installed: the program and its package are named, and nothing else is to check.
        {"missing", "", "na tym komputerze nie ma programu 7zz (pakiet 7zip)", "(pakiet 7zip)."},
        {"error", "printf 'pol' > \"$2\"\nexit 2\n", "zakończył pracę z błędem (kod 2)"},
        {"warning", "printf 'niepelne' > \"$2\"\nexit 1\n", "zakończył pracę z błędem (kod 1)"},
        {"no archive", "exit 0\n", "nie utworzył archiwum"},
        {"empty archive", ": > \"$2\"\nexit 0\n", "nie utworzył archiwum"},
        {"hangs", "printf 'pol' > \"$2\"\nexec sleep 60\n", "nie zakończył pracy w ciągu 1.5 s"},
        {"crashes", "printf 'pol' > \"$2\"\nkill -9 $$\n", "przerwał pracę"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clearRecord();
        shell->calls.clear();
        QFile::remove(bin + "/7zz");
        if (c.script.isEmpty()) {
            setSevenZipFolder(empty);
            qputenv("PATH", QFile::encodeName(empty));
        } else {
            writeScript(bin + "/7zz", c.script);
            setSevenZipFolder(bin);
            qputenv("PATH", savedPath);
        }
        main->WysylkaZlecenia(idZlecenia, "0");
        qputenv("PATH", savedPath);
        ASSERT_EQ(messages->boxes.size(), 1u);
        const auto& box = messages->boxes[0];
        EXPECT_EQ(box.caption, "Uwaga");
        EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_TRUE(box.text.startsWith("Nie udało się spakować zlecenia 7-2026: ")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QString::fromUtf8(c.ending) + storedButNotPacked())) << box.text.toStdString();
        // No partial archive, no description, no package, nothing sent.
        expectFolderUntouched();
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(filesIn(work()), QStringList{});
    }
}

// No 7zz in the 7-Zip folder nor on PATH: every command that packs (the order's mail, saving it
// to a file, "Wprowadź i wyślij") says that the program is not on this computer and names its
// package, with no advice about the disk. A 7zz that is there but cannot be started keeps what
// to check.
TEST_F(PackageTest, AnArchiverThatIsNotInstalledIsNamedWithItsPackageByEveryCommandThatPacks) {
    startWithOrders();
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    const QString empty = outside + "empty";
    const QString bin = outside + "bin";
    QDir().mkpath(empty);
    // Found on PATH, but its interpreter is not there.
    writeFile(bin + "/7zz", "#!/nie/ma/takiego/programu\n");
    QFile::setPermissions(bin + "/7zz", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setSevenZipFolder(empty);
    const struct {
        const char* archiver;
        QString path; // PATH while the command runs
        QString why;
    } archivers[] = {
        {"not installed", empty, "na tym komputerze nie ma programu 7zz (pakiet 7zip)."},
        {"cannot be started", bin,
         "nie można uruchomić programu 7zz.\nSprawdź program 7-Zip (7zz) i wolne miejsce na dysku."},
    };
    const QString saved = outside + "paczka.tvk";
    const struct {
        const char* command;
        std::function<void()> run;
        QString notDone; // what became of the package besides
    } commands[] = {
        {"Wyślij zlecenie pocztą",
         [&] {
             main->System->setCurrentWidget(main->Zlecenia);
             selectOrder("40");
             main->WyslijZlecenieClick();
         },
         "wysłana"},
        {"Zapisz zlecenie do pliku",
         [&] {
             main->System->setCurrentWidget(main->Zlecenia);
             selectOrder("40");
             messages->chooseFile(saved);
             main->ZapiszZlecenieDoPlikuClick();
         },
         "zapisana do pliku " + saved},
        {"Wprowadź i wyślij",
         [&] {
             newOrder([&](TZlecenie* z) {
                 pickClient(z, "Kow");
                 addDocument(z, orderstest::DocumentInput{});
                 z->SpeedButton7->click();
             });
         },
         "wysłana"},
    };
    for (const auto& a : archivers)
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(a.archiver) + ", " + c.command);
            messages->clearRecord();
            shell->calls.clear();
            qputenv("PATH", QFile::encodeName(a.path));
            c.run();
            qputenv("PATH", savedPath);
            ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
            const auto& box = messages->boxes[0];
            EXPECT_EQ(box.caption, "Uwaga");
            EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONWARNING);
            static const QRegularExpression order("^Nie udało się spakować zlecenia ([0-9]+-2026): ");
            const QString n = order.match(box.text).captured(1);
            EXPECT_TRUE(box.text.startsWith("Nie udało się spakować zlecenia " + n + ": " + a.why +
                                            "\n\nZlecenie jest zapisane pod numerem " + n +
                                            ", lecz jego paczka nie została utworzona ani " + c.notDone + ".\n"))
                << box.text.toStdString();
            EXPECT_TRUE(shell->calls.empty());
            EXPECT_FALSE(QFile::exists(saved));
            EXPECT_EQ(filesIn(temp), QStringList{});
            EXPECT_EQ(filesIn(work()), QStringList{});
        }
}

// A package that is not made names every written entry's document to be sent by hand, one
// that is not there (moved away) as such.
TEST_F(PackageTest, WhatIsToBeSentByHandNamesADocumentThatIsNotThereAsSuch) {
    startWithOrders();
    const QString empty = outside + "empty";
    QDir().mkpath(empty);
    setSevenZipFolder(empty);
    ASSERT_TRUE(QFile::remove(programFolder + "Data/2026/16-2026.doc"));
    qputenv("PATH", QFile::encodeName(empty));
    main->WysylkaZlecenia(idZlecenia, "0");
    qputenv("PATH", savedPath);
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_TRUE(messages->boxes[0].text.endsWith("\nMożesz wysłać ręcznie dokumenty jego wpisów:\n" + programFolder +
                                                 "Data/2026/15-2026.doc\n" + programFolder +
                                                 "Data/2026/16-2026.doc: plik nie istnieje\noraz załączniki z "
                                                 "folderu:\n" +
                                                 folder))
        << messages->boxes[0].text.toStdString();
}

TEST_F(PackageTest, ADescriptionThatCannotBeWrittenEndsWithTheErrorBox) {
    startWithOrders();
    QDir(folder).removeRecursively();
    main->System->setCurrentWidget(main->Zlecenia);
    selectOrder("40");
    main->WyslijZlecenie->setEnabled(true);
    main->WyslijZlecenie->trigger();
    ASSERT_EQ(messages->errors().size(), 1);
    // The order is stored; its documents can go by hand (it has no attachments folder).
    EXPECT_EQ(messages->errors()[0],
              "Nie udało się spakować zlecenia 7-2026: folder zlecenia " + folder +
                  " nie istnieje.\n\nZlecenie jest zapisane pod numerem 7-2026, lecz jego paczka nie została "
                  "utworzona ani wysłana.\nMożesz wysłać ręcznie dokumenty jego wpisów:\n" +
                  programFolder + "Data/2026/15-2026.doc\n" + programFolder + "Data/2026/16-2026.doc");
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_TRUE(shell->calls.empty());
}

// A full disk while the description is written: the "Uwaga" box, as for every package that is
// not made, says in Polish which file could not be written, with the system's words, and what to
// do; no part of the description stays among the order's attachments and nothing leaves.
TEST_F(PackageTest, ADescriptionOnAFullDiskIsToldInPolishAndLeavesNoPartOfIt) {
    startWithOrders();
    main->System->setCurrentWidget(main->Zlecenia);
    selectOrder("40");
    main->WyslijZlecenie->setEnabled(true);
    {
        // Room for the first lines of the description only.
        const testsupport::FileSizeLimit fullDisk(30);
        main->WyslijZlecenie->trigger();
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_EQ(messages->boxes[0].text, noRoomForTheDescription("7-2026") + storedButNotPacked());
    expectFolderUntouched();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    EXPECT_TRUE(shell->calls.empty());
}

// "Wprowadź i wyślij" with room on the disk for the order but neither for the entry's document
// nor for the order's description (made large by the client's long remark): the "Uwaga" box of
// every package that is not made, naming the document as not made yet, to be sent once it is,
// and the order's attachments folder only when the order has attachments.
TEST_F(PackageTest, AnOrderEnteredWhoseDescriptionFindsNoRoomNamesEveryDocumentAndOnlyItsAttachments) {
    startSeeded();
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    constexpr long kRoom = 320 * 1024;
    exec(QString("UPDATE Klient SET Uwagi='%1' WHERE Id_Klient=%2").arg(QString(kRoom + 64 * 1024, 'u')).arg(klientId));
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
    writeFile(szablony + QString::number(jezykAng) + ".doc", QByteArray(2 * kRoom, 'a'));
    writeFile(outside + "skan zlecenia.pdf", "%PDF zlecenie");
    const struct {
        const char* order;
        bool attachment;
    } cases[] = {{"no attachments", false}, {"an attachment", true}};
    int numer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        messages->clearRecord();
        shell->calls.clear();
        const QString n = QString::number(++numer) + "-2026";
        std::unique_ptr<testsupport::FileSizeLimit> fullDisk;
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            addDocument(z, orderstest::DocumentInput{});
            if (c.attachment) attach(z, outside + "skan zlecenia.pdf");
            fullDisk = std::make_unique<testsupport::FileSizeLimit>(kRoom);
            z->SpeedButton7->click();
        });
        fullDisk.reset();
        const QString document = programFolder + "Data/2026/" + n + ".doc";
        const QString attachments = programFolder + "Data/2026/Z-" + n;
        ASSERT_EQ(scalar(QString("SELECT COUNT(*) FROM Zlecenie WHERE Numer=%1 AND Rok=2026").arg(numer)), "1");
        EXPECT_FALSE(QFileInfo::exists(document));
        EXPECT_EQ(filesIn(attachments), c.attachment ? QStringList{"skan zlecenia.pdf"} : QStringList{});
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n---\n").toStdString();
        // The order's own box said that the document could not be made; then the package's.
        std::vector<testsupport::ScriptedMessages::Box> packing;
        for (const auto& box : messages->boxes)
            if (box.text.startsWith("Nie udało się spakować")) packing.push_back(box);
        ASSERT_EQ(packing.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        EXPECT_EQ(packing[0].caption, "Uwaga");
        EXPECT_EQ(packing[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_EQ(packing[0].text,
                  noRoomForTheDescription(n) + "\n\nZlecenie jest zapisane pod numerem " + n +
                      ", lecz jego paczka nie została utworzona ani wysłana.\nMożesz wysłać ręcznie dokumenty jego "
                      "wpisów:\n" +
                      document +
                      ": dokument nie został jeszcze utworzony, bo na dysku nie ma miejsca. Zwolnij miejsce na dysku. "
                      "Program utworzy dokument z szablonu przy najbliższym otwarciu, wydrukowaniu, zapisaniu lub "
                      "wysłaniu dokumentu wpisu albo przy następnym uruchomieniu programu. Możesz go wysłać, gdy "
                      "zostanie utworzony." +
                      (c.attachment ? "\noraz załączniki z folderu:\n" + attachments : QString()));
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(filesIn(work()), QStringList{});
    }
}

// An archiver that ends well but wrote no 7-Zip archive (garbage, a cut archive): the package
// is checked before it leaves, so nothing is mailed or saved and the user is warned.
TEST_F(PackageTest, AnArchiveThatIsNotAWhole7ZipArchiveNeverLeaves) {
    startWithOrders();
    const QString real = QStandardPaths::findExecutable("7zz");
    ASSERT_FALSE(real.isEmpty());
    const QString bin = outside + "bin";
    // A whole archive cut short: the signature is right, the archiver's own test fails.
    const QByteArray cut = "\"" + QFile::encodeName(real) +
                           "\" \"$@\" >/dev/null && head -c 40 \"$2\" > \"$2.cut\" && mv \"$2.cut\" \"$2\"\n";
    const struct {
        const char* name;
        QByteArray script; // the key's 7zz, run for "a" (pack) and "t" (test)
        const char* target;
    } cases[] = {
        {"garbage, every run ends well", "printf 'to nie jest archiwum' > \"$2\"\nexit 0\n", "0"},
        {"garbage, tested by the real 7zz",
         "if [ \"$1\" = t ]; then exec \"" + QFile::encodeName(real) +
             "\" \"$@\"; fi\nprintf 'to nie jest archiwum' > \"$2\"\n",
         "0"},
        {"cut short, tested by the real 7zz, saved to a file",
         "if [ \"$1\" = t ]; then exec \"" + QFile::encodeName(real) + "\" \"$@\"; fi\n" + cut, "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clearRecord();
        shell->calls.clear();
        writeScript(bin + "/7zz", c.script);
        setSevenZipFolder(bin);
        const QString target = QString::fromLatin1(c.target) == "0" ? QStringLiteral("0") : outside + "wynik.tvk";
        main->WysylkaZlecenia(idZlecenia, target);
        ASSERT_EQ(messages->boxes.size(), 1u);
        const auto& box = messages->boxes[0];
        EXPECT_EQ(box.caption, "Uwaga");
        EXPECT_TRUE(box.text.startsWith("Nie udało się spakować zlecenia 7-2026: archiwum " + work() +
                                        "Send_Z-7-2026.7z utworzone przez program"))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8("jest uszkodzone (nie przeszło sprawdzenia „7zz t”)")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(target == "0" ? storedButNotPacked()
                                                    : storedButNotPacked("zapisana do pliku " + target, "skopiować")))
            << box.text.toStdString();
        expectFolderUntouched();
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_FALSE(QFile::exists(outside + "wynik.tvk"));
        EXPECT_EQ(filesIn(work()), QStringList{});
        EXPECT_TRUE(shell->calls.empty());
    }
}

TEST_F(PackageTest, AnOrderEnteredWithSendingGoesToTheMailTool) {
    startSeeded();
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    writeFile(outside + "skan zlecenia.pdf", "%PDF zlecenie");
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, orderstest::DocumentInput{});
        attach(z, outside + "skan zlecenia.pdf");
        z->SpeedButton7->click();
    });
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(handed()), (QStringList{"1-2026.doc", "Send_Z-1-2026.tvk"}));
    EXPECT_EQ(archiveNames(handed() + "Send_Z-1-2026.tvk"), (QStringList{"Metryka.tvkm", "skan zlecenia.pdf"}));
    EXPECT_EQ(filesIn(programFolder + "Data/2026/Z-1-2026"), QStringList{"skan zlecenia.pdf"});
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(platform::splitParameters(shell->calls[0].parameters),
              (QStringList{"--attach", handed() + "Send_Z-1-2026.tvk", "--attach", handed() + "1-2026.doc"}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Sending right after order entry when the package cannot be made (no 7zz anywhere; a disk with
// room for the order but not for its package): the order stays stored with its entry under its
// number, and the box says so, why no package was made or sent, and where the order's document
// and attachments are to be sent by hand; it names no command that sends again.
TEST_F(PackageTest, AnOrderEnteredWhosePackageCannotBeMadeStaysStoredAndIsSaidSo) {
    const QString empty = outside + "empty";
    QDir().mkpath(empty);
    // A scan that does not pack smaller than it is.
    QByteArray scan(400 * 1024, '\0');
    QRandomGenerator random(7);
    for (char& b : scan) b = char(random.bounded(256));
    const struct {
        const char* cause;
        long room; // bytes a file may grow to from the order's confirmation on; 0: no limit
        QString why;
    } cases[] = {
        {"7zz missing", 0, "na tym komputerze nie ma programu 7zz (pakiet 7zip).\n\n"},
        {"full disk", 320 * 1024, "program 7zz zakończył pracę z błędem"},
    };
    startSeeded();
    regWriteInt("WysylajZleceniePoWprowadzeniu", 1);
    int numer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        messages->clearRecord();
        shell->calls.clear();
        const QString n = QString::number(++numer) + "-2026";
        writeFile(outside + "skan zlecenia.pdf", scan);
        if (c.room == 0) {
            setSevenZipFolder(empty);
            qputenv("PATH", QFile::encodeName(empty));
        }
        std::unique_ptr<testsupport::FileSizeLimit> fullDisk;
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            addDocument(z, orderstest::DocumentInput{});
            attach(z, outside + "skan zlecenia.pdf");
            if (c.room > 0) fullDisk = std::make_unique<testsupport::FileSizeLimit>(c.room);
            z->SpeedButton7->click();
        });
        fullDisk.reset();
        qputenv("PATH", savedPath);
        // The order and its entry are stored, with the entry's document and the attachment.
        const QString stored = QString(
                                   "SELECT COUNT(*) FROM Zlecenie z, Repertorium r WHERE z.Numer=%1 AND "
                                   "z.Rok=2026 AND z.REC_TMP=false AND r.Id_Zlecenie=z.Id_Zlecenie AND r.Numer=%1")
                                   .arg(numer);
        EXPECT_EQ(scalar(stored), "1");
        const QString document = programFolder + "Data/2026/" + n + ".doc";
        const QString attachments = programFolder + "Data/2026/Z-" + n;
        EXPECT_TRUE(QFileInfo(document).isFile());
        EXPECT_EQ(filesIn(attachments), QStringList{"skan zlecenia.pdf"});
        // Nothing went; one box says it all.
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_EQ(filesIn(work()), QStringList{});
        const QStringList said = messages->texts() + messages->errors();
        ASSERT_EQ(said.size(), 1) << said.join("\n---\n").toStdString();
        EXPECT_TRUE(said[0].startsWith("Nie udało się spakować zlecenia " + n + ": " + c.why)) << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith("\n\nZlecenie jest zapisane pod numerem " + n +
                                     ", lecz jego paczka nie została utworzona ani wysłana.\nMożesz wysłać ręcznie "
                                     "dokumenty jego wpisów:\n" +
                                     document + "\noraz załączniki z folderu:\n" + attachments))
            << said[0].toStdString();
        EXPECT_FALSE(said[0].contains("ponownie")) << said[0].toStdString();
    }
}

TEST(QuotedParameter, TheShellsSplittingGivesTheArgumentBack) {
    const char* cases[] = {"",
                           "plain",
                           "/home/u/Travenko/Data/TEMP/Send_Z-1-2026.tvk",
                           "z odstępem i \"cudzysłowem\"",
                           R"(a\b)",
                           R"(koniec\)",
                           R"(koniec\\)",
                           R"(przed\"cudzysłowem)",
                           R"(\\"\\)",
                           "\t tab"};
    for (const char* c : cases) {
        const QString argument = QString::fromUtf8(c);
        EXPECT_EQ(platform::splitParameters("--attach " + exchange::quotedParameter(argument)),
                  (QStringList{"--attach", argument}))
            << c;
    }
}

// With no mail program on the machine the order is not sent, and the user is told so in one
// box that names where the package and the entries' documents were left: the folder of their
// own in the staging folder, which the next order neither clears nor takes as attachments; one
// document likewise.
TEST_F(PackageTest, SendingWithNoMailProgramLeavesThePackageWhereTheNextOrderKeepsIt) {
    startWithOrders();
    shell->noApplication = true;
    main->WysylkaZlecenia(idZlecenia, "0");
    const QString left = handed();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(left), (QStringList{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"}));
    EXPECT_EQ(archiveNames(left + "Send_Z-7-2026.tvk"), packed);
    expectFolderUntouched();
    ASSERT_EQ(shell->calls.size(), 1u);
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(messages->boxes[0].text,
              "Zlecenie 7-2026 nie zostało wysłane: na tym komputerze nie ustawiono programu pocztowego.\n\n"
              "Pliki do wysłania zostawiono w folderze " +
                  left +
                  ":\nSend_Z-7-2026.tvk\n15-2026.doc\n16-2026.doc\n\nKolejne zlecenia nie opróżniają tego folderu; "
                  "usuń go, gdy nie będzie już potrzebny.");

    // The next order: its dialog lists no attachment, and the package stays where it was said.
    messages->clearRecord();
    int listed = -1;
    newOrder([&](TZlecenie* z) {
        listed = z->LV->topLevelItemCount();
        z->SpeedButton8->click();
    });
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(filesIn(left), (QStringList{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"}));
    EXPECT_EQ(archiveNames(left + "Send_Z-7-2026.tvk"), packed);

    main->System->setCurrentWidget(main->Repertorium);
    platform::TQuery* q = main->QRepertorium;
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->cellText(r, q->FieldIndex("id_repertorium")) == "102") q->SetRecNo(r);
    main->WyslijDokumentClick();
    const QString second = handed(2);
    EXPECT_EQ(filesIn(second), QStringList{"16-2026.doc"});
    EXPECT_EQ(filesIn(temp), QStringList{});
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
    EXPECT_TRUE(messages->boxes[0].text.startsWith("Dokument 16-2026.doc nie został wysłany"));
    EXPECT_TRUE(messages->boxes[0].text.contains(second + ":\n16-2026.doc\n"));
}

// A folder of their own that cannot be made (a file has its name; the staging folder cannot be
// written): nothing is handed to the mail tool, one box says so and what the user can send by
// hand instead, and no copy is left in the staging folder for the next order to clear.
TEST_F(PackageTest, FilesThatCannotBePutAsideAreNotHandedOn) {
    startWithOrders();
    QDir().mkpath(work());
    const QString cannot = ": w folderze " + temp +
                           " nie można utworzyć folderu na pliki do wysłania ani przenieść do niego plików.\nSprawdź "
                           "wolne miejsce na dysku i to, czy ten folder można zapisywać.\n\n";
    const struct {
        const char* what;
        std::function<void()> send;
        QString text;
        QStringList staged; // what the staging folder holds afterwards
    } cases[] = {
        {"Wyślij dokument, a file with the folder's name",
         [&] {
             writeFile(temp + "do-wyslania-2026-12-15_10-00-00", "plik o nazwie folderu");
             main->System->setCurrentWidget(main->Repertorium);
             platform::TQuery* q = main->QRepertorium;
             for (int r = 0; r < q->RecordCount(); ++r)
                 if (q->cellText(r, q->FieldIndex("id_repertorium")) == "102") q->SetRecNo(r);
             main->WyslijDokumentClick();
         },
         "Dokument 16-2026.doc nie został wysłany" + cannot + "Możesz wysłać ręcznie dokument:\n" + programFolder +
             "Data/2026/16-2026.doc",
         {"do-wyslania-2026-12-15_10-00-00"}},
        {"the order's mail, a staging folder that cannot be written",
         [&] {
             const testsupport::ReadOnlyFolder readOnly(temp);
             ASSERT_TRUE(readOnly.ok());
             main->WysylkaZlecenia(idZlecenia, "0");
         },
         "Zlecenie 7-2026 nie zostało wysłane" + cannot + byHand(),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        c.send();
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(filesIn(temp), c.staged);
        EXPECT_EQ(filesIn(work()), QStringList{});
        QFile::remove(temp + "do-wyslania-2026-12-15_10-00-00");
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_EQ(messages->boxes[0].text, c.text);
    }
}

// The package and the documents handed to the mail program are its to read until the mail is
// written and sent: no later order or send clears them, whether the mail was sent or not.
TEST_F(PackageTest, FilesHandedToTheMailProgramAreKeptByTheNextOrderAndTheNextSend) {
    startWithOrders();
    main->WysylkaZlecenia(idZlecenia, "0");
    const QStringList sent{"15-2026.doc", "16-2026.doc", "Send_Z-7-2026.tvk"};
    ASSERT_EQ(filesIn(handed()), sent);
    // The next order, cancelled and entered.
    newOrder([&](TZlecenie* z) { z->SpeedButton8->click(); });
    newOrder([&](TZlecenie* z) {
        pickClient(z, "Kow");
        addDocument(z, orderstest::DocumentInput{});
        z->SpeedButton7->click();
    });
    EXPECT_EQ(filesIn(handed()), sent);
    // The next sends: another order, the same order again, one document.
    main->WysylkaZlecenia(idDrugiego, "0");
    main->WysylkaZlecenia(idZlecenia, "0");
    main->System->setCurrentWidget(main->Repertorium);
    platform::TQuery* q = main->QRepertorium;
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->cellText(r, q->FieldIndex("id_repertorium")) == "101") q->SetRecNo(r);
    main->WyslijDokumentClick();
    EXPECT_EQ(filesIn(handed()), sent);
    EXPECT_EQ(archiveNames(handed() + "Send_Z-7-2026.tvk"), packed);
    EXPECT_EQ(readFile(handed() + "15-2026.doc"), "{\\rtf1 dokument 15}");
    EXPECT_EQ(filesIn(handed(2)), QStringList{"Send_Z-8-2026.tvk"});
    EXPECT_EQ(filesIn(handed(3)), sent);
    EXPECT_EQ(filesIn(handed(4)), QStringList{"15-2026.doc"});
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    EXPECT_EQ(shell->calls.size(), 4u);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
