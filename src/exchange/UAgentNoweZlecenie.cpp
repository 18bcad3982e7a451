/*
 * Builds the agent's order dialog and runs it: the dates, a client picked through the orders
 * helpers, and the files staged in the TEMP folder, which the shared attachment helpers add, show
 * and remove. Each refresh lists the staged files and writes their count into Zalacznikow. A
 * change to that edit enables or disables both confirm buttons, so an order with no staged file
 * cannot be entered. Both confirm buttons also demand a chosen client, then leave the answer in
 * the hidden label Odp and close. Closing through close() or done() passes through FormClose,
 * which leaves Odp as "1", "2" or "0".
 */
#include "exchange/UAgentNoweZlecenie.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "exchange/FileList.h"
#include "orders/OrderDialogParts.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"

// Cleared by the destructor when it names the instance being destroyed; nothing in this file sets
// it.
TAgentNoweZlecenie* AgentNoweZlecenie = nullptr;

namespace {

using orders::readOnlyEdit;
constexpr auto dateOnly = &orders::datePicker;

// Staged entries: plain, read-only and hidden files; no folders and no system files.
constexpr int kStaged = platform::faReadOnly | platform::faHidden | platform::faArchive;

} // namespace

// Controls are built before the timer and the connections, since every connection names a widget
// that buildControls creates.
TAgentNoweZlecenie::TAgentNoweZlecenie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAgentNoweZlecenie"));
    setWindowTitle(QStringLiteral("Zlecenie agenta"));
    setModal(true);
    Open.Title = QStringLiteral("Wybierz załącznik");
    buildControls();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // Only the interval is set; a QTimer does not tick until started, and the constructor does not
    // start it, so until then the list refreshes only through the Odśwież button.
    Timer->setInterval(5000);

    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::on(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    platform::on(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    platform::on(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    platform::on(Odswiez, &QPushButton::clicked, this, [this] { OdswiezClick(); });
    platform::on(PUsun, &QPushButton::clicked, this, [this] { PUsunClick(); });
    platform::on(PPokaz, &QPushButton::clicked, this, [this] { PPokazClick(); });
    platform::on(PDodaj, &QPushButton::clicked, this, [this] { PDodajClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(Wprowadz, &QPushButton::clicked, this, [this] { WprowadzClick(); });
    platform::on(WprowadzWyslij, &QPushButton::clicked, this, [this] { WprowadzWyslijClick(); });
    platform::on(Zalacznikow, &QLineEdit::textChanged, this, [this] { ZalacznikowChange(); });
    platform::on(LV, &QTreeWidget::itemSelectionChanged, this, [this] { LVSelectItem(); });
    // Each tick runs the same refresh as the Odśwież button and so recounts the staged files.
    platform::on(Timer, &QTimer::timeout, this, [this] { OdswiezClick(); });
    new exchange::FocusHandlers(
        LV, [this] { LVEnter(); }, [this] { LVExit(); });
    // No count yet: nothing to confirm.
    ZalacznikowChange();
}

TAgentNoweZlecenie::~TAgentNoweZlecenie() {
    platform::disconnectChildren(this); // the list of staged files and its selection
    // Only the instance the global names clears it, so destroying another instance leaves the
    // global alone.
    if (AgentNoweZlecenie == this) AgentNoweZlecenie = nullptr;
}

void TAgentNoweZlecenie::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();

    auto* czas = new QGroupBox(QStringLiteral("Czas realizacji"), this);
    czas->setObjectName(QStringLiteral("CzasRealizacji"));
    auto* czasGrid = new QGridLayout(czas);
    DataPrzyjecia = dateOnly(czas, "DataPrzyjecia");
    DataWydania = dateOnly(czas, "DataWydania");
    SpeedButton1 = exchange::listButton(czas, "SpeedButton1", QStringLiteral("Jutro"));
    SpeedButton2 = exchange::listButton(czas, "SpeedButton2", QStringLiteral("Pojutrze"));
    SpeedButton9 = exchange::listButton(czas, "SpeedButton9", QStringLiteral("Poźniej"));
    czasGrid->addWidget(new QLabel(QStringLiteral("Data przyjęcia"), czas), 0, 0);
    czasGrid->addWidget(DataPrzyjecia, 0, 1);
    czasGrid->addWidget(new QLabel(QStringLiteral("Data wydania"), czas), 1, 0);
    czasGrid->addWidget(DataWydania, 1, 1);
    auto* shortcuts = new QHBoxLayout();
    // These buttons, like the client and answer buttons below, take focus by tab and by click, so
    // they can be reached from the keyboard.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton9}) {
        b->setFocusPolicy(Qt::StrongFocus);
        shortcuts->addWidget(b);
    }
    czasGrid->addLayout(shortcuts, 2, 1);
    left->addWidget(czas);

    auto* klient = new QGroupBox(QStringLiteral("Klient"), this);
    klient->setObjectName(QStringLiteral("Klient"));
    auto* klientGrid = new QGridLayout(klient);
    NazwiskoImie = readOnlyEdit(klient, "NazwiskoImie");
    Adres = readOnlyEdit(klient, "Adres");
    Telefon = readOnlyEdit(klient, "Telefon");
    id_klient = new QLabel(QStringLiteral("?"), klient);
    id_klient->setObjectName(QStringLiteral("id_klient"));
    SpeedButton3 = exchange::listButton(klient, "SpeedButton3", QStringLiteral("Znajdź"));
    SpeedButton3->setFocusPolicy(Qt::StrongFocus);
    klientGrid->addWidget(new QLabel(QStringLiteral("Nazwisko i imię:"), klient), 0, 0);
    klientGrid->addWidget(NazwiskoImie, 0, 1);
    klientGrid->addWidget(SpeedButton3, 0, 2);
    klientGrid->addWidget(new QLabel(QStringLiteral("Adres"), klient), 1, 0);
    klientGrid->addWidget(Adres, 1, 1, 1, 2);
    klientGrid->addWidget(new QLabel(QStringLiteral("Telefon"), klient), 2, 0);
    klientGrid->addWidget(Telefon, 2, 1, 1, 2);
    klientGrid->addWidget(new QLabel(QStringLiteral("id_klient:"), klient), 3, 0);
    klientGrid->addWidget(id_klient, 3, 1);
    left->addWidget(klient);

    auto* podsumowanie = new QGroupBox(QStringLiteral("Podsumowanie"), this);
    podsumowanie->setObjectName(QStringLiteral("Podsumowanie"));
    auto* podsumowanieGrid = new QGridLayout(podsumowanie);
    Numer = readOnlyEdit(podsumowanie, "Numer");
    Zalacznikow = readOnlyEdit(podsumowanie, "Zalacznikow");
    podsumowanieGrid->addWidget(new QLabel(QStringLiteral("Numer zlecenia:"), podsumowanie), 0, 0);
    podsumowanieGrid->addWidget(Numer, 0, 1);
    podsumowanieGrid->addWidget(new QLabel(QStringLiteral("Ilość załączników:"), podsumowanie), 1, 0);
    podsumowanieGrid->addWidget(Zalacznikow, 1, 1);
    left->addWidget(podsumowanie);
    left->addStretch(1);
    // The left column takes three parts of the width to the file list's two, and the list also
    // takes all spare height on the right.
    columns->addLayout(left, 3);

    auto* right = new QVBoxLayout();
    LV = orders::buildAttachmentList(this);
    right->addWidget(LV, 1);
    auto* fileButtons = new QHBoxLayout();
    Odswiez = exchange::listButton(this, "Odswiez", QStringLiteral("Odśwież"));
    PUsun = exchange::listButton(this, "PUsun", QStringLiteral("Usuń"));
    PPokaz = exchange::listButton(this, "PPokaz", QStringLiteral("Pokaż"));
    PDodaj = exchange::listButton(this, "PDodaj", QStringLiteral("Dodaj"));
    for (QPushButton* b : {Odswiez, PUsun, PPokaz, PDodaj}) fileButtons->addWidget(b);
    // Starts disabled because nothing is selected yet; enabling it is left to the list's selection
    // handlers.
    PUsun->setEnabled(false);
    right->addLayout(fileButtons);
    columns->addLayout(right, 2);
    layout->addLayout(columns, 1);

    auto* answer = new QHBoxLayout();
    Anuluj = exchange::listButton(this, "Anuluj", QStringLiteral("Anuluj"));
    Wprowadz = exchange::listButton(this, "Wprowadz", QStringLiteral("Wprowadź"));
    WprowadzWyslij = exchange::listButton(this, "WprowadzWyslij", QStringLiteral("Wprowadź i wyślij"));
    // The answer lives in this hidden label as text: "0" at start, "1" or "2" once confirmed.
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    answer->addWidget(Odp);
    answer->addStretch(1);
    for (QPushButton* b : {Anuluj, Wprowadz, WprowadzWyslij}) {
        b->setFocusPolicy(Qt::StrongFocus);
        answer->addWidget(b);
    }
    layout->addLayout(answer);
    resize(720, 420);
}

// ---- the staged files ----

void TAgentNoweZlecenie::WyswietlTEMP(const QString& mask) {
    // Fills the list with the entries that match both the mask and kStaged and returns how many
    // there are; setting the count's text fires ZalacznikowChange, which updates the confirm
    // buttons.
    const int count = orders::wypelnijZalaczniki(LV, mask, kStaged);
    Zalacznikow->setText(QString::number(count));
}

void TAgentNoweZlecenie::ZalacznikowChange() {
    // Text that is not a number counts as 0, so an empty or garbled count keeps both buttons off:
    // "3" enables them, while "0" or "" disables them.
    const bool some = platform::StrToIntDef(Zalacznikow->text(), 0) > 0;
    Wprowadz->setEnabled(some);
    WprowadzWyslij->setEnabled(some);
}

// The three file buttons work on the TEMP folder through the shared helpers, so they act on the
// same files this dialog lists.
void TAgentNoweZlecenie::PDodajClick() { orders::dodajZalacznikClick(this, orders::folderTEMP()); }
void TAgentNoweZlecenie::PPokazClick() { orders::pokazZalacznikClick(this, orders::folderTEMP()); }
void TAgentNoweZlecenie::PUsunClick() { orders::usunZalacznikClick(this, orders::folderTEMP()); }

// The pattern takes every name in the TEMP folder; the kStaged attributes in WyswietlTEMP then
// leave out folders and system files.
void TAgentNoweZlecenie::OdswiezClick() { WyswietlTEMP(orders::folderTEMP() + QStringLiteral("*.*")); }

void TAgentNoweZlecenie::LVSelectItem() { orders::zalacznikiWybor(this); }
// Entering the list reruns the selection handler, so the buttons follow the current selection
// without a new click.
void TAgentNoweZlecenie::LVEnter() { LVSelectItem(); }
void TAgentNoweZlecenie::LVExit() { orders::zalacznikiOpuszczone(this); }

// ---- dates and client ----

void TAgentNoweZlecenie::SpeedButton1Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(1)); }
// The first two shortcuts count from the date of acceptance: acceptance on day D gives D+1 for
// Jutro and D+2 for Pojutrze.
void TAgentNoweZlecenie::SpeedButton2Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(2)); }
// This one counts from the issue date itself, so each press moves it one more day: from D+1, two
// presses give D+3.
void TAgentNoweZlecenie::SpeedButton9Click() { DataWydania->setDate(DataWydania->date().addDays(1)); }

// The helper writes the chosen client's id, name and address; Telefon is not passed and keeps its
// text.
void TAgentNoweZlecenie::SpeedButton3Click() { orders::wybierzKlienta(id_klient, NazwiskoImie, Adres); }

// ---- the answer ----

void TAgentNoweZlecenie::confirm(const QString& odp) {
    QString uwaga;
    // The label reads "?" until a client is chosen, and that converts to 0, so the note asks for a
    // client; any id that reads as a non-zero number passes.
    if (platform::StrToIntDef(id_klient->text(), 0) == 0) uwaga += QStringLiteral("\nWybierz klienta.");
    // When the helper reports true, the dialog stays open and Odp keeps its old value, so the
    // caller sees no answer yet.
    if (orders::pokazUwage(uwaga)) return;
    Odp->setText(odp);
    // close() runs closeEvent, so FormClose checks the answer that was just written.
    close();
}

void TAgentNoweZlecenie::WprowadzClick() { confirm(QStringLiteral("1")); }
void TAgentNoweZlecenie::WprowadzWyslijClick() { confirm(QStringLiteral("2")); }

void TAgentNoweZlecenie::AnulujClick() {
    // Set before closing, so FormClose finds "0" either way.
    Odp->setText(QStringLiteral("0"));
    close();
}

void TAgentNoweZlecenie::FormClose() {
    const QString odp = Odp->text();
    // Any value other than the two answers becomes "0": a caller's leftover "5" or an empty text
    // reads as cancelled.
    if (odp != QStringLiteral("1") && odp != QStringLiteral("2")) Odp->setText(QStringLiteral("0"));
}

void TAgentNoweZlecenie::closeEvent(QCloseEvent* event) {
    // FormClose runs before the base handler, so Odp is settled before the dialog finishes
    // closing.
    platform::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TAgentNoweZlecenie::done(int result) {
    // Accept, reject and the Escape key end in done() without going through closeEvent, so the
    // same check runs here too.
    platform::guarded([this] { FormClose(); });
    QDialog::done(result);
}
