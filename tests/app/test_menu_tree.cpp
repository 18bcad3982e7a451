// The whole command surface of the main window written out line by line (the main menu with
// its submenus, the popup menus, the window's own shortcuts and the toolbar) and compared with
// the tree the program is known to build: every name, caption, hint, picture, shortcut,
// check and visibility state, every separator, the nesting and the order, and how many
// handlers each item and menu has. Then each popup item is triggered beside its main-menu
// namesake from the same state: the two must do the same thing.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <map>
#include "app/ImageList.h"
#include "app/URepertorium.h"
#include "platform/Grid.h"
#include "platform/Messages.h"
#include "support/AppFixture.h"
#include "test_display_support.h"

using namespace displaytest;

namespace {

// How many connections a signal of an object has (QObject::receivers is protected; a pointer
// to it taken through a class derived from QObject may be applied to any object).
struct SignalPeek : QObject {
    // Each count written in the tree comes from here: `triggered=`, `aboutToShow=` and `clicked=`.
    // It is the number of connections on that signal, so every connect adds one and a repeated
    // connect shows as one more. The signal must be passed in the form the SIGNAL macro gives it,
    // as every caller here does.
    static int receiversOf(const QObject* o, const char* signal) {
        // The pointer is declared as a member of QObject rather than of SignalPeek. Declared the
        // other way, it could be applied only to SignalPeek objects and not to the menus, actions
        // and buttons of the program.
        int (QObject::*peek)(const char*) const = &SignalPeek::receivers;
        // `o` is const, so this works only because receivers is a const member. The call goes
        // through the pointer, which skips the access check.
        return (o->*peek)(signal);
    }
};

// The fixture starts the program on a small fixed register and then writes its whole command
// surface as lines of text, in the same layout as kTree. The line formatters share one map from
// icon key to image index, which SetUp builds after the program has started.
class MenuTreeTest : public testsupport::AppFixture {
protected:
    // The rows below give the client, order, register, category and language tables one row each.
    // Their ids (client 1, order 1, register entry 10) are the ones MenuCommandTest later resets
    // and reads.
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski Jan')");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, Zaplacone) VALUES "
            "(1, 1, 1, 1, 2026, 0)");
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Zamkniete) VALUES "
            "(10, 1, 1, 1, 2026, 1, 0)");
        exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
        exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('DE-PL', 'niemiecki', 'polski')");
        startProgram();
        // Each index of the image list is keyed by its icon's cacheKey. A copy of that QIcon
        // shares the key, but a separately built icon of the same picture does not and prints as
        // `img=?`. If two indices gave one key, QHash::insert would keep the later index.
        for (int i = 0; i < app::imageCount(); ++i) images.insert(app::imageIcon(i).cacheKey(), i);
    }

    // The result carries its own leading space, so callers append it straight after the tip. A
    // null icon gives nothing, so items without a picture have no img field at all. An unknown
    // icon still prints, so a changed picture shows up as a differing line instead of vanishing.
    QString picture(const QIcon& icon) const {
        if (icon.isNull()) return QString();
        const auto it = images.find(icon.cacheKey());
        return it == images.end() ? QStringLiteral(" img=?") : QStringLiteral(" img=%1").arg(*it);
    }
    // A parent whose objectName is empty prints as nothing. That is how the top menus come out as
    // `parent= tips` in kTree; "(none)" appears only for an object with no parent at all.
    static QString parentName(const QObject* o) {
        return o->parent() ? o->parent()->objectName() : QStringLiteral("(none)");
    }
    // QString::arg with several arguments takes strings only. So the five strings fill %1 to %5
    // here, and the integer count fills the remaining %6 in a second arg call. Example: the File
    // menu comes out as `menu Plik "&Plik" parent= tips aboutToShow=1`.
    QString menuLine(const QMenu* m) const {
        return QStringLiteral("menu %1 \"%2\"%3 parent=%4%5 aboutToShow=%6")
            .arg(m->objectName(), m->title(), picture(m->icon()), parentName(m),
                 m->toolTipsVisible() ? QStringLiteral(" tips") : QString())
            .arg(SignalPeek::receiversOf(m, SIGNAL(aboutToShow())));
    }
    // An entry that opens a submenu is that submenu's own action, and its parent is the submenu.
    // That is why `ZlecenieRaport` prints `parent=ZlecenieRaport` while its menu line prints
    // `parent=Funkcje`.
    QString actionLine(const QAction* a) const {
        // A separator is written as `-`, followed by its name only when it has one and then `
        // hidden` when it is invisible, for example `- hidden` in the Zlecenia menu. None of its
        // other properties are written.
        if (a->isSeparator())
            return QStringLiteral("-%1%2").arg(a->objectName().isEmpty() ? QString()
                                                                         : QStringLiteral(" ") + a->objectName(),
                                               a->isVisible() ? QString() : QStringLiteral(" hidden"));
        // The flags are always appended in this order: hidden, disabled, checkable, checked, key,
        // status. kTree depends on it, as in `img=47 hidden disabled parent=Funkcje`, so
        // reordering these lines breaks every such line.
        QString flags;
        if (!a->isVisible()) flags += QStringLiteral(" hidden");
        if (!a->isEnabled()) flags += QStringLiteral(" disabled");
        if (a->isCheckable()) flags += QStringLiteral(" checkable");
        if (a->isChecked()) flags += QStringLiteral(" checked");
        // QKeySequence::toString gives the portable text of the shortcut, for example `key=F1` on
        // Pomoc1. Items without a shortcut add nothing.
        if (!a->shortcut().isEmpty()) flags += QStringLiteral(" key=") + a->shortcut().toString();
        if (!a->statusTip().isEmpty()) flags += QStringLiteral(" status=\"%1\"").arg(a->statusTip());
        // The picture comes before the flags and the parent after them. The triggered count again
        // needs its own arg call because it is an integer, just as in menuLine.
        return QStringLiteral("%1 \"%2\" tip=\"%3\"%4%5 parent=%6 triggered=%7")
            .arg(a->objectName(), a->text(), a->toolTip(), picture(a->icon()), flags, parentName(a))
            .arg(SignalPeek::receiversOf(a, SIGNAL(triggered(bool))));
    }
    // A menu's entries, each submenu written out below its own entry.
    void dumpMenu(const QMenu* m, int depth, QStringList& out) const {
        // The entries are written in the menu's own order, so moving an item or a separator
        // changes the dump even when nothing else differs.
        for (const QAction* a : m->actions()) {
            // The indent is two spaces per depth. A submenu's header goes two spaces deeper than
            // its entry and its entries go to depth + 2. Example: at depth 3, an entry sits at 6
            // spaces, its menu line at 8 and the submenu's entries at 10, as in the Raport zleceń
            // block.
            const QString indent(depth * 2, QLatin1Char(' '));
            out << indent + actionLine(a);
            if (a->menu()) {
                out << indent + QStringLiteral("  ") + menuLine(a->menu());
                // The recursion follows each submenu as deep as it goes, so nesting at any level
                // is compared.
                dumpMenu(a->menu(), depth + 2, out);
            }
        }
    }
    // The parts always come in this order: the menubar, the six popups in the listed order, the
    // window's own actions, then the toolbar. kTree is written in the same order.
    QStringList dump() const {
        QStringList out;
        out << QStringLiteral("menubar");
        // Each top-level item is written at two spaces and its menu header at four. The entries
        // start at depth 3, that is six spaces, one level below the header.
        for (const QAction* a : main->menuBar()->actions()) {
            out << QStringLiteral("  ") + actionLine(a);
            out << QStringLiteral("    ") + menuLine(a->menu());
            dumpMenu(a->menu(), 3, out);
        }
        // Popups are not reached through an action, so each gets only a `popup` header line and
        // its entries at depth 1, two spaces in.
        for (const QMenu* m : {main->KlientPopUp, main->ZleceniePopUp, main->RepertoriumPopUp, main->KategoriaPopUp,
                               main->RodzajPopUp, main->InnePopUp}) {
            out << QStringLiteral("popup ") + menuLine(m);
            dumpMenu(m, 1, out);
        }
        // Only the names of the window's own actions are written. These are the actions whose
        // shortcuts act anywhere in the window, and kTree expects Pomoc1 alone.
        QStringList own;
        for (const QAction* a : main->actions()) own << a->objectName();
        out << QStringLiteral("window actions: ") + own.join(QLatin1Char(' '));
        const QToolBar* bar = main->ToolBar1;
        // Two strings, then movable as 0 or 1, then the icon width and height. This gives `toolbar
        // ToolBar1 "ToolBar1" movable=0 icons=16x16`.
        out << QStringLiteral("toolbar %1 \"%2\" movable=%3 icons=%4x%5")
                   .arg(bar->objectName(), bar->windowTitle())
                   .arg(int(bar->isMovable()))
                   .arg(bar->iconSize().width())
                   .arg(bar->iconSize().height());
        // Toolbar separators print as a bare `  -`; nothing else of them is compared.
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) {
                out << QStringLiteral("  -");
                continue;
            }
            // A toolbar entry counts as a button only when its widget is a QToolButton held by a
            // QWidgetAction. Any other entry is written with the action's line and a `(not a
            // button)` prefix, so a plain action added to the bar shows up as a difference.
            auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            if (!b || !qobject_cast<QWidgetAction*>(a)) {
                out << QStringLiteral("  (not a button) ") + actionLine(a);
                continue;
            }
            // A button's line carries its own text, tip and icon rather than an action's. `raise`
            // marks autoRaise, `disabled` marks a disabled button, and clicked counts the handlers
            // on clicked(bool).
            out << QStringLiteral("  %1 \"%2\" tip=\"%3\"%4%5%6 clicked=%7")
                       .arg(b->objectName(), b->text(), b->toolTip(), picture(b->icon()),
                            b->autoRaise() ? QStringLiteral(" raise") : QString(),
                            b->isEnabled() ? QString() : QStringLiteral(" disabled"))
                       .arg(SignalPeek::receiversOf(b, SIGNAL(clicked(bool))));
        }
        return out;
    }

    // The map is filled once in SetUp and only read by picture.
    QHash<qint64, int> images; // picture of the image list by its icon's key
};

// The tree the program builds (written out once from a build whose menus were checked item by
// item; a change here is a change the user sees).
const char* const kTree = R"tree(menubar
  Plik "&Plik" tip="Plik" parent=Plik triggered=1
    menu Plik "&Plik" parent= tips aboutToShow=1
      PlikArchiwizujDane "&Archiwizuj dane" tip="Archiwizacja danych" img=43 parent=Plik triggered=2
      -
      PodgladRepertorium "Podgląd &repertorium" tip="Podgląd danych z repertorium" img=13 parent=Plik triggered=2
      DrukujRepertorium "&Drukuj repertorium" tip="Wydruk danych z repertorium" img=11 parent=Plik triggered=2
      -
      PlikZakoncz "Zako&ńcz" tip="Zakończ pracę z programem" img=44 parent=Plik triggered=2
  Klienci1 "Klienci" tip="Klienci" parent=Klienci1 triggered=2
    menu Klienci1 "Klienci" parent= tips aboutToShow=1
      FNowyKlient "Nowy klient" tip="Nowy klient" img=5 parent=Klienci1 triggered=2
      FZmienDaneKlienta "Zmień dane klienta" tip="Zmiana danych klienta" img=21 parent=Klienci1 triggered=2
      FUsunKlienta "Usuń klienta" tip="Usunięcie klienta" img=22 parent=Klienci1 triggered=2
  Funkcje "&Zlecenia" tip="Zlecenia" parent=Funkcje triggered=2
    menu Funkcje "&Zlecenia" parent= tips aboutToShow=1
      FunkcjeNoweZlecenie1 "Nowe zlecenie (1 dokument)" tip="Nowe zlecenie z jednym dokumentem" img=58 parent=Funkcje triggered=2
      FunkcjeNoweZlecenie "&Nowe zlecenie" tip="Nowe zlecenie" img=6 parent=Funkcje triggered=2
      Nowezlecenietlumaczeniaustnego1 "Zlecenie tłumaczenia &ustnego" tip="Nowe zlecenia tłumaczenia ustnego" img=7 parent=Funkcje triggered=2
      Odmowat1 "&Odmowa tłumaczenia" tip="Odmowa tłumaczenia" img=10 parent=Funkcje triggered=2
      -
      ZlecenieRaport "Raport zleceń" tip="Raport zleceń" img=45 parent=ZlecenieRaport triggered=1
        menu ZlecenieRaport "Raport zleceń" img=45 parent=Funkcje tips aboutToShow=0
          RaportZlecenPokaz "Pokaż" tip="Podgląd raportu zleceń" img=13 parent=ZlecenieRaport triggered=2
          RaportZlecenDrukuj "Drukuj" tip="Drukuj raport zleceń" img=11 parent=ZlecenieRaport triggered=2
      WczytajZlecenieZPliku "Wczytaj zlecenie z pliku" tip="Wczytaj zlecenie z pliku" img=47 hidden disabled parent=Funkcje triggered=2
      ZapiszZlecenieDoPliku "Zapisz zlecenie do pliku" tip="Zapisz zlecenie do pliku" img=48 hidden disabled parent=Funkcje triggered=2
      WyslijZlecenie "Wyślij zlecenie pocztą" tip="Wyślij zlecenie pocztą" img=46 hidden disabled parent=Funkcje triggered=2
      - hidden
      ZmieDaneZlecenia "Zmień dane zlecenia" tip="Zmiana danych zlecenia" img=23 parent=Funkcje triggered=2
      UsunZlecenie "Usuń zlecenie" tip="Usunięcie zlecenia" img=24 parent=Funkcje triggered=2
      DodajDokumentDoZlecenia "Dodaj dokument do zlecenia" tip="Dodaj dokument do zlecenia" img=25 parent=Funkcje triggered=2
      ZalacznikiZlecenia "Pokaż załączniki zlecenia" tip="Pokaż załączniki zlecenia" img=14 parent=Funkcje triggered=2
      -
      Zaplata "Za&płata" tip="Zapłata" img=26 parent=Zaplata triggered=1
        menu Zaplata "Za&płata" img=26 parent=Funkcje tips aboutToShow=1
          ZZaplacone "&Zapłacone" tip="Zlecenie zapłacone" checkable parent=Zaplata triggered=2
          ZNieZaplacone "&Nie zapłacone" tip="Zlecenie nie zapłacone" checkable parent=Zaplata triggered=2
      Rozliczenia2 "Rozliczenia" tip="Rozliczenia" img=30 parent=Rozliczenia2 triggered=1
        menu Rozliczenia2 "Rozliczenia" img=30 parent=Funkcje tips aboutToShow=0
          WystawfakturVAT1 "Wystaw fakturę VAT" tip="Wystaw fakturę VAT" img=29 parent=Rozliczenia2 triggered=2
          Wystawrachunek2 "Wystaw rachunek" tip="Wystaw rachunek" img=30 parent=Rozliczenia2 triggered=2
  Edycja "Repertorium" tip="Repertorium" parent=Edycja triggered=2
    menu Edycja "Repertorium" parent= tips aboutToShow=1
      EdytujDokument "Edytuj dokument" tip="Edytuj dokument" img=9 parent=Edycja triggered=2
      DrukujDokument "Drukuj dokument" tip="Drukuj dokument" img=11 parent=Edycja triggered=2
      ZamknijDokument "Wyceń/zakończ dokument" tip="Zakończ dokument" img=2 parent=Edycja triggered=2
      DrukujZakonczDokument "Drukuj i zakończ dokument" tip="Drukuj i zakończ dokument" img=12 parent=Edycja triggered=2
      ZapiszDokumentJako "Zapisz dokument jako..." tip="Zapisz kopię dokumentu" img=15 parent=Edycja triggered=2
      WyslijDokument "Wyślij dokument" tip="Wyślij dokument" img=46 hidden disabled parent=Edycja triggered=2
      Flaga2 "Flaga" tip="Flaga" img=33 parent=Flaga2 triggered=1
        menu Flaga2 "Flaga" img=33 parent=Edycja tips aboutToShow=0
          N31 " " tip="Flaga czerwona" img=33 parent=Flaga2 triggered=2
          N32 " " tip="Flaga pomarańczowa" img=34 parent=Flaga2 triggered=2
          N33 " " tip="Flaga żółta" img=35 parent=Flaga2 triggered=2
          N34 " " tip="Flaga zielona" img=36 parent=Flaga2 triggered=2
          N35 " " tip="Flaga niebieska" img=37 parent=Flaga2 triggered=2
          N36 " " tip="Flaga błękitna" img=38 parent=Flaga2 triggered=2
          N37 " " tip="Flaga brązowa" img=39 parent=Flaga2 triggered=2
          brak1 "brak" tip="Bez flagi" parent=Flaga2 triggered=2
      -
      ZmienDokumentWRepertorium "Zmień wpis w repertorium" tip="Zmiana wpisu w repertorium" img=49 parent=Edycja triggered=2
      WykreslWpis "Wykreśl wpis z repertorium" tip="Wykreślenie wpisu z repertorium" img=50 parent=Edycja triggered=2
      UsunWpis "Usuń wpis z repertorium" tip="Usunięcie wpisu z repertorium" img=51 parent=Edycja triggered=2
      -
      Otw3 "Otwórz podobny dokument" tip="Otwórz podobny dokument" img=1 parent=Edycja triggered=2
      Wykorzystaj "Wykorzystaj podobny dokument" tip="Zastąp dokument wpisu podobnym dokumentem" img=18 parent=Edycja triggered=2
  Przeglad "Przegląd" tip="Przegląd" parent=Przeglad triggered=2
    menu Przeglad "Przegląd" parent= tips aboutToShow=1
      PokazKlienta "Pokaż k&lienta" tip="Pokaż dane klienta" img=0 parent=Przeglad triggered=2
      PokazZlecenia "Pokaż zl&ecenie" tip="Pokaż dane zlecenia" img=3 parent=Przeglad triggered=2
      PokazDokumenty "Pokaż d&okumenty" tip="Pokaż dokumenty" img=1 parent=Przeglad triggered=2
      -
      PokazWszystkichKlientow "Pokaż wszystkich &klientów" tip="Pokaż wszystkich klientów" img=16 parent=Przeglad triggered=2
      PokazWszystkieZlecenia "Pokaż wszystkie &zlecenia" tip="Pokaż wszystkie zlecenia" img=17 parent=Przeglad triggered=2
      PokazWszystkieDokumenty "Pokaż wszystkie &dokumenty" tip="Pokaż wszystkie dokumenty" img=18 parent=Przeglad triggered=2
      -
      Szukaj "Szukaj" tip="Szukaj wg kryteriow" img=19 parent=Przeglad triggered=2
      CzyscKryteriaSzukania "Czyść kryteria szukania" tip="Usuń kryteria szukania" img=20 parent=Przeglad triggered=2
  Rozliczenia "Rozliczenia" tip="Rozliczenia" parent=Rozliczenia triggered=2
    menu Rozliczenia "Rozliczenia" parent= tips aboutToShow=1
      WystawFakture "Wystaw fakturę VAT" tip="Wystaw fakturę VAT" img=29 parent=Rozliczenia triggered=2
      WystawRachunek "Wystaw rachunek" tip="Wystaw rachunek" img=30 parent=Rozliczenia triggered=2
  Ustawienia1 "Zasoby" tip="Zasoby" parent=Ustawienia1 triggered=2
    menu Ustawienia1 "Zasoby" parent= tips aboutToShow=1
      NowaKategoria "&Nowa kategoria" tip="Nowa kategoria dokumentów" img=52 parent=Ustawienia1 triggered=2
      ZmienKategorie "&Zmień kategorię" tip="Zmiana nazwy kategorii" img=53 parent=Ustawienia1 triggered=2
      UsunKategorie "&Usuń kategorię" tip="Usunięcie kategorii" img=54 parent=Ustawienia1 triggered=2
      -
      NowyRodzaj "Nowy rodzaj" tip="Nowy rodzaj tłumaczenia" img=55 parent=Ustawienia1 triggered=2
      ZmienRodzaj "Zmień rodzaj" tip="Zmiana rodzaju tłumaczenia" img=59 parent=Ustawienia1 triggered=2
      UsunRodzaj "Usuń rodzaj" tip="Usunięcie rodzaju tłumaczenia" img=60 parent=Ustawienia1 triggered=2
      DokumentReferencyjny "Edytuj dokument referencyjny" tip="Edytuj szablon rodzaju tłumaczenia" img=57 parent=Ustawienia1 triggered=2
      -
      ZmienDaneTlumacza "Zmień dane tłumacza" tip="Zmiana danych tłumacza" img=56 parent=Ustawienia1 triggered=2
  Pomoc "Pomoc" tip="Pomoc" parent=Pomoc triggered=2
    menu Pomoc "Pomoc" parent= tips aboutToShow=0
      Pomoc1 "Pomoc" tip="Pomoc programu" img=31 key=F1 parent=Pomoc triggered=2
      Info "Podpowiedzi" tip="Podpowiedzi" img=32 parent=Pomoc triggered=2
      www "https://travenko.example.org/" tip="Strona programu" img=41 parent=Pomoc triggered=2
      -
      Informacje1 "Informacje" tip="Informacje o programie" img=42 parent=Pomoc triggered=2
popup menu KlientPopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Nowezlecenie2 "Nowe zlecenie" tip="Nowe zlecenie" img=6 parent=KlientPopUp triggered=2
  ZlecenieTlumaczeniaUstnego "Zlecenie tłumaczenia &ustnego" tip="Nowe zlecenia tłumaczenia ustnego" img=7 parent=KlientPopUp triggered=2
  OdmowaTlumaczenia "&Odmowa tłumaczenia" tip="Odmowa tłumaczenia" img=10 parent=KlientPopUp triggered=2
  -
  Nowyklient1 "Nowy klient" tip="Nowy klient" img=5 parent=KlientPopUp triggered=2
  Zmiedaneklienta1 "Zmień dane klienta" tip="Zmiana danych klienta" img=21 parent=KlientPopUp triggered=2
  Usuklienta1 "Usuń klienta" tip="Usunięcie klienta" img=22 parent=KlientPopUp triggered=2
  -
  Pokazleceniategoklienta1 "Pokaż zlecenia klienta" tip="Pokaż dane zlecenia" img=3 parent=KlientPopUp triggered=2
  Pokadokumentytegoklienta1 "Pokaż dokumenty klienta" tip="Pokaż dokumenty" img=1 parent=KlientPopUp triggered=2
popup menu ZleceniePopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Nowezlecenie1 "Nowe zlecenie" tip="Nowe zlecenie" img=6 parent=ZleceniePopUp triggered=2
  Zlecenietumaczeniaustnego1 "Zlecenie tłumaczenia &ustnego" tip="Nowe zlecenia tłumaczenia ustnego" img=7 parent=ZleceniePopUp triggered=2
  Odmowatumaczenia1 "&Odmowa tłumaczenia" tip="Odmowa tłumaczenia" img=10 parent=ZleceniePopUp triggered=2
  -
  ZlecenieRaport2 "Raport zleceń" tip="Raport zleceń" img=45 parent=ZlecenieRaport2 triggered=1
    menu ZlecenieRaport2 "Raport zleceń" img=45 parent=ZleceniePopUp tips aboutToShow=0
      RaportPokaz2 "Pokaż" tip="Podgląd raportu zleceń" img=13 parent=ZlecenieRaport2 triggered=2
      ZlecenieDrukuj2 "Drukuj" tip="Drukuj raport zleceń" img=11 parent=ZlecenieRaport2 triggered=2
  ZWczytajZlecenieZPliku "Wczytaj zlecenie z pliku" tip="Wczytaj zlecenie z pliku" img=47 hidden disabled parent=ZleceniePopUp triggered=2
  ZZapiszZlecenieDoPliku "Zapisz zlecenie do pliku" tip="Zapisz zlecenie do pliku" img=48 hidden disabled parent=ZleceniePopUp triggered=2
  ZWyslijZlecenie "Wyślij zlecenie" tip="Wyślij zlecenie pocztą" img=46 hidden disabled parent=ZleceniePopUp triggered=2
  - hidden
  Zmiedanezlecenia1 "Zmień dane zlecenia" tip="Zmiana danych zlecenia" img=23 parent=ZleceniePopUp triggered=2
  ZUsunZlecenie "Usuń zlecenie" tip="Usunięcie zlecenia" img=24 parent=ZleceniePopUp triggered=2
  Dodajdokumentdozlecenia2 "Dodaj dokument do zlecenia" tip="Dodaj dokument do zlecenia" img=25 parent=ZleceniePopUp triggered=2
  ZalacznikiZlecenia2 "Pokaż załączniki zlecenia" tip="Pokaż załączniki zlecenia" img=14 parent=ZleceniePopUp triggered=2
  -
  Pokaklienta1 "Pokaż k&lienta" tip="Pokaż dane klienta" img=0 parent=ZleceniePopUp triggered=2
  Dokumentyzlecenia1 "Pokaż dokumenty zlecenia" tip="Pokaż dokumenty" img=1 parent=ZleceniePopUp triggered=2
  Zapata1 "Za&płata" tip="Zapłata" img=26 parent=Zapata1 triggered=1
    menu Zapata1 "Za&płata" img=26 parent=ZleceniePopUp tips aboutToShow=0
      Zapacone1 "&Zapłacone" tip="Zlecenie zapłacone" parent=Zapata1 triggered=2
      Niezapacone1 "&Nie zapłacone" tip="Zlecenie nie zapłacone" parent=Zapata1 triggered=2
  Rozliczenia1 "Rozliczenia" tip="Rozliczenia" img=30 parent=Rozliczenia1 triggered=1
    menu Rozliczenia1 "Rozliczenia" img=30 parent=ZleceniePopUp tips aboutToShow=1
      WystawFakture1 "Wystaw fakturę VAT" tip="Wystaw fakturę VAT" img=29 parent=Rozliczenia1 triggered=2
      WystawRachunek1 "Wystaw rachunek" tip="Wystaw rachunek" img=30 parent=Rozliczenia1 triggered=2
popup menu RepertoriumPopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Otw1 "Edytuj dokument" tip="Edytuj dokument" img=9 parent=RepertoriumPopUp triggered=2
  Drukuj1 "Drukuj" tip="Drukuj dokument" img=11 parent=RepertoriumPopUp triggered=2
  Zamknijdokument1 "Wyceń/Zakończ" tip="Zakończ dokument" img=2 parent=RepertoriumPopUp triggered=2
  DrukujiZakocz1 "Zakończ i Drukuj" tip="Drukuj i zakończ dokument" img=12 parent=RepertoriumPopUp triggered=2
  Flaga1 "Flaga" tip="Flaga" img=33 parent=Flaga1 triggered=1
    menu Flaga1 "Flaga" img=33 parent=RepertoriumPopUp tips aboutToShow=0
      Cz1 " " tip="Flaga czerwona" img=33 parent=Flaga1 triggered=2
      N25 " " tip="Flaga pomarańczowa" img=34 parent=Flaga1 triggered=2
      N26 " " tip="Flaga żółta" img=35 parent=Flaga1 triggered=2
      N27 " " tip="Flaga zielona" img=36 parent=Flaga1 triggered=2
      N28 " " tip="Flaga niebieska" img=37 parent=Flaga1 triggered=2
      N29 " " tip="Flaga błękitna" img=38 parent=Flaga1 triggered=2
      N30 " " tip="Flaga brązowa" img=39 parent=Flaga1 triggered=2
      brak2 "brak" tip="Bez flagi" parent=Flaga1 triggered=2
  -
  Zmiewpiswrepertorium1 "Zmień wpis w repertorium" tip="Zmiana wpisu w repertorium" img=49 parent=RepertoriumPopUp triggered=2
  Wykrelwpiszrepertorium1 "Wykreśl wpis z repertorium" tip="Wykreślenie wpisu z repertorium" img=50 parent=RepertoriumPopUp triggered=2
  UsunWpisZRepertorium "Usun wpis z repertorium" tip="Usunięcie wpisu z repertorium" img=51 parent=RepertoriumPopUp triggered=2
  ZapiszDokumentJako1 "Zapisz dokument jako..." tip="Zapisz kopię dokumentu" img=15 parent=RepertoriumPopUp triggered=2
  WyslijDokument1 "Wyślij dokument" tip="Wyślij dokument" img=46 hidden disabled parent=RepertoriumPopUp triggered=2
  -
  Nowezlecenie3 "Nowe zlecenie" tip="Nowe zlecenie" img=6 parent=RepertoriumPopUp triggered=2
  Zlecenietumaczeniaustnego2 "Zlecenie tłumaczenia &ustnego" tip="Nowe zlecenia tłumaczenia ustnego" img=7 parent=RepertoriumPopUp triggered=2
  Odmowatumaczenia2 "&Odmowa tłumaczenia" tip="Odmowa tłumaczenia" img=10 parent=RepertoriumPopUp triggered=2
  -
  Pokaklienta2 "Pokaż k&lienta" tip="Pokaż dane klienta" img=0 parent=RepertoriumPopUp triggered=2
  Pokazleceniaklienta1 "Pokaż zlecenie" tip="Pokaż dane zlecenia" img=3 parent=RepertoriumPopUp triggered=2
  ZalacznikiZleceniaClick1 "Pokaż załączniki zlecenia" tip="Pokaż załączniki zlecenia" img=14 parent=RepertoriumPopUp triggered=2
  -
  Repertorium1 "Podgląd &repertorium" tip="Podgląd danych z repertorium" img=13 parent=RepertoriumPopUp triggered=2
  Drukujrepertorium1 "&Drukuj repertorium" tip="Wydruk danych z repertorium" img=11 parent=RepertoriumPopUp triggered=2
popup menu KategoriaPopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Dodaj "Nowa kategoria" tip="Nowa kategoria dokumentów" img=52 parent=KategoriaPopUp triggered=2
  Zmie1 "Zmień kategorię" tip="Zmiana nazwy kategorii" img=53 parent=KategoriaPopUp triggered=2
  -
  Usun "Usuń kategorię" tip="Usunięcie kategorii" img=54 parent=KategoriaPopUp triggered=2
popup menu RodzajPopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Nowyrodzaj1 "Nowy rodzaj" tip="Nowy rodzaj tłumaczenia" img=55 parent=RodzajPopUp triggered=2
  Zmierodzaj1 "Zmień rodzaj" tip="Zmiana rodzaju tłumaczenia" img=59 parent=RodzajPopUp triggered=2
  -
  Usurodzaj1 "Usuń rodzaj" tip="Usunięcie rodzaju tłumaczenia" img=60 parent=RodzajPopUp triggered=2
  -
  Edytujdokumentreferencyjny1 "Edytuj dokument referencyjny" tip="Edytuj szablon rodzaju tłumaczenia" img=57 parent=RodzajPopUp triggered=2
popup menu InnePopUp "" parent=RepertoriumTlumacza tips aboutToShow=1
  Otw2 "Otwórz" tip="Otwórz podobny dokument" img=1 parent=InnePopUp triggered=2
  Wykorzystaj1 "Wykorzystaj" tip="Zastąp dokument wpisu podobnym dokumentem" img=18 parent=InnePopUp triggered=2
window actions: Pomoc1
toolbar ToolBar1 "ToolBar1" movable=0 icons=16x16
  ToolButton21 "Nowy klient" tip="Nowy klient" img=5 raise clicked=1
  -
  ToolButton20 "Nowe zlecenie" tip="Nowe zlecenie" img=58 raise clicked=1
  ToolButton3 "Nowe zlecenie" tip="Nowe zlecenie" img=6 raise clicked=1
  ToolButton1 "Zlecenie tłumaczenia ustnego" tip="Nowe zlecenia tłumaczenia ustnego" img=7 raise clicked=1
  ToolButton4 "Odmowa tłumaczenia" tip="Odmowa tłumaczenia" img=10 raise clicked=1
  -
  ToolButton9 "Edytuj dokument" tip="Edytuj dokument" img=9 raise clicked=1
  ToolButton11 "Drukuj dokument" tip="Drukuj dokument" img=11 raise clicked=1
  ToolButton12 "Zakończ dokument" tip="Zakończ dokument" img=2 raise clicked=1
  ToolButton19 "Pokaż załączniki zlecenia" tip="Pokaż załączniki zlecenia" img=14 raise clicked=1
  -
  ToolButton16 "Pokaż wszystkich klientów" tip="Pokaż wszystkich klientów" img=16 raise clicked=1
  ToolButton17 "Pokaż wszystkie zlecenia" tip="Pokaż wszystkie zlecenia" img=17 raise clicked=1
  ToolButton18 "Pokaż wszystkie dokumenty" tip="Pokaż wszystkie dokumenty" img=18 raise clicked=1
  -
  ToolButton5 "Pokaż klienta" tip="Pokaż dane klienta" img=0 raise clicked=1
  ToolButton6 "Pokaż zlecenie" tip="Pokaż dane zlecenia" img=3 raise clicked=1
  ToolButton7 "Pokaż dokumenty" tip="Pokaż dokumenty" img=1 raise clicked=1
  ToolButton14 "Szukaj" tip="Szukaj wg kryteriow" img=19 raise clicked=1
  ToolButton15 "Czyść kryteria szukania" tip="Usuń kryteria szukania" img=20 raise clicked=1
)tree";

// The dump is compared with kTree line by line, so a change in indentation, order or any single
// field fails on the exact line where it occurs.
TEST_F(MenuTreeTest, TheCommandSurfaceIsBuiltAsKnown) {
    const QStringList actual = dump();
    // SkipEmptyParts drops the empty piece after the raw string's last newline. Leading spaces are
    // kept, so indentation is compared exactly.
    const QStringList expected = QString::fromUtf8(kTree).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int differences = 0;
    // The loop runs to the longer of the two lists, so extra or missing lines are reported too. It
    // stops after ten differences so that one early shift does not flood the output with every
    // line below it.
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()) && differences < 10; ++i) {
        // A line that one side lacks shows as "(nothing)" beside the other side's line.
        const QString a = actual.value(i, QStringLiteral("(nothing)"));
        const QString e = expected.value(i, QStringLiteral("(nothing)"));
        if (a == e) continue;
        ++differences;
        ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << e.toStdString() << "\n  built:    " << a.toStdString();
    }
    // This catches a difference in length even when the loop stopped early at ten differences.
    EXPECT_EQ(actual.size(), expected.size());
}

// What triggering an item did, from a state set up afresh: the dialogs and boxes it showed
// (every question answered "Nie", every dialog closed by its frame), the file and print
// dialogs, what it handed to the shell, the page it left showing and the rows it left behind.
class MenuCommandTest : public MenuTreeTest {
protected:
    QStringList dialogs;
    // Every trigger starts from the same rows, page and message record, so two runs of one command
    // can be compared line for line.
    void reset(QWidget* start) {
        // The flag of entry 10 is set to 9 before every trigger. A flag item that writes any other
        // value then changes the "flag, paid" line.
        exec("UPDATE Repertorium SET Flaga=9 WHERE Id_Repertorium=10");
        exec("UPDATE Zlecenie SET Zaplacone=2 WHERE Id_Zlecenie=1"); // neither paid nor unpaid
        // The categories and languages are deleted and put back with fixed id 1. This undoes
        // whatever an earlier trigger added, renamed or removed.
        exec("DELETE FROM Kategoria");
        exec("DELETE FROM Jezyk");
        exec("INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia')");
        exec("INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest) VALUES (1, 'DE-PL', 'niemiecki', 'polski')");
        // The main window's category and language queries are reopened so that its lists show the
        // refilled rows, not those of the run before.
        for (platform::TQuery* q : {main->QKategorie, main->QJezyki}) {
            q->Close();
            q->Open();
        }
        // Windows left open by the previous trigger are hidden. The "windows:" line then lists
        // only what this trigger left visible.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != main) window->hide();
        // The three lists as "Pokaż wszystkich/wszystkie" opens them.
        main->PokazWszystkichKlientowClick();
        main->PokazWszystkieZleceniaClick();
        main->PokazWszystkieDokumentyClick();
        // The page is set after the three list calls, so the pair's page is the current one when
        // the item runs.
        main->System->setCurrentWidget(start);
        settle();
        messages->clearRecord();
        messages->answers.clear();
        messages->modals.clear();
        messages->fileNames.clear();
        messages->printFiles.clear();
        messages->printDialogs = 0;
        // Ten "Nie" answers are queued, one for each question that a command may ask.
        for (int i = 0; i < 10; ++i) messages->answer(platform::IDNO);
        // Every dialog is looked at (its title and what its edit fields hold) and left open,
        // for the frame to close it.
        dialogs.clear();
        // Three catch-all expectations let up to three dialogs in one trigger be recorded. Each
        // record holds the dialog's name, its title and every non-empty edit as name=value, in
        // findChildren order.
        for (int i = 0; i < 3; ++i)
            messages->expectModal(QString(), [this](QDialog* d) {
                QString seen = d->objectName() + QStringLiteral(" \"") + d->windowTitle() + QLatin1Char('"');
                for (const QLineEdit* e : d->findChildren<QLineEdit*>())
                    if (!e->text().isEmpty()) seen += QLatin1Char(' ') + e->objectName() + QLatin1Char('=') + e->text();
                dialogs << seen;
            });
        // Shell calls are cleared last, so only what the trigger hands to the shell is listed.
        shell->calls.clear();
    }
    // With a null item, the result is the page's state with no command run, which the test uses as
    // its baseline. Otherwise one item is triggered and the lines are written in a fixed order, so
    // two results are equal only when every part matches.
    QStringList effect(QAction* item, QWidget* start) {
        reset(start);
        if (item) {
            // A hidden item is never shown; here it is, for the time of one trigger.
            const bool hidden = !item->isVisible();
            // Enabling the item as well lets its trigger reach the handler from any state.
            item->setVisible(true);
            item->setEnabled(true);
            item->trigger();
            // Only visibility is put back. The dump test runs on a fresh fixture, so the state
            // left here does not reach it.
            item->setVisible(!hidden);
            // settle lets any work queued by the handler finish before the state is read.
            settle();
        }
        QStringList out;
        for (const QString& d : dialogs) out << QStringLiteral("dialog: ") + d;
        for (const auto& b : messages->boxes)
            out << QStringLiteral("box: ") + b.caption + QStringLiteral(": ") + b.text;
        for (const auto& d : messages->fileDialogs) out << QStringLiteral("file dialog: ") + d.Title;
        out << QStringLiteral("print dialogs: %1").arg(messages->printDialogs);
        for (const auto& c : shell->calls) out << QStringLiteral("shell: ") + c.verb + QLatin1Char(' ') + c.file;
        out << QStringLiteral("page: ") + main->System->currentWidget()->objectName();
        QStringList windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != main && window->isVisible()) windows << window->objectName();
        // Sorting makes the line independent of the order in which the windows were created.
        windows.sort();
        out << QStringLiteral("windows: ") + windows.join(QLatin1Char(','));
        // ifnull prints a NULL Zaplacone as "-", so clearing the column differs from every stored
        // value.
        out << QStringLiteral("flag, paid: ") + scalar("SELECT Flaga FROM Repertorium WHERE Id_Repertorium=10") +
                   QStringLiteral(", ") + scalar("SELECT ifnull(Zaplacone, '-') FROM Zlecenie WHERE Id_Zlecenie=1");
        // The five counts are joined with "/" in this order: Klient, Zlecenie, Repertorium,
        // Kategoria, Jezyk. A command that adds or deletes a row in any of them changes this line.
        out << QStringLiteral("rows: ") +
                   scalar(
                       "SELECT (SELECT count(*) FROM Klient) || '/' || (SELECT count(*) FROM Zlecenie) || '/' || "
                       "(SELECT count(*) FROM Repertorium) || '/' || (SELECT count(*) FROM Kategoria) || '/' || "
                       "(SELECT count(*) FROM Jezyk)");
        return out;
    }
};

TEST_F(MenuCommandTest, EveryPopupItemRunsTheCommandOfItsMainMenuNamesake) {
    struct Pair {
        QWidget* page;
        QAction* popupItem;
        QAction* menuItem;
        // The three pairs set to false run commands that leave this state unchanged. They are
        // still checked for popup and menu being equal, but are exempt from the two checks after
        // that.
        bool seen = true; // the command shows or changes something in the state set up here
    };
    auto* w = main;
    // Flag items of the popup are looked up by name; a missing one is null and stops the test at
    // the ASSERT below.
    auto popupItem = [w](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
    const Pair pairs[] = {
        {w->Klienci, w->Nowezlecenie2, w->FunkcjeNoweZlecenie},
        {w->Klienci, w->ZlecenieTlumaczeniaUstnego, w->Nowezlecenietlumaczeniaustnego1},
        {w->Klienci, w->OdmowaTlumaczenia, w->Odmowat1},
        {w->Klienci, w->Nowyklient1, w->FNowyKlient},
        {w->Klienci, w->Zmiedaneklienta1, w->FZmienDaneKlienta},
        {w->Klienci, w->Usuklienta1, w->FUsunKlienta},
        {w->Klienci, w->Pokazleceniategoklienta1, w->PokazZlecenia},
        {w->Klienci, w->Pokadokumentytegoklienta1, w->PokazDokumenty},
        {w->Zlecenia, w->Nowezlecenie1, w->FunkcjeNoweZlecenie},
        {w->Zlecenia, w->Zlecenietumaczeniaustnego1, w->Nowezlecenietlumaczeniaustnego1},
        {w->Zlecenia, w->Odmowatumaczenia1, w->Odmowat1},
        {w->Zlecenia, w->RaportPokaz2, w->RaportZlecenPokaz},
        {w->Zlecenia, w->ZlecenieDrukuj2, w->RaportZlecenDrukuj},
        {w->Zlecenia, w->ZWczytajZlecenieZPliku, w->WczytajZlecenieZPliku, false},
        {w->Zlecenia, w->ZZapiszZlecenieDoPliku, w->ZapiszZlecenieDoPliku},
        {w->Zlecenia, w->ZWyslijZlecenie, w->WyslijZlecenie},
        {w->Zlecenia, w->Zmiedanezlecenia1, w->ZmieDaneZlecenia},
        {w->Zlecenia, w->ZUsunZlecenie, w->UsunZlecenie},
        {w->Zlecenia, w->Dodajdokumentdozlecenia2, w->DodajDokumentDoZlecenia},
        {w->Zlecenia, w->ZalacznikiZlecenia2, w->ZalacznikiZlecenia},
        {w->Zlecenia, w->Pokaklienta1, w->PokazKlienta},
        {w->Zlecenia, w->Dokumentyzlecenia1, w->PokazDokumenty},
        {w->Zlecenia, w->Zapacone1, w->ZZaplacone},
        {w->Zlecenia, w->Niezapacone1, w->ZNieZaplacone},
        {w->Zlecenia, w->WystawFakture1, w->WystawFakture},
        {w->Zlecenia, w->WystawRachunek1, w->WystawRachunek},
        {w->Repertorium, w->Otw1, w->EdytujDokument},
        {w->Repertorium, w->Drukuj1, w->DrukujDokument},
        {w->Repertorium, w->Zamknijdokument1, w->ZamknijDokument},
        {w->Repertorium, w->DrukujiZakocz1, w->DrukujZakonczDokument},
        {w->Repertorium, popupItem("Cz1"), w->N31},
        {w->Repertorium, popupItem("N25"), w->N32},
        {w->Repertorium, popupItem("N26"), w->N33},
        {w->Repertorium, popupItem("N27"), w->N34},
        {w->Repertorium, popupItem("N28"), w->N35},
        {w->Repertorium, popupItem("N29"), w->N36},
        {w->Repertorium, popupItem("N30"), w->N37},
        {w->Repertorium, w->brak2, w->brak1},
        {w->Repertorium, w->Zmiewpiswrepertorium1, w->ZmienDokumentWRepertorium},
        {w->Repertorium, w->Wykrelwpiszrepertorium1, w->WykreslWpis},
        {w->Repertorium, w->UsunWpisZRepertorium, w->UsunWpis},
        {w->Repertorium, w->ZapiszDokumentJako1, w->ZapiszDokumentJako},
        {w->Repertorium, w->WyslijDokument1, w->WyslijDokument},
        {w->Repertorium, w->Nowezlecenie3, w->FunkcjeNoweZlecenie},
        {w->Repertorium, w->Zlecenietumaczeniaustnego2, w->Nowezlecenietlumaczeniaustnego1},
        {w->Repertorium, w->Odmowatumaczenia2, w->Odmowat1},
        {w->Repertorium, w->Pokaklienta2, w->PokazKlienta},
        {w->Repertorium, w->Pokazleceniaklienta1, w->PokazZlecenia},
        {w->Repertorium, w->ZalacznikiZleceniaClick1, w->ZalacznikiZlecenia},
        {w->Repertorium, w->Repertorium1, w->PodgladRepertorium},
        {w->Repertorium, w->Drukujrepertorium1, w->DrukujRepertorium},
        {w->Ustawienia, w->Dodaj, w->NowaKategoria},
        {w->Ustawienia, w->Zmie1, w->ZmienKategorie},
        {w->Ustawienia, w->Usun, w->UsunKategorie},
        {w->Ustawienia, w->Nowyrodzaj1, w->NowyRodzaj},
        {w->Ustawienia, w->Zmierodzaj1, w->ZmienRodzaj},
        {w->Ustawienia, w->Usurodzaj1, w->UsunRodzaj},
        {w->Ustawienia, w->Edytujdokumentreferencyjny1, w->DokumentReferencyjny},
        {w->Repertorium, w->Otw2, w->Otw3, false},
        {w->Repertorium, w->Wykorzystaj1, w->Wykorzystaj, false},
    };
    // The baseline is taken once per page, at that page's first pair, and reused for every later
    // pair on that page.
    QHash<QWidget*, QStringList> nothing;           // what a page shows with no command run
    // std::map orders its keys with QStringList's operator<, so results that are equal line for
    // line land on one key.
    std::map<QStringList, const QAction*> commands; // the commands told apart so far, by what they did
    for (const Pair& p : pairs) {
        ASSERT_NE(p.popupItem, nullptr);
        SCOPED_TRACE(p.popupItem->objectName().toStdString());
        if (!nothing.contains(p.page)) nothing.insert(p.page, effect(nullptr, p.page));
        // The main-menu item runs first and the popup item second, each from a fresh reset, so
        // neither sees what the other did.
        const QStringList byMenu = effect(p.menuItem, p.page);
        const QStringList byPopup = effect(p.popupItem, p.page);
        EXPECT_EQ(byPopup, byMenu);
        if (!p.seen) continue;
        // A command that leaves everything as the baseline proves nothing when its popup twin does
        // the same.
        EXPECT_NE(byMenu, nothing.value(p.page)) << byMenu.join(QLatin1Char('\n')).toStdString();
        // Two different main-menu items that do the very same thing here would let a popup
        // item bound to the wrong one pass unseen.
        const auto [it, added] = commands.emplace(byMenu, p.menuItem);
        // emplace keeps the first item stored for a result. FunkcjeNoweZlecenie is paired three
        // times, and if its result repeats it meets itself here, which is not a failure; only a
        // different menu item with the same result is.
        if (!added && it->second != p.menuItem) {
            ADD_FAILURE() << it->second->objectName().toStdString() << " and " << p.menuItem->objectName().toStdString()
                          << " cannot be told apart";
        }
    }
}

} // namespace
