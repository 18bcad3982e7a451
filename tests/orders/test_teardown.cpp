// Every window of the program made, used briefly and destroyed while it is still shown: no
// signal of one of its controls (a list's model emptied as the list goes, a selection, a focus
// change) may reach the window once its destructor has run. In the sanitizer build such a call
// is reported and ends the test; in the plain build the test checks that each window was used
// as meant and left no message behind.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include "OrdersFixture.h"
#include "app/Startup.h"
#include "app/UInformacje.h"
#include "app/URepertorium.h"
#include "app/UShortInfo.h"
#include "app/UStarter.h"
#include "billing/URachunki.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "dictionaries/USzukajKlienta.h"
#include "exchange/UAgentNoweZlecenie.h"
#include "exchange/UZalaczniki.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UFirstTime.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZlecenieZmien.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "platform/Database.h"
#include "platform/Grid.h"

using orderstest::OrdersFixture;
using orderstest::typeInto;

namespace {

// Declared ahead of its definition because WindowCase's use function takes a WindowsFixture&
// before the class body appears.
class WindowsFixture;

// One window: how it is made (owned by the main window, as the program makes its windows) and
// what the user does in it before it goes.
struct WindowCase {
    // Must equal the window's objectName, which the test asserts, and becomes the test's name, so
    // it may hold only letters, digits and underscores.
    const char* name;
    // Returns a new window owned by the given widget; the test deletes it itself, before the owner
    // goes.
    std::function<QDialog*(QWidget* owner)> make;
    // Runs with the window shown and active, and must leave it shown, since the test asserts it is
    // still visible before deleting it.
    std::function<void(WindowsFixture& t, QDialog* d)> use;
};

// Test names and failures name the window.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The windows' fixture: the program started, and what the windows are used with.
class WindowsFixture : public OrdersFixture {
public:
    // Stages a file through the window's own "Dodaj" and selects it in the list, with the
    // focus in the list.
    void stageAndSelect(QPushButton* dodaj, QTreeWidget* list, const QString& name) {
        // The file is written and handed to messages->chooseFile before the click, so the file
        // choice the click makes is already staged with this path.
        writeFile(outside + name, "zalacznik");
        messages->chooseFile(outside + name);
        dodaj->click();
        // An exact match that finds no item or a duplicate fails here. A fatal assertion in a
        // helper returns only from the helper, so the calling case still runs on.
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Focus goes to the list before the current item is set, so the selection changes in a
        // focused list, and the window is destroyed with a focused list that has a selection.
        list->setFocus();
        list->setCurrentItem(found.first());
        ASSERT_TRUE(list->hasFocus());
        ASSERT_EQ(list->selectedItems().size(), 1);
    }
    // Types into an edit with the focus in it.
    static void typeWithFocus(QLineEdit* e, const QString& text) {
        // The edit gets the focus first, so the window is later destroyed with focus inside one of
        // its edits.
        e->setFocus();
        typeInto(e, text);
        // Fails when the edit does not end up holding exactly the typed text. The object name
        // tells which edit it was.
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    }
    // An order in the register, its list shown with the order as its current row.
    void enterOrder() {
        // The scan must exist on disk before attach is given its path.
        writeFile(outside + "skan.pdf", "skan");
        // The order is filled in through a TZlecenie: a client matching "Kow", one document and
        // the scan, and then SpeedButton7 is clicked.
        newOrder([this](TZlecenie* z) {
            pickClient(z, "Kow");
            addDocument(z, {});
            attach(z, outside + "skan.pdf");
            z->SpeedButton7->click();
        });
        // Exactly one order must then exist. Rows with Id_Zlecenie of zero or less are left out of
        // the count. scalar is compared as text, so the expected value is "1".
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM Zlecenie WHERE Id_Zlecenie>0"), "1");
        // Messages raised while entering the order are cleared, so they are not counted against
        // the window under test.
        messages->clearRecord();
        main->System->setCurrentWidget(main->Zlecenia);
        // With one record, the order is the only row and so the current one.
        ASSERT_EQ(main->QZlecenia->RecordCount(), 1);
    }
};

// Adds GetParam, which yields the WindowCase of each instantiated test.
class TeardownTest : public WindowsFixture, public ::testing::WithParamInterface<WindowCase> {};

// The case of window class T, its use written for T.
template <typename T>
WindowCase window(const char* name, void (*use)(WindowsFixture& t, T* w)) {
    // The static_cast back to T* holds because make built a T. use is captured by value; the table
    // passes lambdas without captures, which convert to this function pointer.
    return {name, [](QWidget* owner) -> QDialog* { return new T(owner); },
            [use](WindowsFixture& t, QDialog* d) { use(t, static_cast<T*>(d)); }};
}

// One case per window. Each name must match both the class given to window<T> and that class's
// objectName.
const WindowCase kWindows[] = {
    window<TFirstTime>("TFirstTime",
                       [](WindowsFixture&, TFirstTime* w) {
                           w->RBNumer->click();
                           WindowsFixture::typeWithFocus(w->NumerAll, "12");
                       }),
    window<TZlecenie>("TZlecenie",
                      [](WindowsFixture& t, TZlecenie* w) {
                          t.stageAndSelect(w->PDodaj, w->LV, "skan.pdf");
                          EXPECT_TRUE(w->PUsun->isEnabled());
                      }),
    window<TZlecenie1>("TZlecenie1",
                       [](WindowsFixture& t, TZlecenie1* w) {
                           WindowsFixture::typeWithFocus(w->DokumentOznaczenie, "AU-7");
                           t.stageAndSelect(w->PDodaj, w->LV, "list.txt");
                       }),
    window<TZlecenieUstne>("TZlecenieUstne",
                           [](WindowsFixture&, TZlecenieUstne* w) {
                               WindowsFixture::typeWithFocus(w->UstneMiejsce, "Sad Okregowy");
                               w->Ukonczone->click();
                               WindowsFixture::typeWithFocus(w->UstneCzasTrwania, "3");
                           }),
    window<TOdmowaZlecenia>("TOdmowaZlecenia",
                            [](WindowsFixture&, TOdmowaZlecenia* w) {
                                WindowsFixture::typeWithFocus(w->PrzyczynaOdmowy, "Brak czasu");
                            }),
    window<TZlecenieZmien>("TZlecenieZmien",
                           [](WindowsFixture&, TZlecenieZmien* w) {
                               w->SpeedButton1->click();
                               w->DataWydania->setFocus();
                           }),
    window<TDokumentDodaj>("TDokumentDodaj",
                           [](WindowsFixture&, TDokumentDodaj* w) {
                               WindowsFixture::typeWithFocus(w->DokumentOznaczenie, "AU-1");
                               // click toggles the button, so it is clicked only when unchecked.
                               // Either way it ends checked.
                               if (!w->WycenaButton->isChecked()) w->WycenaButton->click();
                               WindowsFixture::typeWithFocus(w->ZLStron, "2");
                           }),
    window<TZakoncz>("TZakoncz",
                     [](WindowsFixture&, TZakoncz* w) {
                         WindowsFixture::typeWithFocus(w->ZLStron, "2");
                         WindowsFixture::typeWithFocus(w->ZStawka, "40");
                         // With pages and rate both filled in, OK must be enabled.
                         EXPECT_TRUE(w->OK->isEnabled());
                     }),
    window<TZakonczUstne>("TZakonczUstne",
                          [](WindowsFixture&, TZakonczUstne* w) {
                              WindowsFixture::typeWithFocus(w->CzasTrwania, "4");
                              EXPECT_TRUE(w->OK->isEnabled());
                          }),
    window<TZmienUstne>("TZmienUstne",
                        [](WindowsFixture&, TZmienUstne* w) {
                            // As above: clicked only when unchecked, so Ukonczone ends checked
                            // whatever its starting state.
                            if (!w->Ukonczone->isChecked()) w->Ukonczone->click();
                            WindowsFixture::typeWithFocus(w->UstneCzasTrwania, "2");
                        }),
    window<TZmienOdmowe>("TZmienOdmowe",
                         [](WindowsFixture&, TZmienOdmowe* w) {
                             WindowsFixture::typeWithFocus(w->Odmowa, "Tekst nieczytelny");
                         }),
    window<TShortInfo>("TShortInfo",
                       [](WindowsFixture&, TShortInfo* w) {
                           w->Nastepne->click();
                           w->Niepokazuj->setFocus();
                       }),
    window<TInformacje>("TInformacje", [](WindowsFixture&, TInformacje* w) { w->SpeedButton1->setFocus(); }),
    window<TStarter>("TStarter", [](WindowsFixture&, TStarter* w) { w->StepIt(); }),
    window<TNowaKategoriaDokumentu>("TNowaKategoriaDokumentu",
                                    [](WindowsFixture&, TNowaKategoriaDokumentu* w) {
                                        WindowsFixture::typeWithFocus(w->Kategoria, "Wyrok");
                                    }),
    window<TRodzajDodaj>("TRodzajDodaj",
                         [](WindowsFixture&, TRodzajDodaj* w) {
                             WindowsFixture::typeWithFocus(w->Skrot, "FR");
                             WindowsFixture::typeWithFocus(w->Stawka, "50");
                         }),
    window<TNowyKlient>("TNowyKlient",
                        [](WindowsFixture&, TNowyKlient* w) {
                            WindowsFixture::typeWithFocus(w->Nazwisko, "Nowak");
                            w->Uwagi->setFocus();
                            QTest::keyClicks(w->Uwagi, "staly klient");
                        }),
    window<TSzukajKlienta>("TSzukajKlienta",
                           [](WindowsFixture&, TSzukajKlienta* w) {
                               WindowsFixture::typeWithFocus(w->KNazwa, "Kow");
                               // The seeded data must give exactly one client for "Kow". A failure
                               // here returns only from this lambda.
                               ASSERT_EQ(w->ASK->RecordCount(), 1);
                               w->GKlient->setFocus();
                               // Selecting row 0 with the grid focused must move ASK's current
                               // record to 0.
                               w->GKlient->selectRow(0);
                               EXPECT_EQ(w->ASK->RecNo(), 0);
                           }),
    window<TDaneTlumacza>("TDaneTlumacza",
                          [](WindowsFixture&, TDaneTlumacza* w) {
                              WindowsFixture::typeWithFocus(w->Nazwisko, "Wiśniewska");
                              WindowsFixture::typeWithFocus(w->Agent, "1");
                          }),
    window<TZalaczniki>("TZalaczniki",
                        [](WindowsFixture& t, TZalaczniki* w) {
                            // This window works on an order, so one is entered first. That
                            // switches the main window's page while this window is already shown.
                            t.enterOrder();
                            // Entering the order may have changed the active window, so this
                            // window is made active again before its list is used.
                            QApplication::setActiveWindow(w);
                            t.stageAndSelect(w->PDodaj, w->LV, "dopisany.txt");
                            EXPECT_TRUE(w->PZapisz->isEnabled());
                        }),
    window<TAgentNoweZlecenie>("TAgentNoweZlecenie",
                               [](WindowsFixture& t, TAgentNoweZlecenie* w) {
                                   t.stageAndSelect(w->PDodaj, w->LV, "od_agenta.pdf");
                                   // After one file is staged, the count shown beside the list
                                   // reads "1".
                                   EXPECT_EQ(w->Zalacznikow->text(), "1");
                               }),
    window<TRachunki>("TRachunki",
                      [](WindowsFixture&, TRachunki* w) {
                          WindowsFixture::typeWithFocus(w->Numer, "7");
                          WindowsFixture::typeWithFocus(w->PVat, "23");
                      }),
    window<TZakresDat>("TZakresDat",
                       [](WindowsFixture&, TZakresDat* w) {
                           w->MCOd->setFocus();
                           // The calendar gets the focus first, so a focus change as well as a
                           // selection change is pending when the window goes.
                           w->MCOd->setSelectedDate(QDate(2026, 12, 1));
                           EXPECT_EQ(w->MCOd->selectedDate(), QDate(2026, 12, 1));
                       }),
    window<TKlientSZaawansowane>("TKlientSZaawansowane",
                                 [](WindowsFixture&, TKlientSZaawansowane* w) {
                                     WindowsFixture::typeWithFocus(w->Nazwisko, "Kow");
                                     w->ROK->click();
                                 }),
    window<TRepertoriumSZaawansowane>("TRepertoriumSZaawansowane",
                                      [](WindowsFixture&, TRepertoriumSZaawansowane* w) {
                                          WindowsFixture::typeWithFocus(w->DokumentOznaczenie, "AU");
                                          w->DZamkniete->click();
                                      }),
    window<TZlecenieSZaawansowane>("TZlecenieSZaawansowane",
                                   [](WindowsFixture&, TZlecenieSZaawansowane* w) {
                                       WindowsFixture::typeWithFocus(w->ZNumer, "1");
                                       w->ZWszystkie->click();
                                   }),
};

// The same steps run for every entry of kWindows: start, show, use, delete while shown, let events
// run, and check that nothing was reported.
TEST_P(TeardownTest, WindowUsedAndDestroyedWhileShownHearsNothingAfterItsDestructor) {
    startSeeded();
    const WindowCase& c = GetParam();
    // QPointer clears itself when the window is destroyed, so it can be checked after the delete
    // without touching freed memory.
    QPointer<QDialog> d = c.make(main);
    // Guards against a case whose name does not fit the class it makes.
    ASSERT_EQ(d->objectName(), c.name);
    d->show();
    QApplication::setActiveWindow(d);
    // Pending events are processed so the window is fully shown and active before it is used.
    settle();
    c.use(*this, d);
    // Deleting a visible window is the point of the test, so a use that closed or hid it fails
    // here.
    ASSERT_TRUE(d->isVisible());
    // Only the window is deleted. The QPointer stays and is cleared by that deletion.
    delete d.data();
    // Events queued by the destruction, such as focus moves or deferred signals, run here. This is
    // where a call into the destroyed window would happen.
    settle();
    EXPECT_TRUE(d.isNull());
    // Any error message raised during use or teardown is printed, one per line, with the failure.
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
}

// Each test is named after its window through the name field, which gtest requires to be
// alphanumeric with underscores.
INSTANTIATE_TEST_SUITE_P(EveryWindow, TeardownTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.name); });

// The main window goes last, with every dialog: with an order in its lists, each page shown in
// turn, a quick filter typed and the focus in a grid.
class MainWindowTeardownTest : public WindowsFixture {};

TEST_F(MainWindowTeardownTest, UsedAndDestroyedWithItsDialogsItHearsNothingAfterItsDestructor) {
    startSeeded();
    enterOrder();
    main->show();
    QApplication::setActiveWindow(main);
    settle();
    // Every page of System is shown once, with events processed each time, so each page's widgets
    // have been laid out and filled before teardown.
    for (int i = 0; i < main->System->count(); ++i) {
        main->System->setCurrentIndex(i);
        settle();
    }
    main->System->setCurrentWidget(main->Klienci);
    // The quick filter typed on the Klienci page leaves a filtered list in place when the windows
    // go.
    typeInto(main->KNazwa, "Kow");
    main->System->setCurrentWidget(main->Zlecenia);
    main->GZlecenie->setFocus();
    // The grid is focused and its only row, the order, selected.
    main->GZlecenie->selectRow(0);
    // Kept as a QPointer because main is cleared right after the windows are destroyed.
    QPointer<QWidget> mainWindow = main;
    // Destroys the main window together with its dialogs.
    app::DestroyWindows();
    // main is cleared so nothing later uses the freed window through the fixture.
    main = nullptr;
    settle();
    EXPECT_TRUE(mainWindow.isNull());
    // Destroying the windows must also reset the global window pointers to null.
    EXPECT_EQ(RepertoriumTlumacza, nullptr);
    EXPECT_EQ(Zlecenie, nullptr);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

} // namespace
