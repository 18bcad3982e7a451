// The main window's shell: the main menu, the toolbar, the popup menus of the grids and the
// enabling of their items; the status bar with its drawn panels and the clock; the general
// part of the settings page; the archiving command, help, the tips and the about window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>
#include <vector>
#include "app/ImageList.h"
#include "app/ProgramKey.h"
#include "app/UInformacje.h"
#include "app/URepertorium.h"
#include "app/UShortInfo.h"
#include "app/UStatusBar.h"
#include "billing/Integracja.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/Tag.h"

namespace {

// The program's web page: the caption of the item `www` and the page it opens.
constexpr char kWww[] = "https://travenko.example.org/";

// Sets a radio button as the original toolkit does: checking it runs its click handler,
// unchecking it runs nothing (and is possible also for the checked button of its group).
template <typename Fn>
void setRadio(QRadioButton* button, bool checked, Fn&& handler) {
    // Leaves at once when the button already shows the wanted state, so no handler runs and a
    // repeated call changes nothing. For example, when iRachunki is already checked and the stored
    // value is true, nothing happens.
    if (button->isChecked() == checked) return;
    if (checked) {
        // Checking goes through the same platform::setCheckedAndCall helper that UstawieniaShow
        // uses for its check boxes, so a radio button and a check box load in the same way and
        // both run their handler.
        platform::setCheckedAndCall(button, true, std::forward<Fn>(handler));
        return;
    }
    // The blocker holds back the button's signals while it is unchecked. The toggled connections
    // made in BuildShell therefore see nothing. The blocker is released when the function returns.
    const QSignalBlocker block(button);
    // Qt does not let the checked button of an auto-exclusive group be unchecked. Turning
    // exclusivity off for this one call lets both buttons of the pair end up unchecked, which
    // happens when the store holds false for both.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity is turned back on, so later clicks by the user behave as a radio group again.
    button->setAutoExclusive(true);
}

// ---- the command table ------------------------------------------------------------------------

using T = TRepertoriumTlumacza;
using Handler = void (T::*)();
using MenuMember = QMenu* T::*;
using ItemMember = QAction* T::*;

// What a row of the command table asks for beyond its caption, picture and hint.
enum Flags : unsigned {
    // The flags are bits combined with |. kShown is zero and stands for no flag, so it is the
    // default in every factory.
    kShown = 0,
    // Used for items and separators. buildMenus still creates such an action, stores it in its
    // member and makes it invisible, so the enabling methods can set it like any other item.
    kHidden = 1,    // built but never shown
    kCheckable = 2, // carries a check mark
    // buildMenus also adds the action to the window itself, so its shortcut works while the menu
    // is closed.
    kKeyF1 = 4,     // F1 runs it anywhere in the main window
};

// One row of a command table. The rows are read in order: a menu row starts a menu of the
// menu bar, a popup row a popup menu; the rows after it fill that menu. A submenu row adds a
// submenu to the menu being filled and the rows after it fill the submenu, up to an end row.
struct Command {
    // The kind decides which fields buildMenus reads. End reads none, Separator reads only flags,
    // Like reads namesake instead of image, hint and handler.
    enum Kind { Menu, Popup, Submenu, End, Item, Like, Separator };
    Kind kind;
    // A pointer to a QMenu* member of the window. buildMenus writes the new menu through it, and
    // the Popup case reads it back at once to start filling.
    MenuMember menu = nullptr; // Menu, Popup, Submenu: where the window keeps it
    // May be null only for rows no code names: the action is still created and added, but it is
    // stored nowhere.
    ItemMember item = nullptr; // Item, Like: where the window keeps it (none for an item no code names)
    // Becomes the objectName of the action or menu, and for menus and submenus also of the menu's
    // own action.
    const char* name = nullptr;
    const char* caption = nullptr; // UTF-8
    int image = -1;                // in the image list; -1 none
    // A null hint gives the caption without its accelerator. For example "Zapisz zlecenie do
    // pliku" is used as it stands, and "Zako&ńcz" would give "Zakończ".
    const char* hint = nullptr;    // none: the caption without its accelerator
    // Open handlers are connected to aboutToShow, so the enabling methods refresh the items each
    // time before the menu becomes visible.
    Handler handler = nullptr;     // Item: its command; Menu, Popup, Submenu: run each time it opens
    // Read through the window while popups are built. The namesake must therefore already be
    // stored, which holds because BuildShell builds the main menu before the popups.
    ItemMember namesake = nullptr; // Like: the main-menu item whose picture, hint and command it takes
    unsigned flags = kShown;
};

// A member and its objectName, written once.
#define NAMED(member) &T::member, #member

// Each factory fills only the fields its kind uses and leaves the rest at the member defaults.
// This keeps the tables below constexpr arrays.
constexpr Command menu(MenuMember m, const char* name, const char* caption, Handler onOpen) {
    return {.kind = Command::Menu, .menu = m, .name = name, .caption = caption, .handler = onOpen};
}
// Popup rows have no caption, because buildMenus creates the popup as a free QMenu owned by the
// window.
constexpr Command popup(MenuMember m, const char* name, Handler onOpen) {
    return {.kind = Command::Popup, .menu = m, .name = name, .handler = onOpen};
}
// onOpen defaults to null, and connectCommand then connects nothing, so the submenu gets no open
// handler.
constexpr Command submenu(MenuMember m, const char* name, const char* caption, int image, Handler onOpen = nullptr) {
    return {.kind = Command::Submenu, .menu = m, .name = name, .caption = caption, .image = image, .handler = onOpen};
}
// An End row closes the innermost open submenu. Every Submenu row needs exactly one matching End
// row.
constexpr Command end() { return {.kind = Command::End}; }
constexpr Command item(ItemMember a, const char* name, const char* caption, int image, const char* hint, Handler h,
                       unsigned flags = kShown) {
    // flags defaults to kShown, so only rows that pass kHidden, kCheckable or kKeyF1 differ from a
    // plain visible item.
    return {.kind = Command::Item,
            .item = a,
            .name = name,
            .caption = caption,
            .image = image,
            .hint = hint,
            .handler = h,
            .flags = flags};
}
// A popup item that runs a main-menu item's command, with that item's picture and hint.
constexpr Command like(ItemMember a, const char* name, const char* caption, ItemMember namesake,
                       unsigned flags = kShown) {
    // Image, hint and handler stay empty: buildMenus copies the icon and tooltip from the namesake
    // and looks up its command with commandOf.
    return {.kind = Command::Like, .item = a, .name = name, .caption = caption, .namesake = namesake, .flags = flags};
}
// A separator can be hidden, as the one after the hidden file and mail items is.
constexpr Command separator(unsigned flags = kShown) { return {.kind = Command::Separator, .flags = flags}; }

// The main menu, as the menu bar shows it.
constexpr Command kMainMenu[] = {
    menu(&T::MenuPlik, "Plik", "&Plik", &T::PlikClick),
    item(NAMED(PlikArchiwizujDane), "&Archiwizuj dane", app::imgArchiwizuj, "Archiwizacja danych",
         &T::PlikArchiwizujDaneClick),
    separator(),
    item(NAMED(PodgladRepertorium), "Podgląd &repertorium", app::imgPodglad, "Podgląd danych z repertorium",
         &T::PodgladRepertoriumClick),
    item(NAMED(DrukujRepertorium), "&Drukuj repertorium", app::imgDrukuj, "Wydruk danych z repertorium",
         &T::DrukujRepertoriumClick),
    separator(),
    item(NAMED(PlikZakoncz), "Zako&ńcz", app::imgZakoncz, "Zakończ pracę z programem", &T::PlikZakonczClick),

    menu(&T::MenuKlienci, "Klienci1", "Klienci", &T::Klienci1Click),
    item(NAMED(FNowyKlient), "Nowy klient", app::imgNowyKlient, "Nowy klient", &T::FNowyKlientClick),
    item(NAMED(FZmienDaneKlienta), "Zmień dane klienta", app::imgZmienKlienta, "Zmiana danych klienta",
         &T::FZmienDaneKlientaClick),
    item(NAMED(FUsunKlienta), "Usuń klienta", app::imgUsunKlienta, "Usunięcie klienta", &T::FUsunKlientaClick),

    menu(&T::MenuZlecenia, "Funkcje", "&Zlecenia", &T::FunkcjeClick),
    item(NAMED(FunkcjeNoweZlecenie1), "Nowe zlecenie (1 dokument)", app::imgNoweZlecenie1,
         "Nowe zlecenie z jednym dokumentem", &T::FunkcjeNoweZlecenie1Click),
    item(NAMED(FunkcjeNoweZlecenie), "&Nowe zlecenie", app::imgNoweZlecenie, "Nowe zlecenie",
         &T::FunkcjeNoweZlecenieClick),
    item(NAMED(Nowezlecenietlumaczeniaustnego1), "Zlecenie tłumaczenia &ustnego", app::imgUstneOtwarte,
         "Nowe zlecenia tłumaczenia ustnego", &T::Nowezlecenietlumaczeniaustnego1Click),
    item(NAMED(Odmowat1), "&Odmowa tłumaczenia", app::imgOdmowa, "Odmowa tłumaczenia", &T::Odmowat1Click),
    separator(),
    submenu(NAMED(ZlecenieRaport), "Raport zleceń", app::imgRaport),
    item(NAMED(RaportZlecenPokaz), "Pokaż", app::imgPodglad, "Podgląd raportu zleceń", &T::RaportZlecenPokazClick),
    item(NAMED(RaportZlecenDrukuj), "Drukuj", app::imgDrukuj, "Drukuj raport zleceń", &T::RaportZlecenDrukujClick),
    end(),
    item(NAMED(WczytajZlecenieZPliku), "Wczytaj zlecenie z pliku", app::imgWczytaj, nullptr,
         &T::WczytajZlecenieZPlikuClick, kHidden),
    item(NAMED(ZapiszZlecenieDoPliku), "Zapisz zlecenie do pliku", app::imgZapiszDoPliku, nullptr,
         &T::ZapiszZlecenieDoPlikuClick, kHidden),
    item(NAMED(WyslijZlecenie), "Wyślij zlecenie pocztą", app::imgWyslij, nullptr, &T::WyslijZlecenieClick, kHidden),
    separator(kHidden),
    item(NAMED(ZmieDaneZlecenia), "Zmień dane zlecenia", app::imgZmienZlecenie, "Zmiana danych zlecenia",
         &T::ZmieDaneZleceniaClick),
    item(NAMED(UsunZlecenie), "Usuń zlecenie", app::imgUsunZlecenie, "Usunięcie zlecenia", &T::UsunZlecenieClick),
    item(NAMED(DodajDokumentDoZlecenia), "Dodaj dokument do zlecenia", app::imgDodajDokument,
         "Dodaj dokument do zlecenia", &T::DodajDokumentDoZleceniaClick),
    item(NAMED(ZalacznikiZlecenia), "Pokaż załączniki zlecenia", app::imgZalaczniki, "Pokaż załączniki zlecenia",
         &T::ZalacznikiZleceniaClick),
    separator(),
    submenu(NAMED(Zaplata), "Za&płata", app::imgZaplata, &T::ZaplataClick),
    item(NAMED(ZZaplacone), "&Zapłacone", -1, "Zlecenie zapłacone", &T::ZZaplaconeClick, kCheckable),
    item(NAMED(ZNieZaplacone), "&Nie zapłacone", -1, "Zlecenie nie zapłacone", &T::ZNieZaplaconeClick, kCheckable),
    end(),
    submenu(NAMED(Rozliczenia2), "Rozliczenia", app::imgRachunek),
    item(NAMED(WystawfakturVAT1), "Wystaw fakturę VAT", app::imgFaktura, "Wystaw fakturę VAT", &T::WystawFaktureClick),
    item(NAMED(Wystawrachunek2), "Wystaw rachunek", app::imgRachunek, "Wystaw rachunek", &T::WystawRachunekClick),
    end(),

    menu(&T::MenuRepertorium, "Edycja", "Repertorium", &T::EdycjaClick),
    item(NAMED(EdytujDokument), "Edytuj dokument", app::imgEdytuj, "Edytuj dokument", &T::EdytujDokumentClick),
    item(NAMED(DrukujDokument), "Drukuj dokument", app::imgDrukuj, "Drukuj dokument", &T::DrukujDokumentClick),
    item(NAMED(ZamknijDokument), "Wyceń/zakończ dokument", app::imgRepertoriumZamkniete, "Zakończ dokument",
         &T::Zamknijdokument1Click),
    item(NAMED(DrukujZakonczDokument), "Drukuj i zakończ dokument", app::imgDrukujZakoncz, "Drukuj i zakończ dokument",
         &T::DrukujZakonczDokumentClick),
    item(NAMED(ZapiszDokumentJako), "Zapisz dokument jako...", app::imgZapiszJako, "Zapisz kopię dokumentu",
         &T::ZapiszDokumentJakoClick),
    item(NAMED(WyslijDokument), "Wyślij dokument", app::imgWyslij, nullptr, &T::WyslijDokumentClick, kHidden),
    submenu(NAMED(Flaga2), "Flaga", app::imgFlaga1),
    item(NAMED(N31), " ", app::imgFlaga1, "Flaga czerwona", &T::N31Click),
    item(NAMED(N32), " ", app::imgFlaga1 + 1, "Flaga pomarańczowa", &T::N32Click),
    item(NAMED(N33), " ", app::imgFlaga1 + 2, "Flaga żółta", &T::N33Click),
    item(NAMED(N34), " ", app::imgFlaga1 + 3, "Flaga zielona", &T::N34Click),
    item(NAMED(N35), " ", app::imgFlaga1 + 4, "Flaga niebieska", &T::N35Click),
    item(NAMED(N36), " ", app::imgFlaga1 + 5, "Flaga błękitna", &T::N36Click),
    item(NAMED(N37), " ", app::imgFlaga1 + 6, "Flaga brązowa", &T::N37Click),
    item(NAMED(brak1), "brak", -1, "Bez flagi", &T::brak1Click),
    end(),
    separator(),
    item(NAMED(ZmienDokumentWRepertorium), "Zmień wpis w repertorium", app::imgZmienWpis, "Zmiana wpisu w repertorium",
         &T::ZmienDokumentWRepertoriumClick),
    item(NAMED(WykreslWpis), "Wykreśl wpis z repertorium", app::imgWykreslWpis, "Wykreślenie wpisu z repertorium",
         &T::WykreslWpisClick),
    item(NAMED(UsunWpis), "Usuń wpis z repertorium", app::imgUsunWpis, "Usunięcie wpisu z repertorium",
         &T::UsunWpisClick),
    separator(),
    item(NAMED(Otw3), "Otwórz podobny dokument", app::imgRepertoriumOtwarte, "Otwórz podobny dokument", &T::Otw2Click),
    item(NAMED(Wykorzystaj), "Wykorzystaj podobny dokument", app::imgWszystkieDokumenty,
         "Zastąp dokument wpisu podobnym dokumentem", &T::WykorzystajClick),

    menu(&T::MenuPrzeglad, "Przeglad", "Przegląd", &T::PrzegladClick),
    item(NAMED(PokazKlienta), "Pokaż k&lienta", app::imgKlient, "Pokaż dane klienta", &T::PokazKlientaClick),
    item(NAMED(PokazZlecenia), "Pokaż zl&ecenie", app::imgZlecenieOtwarte, "Pokaż dane zlecenia",
         &T::PokazZleceniaClick),
    item(NAMED(PokazDokumenty), "Pokaż d&okumenty", app::imgRepertoriumOtwarte, "Pokaż dokumenty",
         &T::PokazDokumentyClick),
    separator(),
    item(NAMED(PokazWszystkichKlientow), "Pokaż wszystkich &klientów", app::imgWszyscyKlienci,
         "Pokaż wszystkich klientów", &T::PokazWszystkichKlientowClick),
    item(NAMED(PokazWszystkieZlecenia), "Pokaż wszystkie &zlecenia", app::imgWszystkieZlecenia,
         "Pokaż wszystkie zlecenia", &T::PokazWszystkieZleceniaClick),
    item(NAMED(PokazWszystkieDokumenty), "Pokaż wszystkie &dokumenty", app::imgWszystkieDokumenty,
         "Pokaż wszystkie dokumenty", &T::PokazWszystkieDokumentyClick),
    separator(),
    item(NAMED(Szukaj), "Szukaj", app::imgSzukaj, "Szukaj wg kryteriow", &T::SzukajClick),
    item(NAMED(CzyscKryteriaSzukania), "Czyść kryteria szukania", app::imgCzyscKryteria, "Usuń kryteria szukania",
         &T::CzyscKryteriaSzukaniaClick),

    menu(&T::MenuRozliczenia, "Rozliczenia", "Rozliczenia", &T::RozliczeniaClick),
    item(NAMED(WystawFakture), "Wystaw fakturę VAT", app::imgFaktura, "Wystaw fakturę VAT", &T::WystawFaktureClick),
    item(NAMED(WystawRachunek), "Wystaw rachunek", app::imgRachunek, "Wystaw rachunek", &T::WystawRachunekClick),

    menu(&T::MenuZasoby, "Ustawienia1", "Zasoby", &T::Ustawienia1Click),
    item(NAMED(NowaKategoria), "&Nowa kategoria", app::imgNowaKategoria, "Nowa kategoria dokumentów",
         &T::NowaKategoriaClick),
    item(NAMED(ZmienKategorie), "&Zmień kategorię", app::imgZmienKategorie, "Zmiana nazwy kategorii",
         &T::ZmienKategorieClick),
    item(NAMED(UsunKategorie), "&Usuń kategorię", app::imgUsunKategorie, "Usunięcie kategorii", &T::UsunKategorieClick),
    separator(),
    item(NAMED(NowyRodzaj), "Nowy rodzaj", app::imgNowyRodzaj, "Nowy rodzaj tłumaczenia", &T::NowyRodzajClick),
    item(NAMED(ZmienRodzaj), "Zmień rodzaj", app::imgZmienRodzaj, "Zmiana rodzaju tłumaczenia", &T::ZmienRodzajClick),
    item(NAMED(UsunRodzaj), "Usuń rodzaj", app::imgUsunRodzaj, "Usunięcie rodzaju tłumaczenia", &T::UsunRodzajClick),
    item(NAMED(DokumentReferencyjny), "Edytuj dokument referencyjny", app::imgDokumentReferencyjny,
         "Edytuj szablon rodzaju tłumaczenia", &T::Edytujdokumentreferencyjny1Click),
    separator(),
    item(NAMED(ZmienDaneTlumacza), "Zmień dane tłumacza", app::imgTlumacz, "Zmiana danych tłumacza",
         &T::ZmienDaneTlumaczaClick),

    menu(&T::MenuPomoc, "Pomoc", "Pomoc", nullptr),
    item(NAMED(Pomoc1), "Pomoc", app::imgPomoc, "Pomoc programu", &T::Pomoc1Click, kKeyF1),
    item(NAMED(Info), "Podpowiedzi", app::imgPodpowiedzi, "Podpowiedzi", &T::InfoClick),
    item(NAMED(www), kWww, app::imgWww, "Strona programu", &T::wwwClick),
    separator(),
    item(NAMED(Informacje1), "Informacje", app::imgInformacje, "Informacje o programie", &T::Informacje1Click),
};

// The popup menus of the grids (given to them in AttachShell). Their items run the commands of
// their namesakes in the main menu.
constexpr Command kPopups[] = {
    popup(NAMED(KlientPopUp), &T::KlientPopUpPopup),
    like(NAMED(Nowezlecenie2), "Nowe zlecenie", &T::FunkcjeNoweZlecenie),
    like(NAMED(ZlecenieTlumaczeniaUstnego), "Zlecenie tłumaczenia &ustnego", &T::Nowezlecenietlumaczeniaustnego1),
    like(NAMED(OdmowaTlumaczenia), "&Odmowa tłumaczenia", &T::Odmowat1),
    separator(),
    like(NAMED(Nowyklient1), "Nowy klient", &T::FNowyKlient),
    like(NAMED(Zmiedaneklienta1), "Zmień dane klienta", &T::FZmienDaneKlienta),
    like(NAMED(Usuklienta1), "Usuń klienta", &T::FUsunKlienta),
    separator(),
    like(NAMED(Pokazleceniategoklienta1), "Pokaż zlecenia klienta", &T::PokazZlecenia),
    like(NAMED(Pokadokumentytegoklienta1), "Pokaż dokumenty klienta", &T::PokazDokumenty),

    popup(NAMED(ZleceniePopUp), &T::ZleceniePopUpPopup),
    like(NAMED(Nowezlecenie1), "Nowe zlecenie", &T::FunkcjeNoweZlecenie),
    like(NAMED(Zlecenietumaczeniaustnego1), "Zlecenie tłumaczenia &ustnego", &T::Nowezlecenietlumaczeniaustnego1),
    like(NAMED(Odmowatumaczenia1), "&Odmowa tłumaczenia", &T::Odmowat1),
    separator(),
    submenu(NAMED(ZlecenieRaport2), "Raport zleceń", app::imgRaport),
    like(NAMED(RaportPokaz2), "Pokaż", &T::RaportZlecenPokaz),
    like(NAMED(ZlecenieDrukuj2), "Drukuj", &T::RaportZlecenDrukuj),
    end(),
    like(NAMED(ZWczytajZlecenieZPliku), "Wczytaj zlecenie z pliku", &T::WczytajZlecenieZPliku, kHidden),
    like(NAMED(ZZapiszZlecenieDoPliku), "Zapisz zlecenie do pliku", &T::ZapiszZlecenieDoPliku, kHidden),
    like(NAMED(ZWyslijZlecenie), "Wyślij zlecenie", &T::WyslijZlecenie, kHidden),
    separator(kHidden),
    like(NAMED(Zmiedanezlecenia1), "Zmień dane zlecenia", &T::ZmieDaneZlecenia),
    like(NAMED(ZUsunZlecenie), "Usuń zlecenie", &T::UsunZlecenie),
    like(NAMED(Dodajdokumentdozlecenia2), "Dodaj dokument do zlecenia", &T::DodajDokumentDoZlecenia),
    like(NAMED(ZalacznikiZlecenia2), "Pokaż załączniki zlecenia", &T::ZalacznikiZlecenia),
    separator(),
    like(NAMED(Pokaklienta1), "Pokaż k&lienta", &T::PokazKlienta),
    like(NAMED(Dokumentyzlecenia1), "Pokaż dokumenty zlecenia", &T::PokazDokumenty),
    submenu(NAMED(Zapata1), "Za&płata", app::imgZaplata),
    like(NAMED(Zapacone1), "&Zapłacone", &T::ZZaplacone),
    like(NAMED(Niezapacone1), "&Nie zapłacone", &T::ZNieZaplacone),
    end(),
    submenu(NAMED(Rozliczenia1), "Rozliczenia", app::imgRachunek, &T::Rozliczenia1Click),
    like(NAMED(WystawFakture1), "Wystaw fakturę VAT", &T::WystawFakture),
    like(NAMED(WystawRachunek1), "Wystaw rachunek", &T::WystawRachunek),
    end(),

    popup(NAMED(RepertoriumPopUp), &T::RepertoriumPopUpPopup),
    like(NAMED(Otw1), "Edytuj dokument", &T::EdytujDokument),
    like(NAMED(Drukuj1), "Drukuj", &T::DrukujDokument),
    like(NAMED(Zamknijdokument1), "Wyceń/Zakończ", &T::ZamknijDokument),
    like(NAMED(DrukujiZakocz1), "Zakończ i Drukuj", &T::DrukujZakonczDokument),
    submenu(NAMED(Flaga1), "Flaga", app::imgFlaga1),
    like(nullptr, "Cz1", " ", &T::N31),
    like(nullptr, "N25", " ", &T::N32),
    like(nullptr, "N26", " ", &T::N33),
    like(nullptr, "N27", " ", &T::N34),
    like(nullptr, "N28", " ", &T::N35),
    like(nullptr, "N29", " ", &T::N36),
    like(nullptr, "N30", " ", &T::N37),
    like(NAMED(brak2), "brak", &T::brak1),
    end(),
    separator(),
    like(NAMED(Zmiewpiswrepertorium1), "Zmień wpis w repertorium", &T::ZmienDokumentWRepertorium),
    like(NAMED(Wykrelwpiszrepertorium1), "Wykreśl wpis z repertorium", &T::WykreslWpis),
    like(NAMED(UsunWpisZRepertorium), "Usun wpis z repertorium", &T::UsunWpis),
    like(NAMED(ZapiszDokumentJako1), "Zapisz dokument jako...", &T::ZapiszDokumentJako),
    like(NAMED(WyslijDokument1), "Wyślij dokument", &T::WyslijDokument, kHidden),
    separator(),
    like(NAMED(Nowezlecenie3), "Nowe zlecenie", &T::FunkcjeNoweZlecenie),
    like(NAMED(Zlecenietumaczeniaustnego2), "Zlecenie tłumaczenia &ustnego", &T::Nowezlecenietlumaczeniaustnego1),
    like(NAMED(Odmowatumaczenia2), "&Odmowa tłumaczenia", &T::Odmowat1),
    separator(),
    like(NAMED(Pokaklienta2), "Pokaż k&lienta", &T::PokazKlienta),
    like(NAMED(Pokazleceniaklienta1), "Pokaż zlecenie", &T::PokazZlecenia),
    like(NAMED(ZalacznikiZleceniaClick1), "Pokaż załączniki zlecenia", &T::ZalacznikiZlecenia),
    separator(),
    like(NAMED(Repertorium1), "Podgląd &repertorium", &T::PodgladRepertorium),
    like(NAMED(Drukujrepertorium1), "&Drukuj repertorium", &T::DrukujRepertorium),

    popup(NAMED(KategoriaPopUp), &T::KategoriaPopUpPopup),
    like(NAMED(Dodaj), "Nowa kategoria", &T::NowaKategoria),
    like(NAMED(Zmie1), "Zmień kategorię", &T::ZmienKategorie),
    separator(),
    like(NAMED(Usun), "Usuń kategorię", &T::UsunKategorie),

    popup(NAMED(RodzajPopUp), &T::RodzajPopUpPopup),
    like(NAMED(Nowyrodzaj1), "Nowy rodzaj", &T::NowyRodzaj),
    like(NAMED(Zmierodzaj1), "Zmień rodzaj", &T::ZmienRodzaj),
    separator(),
    like(NAMED(Usurodzaj1), "Usuń rodzaj", &T::UsunRodzaj),
    separator(),
    like(NAMED(Edytujdokumentreferencyjny1), "Edytuj dokument referencyjny", &T::DokumentReferencyjny),

    popup(NAMED(InnePopUp), &T::InnePopUpPopup),
    like(NAMED(Otw2), "Otwórz", &T::Otw3),
    like(NAMED(Wykorzystaj1), "Wykorzystaj", &T::Wykorzystaj),
};

#undef NAMED

// The command of a main-menu item.
constexpr Handler commandOf(ItemMember item) {
    // A linear search of the main menu, done once per Like row while building. For example,
    // &T::FunkcjeNoweZlecenie yields &T::FunkcjeNoweZlecenieClick. When no Item row matches, it
    // returns nullptr, and connectCommand then connects nothing.
    for (const Command& c : kMainMenu)
        if (c.kind == Command::Item && c.item == item) return c.handler;
    return nullptr;
}

// Every popup item's namesake is an item of the main menu. (Compared by member: a pointer to a
// member function compared with null is no constant expression to GCC in every build.)
constexpr bool isMainMenuItem(ItemMember item) {
    // The same search as commandOf, but it answers with a bool. This keeps the compile-time check
    // from comparing member-function pointers with null.
    for (const Command& c : kMainMenu)
        if (c.kind == Command::Item && c.item == item) return true;
    return false;
}
// Walks every Like row of the popup table and checks that its namesake is an Item row of the main
// menu.
constexpr bool namesakesAreMainMenuItems() {
    for (const Command& c : kPopups)
        if (c.kind == Command::Like && !isMainMenuItem(c.namesake)) return false;
    return true;
}
// Evaluated at compile time: a Like row whose namesake no main-menu Item row fills stops the
// build, before buildMenus could read a member that nothing stores.
static_assert(namesakesAreMainMenuItems());

// A toolbar button: with a command of its own (never disabled), or linked to a main-menu item
// (its caption, hint and picture; a click runs the item's command, which does nothing while the
// item is disabled). A row without a name (`gap`) is a separator.
struct Button {
    // A null name marks a separator, which is what gap() produces.
    const char* name = nullptr;
    const char* hint = nullptr;
    int image = -1;
    // Used only when linked is null. The button then runs this command on every click, whatever
    // the menus have enabled.
    Handler handler = nullptr;
    // When set, the caption, hint and picture come from the stored action at build time, and image
    // and hint are ignored.
    ItemMember linked = nullptr;
};

// A button with its own caption-as-hint, picture and command, with no link to a menu item.
constexpr Button button(const char* name, const char* hint, int image, Handler handler) {
    return {.name = name, .hint = hint, .image = image, .handler = handler};
}
// Only the objectName and the member are given. Everything shown on the button comes from that
// main-menu item.
constexpr Button linked(const char* name, ItemMember item) { return {.name = name, .linked = item}; }
// All fields stay default, so name is null and buildToolBar adds a separator.
constexpr Button gap() { return {}; }

// Buttons appear left to right in row order. Linked rows need their items to exist, so
// buildToolBar must run after the main menu is built.
constexpr Button kToolBar[] = {
    button("ToolButton21", "Nowy klient", app::imgNowyKlient, &T::FNowyKlientClick),
    gap(),
    button("ToolButton20", "Nowe zlecenie", app::imgNoweZlecenie1, &T::FunkcjeNoweZlecenie1Click),
    linked("ToolButton3", &T::FunkcjeNoweZlecenie),
    linked("ToolButton1", &T::Nowezlecenietlumaczeniaustnego1),
    linked("ToolButton4", &T::Odmowat1),
    gap(),
    button("ToolButton9", "Edytuj dokument", app::imgEdytuj, &T::EdytujDokumentClick),
    button("ToolButton11", "Drukuj dokument", app::imgDrukuj, &T::DrukujDokumentClick),
    button("ToolButton12", "Zakończ dokument", app::imgRepertoriumZamkniete, &T::Zamknijdokument1Click),
    button("ToolButton19", "Pokaż załączniki zlecenia", app::imgZalaczniki, &T::ZalacznikiZleceniaClick),
    gap(),
    linked("ToolButton16", &T::PokazWszystkichKlientow),
    linked("ToolButton17", &T::PokazWszystkieZlecenia),
    linked("ToolButton18", &T::PokazWszystkieDokumenty),
    gap(),
    linked("ToolButton5", &T::PokazKlienta),
    linked("ToolButton6", &T::PokazZlecenia),
    linked("ToolButton7", &T::PokazDokumenty),
    linked("ToolButton14", &T::Szukaj),
    linked("ToolButton15", &T::CzyscKryteriaSzukania),
};

// The tables hold UTF-8 literals with Polish letters, so every caption and hint goes through
// fromUtf8 rather than a Latin-1 conversion.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A menu caption as a button or a hint shows it: without its accelerator ("&&" is a plain "&").
// A button keeps no accelerator of its own, since Qt would make it a shortcut of the whole
// window, taken also while the user types in an edit; the Alt keys act through the menus only.
QString withoutAccelerator(const QString& caption) {
    // Builds a copy that skips each '&' and keeps the character after it, so "Pokaż k&lienta"
    // becomes "Pokaż klienta" and "A&&B" becomes "A&B".
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The bound check keeps a trailing '&' as a plain character, since it has no following
        // character to take in its place.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// Runs a command of the window when `signal` comes.
template <typename Sender, typename Signal>
void connectCommand(Sender* sender, Signal signal, T* w, Handler handler) {
    // A null handler connects nothing. This covers the Pomoc menu, submenus without an open
    // handler and Like rows whose namesake has no command.
    if (handler) platform::on(sender, signal, w, [w, handler] { (w->*handler)(); });
}

// Builds the menus of a command table in its order.
void buildMenus(T* w, std::span<const Command> rows) {
    // A stack of menus: the front is the top-level menu or popup and the back is the menu that
    // rows currently go into.
    std::vector<QMenu*> open; // the menu being filled, after the menus it lies in
    // Shared set-up for Menu, Popup and Submenu rows: name, tooltips, open handler and storing the
    // menu in its window member.
    auto start = [&](QMenu* m, const Command& c) {
        m->setObjectName(text(c.name));
        m->setToolTipsVisible(true);
        connectCommand(m, &QMenu::aboutToShow, w, c.handler);
        w->*c.menu = m;
    };
    for (const Command& c : rows) {
        switch (c.kind) {
            case Command::Menu: {
                // The menu bar creates and owns the menu. Its menuAction also gets the row's name,
                // so the bar entry can be found by objectName.
                QMenu* m = w->menuBar()->addMenu(text(c.caption));
                m->menuAction()->setObjectName(text(c.name));
                start(m, c);
                // A new top-level menu replaces the whole stack, so the rows that follow fill this
                // menu and no longer fill an earlier submenu.
                open = {m};
                break;
            }
            case Command::Popup:
                // The popup is parented to the window, and start stores it in its member before
                // the next line reads it back.
                start(new QMenu(w), c);
                open = {w->*c.menu};
                break;
            case Command::Submenu: {
                // The submenu is parented to the menu being filled, and its icon is set only when
                // the row names a picture.
                auto* m = new QMenu(text(c.caption), open.back());
                m->menuAction()->setObjectName(text(c.name));
                if (c.image >= 0) m->setIcon(app::imageIcon(c.image));
                open.back()->addMenu(m);
                start(m, c);
                // Pushed after it is added, so the rows up to the matching End go into the
                // submenu.
                open.push_back(m);
                break;
            }
            case Command::End:
                // Returns to the menu that holds the submenu. For example, after the flag rows the
                // main menu's rows go back into "Repertorium".
                open.pop_back();
                break;
            case Command::Separator: {
                // A hidden separator is kept but made invisible. This matters for the pair of
                // hidden file and mail items, whose separator is hidden with them.
                QAction* s = open.back()->addSeparator();
                if (c.flags & kHidden) s->setVisible(false);
                break;
            }
            case Command::Item:
            case Command::Like: {
                const QString caption = text(c.caption);
                // The action is owned by the menu it goes into, so it is deleted with that menu.
                auto* a = new QAction(caption, open.back());
                a->setObjectName(text(c.name));
                if (c.kind == Command::Like) {
                    // Icon and tooltip are copied once, at build time. A later change to the
                    // main-menu item's picture or hint does not reach its popup twin.
                    const QAction* namesake = w->*c.namesake;
                    a->setIcon(namesake->icon());
                    a->setToolTip(namesake->toolTip());
                } else {
                    if (c.image >= 0) a->setIcon(app::imageIcon(c.image));
                    a->setToolTip(c.hint ? text(c.hint) : withoutAccelerator(caption));
                }
                open.back()->addAction(a);
                // A Like row runs the namesake's handler directly rather than triggering the
                // namesake action. A popup item therefore works even while its main-menu twin is
                // disabled, and only the popup's own enabling decides.
                connectCommand(a, &QAction::triggered, w, c.kind == Command::Like ? commandOf(c.namesake) : c.handler);
                if (c.flags & kHidden) a->setVisible(false);
                if (c.flags & kCheckable) a->setCheckable(true);
                // F1 is set as the action's shortcut and the action is added to the window, so the
                // shortcut fires anywhere in the main window and not only while the Pomoc menu is
                // open.
                if (c.flags & kKeyF1) {
                    a->setShortcut(QKeySequence(Qt::Key_F1));
                    w->addAction(a);
                }
                // Items without a member, such as the popup flag rows, are left reachable only
                // through their menu.
                if (c.item) w->*c.item = a;
                break;
            }
        }
    }
}

void buildToolBar(T* w) {
    // ToolBar1 must already exist; BuildShell creates it just before this call.
    QToolBar* bar = w->ToolBar1;
    for (const Button& b : kToolBar) {
        // Gap rows carry no name and become toolbar separators.
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        auto* tool = new QToolButton(bar);
        tool->setObjectName(text(b.name));
        tool->setAutoRaise(true);
        // Copies text, hint and picture from the linked main-menu item as they are at this moment.
        if (QAction* item = b.linked ? w->*b.linked : nullptr) {
            tool->setText(withoutAccelerator(item->text()));
            tool->setToolTip(item->toolTip());
            tool->setIcon(item->icon());
            bar->addWidget(tool);
            // Runs the item only while it is enabled. The enabled state is whatever the last run
            // of that menu's open handler set. trigger() emits triggered, which runs the command
            // connected in buildMenus.
            QObject::connect(tool, &QToolButton::clicked, w, [item] {
                if (item->isEnabled()) item->trigger();
            });
        } else {
            // A button with its own command shows its hint both as text and as tooltip and is
            // never disabled.
            tool->setText(text(b.hint));
            tool->setToolTip(text(b.hint));
            tool->setIcon(app::imageIcon(b.image));
            bar->addWidget(tool);
            connectCommand(tool, &QToolButton::clicked, w, b.handler);
        }
    }
}

} // namespace

// A thin wrapper over the image list; an index outside the list gives a null icon.
QIcon TRepertoriumTlumacza::ImageList(int index) const { return app::imageIcon(index); }

// ---- building -------------------------------------------------------------------------------

void TRepertoriumTlumacza::BuildShell() {
    // ---- main menu ----
    buildMenus(this, kMainMenu);

    // ---- toolbar ----
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    // The main menu is already built here, so the linked buttons and the popup Like rows find
    // their items.
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    // The popup menus are built after this call and are given to their grids later in AttachShell.
    buildToolBar(this);

    // ---- popup menus (their grids get them in AttachShell) ----
    buildMenus(this, kPopups);

    // ---- status bar ----
    SB = new TStatusBar(this);
    // Panels are indexed by their order of adding, from 0 to 7. The drawing, clicking, clock and
    // date-basis code all address them by these indexes.
    SB->AddPanel(QStringLiteral("Morven"), 75, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Od początku"), 200, Qt::AlignCenter);
    // Panel 2 shows the date basis. PDRepertoriumClick replaces this text whenever a date basis is
    // selected.
    SB->AddPanel(QStringLiteral("Data podstawowa"), 100, Qt::AlignCenter);
    // Panel 3 has no text. FormResize sets its width from the window width.
    SB->AddPanel(QString(), 180);
    // Panels 4 and 5 carry the pictures SBDrawPanel draws and the clicks SBClick handles.
    SB->AddPanel(QStringLiteral("Kalkulator"), 30, Qt::AlignCenter, true);
    SB->AddPanel(QStringLiteral("Kalendarz"), 30, Qt::AlignCenter, true);
    // Panels 6 and 7 are filled by TimerTimer with the date and the time.
    SB->AddPanel(QStringLiteral("Data"), 100, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Time"), 50, Qt::AlignCenter);
    // Marks panel 3 as the free panel of the bar.
    SB->SetFreePanel(3);
    // Drawing runs through platform::guarded, so it is wrapped the same way as the click handler
    // below.
    SB->OnDrawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        platform::guarded([&] { SBDrawPanel(painter, panel, rect); });
    };
    QObject::connect(SB, &TStatusBar::clicked, this,
                     [this](const QPoint& pos) { platform::guarded([&] { SBClick(pos); }); });
    // The custom bar sits inside a plain QStatusBar with stretch 1, so it spans the whole bottom
    // edge. The size grip is turned off.
    auto* bottom = new QStatusBar(this);
    bottom->setObjectName(QStringLiteral("StatusBarFrame"));
    bottom->setSizeGripEnabled(false);
    bottom->addWidget(SB, 1);
    setStatusBar(bottom);

    // ---- the clock: every second from the creation of the window ----
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // The first tick comes one second after start, so the date and time panels stay empty until
    // then.
    Timer->setInterval(1000);
    platform::on(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    Timer->start();

    // ---- settings page: group "Parametry" ----
    auto* outer = new QVBoxLayout(UstawieniaParametry);
    // Zero margins and the stretch below keep the group at the top of the page and fit it to the
    // page's edges.
    outer->setContentsMargins(0, 0, 0, 0);
    Parametry = new QGroupBox(QStringLiteral("Parametry"), UstawieniaParametry);
    Parametry->setObjectName(QStringLiteral("Parametry"));
    outer->addWidget(Parametry);
    outer->addStretch(1);
    auto* box = new QVBoxLayout(Parametry);
    // Creates a check box in the group, stores it in the given member and returns it, so a call
    // can be chained, as with the hidden send option.
    auto check = [&](QCheckBox*& member, const char* name, const QString& caption) {
        member = new QCheckBox(caption, Parametry);
        member->setObjectName(QString::fromLatin1(name));
        box->addWidget(member);
        return member;
    };
    auto label = [&](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, Parametry);
        // Labels that no code names get no objectName.
        if (name) l->setObjectName(QString::fromLatin1(name));
        box->addWidget(l);
        return l;
    };
    auto list = [&](QComboBox*& member, const char* name, const QStringList& items) {
        member = new QComboBox(Parametry);
        member->setObjectName(QString::fromLatin1(name));
        member->addItems(items);
        // No item is selected at first; UstawieniaShow selects the stored index when the page is
        // shown.
        member->setCurrentIndex(-1);
        box->addWidget(member);
        return member;
    };
    check(IntegracjaKPiR, "IntegracjaKPiR", QStringLiteral("Integracja z KPiR"));
    // Faktury starts checked and both radio buttons start disabled. UstawieniaShow then sets them
    // from the store.
    iFaktury = new QRadioButton(QStringLiteral("Faktury"), Parametry);
    iFaktury->setObjectName(QStringLiteral("iFaktury"));
    iFaktury->setChecked(true);
    iFaktury->setEnabled(false);
    box->addWidget(iFaktury);
    iRachunki = new QRadioButton(QStringLiteral("Rachunki"), Parametry);
    iRachunki->setObjectName(QStringLiteral("iRachunki"));
    iRachunki->setEnabled(false);
    box->addWidget(iRachunki);
    // The label and the combo start disabled and have no items here.
    LRodzaj = label("LRodzaj", QStringLiteral("Rodzaj księgowania:"));
    LRodzaj->setEnabled(false);
    list(Rodzaj, "Rodzaj", {});
    Rodzaj->setEnabled(false);
    LRodzaj->setBuddy(Rodzaj);
    check(PDRepertorium, "PDRepertorium", QStringLiteral("Przejdź do Repertorium po wprowadzeniu zlecenia"));
    check(ZZPoZakonczeniuZlecenia, "ZZPoZakonczeniuZlecenia",
          QStringLiteral("Przejdź do Zleceń po zamknięciu ostatniego dokumentu"));
    check(ZawszePokazujKlientowZCalejBazy, "ZawszePokazujKlientowZCalejBazy",
          QStringLiteral("Zawsze pokazuj klientów z całej bazy"));
    check(WysylajZleceniePoWprowadzeniu, "WysylajZleceniePoWprowadzeniu",
          QStringLiteral("Wysyłaj zlecenie po wprowadzeniu"))
        ->setVisible(false);
    check(ZamykajPoWycenie, "ZamykajPoWycenie", QStringLiteral("Zamykaj dokument po wprowadzeniu z wyceną"));
    label(nullptr, QStringLiteral("Katalog indywidualnych szablonów:"));
    PathSzablony = new QLineEdit(Parametry);
    PathSzablony->setObjectName(QStringLiteral("PathSzablony"));
    box->addWidget(PathSzablony);
    label(nullptr, QStringLiteral("Format wydruku repertorium:"));
    list(WydrukRepertorium, "WydrukRepertorium",
         {QStringLiteral("Standardowy"), QStringLiteral("Zwężony"), QStringLiteral("Przestawiony")});
    label(nullptr, QStringLiteral("Data podstawowa:"));
    list(DataPodstawowa, "DataPodstawowa", {QStringLiteral("Data przyjęcia"), QStringLiteral("Data wydania")});

    // The integration check box and the two radio buttons all call IntegracjaKPiRClick.
    platform::on(IntegracjaKPiR, &QCheckBox::clicked, this, [this] { IntegracjaKPiRClick(); });
    for (QRadioButton* r : {iFaktury, iRachunki})
        QObject::connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) platform::guarded([this] { IntegracjaKPiRClick(); });
        });
    platform::on(Rodzaj, &QComboBox::activated, this, [this] { RodzajChange(); });
    // Every option on the page goes through PDRepertoriumClick, which writes all of them at once,
    // whatever control changed.
    for (QCheckBox* c : {PDRepertorium, ZZPoZakonczeniuZlecenia, ZawszePokazujKlientowZCalejBazy,
                         WysylajZleceniePoWprowadzeniu, ZamykajPoWycenie})
        platform::on(c, &QCheckBox::clicked, this, [this] { PDRepertoriumClick(); });
    // textChanged fires on each keystroke, so every edit of the template path writes all the
    // settings again.
    platform::on(PathSzablony, &QLineEdit::textChanged, this, [this] { PDRepertoriumClick(); });
    platform::on(WydrukRepertorium, &QComboBox::activated, this, [this] { PDRepertoriumClick(); });
    platform::on(DataPodstawowa, &QComboBox::activated, this, [this] { PDRepertoriumClick(); });
    // A tag of 0 lets PDRepertoriumClick write. UstawieniaShow raises it while it loads.
    platform::setTag(Ustawienia, 0);
}

void TRepertoriumTlumacza::AttachShell() {
    // The popup menus of the grids (and of the information panel).
    auto attach = [](QWidget* owner, QMenu* menu) {
        // A grid that was not found is skipped, so a missing dictionary grid simply has no popup.
        if (!owner) return;
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object, so the connection ends if the menu is destroyed first.
        QObject::connect(owner, &QWidget::customContextMenuRequested, menu, [owner, menu](const QPoint& pos) {
            // For a scroll area Qt gives the request position in viewport coordinates, so it is
            // mapped from the viewport. Other widgets map from themselves.
            auto* area = qobject_cast<QAbstractScrollArea*>(owner);
            QWidget* origin = area ? area->viewport() : owner;
            menu->popup(origin->mapToGlobal(pos));
        });
    };
    attach(GKlient, KlientPopUp);
    attach(GZlecenie, ZleceniePopUp);
    attach(GRepertorium, RepertoriumPopUp);
    // The information panel shares the register grid's popup and its enabling.
    attach(PanelInformacji, RepertoriumPopUp);
    // The dictionaries' grids of the settings page: the categories grid and the grid over the
    // kinds of translation.
    platform::TDBGrid* categories = nullptr;
    platform::TDBGrid* kinds = nullptr;
    // The categories grid is found by name and the kinds grid by the query it shows. If several
    // grids match, the last one found wins.
    for (auto* g : Ustawienia->findChildren<platform::TDBGrid*>()) {
        if (g->objectName() == QLatin1String("GKategoria")) categories = g;
        else if (g->query() == QJezyki) kinds = g;
    }
    attach(categories, KategoriaPopUp);
    attach(kinds, RodzajPopUp);
    attach(GInne, InnePopUp);

    // The pictures of the orders and register pages, as their lists' open written order and entry.
    System->setTabIcon(System->indexOf(Zlecenia), app::imageIcon(app::imgZlecenieOtwarte));
    System->setTabIcon(System->indexOf(Repertorium), app::imageIcon(app::imgRepertoriumOtwarte));

    // Showing the clients and settings pages (the orders and register pages: AttachListDisplay).
    QObject::connect(System, &QTabWidget::currentChanged, this, [this](int) {
        // Only the clients and settings pages are handled here. Any other page does nothing in
        // this handler.
        QWidget* page = System->currentWidget();
        if (page == Klienci) platform::guarded([this] { KlienciShow(); });
        else if (page == Ustawienia) platform::guarded([this] { UstawieniaShow(); });
    });

    // The orders and register pages get their show handling from AttachListDisplay.
    AttachListDisplay();
}

QToolButton* TRepertoriumTlumacza::ToolButton(const QString& name) const {
    // Returns nullptr before BuildShell has created the toolbar, or when no button has that
    // objectName.
    return ToolBar1 ? ToolBar1->findChild<QToolButton*>(name) : nullptr;
}

// ---- settings page ----------------------------------------------------------------------

void TRepertoriumTlumacza::KlienciShow() {
    // Focus goes to the clients grid when the page is shown, provided the grid exists.
    if (GKlient) GKlient->setFocus();
}

void TRepertoriumTlumacza::UstawieniaShow() {
    // Step 1. The guard comes down again whatever happens while loading, so that a failed
    // load never leaves every later change of the page unsaved.
    platform::setTag(Ustawienia, 1);
    // The destructor lowers the tag on every way out, including an exception thrown from a handler
    // or a registry call.
    struct Lower {
        QWidget* page;
        ~Lower() { platform::setTag(page, 0); }
    } lower{Ustawienia};

    // Step 2.
    platform::TRegistry reg;
    // Invoicing counts as present when the billing module's key exists. This decides whether the
    // integration check box can be used.
    const bool invoicing = reg.KeyExists(billing::kKluczModulu);
    // false: the key is opened without being created, for reading only.
    reg.OpenKey(app::kProgramKey, false);
    auto integration = [this] { IntegracjaKPiRClick(); };
    auto settings = [this] { PDRepertoriumClick(); };
    // Step 3.
    if (invoicing) {
        IntegracjaKPiR->setEnabled(true);
        platform::setCheckedAndCall(IntegracjaKPiR, reg.ReadBool(QStringLiteral("IntegracjaKPiR")), integration);
    } else {
        platform::setCheckedAndCall(IntegracjaKPiR, false, integration);
        IntegracjaKPiR->setEnabled(false);
    }
    // Step 4.
    setRadio(iRachunki, reg.ReadBool(QStringLiteral("iRachunki")), integration);
    setRadio(iFaktury, reg.ReadBool(QStringLiteral("iFaktury")), integration);
    // Step 5: the last item whose id matches stays selected; none matching changes nothing.
    const int kind = reg.ReadInteger(QStringLiteral("Id_RodzajKsiegowania"));
    // Every matching index is selected in turn, so the last one wins. For example, ids {5, 7, 5}
    // and a stored 5 select index 2. Indexes beyond the id list are skipped.
    for (int i = 0; i < Rodzaj->count(); ++i)
        if (i < int(IdRodzajowKsiegowania.size()) && IdRodzajowKsiegowania[size_t(i)] == kind)
            Rodzaj->setCurrentIndex(i);
    // Step 6.
    platform::setTextAndCall(PathSzablony, reg.ReadString(QStringLiteral("PathSzablony")), settings);
    // Step 7.
    platform::setCheckedAndCall(PDRepertorium, reg.ReadBool(QStringLiteral("PDRepertorium")), settings);
    platform::setCheckedAndCall(ZZPoZakonczeniuZlecenia, reg.ReadBool(QStringLiteral("ZZPoZakonczeniuZlecenia")),
                                settings);
    platform::setCheckedAndCall(WysylajZleceniePoWprowadzeniu,
                                reg.ReadBool(QStringLiteral("WysylajZleceniePoWprowadzeniu")), settings);
    // Step 8: the stored integers are item indexes; one outside the list selects nothing.
    auto select = [](QComboBox* combo, int index) {
        // An index outside the list selects nothing. For example, a stored 3 in the three-item
        // print format list gives -1, and so does a stored -1.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    };
    select(WydrukRepertorium, reg.ReadInteger(QStringLiteral("WydrukRepertorium")));
    select(DataPodstawowa, reg.ReadInteger(QStringLiteral("DataPodstawowa")));
    // Step 9.
    platform::setCheckedAndCall(ZawszePokazujKlientowZCalejBazy,
                                reg.ReadBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy")), settings);
    platform::setCheckedAndCall(ZamykajPoWycenie, reg.ReadBool(QStringLiteral("ZamykajPoWycenie")), settings);
    // Step 10.
    reg.CloseKey();
    // The tag is lowered here as well as in Lower's destructor. After this point a change by the
    // user is saved.
    platform::setTag(Ustawienia, 0);
    // The categories grid gets focus when it is found.
    if (auto* grid = Ustawienia->findChild<QWidget*>(QStringLiteral("GKategoria"))) grid->setFocus();
}

void TRepertoriumTlumacza::PDRepertoriumClick() {
    // Step 1: nothing is written while the page loads its controls.
    if (platform::tag(Ustawienia) != 0) return;
    // Step 2.
    platform::TRegistry reg;
    // true: the key is created when missing, so the first save works on a fresh installation.
    reg.OpenKey(app::kProgramKey, true);
    reg.WriteBool(QStringLiteral("WysylajZleceniePoWprowadzeniu"), WysylajZleceniePoWprowadzeniu->isChecked());
    reg.WriteBool(QStringLiteral("PDRepertorium"), PDRepertorium->isChecked());
    reg.WriteBool(QStringLiteral("ZZPoZakonczeniuZlecenia"), ZZPoZakonczeniuZlecenia->isChecked());
    reg.WriteBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy"), ZawszePokazujKlientowZCalejBazy->isChecked());
    reg.WriteBool(QStringLiteral("ZamykajPoWycenie"), ZamykajPoWycenie->isChecked());
    reg.WriteString(QStringLiteral("PathSzablony"), PathSzablony->text());
    // An empty selection is stored as -1, which the loading step turns back into no selection.
    reg.WriteInteger(QStringLiteral("WydrukRepertorium"), WydrukRepertorium->currentIndex());
    reg.WriteInteger(QStringLiteral("DataPodstawowa"), DataPodstawowa->currentIndex());
    reg.CloseKey();
    // Step 3: the date basis of the next search.
    if (DataPodstawowa->currentIndex() == 0) {
        PoleDatyPodstawowej = QStringLiteral("DataPrzyjecia");
        SB->SetPanelText(2, QStringLiteral("Data Przyjęcia"));
    } else if (DataPodstawowa->currentIndex() == 1) {
        PoleDatyPodstawowej = QStringLiteral("DataWydania");
        SB->SetPanelText(2, QStringLiteral("Data Wydania"));
    }
}

// ---- status bar and clock ----------------------------------------------------------------

void TRepertoriumTlumacza::FormResize() {
    // Before BuildShell the bar is null. With the other fixed panels adding up to 585, a 1024-wide
    // window gives panel 3 a width of 399.
    if (SB && SB->PanelCount() > 3) SB->SetPanelWidth(3, width() - 625);
}

void TRepertoriumTlumacza::SBDrawPanel(QPainter& painter, int panel, const QRect& rect) {
    // Only panel 4, the calculator picture, and panel 5, the calendar picture, are drawn here. Any
    // other panel returns without drawing.
    const int image = panel == 4 ? app::imgKalkulator : panel == 5 ? app::imgKalendarz : -1;
    if (image < 0) return;
    // The painter device's pixel ratio picks the sharp pixmap on high-density screens. A painter
    // without a device uses 1.0.
    const QPixmap pm = app::imagePixmap(image, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    // The picture sits 5 pixels in from the panel's left edge, at its top.
    painter.drawPixmap(QPoint(rect.left() + 5, rect.top()), pm);
}

void TRepertoriumTlumacza::SBClick(const QPoint& pos) {
    // Step 1.
    const QString path = app::programFolder();
    // Step 2: panel 4 from where the bar draws it, with the insets that keep a click on the
    // border between panels 4 and 5 from starting either tool.
    const int x4 = SB->PanelRect(4).left();
    const int w4 = SB->Panels(4).Width;
    const int x5 = x4 + w4 + 2;
    const int w5 = SB->Panels(5).Width;
    const int x = pos.x();
    // Steps 3 and 4.
    if (x > x4 && x < x4 + w4 - 2)
        platform::Services::shell().ShellExecute(this, QString(), QStringLiteral("Calc.exe"), QString(), QString(),
                                                 platform::SW_SHOWNORMAL);
    // This program is started from the program folder, while panel 4's program is named without a
    // folder.
    if (x > x5 && x < x5 + w5 - 2)
        platform::Services::shell().ShellExecute(this, QString(), path + QStringLiteral("Ferunel.exe"), QString(),
                                                 QString(), platform::SW_SHOWNORMAL);
}

void TRepertoriumTlumacza::TimerTimer() {
    // Step 1: from now on every date turned into text has blanks and the full month name.
    platform::FormatSettings& f = platform::formats();
    // These settings are global. From the first tick on, every date the program turns into text
    // uses a blank separator and the full month name.
    f.DateSeparator = QLatin1Char(' ');
    f.ShortDateFormat = QStringLiteral("d/mmmm/yyyy");
    // Steps 2 and 3.
    SB->SetPanelText(6, platform::DateToStr(platform::Date()));
    SB->SetPanelText(7, platform::TimeToStr(platform::Now().time()));
}

// ---- menu "Plik" and "Pomoc" ------------------------------------------------------------

// The archiving tool is a program of its own, not part of Travenko: the program starts it from
// its folder and ends. One that cannot be started (not installed there) is said in one box,
// naming the file, before the program ends all the same.
void TRepertoriumTlumacza::PlikArchiwizujDaneClick() {
    const QString path = app::programFolder();
    const QString tool = path + QStringLiteral("Dolvask.exe");
    // The message names the full tool path with native separators, so the user sees exactly where
    // to put the program.
    const QString cannotStart =
        QStringLiteral(
            "Nie można uruchomić programu archiwizującego %1.\n"
            "Program archiwizujący nie jest częścią Travenko: aby archiwizować dane, umieść go w folderze "
            "programu pod tą nazwą. Travenko zostanie teraz zamknięty.")
            .arg(QDir::toNativeSeparators(tool));
    // The start goes to the program folder as its working directory. The message is also passed to
    // the shell service.
    const int result = platform::Services::shell().ShellExecute(this, QStringLiteral("open"), tool, QString(), path,
                                                                platform::SW_SHOWNORMAL, cannotStart);
    // A result of 32 or less: not started. The shell itself has said what nothing here can do.
    if (result <= 32 && result != platform::kShellNoAssociation)
        platform::Services::messages().MessageBox(cannotStart, platform::applicationTitle(),
                                                  platform::MB_OK | platform::MB_ICONWARNING);
    // The window closes whether or not the tool started.
    close();
}

void TRepertoriumTlumacza::Pomoc1Click() {
    const QString path = app::programFolder();
    // Opens the help page from the program folder, with that folder as the working directory.
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), path + QStringLiteral("help.htm"), QString(),
                                             path, platform::SW_RESTORE);
}

void TRepertoriumTlumacza::wwwClick() {
    // Opens the program's web page, the same constant that captions the www item.
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), QString::fromLatin1(kWww), QString(),
                                             QString(), platform::SW_SHOWNORMAL);
}

void TRepertoriumTlumacza::Informacje1Click() {
    // The about window is shown modally only when it exists.
    if (Informacje) platform::Services::messages().ExecModal(Informacje);
}

void TRepertoriumTlumacza::InfoClick() {
    // The tips window is shown in the same modal way.
    if (ShortInfo) platform::Services::messages().ExecModal(ShortInfo);
}

// No control or command runs it.
void TRepertoriumTlumacza::SpeedButton11Click() {}

// ---- enabling of the menu and popup items --------------------------------------------------

namespace {

QString pageName(const QTabWidget* system) {
    // With no tab widget or no current page, the name is empty. No page test below then matches,
    // so the items bound to a page are disabled.
    const QWidget* page = system ? system->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

// A null query counts as having no rows.
int rows(const platform::TQuery* q) { return q ? q->RecordCount() : 0; }

void enable(std::initializer_list<QAction*> items, bool on) {
    // Null items are skipped, so a list can name items that were never stored.
    for (QAction* a : items)
        if (a) a->setEnabled(on);
}

} // namespace

void TRepertoriumTlumacza::PlikClick() {
    // Preview and print of the register are enabled only on the register page.
    enable({PodgladRepertorium, DrukujRepertorium}, pageName(System) == QLatin1String("Repertorium"));
}

void TRepertoriumTlumacza::Klienci1Click() {
    // New client needs only the clients page. Change and delete also need at least one client row.
    const bool k = pageName(System) == QLatin1String("Klienci");
    FNowyKlient->setEnabled(k);
    enable({FZmienDaneKlienta, FUsunKlienta}, k && rows(QKlient) > 0);
}

void TRepertoriumTlumacza::FunkcjeClick() {
    // The order items need the orders page and at least one order.
    const bool l = pageName(System) == QLatin1String("Zlecenia") && rows(QZlecenia) > 0;
    // The current order's kind is read only when L holds.
    const bool w = l && QZlecenia->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1;
    // Submenus are disabled through their menuAction, which greys the whole submenu.
    enable({ZmieDaneZlecenia, Zaplata->menuAction(), Rozliczenia2->menuAction(), UsunZlecenie,
            ZlecenieRaport->menuAction()},
           l);
    // Documents, attachments and the file and mail items are offered only for a written order.
    enable({DodajDokumentDoZlecenia, ZalacznikiZlecenia, WczytajZlecenieZPliku, ZapiszZlecenieDoPliku, WyslijZlecenie},
           w);
}

void TRepertoriumTlumacza::EdycjaClick() {
    // Every register item needs the register page and at least one entry.
    const bool r = pageName(System) == QLatin1String("Repertorium") && rows(QRepertorium) > 0;
    enable({EdytujDokument, DrukujDokument, ZamknijDokument, DrukujZakonczDokument, ZmienDokumentWRepertorium,
            WykreslWpis, UsunWpis, ZapiszDokumentJako, WyslijDokument, Otw3, Flaga2->menuAction()},
           r);
    // Wykorzystaj also needs the current entry to be open. The && keeps the field from being read
    // when r is false.
    Wykorzystaj->setEnabled(r && !QRepertorium->FieldByName(QStringLiteral("Zamkniete")).AsBoolean());
}

void TRepertoriumTlumacza::PrzegladClick() {
    const QString page = pageName(System);
    // On each of the three list pages, the show-item for that same page is disabled. For example,
    // on Zlecenia, Pokaż zlecenie is off and the other two are on.
    if (page == QLatin1String("Klienci") || page == QLatin1String("Zlecenia") || page == QLatin1String("Repertorium")) {
        PokazKlienta->setEnabled(page != QLatin1String("Klienci"));
        PokazZlecenia->setEnabled(page != QLatin1String("Zlecenia"));
        PokazDokumenty->setEnabled(page != QLatin1String("Repertorium"));
        enable({Szukaj, CzyscKryteriaSzukania}, true);
    } else {
        enable({PokazKlienta, PokazZlecenia, PokazDokumenty, Szukaj, CzyscKryteriaSzukania}, false);
    }
}

void TRepertoriumTlumacza::Ustawienia1Click() {
    const QString page = pageName(System);
    const bool u = page == QLatin1String("Ustawienia");
    // New category and new kind need only the settings page. Change, delete and the reference
    // document also need rows in their query.
    enable({NowaKategoria, NowyRodzaj}, u);
    enable({ZmienKategorie, UsunKategorie}, u && rows(QKategorie) > 0);
    enable({ZmienRodzaj, UsunRodzaj, DokumentReferencyjny}, u && rows(QJezyki) > 0);
    // Also refreshes the client items, with the same rules as opening the clients menu.
    Klienci1Click();
    // Enabled on the settings page and on the page named Tlumacz.
    ZmienDaneTlumacza->setEnabled(page == QLatin1String("Tlumacz") || u);
}

void TRepertoriumTlumacza::RozliczeniaClick() {
    // The main-menu billing items need the orders page and at least one order.
    enable({WystawRachunek, WystawFakture}, pageName(System) == QLatin1String("Zlecenia") && rows(QZlecenia) > 0);
}

// The popup billing submenu checks only the order count. Its popup belongs to the orders grid.
void TRepertoriumTlumacza::Rozliczenia1Click() { enable({WystawRachunek1, WystawFakture1}, rows(QZlecenia) > 0); }

// Change and delete client need a client row. The other client items stay enabled.
void TRepertoriumTlumacza::KlientPopUpPopup() { enable({Zmiedaneklienta1, Usuklienta1}, rows(QKlient) > 0); }

void TRepertoriumTlumacza::ZleceniePopUpPopup() {
    // With no order, every item that acts on an order is disabled, and the return skips reading
    // the kind field.
    if (rows(QZlecenia) < 1) {
        enable({Zmiedanezlecenia1, Zapata1->menuAction(), Dodajdokumentdozlecenia2, ZalacznikiZlecenia2, ZUsunZlecenie,
                ZWczytajZlecenieZPliku, ZZapiszZlecenieDoPliku, ZWyslijZlecenie},
               false);
        return;
    }
    enable({Zmiedanezlecenia1, Zapata1->menuAction(), ZUsunZlecenie}, true);
    // Kind 1 enables the document, attachment, file and mail items. Any other kind disables them
    // while change, payment and delete stay enabled.
    const bool written = QZlecenia->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1;
    enable({Dodajdokumentdozlecenia2, ZalacznikiZlecenia2, ZWczytajZlecenieZPliku, ZZapiszZlecenieDoPliku,
            ZWyslijZlecenie},
           written);
}

void TRepertoriumTlumacza::RepertoriumPopUpPopup() {
    // Every entry-bound register popup item is enabled only while the register has rows.
    enable({Zmiewpiswrepertorium1, Wykrelwpiszrepertorium1, Otw1, Drukuj1, Zamknijdokument1, DrukujiZakocz1,
            UsunWpisZRepertorium, ZapiszDokumentJako1, Flaga1->menuAction()},
           rows(QRepertorium) > 0);
}

// Change and delete category need at least one category. New category stays enabled.
void TRepertoriumTlumacza::KategoriaPopUpPopup() { enable({Zmie1, Usun}, rows(QKategorie) > 0); }

void TRepertoriumTlumacza::RodzajPopUpPopup() {
    // Change, delete and the reference document need at least one kind of translation.
    enable({Zmierodzaj1, Usurodzaj1, Edytujdokumentreferencyjny1}, rows(QJezyki) > 0);
}

void TRepertoriumTlumacza::InnePopUpPopup() {
    // Enabled while the current register entry's Zamkniete field is false, the same rule
    // EdycjaClick applies to Wykorzystaj.
    Wykorzystaj1->setEnabled(!QRepertorium->FieldByName(QStringLiteral("Zamkniete")).AsBoolean());
}
