// The main window's shell: the main menu, the toolbar, the popup menus of the grids and the
// enabling of their items; the status bar with its drawn panels and the clock; the general
// part of the settings page; the archiving command, help, the tips and the about window.
#include <QCheckBox>
#include <QComboBox>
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
const QString kWww = QStringLiteral("https://travenko.example.org/");

using Handler = void (TRepertoriumTlumacza::*)();

// Sets a radio button as the original toolkit does: checking it runs its click handler,
// unchecking it runs nothing (and is possible also for the checked button of its group).
template <typename Fn>
void setRadio(QRadioButton* button, bool checked, Fn&& handler) {
    if (button->isChecked() == checked) return;
    if (checked) {
        platform::setCheckedAndCall(button, true, std::forward<Fn>(handler));
        return;
    }
    const QSignalBlocker block(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

} // namespace

QIcon TRepertoriumTlumacza::ImageList(int index) const { return app::imageIcon(index); }

// ---- building -------------------------------------------------------------------------------

void TRepertoriumTlumacza::BuildShell() {
    // An item of a menu: its name, caption, image (-1 none), hint and command.
    auto item = [this](QMenu* menu, QAction*& member, const char* name, const QString& caption, int image,
                       const QString& hint, Handler handler) {
        auto* a = new QAction(caption, menu);
        a->setObjectName(QString::fromLatin1(name));
        if (image >= 0) a->setIcon(app::imageIcon(image));
        if (!hint.isEmpty()) a->setToolTip(hint);
        else a->setToolTip(QString(caption).remove(QLatin1Char('&')));
        menu->addAction(a);
        if (handler) platform::on(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        member = a;
        return a;
    };
    auto hidden = [](QAction* a) {
        a->setVisible(false);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name = nullptr) {
        QAction* s = menu->addSeparator();
        if (name) s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    auto submenu = [this](QMenu* parent, QMenu*& member, const char* name, const QString& caption, int image) {
        member = new QMenu(caption, parent);
        member->setObjectName(QString::fromLatin1(name));
        member->menuAction()->setObjectName(QString::fromLatin1(name));
        member->setToolTipsVisible(true);
        if (image >= 0) member->setIcon(app::imageIcon(image));
        parent->addMenu(member);
        return member;
    };
    auto topMenu = [this](QMenu*& member, const char* name, const QString& caption, Handler onOpen) {
        member = menuBar()->addMenu(caption);
        member->setObjectName(QString::fromLatin1(name));
        member->menuAction()->setObjectName(QString::fromLatin1(name));
        member->setToolTipsVisible(true);
        if (onOpen) platform::on(member, &QMenu::aboutToShow, this, [this, onOpen] { (this->*onOpen)(); });
    };
    QAction* unused = nullptr;
    QMenu* sub = nullptr;

    // ---- main menu ----
    topMenu(MenuPlik, "Plik", QStringLiteral("&Plik"), &TRepertoriumTlumacza::PlikClick);
    item(MenuPlik, PlikArchiwizujDane, "PlikArchiwizujDane", QStringLiteral("&Archiwizuj dane"), app::imgArchiwizuj,
         QStringLiteral("Archiwizacja danych"), &TRepertoriumTlumacza::PlikArchiwizujDaneClick);
    separator(MenuPlik);
    item(MenuPlik, PodgladRepertorium, "PodgladRepertorium", QStringLiteral("Podgląd &repertorium"), app::imgPodglad,
         QStringLiteral("Podgląd danych z repertorium"), &TRepertoriumTlumacza::PodgladRepertoriumClick);
    item(MenuPlik, DrukujRepertorium, "DrukujRepertorium", QStringLiteral("&Drukuj repertorium"), app::imgDrukuj,
         QStringLiteral("Wydruk danych z repertorium"), &TRepertoriumTlumacza::DrukujRepertoriumClick);
    separator(MenuPlik);
    item(MenuPlik, PlikZakoncz, "PlikZakoncz", QStringLiteral("Zako&ńcz"), app::imgZakoncz,
         QStringLiteral("Zakończ pracę z programem"), &TRepertoriumTlumacza::PlikZakonczClick);

    topMenu(MenuKlienci, "Klienci1", QStringLiteral("Klienci"), &TRepertoriumTlumacza::Klienci1Click);
    item(MenuKlienci, FNowyKlient, "FNowyKlient", QStringLiteral("Nowy klient"), app::imgNowyKlient,
         QStringLiteral("Nowy klient"), &TRepertoriumTlumacza::FNowyKlientClick);
    item(MenuKlienci, FZmienDaneKlienta, "FZmienDaneKlienta", QStringLiteral("Zmień dane klienta"),
         app::imgZmienKlienta, QStringLiteral("Zmiana danych klienta"), &TRepertoriumTlumacza::FZmienDaneKlientaClick);
    item(MenuKlienci, FUsunKlienta, "FUsunKlienta", QStringLiteral("Usuń klienta"), app::imgUsunKlienta,
         QStringLiteral("Usunięcie klienta"), &TRepertoriumTlumacza::FUsunKlientaClick);

    topMenu(MenuZlecenia, "Funkcje", QStringLiteral("&Zlecenia"), &TRepertoriumTlumacza::FunkcjeClick);
    item(MenuZlecenia, FunkcjeNoweZlecenie1, "FunkcjeNoweZlecenie1", QStringLiteral("Nowe zlecenie (1 dokument)"),
         app::imgNoweZlecenie1, QStringLiteral("Nowe zlecenie z jednym dokumentem"),
         &TRepertoriumTlumacza::FunkcjeNoweZlecenie1Click);
    item(MenuZlecenia, FunkcjeNoweZlecenie, "FunkcjeNoweZlecenie", QStringLiteral("&Nowe zlecenie"),
         app::imgNoweZlecenie, QStringLiteral("Nowe zlecenie"), &TRepertoriumTlumacza::FunkcjeNoweZlecenieClick);
    item(MenuZlecenia, Nowezlecenietlumaczeniaustnego1, "Nowezlecenietlumaczeniaustnego1",
         QStringLiteral("Zlecenie tłumaczenia &ustnego"), app::imgUstneOtwarte,
         QStringLiteral("Nowe zlecenia tłumaczenia ustnego"),
         &TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click);
    item(MenuZlecenia, Odmowat1, "Odmowat1", QStringLiteral("&Odmowa tłumaczenia"), app::imgOdmowa,
         QStringLiteral("Odmowa tłumaczenia"), &TRepertoriumTlumacza::Odmowat1Click);
    separator(MenuZlecenia);
    sub = submenu(MenuZlecenia, ZlecenieRaport, "ZlecenieRaport", QStringLiteral("Raport zleceń"), app::imgRaport);
    item(sub, RaportZlecenPokaz, "RaportZlecenPokaz", QStringLiteral("Pokaż"), app::imgPodglad,
         QStringLiteral("Podgląd raportu zleceń"), &TRepertoriumTlumacza::RaportZlecenPokazClick);
    item(sub, RaportZlecenDrukuj, "RaportZlecenDrukuj", QStringLiteral("Drukuj"), app::imgDrukuj,
         QStringLiteral("Drukuj raport zleceń"), &TRepertoriumTlumacza::RaportZlecenDrukujClick);
    hidden(item(MenuZlecenia, WczytajZlecenieZPliku, "WczytajZlecenieZPliku",
                QStringLiteral("Wczytaj zlecenie z pliku"), app::imgWczytaj, QString(),
                &TRepertoriumTlumacza::WczytajZlecenieZPlikuClick));
    hidden(item(MenuZlecenia, ZapiszZlecenieDoPliku, "ZapiszZlecenieDoPliku",
                QStringLiteral("Zapisz zlecenie do pliku"), app::imgZapiszDoPliku, QString(),
                &TRepertoriumTlumacza::ZapiszZlecenieDoPlikuClick));
    hidden(item(MenuZlecenia, WyslijZlecenie, "WyslijZlecenie", QStringLiteral("Wyślij zlecenie pocztą"),
                app::imgWyslij, QString(), &TRepertoriumTlumacza::WyslijZlecenieClick));
    hidden(separator(MenuZlecenia));
    item(MenuZlecenia, ZmieDaneZlecenia, "ZmieDaneZlecenia", QStringLiteral("Zmień dane zlecenia"),
         app::imgZmienZlecenie, QStringLiteral("Zmiana danych zlecenia"), &TRepertoriumTlumacza::ZmieDaneZleceniaClick);
    item(MenuZlecenia, UsunZlecenie, "UsunZlecenie", QStringLiteral("Usuń zlecenie"), app::imgUsunZlecenie,
         QStringLiteral("Usunięcie zlecenia"), &TRepertoriumTlumacza::UsunZlecenieClick);
    item(MenuZlecenia, DodajDokumentDoZlecenia, "DodajDokumentDoZlecenia", QStringLiteral("Dodaj dokument do zlecenia"),
         app::imgDodajDokument, QStringLiteral("Dodaj dokument do zlecenia"),
         &TRepertoriumTlumacza::DodajDokumentDoZleceniaClick);
    item(MenuZlecenia, ZalacznikiZlecenia, "ZalacznikiZlecenia", QStringLiteral("Pokaż załączniki zlecenia"),
         app::imgZalaczniki, QStringLiteral("Pokaż załączniki zlecenia"),
         &TRepertoriumTlumacza::ZalacznikiZleceniaClick);
    separator(MenuZlecenia);
    sub = submenu(MenuZlecenia, Zaplata, "Zaplata", QStringLiteral("Za&płata"), app::imgZaplata);
    platform::on(Zaplata, &QMenu::aboutToShow, this, [this] { ZaplataClick(); });
    item(sub, ZZaplacone, "ZZaplacone", QStringLiteral("&Zapłacone"), -1, QStringLiteral("Zlecenie zapłacone"),
         &TRepertoriumTlumacza::ZZaplaconeClick)
        ->setCheckable(true);
    item(sub, ZNieZaplacone, "ZNieZaplacone", QStringLiteral("&Nie zapłacone"), -1,
         QStringLiteral("Zlecenie nie zapłacone"), &TRepertoriumTlumacza::ZNieZaplaconeClick)
        ->setCheckable(true);
    sub = submenu(MenuZlecenia, Rozliczenia2, "Rozliczenia2", QStringLiteral("Rozliczenia"), app::imgRachunek);
    item(sub, WystawfakturVAT1, "WystawfakturVAT1", QStringLiteral("Wystaw fakturę VAT"), app::imgFaktura,
         QStringLiteral("Wystaw fakturę VAT"), &TRepertoriumTlumacza::WystawFaktureClick);
    item(sub, Wystawrachunek2, "Wystawrachunek2", QStringLiteral("Wystaw rachunek"), app::imgRachunek,
         QStringLiteral("Wystaw rachunek"), &TRepertoriumTlumacza::WystawRachunekClick);

    topMenu(MenuRepertorium, "Edycja", QStringLiteral("Repertorium"), &TRepertoriumTlumacza::EdycjaClick);
    item(MenuRepertorium, EdytujDokument, "EdytujDokument", QStringLiteral("Edytuj dokument"), app::imgEdytuj,
         QStringLiteral("Edytuj dokument"), &TRepertoriumTlumacza::EdytujDokumentClick);
    item(MenuRepertorium, DrukujDokument, "DrukujDokument", QStringLiteral("Drukuj dokument"), app::imgDrukuj,
         QStringLiteral("Drukuj dokument"), &TRepertoriumTlumacza::DrukujDokumentClick);
    item(MenuRepertorium, ZamknijDokument, "ZamknijDokument", QStringLiteral("Wyceń/zakończ dokument"),
         app::imgRepertoriumZamkniete, QStringLiteral("Zakończ dokument"),
         &TRepertoriumTlumacza::Zamknijdokument1Click);
    item(MenuRepertorium, DrukujZakonczDokument, "DrukujZakonczDokument", QStringLiteral("Drukuj i zakończ dokument"),
         app::imgDrukujZakoncz, QStringLiteral("Drukuj i zakończ dokument"),
         &TRepertoriumTlumacza::DrukujZakonczDokumentClick);
    item(MenuRepertorium, ZapiszDokumentJako, "ZapiszDokumentJako", QStringLiteral("Zapisz dokument jako..."),
         app::imgZapiszJako, QStringLiteral("Zapisz kopię dokumentu"), &TRepertoriumTlumacza::ZapiszDokumentJakoClick);
    hidden(item(MenuRepertorium, WyslijDokument, "WyslijDokument", QStringLiteral("Wyślij dokument"), app::imgWyslij,
                QString(), &TRepertoriumTlumacza::WyslijDokumentClick));
    const Handler flags[7] = {&TRepertoriumTlumacza::N31Click, &TRepertoriumTlumacza::N32Click,
                              &TRepertoriumTlumacza::N33Click, &TRepertoriumTlumacza::N34Click,
                              &TRepertoriumTlumacza::N35Click, &TRepertoriumTlumacza::N36Click,
                              &TRepertoriumTlumacza::N37Click};
    QAction** flagItems[7] = {&N31, &N32, &N33, &N34, &N35, &N36, &N37};
    const char* flagNames[7] = {"N31", "N32", "N33", "N34", "N35", "N36", "N37"};
    const char* flagHints[7] = {"Flaga czerwona",  "Flaga pomarańczowa", "Flaga żółta",  "Flaga zielona",
                                "Flaga niebieska", "Flaga błękitna",     "Flaga brązowa"};
    sub = submenu(MenuRepertorium, Flaga2, "Flaga2", QStringLiteral("Flaga"), app::imgFlaga1);
    for (int i = 0; i < 7; ++i)
        item(sub, *flagItems[i], flagNames[i], QStringLiteral(" "), app::imgFlaga1 + i, QString::fromUtf8(flagHints[i]),
             flags[i]);
    item(sub, brak1, "brak1", QStringLiteral("brak"), -1, QStringLiteral("Bez flagi"),
         &TRepertoriumTlumacza::brak1Click);
    separator(MenuRepertorium);
    item(MenuRepertorium, ZmienDokumentWRepertorium, "ZmienDokumentWRepertorium",
         QStringLiteral("Zmień wpis w repertorium"), app::imgZmienWpis, QStringLiteral("Zmiana wpisu w repertorium"),
         &TRepertoriumTlumacza::ZmienDokumentWRepertoriumClick);
    item(MenuRepertorium, WykreslWpis, "WykreslWpis", QStringLiteral("Wykreśl wpis z repertorium"), app::imgWykreslWpis,
         QStringLiteral("Wykreślenie wpisu z repertorium"), &TRepertoriumTlumacza::WykreslWpisClick);
    item(MenuRepertorium, UsunWpis, "UsunWpis", QStringLiteral("Usuń wpis z repertorium"), app::imgUsunWpis,
         QStringLiteral("Usunięcie wpisu z repertorium"), &TRepertoriumTlumacza::UsunWpisClick);
    separator(MenuRepertorium);
    item(MenuRepertorium, Otw3, "Otw3", QStringLiteral("Otwórz podobny dokument"), app::imgRepertoriumOtwarte,
         QStringLiteral("Otwórz podobny dokument"), &TRepertoriumTlumacza::Otw2Click);
    item(MenuRepertorium, Wykorzystaj, "Wykorzystaj", QStringLiteral("Wykorzystaj podobny dokument"),
         app::imgWszystkieDokumenty, QStringLiteral("Zastąp dokument wpisu podobnym dokumentem"),
         &TRepertoriumTlumacza::WykorzystajClick);

    topMenu(MenuPrzeglad, "Przeglad", QStringLiteral("Przegląd"), &TRepertoriumTlumacza::PrzegladClick);
    item(MenuPrzeglad, PokazKlienta, "PokazKlienta", QStringLiteral("Pokaż k&lienta"), app::imgKlient,
         QStringLiteral("Pokaż dane klienta"), &TRepertoriumTlumacza::PokazKlientaClick);
    item(MenuPrzeglad, PokazZlecenia, "PokazZlecenia", QStringLiteral("Pokaż zl&ecenie"), app::imgZlecenieOtwarte,
         QStringLiteral("Pokaż dane zlecenia"), &TRepertoriumTlumacza::PokazZleceniaClick);
    item(MenuPrzeglad, PokazDokumenty, "PokazDokumenty", QStringLiteral("Pokaż d&okumenty"), app::imgRepertoriumOtwarte,
         QStringLiteral("Pokaż dokumenty"), &TRepertoriumTlumacza::PokazDokumentyClick);
    separator(MenuPrzeglad);
    item(MenuPrzeglad, PokazWszystkichKlientow, "PokazWszystkichKlientow", QStringLiteral("Pokaż wszystkich &klientów"),
         app::imgWszyscyKlienci, QStringLiteral("Pokaż wszystkich klientów"),
         &TRepertoriumTlumacza::PokazWszystkichKlientowClick);
    item(MenuPrzeglad, PokazWszystkieZlecenia, "PokazWszystkieZlecenia", QStringLiteral("Pokaż wszystkie &zlecenia"),
         app::imgWszystkieZlecenia, QStringLiteral("Pokaż wszystkie zlecenia"),
         &TRepertoriumTlumacza::PokazWszystkieZleceniaClick);
    item(MenuPrzeglad, PokazWszystkieDokumenty, "PokazWszystkieDokumenty", QStringLiteral("Pokaż wszystkie &dokumenty"),
         app::imgWszystkieDokumenty, QStringLiteral("Pokaż wszystkie dokumenty"),
         &TRepertoriumTlumacza::PokazWszystkieDokumentyClick);
    separator(MenuPrzeglad);
    item(MenuPrzeglad, Szukaj, "Szukaj", QStringLiteral("Szukaj"), app::imgSzukaj,
         QStringLiteral("Szukaj wg kryteriow"), &TRepertoriumTlumacza::SzukajClick);
    item(MenuPrzeglad, CzyscKryteriaSzukania, "CzyscKryteriaSzukania", QStringLiteral("Czyść kryteria szukania"),
         app::imgCzyscKryteria, QStringLiteral("Usuń kryteria szukania"),
         &TRepertoriumTlumacza::CzyscKryteriaSzukaniaClick);

    topMenu(MenuRozliczenia, "Rozliczenia", QStringLiteral("Rozliczenia"), &TRepertoriumTlumacza::RozliczeniaClick);
    item(MenuRozliczenia, WystawFakture, "WystawFakture", QStringLiteral("Wystaw fakturę VAT"), app::imgFaktura,
         QStringLiteral("Wystaw fakturę VAT"), &TRepertoriumTlumacza::WystawFaktureClick);
    item(MenuRozliczenia, WystawRachunek, "WystawRachunek", QStringLiteral("Wystaw rachunek"), app::imgRachunek,
         QStringLiteral("Wystaw rachunek"), &TRepertoriumTlumacza::WystawRachunekClick);

    topMenu(MenuZasoby, "Ustawienia1", QStringLiteral("Zasoby"), &TRepertoriumTlumacza::Ustawienia1Click);
    item(MenuZasoby, NowaKategoria, "NowaKategoria", QStringLiteral("&Nowa kategoria"), app::imgNowaKategoria,
         QStringLiteral("Nowa kategoria dokumentów"), &TRepertoriumTlumacza::NowaKategoriaClick);
    item(MenuZasoby, ZmienKategorie, "ZmienKategorie", QStringLiteral("&Zmień kategorię"), app::imgZmienKategorie,
         QStringLiteral("Zmiana nazwy kategorii"), &TRepertoriumTlumacza::ZmienKategorieClick);
    item(MenuZasoby, UsunKategorie, "UsunKategorie", QStringLiteral("&Usuń kategorię"), app::imgUsunKategorie,
         QStringLiteral("Usunięcie kategorii"), &TRepertoriumTlumacza::UsunKategorieClick);
    separator(MenuZasoby);
    item(MenuZasoby, NowyRodzaj, "NowyRodzaj", QStringLiteral("Nowy rodzaj"), app::imgNowyRodzaj,
         QStringLiteral("Nowy rodzaj tłumaczenia"), &TRepertoriumTlumacza::NowyRodzajClick);
    item(MenuZasoby, ZmienRodzaj, "ZmienRodzaj", QStringLiteral("Zmień rodzaj"), app::imgZmienRodzaj,
         QStringLiteral("Zmiana rodzaju tłumaczenia"), &TRepertoriumTlumacza::ZmienRodzajClick);
    item(MenuZasoby, UsunRodzaj, "UsunRodzaj", QStringLiteral("Usuń rodzaj"), app::imgUsunRodzaj,
         QStringLiteral("Usunięcie rodzaju tłumaczenia"), &TRepertoriumTlumacza::UsunRodzajClick);
    item(MenuZasoby, DokumentReferencyjny, "DokumentReferencyjny", QStringLiteral("Edytuj dokument referencyjny"),
         app::imgDokumentReferencyjny, QStringLiteral("Edytuj szablon rodzaju tłumaczenia"),
         &TRepertoriumTlumacza::Edytujdokumentreferencyjny1Click);
    separator(MenuZasoby);
    item(MenuZasoby, ZmienDaneTlumacza, "ZmienDaneTlumacza", QStringLiteral("Zmień dane tłumacza"), app::imgTlumacz,
         QStringLiteral("Zmiana danych tłumacza"), &TRepertoriumTlumacza::ZmienDaneTlumaczaClick);

    topMenu(MenuPomoc, "Pomoc", QStringLiteral("Pomoc"), nullptr);
    item(MenuPomoc, Pomoc1, "Pomoc1", QStringLiteral("Pomoc"), app::imgPomoc, QStringLiteral("Pomoc programu"),
         &TRepertoriumTlumacza::Pomoc1Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(Pomoc1); // F1 anywhere in the main window
    item(MenuPomoc, Info, "Info", QStringLiteral("Podpowiedzi"), app::imgPodpowiedzi, QStringLiteral("Podpowiedzi"),
         &TRepertoriumTlumacza::InfoClick);
    item(MenuPomoc, www, "www", kWww, app::imgWww, QStringLiteral("Strona programu"), &TRepertoriumTlumacza::wwwClick);
    separator(MenuPomoc);
    item(MenuPomoc, Informacje1, "Informacje1", QStringLiteral("Informacje"), app::imgInformacje,
         QStringLiteral("Informacje o programie"), &TRepertoriumTlumacza::Informacje1Click);

    // ---- toolbar ----
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    // A button with its own command, never disabled.
    auto button = [this](const char* name, const QString& hint, int image, Handler handler) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(hint);
        b->setToolTip(hint);
        b->setIcon(app::imageIcon(image));
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        platform::on(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    // A button linked to a menu item: the item's caption, hint and image; a click runs the
    // item's command, which does nothing while the item is disabled.
    auto linked = [this](const char* name, QAction* menuItem) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(menuItem->text());
        b->setToolTip(menuItem->toolTip());
        b->setIcon(menuItem->icon());
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, this, [menuItem] {
            if (menuItem->isEnabled()) menuItem->trigger();
        });
    };
    button("ToolButton21", QStringLiteral("Nowy klient"), app::imgNowyKlient, &TRepertoriumTlumacza::FNowyKlientClick);
    ToolBar1->addSeparator();
    button("ToolButton20", QStringLiteral("Nowe zlecenie"), app::imgNoweZlecenie1,
           &TRepertoriumTlumacza::FunkcjeNoweZlecenie1Click);
    linked("ToolButton3", FunkcjeNoweZlecenie);
    linked("ToolButton1", Nowezlecenietlumaczeniaustnego1);
    linked("ToolButton4", Odmowat1);
    ToolBar1->addSeparator();
    button("ToolButton9", QStringLiteral("Edytuj dokument"), app::imgEdytuj,
           &TRepertoriumTlumacza::EdytujDokumentClick);
    button("ToolButton11", QStringLiteral("Drukuj dokument"), app::imgDrukuj,
           &TRepertoriumTlumacza::DrukujDokumentClick);
    button("ToolButton12", QStringLiteral("Zakończ dokument"), app::imgRepertoriumZamkniete,
           &TRepertoriumTlumacza::Zamknijdokument1Click);
    button("ToolButton19", QStringLiteral("Pokaż załączniki zlecenia"), app::imgZalaczniki,
           &TRepertoriumTlumacza::ZalacznikiZleceniaClick);
    ToolBar1->addSeparator();
    linked("ToolButton16", PokazWszystkichKlientow);
    linked("ToolButton17", PokazWszystkieZlecenia);
    linked("ToolButton18", PokazWszystkieDokumenty);
    ToolBar1->addSeparator();
    linked("ToolButton5", PokazKlienta);
    linked("ToolButton6", PokazZlecenia);
    linked("ToolButton7", PokazDokumenty);
    linked("ToolButton14", Szukaj);
    linked("ToolButton15", CzyscKryteriaSzukania);

    // ---- popup menus (their grids get them in AttachShell) ----
    auto popup = [this](QMenu*& member, const char* name, Handler onOpen) {
        member = new QMenu(this);
        member->setObjectName(QString::fromLatin1(name));
        member->setToolTipsVisible(true);
        platform::on(member, &QMenu::aboutToShow, this, [this, onOpen] { (this->*onOpen)(); });
    };
    // A popup item takes the image and hint of its main-menu namesake.
    auto like = [&](QMenu* menu, QAction*& member, const char* name, const QString& caption, QAction* namesake,
                    Handler handler) {
        QAction* a = item(menu, member, name, caption, -1, namesake->toolTip(), handler);
        a->setIcon(namesake->icon());
        return a;
    };
    popup(KlientPopUp, "KlientPopUp", &TRepertoriumTlumacza::KlientPopUpPopup);
    like(KlientPopUp, Nowezlecenie2, "Nowezlecenie2", QStringLiteral("Nowe zlecenie"), FunkcjeNoweZlecenie,
         &TRepertoriumTlumacza::FunkcjeNoweZlecenieClick);
    like(KlientPopUp, ZlecenieTlumaczeniaUstnego, "ZlecenieTlumaczeniaUstnego",
         QStringLiteral("Zlecenie tłumaczenia &ustnego"), Nowezlecenietlumaczeniaustnego1,
         &TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click);
    like(KlientPopUp, OdmowaTlumaczenia, "OdmowaTlumaczenia", QStringLiteral("&Odmowa tłumaczenia"), Odmowat1,
         &TRepertoriumTlumacza::Odmowat1Click);
    separator(KlientPopUp);
    like(KlientPopUp, Nowyklient1, "Nowyklient1", QStringLiteral("Nowy klient"), FNowyKlient,
         &TRepertoriumTlumacza::FNowyKlientClick);
    like(KlientPopUp, Zmiedaneklienta1, "Zmiedaneklienta1", QStringLiteral("Zmień dane klienta"), FZmienDaneKlienta,
         &TRepertoriumTlumacza::FZmienDaneKlientaClick);
    like(KlientPopUp, Usuklienta1, "Usuklienta1", QStringLiteral("Usuń klienta"), FUsunKlienta,
         &TRepertoriumTlumacza::FUsunKlientaClick);
    separator(KlientPopUp);
    like(KlientPopUp, Pokazleceniategoklienta1, "Pokazleceniategoklienta1", QStringLiteral("Pokaż zlecenia klienta"),
         PokazZlecenia, &TRepertoriumTlumacza::PokazZleceniaClick);
    like(KlientPopUp, Pokadokumentytegoklienta1, "Pokadokumentytegoklienta1", QStringLiteral("Pokaż dokumenty klienta"),
         PokazDokumenty, &TRepertoriumTlumacza::PokazDokumentyClick);

    popup(ZleceniePopUp, "ZleceniePopUp", &TRepertoriumTlumacza::ZleceniePopUpPopup);
    like(ZleceniePopUp, Nowezlecenie1, "Nowezlecenie1", QStringLiteral("Nowe zlecenie"), FunkcjeNoweZlecenie,
         &TRepertoriumTlumacza::FunkcjeNoweZlecenieClick);
    like(ZleceniePopUp, Zlecenietumaczeniaustnego1, "Zlecenietumaczeniaustnego1",
         QStringLiteral("Zlecenie tłumaczenia &ustnego"), Nowezlecenietlumaczeniaustnego1,
         &TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click);
    like(ZleceniePopUp, Odmowatumaczenia1, "Odmowatumaczenia1", QStringLiteral("&Odmowa tłumaczenia"), Odmowat1,
         &TRepertoriumTlumacza::Odmowat1Click);
    separator(ZleceniePopUp);
    sub = submenu(ZleceniePopUp, ZlecenieRaport2, "ZlecenieRaport2", QStringLiteral("Raport zleceń"), app::imgRaport);
    like(sub, RaportPokaz2, "RaportPokaz2", QStringLiteral("Pokaż"), RaportZlecenPokaz,
         &TRepertoriumTlumacza::RaportZlecenPokazClick);
    like(sub, ZlecenieDrukuj2, "ZlecenieDrukuj2", QStringLiteral("Drukuj"), RaportZlecenDrukuj,
         &TRepertoriumTlumacza::RaportZlecenDrukujClick);
    hidden(like(ZleceniePopUp, ZWczytajZlecenieZPliku, "ZWczytajZlecenieZPliku",
                QStringLiteral("Wczytaj zlecenie z pliku"), WczytajZlecenieZPliku,
                &TRepertoriumTlumacza::WczytajZlecenieZPlikuClick));
    hidden(like(ZleceniePopUp, ZZapiszZlecenieDoPliku, "ZZapiszZlecenieDoPliku",
                QStringLiteral("Zapisz zlecenie do pliku"), ZapiszZlecenieDoPliku,
                &TRepertoriumTlumacza::ZapiszZlecenieDoPlikuClick));
    hidden(like(ZleceniePopUp, ZWyslijZlecenie, "ZWyslijZlecenie", QStringLiteral("Wyślij zlecenie"), WyslijZlecenie,
                &TRepertoriumTlumacza::WyslijZlecenieClick));
    hidden(separator(ZleceniePopUp));
    like(ZleceniePopUp, Zmiedanezlecenia1, "Zmiedanezlecenia1", QStringLiteral("Zmień dane zlecenia"), ZmieDaneZlecenia,
         &TRepertoriumTlumacza::ZmieDaneZleceniaClick);
    like(ZleceniePopUp, ZUsunZlecenie, "ZUsunZlecenie", QStringLiteral("Usuń zlecenie"), UsunZlecenie,
         &TRepertoriumTlumacza::UsunZlecenieClick);
    like(ZleceniePopUp, Dodajdokumentdozlecenia2, "Dodajdokumentdozlecenia2",
         QStringLiteral("Dodaj dokument do zlecenia"), DodajDokumentDoZlecenia,
         &TRepertoriumTlumacza::DodajDokumentDoZleceniaClick);
    like(ZleceniePopUp, ZalacznikiZlecenia2, "ZalacznikiZlecenia2", QStringLiteral("Pokaż załączniki zlecenia"),
         ZalacznikiZlecenia, &TRepertoriumTlumacza::ZalacznikiZleceniaClick);
    separator(ZleceniePopUp);
    like(ZleceniePopUp, Pokaklienta1, "Pokaklienta1", QStringLiteral("Pokaż k&lienta"), PokazKlienta,
         &TRepertoriumTlumacza::PokazKlientaClick);
    like(ZleceniePopUp, Dokumentyzlecenia1, "Dokumentyzlecenia1", QStringLiteral("Pokaż dokumenty zlecenia"),
         PokazDokumenty, &TRepertoriumTlumacza::PokazDokumentyClick);
    sub = submenu(ZleceniePopUp, Zapata1, "Zapata1", QStringLiteral("Za&płata"), app::imgZaplata);
    like(sub, Zapacone1, "Zapacone1", QStringLiteral("&Zapłacone"), ZZaplacone, &TRepertoriumTlumacza::ZZaplaconeClick);
    like(sub, Niezapacone1, "Niezapacone1", QStringLiteral("&Nie zapłacone"), ZNieZaplacone,
         &TRepertoriumTlumacza::ZNieZaplaconeClick);
    sub = submenu(ZleceniePopUp, Rozliczenia1, "Rozliczenia1", QStringLiteral("Rozliczenia"), app::imgRachunek);
    platform::on(Rozliczenia1, &QMenu::aboutToShow, this, [this] { Rozliczenia1Click(); });
    like(sub, WystawFakture1, "WystawFakture1", QStringLiteral("Wystaw fakturę VAT"), WystawFakture,
         &TRepertoriumTlumacza::WystawFaktureClick);
    like(sub, WystawRachunek1, "WystawRachunek1", QStringLiteral("Wystaw rachunek"), WystawRachunek,
         &TRepertoriumTlumacza::WystawRachunekClick);

    popup(RepertoriumPopUp, "RepertoriumPopUp", &TRepertoriumTlumacza::RepertoriumPopUpPopup);
    like(RepertoriumPopUp, Otw1, "Otw1", QStringLiteral("Edytuj dokument"), EdytujDokument,
         &TRepertoriumTlumacza::EdytujDokumentClick);
    like(RepertoriumPopUp, Drukuj1, "Drukuj1", QStringLiteral("Drukuj"), DrukujDokument,
         &TRepertoriumTlumacza::DrukujDokumentClick);
    like(RepertoriumPopUp, Zamknijdokument1, "Zamknijdokument1", QStringLiteral("Wyceń/Zakończ"), ZamknijDokument,
         &TRepertoriumTlumacza::Zamknijdokument1Click);
    like(RepertoriumPopUp, DrukujiZakocz1, "DrukujiZakocz1", QStringLiteral("Zakończ i Drukuj"), DrukujZakonczDokument,
         &TRepertoriumTlumacza::DrukujZakonczDokumentClick);
    sub = submenu(RepertoriumPopUp, Flaga1, "Flaga1", QStringLiteral("Flaga"), app::imgFlaga1);
    const char* popupFlagNames[7] = {"Cz1", "N25", "N26", "N27", "N28", "N29", "N30"};
    for (int i = 0; i < 7; ++i) like(sub, unused, popupFlagNames[i], QStringLiteral(" "), *flagItems[i], flags[i]);
    like(sub, brak2, "brak2", QStringLiteral("brak"), brak1, &TRepertoriumTlumacza::brak1Click);
    separator(RepertoriumPopUp);
    like(RepertoriumPopUp, Zmiewpiswrepertorium1, "Zmiewpiswrepertorium1", QStringLiteral("Zmień wpis w repertorium"),
         ZmienDokumentWRepertorium, &TRepertoriumTlumacza::ZmienDokumentWRepertoriumClick);
    like(RepertoriumPopUp, Wykrelwpiszrepertorium1, "Wykrelwpiszrepertorium1",
         QStringLiteral("Wykreśl wpis z repertorium"), WykreslWpis, &TRepertoriumTlumacza::WykreslWpisClick);
    like(RepertoriumPopUp, UsunWpisZRepertorium, "UsunWpisZRepertorium", QStringLiteral("Usun wpis z repertorium"),
         UsunWpis, &TRepertoriumTlumacza::UsunWpisClick);
    like(RepertoriumPopUp, ZapiszDokumentJako1, "ZapiszDokumentJako1", QStringLiteral("Zapisz dokument jako..."),
         ZapiszDokumentJako, &TRepertoriumTlumacza::ZapiszDokumentJakoClick);
    hidden(like(RepertoriumPopUp, WyslijDokument1, "WyslijDokument1", QStringLiteral("Wyślij dokument"), WyslijDokument,
                &TRepertoriumTlumacza::WyslijDokumentClick));
    separator(RepertoriumPopUp);
    like(RepertoriumPopUp, Nowezlecenie3, "Nowezlecenie3", QStringLiteral("Nowe zlecenie"), FunkcjeNoweZlecenie,
         &TRepertoriumTlumacza::FunkcjeNoweZlecenieClick);
    like(RepertoriumPopUp, Zlecenietumaczeniaustnego2, "Zlecenietumaczeniaustnego2",
         QStringLiteral("Zlecenie tłumaczenia &ustnego"), Nowezlecenietlumaczeniaustnego1,
         &TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click);
    like(RepertoriumPopUp, Odmowatumaczenia2, "Odmowatumaczenia2", QStringLiteral("&Odmowa tłumaczenia"), Odmowat1,
         &TRepertoriumTlumacza::Odmowat1Click);
    separator(RepertoriumPopUp);
    like(RepertoriumPopUp, Pokaklienta2, "Pokaklienta2", QStringLiteral("Pokaż k&lienta"), PokazKlienta,
         &TRepertoriumTlumacza::PokazKlientaClick);
    like(RepertoriumPopUp, Pokazleceniaklienta1, "Pokazleceniaklienta1", QStringLiteral("Pokaż zlecenie"),
         PokazZlecenia, &TRepertoriumTlumacza::PokazZleceniaClick);
    like(RepertoriumPopUp, ZalacznikiZleceniaClick1, "ZalacznikiZleceniaClick1",
         QStringLiteral("Pokaż załączniki zlecenia"), ZalacznikiZlecenia,
         &TRepertoriumTlumacza::ZalacznikiZleceniaClick);
    separator(RepertoriumPopUp);
    like(RepertoriumPopUp, Repertorium1, "Repertorium1", QStringLiteral("Podgląd &repertorium"), PodgladRepertorium,
         &TRepertoriumTlumacza::PodgladRepertoriumClick);
    like(RepertoriumPopUp, Drukujrepertorium1, "Drukujrepertorium1", QStringLiteral("&Drukuj repertorium"),
         DrukujRepertorium, &TRepertoriumTlumacza::DrukujRepertoriumClick);

    popup(KategoriaPopUp, "KategoriaPopUp", &TRepertoriumTlumacza::KategoriaPopUpPopup);
    like(KategoriaPopUp, Dodaj, "Dodaj", QStringLiteral("Nowa kategoria"), NowaKategoria,
         &TRepertoriumTlumacza::NowaKategoriaClick);
    like(KategoriaPopUp, Zmie1, "Zmie1", QStringLiteral("Zmień kategorię"), ZmienKategorie,
         &TRepertoriumTlumacza::ZmienKategorieClick);
    separator(KategoriaPopUp);
    like(KategoriaPopUp, Usun, "Usun", QStringLiteral("Usuń kategorię"), UsunKategorie,
         &TRepertoriumTlumacza::UsunKategorieClick);

    popup(RodzajPopUp, "RodzajPopUp", &TRepertoriumTlumacza::RodzajPopUpPopup);
    like(RodzajPopUp, Nowyrodzaj1, "Nowyrodzaj1", QStringLiteral("Nowy rodzaj"), NowyRodzaj,
         &TRepertoriumTlumacza::NowyRodzajClick);
    like(RodzajPopUp, Zmierodzaj1, "Zmierodzaj1", QStringLiteral("Zmień rodzaj"), ZmienRodzaj,
         &TRepertoriumTlumacza::ZmienRodzajClick);
    separator(RodzajPopUp);
    like(RodzajPopUp, Usurodzaj1, "Usurodzaj1", QStringLiteral("Usuń rodzaj"), UsunRodzaj,
         &TRepertoriumTlumacza::UsunRodzajClick);
    separator(RodzajPopUp);
    like(RodzajPopUp, Edytujdokumentreferencyjny1, "Edytujdokumentreferencyjny1",
         QStringLiteral("Edytuj dokument referencyjny"), DokumentReferencyjny,
         &TRepertoriumTlumacza::Edytujdokumentreferencyjny1Click);

    popup(InnePopUp, "InnePopUp", &TRepertoriumTlumacza::InnePopUpPopup);
    like(InnePopUp, Otw2, "Otw2", QStringLiteral("Otwórz"), Otw3, &TRepertoriumTlumacza::Otw2Click);
    like(InnePopUp, Wykorzystaj1, "Wykorzystaj1", QStringLiteral("Wykorzystaj"), Wykorzystaj,
         &TRepertoriumTlumacza::WykorzystajClick);

    // ---- status bar ----
    SB = new TStatusBar(this);
    SB->AddPanel(QStringLiteral("Morven"), 75, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Od początku"), 200, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Data podstawowa"), 100, Qt::AlignCenter);
    SB->AddPanel(QString(), 180);
    SB->AddPanel(QStringLiteral("Kalkulator"), 30, Qt::AlignCenter, true);
    SB->AddPanel(QStringLiteral("Kalendarz"), 30, Qt::AlignCenter, true);
    SB->AddPanel(QStringLiteral("Data"), 100, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Time"), 50, Qt::AlignCenter);
    SB->SetFreePanel(3);
    SB->OnDrawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        platform::guarded([&] { SBDrawPanel(painter, panel, rect); });
    };
    QObject::connect(SB, &TStatusBar::clicked, this,
                     [this](const QPoint& pos) { platform::guarded([&] { SBClick(pos); }); });
    auto* bottom = new QStatusBar(this);
    bottom->setObjectName(QStringLiteral("StatusBarFrame"));
    bottom->setSizeGripEnabled(false);
    bottom->addWidget(SB, 1);
    setStatusBar(bottom);

    // ---- the clock: every second from the creation of the window ----
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    platform::on(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    Timer->start();

    // ---- settings page: group "Parametry" ----
    auto* outer = new QVBoxLayout(UstawieniaParametry);
    outer->setContentsMargins(0, 0, 0, 0);
    Parametry = new QGroupBox(QStringLiteral("Parametry"), UstawieniaParametry);
    Parametry->setObjectName(QStringLiteral("Parametry"));
    outer->addWidget(Parametry);
    outer->addStretch(1);
    auto* box = new QVBoxLayout(Parametry);
    auto check = [&](QCheckBox*& member, const char* name, const QString& caption) {
        member = new QCheckBox(caption, Parametry);
        member->setObjectName(QString::fromLatin1(name));
        box->addWidget(member);
        return member;
    };
    auto label = [&](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, Parametry);
        if (name) l->setObjectName(QString::fromLatin1(name));
        box->addWidget(l);
        return l;
    };
    auto list = [&](QComboBox*& member, const char* name, const QStringList& items) {
        member = new QComboBox(Parametry);
        member->setObjectName(QString::fromLatin1(name));
        member->addItems(items);
        member->setCurrentIndex(-1);
        box->addWidget(member);
        return member;
    };
    check(IntegracjaKPiR, "IntegracjaKPiR", QStringLiteral("Integracja z KPiR"));
    iFaktury = new QRadioButton(QStringLiteral("Faktury"), Parametry);
    iFaktury->setObjectName(QStringLiteral("iFaktury"));
    iFaktury->setChecked(true);
    iFaktury->setEnabled(false);
    box->addWidget(iFaktury);
    iRachunki = new QRadioButton(QStringLiteral("Rachunki"), Parametry);
    iRachunki->setObjectName(QStringLiteral("iRachunki"));
    iRachunki->setEnabled(false);
    box->addWidget(iRachunki);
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

    platform::on(IntegracjaKPiR, &QCheckBox::clicked, this, [this] { IntegracjaKPiRClick(); });
    for (QRadioButton* r : {iFaktury, iRachunki})
        QObject::connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) platform::guarded([this] { IntegracjaKPiRClick(); });
        });
    platform::on(Rodzaj, &QComboBox::activated, this, [this] { RodzajChange(); });
    for (QCheckBox* c : {PDRepertorium, ZZPoZakonczeniuZlecenia, ZawszePokazujKlientowZCalejBazy,
                         WysylajZleceniePoWprowadzeniu, ZamykajPoWycenie})
        platform::on(c, &QCheckBox::clicked, this, [this] { PDRepertoriumClick(); });
    platform::on(PathSzablony, &QLineEdit::textChanged, this, [this] { PDRepertoriumClick(); });
    platform::on(WydrukRepertorium, &QComboBox::activated, this, [this] { PDRepertoriumClick(); });
    platform::on(DataPodstawowa, &QComboBox::activated, this, [this] { PDRepertoriumClick(); });
    platform::setTag(Ustawienia, 0);
}

void TRepertoriumTlumacza::AttachShell() {
    // The popup menus of the grids (and of the information panel).
    auto attach = [](QWidget* owner, QMenu* menu) {
        if (!owner) return;
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(owner, &QWidget::customContextMenuRequested, menu, [owner, menu](const QPoint& pos) {
            auto* area = qobject_cast<QAbstractScrollArea*>(owner);
            QWidget* origin = area ? area->viewport() : owner;
            menu->popup(origin->mapToGlobal(pos));
        });
    };
    attach(GKlient, KlientPopUp);
    attach(GZlecenie, ZleceniePopUp);
    attach(GRepertorium, RepertoriumPopUp);
    attach(PanelInformacji, RepertoriumPopUp);
    // The dictionaries' grids of the settings page: the categories grid and the grid over the
    // kinds of translation.
    platform::TDBGrid* categories = nullptr;
    platform::TDBGrid* kinds = nullptr;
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
        QWidget* page = System->currentWidget();
        if (page == Klienci) platform::guarded([this] { KlienciShow(); });
        else if (page == Ustawienia) platform::guarded([this] { UstawieniaShow(); });
    });

    AttachListDisplay();
}

QToolButton* TRepertoriumTlumacza::ToolButton(const QString& name) const {
    return ToolBar1 ? ToolBar1->findChild<QToolButton*>(name) : nullptr;
}

// ---- settings page ----------------------------------------------------------------------

void TRepertoriumTlumacza::KlienciShow() {
    if (GKlient) GKlient->setFocus();
}

void TRepertoriumTlumacza::UstawieniaShow() {
    // Step 1. The guard comes down again whatever happens while loading, so that a failed
    // load never leaves every later change of the page unsaved.
    platform::setTag(Ustawienia, 1);
    struct Lower {
        QWidget* page;
        ~Lower() { platform::setTag(page, 0); }
    } lower{Ustawienia};

    // Step 2.
    platform::TRegistry reg;
    const bool invoicing = reg.KeyExists(billing::kKluczModulu);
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
    platform::setTag(Ustawienia, 0);
    if (auto* grid = Ustawienia->findChild<QWidget*>(QStringLiteral("GKategoria"))) grid->setFocus();
}

void TRepertoriumTlumacza::PDRepertoriumClick() {
    // Step 1: nothing is written while the page loads its controls.
    if (platform::tag(Ustawienia) != 0) return;
    // Step 2.
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    reg.WriteBool(QStringLiteral("WysylajZleceniePoWprowadzeniu"), WysylajZleceniePoWprowadzeniu->isChecked());
    reg.WriteBool(QStringLiteral("PDRepertorium"), PDRepertorium->isChecked());
    reg.WriteBool(QStringLiteral("ZZPoZakonczeniuZlecenia"), ZZPoZakonczeniuZlecenia->isChecked());
    reg.WriteBool(QStringLiteral("ZawszePokazujKlientowZCalejBazy"), ZawszePokazujKlientowZCalejBazy->isChecked());
    reg.WriteBool(QStringLiteral("ZamykajPoWycenie"), ZamykajPoWycenie->isChecked());
    reg.WriteString(QStringLiteral("PathSzablony"), PathSzablony->text());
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
    if (SB && SB->PanelCount() > 3) SB->SetPanelWidth(3, width() - 625);
}

void TRepertoriumTlumacza::SBDrawPanel(QPainter& painter, int panel, const QRect& rect) {
    const int image = panel == 4 ? app::imgKalkulator : panel == 5 ? app::imgKalendarz : -1;
    if (image < 0) return;
    const QPixmap pm = app::imagePixmap(image, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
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
    if (x > x5 && x < x5 + w5 - 2)
        platform::Services::shell().ShellExecute(this, QString(), path + QStringLiteral("Ferunel.exe"), QString(),
                                                 QString(), platform::SW_SHOWNORMAL);
}

void TRepertoriumTlumacza::TimerTimer() {
    // Step 1: from now on every date turned into text has blanks and the full month name.
    platform::FormatSettings& f = platform::formats();
    f.DateSeparator = QLatin1Char(' ');
    f.ShortDateFormat = QStringLiteral("d/mmmm/yyyy");
    // Steps 2 and 3.
    SB->SetPanelText(6, platform::DateToStr(platform::Date()));
    SB->SetPanelText(7, platform::TimeToStr(platform::Now().time()));
}

// ---- menu "Plik" and "Pomoc" ------------------------------------------------------------

void TRepertoriumTlumacza::PlikArchiwizujDaneClick() {
    const QString path = app::programFolder();
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), path + QStringLiteral("Dolvask.exe"),
                                             QString(), path, platform::SW_SHOWNORMAL);
    close();
}

void TRepertoriumTlumacza::Pomoc1Click() {
    const QString path = app::programFolder();
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), path + QStringLiteral("help.htm"), QString(),
                                             path, platform::SW_RESTORE);
}

void TRepertoriumTlumacza::wwwClick() {
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), kWww, QString(), QString(),
                                             platform::SW_SHOWNORMAL);
}

void TRepertoriumTlumacza::Informacje1Click() {
    if (Informacje) platform::Services::messages().ExecModal(Informacje);
}

void TRepertoriumTlumacza::InfoClick() {
    if (ShortInfo) platform::Services::messages().ExecModal(ShortInfo);
}

// No control or command runs it.
void TRepertoriumTlumacza::SpeedButton11Click() {}

// ---- enabling of the menu and popup items --------------------------------------------------

namespace {

QString pageName(const QTabWidget* system) {
    const QWidget* page = system ? system->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

int rows(const platform::TQuery* q) { return q ? q->RecordCount() : 0; }

void enable(std::initializer_list<QAction*> items, bool on) {
    for (QAction* a : items)
        if (a) a->setEnabled(on);
}

} // namespace

void TRepertoriumTlumacza::PlikClick() {
    enable({PodgladRepertorium, DrukujRepertorium}, pageName(System) == QLatin1String("Repertorium"));
}

void TRepertoriumTlumacza::Klienci1Click() {
    const bool k = pageName(System) == QLatin1String("Klienci");
    FNowyKlient->setEnabled(k);
    enable({FZmienDaneKlienta, FUsunKlienta}, k && rows(QKlient) > 0);
}

void TRepertoriumTlumacza::FunkcjeClick() {
    const bool l = pageName(System) == QLatin1String("Zlecenia") && rows(QZlecenia) > 0;
    // The current order's kind is read only when L holds.
    const bool w = l && QZlecenia->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1;
    enable({ZmieDaneZlecenia, Zaplata->menuAction(), Rozliczenia2->menuAction(), UsunZlecenie,
            ZlecenieRaport->menuAction()},
           l);
    enable({DodajDokumentDoZlecenia, ZalacznikiZlecenia, WczytajZlecenieZPliku, ZapiszZlecenieDoPliku, WyslijZlecenie},
           w);
}

void TRepertoriumTlumacza::EdycjaClick() {
    const bool r = pageName(System) == QLatin1String("Repertorium") && rows(QRepertorium) > 0;
    enable({EdytujDokument, DrukujDokument, ZamknijDokument, DrukujZakonczDokument, ZmienDokumentWRepertorium,
            WykreslWpis, UsunWpis, ZapiszDokumentJako, WyslijDokument, Otw3, Flaga2->menuAction()},
           r);
    Wykorzystaj->setEnabled(r && !QRepertorium->FieldByName(QStringLiteral("Zamkniete")).AsBoolean());
}

void TRepertoriumTlumacza::PrzegladClick() {
    const QString page = pageName(System);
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
    enable({NowaKategoria, NowyRodzaj}, u);
    enable({ZmienKategorie, UsunKategorie}, u && rows(QKategorie) > 0);
    enable({ZmienRodzaj, UsunRodzaj, DokumentReferencyjny}, u && rows(QJezyki) > 0);
    Klienci1Click();
    ZmienDaneTlumacza->setEnabled(page == QLatin1String("Tlumacz") || u);
}

void TRepertoriumTlumacza::RozliczeniaClick() {
    enable({WystawRachunek, WystawFakture}, pageName(System) == QLatin1String("Zlecenia") && rows(QZlecenia) > 0);
}

void TRepertoriumTlumacza::Rozliczenia1Click() { enable({WystawRachunek1, WystawFakture1}, rows(QZlecenia) > 0); }

void TRepertoriumTlumacza::KlientPopUpPopup() { enable({Zmiedaneklienta1, Usuklienta1}, rows(QKlient) > 0); }

void TRepertoriumTlumacza::ZleceniePopUpPopup() {
    if (rows(QZlecenia) < 1) {
        enable({Zmiedanezlecenia1, Zapata1->menuAction(), Dodajdokumentdozlecenia2, ZalacznikiZlecenia2, ZUsunZlecenie,
                ZWczytajZlecenieZPliku, ZZapiszZlecenieDoPliku, ZWyslijZlecenie},
               false);
        return;
    }
    enable({Zmiedanezlecenia1, Zapata1->menuAction(), ZUsunZlecenie}, true);
    const bool written = QZlecenia->FieldByName(QStringLiteral("Rodzaj")).AsInteger() == 1;
    enable({Dodajdokumentdozlecenia2, ZalacznikiZlecenia2, ZWczytajZlecenieZPliku, ZZapiszZlecenieDoPliku,
            ZWyslijZlecenie},
           written);
}

void TRepertoriumTlumacza::RepertoriumPopUpPopup() {
    enable({Zmiewpiswrepertorium1, Wykrelwpiszrepertorium1, Otw1, Drukuj1, Zamknijdokument1, DrukujiZakocz1,
            UsunWpisZRepertorium, ZapiszDokumentJako1, Flaga1->menuAction()},
           rows(QRepertorium) > 0);
}

void TRepertoriumTlumacza::KategoriaPopUpPopup() { enable({Zmie1, Usun}, rows(QKategorie) > 0); }

void TRepertoriumTlumacza::RodzajPopUpPopup() {
    enable({Zmierodzaj1, Usurodzaj1, Edytujdokumentreferencyjny1}, rows(QJezyki) > 0);
}

void TRepertoriumTlumacza::InnePopUpPopup() {
    Wykorzystaj1->setEnabled(!QRepertorium->FieldByName(QStringLiteral("Zamkniete")).AsBoolean());
}
