// The command surface of the main window: the main menu, the toolbar and the popup menus with
// their items, and the enabling of the items each time a menu opens, by page and list state.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include "app/URepertorium.h"
#include "support/AppFixture.h"
#include "test_display_support.h"

using namespace displaytest;

namespace {

// Tests of the main window's menus, built on a fixture that seeds one client, three orders of
// kinds 1, 2 and 3, and two register entries: 10, which is open, and 11, which is closed. Each
// test calls start and then uses the helpers to look up items by object name and to switch the
// current page. It fires a menu's aboutToShow the way a user opening the menu would, and then
// reads which items are enabled or visible. The enabling depends on the current page, the current
// row and whether a list has rows, so the tests set all of these before they call open.
class MenuTest : public testsupport::AppFixture {
protected:
    // The ids and columns seeded here are used by the tests below. Orders 1 to 3 have Rodzaj 1 to
    // 3, which the kind test selects. Entry 10 has Zamkniete 0 and entry 11 has Zamkniete 1, which
    // the register test uses as its open and closed entries.
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski Jan')");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, Zaplacone) VALUES "
            "(1, 1, 1, 1, 2026, 1), (2, 1, 2, 2, 2026, 1), (3, 1, 3, 3, 2026, 1)");
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Zamkniete) VALUES "
            "(10, 1, 1, 1, 2026, 1, 0), (11, 2, 2, 2, 2026, 2, 1)");
    }
    // The dictionary rows are inserted before startProgram, so they already exist when the program
    // starts. The empty-dictionaries test passes false, so there is no Kategoria or Jezyk row at
    // all.
    void start(bool withDictionaries = true) {
        if (withDictionaries) {
            exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
            exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('DE-PL', 'niemiecki', 'polski')");
        }
        startProgram();
    }
    // Returns the first action with this object name among all of main's descendants, skipping
    // separators. When no action matches, it records a non-fatal failure and returns one shared,
    // parentless action, so the caller can still chain calls. Because that fallback is
    // default-constructed, it reads as enabled and visible.
    QAction* item(const char* name) {
        for (QAction* a : main->findChildren<QAction*>(QString::fromLatin1(name)))
            if (!a->isSeparator()) return a;
        ADD_FAILURE() << "no item " << name;
        static QAction none;
        return &none;
    }
    // Opens a menu as the user does: its opening handler runs.
    void open(QMenu* menu) { emit menu->aboutToShow(); }
    // The enabling seen after open depends on the current page, so every test sets the page before
    // it opens a menu.
    void page(QWidget* p) { main->System->setCurrentWidget(p); }
    // Names of the items that are enabled, among those given.
    QStringList enabled(std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            if (item(n)->isEnabled()) out << n;
        return out;
    }
    // A menu's entries: item names, "-" for a separator, "(h)" after a hidden one.
    static QStringList entries(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions()) {
            QString e = a->isSeparator() ? QStringLiteral("-") : a->objectName();
            if (!a->isVisible()) e += QStringLiteral("(h)");
            out << e;
        }
        return out;
    }
    // Every menu and submenu: no two shown separators next to each other, none first or last.
    static void expectTidySeparators(QMenu* menu) {
        SCOPED_TRACE(menu->objectName().toStdString());
        bool lastWasSeparator = true;
        QAction* lastShown = nullptr;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible()) continue;
            if (a->isSeparator()) {
                // This fires when the previous shown action was a separator, or when no action has
                // been shown yet.
                EXPECT_FALSE(lastWasSeparator) << "separator after separator or at the top";
            }
            lastWasSeparator = a->isSeparator();
            lastShown = a;
            if (a->menu()) expectTidySeparators(a->menu());
        }
        // A menu that is empty, or whose actions are all hidden, passes this check because nothing
        // was shown.
        if (lastShown) {
            EXPECT_FALSE(lastShown->isSeparator());
        }
    }
};

// Checks the menu bar, each menu's entry list and name, chosen captions, the F1 shortcut, the
// icons, the hints, the two tab icons and the separator layout.
TEST_F(MenuTest, MainMenuHasTheEightMenusWithTheirItems) {
    start();
    QStringList captions;
    // text() keeps the '&' accelerator markers, so the expected captions include them.
    for (QAction* a : main->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"&Plik", "Klienci", "&Zlecenia", "Repertorium", "Przegląd", "Rozliczenia",
                                     "Zasoby", "Pomoc"}));
    struct Menu {
        QMenu* menu;
        const char* name;
        QStringList items;
    };
    // Submenus such as ZlecenieRaport, Zaplata, Rozliczenia2 and Flaga2 are checked the same way
    // as the top-level menus, by name and by full entry list.
    const Menu menus[] = {
        {main->MenuPlik,
         "Plik",
         {"PlikArchiwizujDane", "-", "PodgladRepertorium", "DrukujRepertorium", "-", "PlikZakoncz"}},
        {main->MenuKlienci, "Klienci1", {"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"}},
        {main->MenuZlecenia,
         "Funkcje",
         {"FunkcjeNoweZlecenie1", "FunkcjeNoweZlecenie", "Nowezlecenietlumaczeniaustnego1", "Odmowat1", "-",
          "ZlecenieRaport", "WczytajZlecenieZPliku(h)", "ZapiszZlecenieDoPliku(h)", "WyslijZlecenie(h)", "-(h)",
          "ZmieDaneZlecenia", "UsunZlecenie", "DodajDokumentDoZlecenia", "ZalacznikiZlecenia", "-", "Zaplata",
          "Rozliczenia2"}},
        {main->MenuRepertorium,
         "Edycja",
         {"EdytujDokument", "DrukujDokument", "ZamknijDokument", "DrukujZakonczDokument", "ZapiszDokumentJako",
          "WyslijDokument(h)", "Flaga2", "-", "ZmienDokumentWRepertorium", "WykreslWpis", "UsunWpis", "-", "Otw3",
          "Wykorzystaj"}},
        {main->MenuPrzeglad,
         "Przeglad",
         {"PokazKlienta", "PokazZlecenia", "PokazDokumenty", "-", "PokazWszystkichKlientow", "PokazWszystkieZlecenia",
          "PokazWszystkieDokumenty", "-", "Szukaj", "CzyscKryteriaSzukania"}},
        {main->MenuRozliczenia, "Rozliczenia", {"WystawFakture", "WystawRachunek"}},
        {main->MenuZasoby,
         "Ustawienia1",
         {"NowaKategoria", "ZmienKategorie", "UsunKategorie", "-", "NowyRodzaj", "ZmienRodzaj", "UsunRodzaj",
          "DokumentReferencyjny", "-", "ZmienDaneTlumacza"}},
        {main->MenuPomoc, "Pomoc", {"Pomoc1", "Info", "www", "-", "Informacje1"}},
        {main->ZlecenieRaport, "ZlecenieRaport", {"RaportZlecenPokaz", "RaportZlecenDrukuj"}},
        {main->Zaplata, "Zaplata", {"ZZaplacone", "ZNieZaplacone"}},
        {main->Rozliczenia2, "Rozliczenia2", {"WystawfakturVAT1", "Wystawrachunek2"}},
        {main->Flaga2, "Flaga2", {"N31", "N32", "N33", "N34", "N35", "N36", "N37", "brak1"}},
    };
    // The ASSERT ends the whole test on a null menu, because the next lines dereference it.
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.menu, nullptr);
        EXPECT_EQ(m.menu->objectName(), m.name);
        EXPECT_EQ(entries(m.menu), m.items);
    }
    // Captions with their accelerators, and the pictures.
    struct Caption {
        const char* name;
        const char* caption;
    };
    const Caption captionsOf[] = {
        {"PlikArchiwizujDane", "&Archiwizuj dane"},
        {"PodgladRepertorium", "Podgląd &repertorium"},
        {"PlikZakoncz", "Zako&ńcz"},
        {"FunkcjeNoweZlecenie1", "Nowe zlecenie (1 dokument)"},
        {"Nowezlecenietlumaczeniaustnego1", "Zlecenie tłumaczenia &ustnego"},
        {"ZamknijDokument", "Wyceń/zakończ dokument"},
        {"PokazKlienta", "Pokaż k&lienta"},
        {"PokazWszystkieDokumenty", "Pokaż wszystkie &dokumenty"},
        {"ZmienKategorie", "&Zmień kategorię"},
        {"ZZaplacone", "&Zapłacone"},
        {"N35", " "},
        {"brak1", "brak"},
        {"Info", "Podpowiedzi"},
        {"Otw3", "Otwórz podobny dokument"},
        {"WyslijZlecenie", "Wyślij zlecenie pocztą"},
    };
    // The expected captions contain non-ASCII letters, so they are decoded from UTF-8 before being
    // compared.
    for (const Caption& c : captionsOf) EXPECT_EQ(item(c.name)->text(), QString::fromUtf8(c.caption)) << c.name;
    // For a submenu, the caption is the menu's title rather than an action's text.
    EXPECT_EQ(main->Zaplata->title(), "Za&płata");
    EXPECT_EQ(item("Pomoc1")->shortcut(), QKeySequence(Qt::Key_F1));
    // Only these seven items are required to have a picture. The other items are not checked here.
    for (const char* n : {"FNowyKlient", "FunkcjeNoweZlecenie", "Odmowat1", "EdytujDokument", "Szukaj", "N31", "www"})
        EXPECT_FALSE(item(n)->icon().isNull()) << n;
    // The hints the menu design gives; every other item has a hint of its own.
    const Caption hints[] = {
        {"FNowyKlient", "Nowy klient"},
        {"ZmieDaneZlecenia", "Zmiana danych zlecenia"},
        {"ZamknijDokument", "Zakończ dokument"},
        {"PodgladRepertorium", "Podgląd danych z repertorium"},
        {"DrukujRepertorium", "Wydruk danych z repertorium"},
        {"Nowezlecenietlumaczeniaustnego1", "Nowe zlecenia tłumaczenia ustnego"},
        {"Odmowat1", "Odmowa tłumaczenia"},
        {"ZalacznikiZlecenia", "Pokaż załączniki zlecenia"},
    };
    for (const Caption& h : hints) EXPECT_EQ(item(h.name)->toolTip(), QString::fromUtf8(h.caption)) << h.name;
    // The lambda is held in a std::function so that it can call itself for submenus.
    // QAction::toolTip() falls back to the item's text when no hint has been set, so this check
    // only catches items that have neither a hint nor text.
    std::function<void(QMenu*)> hinted = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
            }
            if (a->menu()) hinted(a->menu());
        }
    };
    // This assumes every menu-bar action carries a menu; a null menu would be dereferenced inside
    // hinted.
    for (QAction* a : main->menuBar()->actions()) hinted(a->menu());
    // The orders and register pages show the pictures of an open order and an open entry.
    EXPECT_EQ(main->System->tabIcon(main->System->indexOf(main->Zlecenia)).cacheKey(), main->ImageList(3).cacheKey());
    EXPECT_EQ(main->System->tabIcon(main->System->indexOf(main->Repertorium)).cacheKey(),
              main->ImageList(1).cacheKey());
    // Only the eight top-level menus are listed here, because expectTidySeparators reaches their
    // submenus by recursion.
    for (QMenu* m : {main->MenuPlik, main->MenuKlienci, main->MenuZlecenia, main->MenuRepertorium, main->MenuPrzeglad,
                     main->MenuRozliczenia, main->MenuZasoby, main->MenuPomoc})
        expectTidySeparators(m);
}

// Checks the entry lists and separators of the popups and their submenus, a few captions, and the
// context-menu policy of the widgets that own the popups.
TEST_F(MenuTest, PopupMenusHaveTheirItems) {
    start();
    struct Popup {
        QMenu* menu;
        QStringList items;
    };
    // The hidden file and mail items, and the hidden separator that follows them, appear in the
    // orders popup in the same place as in the orders menu.
    const Popup popups[] = {
        {main->KlientPopUp,
         {"Nowezlecenie2", "ZlecenieTlumaczeniaUstnego", "OdmowaTlumaczenia", "-", "Nowyklient1", "Zmiedaneklienta1",
          "Usuklienta1", "-", "Pokazleceniategoklienta1", "Pokadokumentytegoklienta1"}},
        {main->ZleceniePopUp,
         {"Nowezlecenie1", "Zlecenietumaczeniaustnego1", "Odmowatumaczenia1", "-", "ZlecenieRaport2",
          "ZWczytajZlecenieZPliku(h)", "ZZapiszZlecenieDoPliku(h)", "ZWyslijZlecenie(h)", "-(h)", "Zmiedanezlecenia1",
          "ZUsunZlecenie", "Dodajdokumentdozlecenia2", "ZalacznikiZlecenia2", "-", "Pokaklienta1", "Dokumentyzlecenia1",
          "Zapata1", "Rozliczenia1"}},
        {main->RepertoriumPopUp,
         {"Otw1",
          "Drukuj1",
          "Zamknijdokument1",
          "DrukujiZakocz1",
          "Flaga1",
          "-",
          "Zmiewpiswrepertorium1",
          "Wykrelwpiszrepertorium1",
          "UsunWpisZRepertorium",
          "ZapiszDokumentJako1",
          "WyslijDokument1(h)",
          "-",
          "Nowezlecenie3",
          "Zlecenietumaczeniaustnego2",
          "Odmowatumaczenia2",
          "-",
          "Pokaklienta2",
          "Pokazleceniaklienta1",
          "ZalacznikiZleceniaClick1",
          "-",
          "Repertorium1",
          "Drukujrepertorium1"}},
        {main->KategoriaPopUp, {"Dodaj", "Zmie1", "-", "Usun"}},
        {main->RodzajPopUp, {"Nowyrodzaj1", "Zmierodzaj1", "-", "Usurodzaj1", "-", "Edytujdokumentreferencyjny1"}},
        {main->InnePopUp, {"Otw2", "Wykorzystaj1"}},
        {main->ZlecenieRaport2, {"RaportPokaz2", "ZlecenieDrukuj2"}},
        {main->Zapata1, {"Zapacone1", "Niezapacone1"}},
        {main->Rozliczenia1, {"WystawFakture1", "WystawRachunek1"}},
    };
    // The ASSERT comes before SCOPED_TRACE because the trace dereferences the menu.
    for (const Popup& p : popups) {
        ASSERT_NE(p.menu, nullptr);
        SCOPED_TRACE(p.menu->objectName().toStdString());
        EXPECT_EQ(entries(p.menu), p.items);
        expectTidySeparators(p.menu);
    }
    // Only the count is checked here. It is eight, matching the eight entries of Flaga2 (N31 to
    // N37 and brak1).
    EXPECT_EQ(main->Flaga1->actions().size(), 8);
    EXPECT_EQ(item("UsunWpisZRepertorium")->text(), "Usun wpis z repertorium");
    EXPECT_EQ(item("DrukujiZakocz1")->text(), "Zakończ i Drukuj");
    // The grids own their popups.
    for (QWidget* owner :
         {static_cast<QWidget*>(main->GKlient), static_cast<QWidget*>(main->GZlecenie),
          static_cast<QWidget*>(main->GRepertorium), main->PanelInformacji, static_cast<QWidget*>(main->GInne)})
        EXPECT_EQ(owner->contextMenuPolicy(), Qt::CustomContextMenu) << owner->objectName().toStdString();
}

// Checks which buttons are on the toolbar, and how the linked buttons copy the hint, caption and
// picture of their items. The last part checks that a click runs the item only while the item is
// enabled.
TEST_F(MenuTest, ToolbarButtonsTakeTheirItemsWithoutAcceleratorsAndRunOnlyWhileTheItemIsEnabled) {
    start();
    QStringList names;
    // Only direct children that are named QToolButtons are collected. The check below uses
    // contains, so extra buttons do not fail the test.
    for (QObject* o : main->ToolBar1->children())
        if (auto* b = qobject_cast<QToolButton*>(o); b && !b->objectName().isEmpty()) names << b->objectName();
    for (const char* n : {"ToolButton21", "ToolButton20", "ToolButton3", "ToolButton1", "ToolButton4", "ToolButton9",
                          "ToolButton11", "ToolButton12", "ToolButton19", "ToolButton16", "ToolButton17",
                          "ToolButton18", "ToolButton5", "ToolButton6", "ToolButton7", "ToolButton14", "ToolButton15"})
        EXPECT_TRUE(names.contains(n)) << n;
    struct Link {
        const char* button;
        const char* item;
        const char* hint;
    };
    const Link links[] = {
        {"ToolButton3", "FunkcjeNoweZlecenie", "Nowe zlecenie"},
        {"ToolButton1", "Nowezlecenietlumaczeniaustnego1", "Nowe zlecenia tłumaczenia ustnego"},
        {"ToolButton4", "Odmowat1", "Odmowa tłumaczenia"},
        {"ToolButton16", "PokazWszystkichKlientow", "Pokaż wszystkich klientów"},
        {"ToolButton17", "PokazWszystkieZlecenia", "Pokaż wszystkie zlecenia"},
        {"ToolButton18", "PokazWszystkieDokumenty", "Pokaż wszystkie dokumenty"},
        {"ToolButton5", "PokazKlienta", "Pokaż dane klienta"},
        {"ToolButton6", "PokazZlecenia", "Pokaż dane zlecenia"},
        {"ToolButton7", "PokazDokumenty", "Pokaż dokumenty"},
        {"ToolButton14", "Szukaj", "Szukaj wg kryteriow"},
        {"ToolButton15", "CzyscKryteriaSzukania", "Usuń kryteria szukania"},
    };
    for (const Link& l : links) {
        SCOPED_TRACE(l.button);
        // The ASSERT stops the test on a missing button, because b is dereferenced below.
        QToolButton* b = main->ToolButton(l.button);
        ASSERT_NE(b, nullptr);
        QAction* a = item(l.item);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(l.hint));
        // The item's caption without its accelerator: the Alt keys act through the menus only.
        EXPECT_EQ(b->text(), QString(a->text()).remove(QLatin1Char('&')));
        // Matching cache keys mean the button shows the same icon contents as the item.
        EXPECT_EQ(b->icon().cacheKey(), a->icon().cacheKey());
    }
    // These buttons have no linked item in the table above, so the test only requires that each
    // one has some hint.
    for (const char* n :
         {"ToolButton21", "ToolButton20", "ToolButton9", "ToolButton11", "ToolButton12", "ToolButton19"})
        EXPECT_FALSE(main->ToolButton(n)->toolTip().isEmpty()) << n;
    EXPECT_EQ(main->ToolButton("ToolButton12")->toolTip(), "Zakończ dokument");

    // "Pokaż k&lienta" is disabled by opening "Przegląd" on the clients page: its button stays
    // enabled but runs nothing.
    int runs = 0;
    QObject::connect(main->PokazKlienta, &QAction::triggered, [&] { ++runs; });
    main->ToolButton("ToolButton5")->click();
    EXPECT_EQ(runs, 1);
    page(main->Klienci);
    open(main->MenuPrzeglad);
    // This is an ASSERT because the next two checks prove nothing unless the item really is
    // disabled.
    ASSERT_FALSE(main->PokazKlienta->isEnabled());
    EXPECT_TRUE(main->ToolButton("ToolButton5")->isEnabled());
    main->ToolButton("ToolButton5")->click();
    EXPECT_EQ(runs, 1);
    // Opening Przegląd on the orders page enables the item again, so the same button's click runs
    // it once more.
    page(main->Zlecenia);
    open(main->MenuPrzeglad);
    main->ToolButton("ToolButton5")->click();
    EXPECT_EQ(runs, 2);
}

// Checks that every shown item is enabled before any menu has opened. Then, after each menu has
// been opened on each page, it checks that the separators are still tidy and the listed items are
// still hidden.
TEST_F(MenuTest, ItemsAreEnabledUntilTheirMenuFirstOpensAndHiddenOnesStayHidden) {
    start();
    std::function<void(QMenu*)> allEnabled = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            // (A hidden item is never shown, so it is never enabled either.)
            if (!a->isSeparator() && a->isVisible()) {
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            }
            if (a->menu()) allEnabled(a->menu());
        }
    };
    // No menu has been opened yet at this point, so no opening handler has run.
    for (QAction* a : main->menuBar()->actions()) allEnabled(a->menu());
    for (QMenu* m : {main->KlientPopUp, main->ZleceniePopUp, main->RepertoriumPopUp, main->KategoriaPopUp,
                     main->RodzajPopUp, main->InnePopUp})
        allEnabled(m);
    const char* hidden[] = {"WczytajZlecenieZPliku",  "ZapiszZlecenieDoPliku",  "WyslijZlecenie",  "WyslijDokument",
                            "ZWczytajZlecenieZPliku", "ZZapiszZlecenieDoPliku", "ZWyslijZlecenie", "WyslijDokument1"};
    // Both lists are loaded once, before the pages are walked, so the handlers see rows on every
    // page.
    openOrders(main);
    openRegister(main);
    // MenuRozliczenia and MenuPomoc are not opened in this loop. The hidden items are checked
    // again after the menus of each page have opened.
    for (QWidget* p :
         {main->Klienci, main->Zlecenia, main->Repertorium, main->Statystyka, main->Tlumacz, main->Ustawienia}) {
        page(p);
        for (QMenu* m : {main->MenuPlik, main->MenuKlienci, main->MenuZlecenia, main->MenuRepertorium,
                         main->MenuPrzeglad, main->MenuZasoby, main->KlientPopUp, main->ZleceniePopUp,
                         main->RepertoriumPopUp, main->KategoriaPopUp, main->RodzajPopUp, main->InnePopUp}) {
            open(m);
            expectTidySeparators(m);
        }
        for (const char* n : hidden) EXPECT_FALSE(item(n)->isVisible()) << n;
    }
}

// For each page, checks which items of the file, clients and view menus are enabled. Then it
// checks how an empty client list affects the clients menu and popup.
TEST_F(MenuTest, FileClientsAndViewMenusFollowThePage) {
    start();
    openOrders(main);
    openRegister(main);
    // The client list is loaded with every client, so it holds the one seeded row.
    main->QKlient->SQL.Clear();
    main->QKlient->SQL.Add("SELECT * FROM Klient");
    main->QKlient->Open();
    struct Case {
        QWidget* page;
        QStringList plik, klienci, przeglad;
    };
    // Each page that has a list disables its own "show" item. Klienci loses PokazKlienta, Zlecenia
    // loses PokazZlecenia and Repertorium loses PokazDokumenty. The other three pages disable all
    // five of these items.
    const Case cases[] = {
        {main->Klienci,
         {},
         {"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"},
         {"PokazZlecenia", "PokazDokumenty", "Szukaj", "CzyscKryteriaSzukania"}},
        {main->Zlecenia, {}, {}, {"PokazKlienta", "PokazDokumenty", "Szukaj", "CzyscKryteriaSzukania"}},
        {main->Repertorium,
         {"PodgladRepertorium", "DrukujRepertorium"},
         {},
         {"PokazKlienta", "PokazZlecenia", "Szukaj", "CzyscKryteriaSzukania"}},
        {main->Statystyka, {}, {}, {}},
        {main->Tlumacz, {}, {}, {}},
        {main->Ustawienia, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->objectName().toStdString());
        page(c.page);
        // All three menus are reopened after each page change. Each menu sets its items only when
        // it opens, so reading without reopening would show the previous page's state.
        open(main->MenuPlik);
        open(main->MenuKlienci);
        open(main->MenuPrzeglad);
        EXPECT_EQ(enabled({"PodgladRepertorium", "DrukujRepertorium"}), c.plik);
        EXPECT_EQ(enabled({"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"}), c.klienci);
        EXPECT_EQ(enabled({"PokazKlienta", "PokazZlecenia", "PokazDokumenty", "Szukaj", "CzyscKryteriaSzukania"}),
                  c.przeglad);
        // Items not named in a rule are never disabled.
        EXPECT_EQ(enabled({"PlikArchiwizujDane", "PlikZakoncz", "PokazWszystkichKlientow", "PokazWszystkieZlecenia",
                           "PokazWszystkieDokumenty"})
                      .size(),
                  5);
    }
    // An empty client list disables changing and deleting clients, not adding one.
    main->QKlient->Close();
    page(main->Klienci);
    open(main->MenuKlienci);
    open(main->KlientPopUp);
    EXPECT_EQ(enabled({"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"}), QStringList{"FNowyKlient"});
    EXPECT_EQ(enabled({"Zmiedaneklienta1", "Usuklienta1", "Nowyklient1"}), QStringList{"Nowyklient1"});
}

// Checks that the order items in the orders menu and popup follow the kind of the current order,
// the current page and whether the order list has rows.
TEST_F(MenuTest, OrdersMenuAndPopupFollowTheKindOfTheCurrentOrder) {
    start();
    openOrders(main);
    // (The hidden file and mail items are never shown: their state is not seen.)
    const std::initializer_list<const char*> menuItems = {"ZmieDaneZlecenia", "UsunZlecenie", "DodajDokumentDoZlecenia",
                                                          "ZalacznikiZlecenia"};
    const std::initializer_list<const char*> popupItems = {"Zmiedanezlecenia1", "ZUsunZlecenie",
                                                           "Dodajdokumentdozlecenia2", "ZalacznikiZlecenia2"};
    // These are QStringList copies of the item lists above, for comparison with the result of
    // enabled, which keeps the argument order.
    const QStringList all = {"ZmieDaneZlecenia", "UsunZlecenie", "DodajDokumentDoZlecenia", "ZalacznikiZlecenia"};
    const QStringList allPopup = {"Zmiedanezlecenia1", "ZUsunZlecenie", "Dodajdokumentdozlecenia2",
                                  "ZalacznikiZlecenia2"};
    page(main->Zlecenia);
    struct Case {
        int id; // the current order
        int kind;
    };
    // Each case pairs an order id with the Rodzaj seeded for that order in SetUp. Kind 1 enables
    // all four items, while kinds 2 and 3 leave only the change and delete items on.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.kind);
        // The current row is moved to the given order before the menus open, so their handlers see
        // that order.
        main->QZlecenia->SetRecNo(rowOf(main->QZlecenia, "id_zlecenie", c.id));
        open(main->MenuZlecenia);
        open(main->ZleceniePopUp);
        if (c.kind == 1) {
            EXPECT_EQ(enabled(menuItems), all);
            EXPECT_EQ(enabled(popupItems), allPopup);
        } else {
            EXPECT_EQ(enabled(menuItems), (QStringList{"ZmieDaneZlecenia", "UsunZlecenie"}));
            EXPECT_EQ(enabled(popupItems), (QStringList{"Zmiedanezlecenia1", "ZUsunZlecenie"}));
        }
        // A submenu is enabled or disabled through its menuAction.
        EXPECT_TRUE(main->Zaplata->menuAction()->isEnabled());
        EXPECT_TRUE(main->Rozliczenia2->menuAction()->isEnabled());
        EXPECT_TRUE(main->ZlecenieRaport->menuAction()->isEnabled());
        EXPECT_TRUE(main->Zapata1->menuAction()->isEnabled());
    }
    // Another page: the order commands of the menu are off, the popup still follows the list.
    page(main->Repertorium);
    open(main->MenuZlecenia);
    EXPECT_TRUE(enabled(menuItems).isEmpty());
    EXPECT_FALSE(main->Zaplata->menuAction()->isEnabled());
    EXPECT_FALSE(main->ZlecenieRaport->menuAction()->isEnabled());
    // The new-order and refusal items stay on even when the page is not the orders page.
    EXPECT_EQ(enabled({"FunkcjeNoweZlecenie", "FunkcjeNoweZlecenie1", "Odmowat1"}).size(), 3);
    // An empty order list disables "Usuń zlecenie" in the popup; an order in the list enables it.
    page(main->Zlecenia);
    // The seeded order ids are 1 to 3, so this filter leaves the list with no rows.
    openOrders(main, "AND Zlecenie.id_zlecenie=0");
    open(main->ZleceniePopUp);
    EXPECT_TRUE(enabled(popupItems).isEmpty());
    EXPECT_FALSE(main->Zapata1->menuAction()->isEnabled());
    // Reloading without the filter brings the rows back. The popup has to be opened again to
    // update its items.
    openOrders(main);
    open(main->ZleceniePopUp);
    EXPECT_TRUE(item("ZUsunZlecenie")->isEnabled());
}

// Checks the two billing items of the menu and the popup for different pages, with and without
// rows in the order list.
TEST_F(MenuTest, BillingItemsFollowThePageAndTheOrderList) {
    start();
    openOrders(main);
    openRegister(main);
    struct Case {
        QWidget* page;
        bool orders; // the order list has rows
        QStringList menu, popup;
    };
    const QStringList both = {"WystawFakture", "WystawRachunek"};
    const QStringList bothPopup = {"WystawFakture1", "WystawRachunek1"};
    // The popup follows only whether the order list has rows. The menu additionally requires the
    // orders page.
    const Case cases[] = {
        {main->Zlecenia, true, both, bothPopup},
        // On the register page the menu's items are off even while orders exist.
        {main->Repertorium, true, {}, bothPopup},
        {main->Klienci, true, {}, bothPopup},
        {main->Zlecenia, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->objectName().toStdString() + (c.orders ? " with orders" : " without orders"));
        page(c.page);
        // The list is reloaded in every case, so each case starts from its own rows rather than
        // the previous case's.
        if (c.orders) openOrders(main);
        else openOrders(main, "AND Zlecenie.id_zlecenie=0");
        open(main->MenuRozliczenia);
        open(main->Rozliczenia1);
        EXPECT_EQ(enabled({"WystawFakture", "WystawRachunek"}), c.menu);
        EXPECT_EQ(enabled({"WystawFakture1", "WystawRachunek1"}), c.popup);
    }
}

// Checks the register items for an open entry, a closed entry, an empty list and a page other than
// the register.
TEST_F(MenuTest, RegisterMenuAndPopupFollowTheListAndTheEntryState) {
    start();
    const std::initializer_list<const char*> entryItems = {"EdytujDokument",
                                                           "DrukujDokument",
                                                           "ZamknijDokument",
                                                           "DrukujZakonczDokument",
                                                           "ZmienDokumentWRepertorium",
                                                           "WykreslWpis",
                                                           "UsunWpis",
                                                           "ZapiszDokumentJako",
                                                           "Otw3"};
    // This list has eight popup items; it leaves out the flags submenu, Flaga1, which is checked
    // separately.
    const std::initializer_list<const char*> popupItems = {
        "Zmiewpiswrepertorium1", "Wykrelwpiszrepertorium1", "Otw1", "Drukuj1", "Zamknijdokument1", "DrukujiZakocz1",
        "UsunWpisZRepertorium",  "ZapiszDokumentJako1"};
    page(main->Repertorium);
    openRegister(main);
    // rowOf gives the row of entry 10 (Zamkniete 0), and SetRecNo makes it the current row before
    // the menus open.
    main->QRepertorium->SetRecNo(rowOf(main->QRepertorium, "id_repertorium", 10)); // open entry
    open(main->MenuRepertorium);
    open(main->RepertoriumPopUp);
    open(main->InnePopUp);
    EXPECT_EQ(enabled(entryItems).size(), 9);
    EXPECT_TRUE(main->Flaga2->menuAction()->isEnabled());
    EXPECT_TRUE(item("Wykorzystaj")->isEnabled());
    EXPECT_TRUE(item("Wykorzystaj1")->isEnabled());
    EXPECT_EQ(enabled(popupItems).size(), 8);
    EXPECT_TRUE(main->Flaga1->menuAction()->isEnabled());
    // Entry 11 has Zamkniete 1. RepertoriumPopUp is not reopened after this, so only the menu and
    // InnePopUp are checked for the closed entry.
    main->QRepertorium->SetRecNo(rowOf(main->QRepertorium, "id_repertorium", 11)); // closed entry
    open(main->MenuRepertorium);
    open(main->InnePopUp);
    // All nine entry items stay on for a closed entry. Only Wykorzystaj and Wykorzystaj1 go off,
    // while Otw2 stays on.
    EXPECT_EQ(enabled(entryItems).size(), 9);
    EXPECT_FALSE(item("Wykorzystaj")->isEnabled());
    EXPECT_FALSE(item("Wykorzystaj1")->isEnabled());
    EXPECT_TRUE(item("Otw2")->isEnabled());
    // An empty list disables every entry command, the flags too.
    openRegister(main, "AND Repertorium.id_repertorium=0");
    open(main->MenuRepertorium);
    open(main->RepertoriumPopUp);
    EXPECT_TRUE(enabled(entryItems).isEmpty());
    EXPECT_FALSE(item("Wykorzystaj")->isEnabled());
    EXPECT_FALSE(main->Flaga2->menuAction()->isEnabled());
    EXPECT_TRUE(enabled(popupItems).isEmpty());
    EXPECT_FALSE(main->Flaga1->menuAction()->isEnabled());
    // These four items do not depend on the entries, so all of them stay on with an empty list.
    EXPECT_EQ(enabled({"Nowezlecenie3", "Pokaklienta2", "Repertorium1", "Drukujrepertorium1"}).size(), 4);
    // With rows, but on another page, the menu is off.
    openRegister(main);
    page(main->Klienci);
    open(main->MenuRepertorium);
    EXPECT_TRUE(enabled(entryItems).isEmpty());
}

// Checks which resource items are enabled on each page. Then it checks the dictionary popups, and
// the client items carried by this menu.
TEST_F(MenuTest, ResourcesMenuAndDictionaryPopupsFollowThePageAndTheDictionaries) {
    start();
    struct Case {
        QWidget* page;
        QStringList enabledItems;
    };
    const std::initializer_list<const char*> items = {"NowaKategoria",        "ZmienKategorie",   "UsunKategorie",
                                                      "NowyRodzaj",           "ZmienRodzaj",      "UsunRodzaj",
                                                      "DokumentReferencyjny", "ZmienDaneTlumacza"};
    // start() has inserted one category and one language, so the change and delete items can be
    // on. On Tlumacz only ZmienDaneTlumacza is on.
    const Case cases[] = {
        {main->Ustawienia,
         {"NowaKategoria", "ZmienKategorie", "UsunKategorie", "NowyRodzaj", "ZmienRodzaj", "UsunRodzaj",
          "DokumentReferencyjny", "ZmienDaneTlumacza"}},
        {main->Tlumacz, {"ZmienDaneTlumacza"}},
        {main->Klienci, {}},
        {main->Statystyka, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->objectName().toStdString());
        page(c.page);
        open(main->MenuZasoby);
        EXPECT_EQ(enabled(items), c.enabledItems);
    }
    // After the loop the page is still Statystyka, and all seven items come out enabled, so these
    // popups do not depend on the page.
    open(main->KategoriaPopUp);
    open(main->RodzajPopUp);
    EXPECT_EQ(enabled(
                  {"Dodaj", "Zmie1", "Usun", "Nowyrodzaj1", "Zmierodzaj1", "Usurodzaj1", "Edytujdokumentreferencyjny1"})
                  .size(),
              7);
    // "Zasoby" on the clients page also carries the rule of the clients menu.
    main->QKlient->SQL.Clear();
    main->QKlient->SQL.Add("SELECT * FROM Klient");
    main->QKlient->Open();
    page(main->Klienci);
    open(main->MenuZasoby);
    EXPECT_EQ(enabled({"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"}).size(), 3);
    page(main->Ustawienia);
    open(main->MenuZasoby);
    EXPECT_TRUE(enabled({"FNowyKlient", "FZmienDaneKlienta", "FUsunKlienta"}).isEmpty());
}

// Without the dictionary rows, only the items that add a new entry stay on, in both the menu and
// the popups.
TEST_F(MenuTest, EmptyDictionariesDisableTheirChangeAndDeleteCommands) {
    // No Kategoria or Jezyk row is inserted, so both dictionaries are empty when the program
    // starts.
    start(/*withDictionaries*/ false);
    page(main->Ustawienia);
    open(main->MenuZasoby);
    open(main->KategoriaPopUp);
    open(main->RodzajPopUp);
    // ZmienDaneTlumacza is left out here, because this test only covers the dictionary items.
    EXPECT_EQ(enabled({"NowaKategoria", "ZmienKategorie", "UsunKategorie", "NowyRodzaj", "ZmienRodzaj", "UsunRodzaj",
                       "DokumentReferencyjny"}),
              (QStringList{"NowaKategoria", "NowyRodzaj"}));
    EXPECT_EQ(enabled({"Dodaj", "Zmie1", "Usun", "Nowyrodzaj1", "Zmierodzaj1", "Usurodzaj1",
                       "Edytujdokumentreferencyjny1"}),
              (QStringList{"Dodaj", "Nowyrodzaj1"}));
}

} // namespace
