// Clients: the client data dialog for a new and a changed client, deleting a client and the
// refusal for a client with orders, and the client picker of the order dialogs.
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include "DictionaryFixture.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/USzukajKlienta.h"
#include "orders/UZlecenie.h"
#include "platform/Grid.h"
#include "platform/Messages.h"
#include "platform/Services.h"

using dicttest::DictionaryFixture;

namespace {

// The texts a user types into the fifteen fields, awkward ones included: apostrophes, what
// looks like a date literal or a yes/no literal, a wildcard, Polish letters.
struct ClientText {
    // Name of the Klient column that the value must reach unchanged.
    const char* column; // column of Klient
    // Pointer to the dialog's edit, so one loop can fill and check every field of the same table.
    QLineEdit* TNowyKlient::*edit;
    QString value;
};

// Fourteen line edits; Uwagi, the multi-line field, is typed separately with kUwagi.
std::vector<ClientText> awkwardClient() {
    return {
        {"Nazwisko", &TNowyKlient::Nazwisko, "O'Brien & Żółć sp. z o.o."},
        {"Ulica", &TNowyKlient::Ulica, "#01/2007#"},
        {"Dom", &TNowyKlient::Dom, "12'a"},
        {"Lokal", &TNowyKlient::Lokal, "true"},
        {"KodPocztowy", &TNowyKlient::KodPocztowy, "00-950"},
        {"Miejscowosc", &TNowyKlient::Miejscowosc, "Łódź"},
        {"Wojewodztwo", &TNowyKlient::Wojewodztwo, "łódzkie"},
        {"Kraj", &TNowyKlient::Kraj, "Polska"},
        {"NIP", &TNowyKlient::Nip, "725-18-01-126"},
        {"REGON", &TNowyKlient::Regon, "%_"},
        {"OsobaKontaktowa", &TNowyKlient::OsobaKontaktowa, "Anna D'Arc"},
        {"Telefon", &TNowyKlient::Telefon, "+48 42 123 45 67"},
        {"Fax", &TNowyKlient::Fax, "false"},
        {"Email", &TNowyKlient::Email, "biuro@obrien.pl"},
    };
}

// Two lines, an apostrophe and a date-like text, so the stored notes must keep the line break and
// the quotes.
const QString kUwagi = QStringLiteral("Pierwsza linia: 'ważne'\nDruga linia #03/05/2007#");

// Clears the notes with Delete after selecting everything, then types line by line and presses
// Return between lines as a user would. The final check compares the whole text, breaks included.
void typeUwagi(QPlainTextEdit* uwagi, const QString& text) {
    uwagi->selectAll();
    QTest::keyClick(uwagi, Qt::Key_Delete);
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(uwagi, Qt::Key_Return);
        dicttest::typeText(uwagi, lines[i]);
    }
    EXPECT_EQ(uwagi->toPlainText(), text);
}

class ClientTest : public DictionaryFixture {
protected:
    // The apostrophes in the name are doubled so that the insert stays valid, while the NIP is put
    // in as given. The largest Id_Klient is returned as the new client's id.
    QString insertClient(const QString& name, const QString& nip = QString()) {
        exec(QStringLiteral("INSERT INTO Klient (Nazwisko, NIP, Miejscowosc) VALUES ('%1', '%2', 'Kraków')")
                 .arg(QString(name).replace("'", "''"), nip));
        return scalar("SELECT Max(Id_Klient) FROM Klient");
    }
    // Reads one column of one client; the tests compare it with what was typed.
    QString column(const QString& id, const char* col) {
        return scalar(QStringLiteral("SELECT %1 FROM Klient WHERE Id_Klient=%2").arg(col, id));
    }
    int clients() { return scalar("SELECT count(*) FROM Klient").toInt(); }
};

TEST_F(ClientTest, NewClientIsStoredExactlyAsTypedAndBecomesTheCurrentRow) {
    insertClient("Wcześniejszy");
    start();
    // The list is read again so that it holds the client inserted before the start.
    reopen(main->QKlient);
    // What an earlier showing left in the dialog is cleared before it is shown.
    NowyKlient->Kraj->setText("stary kraj");
    NowyKlient->Uwagi->setPlainText("stare uwagi");
    // The script is registered before the menu action that shows TNowyKlient modally, and it runs
    // inside that showing.
    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        // When opened from the main menu the dialog hides its button that starts a new order.
        EXPECT_FALSE(k->SpeedButton1->isVisible());
        for (const auto& f : awkwardClient()) {
            EXPECT_EQ((k->*f.edit)->text(), "") << f.column;
            dicttest::typeText(k->*f.edit, f.value);
        }
        EXPECT_EQ(k->Uwagi->toPlainText(), "");
        typeUwagi(k->Uwagi, kUwagi);
        k->Zapisz->click();
    });
    main->FNowyKlientClick();
    expectNoErrors();

    // Two rows: the client inserted earlier and the one just saved.
    ASSERT_EQ(clients(), 2);
    const QString id = scalar("SELECT Max(Id_Klient) FROM Klient");
    for (const auto& f : awkwardClient()) EXPECT_EQ(column(id, f.column), f.value) << f.column;
    EXPECT_EQ(column(id, "Uwagi"), kUwagi);
    EXPECT_EQ(main->QKlient->FieldByName("id_klient").AsString(), id);
    // The new client is the current row and the last one, since RecNo counts from zero.
    EXPECT_EQ(main->QKlient->RecNo(), main->QKlient->RecordCount() - 1);
}

TEST_F(ClientTest, EmptyClientIsAccepted) {
    start();
    messages->expectModal("TNowyKlient", [](QDialog* d) { static_cast<TNowyKlient*>(d)->Zapisz->click(); });
    main->FNowyKlientClick();
    expectNoErrors();
    ASSERT_EQ(clients(), 1);
    // In SQLite, || gives NULL if any part is NULL, so "||" shows that each of the three columns
    // was stored as an empty text.
    EXPECT_EQ(scalar("SELECT Nazwisko || '|' || Uwagi || '|' || Kraj FROM Klient"), "||");
}

// A new client that the database cannot store (a full disk, a database of another version):
// the user reads in Polish that the client was not stored, what failed and what to do, the
// database's own words on the last line; the statement, which holds the client's data, is not
// shown. The dialog comes back with what was typed.
TEST_F(ClientTest, AClientTheDatabaseCannotStoreIsToldInPolishWithoutHisData) {
    // Each case breaks the database in its own way, types a client, saves, and then checks the
    // single "Uwaga" box.
    start();
    const struct {
        const char* what;
        std::function<void()> fail;
        const char* told;
        const char* engine;
    } cases[] = {
        {"full disk", [this] { main->Database->Execute("PRAGMA max_page_count=1"); },
         "Nie udało się zapisać danych w bazie: na dysku zabrakło miejsca.\n"
         "Zwolnij miejsce na dysku i powtórz polecenie.",
         "database or disk is full"},
        {"no table of clients", [this] { exec("ALTER TABLE Klient RENAME TO KlientInny"); },
         "Baza danych odrzuciła polecenie programu.\nSprawdź, czy plik bazy danych jest bazą tej wersji programu i "
         "nie był zmieniany innym programem.",
         "no such table: Klient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearRecord();
        // A page limit of 1 leaves no room for new pages, and renaming Klient removes the table
        // that the insert needs.
        c.fail();
        messages->expectModal("TNowyKlient", [this](QDialog* d) {
            auto* k = static_cast<TNowyKlient*>(d);
            dicttest::typeText(k->Nazwisko, "Wiśniewska");
            // 20000 characters do not fit in one page, so the full-disk case fails on the insert
            // and not earlier.
            k->Ulica->setText(QString(20000, QLatin1Char('x'))); // pasted: more than a page of the database
            // Registered before Zapisz is clicked: after the failure the dialog is shown again,
            // the inner script finds what was typed and cancels.
            messages->expectModal("TNowyKlient", [](QDialog* again) {
                auto* k = static_cast<TNowyKlient*>(again);
                EXPECT_EQ(k->Nazwisko->text(), "Wiśniewska");
                EXPECT_EQ(k->Ulica->text().size(), 20000);
                k->Anuluj->click();
            });
            k->Zapisz->click();
        });
        // The action is triggered by its object name, the way the menu triggers it.
        main->findChild<QAction*>("FNowyKlient")->trigger();
        EXPECT_TRUE(messages->errors().isEmpty());
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        // Header, blank line, the Polish explanation, then the database's own words. The statement
        // with "Wiśniewska" is not part of the text.
        EXPECT_EQ(messages->texts()[0],
                  "Klient nie został zapisany.\n\n" + QString::fromUtf8(c.told) + "\n" + QString::fromUtf8(c.engine));
        EXPECT_TRUE(messages->modals.empty());
        // The page limit is raised again so that the next case fails only for its own reason.
        main->Database->Execute("PRAGMA max_page_count=1073741823"); // room again
    }
    // After the second case the table is named KlientInny; no row in it shows that neither failed
    // save left a client behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM KlientInny"), "0");
}

TEST_F(ClientTest, CancellingTheDialogStoresNothing) {
    // The second way presses no button and stands for closing the dialog by its frame.
    const std::vector<std::pair<const char*, std::function<void(TNowyKlient*)>>> ways = {
        {"Anuluj", [](TNowyKlient* k) { k->Anuluj->click(); }},
        {"frame", [](TNowyKlient*) {}},
    };
    start();
    for (const auto& [way, close] : ways) {
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture
        // directly.
        messages->expectModal("TNowyKlient", [close = close](QDialog* d) {
            auto* k = static_cast<TNowyKlient*>(d);
            dicttest::typeText(k->Nazwisko, "Porzucony");
            close(k);
        });
        main->FNowyKlientClick();
        EXPECT_EQ(clients(), 0) << way;
        // Odp keeps "0" after either way, the answer that no client was saved.
        EXPECT_EQ(NowyKlient->Odp->text(), "0") << way;
    }
    expectNoErrors();
}

TEST_F(ClientTest, SavedWithANewOrderTheClientIsStoredAndTheOrderStartsForHim) {
    insertClient("Wcześniejszy");
    start();
    // The Klienci page is made current before the dialog is shown.
    main->System->setCurrentWidget(main->Klienci);
    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        dicttest::typeText(k->Nazwisko, "Nowak");
        // Saves the client and starts an order for him.
        k->SpeedButton1->click(); // "Nowe zlecenie" (never shown to the user)
    });
    QString presetId, presetName;
    // The order dialog script records the client that the dialog was filled with, then cancels.
    messages->expectModal("TZlecenie", [&](QDialog* d) {
        auto* z = static_cast<TZlecenie*>(d);
        presetId = z->id_klient->text();
        presetName = z->NazwiskoImie->text();
        z->SpeedButton8->click(); // "Anuluj"
    });
    main->FNowyKlientClick();
    expectNoErrors();
    const QString id = scalar("SELECT Max(Id_Klient) FROM Klient");
    EXPECT_EQ(column(id, "Nazwisko"), "Nowak");
    EXPECT_EQ(presetId, id);
    EXPECT_EQ(presetName, "Nowak");
    // No Zlecenie row remains, not even a placeholder.
    EXPECT_EQ(scalar("SELECT count(*) FROM Zlecenie"), "0"); // the cancelled order leaves nothing
}

TEST_F(ClientTest, ChangedClientShowsItsDataAndStoresTheChange) {
    const QString other = insertClient("Inny");
    const QString id = insertClient("Kowalski");
    // Values set behind the dialog, which it must show when opened for a change.
    exec(QStringLiteral("UPDATE Klient SET Wojewodztwo='małopolskie', Uwagi='a\nb', REGON='123' WHERE Id_Klient=%1")
             .arg(id));
    start();
    reopen(main->QKlient);
    // The change acts on the current row of the list, so that row is selected first.
    selectRow(main->QKlient, "id_klient", id);
    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        EXPECT_EQ(k->Nazwisko->text(), "Kowalski");
        EXPECT_EQ(k->Miejscowosc->text(), "Kraków");
        EXPECT_EQ(k->Wojewodztwo->text(), "małopolskie");
        EXPECT_EQ(k->Regon->text(), "123");
        EXPECT_EQ(k->Uwagi->toPlainText(), "a\nb");
        for (const auto& f : awkwardClient()) {
            (k->*f.edit)->selectAll();
            dicttest::typeText(k->*f.edit, f.value);
        }
        typeUwagi(k->Uwagi, kUwagi);
        k->Zapisz->click();
    });
    main->FZmienDaneKlientaClick();
    expectNoErrors();

    for (const auto& f : awkwardClient()) EXPECT_EQ(column(id, f.column), f.value) << f.column;
    EXPECT_EQ(column(id, "Uwagi"), kUwagi);
    // The other client is unchanged, so the update reached only the selected id.
    EXPECT_EQ(column(other, "Nazwisko"), "Inny");
    EXPECT_EQ(column(other, "Miejscowosc"), "Kraków");
    EXPECT_TRUE(main->QKlient->Active());
    // The list stays open and still holds both clients.
    EXPECT_EQ(main->QKlient->RecordCount(), 2);

    // The province typed is shown again the next time.
    selectRow(main->QKlient, "id_klient", id);
    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        EXPECT_EQ(k->Wojewodztwo->text(), "łódzkie");
        EXPECT_EQ(k->Nazwisko->text(), "O'Brien & Żółć sp. z o.o.");
        EXPECT_EQ(k->Uwagi->toPlainText(), kUwagi);
    });
    main->FZmienDaneKlientaClick();
    expectNoErrors();
}

TEST_F(ClientTest, CancelledChangeWritesNothingAndReopensTheList) {
    const QString id = insertClient("Nowak");
    start();
    reopen(main->QKlient);
    selectRow(main->QKlient, "id_klient", id);
    // Added after the list was read, so it appears only if the list is read again.
    exec("INSERT INTO Klient (Nazwisko) VALUES ('Dopisany w tle')");
    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        k->Nazwisko->setText("Zmieniony");
        k->Anuluj->click();
    });
    main->FZmienDaneKlientaClick();
    expectNoErrors();
    EXPECT_EQ(column(id, "Nazwisko"), "Nowak");
    EXPECT_EQ(main->QKlient->RecordCount(), 2); // read again
}

TEST_F(ClientTest, ClientWithoutOrdersIsDeletedAtOnce) {
    const QString keep = insertClient("Zostaje");
    const QString gone = insertClient("Odchodzi");
    // Only the client that stays has an order; the one deleted has none and is removed without a
    // box.
    exec(QStringLiteral("INSERT INTO Zlecenie (Id_Klient, Rodzaj, Numer, Rok) VALUES (%1, 1, 1, 2026)").arg(keep));
    start();
    reopen(main->QKlient);
    selectRow(main->QKlient, "id_klient", gone);
    main->FUsunKlientaClick();
    expectNoErrors();
    EXPECT_TRUE(messages->boxes.empty());
    // An empty result means that no row with that id remains.
    EXPECT_EQ(column(gone, "Nazwisko"), "");
    EXPECT_EQ(column(keep, "Nazwisko"), "Zostaje");
    EXPECT_EQ(main->QKlient->RecordCount(), 1);
}

TEST_F(ClientTest, ClientWithAnyOrderIsRefused) {
    // Every order counts: written, oral, a refusal, a placeholder of an order being entered.
    const std::vector<std::pair<const char*, const char*>> orders = {
        {"written", "Rodzaj, REC_TMP) VALUES (%1, 1, false)"},
        {"oral", "Rodzaj, REC_TMP) VALUES (%1, 3, false)"},
        {"placeholder", "Rodzaj, REC_TMP) VALUES (%1, 1, true)"},
    };
    std::vector<QString> ids;
    // Inserted while the program runs: a placeholder found at start-up is removed.
    start();
    for (const auto& o : orders) {
        ids.push_back(insertClient(QString::fromLatin1(o.first)));
        // The shared prefix and each tail form one insert with the new client's id.
        exec(QStringLiteral("INSERT INTO Zlecenie (Id_Klient, ") + QString::fromLatin1(o.second).arg(ids.back()));
    }
    reopen(main->QKlient);
    for (size_t i = 0; i < orders.size(); ++i) {
        messages->clearRecord();
        selectRow(main->QKlient, "id_klient", ids[i]);
        main->FUsunKlientaClick();
        ASSERT_EQ(messages->boxes.size(), 1u) << orders[i].first;
        const auto& box = messages->boxes[0];
        // The refusal text is compared exactly as the program shows it.
        EXPECT_EQ(box.text, "Klienta nie można usunąc z listy, gdyż istnieją dla niego zlecenia.");
        EXPECT_EQ(box.caption, "Uwaga");
        EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR);
        // It is shown as a box with OK and the error icon, and it is not recorded as an error.
        EXPECT_FALSE(box.isError);
        EXPECT_EQ(column(ids[i], "Nazwisko"), orders[i].first);
    }
    // None of the three clients was deleted.
    EXPECT_EQ(clients(), 3);
}

// ---- the client picker --------------------------------------------------------------------

class PickerTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Names with Ł, ł, Ś and a plain L test the case of Polish letters; two clients get NIPs
        // with a shared start.
        for (const char* name : {"Łukasz Żółtowski", "łucja Wąs", "Anna Łuk", "Ślusarz Ewa", "Lucyna Nowak"})
            ids[QString::fromUtf8(name)] = insertClient(QString::fromUtf8(name));
        exec(QStringLiteral("UPDATE Klient SET NIP='725-100' WHERE Id_Klient=%1").arg(ids["Anna Łuk"]));
        exec(QStringLiteral("UPDATE Klient SET NIP='726-200' WHERE Id_Klient=%1").arg(ids["Lucyna Nowak"]));
        start();
    }
    // Shows the picker as the order dialogs do; returns its answer.
    QString pick(std::function<void(TSzukajKlienta*)> script) {
        messages->expectModal("TSzukajKlienta", [script](QDialog* d) { script(static_cast<TSzukajKlienta*>(d)); });
        SzukajKlienta->Odp->setText("0");
        platform::Services::messages().ExecModal(SzukajKlienta);
        return SzukajKlienta->Odp->text();
    }
    // The names are sorted so that the comparison does not depend on the order of the grid.
    static QStringList names(TSzukajKlienta* p) {
        QStringList out;
        const int rows = p->GKlient->model()->rowCount();
        for (int r = 0; r < rows; ++r) out << p->GKlient->model()->index(r, 0).data().toString();
        out.sort();
        return out;
    }
    std::map<QString, QString> ids;
};

TEST_F(PickerTest, QuickFilterMatchesTheBeginningOfNameOrNipInEitherCase) {
    struct Case {
        QString nazwa, nip;
        QStringList expected;
    };
    // "ł" and "ŁU" match both Ł and ł; name and NIP must both match, so "lucyna" with "725" finds
    // none. An apostrophe finds nothing and causes no error, and two empty filters list all five.
    const std::vector<Case> cases = {
        {"ł", "", {"Łukasz Żółtowski", "łucja Wąs"}},
        {"ŁU", "", {"Łukasz Żółtowski", "łucja Wąs"}},
        {"łUKASZ ŻÓŁ", "", {"Łukasz Żółtowski"}},
        {"ś", "", {"Ślusarz Ewa"}},
        {"l", "", {"Lucyna Nowak"}}, // "L" is not "Ł"
        {"", "72", {"Anna Łuk", "Lucyna Nowak"}},
        {"", "725", {"Anna Łuk"}},
        {"lucyna", "725", {}},
        {"ann'", "", {}},
        {"", "", {"Anna Łuk", "Lucyna Nowak", "Łukasz Żółtowski", "Ślusarz Ewa", "łucja Wąs"}},
    };
    pick([&](TSzukajKlienta* p) {
        for (const auto& c : cases) {
            type(p->KNazwa, c.nazwa);
            type(p->KNIP, c.nip);
            QStringList expected = c.expected;
            expected.sort();
            EXPECT_EQ(names(p), expected) << c.nazwa.toStdString() << " / " << c.nip.toStdString();
        }
    });
    expectNoErrors();
}

TEST_F(PickerTest, ChosenClientIsTheCurrentRowAndTheFilterPersists) {
    const QString answer = pick([](TSzukajKlienta* p) {
        type(p->KNazwa, "ślu");
        // The filter leaves one client, and SpeedButton3 chooses it and closes the picker.
        ASSERT_EQ(p->ASK->RecordCount(), 1);
        p->SpeedButton3->click();
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(answer, "1");
    EXPECT_EQ(SzukajKlienta->ASK->FieldByName("id_klient").AsString(), ids["Ślusarz Ewa"]);
    EXPECT_EQ(SzukajKlienta->ASK->FieldByName("Nazwisko").AsString(), "Ślusarz Ewa");
    EXPECT_EQ(SzukajKlienta->ASK->FieldByName("Miejscowosc").AsString(), "Kraków");

    // The next showing keeps the filter and reads the list again: a client that matches it
    // and was added meanwhile is listed. A double click chooses.
    insertClient("Ślusarczyk");
    const QString second = pick([this](TSzukajKlienta* p) {
        EXPECT_EQ(p->KNazwa->text(), "ślu");
        EXPECT_EQ(names(p), QStringList({"Ślusarczyk", "Ślusarz Ewa"}));
        // The last row is made current, and its grid cell is found by RecNo, used as the model
        // row.
        p->ASK->Last();
        const QRect cell = p->GKlient->visualRect(p->GKlient->model()->index(p->ASK->RecNo(), 0));
        QTest::mouseDClick(p->GKlient->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(second, "1");
    EXPECT_EQ(SzukajKlienta->ASK->FieldByName("Nazwisko").AsString(), "Ślusarczyk");
    expectNoErrors();
}

TEST_F(PickerTest, CancelAndFrameLeaveNoChoice) {
    // SpeedButton2 cancels; the empty script in the second call presses nothing.
    EXPECT_EQ(pick([](TSzukajKlienta* p) {
                  p->SpeedButton2->click();
                  EXPECT_FALSE(p->isVisible());
              }),
              "0");
    EXPECT_EQ(pick([](TSzukajKlienta*) {}), "0");
    expectNoErrors();
}

TEST_F(PickerTest, ChoosingWithAnEmptyListDoesNothing) {
    const QString answer = pick([](TSzukajKlienta* p) {
        type(p->KNazwa, "nikt taki");
        ASSERT_EQ(p->ASK->RecordCount(), 0);
        // With no row, neither the choose button nor a double click closes the picker or sets an
        // answer.
        p->SpeedButton3->click();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->Odp->text(), "0");
        QTest::mouseDClick(p->GKlient->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->Odp->text(), "0");
        p->SpeedButton2->click();
    });
    EXPECT_EQ(answer, "0");
    expectNoErrors();
}

TEST_F(PickerTest, AddedClientIsStoredAndListedLastWhenItMatchesTheFilter) {
    const QString answer = pick([this](TSzukajKlienta* p) {
        type(p->KNazwa, "");
        type(p->KNIP, "");
        // Leftover text in the shared dialog, which must be cleared when the picker opens it
        // (checked below).
        NowyKlient->Nazwisko->setText("pozostałość");
        messages->expectModal("TNowyKlient", [](QDialog* d) {
            auto* k = static_cast<TNowyKlient*>(d);
            EXPECT_EQ(k->Nazwisko->text(), "");
            dicttest::typeText(k->Nazwisko, "Żaneta O'Hara");
            typeUwagi(k->Uwagi, "raz\ndwa");
            k->Zapisz->click();
        });
        // Adds a client through TNowyKlient; the picker stays open and the new row is current and
        // last.
        p->SpeedButton1->click();
        EXPECT_TRUE(p->isVisible()); // the user still chooses
        EXPECT_EQ(p->ASK->FieldByName("Nazwisko").AsString(), "Żaneta O'Hara");
        EXPECT_EQ(p->ASK->RecNo(), p->ASK->RecordCount() - 1);
        p->SpeedButton3->click();
    });
    EXPECT_EQ(answer, "1");
    const QString id = SzukajKlienta->ASK->FieldByName("id_klient").AsString();
    EXPECT_EQ(column(id, "Nazwisko"), "Żaneta O'Hara");
    EXPECT_EQ(column(id, "Uwagi"), "raz\ndwa");
    expectNoErrors();
}

TEST_F(PickerTest, AddedClientOutsideTheFilterIsNotListedAndCancelAddsNothing) {
    pick([this](TSzukajKlienta* p) {
        // Only "Anna Łuk" matches, so "Zenon" is stored but not listed.
        type(p->KNazwa, "anna");
        messages->expectModal("TNowyKlient", [](QDialog* d) {
            auto* k = static_cast<TNowyKlient*>(d);
            k->Nazwisko->setText("Zenon");
            k->Zapisz->click();
        });
        p->SpeedButton1->click();
        EXPECT_EQ(names(p), QStringList({"Anna Łuk"}));

        // The first row is made current again before the second add, which is cancelled and leaves
        // the list as it was.
        p->ASK->First();
        messages->expectModal("TNowyKlient", [](QDialog* d) {
            auto* k = static_cast<TNowyKlient*>(d);
            k->Nazwisko->setText("Anna Porzucona");
            k->Anuluj->click();
        });
        p->SpeedButton1->click();
        EXPECT_EQ(names(p), QStringList({"Anna Łuk"}));
        p->SpeedButton2->click();
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM Klient WHERE Nazwisko='Zenon'"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM Klient WHERE Nazwisko='Anna Porzucona'"), "0");
    expectNoErrors();
}

} // namespace
