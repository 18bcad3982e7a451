#pragma once
// The main window of the program: its connections and queries, the period panel, the six pages
// with their lists, the status bar, and every command of the menus and toolbar. The handlers
// are split over several source files, each in the folder of the work it does
// (lists/MainLists.cpp, orders/MainOrders.cpp, ...).
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>
#include "orders/EntryFiles.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Messages.h"
#include "platform/Module.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TOknoZlecenia;
class TStatusBar;
namespace reports {
class TSeria;
class TWykres;
} // namespace reports

class TRepertoriumTlumacza : public QMainWindow {
    Q_OBJECT
public:
    explicit TRepertoriumTlumacza(QWidget* parent = nullptr);
    ~TRepertoriumTlumacza() override;

    // ---- start-up, activation and shutdown ----
    void FormCreate();
    void FormActivate();
    void FormClose();
    void PlikZakonczClick();
    // The main window's guard: 1 only while FormCreate sets the year.
    int Tag = 0;

    // ---- data access ----
    platform::TDatabase* Database = nullptr;
    platform::TDatabase* DatabaseInterface = nullptr;
    platform::TQuery* QKlient = nullptr;
    platform::TQuery* QZlecenia = nullptr;
    platform::TQuery* QRepertorium = nullptr;
    platform::TQuery* QTlumacz = nullptr;
    platform::TQuery* QKategorie = nullptr;
    platform::TQuery* QJezyki = nullptr;
    platform::TQuery* QRachunki = nullptr;
    platform::TQuery* QInne = nullptr;
    platform::TQuery* ASK = nullptr;
    platform::TQuery* ASK2 = nullptr;
    platform::TQuery* CharASK = nullptr;
    platform::TUpdateSQL* SQL = nullptr;
    // Amount text for display, and a date as MON/DD/YYYY for #...# literals.
    QString Kwota(const QString& amount) const;
    QString DataBD(const QDate& date) const;

    // ---- private state shared by the subsystems ----
    QString SortRepertorium, SortZlecenia, SortKlient;
    QString KierunekRepertorium, KierunekZlecenia, KierunekKlient;
    QString OkresOd, OkresDo;
    QString PoleDatyPodstawowej;
    std::vector<int> IdKategorii, IdJezykow, IdRodzajowKsiegowania;
    platform::ModuleHandle UchwytBiblioteki = nullptr;

    // ---- layout ----
    QTabWidget* System = nullptr;
    QWidget* Klienci = nullptr;
    QWidget* Zlecenia = nullptr;
    QWidget* Repertorium = nullptr;
    QWidget* Statystyka = nullptr;
    QWidget* Tlumacz = nullptr;
    QWidget* Ustawienia = nullptr;
    QGroupBox* PeriodPanel = nullptr; // group box "Data"
    TStatusBar* SB = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QMenu* MenuPlik = nullptr;
    QMenu* MenuKlienci = nullptr;
    QMenu* MenuZlecenia = nullptr;
    QMenu* MenuRepertorium = nullptr;
    QMenu* MenuPrzeglad = nullptr;
    QMenu* MenuRozliczenia = nullptr;
    QMenu* MenuZasoby = nullptr;
    QMenu* MenuPomoc = nullptr;
    QAction* PlikZakoncz = nullptr;
    QWidget* PanelInformacji = nullptr;     // information panel of the register page
    QWidget* UstawieniaSlowniki = nullptr;  // settings page: categories and kinds of translation
    QWidget* UstawieniaParametry = nullptr; // settings page: group "Parametry"
    QTimer* Timer = nullptr;
    platform::TSaveDialog SavePlik;
    platform::TSaveDialog SaveDokument;

    // ---- period panel, lists, search, sorting, quick filters (lists/) ----
    QLineEdit* RRok = nullptr;
    QPushButton* Prev = nullptr;
    QPushButton* Next = nullptr;
    QPushButton* ROK = nullptr;
    std::vector<QPushButton*> Miesiace; // Sty .. Gru
    QPushButton* Zak = nullptr;
    platform::TDBGrid* GKlient = nullptr;
    platform::TDBGrid* GZlecenie = nullptr;
    platform::TDBGrid* GRepertorium = nullptr;
    void ROKClick();
    // The width of PanelInformacji, as stored in the setting InformacjeWidth.
    void SetInformacjeWidth(int width);
    int InformacjeWidth() const;
    // LISTS-MEMBERS (the lists' own controls and handlers go here)
    // ROK, Sty .. Gru and Zak: none or one down (lists/PeriodButtons.h).
    class TGrupaOkresu* GrupaOkresu = nullptr;
    // The period button of that name ("ROK", "Sty" .. "Gru", "Zak"), nullptr when none.
    QPushButton* PrzyciskOkresu(const QString& name) const;
    void NextClick();
    void PrevClick();
    void ZakClick();
    // Sorting by a click on a column title (the field name of the column).
    void GRepertoriumTitleClick(const QString& field);
    void GZlecenieTitleClick(const QString& field);
    void GKlientTitleClick(const QString& field);
    // Quick-filter strips of the pages Klienci, Zlecenia and Repertorium.
    QLineEdit* KNazwa = nullptr;
    QLineEdit* KNIP = nullptr;
    QLineEdit* KMiejscowosc = nullptr;
    QLineEdit* KUlica = nullptr;
    QLabel* KLNazwa = nullptr;
    QLabel* KLNIP = nullptr;
    QLabel* KLMiejscowosc = nullptr;
    QLabel* KLUlica = nullptr;
    QToolButton* SpeedButton1 = nullptr; // search dialog of the clients
    QToolButton* SpeedButton2 = nullptr; // clear the criteria
    QLineEdit* ZNumer = nullptr;
    QLineEdit* ZNazwa = nullptr;
    QLabel* ZLNumer = nullptr;
    QLabel* ZLNazwa = nullptr;
    QRadioButton* ZZOtwarte = nullptr;
    QRadioButton* ZZZamkniete = nullptr;
    QRadioButton* ZZWszystkie = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLineEdit* RZNumer = nullptr;
    QLineEdit* RNumerId = nullptr;
    QLineEdit* RNumer = nullptr;
    QLineEdit* RNazwa = nullptr;
    QLabel* RLZNumer = nullptr;
    QLabel* RLNumerId = nullptr;
    QLabel* RLNumer = nullptr;
    QLabel* RLNazwa = nullptr;
    QRadioButton* ZOtwarte = nullptr; // orders of the register strip
    QRadioButton* ZZamkniete = nullptr;
    QRadioButton* ZWszystkie = nullptr;
    QRadioButton* DOtwarte = nullptr; // entries of the register strip
    QRadioButton* DZamkniete = nullptr;
    QRadioButton* DWszystkie = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void KNazwaChange();
    void ZNumerChange();
    void RNazwaChange();
    // Copies the six radio buttons of the register strip into the register search and runs it.
    void DWszystkieClick();

    // ---- list display, settings page, status bar, menus and toolbar (app/, lists/) ----
    void FormResize();
    // SHELL-MEMBERS
    // The image list (app/ImageList.h): the picture at a position, for menus, toolbar, grids.
    QIcon ImageList(int index) const;
    // Run by BuildLayout once every page is built: the popup menus of the grids, the cell
    // drawing, the grids' Enter and double click, the reactions to the lists' movement.
    void AttachShell();
    void AttachListDisplay(); // lists/MainDisplay.cpp

    // Settings page, group "Parametry" inside UstawieniaParametry (app/MainShell.cpp). The
    // page's Tag is 1 while UstawieniaShow loads the controls.
    QGroupBox* Parametry = nullptr;
    QCheckBox* IntegracjaKPiR = nullptr;
    QRadioButton* iFaktury = nullptr;
    QRadioButton* iRachunki = nullptr;
    QLabel* LRodzaj = nullptr;
    QComboBox* Rodzaj = nullptr;
    QCheckBox* PDRepertorium = nullptr;
    QCheckBox* ZZPoZakonczeniuZlecenia = nullptr;
    QCheckBox* ZawszePokazujKlientowZCalejBazy = nullptr;
    QCheckBox* WysylajZleceniePoWprowadzeniu = nullptr; // never visible
    QCheckBox* ZamykajPoWycenie = nullptr;
    QLineEdit* PathSzablony = nullptr;
    QComboBox* WydrukRepertorium = nullptr;
    QComboBox* DataPodstawowa = nullptr;
    void UstawieniaShow();
    void PDRepertoriumClick();
    void KlienciShow();
    // The ledger integration's handlers of IntegracjaKPiR, iFaktury, iRachunki and Rodzaj
    // (billing/Integracja.cpp).
    void IntegracjaKPiRClick();
    void RodzajChange();

    // Status bar and clock (app/MainShell.cpp).
    void SBDrawPanel(QPainter& painter, int panel, const QRect& rect);
    void SBClick(const QPoint& pos); // pos in the status bar's coordinates
    void TimerTimer();

    // List display (lists/MainDisplay.cpp): the information panel, the similar documents,
    // the list statistics; the refreshes that follow the lists' movement.
    QLabel* Stan = nullptr;
    QLabel* Termin = nullptr;
    QLabel* LiczbaStron = nullptr;
    QLabel* LiczbaEgzemplarzy = nullptr;
    QLabel* Wynagrodzenie = nullptr;
    platform::TDBGrid* GInne = nullptr;
    QLabel* Zlecen = nullptr;
    QLabel* Wpisow = nullptr;
    QLabel* Stron = nullptr;
    QLabel* WynagrodzenieSuma = nullptr;
    void QRepertoriumAfterScroll();
    void QZleceniaAfterScroll();
    void QRepertoriumAfterOpen();
    void RepertoriumShow();
    void ZleceniaShow();
    void GKlientKeyDown();      // Enter on GKlient
    void GZlecenieKeyDown();    // Enter on GZlecenie
    void GRepertoriumKeyDown(); // Enter on GRepertorium
    void GRepertoriumDblClick();
    void GInneDblClick(); // double click on GInne: Otw2Click
    // Refreshes the attachments window, while it is showing, for the order of the current row
    // of `list` (number "Zlecenie", year `rokField`, "DataPrzyjecia", "Nazwisko"): its labels
    // Numer, Data and Klient and its WyswietlTEMP(mask) slot.
    void OdswiezZalaczniki(platform::TQuery* list, const QString& rokField);

    // Main menu items (app/MainShell.cpp), named as the menu design names them. The eight
    // menus are MenuPlik .. MenuPomoc (objectName Plik, Klienci1, Funkcje, Edycja, Przeglad,
    // Rozliczenia, Ustawienia1, Pomoc).
    QAction* PlikArchiwizujDane = nullptr;
    QAction* PodgladRepertorium = nullptr;
    QAction* DrukujRepertorium = nullptr;
    QAction* FNowyKlient = nullptr;
    QAction* FZmienDaneKlienta = nullptr;
    QAction* FUsunKlienta = nullptr;
    QAction* FunkcjeNoweZlecenie1 = nullptr;
    QAction* FunkcjeNoweZlecenie = nullptr;
    QAction* Nowezlecenietlumaczeniaustnego1 = nullptr;
    QAction* Odmowat1 = nullptr;
    QMenu* ZlecenieRaport = nullptr;
    QAction* RaportZlecenPokaz = nullptr;
    QAction* RaportZlecenDrukuj = nullptr;
    QAction* WczytajZlecenieZPliku = nullptr; // hidden
    QAction* ZapiszZlecenieDoPliku = nullptr; // hidden
    QAction* WyslijZlecenie = nullptr;        // hidden
    QAction* ZmieDaneZlecenia = nullptr;
    QAction* UsunZlecenie = nullptr;
    QAction* DodajDokumentDoZlecenia = nullptr;
    QAction* ZalacznikiZlecenia = nullptr;
    QMenu* Zaplata = nullptr;
    QAction* ZZaplacone = nullptr;
    QAction* ZNieZaplacone = nullptr;
    QMenu* Rozliczenia2 = nullptr;
    QAction* WystawfakturVAT1 = nullptr;
    QAction* Wystawrachunek2 = nullptr;
    QAction* EdytujDokument = nullptr;
    QAction* DrukujDokument = nullptr;
    QAction* ZamknijDokument = nullptr;
    QAction* DrukujZakonczDokument = nullptr;
    QAction* ZapiszDokumentJako = nullptr;
    QAction* WyslijDokument = nullptr; // hidden
    QMenu* Flaga2 = nullptr;
    QAction* N31 = nullptr;
    QAction* N32 = nullptr;
    QAction* N33 = nullptr;
    QAction* N34 = nullptr;
    QAction* N35 = nullptr;
    QAction* N36 = nullptr;
    QAction* N37 = nullptr;
    QAction* brak1 = nullptr;
    QAction* ZmienDokumentWRepertorium = nullptr;
    QAction* WykreslWpis = nullptr;
    QAction* UsunWpis = nullptr;
    QAction* Otw3 = nullptr;
    QAction* Wykorzystaj = nullptr;
    QAction* PokazKlienta = nullptr;
    QAction* PokazZlecenia = nullptr;
    QAction* PokazDokumenty = nullptr;
    QAction* PokazWszystkichKlientow = nullptr;
    QAction* PokazWszystkieZlecenia = nullptr;
    QAction* PokazWszystkieDokumenty = nullptr;
    QAction* Szukaj = nullptr;
    QAction* CzyscKryteriaSzukania = nullptr;
    QAction* WystawFakture = nullptr;
    QAction* WystawRachunek = nullptr;
    QAction* NowaKategoria = nullptr;
    QAction* ZmienKategorie = nullptr;
    QAction* UsunKategorie = nullptr;
    QAction* NowyRodzaj = nullptr;
    QAction* ZmienRodzaj = nullptr;
    QAction* UsunRodzaj = nullptr;
    QAction* DokumentReferencyjny = nullptr;
    QAction* ZmienDaneTlumacza = nullptr;
    QAction* Pomoc1 = nullptr;
    QAction* Info = nullptr;
    QAction* www = nullptr;
    QAction* Informacje1 = nullptr;

    // Popup menus of the grids and their items.
    QMenu* KlientPopUp = nullptr;
    QAction* Nowezlecenie2 = nullptr;
    QAction* ZlecenieTlumaczeniaUstnego = nullptr;
    QAction* OdmowaTlumaczenia = nullptr;
    QAction* Nowyklient1 = nullptr;
    QAction* Zmiedaneklienta1 = nullptr;
    QAction* Usuklienta1 = nullptr;
    QAction* Pokazleceniategoklienta1 = nullptr;
    QAction* Pokadokumentytegoklienta1 = nullptr;
    QMenu* ZleceniePopUp = nullptr;
    QAction* Nowezlecenie1 = nullptr;
    QAction* Zlecenietumaczeniaustnego1 = nullptr;
    QAction* Odmowatumaczenia1 = nullptr;
    QMenu* ZlecenieRaport2 = nullptr;
    QAction* RaportPokaz2 = nullptr;
    QAction* ZlecenieDrukuj2 = nullptr;
    QAction* ZWczytajZlecenieZPliku = nullptr; // hidden
    QAction* ZZapiszZlecenieDoPliku = nullptr; // hidden
    QAction* ZWyslijZlecenie = nullptr;        // hidden
    QAction* Zmiedanezlecenia1 = nullptr;
    QAction* ZUsunZlecenie = nullptr;
    QAction* Dodajdokumentdozlecenia2 = nullptr;
    QAction* ZalacznikiZlecenia2 = nullptr;
    QAction* Pokaklienta1 = nullptr;
    QAction* Dokumentyzlecenia1 = nullptr;
    QMenu* Zapata1 = nullptr;
    QAction* Zapacone1 = nullptr;
    QAction* Niezapacone1 = nullptr;
    QMenu* Rozliczenia1 = nullptr;
    QAction* WystawFakture1 = nullptr;
    QAction* WystawRachunek1 = nullptr;
    QMenu* RepertoriumPopUp = nullptr;
    QAction* Otw1 = nullptr;
    QAction* Drukuj1 = nullptr;
    QAction* Zamknijdokument1 = nullptr;
    QAction* DrukujiZakocz1 = nullptr;
    QMenu* Flaga1 = nullptr;
    QAction* brak2 = nullptr;
    QAction* Zmiewpiswrepertorium1 = nullptr;
    QAction* Wykrelwpiszrepertorium1 = nullptr;
    QAction* UsunWpisZRepertorium = nullptr;
    QAction* ZapiszDokumentJako1 = nullptr;
    QAction* WyslijDokument1 = nullptr; // hidden
    QAction* Nowezlecenie3 = nullptr;
    QAction* Zlecenietumaczeniaustnego2 = nullptr;
    QAction* Odmowatumaczenia2 = nullptr;
    QAction* Pokaklienta2 = nullptr;
    QAction* Pokazleceniaklienta1 = nullptr;
    QAction* ZalacznikiZleceniaClick1 = nullptr;
    QAction* Repertorium1 = nullptr;
    QAction* Drukujrepertorium1 = nullptr;
    QMenu* KategoriaPopUp = nullptr;
    QAction* Dodaj = nullptr;
    QAction* Zmie1 = nullptr;
    QAction* Usun = nullptr;
    QMenu* RodzajPopUp = nullptr;
    QAction* Nowyrodzaj1 = nullptr;
    QAction* Zmierodzaj1 = nullptr;
    QAction* Usurodzaj1 = nullptr;
    QAction* Edytujdokumentreferencyjny1 = nullptr;
    QMenu* InnePopUp = nullptr;
    QAction* Otw2 = nullptr;
    QAction* Wykorzystaj1 = nullptr;
    // The toolbar's buttons, by name ("ToolButton21", ...).
    QToolButton* ToolButton(const QString& name) const;

    // ---- dictionaries (dictionaries/) ----
    // DICTIONARIES-MEMBERS
    // Page Tlumacz: the translator's particulars (labels bound to QTlumacz) and "Zmień".
    QPushButton* SpeedButton9 = nullptr;
    // Page Ustawienia, inside UstawieniaSlowniki: group "Kategorie dokumentów" with the
    // categories grid over QKategorie, group "Rodzaje tłumaczeń" with the grid of kinds of
    // translation over QJezyki (the grid that RodzajPopUp belongs to).
    QGroupBox* GrupaKategorie = nullptr;
    QGroupBox* GrupaRodzaje = nullptr;
    platform::TDBGrid* GKategoria = nullptr;
    platform::TDBGrid* GJezyki = nullptr;

    // ---- orders (orders/) ----
    // ORDERS-MEMBERS
    // What every way into an order shares (orders/OrderEntry.cpp). Each runs on the scratch
    // query ASK and the statement runner SQL and builds its paths from the program folder.
    // The next order number of the year: the largest number of the year plus 1 (1 in a year
    // without orders; placeholders left behind count). The placeholders that this run could not
    // remove are removed first, so that their numbers are given again.
    int NastepnyNumerZlecenia(int Rok);
    // Inserts the placeholder order (of the kind given, the number, the year, today as both dates and as
    // REC_DATA, REC_TMP true) and returns its id, read back by number, year and REC_TMP. When a
    // bounded number of reads never finds exactly one row, what was inserted is removed and
    // the platform error raised.
    int WstawZlecenieTymczasowe(int Numer, int Rok, const QDate& Dzis, int Rodzaj = 1);
    // A new order's dialog prepared up to its placeholder: today as both dates, the client, the
    // next order number of the year (shown in `Numer` when the dialog has one) and the
    // placeholder order of the kind, whose id becomes the dialog's Tag; then `ZeZleceniem`, what
    // the dialog needs of the placeholder before it shows. The year is fixed here for the order
    // number, the register numbers and every path. False when the order cannot be begun (a full
    // disk): the "Uwaga" box says `NieRozpoczete` ("Nie można rozpocząć nowego zlecenia.") and
    // why; nothing of it is left in the register and no number is held.
    struct NoweZlecenie {
        QDate dzis;
        int rok = 0;
        int numer = 0;
        int id = 0;
    };
    bool RozpocznijZlecenie(TOknoZlecenia* Okno, QLineEdit* Numer, int Rodzaj, const QString& NieRozpoczete,
                            NoweZlecenie& Nowe, const std::function<void(int IdZlecenia)>& ZeZleceniem = {});
    // The next register number of the year and the next running number (the numbering seed
    // row included in both maxima).
    void NumeryRepertorium(int Rok, qint64& Numer, qint64& NumerAll);
    // The template of a written entry: its own template file when one is named and is not
    // missing (there, or it cannot be checked), else Data/Szablony/<IdJezyk>.doc.
    QString SzablonWpisu(const QString& Szablon, int IdJezyk);
    // Copies `Zrodlo` to Data/<Rok>/<Numer>-<Rok>.doc, never over a file of that name. Returns
    // nothing when the document was written or `Zrodlo` does not exist (the entry then has no
    // document), else the document and why it was not written: a file of that name was there,
    // or the copy failed (the disk has no room, the template cannot be read, the year folder
    // cannot be written), and then the document is still to be made.
    std::optional<orders::DocumentNotMade> KopiujDokumentWpisu(const QString& Zrodlo, qint64 Numer, int Rok);
    // The documents that the record of file work names to be made (its lines of kind
    // Dokument among `Zapisane`), each made from its template for a written entry stored with
    // the number it was announced with that still has none. Returns the lines whose document
    // still cannot be made, which stay in the record to be tried again; the others are done or
    // not to be done (the entry not stored, renumbered or deleted since, a file under its name,
    // no template; one that cannot be checked is tried). `Utworzone` gets the documents made,
    // `Problemy` the ones that could not be made, each with why.
    QList<orders::PendingFile> UtworzZapisaneDokumenty(const QList<orders::PendingFile>& Zapisane,
                                                       QStringList* Utworzone = nullptr,
                                                       QList<orders::DocumentNotMade>* Problemy = nullptr);
    // The document of written entry `IdRepertorium`, not there: made now when the record of
    // file work names it still to be made (its command could not make it: no room on the disk,
    // a template that could not be read, a year folder that could not be written), and the
    // record brought up to date. `Problem` gets why it still cannot be made.
    enum class ZapisanyDokument { Nieznany, Utworzony, Oczekuje };
    ZapisanyDokument UtworzZapisanyDokument(int IdRepertorium, orders::DocumentNotMade* Problem = nullptr);
    // Empties the staging folder Data/TEMP/ of its plain, read-only and hidden files; folders in
    // it (the recovery folders) stay with everything in them.
    void CzyscTEMP();
    // Creates the order folder Data/<Rok>/Z-<NumerZlecenia>-<Rok>/ (and its year folder, for the
    // first order of a year) and moves the staged files `Nazwy` into it; a file that cannot be
    // moved stays staged. Returns the names not moved. A folder of that name found there already
    // is another's and is put aside first into a recovery folder (`Odlozony` gets its new path);
    // when it cannot be, nothing is moved. But with `Przeniesione`, the attachments of this order
    // that a move cut short by an end had moved already, a folder that holds nothing else is the
    // order's own. A folder that cannot be made for want of room on the disk gives `BrakMiejsca`
    // the system's words for it.
    QStringList PrzeniesZalaczniki(int NumerZlecenia, int Rok, const QStringList& Nazwy, QString* Odlozony,
                                   const QStringList* Przeniesione = nullptr, QString* BrakMiejsca = nullptr);
    // An entry's document to be made once its order is stored: its template, its number and
    // its line in the record of file work.
    struct PlikWpisu {
        QString Zrodlo;
        qint64 Numer = 0;
        orders::PendingFile Zapis;
    };
    // The files of an order whose rows are committed: the year folder, each entry's document
    // (KopiujDokumentWpisu), the staged attachments moved into the order folder
    // (PrzeniesZalaczniki). A document that cannot be written (its template exists) and an
    // attachment that cannot be moved are named in one "Uwaga" box; such a document stays in
    // the record of file work (`Praca` keeps its line) to be made later (orders::madeLater),
    // and such attachments are put into a recovery folder in Data/TEMP/ first, so that no
    // later emptying deletes them. Nothing stored is changed.
    void ZapiszPlikiZlecenia(const std::vector<PlikWpisu>& Dokumenty, int NumerZlecenia, int Rok,
                             orders::PendingFileWork& Praca);
    // Deletes a placeholder order with its entries. The staging folder is left to the commands
    // that staged files in it. One that cannot be deleted (a full disk) is kept in
    // PorzuconeZlecenia until it is.
    void UsunZlecenieTymczasowe(int IdZlecenia);
    // "Anuluj" of an order's dialog: the placeholder removed; one that cannot be removed (a
    // full disk) is said in the "Uwaga" box: the order was not stored and its number goes to the
    // next order; false then, and the staged files stay for the next order to clear.
    bool AnulujZlecenieTymczasowe(int IdZlecenia);
    std::vector<int> PorzuconeZlecenia;
    // The client of a new order's dialog: the current client row's (the name without the first
    // name) when the client page is the active page, else none ("?").
    void KlientZlecenia(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres, QLineEdit* Telefon);
    // Packs an order and hands it to the mail tool (target "0") or saves it to the file named
    // by the target (exchange/MainExchange.cpp).
    void WysylkaZlecenia(int IdZlecenia, const QString& Cel);
    // The roll-up of an order: the amount due (the sum of its entries' fees, struck-out ones
    // included, in whole grosze; 0 when it has none) and the number of its entries still open.
    struct TRozliczenieZlecenia {
        qint64 DoZaplaty = 0;
        int Otwarte = 0;
    };
    TRozliczenieZlecenia RozliczZlecenie(int IdZlecenia);
    // Rolls the order up and writes it: its amount due always, and when no entry is left open
    // the order closed (and paid too when Zaplacone). Runs inside the caller's transaction.
    TRozliczenieZlecenia ZapiszRozliczenie(int IdZlecenia, bool Zaplacone);
    // The document of the written entry numbered Numer in the year Rok: Data/<Rok>/<Numer>-<Rok>.doc.
    QString DokumentWpisu(qint64 Numer, int Rok);

    // ---- printouts, statistics, billing (reports/, billing/) ----
    // REPORTS-MEMBERS
    // The register printout of the rows of QRepertorium, written to the file at Sciezka in the
    // layout "Standardowy", "Zwężony" or "Przestawiony" (reports/RegisterPrintout.cpp).
    void BudujHTM(const QString& Sciezka);
    void BudujHTM_1(const QString& Sciezka);
    void BudujHTM_2(const QString& Sciezka);
    // The statistics page (reports/MainStatistics.cpp): the measure buttons, one exclusive
    // group with exactly one down; the pie CH1 and the bar charts CH2 .. CH4 with their series.
    QPushButton* StatPobranaKwota = nullptr;
    QPushButton* StatIloscDokumentow = nullptr;
    QPushButton* StatIloscZlecen = nullptr;
    reports::TWykres* CH1 = nullptr;
    reports::TWykres* CH2 = nullptr;
    reports::TWykres* CH3 = nullptr;
    reports::TWykres* CH4 = nullptr;
    reports::TSeria* Series1 = nullptr;
    reports::TSeria* Series2 = nullptr;
    reports::TSeria* Series3 = nullptr;
    reports::TSeria* Series4 = nullptr;
    // Rebuilds the four series from the rows of the current period (OkresOd, OkresDo) by the
    // date basis PoleDatyPodstawowej, in the measure whose button is down.
    void BudujStatystyki();
    // The page's show handler and the measure buttons' click handler.
    void StatystykaShow();
    // The order report of the rows of QZlecenia, written to the file at Sciezka
    // (reports/OrderReport.cpp).
    void BudujRaportZlecenHTM_3(const QString& Sciezka);

    // ---- attachments and exchange (exchange/) ----
    // EXCHANGE-MEMBERS
    // Writes the order's description Metryka.tvkm into `Folder` (the order folder, no trailing
    // "/"), updating a file that is there (exchange/MainExchange.cpp).
    void BudujMetryke(int IdZlecenia, const QString& Folder);

    // ---- commands of the menus, toolbar and popups ----
    // lists (period panel, related rows, show all, search)
    void PokazKlientaClick();
    void PokazZleceniaClick();
    void PokazDokumentyClick();
    void PokazWszystkichKlientowClick();
    void PokazWszystkieZleceniaClick();
    void PokazWszystkieDokumentyClick();
    void SzukajClick();
    void CzyscKryteriaSzukaniaClick();
    // dictionaries
    void FNowyKlientClick();
    void FZmienDaneKlientaClick();
    void FUsunKlientaClick();
    void ZmienDaneTlumaczaClick();
    void NowaKategoriaClick();
    void ZmienKategorieClick();
    void UsunKategorieClick();
    void NowyRodzajClick();
    void ZmienRodzajClick();
    void UsunRodzajClick();
    // The templates of kinds of translation that the record of file work names (its lines of
    // kind Szablon among `Zapisy`): of each kind's lines, the latest whose command stored what
    // the kind's row holds (the row was committed) has its copy put in place, later stores of a
    // kind superseding earlier ones; then every other unfinished copy of a template in
    // Data/Szablony/ removed. Returns the lines whose copy cannot be put in place, which stay in
    // the record to be tried again. `Zapisane` gets the templates put in place, `Problemy` the
    // ones that could not be, each with why.
    QList<orders::PendingFile> DokonczSzablony(const QList<orders::PendingFile>& Zapisy,
                                               QStringList* Zapisane = nullptr, QStringList* Problemy = nullptr);
    // shell (archive, help, tips, about, menu enabling)
    void PlikArchiwizujDaneClick();
    void Pomoc1Click();
    void InfoClick();
    void wwwClick();
    void Informacje1Click();
    void SpeedButton11Click();
    void PlikClick();
    void Klienci1Click();
    void FunkcjeClick();
    void EdycjaClick();
    void PrzegladClick();
    void Ustawienia1Click();
    void KlientPopUpPopup();
    void ZleceniePopUpPopup();
    void RepertoriumPopUpPopup();
    void KategoriaPopUpPopup();
    void RodzajPopUpPopup();
    void InnePopUpPopup();
    // orders
    void FunkcjeNoweZlecenieClick();
    void FunkcjeNoweZlecenie1Click();
    void Nowezlecenietlumaczeniaustnego1Click();
    void Odmowat1Click();
    void ZmieDaneZleceniaClick();
    void UsunZlecenieClick();
    void DodajDokumentDoZleceniaClick();
    void ZZaplaconeClick();
    void ZNieZaplaconeClick();
    void ZaplataClick();
    void EdytujDokumentClick();
    void DrukujDokumentClick();
    void Zamknijdokument1Click();
    void DrukujZakonczDokumentClick();
    void ZapiszDokumentJakoClick();
    // Why written entry `IdRepertorium` whose document is not there may never have had one:
    // neither its own template nor the one of its kind of translation is there, so it may have
    // been stored without a document ("dla rodzaju tłumaczenia tego wpisu nie ma szablonu (plik
    // … nie istnieje), więc dokumentu być może nie utworzono"). "" when there is a template or
    // it cannot be checked.
    QString BrakSzablonuWpisu(int IdRepertorium);
    // Whether the current entry of the register list has a document that `Czynnosc`
    // ("otworzyć", "wysłać") may hand on. An oral entry or a refusal has none, and a written
    // entry's document that its command could not make (UtworzZapisanyDokument) is made now;
    // when it still cannot be, that is said: either way in one box naming the entry, and false.
    // A document missing for another reason is true, left to the command to say.
    bool DokumentWpisuDostepny(const QString& Czynnosc);
    void N31Click();
    void N32Click();
    void N33Click();
    void N34Click();
    void N35Click();
    void N36Click();
    void N37Click();
    void brak1Click();
    void ZmienDokumentWRepertoriumClick();
    void WykreslWpisClick();
    void UsunWpisClick();
    void Otw2Click();
    void WykorzystajClick();
    void Edytujdokumentreferencyjny1Click();
    // printouts and billing
    void PodgladRepertoriumClick();
    void DrukujRepertoriumClick();
    void RaportZlecenPokazClick();
    void RaportZlecenDrukujClick();
    void WystawFaktureClick();
    void WystawRachunekClick();
    void RozliczeniaClick();
    void Rozliczenia1Click();
    // exchange
    void WczytajZlecenieZPlikuClick();
    void ZapiszZlecenieDoPlikuClick();
    void WyslijZlecenieClick();
    void WyslijDokumentClick();
    void ZalacznikiZleceniaClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Building the window, area by area; each lives with the subsystem whose controls it makes.
    void CreateDataAccess();     // data/MainData.cpp
    void BuildLayout();          // app/URepertorium.cpp
    void BuildPeriodPanel();     // lists/MainListsUi.cpp
    void BuildListPages();       // lists/MainListsUi.cpp: Klienci, Zlecenia, Repertorium
    void BuildShell();           // app/MainShell.cpp: menus, toolbar, status bar, settings
    void BuildDictionaryPages(); // dictionaries/MainDictionaries.cpp: Tlumacz, Ustawienia grids
    void BuildStatisticsPage();  // reports/MainReports.cpp: Statystyka
public:
    // The contents of PanelInformacji (lists/MainDisplay.cpp), called by BuildListPages.
    void BuildPanelInformacji();

private:
    bool m_closed = false;
};

extern TRepertoriumTlumacza* RepertoriumTlumacza;
