// The entries' documents: opening and printing the current entry's document through the shell,
// saving a copy of it, and the similar documents of the register page (opening one, and using
// one in place of the current entry's document).
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>
#include "EntryFixture.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::EntryFixture;

namespace {

const QString kQuestion = QStringLiteral(
    "Wybrany dokument z repertorium zostanie zastąpiony podobnym dokumentem.\nCofnięcie operacji nie będzie możliwe.\n"
    "Czy zastąpić dokument?");

DocumentInput doc(const char* kategoria, const char* jezyk, const char* oznaczenie) {
    DocumentInput d;
    d.kategoria = QString::fromUtf8(kategoria);
    d.jezyk = QString::fromUtf8(jezyk);
    d.oznaczenie = QString::fromUtf8(oznaczenie);
    return d;
}

class EntryDocumentsTest : public EntryFixture {
protected:
    // Five entries of one order: 1, 2 and 5 "Akt urodzenia" from English, 3 "Dyplom" from
    // English, 4 "Akt urodzenia" from German; all but the first closed, each document with a
    // text of its own.
    void startWithFiveEntries() {
        const char* ang = "angielski -> polski";
        startWithOrder({doc("Akt urodzenia", ang, "A-1"), doc("Akt urodzenia", ang, "A-2"), doc("Dyplom", ang, "D-3"),
                        doc("Akt urodzenia", "niemiecki -> polski", "N-4"), doc("Akt urodzenia", ang, "A-5")});
        exec("UPDATE Repertorium SET Zamkniete=1 WHERE Rodzaj>0 AND Numer>1");
        for (int n = 1; n <= 5; ++n)
            writeFile(documentOf(n), QByteArray("{\\rtf1 dokument ") + QByteArray::number(n) + "}");
        main->PokazWszystkieDokumentyClick();
        showPage(main->Repertorium);
    }
    // A closed entry 40 of 2025 of the category and kind of translation of entry 1, the newest
    // of its similar documents; its year folder is not there (moved to an archive).
    QString addArchivedSimilar() {
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "Zamkniete) SELECT Id_Zlecenie, Id_Kategoria, Id_Jezyk, 1, 40, 2025, 40, Czynnosc, 1 FROM Repertorium "
            "WHERE Numer=1 AND Rok=2026");
        main->PokazWszystkieDokumentyClick();
        showPage(main->Repertorium);
        return programFolder + "Data/2025/40-2025.doc";
    }
    QList<qint64> similar() {
        QList<qint64> out;
        const int c = main->QInne->FieldIndex("Numer");
        for (int r = 0; r < main->QInne->RecordCount(); ++r) out << main->QInne->cellInt(r, c);
        return out;
    }
    void expectShellCall(const QString& verb, const QString& file) {
        ASSERT_EQ(shell->calls.size(), 1u);
        const platform::RecordingShell::Call& call = shell->calls.front();
        EXPECT_EQ(call.verb, verb);
        EXPECT_EQ(call.file, file);
        EXPECT_EQ(call.parameters, "");
        EXPECT_EQ(call.folder, programFolder + "Data/2026/");
        EXPECT_EQ(call.showMode, platform::SW_SHOWNORMAL);
    }
    // Runs a command on row `row` of the similar documents' list; it must hand nothing to the
    // shell and say one warning, whose text is returned.
    QString warningOnSimilar(int row, const std::function<void()>& act) {
        main->QInne->SetRecNo(row);
        messages->clearRecord();
        shell->calls.clear();
        act();
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        if (messages->boxes.size() != 1u) return QString();
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
        return messages->boxes[0].text;
    }
    void doubleClick(platform::TDBGrid* grid, int row) {
        const QRect cell = grid->visualRect(grid->queryModel()->index(row, 1));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(EntryDocumentsTest, OpenAndPrintHandTheCurrentEntrysDocumentToTheShell) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    main->show();
    settle();
    showPage(main->Repertorium);
    ASSERT_TRUE(fileExists(documentOf(2)));
    struct Case {
        const char* what;
        const char* verb;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"menu Edytuj dokument", "open", [&] { run("EdytujDokument"); }},
        {"popup Edytuj dokument", "open", [&] { run("Otw1"); }},
        {"tool button Edytuj dokument", "open", [&] { main->ToolButton("ToolButton9")->click(); }},
        {"Enter on the grid", "open", [&] { QTest::keyClick(main->GRepertorium, Qt::Key_Return); }},
        {"double click on the grid", "open",
         [&] { doubleClick(main->GRepertorium, rowOf(main->QRepertorium, "numer", 2)); }},
        {"menu Drukuj dokument", "print", [&] { run("DrukujDokument"); }},
        {"popup Drukuj", "print", [&] { run("Drukuj1"); }},
        {"tool button Drukuj dokument", "print", [&] { main->ToolButton("ToolButton11")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectEntry(2);
        shell->calls.clear();
        c.act();
        expectShellCall(QString::fromLatin1(c.verb), documentOf(2));
    }
    expectNoErrors();
}

// A written entry whose document is gone (a recovery folder took it, a renumbering was cut
// short): opening or printing it says so in one box naming the file and starts nothing. The
// other entry's document still goes to the shell.
TEST_F(EntryDocumentsTest, OpenAndPrintOfAMissingDocumentNameTheFileAndStartNothing) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    main->show();
    settle();
    showPage(main->Repertorium);
    ASSERT_TRUE(QFile::remove(documentOf(2)));
    ASSERT_TRUE(fileExists(documentOf(1)));
    struct Case {
        const char* what;
        const char* verb;
        const char* said; // what the box says could not be done
        std::function<void()> act;
    };
    const Case cases[] = {
        {"menu Edytuj dokument", "open", "otworzyć", [&] { run("EdytujDokument"); }},
        {"tool button Edytuj dokument", "open", "otworzyć", [&] { main->ToolButton("ToolButton9")->click(); }},
        {"Enter on the grid", "open", "otworzyć", [&] { QTest::keyClick(main->GRepertorium, Qt::Key_Return); }},
        {"menu Drukuj dokument", "print", "wydrukować", [&] { run("DrukujDokument"); }},
        {"popup Drukuj", "print", "wydrukować", [&] { run("Drukuj1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectEntry(2);
        messages->clearRecord();
        shell->calls.clear();
        c.act();
        EXPECT_TRUE(shell->calls.empty());
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        const QString text = messages->boxes[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nie można %1 dokumentu wpisu 2/2026: plik %2 nie istnieje.\n")
                                        .arg(QString::fromUtf8(c.said), documentOf(2))))
            << text.toStdString();
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_FALSE(fileExists(documentOf(2)));
        // The entry whose document is there.
        selectEntry(1);
        messages->clearRecord();
        shell->calls.clear();
        c.act();
        expectShellCall(QString::fromLatin1(c.verb), documentOf(1));
        EXPECT_TRUE(messages->boxes.empty());
    }
    expectNoErrors();
}

// An entry whose document was made and later moved away (to an archive disk), after the template
// of its kind of translation was removed by hand: its document commands, and the similar-document
// commands that meet it, name the document and say that it is not there, add that it may never
// have been made for want of a template (naming the template), and keep the advice to bring it
// back. None states as a fact that it never was.
TEST_F(EntryDocumentsTest, AMovedDocumentOfAKindWithoutATemplateIsNamedAndNotCalledOneThatNeverWas) {
    startWithFiveEntries();
    main->show();
    settle();
    const QString szablon =
        programFolder +
        QStringLiteral("Data/Szablony/%1.doc").arg(scalar("SELECT Id_Jezyk FROM Repertorium WHERE Numer=2"));
    QFile::remove(szablon);
    ASSERT_FALSE(fileExists(szablon));
    ASSERT_TRUE(QDir().mkpath(outside + "archiwum"));
    ASSERT_TRUE(QFile::rename(documentOf(2), outside + "archiwum/2-2026.doc"));
    const QString missing =
        QStringLiteral(
            ": plik %1 nie istnieje; dla rodzaju tłumaczenia tego wpisu nie ma szablonu (plik %2 "
            "nie istnieje), więc dokumentu być może nie utworzono.\nJeśli dokument przeniesiono (na "
            "przykład do folderu odzyskanych plików w Data/TEMP), przywróć go pod tą nazwą albo ")
            .arg(documentOf(2), szablon);
    struct Case {
        const char* what;
        bool similar; // on entry 2 among the similar documents of entry 1
        const char* said;
        const char* instead;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Edytuj dokument", false, "otworzyć dokumentu wpisu", "wykorzystaj podobny dokument",
         [&] { run("EdytujDokument"); }},
        {"Drukuj dokument", false, "wydrukować dokumentu wpisu", "wykorzystaj podobny dokument",
         [&] { run("DrukujDokument"); }},
        {"Zapisz dokument jako...", false, "zapisać dokumentu wpisu", "wykorzystaj podobny dokument",
         [&] { run("ZapiszDokumentJako"); }},
        {"Otwórz podobny dokument", true, "otworzyć podobnego dokumentu wpisu", "wybierz inny podobny dokument",
         [&] { run("Otw2"); }},
        {"Wykorzystaj podobny dokument", true, "wykorzystać podobnego dokumentu wpisu", "wybierz inny podobny dokument",
         [&] { run("Wykorzystaj"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectEntry(c.similar ? 1 : 2);
        // Entry 1's similar documents, or entry 2's own.
        const int row = int(similar().indexOf(2));
        ASSERT_GE(row, c.similar ? 0 : -1);
        const QString text = warningOnSimilar(c.similar ? row : main->QInne->RecNo(), c.act);
        EXPECT_EQ(text, QStringLiteral("Nie można %1 2/2026").arg(QString::fromUtf8(c.said)) + missing +
                            QString::fromUtf8(c.instead) + ".");
        EXPECT_FALSE(text.contains("nigdy")) << text.toStdString();
        EXPECT_TRUE(messages->fileDialogs.empty());
    }
    EXPECT_FALSE(fileExists(documentOf(2)));
    expectNoErrors();
}

// An oral entry and a refusal have no document: every command on the entry's document, however
// it is reached, says so in one box naming the entry and hands nothing to the desktop nor asks
// for a file name. "Drukuj i zakończ dokument" then goes on to the closing of an oral entry; a
// refusal is not closed.
TEST_F(EntryDocumentsTest, EntriesWithoutADocumentSaySoAndHandNothingOn) {
    startWithOrder({DocumentInput{}});
    exec(QStringLiteral("INSERT INTO Zlecenie (Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
                        "VALUES (%1, 2, 2, 2026, '2026-12-15', '2026-12-15')")
             .arg(klientId));
    const int oral = idOf("SELECT Id_Zlecenie FROM Zlecenie WHERE Rodzaj=2");
    for (const auto& [numer, rodzaj, closed] : {std::tuple{2, 2, 0}, std::tuple{3, 3, 1}})
        exec(QStringLiteral("INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, "
                            "NumerAll, Czynnosc, Zamkniete, UstneMiejsce) VALUES (%1, 0, 0, %2, %3, 2026, %3, %4, %5, "
                            "'Sąd Okręgowy')")
                 .arg(oral)
                 .arg(rodzaj)
                 .arg(numer)
                 .arg(rodzaj == 2 ? 4 : 5)
                 .arg(closed));
    main->PokazWszystkieDokumentyClick();
    main->show();
    settle();
    showPage(main->Repertorium);
    struct Case {
        const char* what;
        const char* action; // what the box says cannot be done
        bool closes;        // "Drukuj i zakończ dokument"
        std::function<void()> act;
    };
    const Case cases[] = {
        {"menu Edytuj dokument", "otworzyć", false, [&] { run("EdytujDokument"); }},
        {"popup Edytuj dokument", "otworzyć", false, [&] { run("Otw1"); }},
        {"tool button Edytuj dokument", "otworzyć", false, [&] { main->ToolButton("ToolButton9")->click(); }},
        {"Enter on the grid", "otworzyć", false, [&] { QTest::keyClick(main->GRepertorium, Qt::Key_Return); }},
        {"double click on the grid", "otworzyć", false,
         [&] { doubleClick(main->GRepertorium, main->QRepertorium->RecNo()); }},
        {"menu Drukuj dokument", "wydrukować", false, [&] { run("DrukujDokument"); }},
        {"popup Drukuj", "wydrukować", false, [&] { run("Drukuj1"); }},
        {"tool button Drukuj dokument", "wydrukować", false, [&] { main->ToolButton("ToolButton11")->click(); }},
        {"menu Drukuj i zakończ dokument", "wydrukować", true, [&] { run("DrukujZakonczDokument"); }},
        {"popup Zakończ i Drukuj", "wydrukować", true, [&] { run("DrukujiZakocz1"); }},
        {"menu Zapisz dokument jako...", "zapisać", false, [&] { run("ZapiszDokumentJako"); }},
        {"popup Zapisz dokument jako...", "zapisać", false, [&] { run("ZapiszDokumentJako1"); }},
        // Its items are hidden: the command only.
        {"Wyślij dokument", "wysłać", false, [&] { main->WyslijDokumentClick(); }},
    };
    for (const Case& c : cases)
        for (const int numer : {2, 3}) {
            SCOPED_TRACE(std::string(c.what) + (numer == 2 ? ", an oral entry" : ", a refusal"));
            selectEntry(numer);
            messages->clearRecord();
            shell->calls.clear();
            const bool closing = c.closes && numer == 2;
            // The closing of the oral entry comes after the box; cancelled.
            bool boxFirst = false;
            if (closing)
                messages->expectModal("TZakonczUstne", [&](QDialog*) { boxFirst = messages->boxes.size() == 1; });
            c.act();
            EXPECT_TRUE(shell->calls.empty());
            EXPECT_TRUE(messages->fileDialogs.empty());
            ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
            EXPECT_EQ(messages->boxes[0].text,
                      QStringLiteral("Nie można %1 dokumentu: wpis %2/2026 nie ma dokumentu (wpisy tłumaczeń ustnych "
                                     "i odmów tłumaczenia nie mają dokumentów).")
                          .arg(QString::fromUtf8(c.action))
                          .arg(numer));
            EXPECT_EQ(messages->boxes[0].flags & 0xF, platform::MB_OK);
            EXPECT_EQ(messages->modalsShown, closing ? QStringList{"TZakonczUstne"} : QStringList{});
            EXPECT_EQ(boxFirst, closing);
            EXPECT_TRUE(messages->modals.empty());
            EXPECT_FALSE(fileExists(documentOf(numer)));
        }
    // Nothing was closed.
    EXPECT_EQ(scalar("SELECT group_concat(Numer || '/' || Zamkniete) FROM Repertorium WHERE Rodzaj>1"), "2/0,3/1");
    expectNoErrors();
}

TEST_F(EntryDocumentsTest, OnAnotherPageTheDocumentCommandsDoNothing) {
    startWithFiveEntries();
    selectEntry(1);
    ASSERT_EQ(similar(), (QList<qint64>{5, 2}));
    showPage(main->Zlecenia);
    messages->clearRecord();
    shell->calls.clear();
    main->ToolButton("ToolButton9")->click();
    main->ToolButton("ToolButton11")->click();
    main->EdytujDokumentClick();
    main->DrukujDokumentClick();
    main->ZapiszDokumentJakoClick();
    main->Otw2Click();
    main->WykorzystajClick();
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_TRUE(messages->fileDialogs.empty());
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 1}");
}

TEST_F(EntryDocumentsTest, SaveAsCopiesTheDocumentWhereTheUserChooses) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    showPage(main->Repertorium);
    writeFile(documentOf(2), "{\\rtf1 wpis 2}");
    const QString szablony = outside + "Szablony/";
    QDir().mkpath(szablony);
    writeFile(outside + "stary.doc", "stary");
    struct Case {
        const char* what;
        const char* item;
        std::optional<QString> pathSzablony; // none: the default written at start-up
        QString folder;                      // where the dialog opens
        QString chosen;                      // "" cancels the dialog
    };
    const QString home = QDir::homePath() + "/";
    const Case cases[] = {
        {"the default folder", "ZapiszDokumentJako", std::nullopt, home, outside + "kopia.doc"},
        {"an existing folder", "ZapiszDokumentJako1", szablony, szablony, szablony + "wpis.doc"},
        {"a folder that does not exist, onto an older file", "ZapiszDokumentJako", "C:\\", home, outside + "stary.doc"},
        {"cancelled", "ZapiszDokumentJako1", szablony, szablony, ""},
        {"onto the document itself", "ZapiszDokumentJako", szablony, szablony, documentOf(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pathSzablony) regWriteString("PathSzablony", *c.pathSzablony);
        const QStringList before = QDir(outside).entryList(QDir::Files) + QDir(szablony).entryList(QDir::Files);
        messages->clearRecord();
        if (c.chosen.isEmpty()) messages->cancelFile();
        else messages->chooseFile(c.chosen);
        selectEntry(2);
        run(c.item);
        ASSERT_EQ(messages->fileDialogs.size(), 1u);
        const platform::FileDialogRequest& r = messages->fileDialogs.front();
        EXPECT_EQ(r.InitialDir, c.folder);
        EXPECT_EQ(r.FileName, "2-2026.doc");
        EXPECT_EQ(r.Filter, "Dokument (*.doc)|*.doc");
        EXPECT_EQ(r.DefaultExt, "doc");
        if (c.chosen.isEmpty())
            EXPECT_EQ(QDir(outside).entryList(QDir::Files) + QDir(szablony).entryList(QDir::Files), before);
        else EXPECT_EQ(readFile(c.chosen), "{\\rtf1 wpis 2}");
        EXPECT_EQ(readFile(documentOf(2)), "{\\rtf1 wpis 2}");
    }
    expectNoErrors();
}

// A copy that cannot be made (a full disk or USB stick, a read-only medium) is said in one box
// naming the chosen file, with the system's words; nothing of the copy is left there, and a file
// it was to replace stays as it was.
TEST_F(EntryDocumentsTest, SaveAsOntoAFullOrReadOnlyMediumIsSaidAndLeavesNoCopy) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    showPage(main->Repertorium);
    const QByteArray large(64 * 1024, 'w');
    writeFile(documentOf(2), large);
    const QString stick = outside + "pendrive/";
    writeFile(stick + "stary.doc", "stary");
    const struct {
        const char* what;
        bool fullDisk; // else the chosen folder is read-only
        const char* chosen;
    } cases[] = {
        {"full disk, a new file", true, "kopia.doc"},
        {"full disk, over a file", true, "stary.doc"},
        {"read-only medium, a new file", false, "kopia.doc"},
        {"read-only medium, over a file", false, "stary.doc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString chosen = stick + QString::fromLatin1(c.chosen);
        QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        messages->clearRecord();
        selectEntry(2);
        {
            std::optional<testsupport::FileSizeLimit> fullDisk;
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            if (c.fullDisk) {
                fullDisk.emplace(1024);
            } else {
                readOnly.emplace(stick);
                if (!readOnly->ok()) continue;
                reason.clear(); // the system's words depend on who runs
            }
            messages->chooseFile(chosen);
            run("ZapiszDokumentJako");
        }
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        const QString said = messages->boxes[0].text;
        const QString head = "Nie można zapisać kopii dokumentu wpisu 2/2026 w pliku " + chosen + ":\n";
        const QString tail = "\n\nKopia nie została zapisana.";
        EXPECT_TRUE(said.startsWith(head + reason)) << said.toStdString();
        EXPECT_TRUE(said.endsWith(tail)) << said.toStdString();
        EXPECT_GT(said.size(), head.size() + tail.size()) << said.toStdString();
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_EQ(QDir(stick).entryList(QDir::Files | QDir::Hidden), QStringList{"stary.doc"});
        EXPECT_EQ(readFile(stick + "stary.doc"), "stary");
        EXPECT_EQ(readFile(documentOf(2)), large);
    }
    // With room again the copy is made.
    messages->clearRecord();
    messages->chooseFile(stick + "kopia.doc");
    run("ZapiszDokumentJako");
    EXPECT_EQ(readFile(stick + "kopia.doc"), large);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join("\n").toStdString();
    expectNoErrors();
}

// An entry whose document is missing: "Zapisz dokument jako..." says so in one box naming the
// file, as opening it does, before any name is asked; nothing is written anywhere.
TEST_F(EntryDocumentsTest, SaveAsOfAMissingDocumentIsSaidBeforeANameIsAsked) {
    startWithOrder({DocumentInput{}, DocumentInput{}});
    showPage(main->Repertorium);
    ASSERT_TRUE(QFile::remove(documentOf(2)));
    for (const char* item : {"ZapiszDokumentJako", "ZapiszDokumentJako1"}) {
        SCOPED_TRACE(item);
        messages->clearRecord();
        selectEntry(2);
        run(item);
        EXPECT_TRUE(messages->fileDialogs.empty());
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        EXPECT_TRUE(messages->boxes[0].text.startsWith("Nie można zapisać dokumentu wpisu 2/2026: plik " +
                                                       documentOf(2) + " nie istnieje.\n"))
            << messages->boxes[0].text.toStdString();
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    }
    EXPECT_FALSE(fileExists(documentOf(2)));
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{});
    expectNoErrors();
}

// A similar document that is not there (an entry of a year whose folder went to an archive, a
// document a recovery folder took): "Otwórz" of the popup, "Otwórz podobny dokument" of the
// menu and a double click say so in one box naming the file and start nothing.
TEST_F(EntryDocumentsTest, OpeningAMissingSimilarDocumentNamesTheFileAndStartsNothing) {
    startWithFiveEntries();
    const QString archived = addArchivedSimilar();
    main->show();
    settle();
    showPage(main->Repertorium);
    selectEntry(1);
    ASSERT_EQ(similar(), (QList<qint64>{40, 5, 2}));
    ASSERT_TRUE(QFile::remove(documentOf(5)));
    struct Case {
        const char* what;
        int row; // of the similar documents' list
        const char* entry;
        QString file;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"popup Otwórz, archived year", 0, "40/2025", archived, [&] { run("Otw2"); }},
        {"menu Otwórz podobny dokument, archived year", 0, "40/2025", archived, [&] { run("Otw3"); }},
        {"double click, archived year", 0, "40/2025", archived, [&] { doubleClick(main->GInne, 0); }},
        {"popup Otwórz, moved away", 1, "5/2026", documentOf(5), [&] { run("Otw2"); }},
        {"double click, moved away", 1, "5/2026", documentOf(5), [&] { doubleClick(main->GInne, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString said = warningOnSimilar(c.row, c.act);
        EXPECT_TRUE(
            said.startsWith(QStringLiteral("Nie można otworzyć podobnego dokumentu wpisu %1: plik %2 nie istnieje.\n")
                                .arg(QString::fromLatin1(c.entry), c.file)))
            << said.toStdString();
    }
    // The similar document that is there opens as ever.
    messages->clearRecord();
    shell->calls.clear();
    doubleClick(main->GInne, 2);
    expectShellCall("open", documentOf(2));
    EXPECT_TRUE(messages->boxes.empty());
    expectNoErrors();
}

// Using a similar document that is not there (an archived year) is said in one box naming it,
// and nothing is asked; a copy that fails (a full disk, the year folder read-only) is said after
// the Yes with the system's words. Either way the entry's document stays as it was and nothing
// half-copied is left beside it.
TEST_F(EntryDocumentsTest, UsingAMissingSimilarDocumentOrACopyThatFailsIsSaidAndChangesNothing) {
    startWithFiveEntries();
    const QString archived = addArchivedSimilar();
    selectEntry(1);
    ASSERT_EQ(similar(), (QList<qint64>{40, 5, 2}));
    const QString year = programFolder + "Data/2026/";
    const auto leftovers = [&] { return QDir(year).entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden); };

    main->QInne->SetRecNo(0);
    messages->clearRecord();
    run("Wykorzystaj1");
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_TRUE(messages->boxes[0].text.startsWith("Nie można wykorzystać podobnego dokumentu wpisu 40/2025: plik " +
                                                   archived + " nie istnieje.\n"))
        << messages->boxes[0].text.toStdString();
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 1}");

    const QByteArray large(64 * 1024, 's');
    writeFile(documentOf(5), large);
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "read-only year folder");
        QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        main->QInne->SetRecNo(1);
        messages->clearRecord();
        messages->answer(platform::IDYES);
        {
            std::optional<testsupport::FileSizeLimit> full;
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            if (fullDisk) {
                full.emplace(1024);
            } else {
                readOnly.emplace(year);
                if (!readOnly->ok()) continue;
                reason.clear(); // the system's words depend on who runs
            }
            run("Wykorzystaj");
        }
        ASSERT_EQ(messages->boxes.size(), 2u) << messages->texts().join("\n---\n").toStdString();
        EXPECT_EQ(messages->boxes[0].text, kQuestion);
        const QString said = messages->boxes[1].text;
        const QString head = "Nie można zastąpić dokumentu wpisu 1/2026 podobnym dokumentem " + documentOf(5) + ":\n";
        const QString tail = "\n\nDokument " + documentOf(1) + " pozostał bez zmian.";
        EXPECT_TRUE(said.startsWith(head + reason)) << said.toStdString();
        EXPECT_TRUE(said.endsWith(tail)) << said.toStdString();
        EXPECT_GT(said.size(), head.size() + tail.size()) << said.toStdString();
        EXPECT_EQ(messages->boxes[1].flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 1}");
        EXPECT_EQ(leftovers(), QStringList{});
    }
    // With room again the document is replaced.
    main->QInne->SetRecNo(1);
    messages->clearRecord();
    messages->answer(platform::IDYES);
    run("Wykorzystaj");
    EXPECT_EQ(readFile(documentOf(1)), large);
    EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    expectNoErrors();
}

// The entry's document open in a word processor would be saved there again over the similar
// one: using a similar document is refused in one box naming it, before the question.
TEST_F(EntryDocumentsTest, UsingASimilarDocumentOverOneOpenInAWordProcessorIsRefusedBeforeTheQuestion) {
    startWithFiveEntries();
    selectEntry(1);
    ASSERT_EQ(similar(), (QList<qint64>{5, 2}));
    const QString lock = programFolder + "Data/2026/.~lock.1-2026.doc#";
    writeFile(lock, ",jan,komputer,15.12.2026 10:00,file:///home/jan/.config/libreoffice/4;");
    messages->clearRecord();
    run("Wykorzystaj");
    ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(messages->boxes[0].text.startsWith("Dokument jest otwarty w edytorze tekstu:\n" + documentOf(1) +
                                                   "\n\nZamknij go przed zastąpieniem dokumentu."))
        << messages->boxes[0].text.toStdString();
    EXPECT_TRUE(messages->boxes[0].text.contains(lock)) << messages->boxes[0].text.toStdString();
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 1}");

    // Closed in the word processor: asked, and replaced.
    QFile::remove(lock);
    messages->clearRecord();
    messages->answer(platform::IDYES);
    run("Wykorzystaj1");
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, kQuestion);
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 5}");
    expectNoErrors();
}

TEST_F(EntryDocumentsTest, SimilarDocumentsAreTheOtherClosedEntriesOfTheCategoryAndKindNewestFirst) {
    startWithFiveEntries();
    main->show();
    settle();
    showPage(main->Repertorium);
    struct Case {
        int current;
        QList<qint64> listed;
    };
    const Case cases[] = {{1, {5, 2}}, {2, {5}}, {5, {2}}, {3, {}}, {4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        selectEntry(c.current);
        EXPECT_EQ(similar(), c.listed);
        EXPECT_EQ(main->GInne->queryModel()->rowCount(), c.listed.size());
        messages->clearRecord();
        shell->calls.clear();
        if (c.listed.isEmpty()) {
            // Nothing to open or use: nothing happens, nothing is asked.
            main->Otw2Click();
            main->WykorzystajClick();
            EXPECT_TRUE(shell->calls.empty());
            EXPECT_TRUE(messages->boxes.empty());
            continue;
        }
        // "Otwórz" of the popup, "Otwórz podobny dokument" of the menu and a double click
        // open the similar document of the current row of the list.
        run("Otw2");
        expectShellCall("open", documentOf(int(c.listed.front())));
        shell->calls.clear();
        run("Otw3");
        expectShellCall("open", documentOf(int(c.listed.front())));
        shell->calls.clear();
        doubleClick(main->GInne, int(c.listed.size()) - 1);
        expectShellCall("open", documentOf(int(c.listed.back())));
    }
    expectNoErrors();
}

TEST_F(EntryDocumentsTest, UsingASimilarDocumentAsksAndCopiesOnYesOnly) {
    startWithFiveEntries();
    const QString repertorium = scalar(
        "SELECT group_concat(Id_Repertorium || Numer || Zamkniete || ifnull(Flaga, '')) "
        "FROM Repertorium");
    selectEntry(1);
    ASSERT_EQ(similar(), (QList<qint64>{5, 2}));
    // An open entry: both items enabled.
    emit main->InnePopUp->aboutToShow();
    EXPECT_TRUE(main->Wykorzystaj1->isEnabled());
    EXPECT_TRUE(main->Otw2->isEnabled());

    // No: both documents stay.
    messages->answer(platform::IDNO);
    run("Wykorzystaj1");
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, kQuestion);
    EXPECT_EQ(messages->boxes[0].caption, "Zastępowanie dokumentu");
    EXPECT_EQ(messages->boxes[0].flags & 0xF, platform::MB_YESNO);
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 1}");
    EXPECT_EQ(readFile(documentOf(5)), "{\\rtf1 dokument 5}");

    // Yes from the main menu: the entry's document is the similar one now.
    messages->answer(platform::IDYES);
    run("Wykorzystaj");
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 5}");
    EXPECT_EQ(readFile(documentOf(5)), "{\\rtf1 dokument 5}");

    // A similar entry whose document is gone: Yes leaves the entry's document whole.
    main->QInne->SetRecNo(1);
    ASSERT_TRUE(QFile::remove(documentOf(2)));
    messages->answer(platform::IDYES);
    run("Wykorzystaj1");
    EXPECT_EQ(readFile(documentOf(1)), "{\\rtf1 dokument 5}");
    EXPECT_FALSE(fileExists(documentOf(2)));

    // A closed entry: the items are disabled and nothing is asked.
    selectEntry(5);
    ASSERT_EQ(similar(), (QList<qint64>{2}));
    messages->clearRecord();
    emit main->InnePopUp->aboutToShow();
    EXPECT_FALSE(main->Wykorzystaj1->isEnabled());
    EXPECT_TRUE(main->Otw2->isEnabled());
    main->Wykorzystaj1->trigger();
    emit main->MenuRepertorium->aboutToShow();
    EXPECT_FALSE(main->Wykorzystaj->isEnabled());
    main->Wykorzystaj->trigger();
    EXPECT_TRUE(messages->boxes.empty());
    // No row changed.
    EXPECT_EQ(scalar("SELECT group_concat(Id_Repertorium || Numer || Zamkniete || ifnull(Flaga, '')) FROM Repertorium"),
              repertorium);
    expectNoErrors();
}

// The similar list of an oral entry or a refusal holds other closed oral entries and refusals,
// which have no document: opening one (menu, popup, double click) or using one (menu, popup)
// says so in one box naming the entry, hands nothing to the shell and asks nothing.
TEST_F(EntryDocumentsTest, OralEntriesListOtherClosedOralEntriesAndRefusalsWhichHaveNoDocument) {
    startWithFiveEntries();
    // An oral order with an open and a closed oral entry and a closed refusal (no category and
    // no kind of translation, no document).
    exec(QStringLiteral("INSERT INTO Zlecenie (Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, Zaplacone) "
                        "VALUES (%1, 2, 2, 2026, '2026-12-15', '2026-12-15', 1)")
             .arg(klientId));
    const int oral = idOf("SELECT Id_Zlecenie FROM Zlecenie WHERE Rodzaj=2");
    for (const auto& [numer, rodzaj, closed] : {std::tuple{6, 2, 0}, std::tuple{7, 2, 1}, std::tuple{8, 3, 1}})
        exec(QStringLiteral("INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, "
                            "NumerAll, Czynnosc, Zamkniete) VALUES (%1, 0, 0, %2, %3, 2026, %3, %4, %5)")
                 .arg(oral)
                 .arg(rodzaj)
                 .arg(numer)
                 .arg(rodzaj == 2 ? 4 : 5)
                 .arg(closed));
    main->PokazWszystkieDokumentyClick();
    main->show();
    settle();
    showPage(main->Repertorium);
    selectEntry(6);
    ASSERT_EQ(similar(), (QList<qint64>{8, 7}));
    struct Case {
        const char* what;
        int row; // of the similar documents' list
        const char* action;
        const char* entry;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"popup Otwórz, a refusal", 0, "otworzyć", "8/2026", [&] { run("Otw2"); }},
        {"menu Otwórz podobny dokument, a refusal", 0, "otworzyć", "8/2026", [&] { run("Otw3"); }},
        {"double click, a refusal", 0, "otworzyć", "8/2026", [&] { doubleClick(main->GInne, 0); }},
        {"popup Otwórz, an oral entry", 1, "otworzyć", "7/2026", [&] { run("Otw2"); }},
        {"double click, an oral entry", 1, "otworzyć", "7/2026", [&] { doubleClick(main->GInne, 1); }},
        {"popup Wykorzystaj", 0, "wykorzystać", "8/2026", [&] { run("Wykorzystaj1"); }},
        {"menu Wykorzystaj podobny dokument", 1, "wykorzystać", "7/2026", [&] { run("Wykorzystaj"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(warningOnSimilar(c.row, c.act),
                  QStringLiteral(
                      "Nie można %1 podobnego dokumentu: wpis %2 nie ma dokumentu (wpisy tłumaczeń ustnych i "
                      "odmów tłumaczenia nie mają dokumentów).")
                      .arg(QString::fromUtf8(c.action), QString::fromLatin1(c.entry)));
        EXPECT_FALSE(fileExists(documentOf(6)));
        EXPECT_FALSE(fileExists(documentOf(7)));
        EXPECT_FALSE(fileExists(documentOf(8)));
    }
    expectNoErrors();
}

} // namespace
