#pragma once
// The main window of the program: its connections and queries, the period panel, the six pages
// with their lists, the status bar, and every command of the menus and toolbar. The handlers
// are split over several source files, each in the folder of the work it does
// (lists/MainLists.cpp, orders/MainOrders.cpp, ...).
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <vector>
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
class TStatusBar;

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
    QGroupBox* PeriodPanel = nullptr;   // group box "Data"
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
    QWidget* PanelInformacji = nullptr;   // information panel of the register page
    QWidget* UstawieniaSlowniki = nullptr;   // settings page: categories and kinds of translation
    QWidget* UstawieniaParametry = nullptr;  // settings page: group "Parametry"
    QTimer* Timer = nullptr;
    platform::TSaveDialog SavePlik;
    platform::TSaveDialog SaveDokument;

    // ---- period panel, lists, search, sorting, quick filters (lists/) ----
    QLineEdit* RRok = nullptr;
    QPushButton* Prev = nullptr;
    QPushButton* Next = nullptr;
    QPushButton* ROK = nullptr;
    std::vector<QPushButton*> Miesiace;   // Sty .. Gru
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
    QToolButton* SpeedButton1 = nullptr;   // search dialog of the clients
    QToolButton* SpeedButton2 = nullptr;   // clear the criteria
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
    QRadioButton* ZOtwarte = nullptr;      // orders of the register strip
    QRadioButton* ZZamkniete = nullptr;
    QRadioButton* ZWszystkie = nullptr;
    QRadioButton* DOtwarte = nullptr;      // entries of the register strip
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

    // ---- dictionaries (dictionaries/) ----
    // DICTIONARIES-MEMBERS

    // ---- orders (orders/) ----
    // ORDERS-MEMBERS
    // What every way into an order shares (orders/OrderEntry.cpp). Each runs on the scratch
    // query ASK and the statement runner SQL and builds its paths from the program folder.
    // The next order number of the year: the largest number of the year plus 1 (1 in a year
    // without orders; placeholders left behind count).
    int NastepnyNumerZlecenia(int Rok);
    // Inserts the placeholder order (kind 1, the number, the year, today as both dates and as
    // REC_DATA, REC_TMP true) and returns its id, read back by number, year and REC_TMP. When a
    // bounded number of reads never finds exactly one row, what was inserted is removed and
    // the platform error raised.
    int WstawZlecenieTymczasowe(int Numer, int Rok, const QDate& Dzis);
    // The next register number of the year and the next running number (the numbering seed
    // row included in both maxima).
    void NumeryRepertorium(int Rok, qint64& Numer, qint64& NumerAll);
    // The template of a written entry: its own template file when one is named and exists,
    // else Data/Szablony/<IdJezyk>.doc.
    QString SzablonWpisu(const QString& Szablon, int IdJezyk);
    // Copies `Zrodlo` to Data/<Rok>/<Numer>-<Rok>.doc (replacing it); a failed copy is not
    // reported: the entry then has no document.
    void KopiujDokumentWpisu(const QString& Zrodlo, qint64 Numer, int Rok);
    // Empties the staging folder Data/TEMP/ of its plain, read-only and hidden files.
    void CzyscTEMP();
    // Creates the order folder Data/<Rok>/Z-<NumerZlecenia>-<Rok>/ and moves the staged plain
    // files into it; a file that cannot be moved stays staged.
    void PrzeniesZalaczniki(int NumerZlecenia, int Rok);
    // Deletes a placeholder order with its entries and empties the staging folder.
    void UsunZlecenieTymczasowe(int IdZlecenia);
    // Packs an order and hands it to the mail tool (target "0") or saves it to the file named
    // by the target. The exchange work defines it; until then it does nothing.
    void WysylkaZlecenia(int IdZlecenia, const QString& Cel);

    // ---- printouts, statistics, billing (reports/, billing/) ----
    // REPORTS-MEMBERS
    // The register printout of the rows of QRepertorium, written to the file at Sciezka in the
    // layout "Standardowy", "Zwężony" or "Przestawiony" (reports/RegisterPrintout.cpp).
    void BudujHTM(const QString& Sciezka);
    void BudujHTM_1(const QString& Sciezka);
    void BudujHTM_2(const QString& Sciezka);

    // ---- attachments and exchange (exchange/) ----
    // EXCHANGE-MEMBERS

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
    void CreateDataAccess();       // data/MainData.cpp
    void BuildLayout();            // app/URepertorium.cpp
    void BuildPeriodPanel();       // lists/MainListsUi.cpp
    void BuildListPages();         // lists/MainListsUi.cpp: Klienci, Zlecenia, Repertorium
    void BuildShell();             // app/MainShell.cpp: menus, toolbar, status bar, settings
    void BuildDictionaryPages();   // dictionaries/MainDictionaries.cpp: Tlumacz, Ustawienia grids
    void BuildStatisticsPage();    // reports/MainReports.cpp: Statystyka
public:
    // The contents of PanelInformacji (lists/MainDisplay.cpp), called by BuildListPages.
    void BuildPanelInformacji();
private:
    bool m_closed = false;
};

extern TRepertoriumTlumacza* RepertoriumTlumacza;
