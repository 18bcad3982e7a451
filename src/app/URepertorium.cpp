/*
 * Builds the main window and runs its life cycle. The constructor makes data access, lays out the
 * period panel and the six tab pages, has each subsystem build its part, registers FormActivate
 * with the activation tracker, and then runs FormCreate. FormCreate writes every missing setting
 * under app::kProgramKey and restores geometry, date basis, sort order and year. FormActivate runs
 * on each activation. FormClose, reached through closeEvent, writes the geometry back under the
 * same key, closes queries and then the database, and deletes the dialogs, once per window.
 */
#include "app/URepertorium.h"
#include "app/ProgramKey.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include "app/UInformacje.h"
#include "app/UShortInfo.h"
#include "app/UStatusBar.h"
#include "billing/URachunki.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "dictionaries/USzukajKlienta.h"
#include "exchange/UZalaczniki.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "orders/Settings.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UFirstTime.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZlecenieZmien.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Handlers.h"
#include "platform/Registry.h"
#include "platform/ScreenFit.h"
#include "platform/Services.h"

TRepertoriumTlumacza* RepertoriumTlumacza = nullptr;

namespace {

// One default setting: isString chooses WriteString over WriteInteger, and a string with a null
// text gets the home folder.
struct Setting {
    const char* name;
    bool isString;
    int number;
    const char* text;
};

// Every setting written at start-up when missing, in this order, with its default.
const Setting kDefaults[] = {
    {"IntegracjaKPiR", false, 0, nullptr},
    {"iRachunki", false, 1, nullptr},
    {"iFaktury", false, 0, nullptr},
    {"Id_RodzajKsiegowania", false, 0, nullptr},
    {"PathSzablony", true, 0, nullptr}, // the user's home folder
    {"PDRepertorium", false, 0, nullptr},
    {"ZZPoZakonczeniuZlecenia", false, 0, nullptr},
    {"WysylajZleceniePoWprowadzeniu", false, 0, nullptr},
    {"WindowWidth", false, 845, nullptr},
    {"WindowHeight", false, 631, nullptr},
    {"WindowLeft", false, 50, nullptr},
    {"WindowTop", false, 50, nullptr},
    {"WindowState", false, 0, nullptr},
    {"InformacjeWidth", false, 185, nullptr},
    {"WydrukRepertorium", false, 0, nullptr},
    {"DataPodstawowa", false, 0, nullptr},
    {"ZawszePokazujKlientowZCalejBazy", false, 1, nullptr},
    {"ZamykajPoWycenie", false, 0, nullptr},
    {"Wycena", false, 0, nullptr},
};

} // namespace

TRepertoriumTlumacza::TRepertoriumTlumacza(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("RepertoriumTlumacza"));
    setWindowTitle(QStringLiteral("Travenko 4.0"));
    CreateDataAccess();
    BuildLayout();
    // FormActivate runs on every activation, not only the first, and like the other handlers it is
    // wrapped in platform::guarded.
    platform::ActivationTracker::instance().watch(this, [this] { platform::guarded([this] { FormActivate(); }); });
    // FormCreate comes after BuildLayout because it dereferences SB and RRok, which the build
    // steps create.
    FormCreate();
}

TRepertoriumTlumacza::~TRepertoriumTlumacza() {
    platform::disconnectChildren(this); // the pages, the grids and their queries
    if (RepertoriumTlumacza == this) RepertoriumTlumacza = nullptr;
}

void TRepertoriumTlumacza::BuildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Centrum"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 2, 2, 2);

    PeriodPanel = new QGroupBox(QStringLiteral("Data"), central);
    PeriodPanel->setObjectName(QStringLiteral("PeriodPanel"));
    row->addWidget(PeriodPanel);

    System = new QTabWidget(central);
    System->setObjectName(QStringLiteral("System"));
    // Each call stores the new page through the member reference and adds its tab, so the tabs
    // appear in call order, Klienci to Ustawienia.
    auto page = [this](QWidget*& member, const char* name, const QString& caption) {
        member = new QWidget(System);
        member->setObjectName(QString::fromLatin1(name));
        System->addTab(member, caption);
    };
    page(Klienci, "Klienci", QStringLiteral("Klienci"));
    page(Zlecenia, "Zlecenia", QStringLiteral("Zlecenia"));
    page(Repertorium, "Repertorium", QStringLiteral("Repertorium"));
    page(Statystyka, "Statystyka", QStringLiteral("Statystyka"));
    page(Tlumacz, "Tlumacz", QStringLiteral("Tłumacz"));
    page(Ustawienia, "Ustawienia", QStringLiteral("Ustawienia"));
    row->addWidget(System, 1);
    setCentralWidget(central);
    // The stored window size holds even when the pages' controls would ask for more room.
    central->setMinimumSize(320, 240);

    // The settings page holds the dictionaries' grids beside the general settings.
    auto* settings = new QHBoxLayout(Ustawienia);
    UstawieniaSlowniki = new QWidget(Ustawienia);
    UstawieniaSlowniki->setObjectName(QStringLiteral("UstawieniaSlowniki"));
    UstawieniaParametry = new QWidget(Ustawienia);
    UstawieniaParametry->setObjectName(QStringLiteral("UstawieniaParametry"));
    settings->addWidget(UstawieniaSlowniki, 1);
    settings->addWidget(UstawieniaParametry);

    BuildShell();
    BuildPeriodPanel();
    BuildListPages();
    BuildDictionaryPages();
    BuildStatisticsPage();
    // AttachShell comes last because it wires the grids and pages made by the build steps above
    // it.
    AttachShell();
    System->setCurrentWidget(Klienci);
}

void TRepertoriumTlumacza::FormCreate() {
    platform::TRegistry reg;
    // Steps 1 and 2: the key, and the default of every value that is missing.
    platform::guarded([&] {
        reg.OpenKey(app::kProgramKey, true);
        for (const Setting& s : kDefaults) {
            const QString name = QString::fromLatin1(s.name);
            // An existing value is never overwritten, so the user's stored settings survive every
            // start.
            if (reg.ValueExists(name)) continue;
            if (s.isString) reg.WriteString(name, s.text ? QString::fromLatin1(s.text) : orders::homeFolder());
            else reg.WriteInteger(name, s.number);
        }
    });
    // A value that cannot be read is shown in the standard error box and its default used,
    // so that the rest of the window's state is still set.
    auto readInteger = [&](const char* name, int def) {
        int value = def;
        // If the read fails, value keeps def, so the lambda returns the default.
        platform::guarded([&] { value = reg.ReadInteger(QString::fromLatin1(name)); });
        return value;
    };
    // Step 3: geometry, state, information panel.
    const int width = readInteger("WindowWidth", 845);
    const int height = readInteger("WindowHeight", 631);
    const int left = readInteger("WindowLeft", 50);
    const int top = readInteger("WindowTop", 50);
    // Resize and move first, so keepInsideArea clamps the geometry that will really be used.
    resize(width, height);
    move(left, top);
    // A geometry stored on a larger screen (or a damaged one) is brought inside this screen.
    platform::keepInsideArea(this, platform::availableArea(this));
    const int state = readInteger("WindowState", 0);
    // 2 means maximized and 1 minimized; any other number, for example 5, gives a normal window.
    if (state == 2) setWindowState(Qt::WindowMaximized);
    else if (state == 1) setWindowState(Qt::WindowMinimized);
    else setWindowState(Qt::WindowNoState);
    SetInformacjeWidth(readInteger("InformacjeWidth", 185));
    // Step 4.
    const int basis = readInteger("DataPodstawowa", 0);
    reg.CloseKey();
    // Step 5: the date basis; any other stored value leaves panel 2 as it was.
    PoleDatyPodstawowej = QStringLiteral("DataPrzyjecia");
    if (basis == 0) {
        PoleDatyPodstawowej = QStringLiteral("DataPrzyjecia");
        SB->SetPanelText(2, QStringLiteral("Data Przyjęcia"));
    } else if (basis == 1) {
        PoleDatyPodstawowej = QStringLiteral("DataWydania");
        SB->SetPanelText(2, QStringLiteral("Data Wydania"));
    }
    // Step 6.
    SortRepertorium = QStringLiteral("Repertorium.id_repertorium");
    SortZlecenia = QStringLiteral("Zlecenie.id_zlecenie");
    SortKlient = QStringLiteral("Klient.id_klient");
    KierunekRepertorium = QStringLiteral("DESC");
    KierunekZlecenia = QStringLiteral("DESC");
    KierunekKlient = QStringLiteral("ASC");
    // Step 7: the year, with the guard up so that no search runs yet.
    Tag = 1;
    RRok->setText(QString::number(platform::Date().year()));
    Tag = 0;
}

void TRepertoriumTlumacza::FormActivate() {
    ASK->Close();
    // ASK is the shared scratch query, so it is closed and its SQL cleared before reuse.
    ASK->SQL.Clear();
    ASK->SQL.Add(QStringLiteral("SELECT count(*) as Ile FROM repertorium"));
    ASK->Open();
    const int ile = ASK->FieldByName(QStringLiteral("Ile")).AsInteger();
    // A register with 0 or 1 rows opens FirstTime modally, and this happens on every activation
    // until there are more rows; nothing shows when FirstTime is null.
    if (ile <= 1 && FirstTime) platform::Services::messages().ExecModal(FirstTime);
    // ASK is closed again before ROKClick, so the scratch query is not left open.
    ASK->Close();
    ROKClick();
}

void TRepertoriumTlumacza::FormClose() {
    // Makes FormClose run once even if close events arrive again, so nothing is saved twice or
    // deleted twice.
    if (m_closed) return;
    m_closed = true;
    // Steps 1 and 2: the information panel and the geometry.
    platform::guarded([&] {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        reg.WriteInteger(QStringLiteral("InformacjeWidth"), InformacjeWidth());
        // A maximized window stores only its state, keeping the last stored normal geometry for
        // the next restore.
        if (isMaximized()) {
            reg.WriteInteger(QStringLiteral("WindowState"), 2);
        } else {
            reg.WriteInteger(QStringLiteral("WindowLeft"), x());
            reg.WriteInteger(QStringLiteral("WindowTop"), y());
            reg.WriteInteger(QStringLiteral("WindowWidth"), width());
            reg.WriteInteger(QStringLiteral("WindowHeight"), height());
            // A minimized window stores its current coordinates together with state 1.
            reg.WriteInteger(QStringLiteral("WindowState"), isMinimized() ? 1 : 0);
        }
        reg.CloseKey();
    });
    // Step 3: the dialogs' queries.
    for (QWidget* w : {static_cast<QWidget*>(OdmowaZlecenia), static_cast<QWidget*>(DokumentDodaj),
                       static_cast<QWidget*>(Zlecenie)}) {
        // Dialogs not yet created are null and are skipped.
        if (!w) continue;
        for (auto* q : w->findChildren<platform::TQuery*>()) q->Close();
    }
    // Step 4.
    if (ZlecenieUstne) ZlecenieUstne->close();
    if (SzukajKlienta) SzukajKlienta->close();
    // Step 5: the main window's queries, then the database.
    for (platform::TQuery* q : {ASK, QZlecenia, QKlient, QRepertorium, QKategorie, QJezyki, QTlumacz})
        if (q) q->Close();
    if (Database) Database->Close();
    // Step 6: the dialog windows released here; the others go with the application.
    delete OdmowaZlecenia;
    delete SzukajKlienta;
    delete DokumentDodaj;
    delete NowyKlient;
    delete FirstTime;
    delete NowaKategoriaDokumentu;
    delete ZakonczUstne;
    delete Zlecenie;
    delete ZlecenieUstne;
    delete RepertoriumSZaawansowane;
    delete ZlecenieSZaawansowane;
    delete KlientSZaawansowane;
    delete Zakoncz;
    delete ZlecenieZmien;
    delete DaneTlumacza;
    delete RodzajDodaj;
    delete ZmienUstne;
    delete ZmienOdmowe;
    // The about dialog's destructor also resets the global Informacje.
    delete Informacje;
}

void TRepertoriumTlumacza::closeEvent(QCloseEvent* event) {
    platform::guarded([this] { FormClose(); });
    // The event is accepted even when FormClose fails inside guarded, so the window always closes.
    event->accept();
}

// close() sends a close event, so this leads to closeEvent and from there to FormClose.
void TRepertoriumTlumacza::PlikZakonczClick() { close(); }

void TRepertoriumTlumacza::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first, so FormResize sees the new size.
    QMainWindow::resizeEvent(event);
    platform::guarded([this] { FormResize(); });
}
