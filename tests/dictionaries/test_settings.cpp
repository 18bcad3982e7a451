// The dictionaries of the settings page: document categories and kinds of translation with
// their rates and templates Data/Szablony/<Id_Jezyk>.doc.
#include <QFile>
#include <QMenu>
#include <QTest>
#include <cerrno>
#include <cstring>
#include "DictionaryFixture.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/URodzajDodaj.h"
#include "platform/Grid.h"
#include "platform/Shell.h"
#include "support/FailingDisk.h"

using dicttest::DictionaryFixture;

namespace {

// Returns the whole content, or the marker "<missing>" when the file cannot be opened. Two absent
// files therefore compare equal, so a test that compares a copy with its source also checks that
// the source exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

// Truncates first, so writing a shorter text over an existing template leaves none of the old
// bytes. The fatal assertion in this void helper returns only from the helper, not from the
// calling test.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// ---- categories ---------------------------------------------------------------------------

class CategoryTest : public DictionaryFixture {
protected:
    // Inserts straight through SQL and doubles every single quote, so a name such as "d'Arco"
    // stays one literal. The returned id is the table's largest Id_Kategoria, which is the new row
    // only while ids grow with each insert.
    QString addCategory(const QString& name) {
        exec(QStringLiteral("INSERT INTO Kategoria (Kategoria) VALUES ('%1')").arg(QString(name).replace("'", "''")));
        return scalar("SELECT Max(Id_Kategoria) FROM Kategoria");
    }
    // Walks the dataset from First until Eof, so the list keeps the dataset's own order, which is
    // the order the tests check. The walk leaves the cursor at the end, so call selectRow again
    // before any command that acts on the current row.
    QStringList categories() {
        QStringList out;
        auto* q = main->QKategorie;
        for (q->First(); !q->Eof(); q->Next()) out << q->FieldByName("Kategoria").AsString();
        return out;
    }
};

// "Łączność" is expected between "Akt" and "Zaświadczenie". A plain byte order would put it last,
// because the UTF-8 lead byte of Ł is above the byte of Z. The listed order therefore proves a
// Polish collation, and the apostrophe checks the quoting of the insert.
TEST_F(CategoryTest, NewCategoryIsInsertedAndListedInPolishOrder) {
    addCategory("Akt urodzenia");
    addCategory("Zaświadczenie");
    start();
    // The handler is registered before NowaKategoriaClick, which opens the dialog. Inside it the
    // dialog must start empty with Zapisz disabled, and typing one name enables Zapisz.
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        EXPECT_EQ(k->windowTitle(), "Nowa kategoria");
        EXPECT_EQ(k->Kategoria->text(), "");
        EXPECT_FALSE(k->Zapisz->isEnabled());
        dicttest::typeText(k->Kategoria, "Łączność d'Arco");
        EXPECT_TRUE(k->Zapisz->isEnabled());
        k->Zapisz->click();
    });
    main->NowaKategoriaClick();
    expectNoErrors();
    // After a save the dialog's Odp field holds "1", which is its answer to the caller.
    EXPECT_EQ(NowaKategoriaDokumentu->Odp->text(), "1");
    EXPECT_EQ(categories(), QStringList({"Akt urodzenia", "Łączność d'Arco", "Zaświadczenie"}));
}

// Zapisz tracks only emptiness: a single space counts as a name and is not trimmed. The final save
// stores " ", and the query wraps it in brackets so that a trimmed value would show as "[]"
// instead of "[ ]".
TEST_F(CategoryTest, SaveIsEnabledExactlyWhileTheNameIsNotEmpty) {
    start();
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        // Empty text appears twice, after "a" and after " ", so both the enabling and the
        // disabling transition are checked in sequence.
        const std::pair<const char*, bool> cases[] = {{"a", true}, {"", false}, {" ", true}, {"", false}};
        for (const auto& [text, enabled] : cases) {
            type(k->Kategoria, QString::fromLatin1(text));
            EXPECT_EQ(k->Zapisz->isEnabled(), enabled) << '"' << text << '"';
        }
        type(k->Kategoria, " ");
        k->Zapisz->click();
    });
    main->NowaKategoriaClick();
    EXPECT_EQ(scalar("SELECT '[' || Kategoria || ']' FROM Kategoria"), "[ ]");
    expectNoErrors();
}

// Odp is preset to "1" to prove the reset. The first showing ends with Anuluj. The second handler
// clicks nothing, so the dialog ends without Zapisz, and that ending must also answer "0" and
// insert no row.
TEST_F(CategoryTest, CancelledNewCategoryAnswersZeroAndInsertsNothing) {
    start();
    // An earlier save leaves "1" behind; every showing starts from "0".
    NowaKategoriaDokumentu->Odp->setText("1");
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        dicttest::typeText(k->Kategoria, "Porzucona");
        k->Anuluj->click();
    });
    main->NowaKategoriaClick();
    EXPECT_EQ(NowaKategoriaDokumentu->Odp->text(), "0");
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        dicttest::typeText(static_cast<TNowaKategoriaDokumentu*>(d)->Kategoria, "Też porzucona");
    });
    main->NowaKategoriaClick();
    EXPECT_EQ(NowaKategoriaDokumentu->Odp->text(), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Kategoria"), "0");
    expectNoErrors();
}

// The edited row is the second of two, so the first row's unchanged name proves the update is
// limited to one Id_Kategoria. The quotes in the new name check the escaping of the update
// statement. The second round ends with Anuluj and must leave the stored name as it is.
TEST_F(CategoryTest, RenamedCategoryKeepsItsId) {
    const QString first = addCategory("Akt");
    const QString id = addCategory("Dyplom");
    start();
    // Moves the dataset cursor to the row with this id; ZmienKategorieClick opens the dialog
    // prefilled from the current row.
    selectRow(main->QKategorie, "Id_Kategoria", id);
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        EXPECT_EQ(k->Kategoria->text(), "Dyplom");
        EXPECT_TRUE(k->Zapisz->isEnabled());
        type(k->Kategoria, "Dyplom ukończenia 'studiów'");
        k->Zapisz->click();
    });
    main->ZmienKategorieClick();
    expectNoErrors();
    EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + id), "Dyplom ukończenia 'studiów'");
    EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + first), "Akt");
    EXPECT_EQ(categories(), QStringList({"Akt", "Dyplom ukończenia 'studiów'"}));

    selectRow(main->QKategorie, "Id_Kategoria", id);
    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        type(k->Kategoria, "Inna");
        k->Anuluj->click();
    });
    main->ZmienKategorieClick();
    EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + id), "Dyplom ukończenia 'studiów'");
    expectNoErrors();
}

// Deletes the middle one of three. Afterwards the dataset and the grid stand on the first record,
// RecNo 0 and grid row 0, and not on a neighbour of the deleted row. An unused category is deleted
// without any message box.
TEST_F(CategoryTest, UnusedCategoryIsDeletedAndTheGridShowsTheFirst) {
    addCategory("Akt");
    const QString id = addCategory("Wyrok");
    addCategory("Zaświadczenie");
    start();
    selectRow(main->QKategorie, "Id_Kategoria", id);
    main->UsunKategorieClick();
    expectNoErrors();
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(main->QKategorie->RecNo(), 0);
    EXPECT_EQ(main->GKategoria->currentIndex().row(), 0);
    EXPECT_EQ(main->GKategoria->currentIndex().data().toString(), "Akt");
    EXPECT_EQ(categories(), QStringList({"Akt", "Zaświadczenie"}));
}

// The refusal is an error box with MB_OK and MB_ICONERROR, and the category list stays unchanged.
TEST_F(CategoryTest, CategoryUsedByAnyEntryIsRefused) {
    const QString id = addCategory("Akt");
    // One struck-out entry of another year is enough.
    exec("INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Rodzaj, Numer, Rok, Skreslone) VALUES (5, " + id +
         ", 1, 3, 2019, true)");
    start();
    selectRow(main->QKategorie, "Id_Kategoria", id);
    main->UsunKategorieClick();
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, "Nie można usunąc kategorii z listy, gdyż istnieją dla niej dokumenty.");
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(categories(), QStringList({"Akt"}));
}

// ---- kinds of translation -----------------------------------------------------------------

class KindTest : public DictionaryFixture {
protected:
    // szablony ends with a slash, so file names can be appended directly, as in szablony + id +
    // ".doc". It is built after the base SetUp has run.
    void SetUp() override {
        DictionaryFixture::SetUp();
        szablony = programFolder + "Data/Szablony/";
    }
    // stawka and ile are spliced into the statement unquoted, so they must be SQL numeric literals
    // such as "30.5". The languages and the unit "strona" are fixed. The returned id is the
    // largest Id_Jezyk.
    QString addKind(const QString& skrot, const QString& stawka = "45", const QString& ile = "1") {
        exec(QStringLiteral("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) "
                            "VALUES ('%1', 'polski', 'angielski', %2, %3, 'strona')")
                 .arg(skrot, stawka, ile));
        return scalar("SELECT Max(Id_Jezyk) FROM Jezyk");
    }
    // col is spliced into the statement as raw SQL, and the value comes back as text.
    QString column(const QString& id, const char* col) {
        return scalar(QStringLiteral("SELECT %1 FROM Jezyk WHERE Id_Jezyk=%2").arg(col, id));
    }
    // The stored rate with two decimals.
    QString rate(const QString& id) {
        // printf gives the same two-decimal text whether SQLite stored the rate as an integer or a
        // real: a stored 45 reads as "45.00", and 30.07 reads as "30.07".
        return scalar(QStringLiteral("SELECT printf('%.2f', Stawka) FROM Jezyk WHERE Id_Jezyk=%1").arg(id));
    }
    // Fills the dialog as a user does.
    struct Typed {
        // The defaults pass the Zapisz rule. The rate is typed in two fields, złote in zl and
        // grosze in gr.
        QString skrot = "PL-EN", src = "polski", dest = "angielski", zl = "45", gr = "00", ile = "1", jedn = "strona";
    };
    // Types every field, empty ones included, so a value from an earlier fill in the same dialog
    // never survives. Zapisz is read only after the last field is typed.
    static void fill(TRodzajDodaj* r, const Typed& t) {
        type(r->Skrot, t.skrot);
        type(r->JezykZrodlowy, t.src);
        type(r->JezykDocelowy, t.dest);
        type(r->Stawka, t.zl);
        type(r->StawkaGr, t.gr);
        type(r->Ile, t.ile);
        type(r->Jednostka, t.jedn);
    }
    // chooseFile queues the answer before SpeedButton3 opens the file dialog, and the reference
    // field must then show the chosen path. The ASSERT inside the lambda stops only the lambda.
    // The returned id is the largest Id_Jezyk, which is the new pair.
    QString newKind(const Typed& t, const std::optional<QString>& reference = std::nullopt) {
        messages->expectModal("TRodzajDodaj", [this, t, reference](QDialog* d) {
            auto* r = static_cast<TRodzajDodaj*>(d);
            fill(r, t);
            if (reference) {
                messages->chooseFile(*reference);
                r->SpeedButton3->click();
                EXPECT_EQ(r->DokumentReferencyjny->text(), *reference);
            }
            ASSERT_TRUE(r->Zapisz->isEnabled());
            r->Zapisz->click();
        });
        main->NowyRodzajClick();
        return scalar("SELECT Max(Id_Jezyk) FROM Jezyk");
    }
    QString szablony;
};

// Stale texts set on the dialog before it is shown prove that every field is cleared on opening.
// The typed texts include an apostrophe and texts that resemble other literals, and each must be
// stored character for character. An empty unit does not block saving.
TEST_F(KindTest, NewKindIsStoredWithItsTypedTextsAndGetsTheDefaultTemplate) {
    start();
    RodzajDodaj->Skrot->setText("stary");
    RodzajDodaj->DokumentReferencyjny->setText("/stary/plik.doc");
    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        EXPECT_EQ(r->windowTitle(), "Dodaj nowy rodzaj");
        for (QLineEdit* e :
             {r->Skrot, r->JezykZrodlowy, r->JezykDocelowy, r->Stawka, r->StawkaGr, r->Ile, r->Jednostka})
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        EXPECT_EQ(r->DokumentReferencyjny->text(), "");
        EXPECT_FALSE(r->Zapisz->isEnabled());
        Typed t;
        t.skrot = "PL'EN";
        t.src = "#01/2007#";
        t.dest = "true";
        t.jedn = "";
        fill(r, t);
        r->Zapisz->click();
    });
    main->NowyRodzajClick();
    expectNoErrors();
    const QString id = scalar("SELECT Max(Id_Jezyk) FROM Jezyk");
    EXPECT_EQ(column(id, "Skrot"), "PL'EN");
    EXPECT_EQ(column(id, "JezykSrc"), "#01/2007#");
    EXPECT_EQ(column(id, "JezykDest"), "true");
    EXPECT_EQ(rate(id), "45.00");
    EXPECT_EQ(column(id, "StawkaIlosc"), "1");
    EXPECT_EQ(column(id, "StawkaZa"), "");
    EXPECT_EQ(main->QJezyki->FieldByName("Id_Jezyk").AsString(), id); // the grid is on the new row
    // With no reference document, the new template is a byte copy of Default.doc. The next check
    // rules out both files being absent, which would also compare equal.
    EXPECT_EQ(readFile(szablony + id + ".doc"), readFile(szablony + "Default.doc"));
    EXPECT_NE(readFile(szablony + "Default.doc"), "<missing>");
}

// The chosen document is copied into the templates folder under the new id, and the source stays
// unchanged. The one file dialog that was shown had an empty Filter.
TEST_F(KindTest, NewKindWithAReferenceDocumentGetsACopyOfIt) {
    writeFile(programFolder + "wzor.doc", "{\\rtf1 wzór}");
    start();
    const QString id = newKind({}, programFolder + "wzor.doc");
    expectNoErrors();
    EXPECT_EQ(readFile(szablony + id + ".doc"), "{\\rtf1 wzór}");
    EXPECT_EQ(readFile(programFolder + "wzor.doc"), "{\\rtf1 wzór}");
    ASSERT_EQ(messages->fileDialogs.size(), 1u);
    EXPECT_EQ(messages->fileDialogs[0].Filter, "");
}

// Without Default.doc the pair is still stored and no error is recorded, but no template file is
// created for it.
TEST_F(KindTest, MissingTemplateSourceLeavesThePairWithoutATemplateSilently) {
    QFile::remove(szablony + "Default.doc");
    start();
    const QString id = newKind({});
    expectNoErrors();
    EXPECT_EQ(column(id, "Skrot"), "PL-EN");
    EXPECT_FALSE(QFile::exists(szablony + id + ".doc"));
}

// Cancelling the file choice leaves the reference field empty, and Anuluj then leaves the Jezyk
// table empty.
TEST_F(KindTest, CancelledFileChoiceKeepsNoReference) {
    start();
    messages->expectModal("TRodzajDodaj", [this](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        messages->cancelFile();
        r->SpeedButton3->click();
        EXPECT_EQ(r->DokumentReferencyjny->text(), "");
        r->Anuluj->click();
    });
    main->NowyRodzajClick();
    expectNoErrors();
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk"), "0");
}

// The rate is built in whole grosze before it reaches SQL. Worked examples: 45 zł and 123 gr give
// 4500 + 123 = 4623 gr, which is 46.23. "5" gr means 5 grosze, so the rate is 45.05, not 45.50.
// The count "007" becomes 7. Surrounding spaces and a leading plus sign are accepted in every
// field.
TEST_F(KindTest, RateGoesIntoSqlFromItsValueInWholeGrosze) {
    struct Case {
        const char *zl, *gr, *ile;
        const char* sql; // the rate in the statement, and as stored
        int ileStored;
    };
    const Case cases[] = {
        {"45", "00", "1", "45.00", 1},         {"45", "5", "1", "45.05", 1},   {"45", "50", "1", "45.50", 1},
        {"45", "123", "1", "46.23", 1},        {"45", "105", "1", "46.05", 1}, {"0", "07", "1", "0.07", 1},
        {" 45 ", "+05", "+250", "45.05", 250}, {"2", "0", "007", "2.00", 7},
    };
    start();
    for (const Case& c : cases) {
        Typed t;
        t.zl = c.zl;
        t.gr = c.gr;
        t.ile = c.ile;
        const QString id = newKind(t);
        EXPECT_EQ(rate(id), c.sql) << c.zl << " zł " << c.gr << " gr";
        EXPECT_EQ(column(id, "StawkaIlosc"), QString::number(c.ileStored)) << c.ile;
        // Slot 1 of main->SQL holds the insert statement's text. In it, the rate and the count
        // must each stand on their own line, each followed by a comma.
        const QString sql = main->SQL->Slot(1).Text();
        EXPECT_TRUE(sql.contains(QStringLiteral("\n%1,\n%2,\n").arg(c.sql).arg(c.ileStored))) << sql.toStdString();
    }
    expectNoErrors();
}

// The rule: the short name and both languages must not be empty, although a single space passes.
// The unit is optional. The count must be a whole number of at least 1. Złote and grosze must be
// whole numbers of at least 0, so a rate of 0,00 is allowed. One dialog serves every case because
// fill rewrites all fields each time.
TEST_F(KindTest, SaveFollowsItsRuleOnEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Typed&)> change;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"all given", [](Typed&) {}, true},
        {"no unit", [](Typed& t) { t.jedn = ""; }, true},
        {"no short name", [](Typed& t) { t.skrot = ""; }, false},
        {"blank short name", [](Typed& t) { t.skrot = " "; }, true},
        {"no source language", [](Typed& t) { t.src = ""; }, false},
        {"no target language", [](Typed& t) { t.dest = ""; }, false},
        {"empty count", [](Typed& t) { t.ile = ""; }, false},
        {"letters in count", [](Typed& t) { t.ile = "2a"; }, false},
        {"count -1", [](Typed& t) { t.ile = "-1"; }, false},
        {"empty złote", [](Typed& t) { t.zl = ""; }, false},
        {"decimal złote", [](Typed& t) { t.zl = "45,5"; }, false},
        {"empty grosze", [](Typed& t) { t.gr = ""; }, false},
        {"grosze -1", [](Typed& t) { t.gr = "-1"; }, false},
        {"count 0", [](Typed& t) { t.ile = "0"; }, false},
        {"count -5", [](Typed& t) { t.ile = "-5"; }, false},
        {"złote -5", [](Typed& t) { t.zl = "-5"; }, false},
        {"grosze -2", [](Typed& t) { t.gr = "-2"; }, false},
        {"rate 0,00", [](Typed& t) { t.zl = "0"; }, true},
    };
    start();
    messages->expectModal("TRodzajDodaj", [&cases](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        for (const Case& c : cases) {
            Typed t;
            c.change(t);
            fill(r, t);
            EXPECT_EQ(r->Zapisz->isEnabled(), c.enabled) << c.what;
        }
        r->Anuluj->click();
    });
    main->NowyRodzajClick();
    expectNoErrors();
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk"), "0");
}

TEST_F(KindTest, ChangeOpensWithTheStoredRateSplitAndSavesItUnchanged) {
    const QString id = addKind("PL-DE", "45");
    const QString other = addKind("PL-FR", "30.5", "2");
    start();
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        EXPECT_EQ(r->Skrot->text(), "PL-DE");
        EXPECT_EQ(r->JezykZrodlowy->text(), "polski");
        EXPECT_EQ(r->JezykDocelowy->text(), "angielski");
        EXPECT_EQ(r->Stawka->text(), "45");
        EXPECT_EQ(r->StawkaGr->text(), "00");
        EXPECT_EQ(r->Ile->text(), "1");
        EXPECT_EQ(r->Jednostka->text(), "strona");
        EXPECT_EQ(r->DokumentReferencyjny->text(), "");
        EXPECT_TRUE(r->Zapisz->isEnabled());
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    expectNoErrors();
    EXPECT_TRUE(main->SQL->Slot(0).Text().contains("\nStawka=45.00,\n")) << main->SQL->Slot(0).Text().toStdString();
    EXPECT_EQ(rate(id), "45.00");
    EXPECT_EQ(column(id, "Skrot"), "PL-DE");

    selectRow(main->QJezyki, "Id_Jezyk", other);
    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        EXPECT_EQ(r->Stawka->text(), "30");
        EXPECT_EQ(r->StawkaGr->text(), "50");
        EXPECT_EQ(r->Ile->text(), "2");
        type(r->Skrot, "PL–FR 'nowy'");
        type(r->StawkaGr, "7");
        type(r->Ile, "+3");
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    expectNoErrors();
    EXPECT_EQ(column(other, "Skrot"), "PL–FR 'nowy'");
    EXPECT_EQ(rate(other), "30.07");
    EXPECT_EQ(column(other, "StawkaIlosc"), "3");
    EXPECT_EQ(column(id, "Skrot"), "PL-DE");
}

// The stored count is NULL and opens as empty text. That is why a valid short name alone still
// leaves Zapisz disabled, and only the count enables it.
TEST_F(KindTest, ChangeRightAfterFillingFollowsTheRule) {
    // A stored pair that the rule does not accept (no count, no short name) opens with Zapisz
    // disabled, although no text is changed in the dialog.
    exec(
        "INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) VALUES ('', 'polski', 'niemiecki', 10, NULL, 'str')");
    const QString id = scalar("SELECT Max(Id_Jezyk) FROM Jezyk");
    start();
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        EXPECT_FALSE(r->Zapisz->isEnabled());
        type(r->Skrot, "PL-DE");
        EXPECT_FALSE(r->Zapisz->isEnabled());
        type(r->Ile, "1");
        EXPECT_TRUE(r->Zapisz->isEnabled());
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    expectNoErrors();
    EXPECT_EQ(column(id, "Skrot"), "PL-DE");
    EXPECT_EQ(column(id, "StawkaIlosc"), "1");
}

// The pair's template is overwritten with known text first, so each step can see whether any copy
// reached it.
TEST_F(KindTest, ChangeKeepsOrReplacesTheTemplate) {
    start();
    const QString id = newKind({});
    writeFile(szablony + id + ".doc", "mój szablon");
    writeFile(programFolder + "nowy.doc", "nowy wzór");

    // Without a reference document the template is left as it is.
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [](QDialog* d) { static_cast<TRodzajDodaj*>(d)->Zapisz->click(); });
    main->ZmienRodzajClick();
    EXPECT_EQ(readFile(szablony + id + ".doc"), "mój szablon");

    // Choosing the template itself changes nothing.
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [this, id](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        messages->chooseFile(szablony + id + ".doc");
        r->SpeedButton3->click();
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    EXPECT_EQ(readFile(szablony + id + ".doc"), "mój szablon");

    // A cancelled change copies nothing, even with a document chosen.
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [this](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        messages->chooseFile(programFolder + "nowy.doc");
        r->SpeedButton3->click();
        r->Anuluj->click();
    });
    main->ZmienRodzajClick();
    EXPECT_EQ(readFile(szablony + id + ".doc"), "mój szablon");

    // A chosen document replaces it.
    selectRow(main->QJezyki, "Id_Jezyk", id);
    messages->expectModal("TRodzajDodaj", [this](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        EXPECT_EQ(r->DokumentReferencyjny->text(), "");
        messages->chooseFile(programFolder + "nowy.doc");
        r->SpeedButton3->click();
        r->Zapisz->click();
    });
    main->ZmienRodzajClick();
    EXPECT_EQ(readFile(szablony + id + ".doc"), "nowy wzór");
    expectNoErrors();
}

// seq in sqlite_sequence is the last Id_Jezyk handed out, so seq + 1 predicts the new pair's id.
// The ASSERT confirms the prediction before the content is compared.
TEST_F(KindTest, NewKindWithItsOwnFutureTemplateAsReferenceKeepsIt) {
    // The reference document is the very file the new pair's template will be: the copy onto
    // itself neither empties nor removes it.
    start();
    const QString next = QString::number(scalar("SELECT seq FROM sqlite_sequence WHERE name='Jezyk'").toInt() + 1);
    writeFile(szablony + next + ".doc", "przygotowany");
    const QString id = newKind({}, szablony + next + ".doc");
    ASSERT_EQ(id, next);
    EXPECT_EQ(readFile(szablony + id + ".doc"), "przygotowany");
    expectNoErrors();
}

// Deleting a pair removes only its row: its template file stays in the folder, and the dataset is
// left with the one pair that was kept.
TEST_F(KindTest, UnusedKindIsDeletedAndItsTemplateStays) {
    start();
    const QString keep = newKind({});
    const QString gone = newKind({});
    selectRow(main->QJezyki, "Id_Jezyk", gone);
    main->UsunRodzajClick();
    expectNoErrors();
    EXPECT_TRUE(messages->boxes.empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk WHERE Id_Jezyk=" + gone), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk WHERE Id_Jezyk=" + keep), "1");
    EXPECT_TRUE(QFile::exists(szablony + gone + ".doc"));
    EXPECT_EQ(main->QJezyki->RecordCount(), 1);
}

// The used pair sits between two others, so staying on it cannot be a fall back to the first
// record. The grid row must equal the dataset's RecNo after the refusal. The cast to void only
// marks first as deliberately unused.
TEST_F(KindTest, KindUsedByAnEntryIsRefusedAndTheRowStays) {
    const QString first = addKind("PL-EN");
    const QString used = addKind("PL-DE");
    addKind("PL-FR");
    exec("INSERT INTO Repertorium (Id_Zlecenie, Id_Jezyk, Rodzaj, Numer, Rok, Skreslone) VALUES (3, " + used +
         ", 1, 4, 2020, true)");
    start();
    selectRow(main->QJezyki, "Id_Jezyk", used);
    main->UsunRodzajClick();
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, "Nie można usunąc pozycji z listy, gdyż istnieją dla niej dokumenty.");
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk"), "3");
    EXPECT_EQ(main->QJezyki->FieldByName("Id_Jezyk").AsString(), used);
    EXPECT_EQ(main->GJezyki->currentIndex().row(), main->QJezyki->RecNo());
    (void)first;
}

// The first click runs with an empty Jezyk table and must hand nothing to the shell. Switching
// System to the Klienci page shows that the command does not depend on the settings page being
// shown. The shell then gets verb "open", the template path, no parameters, the templates folder
// as working folder and SW_SHOWNORMAL.
TEST_F(KindTest, TemplateOpensInTheShellWhateverPageIsActive) {
    start();
    main->Edytujdokumentreferencyjny1Click(); // no kind of translation yet: nothing to open
    EXPECT_TRUE(shell->calls.empty());
    newKind({});
    const QString id = newKind({});
    selectRow(main->QJezyki, "Id_Jezyk", id);
    main->System->setCurrentWidget(main->Klienci);
    main->Edytujdokumentreferencyjny1Click();
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].verb, "open");
    EXPECT_EQ(shell->calls[0].file, szablony + id + ".doc");
    EXPECT_EQ(shell->calls[0].parameters, "");
    EXPECT_EQ(shell->calls[0].folder, szablony);
    EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);
    EXPECT_TRUE(QFile::exists(shell->calls[0].file));
    expectNoErrors();
}

// Without a template file, a warning box with MB_ICONWARNING names the pair and the path and tells
// the user how to give it a template. The case is not recorded as an error, and the shell is not
// called.
TEST_F(KindTest, TemplateThatIsNotThereIsSaidAndNothingIsHandedToTheShell) {
    QFile::remove(szablony + "Default.doc");
    start();
    const QString id = newKind({});
    ASSERT_FALSE(QFile::exists(szablony + id + ".doc"));
    selectRow(main->QJezyki, "Id_Jezyk", id);
    main->Edytujdokumentreferencyjny1Click();
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text, "Rodzaj tłumaczenia PL-EN (polski -> angielski) nie ma szablonu: plik\n" +
                                           szablony + id +
                                           ".doc\nnie istnieje.\n\nAby nadać mu szablon, wybierz dokument "
                                           "referencyjny w oknie polecenia „Zmień rodzaj” i zapisz rodzaj.");
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_TRUE(messages->errors().isEmpty());
}

// A templates folder that cannot be searched (made by an installer run as root): the template
// is not called missing; the box names it, the system's reason and what to check.
TEST_F(KindTest, TemplateThatCannotBeCheckedIsSaidWithWhyAndNotCalledMissing) {
    start();
    const QString id = newKind({});
    ASSERT_TRUE(QFile::exists(szablony + id + ".doc"));
    selectRow(main->QJezyki, "Id_Jezyk", id);
    {
        // cannotSearch is scoped to the click alone. The file is confirmed present both before and
        // after the block, and the box must carry the system's text for EACCES in the local
        // encoding, not a message saying the template is missing.
        const testsupport::UnreadableFile cannotSearch(szablony);
        ASSERT_TRUE(cannotSearch.ok());
        main->Edytujdokumentreferencyjny1Click();
    }
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_EQ(messages->boxes.size(), 1u);
    EXPECT_EQ(messages->boxes[0].text,
              "Nie można otworzyć szablonu rodzaju tłumaczenia PL-EN (polski -> angielski): nie można odczytać "
              "pliku\n" +
                  szablony + id + ".doc\n(" + QString::fromLocal8Bit(std::strerror(EACCES)) +
                  ").\n\nSprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który uruchamia program, musi "
                  "móc go odczytywać.");
    EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    EXPECT_TRUE(QFile::exists(szablony + id + ".doc"));
    EXPECT_TRUE(messages->errors().isEmpty());
}

// The one Repertorium row uses both the category and the kind, so every delete action is refused
// with a box and nothing is removed.
TEST_F(KindTest, GridPopupsAndTheResourcesMenuReachTheCommands) {
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt')");
    const QString kategoria = scalar("SELECT Max(Id_Kategoria) FROM Kategoria");
    const QString jezyk = addKind("PL-EN");
    writeFile(szablony + jezyk + ".doc", "{\\rtf1 szablon PL-EN}");
    exec("INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok) VALUES (7, " + kategoria +
         ", " + jezyk + ", 1, 2, 2026)");
    start();
    main->System->setCurrentWidget(main->Ustawienia);

    // A right click on each grid opens its popup.
    const std::pair<platform::TDBGrid*, QMenu*> grids[] = {{main->GKategoria, main->KategoriaPopUp},
                                                           {main->GJezyki, main->RodzajPopUp}};
    for (const auto& [grid, menu] : grids) {
        // Emitting the context-menu signal at (5, 5) stands for a right click on the grid.
        emit grid->customContextMenuRequested(QPoint(5, 5));
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        menu->hide();
    }

    // Each item runs its command: the dialogs come (closed here by their frame), the deletes of
    // what is still used are refused, the template is handed to the shell.
    const std::pair<QAction*, const char*> dialogs[] = {
        {main->Dodaj, "TNowaKategoriaDokumentu"}, {main->NowaKategoria, "TNowaKategoriaDokumentu"},
        {main->Zmie1, "TNowaKategoriaDokumentu"}, {main->ZmienKategorie, "TNowaKategoriaDokumentu"},
        {main->Nowyrodzaj1, "TRodzajDodaj"},      {main->NowyRodzaj, "TRodzajDodaj"},
        {main->Zmierodzaj1, "TRodzajDodaj"},      {main->ZmienRodzaj, "TRodzajDodaj"},
    };
    for (const auto& [action, dialog] : dialogs) {
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        // The empty handler closes the dialog without saving. After the trigger, an empty modals
        // list shows that the expected dialog was actually opened.
        messages->expectModal(dialog, [](QDialog*) {});
        action->trigger();
        EXPECT_TRUE(messages->modals.empty()) << action->objectName().toStdString();
    }
    for (QAction* action : {main->Usun, main->UsunKategorie, main->Usurodzaj1, main->UsunRodzaj}) {
        // Clears the recorded boxes, so each delete action is checked for exactly one box of its
        // own.
        messages->clearRecord();
        action->trigger();
        ASSERT_EQ(messages->boxes.size(), 1u) << action->objectName().toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
    }
    for (QAction* action : {main->Edytujdokumentreferencyjny1, main->DokumentReferencyjny}) {
        shell->calls.clear();
        action->trigger();
        ASSERT_EQ(shell->calls.size(), 1u) << action->objectName().toStdString();
        EXPECT_EQ(shell->calls[0].file, szablony + jezyk + ".doc");
    }
    // scalar returns text, so the plus joins two strings: "1" + "1" gives "11", meaning one row
    // remains in each table and no dialog added anything.
    EXPECT_EQ(scalar("SELECT count(*) FROM Kategoria") + scalar("SELECT count(*) FROM Jezyk"), "11");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("; ").toStdString();
}

// The rate 45.5 is shown with a decimal comma as "45,5", and the count 1800 is shown without
// grouping. The category grid sits two parent levels below UstawieniaSlowniki.
TEST_F(KindTest, GridsShowTheDictionaries) {
    addKind("PL-EN", "45.5", "1800");
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt')");
    start();
    ASSERT_EQ(main->GJezyki->model()->rowCount(), 1);
    QStringList titles, cells;
    for (int c = 0; c < main->GJezyki->model()->columnCount(); ++c) {
        titles << main->GJezyki->model()->headerData(c, Qt::Horizontal).toString();
        cells << main->GJezyki->model()->index(0, c).data().toString();
    }
    EXPECT_EQ(titles, QStringList({"Skrót", "Język źródlowy", "Język docelowy", "Stawka", "Ilość", "Za"}));
    EXPECT_EQ(cells, QStringList({"PL-EN", "polski", "angielski", "45,5", "1800", "strona"}));
    EXPECT_EQ(main->GKategoria->model()->index(0, 0).data().toString(), "Akt");
    EXPECT_EQ(main->GKategoria->parentWidget()->parentWidget(), main->UstawieniaSlowniki);
}

} // namespace
