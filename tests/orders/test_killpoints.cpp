// The program killed (SIGKILL) at a named point of a command, just before or just after its
// transaction commits, and started again as the user would: what the next start puts right.
// The test runs this test program again as the program that is killed
// (KillPointTest.DISABLED_Killed, told what to do by TRAVENKO_KILL_SCENARIO and where to die by
// TRAVENKO_KILL_AT): it starts the program on the folder the test laid out, runs the command
// as a user does and dies at the first commit of the command's transaction, before the commit
// ("before") or right after it is on disk ("after").
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include "EntriesFixture.h"
#include "app/ProgramKey.h"
#include "app/Startup.h"
#include "app/URepertorium.h"
#include "dictionaries/URodzajDodaj.h"
#include "exchange/UZalaczniki.h"
#include "install/Setup.h"
#include "orders/EntryFiles.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Tag.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::EntriesFixture;

namespace {

// Dies at the next commit of the register database: just before it ("before") or once it is
// on disk ("after").
void dieAtNextCommit(const QString& point) {
    sqlite3* db = platform::TDatabase::byName(QStringLiteral("RepertoriumDB"))->handle();
    if (point == "after")
        sqlite3_wal_hook(
            db,
            [](void*, sqlite3*, const char*, int) -> int {
                ::raise(SIGKILL);
                return SQLITE_OK;
            },
            nullptr);
    else
        sqlite3_commit_hook(
            db,
            [](void*) -> int {
                ::raise(SIGKILL);
                return 0;
            },
            nullptr);
}

// Dies at the first write that takes a file past `bytes`, in the middle of that write (a
// copy or a description cut short), as a program killed then.
void dieWritingPast(rlim_t bytes) {
    const struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit limit = {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A message service that dies at the first message box, as a program killed while its box
// waits for the user.
class DyingAtTheFirstBox : public testsupport::ScriptedMessages {
public:
    int MessageBox(const QString&, const QString&, int) override {
        ::raise(SIGKILL);
        return platform::IDOK;
    }
};

const char* const kRecovered = "Program nie został ostatnio poprawnie zakończony.";

// Attachments whose names hold spaces, a percent sign, a tab, a line break, Polish letters and
// a leading dot.
const QStringList kAttachments = {".ukryty", "100% zniżki;\tkopia.pdf", "umowa klienta.pdf", "zażółć\ngęślą.txt"};

class KillPointTest : public EntriesFixture {
protected:
    static bool killed() { return !qEnvironmentVariableIsEmpty("TRAVENKO_KILL_SCENARIO"); }

    void SetUp() override {
        if (!killed()) {
            EntriesFixture::SetUp();
            exec("INSERT INTO Klient (Nazwisko, Imie, Miejscowosc) VALUES ('Nowak', 'Anna', 'Gdańsk')");
            return;
        }
        // The program that is killed: on the folder of the test that started it.
        if (qgetenv("TRAVENKO_KILL_SCENARIO") == "box" || qgetenv("TRAVENKO_KILL_AT") == "box")
            useInheritedFolder(std::make_unique<DyingAtTheFirstBox>());
        else useInheritedFolder();
        szablony = programFolder + "Data/Szablony/";
        temp = programFolder + "Data/TEMP/";
        outside = QDir::cleanPath(programFolder + "../outside") + "/";
        platform::setClock(now);
        klientId = idOf("SELECT Id_Klient FROM Klient WHERE Nazwisko='Kowalski'");
        jezykAng = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='ANG'");
        jezykNiem = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='NIEM'");
        katAkt = idOf("SELECT Id_Kategoria FROM Kategoria WHERE Kategoria='Akt urodzenia'");
        startProgram();
    }

    // Runs the program that is killed in `scenario` at `point`; it must die by SIGKILL.
    void killIn(const QString& scenario, const QString& point = QString()) {
        endCleanly();
        QProcessEnvironment env;
        env.insert("TRAVENKO_KILL_SCENARIO", scenario);
        env.insert("TRAVENKO_KILL_AT", point);
        const std::unique_ptr<QProcess> child = startThisTestProgram("KillPointTest.DISABLED_Killed", env);
        QProcess& p = *child;
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit)
            << "not killed in " << scenario.toStdString() << " " << point.toStdString() << "\n"
            << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
    }

    // The user's end of the program.
    void endCleanly() {
        closeProgram();
        app::DestroyWindows();
        main = nullptr;
    }
    // The next start after the kill; what it said.
    QStringList restart() {
        messages->clearRecord();
        startProgram();
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        return messages->texts();
    }

    // An order of `client` with one written document per entry of `documents` (the kind of
    // translation of each) and the attachments named, through the order dialog.
    int enterOrder(const QString& client, const QList<int>& documents, const QStringList& attachments) {
        int id = 0;
        newOrder([&](TZlecenie* z) {
            id = platform::tag(z);
            pickClient(z, client);
            for (int jezyk : documents) {
                DocumentInput doc;
                doc.jezyk = jezyk == jezykAng ? "angielski -> polski" : "niemiecki -> polski";
                addDocument(z, doc);
            }
            for (const QString& a : attachments) {
                writeFile(outside + a, ("attachment " + a).toUtf8());
                attach(z, outside + a);
            }
            z->SpeedButton7->click();
        });
        return id;
    }
    // "Nowe zlecenie (1 dokument)": an order of Kowalski's of one document; its id.
    int enterOneDocumentOrder() {
        int id = 0;
        messages->expectModal("TZlecenie1", [&](QDialog* d) {
            auto* z = static_cast<TZlecenie1*>(d);
            id = platform::tag(z);
            pickClient(z->SpeedButton3, "Kow");
            fillDocument(z, DocumentInput{});
            z->ZlecenieDodaj->click();
        });
        main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
        return id;
    }
    // "Dodaj dokument do zlecenia": the document `input` added to order `id`.
    void addDocumentTo(int id, const DocumentInput& input) {
        selectOrder(id);
        messages->expectModal("TDokumentDodaj", [&](QDialog* d) {
            auto* dd = static_cast<TDokumentDodaj*>(d);
            fillDocument(dd, input);
            dd->Dodaj->click();
        });
        main->findChild<QAction*>("DodajDokumentDoZlecenia")->trigger();
    }
    // `act` makes the document of entry `numer` from the English template and hands it to the
    // shell to be opened, without a box.
    void openedMadeBy(int numer, const std::function<void()>& act) {
        messages->clearRecord();
        shell->calls.clear();
        act();
        ASSERT_EQ(shell->calls.size(), 1u);
        EXPECT_EQ(shell->calls.front().verb, "open");
        EXPECT_EQ(shell->calls.front().file, doc(numer));
        EXPECT_EQ(readFile(doc(numer)), templateOf(jezykAng));
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    }
    QString orderFolder(int numer) { return programFolder + QString("Data/2026/Z-%1-2026/").arg(numer); }
    QString recovery() { return temp + "odzyskane-2026-12-15_10-00-00/"; }
    QStringList filesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QByteArray templateOf(int jezyk) { return readFile(szablony + QString::number(jezyk) + ".doc"); }
    QString numberOf(int idRepertorium) {
        return scalar(QString("SELECT Numer FROM Repertorium WHERE Id_Repertorium=%1").arg(idRepertorium));
    }
    // "Zmień wpis" on entry 102, which the user gives the number 110; `before` runs just
    // before the confirm button is pressed.
    void renumber102(const std::function<void()>& before = {}) {
        selectEntry(idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=102"));
        messages->expectModal("TDokumentDodaj", [&](QDialog* dlg) {
            auto* d = static_cast<TDokumentDodaj*>(dlg);
            d->Numer->setText("110");
            if (before) before();
            d->Dodaj->click();
        });
        choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
    }
    QString journal() { return programFolder + "travenko.journal"; }
    // A disk with room for files of up to kRoom bytes: the register's commits and the record of
    // file work fit on it, the templates, made larger, do not.
    static constexpr long kRoom = 3 * 1024 * 1024;
    void largeTemplates() {
        for (const int jezyk : {jezykAng, jezykNiem})
            writeFile(szablony + QString::number(jezyk) + ".doc", QByteArray(2 * kRoom, jezyk == jezykAng ? 'a' : 'n'));
        ASSERT_LT(QFileInfo(databaseFile).size() + QFileInfo(databaseFile + "-wal").size(), kRoom / 2);
    }
    // The record naming the documents of the entries numbered `numbers` still to be made.
    QByteArray recordOf(const QList<int>& numbers) {
        QByteArray lines;
        for (const int n : numbers)
            lines += QString("dokument %1 2026 %2\n")
                         .arg(idOf(QString("SELECT Id_Repertorium FROM Repertorium WHERE Numer=%1").arg(n)))
                         .arg(n)
                         .toUtf8();
        return lines;
    }
    static QString noRoom() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }
    // When a document that could not be made is made.
    static QString whenMade() {
        return "przy najbliższym otwarciu, wydrukowaniu, zapisaniu lub wysłaniu dokumentu wpisu albo przy następnym "
               "uruchomieniu programu";
    }
    // The line of the document of entry `numer` that found no room on the disk.
    QString noRoomFor(int numer) { return doc(numer) + ": na dysku nie ma miejsca: " + noRoom(); }
    // What is said of a document not made yet for lack of room, and when it will be made.
    static QString notMadeYet() {
        return "dokument nie został jeszcze utworzony, bo na dysku nie ma miejsca. Zwolnij miejsce na dysku. Program "
               "utworzy dokument z szablonu " +
               whenMade() + ".";
    }
    // The 7-Zip key names the folder of an archiver `script` (run by /bin/sh; "$REAL" is the
    // real one).
    void useArchiver(const QByteArray& script) {
        const QString real = QStandardPaths::findExecutable("7zz");
        ASSERT_FALSE(real.isEmpty());
        const QString bin = outside + "7-Zip/";
        writeFile(bin + "7zz", "#!/bin/sh\nREAL=\"" + QFile::encodeName(real) + "\"\n" + script);
        QFile::setPermissions(bin + "7zz", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::TRegistry r;
        r.OpenKey("SOFTWARE\\7-Zip", true);
        r.WriteString("Path", bin);
    }
    // "Zmień rodzaj" of kind `jezyk`: its rate `stawka` zł (the rate as it is when ""), the
    // reference document `wzor` chosen unless it is ""; `before` runs just before Zapisz is
    // pressed.
    void changeKind(int jezyk, const QString& stawka, const QString& wzor, const std::function<void()>& before = {}) {
        main->System->setCurrentWidget(main->Ustawienia);
        select(main->QJezyki, "Id_Jezyk", jezyk);
        messages->expectModal("TRodzajDodaj", [&](QDialog* d) {
            auto* r = static_cast<TRodzajDodaj*>(d);
            if (!stawka.isEmpty()) r->Stawka->setText(stawka);
            if (!wzor.isEmpty()) {
                messages->chooseFile(wzor);
                r->SpeedButton3->click();
            }
            if (before) before();
            r->Zapisz->click();
        });
        choose(main->MenuZasoby, "ZmienRodzaj");
    }
    QString templatePath(int jezyk) { return szablony + QString::number(jezyk) + ".doc"; }
    // The template of NIEM made to wait for the next start: "Zmień rodzaj" with wzór.doc and the
    // rate 41 while a folder stands in the template's place, the folder then removed.
    void niemTemplateWaits() {
        const QString szablon = templatePath(jezykNiem);
        QFile::remove(szablon); // a file: a folder stays
        ASSERT_TRUE(QDir().mkpath(szablon));
        messages->clearRecord();
        changeKind(jezykNiem, "41", outside + "wzór.doc");
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_TRUE(messages->boxes[0].text.contains("\nProgram umieści go tam przy następnym uruchomieniu.\n"))
            << messages->boxes[0].text.toStdString();
        ASSERT_TRUE(QDir().rmdir(szablon));
        messages->clearRecord();
    }
    QString niemRate() { return row("Jezyk", "printf('%.2f', Stawka)", QString("Id_Jezyk=%1").arg(jezykNiem)); }
    QStringList templateCopies() { return QDir(szablony).entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden); }
    // What a start says when it puts NIEM's template in place.
    QString niemPlaced() {
        return "Dokończono zapisywanie szablonów rodzajów tłumaczeń:\nNIEM: " + templatePath(jezykNiem);
    }
    // After a start: NIEM has the template `chosenLast`, and neither a copy of the program's nor
    // a record is left; a clean end and a new start say nothing and keep it.
    void expectNiemKeeps(const QByteArray& chosenLast) {
        EXPECT_EQ(readFile(templatePath(jezykNiem)), chosenLast);
        EXPECT_EQ(templateCopies(), QStringList());
        EXPECT_FALSE(fileExists(journal()));
        endCleanly();
        EXPECT_TRUE(restart().isEmpty());
        EXPECT_EQ(readFile(templatePath(jezykNiem)), chosenLast);
    }
    // The program's working folder in the staging folder.
    QString work() { return temp + ".robocze/"; }
    // The attachments window shown for the order list's current order; what it lists.
    QStringList attachmentsListed() {
        main->ToolButton("ToolButton19")->click();
        settle();
        QStringList names;
        for (int i = 0; i < Zalaczniki->LV->topLevelItemCount(); ++i) names << Zalaczniki->LV->topLevelItem(i)->text(0);
        return names;
    }
};

// The killed program: the command of its scenario, dying at the point named.
TEST_F(KillPointTest, DISABLED_Killed) {
    if (!killed()) GTEST_SKIP();
    const QByteArray scenario = qgetenv("TRAVENKO_KILL_SCENARIO");
    const QString point = QString::fromUtf8(qgetenv("TRAVENKO_KILL_AT"));
    if (scenario == "box") FAIL() << "started without a box";
    if (scenario == "order" || scenario == "entry") {
        const int id = scenario == "order" ? idOf("SELECT max(Id_Zlecenie) FROM Zlecenie")
                                           : idOf("SELECT Id_Repertorium FROM Repertorium ORDER BY Numer DESC LIMIT 1");
        scenario == "order" ? selectOrder(id) : selectEntry(id);
        messages->answer(platform::IDYES);
        messages->answer(platform::IDYES);
        dieAtNextCommit(point);
        choose(scenario == "order" ? main->MenuZlecenia : main->MenuRepertorium,
               scenario == "order" ? "UsunZlecenie" : "UsunWpis");
    } else if (scenario == "renumber") {
        // At the commit; or, at "box", at the first box (a rename that failed).
        renumber102([&] {
            if (point != "box") dieAtNextCommit(point);
        });
    } else if (scenario == "confirm") {
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            for (int jezyk : {jezykAng, jezykNiem}) {
                DocumentInput doc;
                doc.jezyk = jezyk == jezykAng ? "angielski -> polski" : "niemiecki -> polski";
                addDocument(z, doc);
            }
            writeFile(outside + "skan.pdf", "attachment skan.pdf");
            attach(z, outside + "skan.pdf");
            dieAtNextCommit(point);
            z->SpeedButton7->click();
        });
    } else if (scenario == "attachments" || scenario == "attachments only") {
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            if (scenario == "attachments") addDocument(z, DocumentInput{});
            for (const QString& a : kAttachments) attach(z, outside + a);
            dieAtNextCommit(point);
            z->SpeedButton7->click();
        });
    } else if (scenario == "full disk") {
        // An order of Nowak's with skan.pdf, the disk full once it is stored; then an order of
        // Kowalski's with a skan.pdf of its own, killed at its commit ("before", "after") or
        // while its next attachment is copied ("stage").
        static std::unique_ptr<testsupport::FileSizeLimit> full;
        sqlite3* db = platform::TDatabase::byName(QStringLiteral("RepertoriumDB"))->handle();
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Now");
            writeFile(outside + "skan.pdf", "skan dla Nowaka");
            attach(z, outside + "skan.pdf");
            sqlite3_wal_hook(
                db,
                [](void*, sqlite3*, const char*, int) -> int {
                    if (!full) full = std::make_unique<testsupport::FileSizeLimit>(8);
                    return SQLITE_OK;
                },
                nullptr);
            z->SpeedButton7->click();
        });
        sqlite3_wal_hook(db, nullptr, nullptr);
        full.reset();
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            writeFile(outside + "skan.pdf", "skan dla Kowalskiego");
            attach(z, outside + "skan.pdf");
            if (point == "stage") {
                messages->chooseFile(outside + "duzy.pdf");
                dieWritingPast(32 * 1024);
                z->PDodaj->click();
            }
            dieAtNextCommit(point);
            z->SpeedButton7->click();
        });
    } else if (scenario == "no room") {
        // An order of two documents stored on a disk without room for them; the program then
        // ends while it runs on.
        {
            const testsupport::FileSizeLimit full(kRoom);
            enterOrder("Kow", {jezykAng, jezykNiem}, {});
        }
        ::raise(SIGKILL);
    } else if (scenario == "stage") {
        // The order dialog's Dodaj: a file of the user staged whole, the next one cut short.
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            attach(z, outside + "umowa.tmp-v2");
            messages->chooseFile(outside + "duzy.pdf");
            dieWritingPast(32 * 1024);
            z->PDodaj->click();
        });
    } else if (scenario == "attach") {
        // The attachments window's Dodaj, cut short in the middle of the copy.
        selectOrder(idOf("SELECT max(Id_Zlecenie) FROM Zlecenie"));
        main->ToolButton("ToolButton19")->click();
        messages->chooseFile(outside + "duzy.pdf");
        dieWritingPast(32 * 1024);
        Zalaczniki->PDodaj->click();
    } else if (scenario == "new kind" || scenario == "change kind") {
        // "Nowy rodzaj" ("WŁO", włoski -> polski) or "Zmień rodzaj" of ANG (its rate 60,50 zł),
        // either with the reference document wzór.doc.
        main->System->setCurrentWidget(main->Ustawienia);
        if (scenario == "change kind") select(main->QJezyki, "Id_Jezyk", jezykAng);
        messages->expectModal("TRodzajDodaj", [&](QDialog* d) {
            auto* r = static_cast<TRodzajDodaj*>(d);
            if (scenario == "new kind") {
                r->Skrot->setText("WŁO");
                r->JezykZrodlowy->setText("włoski");
                r->JezykDocelowy->setText("polski");
                r->StawkaGr->setText("00");
                r->Ile->setText("1");
            }
            r->Stawka->setText("60");
            messages->chooseFile(outside + "wzór.doc");
            r->SpeedButton3->click();
            dieAtNextCommit(point);
            r->Zapisz->click();
        });
        choose(main->MenuZasoby, scenario == "new kind" ? "NowyRodzaj" : "ZmienRodzaj");
    } else if (scenario.startsWith("change kind again")) {
        // NIEM's template made to wait for the next start, then "Zmień rodzaj" of NIEM again in
        // the same run: with drugi.doc, the row as it is ("... with a template"), with drugi.doc
        // and the rate 42 ("... with a template and the rate") or with the rate 42 only ("...
        // with the rate").
        niemTemplateWaits();
        const bool withTemplate = scenario.contains("template");
        const bool withRate = scenario.endsWith("rate");
        changeKind(jezykNiem, withRate ? "42" : "", withTemplate ? outside + "drugi.doc" : "",
                   [&] { dieAtNextCommit(point); });
    } else if (scenario == "send") {
        // The order packed: dying while its description is written, or through the archiver
        // (tests' 7zz), as soon as it is started or once the archive is whole, or while the
        // entries' documents are copied to go with the package (the second one, past 64 KiB).
        selectOrder(idOf("SELECT max(Id_Zlecenie) FROM Zlecenie"));
        if (point == "description") dieWritingPast(512);
        if (point == "document") dieWritingPast(64 * 1024);
        main->WyslijZlecenieClick();
    }
    FAIL() << "still alive after " << scenario.constData() << " " << point.toStdString();
}

TEST_F(KillPointTest, DeletedOrderLeavesNoFilesToTheNextOrderOfItsNumber) {
    const int a = enterOrder("Kow", {jezykAng}, {"kowalski.pdf"});
    ASSERT_EQ(scalar(QString("SELECT Numer FROM Zlecenie WHERE Id_Zlecenie=%1").arg(a)), "1");
    const QString document = doc(101);
    writeFile(document, "przekład dla Kowalskiego");

    // Killed before the deletion commits: the order is whole, nothing of it moved.
    killIn("order", "before");
    EXPECT_TRUE(restart().isEmpty());
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM Repertorium WHERE Id_Zlecenie=%1").arg(a)), "1");
    EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"kowalski.pdf"});
    EXPECT_EQ(readFile(document), QByteArray("przekład dla Kowalskiego"));
    EXPECT_FALSE(QDir(recovery()).exists());

    // Killed once it has committed: the rows are gone, the files not yet.
    killIn("order", "after");
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
    ASSERT_TRUE(fileExists(orderFolder(1) + "kowalski.pdf"));
    const QStringList told = restart();
    // The next start puts them into the recovery folder, never deleting them, and says so.
    EXPECT_FALSE(QDir(orderFolder(1)).exists());
    EXPECT_FALSE(fileExists(document));
    EXPECT_EQ(readFile(recovery() + "Z-1-2026/kowalski.pdf"), QByteArray("attachment kowalski.pdf"));
    EXPECT_EQ(readFile(recovery() + "101-2026.doc"), QByteArray("przekład dla Kowalskiego"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(recovery())) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(orderFolder(1).chopped(1))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(document)) << told[0].toStdString();

    // The next order, of another client, takes the number 1 and only what it made.
    messages->clearRecord();
    const int b = enterOrder("Now", {jezykNiem}, {"nowak.pdf"});
    EXPECT_EQ(scalar(QString("SELECT Numer FROM Zlecenie WHERE Id_Zlecenie=%1").arg(b)), "1");
    EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"nowak.pdf"});
    EXPECT_EQ(readFile(document), templateOf(jezykNiem));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("\n").toStdString();
}

TEST_F(KillPointTest, DeletedEntryLeavesNoDocumentToTheNextEntryOfItsNumber) {
    enterOrder("Kow", {jezykAng, jezykAng}, {});
    writeFile(doc(102), "drugi przekład dla Kowalskiego");

    killIn("entry", "before");
    EXPECT_TRUE(restart().isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer=102"), "1");
    EXPECT_EQ(readFile(doc(102)), QByteArray("drugi przekład dla Kowalskiego"));

    killIn("entry", "after");
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer=102"), "0");
    const QStringList told = restart();
    EXPECT_EQ(readFile(recovery() + "102-2026.doc"), QByteArray("drugi przekład dla Kowalskiego"));
    EXPECT_EQ(readFile(doc(101)), templateOf(jezykAng)); // the entry that stays keeps its document
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(doc(102))) << told[0].toStdString();

    // The next entry numbered 102 gets a document of its own.
    enterOrder("Now", {jezykNiem}, {});
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Numer=102"), "1");
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykNiem));
}

TEST_F(KillPointTest, OrderFolderFoundExistingIsPutAsideBeforeANewOrderTakesItsNumber) {
    // Left by an order deleted outside any unclean end (the folder could not be removed then).
    writeFile(orderFolder(1) + "obcy.pdf", "attachment of another client");
    enterOrder("Now", {jezykAng}, {"nowak.pdf"});
    EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"nowak.pdf"});
    EXPECT_EQ(readFile(recovery() + "Z-1-2026/obcy.pdf"), QByteArray("attachment of another client"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains(recovery() + "Z-1-2026")) << messages->texts()[0].toStdString();
}

TEST_F(KillPointTest, ConfirmationCutShortIsCompletedAtTheNextStart) {
    // Killed before the confirmation commits: nothing of the order stays, its attachment is kept.
    killIn("confirm", "before");
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "1");
    QStringList told = restart();
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE Rodzaj=1"), "0");
    EXPECT_EQ(readFile(recovery() + "skan.pdf"), QByteArray("attachment skan.pdf"));
    EXPECT_FALSE(fileExists(doc(101)));
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told[0].contains(".doc")) << told[0].toStdString();
    endCleanly();
    QDir(recovery()).removeRecursively();

    // Killed once it has committed: the order is stored, its documents never made. An
    // interrupted copy left its temporary file; one document was made before the end.
    killIn("confirm", "after");
    ASSERT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=0"), "1");
    ASSERT_EQ(scalar("SELECT group_concat(Numer) FROM Repertorium WHERE Rodzaj=1"), "101,102");
    writeFile(doc(101), "zrobiony przed końcem");
    writeFile(doc(102) + ".tmp-1a2b3c", "przerwana kopia");
    writeFile(work() + "umowa.pdf.tmp-9x8y", "przerwane dodawanie załącznika");
    writeFile(temp + "umowa.tmp-v2", "umowa klienta, wersja 2");
    told = restart();
    EXPECT_EQ(readFile(doc(101)), QByteArray("zrobiony przed końcem")); // never replaced
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykNiem));
    EXPECT_FALSE(fileExists(doc(102) + ".tmp-1a2b3c"));
    // Its attachment is in its folder.
    EXPECT_EQ(readFile(orderFolder(1) + "skan.pdf"), QByteArray("attachment skan.pdf"));
    EXPECT_FALSE(fileExists(recovery() + "skan.pdf"));
    // The interrupted staging of an attachment (its temporary in the program's working folder)
    // is neither staged nor kept; a staged file of the user with a name like it is kept.
    EXPECT_FALSE(fileExists(work() + "umowa.pdf.tmp-9x8y"));
    EXPECT_FALSE(fileExists(recovery() + "umowa.pdf.tmp-9x8y"));
    EXPECT_EQ(readFile(recovery() + "umowa.tmp-v2"), QByteArray("umowa klienta, wersja 2"));
    // Said once, in the one box, after everything was done.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered));
    EXPECT_TRUE(told[0].contains(doc(102))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(doc(101))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Zlecenie 1-2026: " + orderFolder(1) + "skan.pdf")) << told[0].toStdString();

    // A clean end and a new start: nothing more to do, nothing said.
    endCleanly();
    EXPECT_TRUE(restart().isEmpty());
}

// Killed once an order is stored, before its attachments are all in its folder: the next
// start puts those still staged into the order's folder and says which order got which files;
// the attachments window and the next package find them there.
TEST_F(KillPointTest, AttachmentsOfAnOrderStoredJustBeforeTheKillGoIntoItsFolderAtTheNextStart) {
    for (const QString& a : kAttachments) writeFile(outside + a, ("attachment " + a).toUtf8());
    struct Case {
        const char* what;
        // Done after the kill, to the order of number `numer`; what it holds stays meanwhile.
        std::function<std::shared_ptr<void>(int numer)> afterKill;
        QStringList inOrderFolder, recovered; // recovered: paths in the recovery folder
        QStringList told;                     // in the box, beside the order's files moved
    };
    const Case cases[] = {
        {"nothing moved before the kill", [](int) { return nullptr; }, kAttachments, {}, {}},
        {"the first moved before the kill",
         [&](int numer) {
             QDir().mkpath(orderFolder(numer));
             EXPECT_TRUE(QFile::rename(temp + kAttachments[0], orderFolder(numer) + kAttachments[0]));
             return nullptr;
         },
         kAttachments,
         {},
         {}},
        {"a folder of another order in the way",
         [&](int numer) {
             writeFile(orderFolder(numer) + "obcy.pdf", "attachment of another order");
             return nullptr;
         },
         kAttachments,
         {"Z-3-2026/obcy.pdf"},
         {orderFolder(3).chopped(1) + " -> " + recovery() + "Z-3-2026"}},
        {"the order folder cannot be written",
         [&](int numer) -> std::shared_ptr<void> {
             QDir().mkpath(orderFolder(numer));
             EXPECT_TRUE(QFile::rename(temp + kAttachments[0], orderFolder(numer) + kAttachments[0]));
             auto readOnly = std::make_shared<testsupport::ReadOnlyFolder>(orderFolder(numer));
             if (!readOnly->ok()) return nullptr;
             return readOnly;
         },
         {kAttachments[0]},
         kAttachments.mid(1),
         {"Nie można przenieść do folderów zleceń załączników:\nZlecenie 4-2026: " + temp + kAttachments[1]}},
    };
    int numer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++numer;
        killIn("attachments", "after");
        ASSERT_EQ(scalar(QString("SELECT REC_TMP FROM Zlecenie WHERE Numer=%1").arg(numer)), "0");
        ASSERT_EQ(filesIn(temp), kAttachments);
        const std::shared_ptr<void> held = c.afterKill(numer);
        if (std::string(c.what) == "the order folder cannot be written" && !held)
            GTEST_SKIP() << "no read-only folder here: the last case is not checked";
        const QStringList told = restart();
        const QStringList inFolder = filesIn(orderFolder(numer));

        EXPECT_EQ(inFolder, c.inOrderFolder);
        for (const QString& a : inFolder)
            EXPECT_EQ(readFile(orderFolder(numer) + a), "attachment " + a.toUtf8()) << a.toStdString();
        EXPECT_TRUE(filesIn(temp).isEmpty()) << filesIn(temp).join(", ").toStdString();
        QStringList recovered;
        for (const QString& folder : QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs)) {
            QDirIterator it(temp + folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) recovered << QDir(temp + folder).relativeFilePath(it.next());
        }
        recovered.sort();
        EXPECT_EQ(recovered, c.recovered);
        EXPECT_FALSE(fileExists(journal()));
        // One box: the order and each of the files it got.
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
        for (const QString& a : c.inOrderFolder) {
            const bool movedByTheStart = !(QString(c.what).contains("first moved") && a == kAttachments[0]) &&
                                         !QString(c.what).contains("cannot be written");
            EXPECT_EQ(told[0].contains(QString("Zlecenie %1-2026: ").arg(numer) + orderFolder(numer) + a),
                      movedByTheStart)
                << a.toStdString() << "\n"
                << told[0].toStdString();
        }
        for (const QString& t : c.told) EXPECT_TRUE(told[0].contains(t)) << told[0].toStdString();

        // The attachments window of the order lists what its folder holds.
        selectOrder(idOf(QString("SELECT Id_Zlecenie FROM Zlecenie WHERE Numer=%1").arg(numer)));
        QStringList listed = attachmentsListed();
        listed.sort();
        EXPECT_EQ(listed, inFolder);
        for (const QString& folder : QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs))
            QDir(temp + folder).removeRecursively();
    }
}

// The first order of a year made of attachments only, or whose document has no template,
// killed once it is stored: its year folder is not there yet, and the next start makes it, as
// the command would have, to put the attachments into the order's folder.
TEST_F(KillPointTest, AttachmentsOfTheFirstOrderOfAYearGoIntoItsFolderAtTheNextStart) {
    for (const QString& a : kAttachments) writeFile(outside + a, ("attachment " + a).toUtf8());
    const struct {
        const char* what;
        const char* scenario;
        bool withoutTemplate;
    } cases[] = {
        {"attachments only", "attachments only", false},
        {"a document without a template", "attachments", true},
    };
    const QString year = programFolder + "Data/2026";
    int numer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++numer;
        QDir(year).removeRecursively();
        if (c.withoutTemplate) {
            ASSERT_TRUE(QFile::remove(szablony + QString::number(jezykAng) + ".doc"));
        }
        killIn(c.scenario, "after");
        ASSERT_EQ(scalar(QString("SELECT REC_TMP FROM Zlecenie WHERE Numer=%1").arg(numer)), "0");
        ASSERT_FALSE(QDir(year).exists());
        const QStringList told = restart();

        EXPECT_EQ(filesIn(orderFolder(numer)), kAttachments);
        for (const QString& a : kAttachments)
            EXPECT_EQ(readFile(orderFolder(numer) + a), "attachment " + a.toUtf8()) << a.toStdString();
        EXPECT_TRUE(filesIn(temp).isEmpty()) << filesIn(temp).join(", ").toStdString();
        EXPECT_TRUE(QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs).isEmpty());
        EXPECT_FALSE(fileExists(journal()));
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
        for (const QString& a : kAttachments)
            EXPECT_TRUE(told[0].contains(QString("Zlecenie %1-2026: ").arg(numer) + orderFolder(numer) + a))
                << told[0].toStdString();
        for (const QString& folder : QDir(temp).entryList({"odzyskane-*"}, QDir::Dirs))
            QDir(temp + folder).removeRecursively();
    }
}

// The record of file work cannot be rewritten once an order's attachment is in its folder (the
// disk is full, and other work in the record keeps it from being removed): it still names that
// attachment when a later order of the same run stages a file of the same name, and the program
// is killed. The next start puts the staged file only into the order it was staged for; the
// earlier order's folder keeps its own file where it is.
TEST_F(KillPointTest, StagedFileGoesOnlyIntoTheOrderItWasStagedFor) {
    writeFile(outside + "duzy.pdf", QByteArray(256 * 1024, 'x'));
    // The other work: a renumbered entry's document, open in a word processor, waits for its
    // rename.
    enterOrder("Kow", {jezykAng}, {});
    const int renumbered = idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=101");
    exec(QString("UPDATE Repertorium SET Numer=105 WHERE Id_Repertorium=%1").arg(renumbered));
    writeFile(orders::editorLockOf(doc(101)), ",jan,komputer,15.12.2026 10:00,;");

    const struct {
        const char* point; // of the later order
        bool laterStored;
    } cases[] = {{"after", true}, {"before", false}, {"stage", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ASSERT_TRUE(orders::writePendingFiles({orders::PendingFile::numer(renumbered, 2026, 101, 105)}));
        const int earlier = idOf("SELECT max(Numer) FROM Zlecenie") + 1, later = earlier + 1;
        killIn("full disk", c.point);
        QList<orders::PendingFile> recorded;
        ASSERT_TRUE(orders::readPendingFiles(recorded));
        ASSERT_TRUE(recorded.contains(orders::PendingFile::zalacznik(
            idOf(QString("SELECT Id_Zlecenie FROM Zlecenie WHERE Numer=%1").arg(earlier)), 2026, earlier, "skan.pdf")));
        ASSERT_EQ(filesIn(orderFolder(earlier)), QStringList{"skan.pdf"});
        ASSERT_EQ(filesIn(temp), QStringList{"skan.pdf"});
        const QStringList told = restart();

        EXPECT_EQ(filesIn(orderFolder(earlier)), QStringList{"skan.pdf"});
        EXPECT_EQ(readFile(orderFolder(earlier) + "skan.pdf"), QByteArray("skan dla Nowaka"));
        EXPECT_TRUE(filesIn(temp).isEmpty()) << filesIn(temp).join(", ").toStdString();
        ASSERT_EQ(told.size(), 1);
        EXPECT_FALSE(told[0].contains(orderFolder(earlier).chopped(1))) << told[0].toStdString();
        if (c.laterStored) {
            EXPECT_EQ(filesIn(orderFolder(later)), QStringList{"skan.pdf"});
            EXPECT_EQ(readFile(orderFolder(later) + "skan.pdf"), QByteArray("skan dla Kowalskiego"));
            EXPECT_FALSE(QDir(recovery()).exists());
            EXPECT_TRUE(told[0].contains(QString("Zlecenie %1-2026: ").arg(later) + orderFolder(later) + "skan.pdf"))
                << told[0].toStdString();
        } else {
            EXPECT_FALSE(QDir(orderFolder(later)).exists());
            EXPECT_EQ(filesIn(recovery()), QStringList{"skan.pdf"});
            EXPECT_EQ(readFile(recovery() + "skan.pdf"), QByteArray("skan dla Kowalskiego"));
        }
        QDir(recovery()).removeRecursively();
    }
}

TEST_F(KillPointTest, EndWhileTheRecoveryBoxWaitsLeavesNothingUndone) {
    // An entry whose document the user has moved away; then an order entry killed once it was
    // stored, before its files were made (its staged file stays, and the lock); the
    // placeholder of an order dialog open at the end, and an interrupted copy besides.
    enterOrder("Kow", {jezykAng}, {});
    QFile::remove(doc(101));
    killIn("confirm", "after");
    ASSERT_EQ(scalar("SELECT group_concat(Numer) FROM Repertorium WHERE Rodzaj=1"), "101,102,103");
    exec("INSERT INTO Zlecenie (Rodzaj, Numer, Rok, REC_TMP) VALUES (1, 9, 2026, 1)");
    writeFile(doc(102) + ".tmp-zz9", "przerwana kopia");
    // The next start is killed while its box waits for the user.
    killIn("box");
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie WHERE REC_TMP=1"), "0");
    EXPECT_TRUE(filesIn(temp).isEmpty());
    EXPECT_EQ(readFile(orderFolder(2) + "skan.pdf"), QByteArray("attachment skan.pdf"));
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykAng));
    EXPECT_EQ(readFile(doc(103)), templateOf(jezykNiem));
    EXPECT_FALSE(fileExists(doc(102) + ".tmp-zz9"));
    EXPECT_FALSE(fileExists(journal()));
    // The document moved away is not the end's doing: it is not made again.
    EXPECT_FALSE(fileExists(doc(101)));
}

TEST_F(KillPointTest, RenumberedEntryKeepsItsDocumentWhateverInstantTheKillCame) {
    enterOrder("Kow", {jezykAng, jezykNiem}, {});
    const int id = idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=102");
    writeFile(doc(102), "przekład 102");
    EXPECT_FALSE(fileExists(journal()));

    // Killed before the change commits: the entry keeps its number and its document.
    killIn("renumber", "before");
    EXPECT_TRUE(restart().isEmpty());
    EXPECT_EQ(numberOf(id), "102");
    EXPECT_EQ(readFile(doc(102)), QByteArray("przekład 102"));
    EXPECT_FALSE(fileExists(doc(110)));
    EXPECT_FALSE(fileExists(journal()));

    // Killed between the commit and the rename: the next start gives the translation the new
    // number; it is neither taken for a deleted entry's file nor replaced by a template.
    killIn("renumber", "after");
    EXPECT_EQ(numberOf(id), "110");
    ASSERT_TRUE(fileExists(doc(102)));
    QStringList told = restart();
    EXPECT_EQ(readFile(doc(110)), QByteArray("przekład 102"));
    EXPECT_FALSE(fileExists(doc(102)));
    EXPECT_FALSE(QDir(recovery()).exists());
    EXPECT_EQ(readFile(doc(101)), templateOf(jezykAng));
    EXPECT_FALSE(fileExists(journal()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(doc(102) + " -> " + doc(110))) << told[0].toStdString();

    // A clean end and a new start: nothing more to do, nothing said.
    endCleanly();
    EXPECT_TRUE(restart().isEmpty());
}

TEST_F(KillPointTest, RenameThatFailsEndsAtTheNextStartAsAKillBetweenCommitAndRenameDoes) {
    enterOrder("Kow", {jezykAng, jezykNiem}, {});
    const int id = idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=102");
    writeFile(doc(102), "przekład 102");
    const QString year = programFolder + "Data/2026";

    // The rename fails in the command: the change is stored, the user told that the next
    // start renames the document. After a clean end the next start does so and says it.
    {
        testsupport::ReadOnlyFolder readOnly(year);
        if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made unwritable here";
        renumber102();
    }
    EXPECT_EQ(numberOf(id), "110");
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(messages->boxes[0].text.contains("przy następnym uruchomieniu")) << messages->texts()[0].toStdString();
    EXPECT_EQ(readFile(doc(102)), QByteArray("przekład 102"));
    endCleanly();
    QStringList told = restart();
    EXPECT_EQ(readFile(doc(110)), QByteArray("przekład 102"));
    EXPECT_FALSE(fileExists(doc(102)));
    EXPECT_FALSE(fileExists(journal()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(doc(102) + " -> " + doc(110))) << told[0].toStdString();

    // Killed while the box of the failed rename waits (an unclean end): the same, and the
    // year folders' sweep leaves the document alone.
    exec(QString("UPDATE Repertorium SET Numer=102 WHERE Id_Repertorium=%1").arg(id));
    ASSERT_TRUE(QFile::rename(doc(110), doc(102)));
    {
        testsupport::ReadOnlyFolder readOnly(year);
        killIn("renumber", "box");
    }
    EXPECT_EQ(numberOf(id), "110");
    told = restart();
    EXPECT_EQ(readFile(doc(110)), QByteArray("przekład 102"));
    EXPECT_FALSE(fileExists(doc(102)));
    EXPECT_FALSE(QDir(recovery()).exists());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(doc(102) + " -> " + doc(110))) << told[0].toStdString();
}

// "Nowy rodzaj" and "Zmień rodzaj" with a reference document, killed just before the kind's
// row commits or between the commit and the renaming of its template's copy: the kind has its
// old row and template or its new row and new template. The next start, clean or not, removes
// the program's unfinished copies of templates; a file of the user's whose name ends like one
// stays.
TEST_F(KillPointTest, KindOfTranslationKeepsTheTemplateChosenForItWhateverInstantTheKillCame) {
    writeFile(outside + "wzór.doc", "nowy wzór");
    writeFile(szablony + "notatki.doc.tmp-1", "notatki użytkownika");
    const QByteArray ang = templateOf(jezykAng);
    const QString kinds = "SELECT group_concat(Id_Jezyk || '/' || Skrot || '/' || Stawka, ';') FROM Jezyk";
    const QString before = scalar(kinds);
    const auto copies = [this] { return QDir(szablony).entryList({"*.doc.tmp-*"}, QDir::Files); };

    // Killed before the commit: nothing of either command, and nothing said.
    for (const char* scenario : {"change kind", "new kind"}) {
        SCOPED_TRACE(scenario);
        killIn(scenario, "before");
        EXPECT_EQ(copies().size(), 2) << copies().join(",").toStdString();
        EXPECT_TRUE(restart().isEmpty());
        EXPECT_EQ(scalar(kinds), before);
        EXPECT_EQ(templateOf(jezykAng), ang);
        EXPECT_EQ(copies(), QStringList{"notatki.doc.tmp-1"});
        EXPECT_FALSE(fileExists(journal()));
    }
    EXPECT_EQ(QDir(szablony).entryList({"*.doc"}, QDir::Files).size(), 3); // ANG, NIEM, Default

    // Killed between the commit and the renaming: the next start puts the new template in place
    // and says so.
    killIn("change kind", "after");
    EXPECT_EQ(row("Jezyk", "printf('%.2f', Stawka)", QString("Id_Jezyk=%1").arg(jezykAng)), "60.50");
    EXPECT_EQ(templateOf(jezykAng), ang);
    QStringList told = restart();
    EXPECT_EQ(templateOf(jezykAng), QByteArray("nowy wzór"));
    EXPECT_EQ(copies(), QStringList{"notatki.doc.tmp-1"});
    EXPECT_FALSE(fileExists(journal()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Dokończono zapisywanie szablonów rodzajów tłumaczeń:\nANG: " + szablony +
                                 QString::number(jezykAng) + ".doc"))
        << told[0].toStdString();

    killIn("new kind", "after");
    const int wlo = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='WŁO'");
    EXPECT_FALSE(fileExists(szablony + QString::number(wlo) + ".doc"));
    told = restart();
    EXPECT_EQ(templateOf(wlo), QByteArray("nowy wzór"));
    EXPECT_EQ(copies(), QStringList{"notatki.doc.tmp-1"});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("WŁO: " + szablony + QString::number(wlo) + ".doc")) << told[0].toStdString();

    // A copy that no record names, after a clean end: removed, nothing said.
    writeFile(szablony + QString::number(jezykNiem) + ".doc.tmp-zz9", "przerwana kopia");
    endCleanly();
    EXPECT_TRUE(restart().isEmpty());
    EXPECT_EQ(copies(), QStringList{"notatki.doc.tmp-1"});
}

// A template's copy that cannot be put in place once its kind is stored (a folder stands in the
// template's place): the box says that the kind was stored and that the next start puts its
// template in place; each start tries, says what it could not do, and does it once it can.
TEST_F(KillPointTest, TemplateThatCannotBePutInPlaceIsPutThereByALaterStart) {
    writeFile(outside + "wzór.doc", "nowy wzór");
    const QString szablon = szablony + QString::number(jezykNiem) + ".doc";
    ASSERT_TRUE(QFile::remove(szablon));
    ASSERT_TRUE(QDir().mkdir(szablon));
    const QString isFolder = QString::fromLocal8Bit(std::strerror(EISDIR));
    main->System->setCurrentWidget(main->Ustawienia);
    select(main->QJezyki, "Id_Jezyk", jezykNiem);
    messages->expectModal("TRodzajDodaj", [&](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        r->Stawka->setText("41");
        messages->chooseFile(outside + "wzór.doc");
        r->SpeedButton3->click();
        r->Zapisz->click();
    });
    choose(main->MenuZasoby, "ZmienRodzaj");
    EXPECT_EQ(row("Jezyk", "printf('%.2f', Stawka)", QString("Id_Jezyk=%1").arg(jezykNiem)), "41.00");
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text,
              "Rodzaj tłumaczenia został zapisany, lecz jego nowego szablonu nie można umieścić w pliku\n" + szablon +
                  "\nProgram umieści go tam przy następnym uruchomieniu.\n" + isFolder);
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");

    endCleanly();
    QStringList told = restart();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0],
              "Nie można dokończyć zapisywania szablonów rodzajów tłumaczeń (program spróbuje ponownie przy "
              "następnym uruchomieniu):\n" +
                  szablon + ": " + isFolder);
    EXPECT_TRUE(fileExists(journal()));

    // A start that cannot search the templates folder cannot tell whether the copy is there:
    // the template still waits, and is not taken for one put in place already.
    {
        testsupport::UnreadableFile unsearchable(szablony);
        ASSERT_TRUE(unsearchable.ok());
        endCleanly();
        told = restart();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("Nie można dokończyć zapisywania szablonów rodzajów tłumaczeń"))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(szablon + ": " + QString::fromLocal8Bit(std::strerror(EACCES))))
            << told[0].toStdString();
        EXPECT_TRUE(fileExists(journal()));
    }

    ASSERT_TRUE(QDir().rmdir(szablon));
    endCleanly();
    told = restart();
    EXPECT_EQ(readFile(szablon), QByteArray("nowy wzór"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "Dokończono zapisywanie szablonów rodzajów tłumaczeń:\nNIEM: " + szablon);
    EXPECT_FALSE(fileExists(journal()));
    EXPECT_EQ(QDir(szablony).entryList({"*.tmp-*"}, QDir::Files), QStringList());
}

// A kind whose template waits for the next start, changed again in the same run: a template
// chosen then replaces the waiting one at once, and the next start does not put the earlier one
// back; a change that chooses none (the rate only) leaves the waiting template to be put in
// place by the next start, as its box promised. Either way the kind then has the template
// chosen last, no copy of the program's is left, and nothing is said twice.
TEST_F(KillPointTest, KindChangedAgainWhileItsTemplateWaitsKeepsTheTemplateChosenLast) {
    writeFile(outside + "wzór.doc", "nowy wzór");
    writeFile(outside + "drugi.doc", "drugi wzór");
    const QString szablon = templatePath(jezykNiem);
    const struct {
        const char* what;
        QString stawka, wzor;
        QByteArray chosenLast;
        QString rate;
        bool byTheStart; // put in place by the next start, which says so
    } cases[] = {
        {"another template, the row as it is", "", outside + "drugi.doc", "drugi wzór", "41.00", false},
        {"the rate only", "42", "", "nowy wzór", "42.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        niemTemplateWaits();
        changeKind(jezykNiem, c.stawka, c.wzor);
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(niemRate(), c.rate);
        if (!c.byTheStart) {
            EXPECT_EQ(readFile(szablon), c.chosenLast);
        }

        endCleanly();
        const QStringList told = restart();
        EXPECT_EQ(told, c.byTheStart ? QStringList{niemPlaced()} : QStringList{}) << told.join("\n").toStdString();
        expectNiemKeeps(c.chosenLast);
    }
}

// The same second change killed just before its commit or just after it: the record says what
// the next start is to do at either instant. Before: the change is not stored and the waiting
// template is put in place as promised; after: the kind has its new row and the template chosen
// last. (A change that leaves the row as it is writes nothing to the register, so that its end
// at the commit is one after it.) Nothing of the program's copies is left.
TEST_F(KillPointTest, KindChangedAgainWhileItsTemplateWaitsKeepsTheTemplateChosenLastWhateverInstantTheKillCame) {
    writeFile(outside + "wzór.doc", "nowy wzór");
    writeFile(outside + "drugi.doc", "drugi wzór");
    const QString szablon = templatePath(jezykNiem);
    const struct {
        const char *scenario, *point;
        QByteArray chosenLast;
        QString rate;
    } cases[] = {
        {"change kind again with a template", "before", "drugi wzór", "41.00"},
        {"change kind again with a template and the rate", "before", "nowy wzór", "41.00"},
        {"change kind again with a template and the rate", "after", "drugi wzór", "42.00"},
        {"change kind again with the rate", "before", "nowy wzór", "41.00"},
        {"change kind again with the rate", "after", "nowy wzór", "42.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + c.point);
        exec(QString("UPDATE Jezyk SET Stawka=40 WHERE Id_Jezyk=%1").arg(jezykNiem));
        QFile::remove(szablon); // a file: a folder stays
        ASSERT_TRUE(QDir().mkpath(szablon));
        killIn(c.scenario, c.point);
        ASSERT_FALSE(QFileInfo(szablon).exists());
        EXPECT_EQ(niemRate(), c.rate);

        const QStringList told = restart();
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
        EXPECT_EQ(told[0].count(niemPlaced()), 1) << told[0].toStdString();
        expectNiemKeeps(c.chosenLast);
    }
}

// Dodaj cut short in the middle of the copy, in the order dialog and in the attachments
// window: the copy's temporary is in the program's working folder only, never among the staged
// files or an order's attachments, and the next start removes it. A staged file of the user
// whose name ends like a temporary's ("umowa.tmp-v2") is kept like any other.
TEST_F(KillPointTest, CopyOfAnAttachmentCutShortLeavesNothingAmongTheAttachments) {
    writeFile(outside + "duzy.pdf", QByteArray(256 * 1024, 'x'));
    writeFile(outside + "umowa.tmp-v2", "umowa klienta");

    killIn("stage");
    EXPECT_EQ(filesIn(temp), QStringList{"umowa.tmp-v2"});
    EXPECT_EQ(filesIn(work()).size(), 1); // the copy cut short
    QStringList told = restart();
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_EQ(filesIn(work()), QStringList{});
    EXPECT_EQ(filesIn(recovery()), QStringList{"umowa.tmp-v2"});
    EXPECT_EQ(readFile(recovery() + "umowa.tmp-v2"), QByteArray("umowa klienta"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(recovery())) << told[0].toStdString();

    const int id = enterOrder("Kow", {jezykAng}, {"skan.pdf"});
    endCleanly();
    killIn("attach");
    EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"skan.pdf"});
    EXPECT_EQ(filesIn(work()).size(), 1);
    told = restart();
    EXPECT_EQ(filesIn(work()), QStringList{});
    EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"skan.pdf"});
    selectOrder(id);
    EXPECT_EQ(attachmentsListed(), QStringList{"skan.pdf"});
}

// The order packed, the program ended while the description is written, as soon as the
// archiver starts, once the archive is whole, and while the entries' documents are copied to go
// with it: the description, its temporary, the archive and the copies are in the program's
// working folder only, never in the order folder nor among the staged files, and the next start
// removes them without a word (nothing of the user's was left); the attachments window and the
// next package find the order's own files.
TEST_F(KillPointTest, PackingCutShortLeavesNothingAmongTheAttachments) {
    // The archiver of the 7-Zip key's folder: the real one, except that in the program killed
    // it ends the program when it is run to pack.
    useArchiver(
        "if [ \"$1\" = a ] && { [ \"$TRAVENKO_KILL_AT\" = archiver ] || [ \"$TRAVENKO_KILL_AT\" = archive ]; }; "
        "then\n"
        "  if [ \"$TRAVENKO_KILL_AT\" = archive ]; then \"$REAL\" \"$@\" >/dev/null; fi\n"
        "  kill -9 $PPID\n  exit 0\nfi\nexec \"$REAL\" \"$@\"\n");
    const int id = enterOrder("Kow", {jezykAng, jezykNiem}, {"skan.pdf"});
    writeFile(doc(102), QByteArray(256 * 1024, 'd'));

    const struct {
        const char* point;
        QStringList left; // in the working folder after the kill
    } cases[] = {
        {"description", {"Metryka.tvkm.tmp-"}},
        {"archiver", {"Metryka.tvkm"}},
        {"archive", {"Metryka.tvkm", "Send_Z-1-2026.7z"}},
        {"document", {"101-2026.doc", "102-2026.doc.tmp-", "Send_Z-1-2026.tvk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        killIn("send", c.point);
        EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"skan.pdf"});
        const QStringList left = filesIn(work());
        ASSERT_EQ(left.size(), c.left.size()) << left.join(", ").toStdString();
        for (int i = 0; i < left.size(); ++i) EXPECT_TRUE(left[i].startsWith(c.left[i])) << left[i].toStdString();

        EXPECT_TRUE(restart().isEmpty()) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(filesIn(work()), QStringList{});
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_FALSE(QDir(recovery()).exists());
        EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"skan.pdf"});
        EXPECT_EQ(readFile(doc(102)), QByteArray(256 * 1024, 'd'));
        selectOrder(id);
        EXPECT_EQ(attachmentsListed(), QStringList{"skan.pdf"});
        // The next package is made whole, and leaves the order folder as it was.
        messages->clearRecord();
        main->WyslijZlecenieClick();
        const QString handed = temp + "do-wyslania-2026-12-15_10-00-00/";
        EXPECT_EQ(filesIn(handed), (QStringList{"101-2026.doc", "102-2026.doc", "Send_Z-1-2026.tvk"}));
        EXPECT_EQ(filesIn(temp), QStringList{});
        EXPECT_EQ(filesIn(orderFolder(1)), QStringList{"skan.pdf"});
        EXPECT_EQ(filesIn(work()), QStringList{});
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
        QDir(handed).removeRecursively();
    }
}

// An order stored on a disk without room for its documents: the box says so, to make room,
// and that the program makes them from their templates when they are next opened, printed,
// saved or sent, or at the next start; the record of file work keeps them. While there is no
// room, opening, printing, saving or sending one says that it has not been made yet and hands
// nothing on; so does the order's mail. Once there is room, opening or sending makes it first.
TEST_F(KillPointTest, DocumentsWithoutRoomAreMadeWhenTheyAreOpenedOnceThereIsRoom) {
    useArchiver("exec \"$REAL\" \"$@\"\n");
    largeTemplates();
    int id = 0;
    {
        const testsupport::FileSizeLimit full(kRoom);
        id = enterOrder("Kow", {jezykAng, jezykNiem}, {});
    }
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts()[0],
              "Zlecenie 1-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\nNie można zapisać dokumentów "
              "wpisów:\n" +
                  noRoomFor(101) + "\n" + noRoomFor(102) +
                  "\n\nZwolnij miejsce na dysku. Program utworzy te dokumenty z szablonów " + whenMade() + ".");
    EXPECT_EQ(readFile(journal()), recordOf({101, 102}));
    EXPECT_FALSE(fileExists(doc(101)));
    EXPECT_FALSE(fileExists(doc(102)));
    const int entry101 = idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=101");
    const QString handed = temp + "do-wyslania-2026-12-15_10-00-00/";

    {
        const testsupport::FileSizeLimit full(kRoom);
        const struct {
            const char* what;
            const char* action;
            std::function<void()> act;
        } cases[] = {
            {"Edytuj dokument", "otworzyć", [&] { choose(main->MenuRepertorium, "EdytujDokument"); }},
            {"Drukuj dokument", "wydrukować", [&] { choose(main->MenuRepertorium, "DrukujDokument"); }},
            {"Zapisz dokument jako...", "zapisać", [&] { choose(main->MenuRepertorium, "ZapiszDokumentJako"); }},
            // Its items are hidden: the command only.
            {"Wyślij dokument", "wysłać", [&] { main->WyslijDokumentClick(); }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            selectEntry(entry101);
            messages->clearRecord();
            shell->calls.clear();
            c.act();
            EXPECT_TRUE(shell->calls.empty());
            EXPECT_TRUE(messages->fileDialogs.empty());
            ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
            EXPECT_EQ(messages->boxes[0].text, QString("Nie można %1 dokumentu wpisu 101/2026: ").arg(c.action) +
                                                   notMadeYet() + "\n\n" + doc(101) + ": " + noRoom());
            EXPECT_FALSE(fileExists(doc(101)));
            EXPECT_FALSE(QDir(handed).exists());
            EXPECT_EQ(readFile(journal()), recordOf({101, 102}));
        }
        // The order's mail: the package goes, its documents are said not to have been made yet.
        selectOrder(id);
        messages->clearRecord();
        main->WyslijZlecenieClick();
        EXPECT_EQ(filesIn(handed), QStringList{"Send_Z-1-2026.tvk"});
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_EQ(messages->texts()[0],
                  "Ze zleceniem 1-2026 nie zostaną wysłane te dokumenty jego wpisów:\n"
                  "101-2026.doc: " +
                      notMadeYet() + "\n102-2026.doc: " + notMadeYet() +
                      "\n\nProgramowi pocztowemu zostaną przekazane pozostałe pliki zlecenia z folderu " + handed +
                      ":\nSend_Z-1-2026.tvk\n\nGdy dokument będzie na swoim miejscu, dołącz go do wiadomości ręcznie.");
        QDir(handed).removeRecursively();
    }

    // Room is made: opening the document makes it from its template and opens it.
    selectEntry(entry101);
    openedMadeBy(101, [&] { choose(main->MenuRepertorium, "EdytujDokument"); });
    EXPECT_EQ(readFile(journal()), recordOf({102}));
    // And the order's mail makes the other one, and sends both.
    selectOrder(id);
    main->WyslijZlecenieClick();
    EXPECT_EQ(filesIn(handed), (QStringList{"101-2026.doc", "102-2026.doc", "Send_Z-1-2026.tvk"}));
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykNiem));
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_FALSE(fileExists(journal()));
}

// The documents that found no room are made by the next start, after a clean end or not; a
// start that still finds no room says so and keeps them for the next one.
TEST_F(KillPointTest, DocumentsWithoutRoomAreMadeByTheNextStartCleanOrNot) {
    largeTemplates();
    {
        const testsupport::FileSizeLimit full(kRoom);
        enterOrder("Kow", {jezykAng, jezykNiem}, {});
    }
    ASSERT_EQ(readFile(journal()), recordOf({101, 102}));

    // A clean end, and a start with still no room.
    endCleanly();
    QStringList told;
    {
        const testsupport::FileSizeLimit full(kRoom);
        told = restart();
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "Nie można dokończyć pracy na dokumentach wpisów:\n" + noRoomFor(101) + "\n" + noRoomFor(102) +
                           "\n\nZwolnij miejsce na dysku. Program utworzy te dokumenty z szablonów " + whenMade() +
                           ".");
    EXPECT_EQ(readFile(journal()), recordOf({101, 102}));
    EXPECT_FALSE(fileExists(doc(101)));

    // Room made: the next clean start makes them.
    endCleanly();
    told = restart();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "Utworzono z szablonów brakujące dokumenty wpisów:\n" + doc(101) + "\n" + doc(102));
    EXPECT_EQ(readFile(doc(101)), templateOf(jezykAng));
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykNiem));
    EXPECT_FALSE(fileExists(journal()));

    // Another such order, the program killed later while it runs on: the next start makes them.
    killIn("no room");
    ASSERT_EQ(readFile(journal()), recordOf({103, 104}));
    EXPECT_FALSE(fileExists(doc(103)));
    told = restart();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(kRecovered)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Utworzono z szablonów brakujące dokumenty wpisów:\n" + doc(103) + "\n" + doc(104)))
        << told[0].toStdString();
    EXPECT_EQ(readFile(doc(103)), templateOf(jezykAng));
    EXPECT_EQ(readFile(doc(104)), templateOf(jezykNiem));
    EXPECT_FALSE(fileExists(journal()));
    endCleanly();
    EXPECT_TRUE(restart().isEmpty());
}

// The other commands that make an entry's document, on a disk without room for it: the same
// advice, the same record; a renumbering takes the document still to be made to its new number.
TEST_F(KillPointTest, OtherCommandsKeepTheDocumentsTheyCouldNotMake) {
    largeTemplates();
    int id = 0;
    const struct {
        const char* what;
        std::function<void()> start;
        QString head; // the box up to the document
        int numer;
    } cases[] = {
        {"Nowe zlecenie (1 dokument)", [&] { id = enterOneDocumentOrder(); },
         "Zlecenie 1-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\nNie można zapisać dokumentów wpisów:\n",
         101},
        {"Dodaj dokument do zlecenia",
         [&] {
             DocumentInput second;
             second.jezyk = "niemiecki -> polski";
             addDocumentTo(id, second);
         },
         "Dokument został dodany do zlecenia, lecz nie można zapisać dokumentu wpisu:\n", 102},
    };
    QList<int> recorded;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        {
            const testsupport::FileSizeLimit full(kRoom);
            c.start();
        }
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_EQ(messages->texts()[0], c.head + noRoomFor(c.numer) +
                                            "\n\nZwolnij miejsce na dysku. Program utworzy dokument z szablonu " +
                                            whenMade() + ".");
        recorded << c.numer;
        EXPECT_EQ(readFile(journal()), recordOf(recorded));
        EXPECT_FALSE(fileExists(doc(c.numer)));
    }

    // Entry 102 renumbered 110 before its document is made: it is made under the new number.
    messages->clearRecord();
    renumber102();
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_EQ(numberOf(idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=110")), "110");
    for (const int numer : {101, 110}) {
        SCOPED_TRACE(numer);
        selectEntry(idOf(QString("SELECT Id_Repertorium FROM Repertorium WHERE Numer=%1").arg(numer)));
        shell->calls.clear();
        choose(main->MenuRepertorium, "DrukujDokument");
        ASSERT_EQ(shell->calls.size(), 1u);
        EXPECT_EQ(shell->calls.front().verb, "print");
        EXPECT_EQ(shell->calls.front().file, doc(numer));
        EXPECT_EQ(readFile(doc(numer)), templateOf(numer == 101 ? jezykAng : jezykNiem));
    }
    EXPECT_FALSE(fileExists(doc(102)));
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    EXPECT_FALSE(fileExists(journal()));
}

// Why a document cannot be made from its template, each on a real cause: no room on the disk,
// a template that cannot be read, a templates folder that cannot be searched (made by an
// installer run as root: the template in it can be neither read nor told to be there), a year
// folder that cannot be written.
enum class Cause { NoRoom, Template, TemplatesFolder, Folder };

class DocumentNotMadeTest : public KillPointTest, public testing::WithParamInterface<Cause> {
protected:
    void SetUp() override {
        KillPointTest::SetUp();
        if (GetParam() == Cause::NoRoom) largeTemplates();
        ASSERT_TRUE(QDir().mkpath(year()));
        if (GetParam() == Cause::Folder && !testsupport::ReadOnlyFolder(year()).ok())
            GTEST_SKIP() << "no folder can be made unwritable here";
    }
    QString year() { return programFolder + "Data/2026/"; }
    QString templateFile() { return szablony + QString::number(jezykAng) + ".doc"; }
    // Brings the cause about while what it returns lives.
    std::shared_ptr<void> cause() {
        if (GetParam() == Cause::NoRoom) return std::make_shared<testsupport::FileSizeLimit>(kRoom);
        if (GetParam() == Cause::Template || GetParam() == Cause::TemplatesFolder) {
            auto unreadable = std::make_shared<testsupport::UnreadableFile>(
                GetParam() == Cause::Template ? templateFile() : szablony);
            EXPECT_TRUE(unreadable->ok());
            return unreadable;
        }
        return std::make_shared<testsupport::ReadOnlyFolder>(year());
    }
    // Why, as the boxes say it, naming the template or the folder.
    QString why() {
        if (GetParam() == Cause::NoRoom) return "na dysku nie ma miejsca";
        if (GetParam() == Cause::Template || GetParam() == Cause::TemplatesFolder)
            return "nie można odczytać szablonu " + templateFile();
        return "nie można zapisać pliku w folderze " + year();
    }
    // The system's words: a folder marked immutable refuses even root.
    QString reason() {
        const int err = GetParam() == Cause::NoRoom                       ? EFBIG
                        : GetParam() == Cause::Folder && ::geteuid() == 0 ? EPERM
                                                                          : EACCES;
        return QString::fromLocal8Bit(std::strerror(err));
    }
    QString line(int numer) { return doc(numer) + ": " + why() + ": " + reason(); }
    // What to check; room is spoken of only when it is the cause.
    QString check() {
        if (GetParam() == Cause::NoRoom) return "Zwolnij miejsce na dysku. ";
        if (GetParam() == Cause::Template || GetParam() == Cause::TemplatesFolder)
            return "Sprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który uruchamia program, musi móc "
                   "go odczytywać. ";
        return "Sprawdź, czy ten folder istnieje i czy użytkownik, który uruchamia program, może w nim zapisywać. ";
    }
    // The box of a command on a document not made yet: `what` could not be done ("otworzyć
    // dokumentu wpisu 101/2026") on the document of entry `numer`.
    QString notMadeBox(const QString& what, int numer) {
        return "Nie można " + what + ": dokument nie został jeszcze utworzony, bo " + why() + ". " + check() +
               "Program utworzy dokument z szablonu " + whenMade() + ".\n\n" + doc(numer) + ": " + reason();
    }
    // Runs `act` on the register page; it hands nothing to the shell and says one box, returned.
    QString saidBy(const std::function<void()>& act) {
        messages->clearRecord();
        shell->calls.clear();
        act();
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        return messages->boxes.empty() ? QString() : messages->boxes[0].text;
    }
};

// The documents of the three commands that store an entry, not made for the cause: each
// confirmation's box names the document, the template or folder at fault and the system's
// words, says what to check (room only when room is the cause) and when the program makes it.
// So do the entry's document commands, the similar-document commands and every start while the
// cause holds; once it is gone, opening or using a similar document makes it first.
TEST_P(DocumentNotMadeTest, IsSaidWithItsCauseUntilItIsGoneAndTheSimilarDocumentCommandsMakeIt) {
    const QString later = "\n\n" + check() + "Program utworzy dokument z szablonu " + whenMade() + ".";
    int entry101 = 0;
    {
        const std::shared_ptr<void> holds = cause();
        messages->clearRecord();
        enterOrder("Kow", {jezykAng}, {});
        const int id = enterOneDocumentOrder();
        addDocumentTo(id, DocumentInput{});
        const QStringList said = messages->texts();
        ASSERT_EQ(said.size(), 3) << said.join("\n---\n").toStdString();
        EXPECT_EQ(said[0],
                  "Zlecenie 1-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\nNie można zapisać "
                  "dokumentów wpisów:\n" +
                      line(101) + later);
        EXPECT_EQ(said[1],
                  "Zlecenie 2-2026 zostało zapisane, lecz nie wszystkie jego pliki.\n\nNie można zapisać "
                  "dokumentów wpisów:\n" +
                      line(102) + later);
        EXPECT_EQ(said[2],
                  "Dokument został dodany do zlecenia, lecz nie można zapisać dokumentu wpisu:\n" + line(103) + later);
        EXPECT_EQ(readFile(journal()), recordOf({101, 102, 103}));

        // The entry's own document, and the similar ones: 102 and 103 closed are 101's similar
        // documents, the newest first.
        exec("UPDATE Repertorium SET Zamkniete=1 WHERE Numer IN (102, 103)");
        entry101 = idOf("SELECT Id_Repertorium FROM Repertorium WHERE Numer=101");
        selectEntry(entry101);
        ASSERT_EQ(main->QInne->RecordCount(), 2);
        EXPECT_EQ(saidBy([&] { choose(main->MenuRepertorium, "EdytujDokument"); }),
                  notMadeBox("otworzyć dokumentu wpisu 101/2026", 101));
        main->QInne->SetRecNo(0);
        EXPECT_EQ(saidBy([&] { choose(main->MenuRepertorium, "Otw3"); }),
                  notMadeBox("otworzyć podobnego dokumentu wpisu 103/2026", 103));
        main->QInne->SetRecNo(1);
        EXPECT_EQ(saidBy([&] { choose(main->MenuRepertorium, "Wykorzystaj"); }),
                  notMadeBox("wykorzystać podobnego dokumentu wpisu 102/2026", 102));
        EXPECT_EQ(readFile(journal()), recordOf({101, 102, 103}));

        // A start while the cause holds says the same, and keeps them.
        endCleanly();
        const QStringList told = restart();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0], "Nie można dokończyć pracy na dokumentach wpisów:\n" + line(101) + "\n" + line(102) + "\n" +
                               line(103) + "\n\n" + check() + "Program utworzy te dokumenty z szablonów " + whenMade() +
                               ".");
        EXPECT_EQ(readFile(journal()), recordOf({101, 102, 103}));
    }

    // The cause gone: the similar document opened is made and opened; the one used is made
    // and replaces the entry's document.
    selectEntry(entry101);
    main->QInne->SetRecNo(0);
    openedMadeBy(103, [&] { choose(main->MenuRepertorium, "Otw3"); });
    main->QInne->SetRecNo(1);
    messages->answer(platform::IDYES);
    choose(main->MenuRepertorium, "Wykorzystaj");
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Zastępowanie dokumentu");
    EXPECT_EQ(readFile(doc(102)), templateOf(jezykAng));
    EXPECT_EQ(readFile(doc(101)), templateOf(jezykAng));
    // Nothing is left for the next start, which says nothing.
    endCleanly();
    EXPECT_TRUE(restart().isEmpty()) << messages->texts().join("\n").toStdString();
    EXPECT_FALSE(fileExists(journal()));
}

INSTANTIATE_TEST_SUITE_P(Causes, DocumentNotMadeTest,
                         testing::Values(Cause::NoRoom, Cause::Template, Cause::TemplatesFolder, Cause::Folder),
                         [](const testing::TestParamInfo<Cause>& p) {
                             return std::string(p.param == Cause::NoRoom            ? "NoRoom"
                                                : p.param == Cause::Template        ? "Template"
                                                : p.param == Cause::TemplatesFolder ? "TemplatesFolder"
                                                                                    : "Folder");
                         });

} // namespace
