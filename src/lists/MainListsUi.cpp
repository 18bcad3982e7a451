// The period panel and the three list pages of the main window: the grids with their columns
// and the quick-filter strips under them.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "lists/PeriodButtons.h"
#include "platform/Handlers.h"

namespace {

// Object names of the twelve month buttons, kept ASCII because periodButton reads them with
// fromLatin1; kMiesiaceNapisy holds the captions, read as UTF-8, and differs only at index 9.
// PrzyciskOkresu finds a month by the name here, not by its caption.
const char* const kMiesiace[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paz", "Lis", "Gru"};
const char* const kMiesiaceNapisy[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                         "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};

// NoFocus stops a click from taking keyboard focus, so a year being typed in RRok keeps the cursor
// while a period is chosen.
QPushButton* periodButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A quick-filter edit with its caption label above it, added to the strip.
QLineEdit* stripEdit(QWidget* strip, QHBoxLayout* row, const char* name, QLabel*& label, const char* labelName,
                     const QString& caption, int width) {
    // The caption and the edit are stacked in their own cell, 1 pixel apart. The label goes back
    // through the reference so the caller's member is set. The width is only a minimum, and the
    // row may widen the edit.
    auto* cell = new QVBoxLayout();
    cell->setSpacing(1);
    label = new QLabel(caption, strip);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* e = new QLineEdit(strip);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(width);
    label->setBuddy(e);
    cell->addWidget(label);
    cell->addWidget(e);
    row->addLayout(cell);
    return e;
}

// Needs a group made by radioGroup, because layout() is used without a check. The buttons share
// the group box as parent, so Qt's auto-exclusivity allows one choice per box.
QRadioButton* stripRadio(QGroupBox* group, const char* name, const QString& caption) {
    auto* r = new QRadioButton(caption, group);
    r->setObjectName(QString::fromLatin1(name));
    group->layout()->addWidget(r);
    return r;
}

// Top and bottom margins of 0 keep the box low enough to stand in a strip beside the captioned
// edits. The layout is not returned; stripRadio reaches it through layout().
QGroupBox* radioGroup(QWidget* strip, const char* name, const QString& caption) {
    auto* g = new QGroupBox(caption, strip);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(4, 0, 4, 0);
    return g;
}

// Bottom alignment lines the button up with the edits, which sit under their captions. An empty
// hint leaves the button without a tooltip.
QToolButton* stripButton(QWidget* strip, QHBoxLayout* row, const char* name, QStyle::StandardPixmap icon,
                         const QString& hint) {
    auto* b = new QToolButton(strip);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(strip->style()->standardIcon(icon));
    if (!hint.isEmpty()) b->setToolTip(hint);
    row->addWidget(b, 0, Qt::AlignBottom);
    return b;
}

// The strip's row goes back through the reference. BuildListPages reuses one row variable, so
// after each call the helpers add to the newest strip.
QWidget* newStrip(QWidget* page, const char* name, QHBoxLayout*& row) {
    auto* strip = new QWidget(page);
    strip->setObjectName(QString::fromLatin1(name));
    row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    return strip;
}

// A radio button's click handler runs when the button becomes checked.
template <typename Fn>
void onChecked(QRadioButton* r, QObject* context, Fn fn) {
    // When a choice moves within a box, Qt emits toggled twice. Going from Wszystkie to Otwarte,
    // for example, it emits false for Wszystkie and true for Otwarte. Only the true signal calls
    // fn, so the handler runs once per change.
    QObject::connect(r, &QRadioButton::toggled, context, [fn](bool checked) {
        if (checked) platform::guarded(fn);
    });
}

template <typename Fn>
void onTitle(platform::TDBGrid* grid, QObject* context, Fn fn) {
    // The grid's titleClick also carries an int, which is dropped here; the handler gets only the
    // field name of the clicked column.
    QObject::connect(grid, &platform::TDBGrid::titleClick, context,
                     [fn](const QString& field, int) { platform::guarded([&] { fn(field); }); });
}

} // namespace

// Fills PeriodPanel, which must already exist, from top to bottom: year edit, step arrows, ROK,
// the months and the range button. A stretch at the end keeps them at the top. GrupaOkresu is
// created here, so PrzyciskOkresu finds nothing before this runs.
void TRepertoriumTlumacza::BuildPeriodPanel() {
    auto* box = new QVBoxLayout(PeriodPanel);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(2);
    RRok = new QLineEdit(PeriodPanel);
    RRok->setObjectName(QStringLiteral("RRok"));
    RRok->setMaximumWidth(64);
    box->addWidget(RRok);
    auto* steps = new QHBoxLayout();
    steps->setSpacing(1);
    Prev = new QPushButton(PeriodPanel);
    Prev->setObjectName(QStringLiteral("Prev"));
    Prev->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Next = new QPushButton(PeriodPanel);
    Next->setObjectName(QStringLiteral("Next"));
    Next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // Each arrow is 31 wide so both fit under the year edit: 31 + 1 of spacing + 31 = 63, within
    // RRok's 64.
    for (QPushButton* b : {Prev, Next}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(31);
        steps->addWidget(b);
    }
    box->addLayout(steps);

    // Every button joins the group here, and the window's handlers are connected only at the end.
    // Qt runs slots in connection order, so the group's own click handler runs first. A handler
    // connected before Add would still see the old button down.
    GrupaOkresu = new TGrupaOkresu(this);
    ROK = periodButton(PeriodPanel, "ROK", QStringLiteral("ROK"));
    GrupaOkresu->Add(ROK);
    box->addWidget(ROK);
    // m indexes both arrays. Button m gets the name kMiesiace[m] and the caption
    // kMiesiaceNapisy[m], and Miesiace[m] is that same button.
    for (int m = 0; m < 12; ++m) {
        QPushButton* b = periodButton(PeriodPanel, kMiesiace[m], QString::fromUtf8(kMiesiaceNapisy[m]));
        GrupaOkresu->Add(b);
        Miesiace.push_back(b);
        box->addWidget(b);
    }
    Zak = periodButton(PeriodPanel, "Zak", QStringLiteral("od..do"));
    GrupaOkresu->Add(Zak);
    box->addWidget(Zak);
    box->addStretch(1);

    // The group has put its buttons in order before these handlers run.
    platform::on(RRok, &QLineEdit::textChanged, this, [this] { ROKClick(); });
    platform::on(Prev, &QPushButton::clicked, this, [this] { PrevClick(); });
    platform::on(Next, &QPushButton::clicked, this, [this] { NextClick(); });
    platform::on(ROK, &QPushButton::clicked, this, [this] { ROKClick(); });
    for (QPushButton* b : Miesiace) platform::on(b, &QPushButton::clicked, this, [this] { ROKClick(); });
    platform::on(Zak, &QPushButton::clicked, this, [this] { ZakClick(); });
}

// Builds the pages Repertorium, Klienci and Zlecenia, which must already exist along with their
// queries. Each page gets a grid stretched over its height with a filter strip below. Signals are
// connected only after every widget exists, so checking the default radio buttons runs no handler.
void TRepertoriumTlumacza::BuildListPages() {
    using platform::GridColumn;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    QHBoxLayout* row = nullptr;

    // ---- Repertorium: the grid beside the information panel, the strip below ----
    auto* rLayout = new QVBoxLayout(Repertorium);
    rLayout->setContentsMargins(2, 2, 2, 2);
    // PanelInformacji becomes the right half of this splitter. SetInformacjeWidth finds the
    // splitter as the panel's parent widget, so the panel must stay its direct child.
    auto* split = new QSplitter(Qt::Horizontal, Repertorium);
    split->setObjectName(QStringLiteral("RSplitter"));
    GRepertorium = new platform::TDBGrid(split, QStringLiteral("GRepertorium"));
    GRepertorium->setQuery(QRepertorium);
    GRepertorium->setColumns({{QStringLiteral("Flaga"), QStringLiteral("Flaga"), 17},
                              {QStringLiteral("numerall"), QStringLiteral("Numer Id"), 56},
                              {QStringLiteral("numer"), QStringLiteral("Numer"), 48},
                              {QStringLiteral("rok"), QStringLiteral("Rok"), 40},
                              {QStringLiteral("nazwisko"), QStringLiteral("Zleceniodawca"), 150},
                              {QStringLiteral("skrot"), QStringLiteral("Tłumaczenie"), 70},
                              {QStringLiteral("zamkniete"), QStringLiteral("Stan"), 17},
                              {QStringLiteral("dokumentinstytucja"), QStringLiteral("Instytucja sporządzająca"), 150},
                              {QStringLiteral("dokumentoznaczenie"), QStringLiteral("Oznaczenie dokumentu"), 120},
                              {QStringLiteral("kategoria"), QStringLiteral("Nazwa dokumentu"), 120},
                              {QStringLiteral("dokumentdata"), QStringLiteral("Data dokumentu"), 80},
                              {QStringLiteral("JezykSrc"), QStringLiteral("Język dokumentu"), 90},
                              {QStringLiteral("czynnosc"), QStringLiteral("Czynność"), 150},
                              {QStringLiteral("PisemneLiczbaStron"), QStringLiteral("Liczba stron"), 70},
                              {QStringLiteral("PisemneLiczbaEgzemplarzy"), QStringLiteral("Liczba egzemplarzy"), 70},
                              {QStringLiteral("UstneMiejsce"), QStringLiteral("Ustne miejsce"), 100},
                              {QStringLiteral("UstneZakres"), QStringLiteral("Ustne zakres"), 100},
                              {QStringLiteral("UstneCzasTrwania"), QStringLiteral("Ustne czas trwania"), 80},
                              {QStringLiteral("PobraneWynagrodzenie"), QStringLiteral("Wynagrodzenie"), 80},
                              {QStringLiteral("OdmowaPrzyczyna"), QStringLiteral("Przyczyna odmowy"), 120},
                              {QStringLiteral("DataWydania"), QStringLiteral("Data wydania/realizacji"), 80},
                              {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data przyjecia"), 80}});
    PanelInformacji = new QWidget(split);
    PanelInformacji->setObjectName(QStringLiteral("PanelInformacji"));
    split->addWidget(GRepertorium);
    split->addWidget(PanelInformacji);
    // Only the grid has stretch factor 1, so when the window widens the grid takes the extra width
    // and the information panel keeps its size.
    split->setStretchFactor(0, 1);
    BuildPanelInformacji();
    // Stretch 1 gives the splitter all spare height; the strips added below keep their natural
    // height.
    rLayout->addWidget(split, 1);

    QWidget* rStrip = newStrip(Repertorium, "RPasek", row);
    RZNumer = stripEdit(rStrip, row, "RZNumer", RLZNumer, "RLZNumer", QStringLiteral("Zlecenie:"), 50);
    RNumerId = stripEdit(rStrip, row, "RNumerId", RLNumerId, "RLNumerId", QStringLiteral("Numer Id:"), 50);
    // Bottom alignment keeps the slash level with the Numer Id and Numer edits rather than with
    // their captions.
    row->addWidget(new QLabel(QStringLiteral("/"), rStrip), 0, Qt::AlignBottom);
    RNumer = stripEdit(rStrip, row, "RNumer", RLNumer, "RLNumer", QStringLiteral("Numer:"), 50);
    RNazwa = stripEdit(rStrip, row, "RNazwa", RLNazwa, "RLNazwa", QStringLiteral("Nazwisko / Firma"), 140);
    SpeedButton5 = stripButton(rStrip, row, "SpeedButton5", QStyle::SP_FileDialogContentsView,
                               QStringLiteral("Szukaj wg kryteriów"));
    SpeedButton6 = stripButton(rStrip, row, "SpeedButton6", QStyle::SP_DialogResetButton, QString());
    row->addStretch(1);
    rLayout->addWidget(rStrip);
    // The register's strip holds more than the page's designed width: its two groups of radio
    // buttons take a second row, so that no caption is cut.
    rStrip = newStrip(Repertorium, "RPasekStan", row);
    QGroupBox* rZlecenia = radioGroup(rStrip, "RGrupaZlecenia", QStringLiteral("Zlecenia"));
    ZOtwarte = stripRadio(rZlecenia, "ZOtwarte", QStringLiteral("Otwarte"));
    ZZamkniete = stripRadio(rZlecenia, "ZZamkniete", QStringLiteral("Zamkniete"));
    ZWszystkie = stripRadio(rZlecenia, "ZWszystkie", QStringLiteral("Otwarte i zamknięte"));
    // Each default is checked before its handlers are connected at the end, so building the page
    // runs no RNazwaChange. Zlecenia and Dokumenty are separate boxes, so each keeps its own
    // checked choice.
    ZWszystkie->setChecked(true);
    row->addWidget(rZlecenia);
    QGroupBox* rDokumenty = radioGroup(rStrip, "RGrupaDokumenty", QStringLiteral("Dokumenty"));
    DOtwarte = stripRadio(rDokumenty, "DOtwarte", QStringLiteral("Otwarte"));
    DZamkniete = stripRadio(rDokumenty, "DZamkniete", QStringLiteral("Zamknięte"));
    DWszystkie = stripRadio(rDokumenty, "DWszystkie", QStringLiteral("Otwarte i zamknięte"));
    DWszystkie->setChecked(true);
    row->addWidget(rDokumenty);
    row->addStretch(1);
    rLayout->addWidget(rStrip);

    // ---- Klienci ----
    auto* kLayout = new QVBoxLayout(Klienci);
    kLayout->setContentsMargins(2, 2, 2, 2);
    GKlient = new platform::TDBGrid(Klienci, QStringLiteral("GKlient"));
    GKlient->setQuery(QKlient);
    GKlient->setColumns({{QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko"), 180},
                         {QStringLiteral("Telefon"), QStringLiteral("Telefon"), 90},
                         {QStringLiteral("Ulica"), QStringLiteral("Ulica"), 120},
                         {QStringLiteral("Dom"), QStringLiteral("Dom"), 40},
                         {QStringLiteral("Lokal"), QStringLiteral("Lokal"), 40},
                         {QStringLiteral("Miejscowosc"), QStringLiteral("Miejscowosc"), 110},
                         {QStringLiteral("KodPocztowy"), QStringLiteral("Kod pocztowy"), 70},
                         {QStringLiteral("Wojewodztwo"), QStringLiteral("Wojewodztwo"), 100},
                         {QStringLiteral("NIP"), QStringLiteral("NIP"), 90},
                         {QStringLiteral("REGON"), QStringLiteral("REGON"), 90},
                         {QStringLiteral("Kraj"), QStringLiteral("Kraj"), 70},
                         {QStringLiteral("Fax"), QStringLiteral("Fax"), 90},
                         {QStringLiteral("email"), QStringLiteral("e-mail"), 120},
                         {QStringLiteral("OsobaKontaktowa"), QStringLiteral("Osoba kontaktowa"), 120},
                         {QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), 150},
                         {QStringLiteral("REC_DATA"), QStringLiteral("REC_DATA"), 80}});
    kLayout->addWidget(GKlient, 1);
    QWidget* kStrip = newStrip(Klienci, "KPasek", row);
    KNazwa = stripEdit(kStrip, row, "KNazwa", KLNazwa, "KLNazwa", QStringLiteral("Nazwisko / Firma"), 160);
    KNIP = stripEdit(kStrip, row, "KNIP", KLNIP, "KLNIP", QStringLiteral("NIP"), 90);
    KMiejscowosc =
        stripEdit(kStrip, row, "KMiejscowosc", KLMiejscowosc, "KLMiejscowosc", QStringLiteral("Miejscowość:"), 110);
    KUlica = stripEdit(kStrip, row, "KUlica", KLUlica, "KLUlica", QStringLiteral("Ulica"), 110);
    SpeedButton1 = stripButton(kStrip, row, "SpeedButton1", QStyle::SP_FileDialogContentsView,
                               QStringLiteral("Szukaj wg kryteriów"));
    SpeedButton2 = stripButton(kStrip, row, "SpeedButton2", QStyle::SP_DialogResetButton,
                               QStringLiteral("Usuń kryteria szukania"));
    // These three buttons live only in locals, named SpeedButton8, SpeedButton14 and
    // SpeedButton10; they are used only by the connections made at the end.
    QToolButton* kNoweZlecenie =
        stripButton(kStrip, row, "SpeedButton8", QStyle::SP_FileIcon, QStringLiteral("Nowe zlecenie"));
    QToolButton* kNoweZlecenie1 =
        stripButton(kStrip, row, "SpeedButton14", QStyle::SP_FileLinkIcon, QStringLiteral("Nowe zlecenie"));
    QToolButton* kNowyKlient =
        stripButton(kStrip, row, "SpeedButton10", QStyle::SP_FileDialogNewFolder, QStringLiteral("Nowy klient"));
    row->addStretch(1);
    kLayout->addWidget(kStrip);

    // ---- Zlecenia ----
    auto* zLayout = new QVBoxLayout(Zlecenia);
    zLayout->setContentsMargins(2, 2, 2, 2);
    GZlecenie = new platform::TDBGrid(Zlecenia, QStringLiteral("GZlecenie"));
    GZlecenie->setQuery(QZlecenia);
    // Only Do zapłaty, Faktura (right-aligned) and Dok (centred) pass an alignment. Every other
    // column of the three grids gives a field, a caption and a width.
    GZlecenie->setColumns({{QStringLiteral("Zlecenie"), QStringLiteral("Zlecenie"), 56},
                           {QStringLiteral("Rok"), QStringLiteral("Rok"), 40},
                           {QStringLiteral("Zamkniete"), QStringLiteral("Stan"), 17},
                           {QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko imię / Firma"), 200},
                           {QStringLiteral("Telefon"), QStringLiteral("Telefon"), 90},
                           {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data przyjecia"), 80},
                           {QStringLiteral("DataWydania"), QStringLiteral("Data wydania"), 80},
                           {QStringLiteral("DoZaplaty"), QStringLiteral("Do zapłaty"), 80, right},
                           {QStringLiteral("Faktura"), QStringLiteral("Faktura"), 80, right},
                           {QStringLiteral("Dok"), QStringLiteral("Dokumenty"), 64, centre}});
    zLayout->addWidget(GZlecenie, 1);
    QWidget* zStrip = newStrip(Zlecenia, "ZPasek", row);
    ZNumer = stripEdit(zStrip, row, "ZNumer", ZLNumer, "ZLNumer", QStringLiteral("Zlecenie:"), 50);
    ZNazwa = stripEdit(zStrip, row, "ZNazwa", ZLNazwa, "ZLNazwa", QStringLiteral("Nazwisko / Firma"), 160);
    QGroupBox* zZlecenia = radioGroup(zStrip, "ZGrupaZlecenia", QStringLiteral("Zlecenia"));
    ZZOtwarte = stripRadio(zZlecenia, "ZZOtwarte", QStringLiteral("Otwarte"));
    ZZZamkniete = stripRadio(zZlecenia, "ZZZamkniete", QStringLiteral("Zamknięte"));
    ZZWszystkie = stripRadio(zZlecenia, "ZZWszystkie", QStringLiteral("Otwarte i Zamknięte"));
    ZZWszystkie->setChecked(true);
    row->addWidget(zZlecenia);
    SpeedButton3 = stripButton(zStrip, row, "SpeedButton3", QStyle::SP_FileDialogContentsView,
                               QStringLiteral("Szukaj wg kryteriów"));
    SpeedButton4 = stripButton(zStrip, row, "SpeedButton4", QStyle::SP_DialogResetButton, QString());
    QToolButton* zNoweZlecenie = stripButton(zStrip, row, "SpeedButton7", QStyle::SP_FileIcon, QString());
    QToolButton* zNoweZlecenie1 =
        stripButton(zStrip, row, "SpeedButton15", QStyle::SP_FileLinkIcon, QStringLiteral("Nowe zlecenie"));
    row->addStretch(1);
    zLayout->addWidget(zStrip);

    // ---- handlers ----
    onTitle(GRepertorium, this, [this](const QString& f) { GRepertoriumTitleClick(f); });
    onTitle(GZlecenie, this, [this](const QString& f) { GZlecenieTitleClick(f); });
    onTitle(GKlient, this, [this](const QString& f) { GKlientTitleClick(f); });

    // The four client edits share one handler. textChanged fires on text set in code as well as on
    // typing, so any setText on these edits also runs KNazwaChange.
    for (QLineEdit* e : {KNazwa, KNIP, KMiejscowosc, KUlica})
        platform::on(e, &QLineEdit::textChanged, this, [this] { KNazwaChange(); });
    for (QLineEdit* e : {ZNumer, ZNazwa}) platform::on(e, &QLineEdit::textChanged, this, [this] { ZNumerChange(); });
    // The order page's radios run the same handler as its edits, through onChecked, so a switch
    // between two of them runs it once.
    for (QRadioButton* r : {ZZOtwarte, ZZZamkniete, ZZWszystkie}) onChecked(r, this, [this] { ZNumerChange(); });
    for (QLineEdit* e : {RNazwa, RNumer, RZNumer, RNumerId})
        platform::on(e, &QLineEdit::textChanged, this, [this] { RNazwaChange(); });
    // Both boxes of the register strip feed RNazwaChange; a new choice in either box runs it once.
    for (QRadioButton* r : {ZOtwarte, ZZamkniete, ZWszystkie, DOtwarte, DZamkniete, DWszystkie})
        onChecked(r, this, [this] { RNazwaChange(); });

    // Each of the two pages has a pair of new-order buttons. The plain-icon buttons share one
    // handler and the linked-icon buttons share the other.
    for (QToolButton* b : {kNoweZlecenie, zNoweZlecenie})
        platform::on(b, &QToolButton::clicked, this, [this] { FunkcjeNoweZlecenieClick(); });
    for (QToolButton* b : {kNoweZlecenie1, zNoweZlecenie1})
        platform::on(b, &QToolButton::clicked, this, [this] { FunkcjeNoweZlecenie1Click(); });
    platform::on(kNowyKlient, &QToolButton::clicked, this, [this] { FNowyKlientClick(); });
    platform::on(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::on(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    platform::on(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    // The three reset buttons share one handler, whichever page they are on.
    for (QToolButton* b : {SpeedButton2, SpeedButton4, SpeedButton6})
        platform::on(b, &QToolButton::clicked, this, [this] { CzyscKryteriaSzukaniaClick(); });
}

// name is a button's object name, such as "Paz" from kMiesiace, not the caption "Paź". The result
// is nullptr before BuildPeriodPanel has made the group, or when no member has that name.
QPushButton* TRepertoriumTlumacza::PrzyciskOkresu(const QString& name) const {
    return GrupaOkresu ? qobject_cast<QPushButton*>(GrupaOkresu->Button(name)) : nullptr;
}

// The total is the larger of the window width less 120 and width + 100. For a window 1000 wide and
// width 300: max(880, 400) = 880, giving {580, 300}. A window 200 wide gives max(80, 400) = 400,
// so the grid still gets 100. Does nothing until the panel sits in its splitter.
void TRepertoriumTlumacza::SetInformacjeWidth(int width) {
    auto* split = PanelInformacji ? qobject_cast<QSplitter*>(PanelInformacji->parentWidget()) : nullptr;
    if (!split) return;
    const int total = qMax(this->width() - 120, width + 100);
    split->setSizes({total - width, width});
    // The requested width is stored on the panel because the splitter's sizes take effect only
    // once it is laid out; InformacjeWidth reads it back until then.
    PanelInformacji->setProperty("InformacjeWidth", width);
}

int TRepertoriumTlumacza::InformacjeWidth() const {
    if (!PanelInformacji) return 0;
    // Until the window has been laid out the panel's width is the one that was set.
    if (!PanelInformacji->isVisible() && PanelInformacji->property("InformacjeWidth").isValid())
        return PanelInformacji->property("InformacjeWidth").toInt();
    // Once the panel is shown, or if no width was ever set, this is its actual width, which the
    // splitter or the user may have changed from the requested one.
    return PanelInformacji->width();
}
