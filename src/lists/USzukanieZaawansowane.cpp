/*
 * Builds the shared body of the advanced search dialogs and the pieces their searches are
 * assembled from. The constructor lays out client, order and register groups, a year edit and a
 * group of year and month period buttons, then calls FormCreate. On show, a subclass copies the
 * main window's state in and calls WypelnijSlowniki. That fills IdKategorii and IdJezykow in step
 * with the two combo boxes, which DodajKryteria later reads by index. On search, DodajOkres,
 * DodajKryteria and WarunkiKlientaZlecenia each append "AND ..." lines, and DodajOkres also writes
 * the main window's OkresOd and OkresDo.
 */
#include "lists/USzukanieZaawansowane.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "lists/PeriodButtons.h"
#include "lists/UZakresDat.h"
#include "orders/DateMaskEdit.h"
#include "platform/Clock.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/ScreenFit.h"
#include "platform/Tag.h"

namespace {

// Object names of the twelve month buttons, index 0 being the first month; a button is found in
// the main window by this name (PrzyciskOkresu), so the names are kept ASCII.
const char* const kMiesiace[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paz", "Lis", "Gru"};
// Captions of the same buttons, in the same order, read as UTF-8; only the tenth differs from its
// object name.
const char* const kMiesiaceNapisy[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                         "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};

// The new edit is owned by its Qt parent, so no caller deletes it; the object name is the only
// other setting.
QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false); // only its items
    return c;
}

// A label and its control on one line of a grid.
void row(QGridLayout* grid, int line, const QString& caption, QWidget* control, int span = 3) {
    // The label gets the control's parent, so both belong to the same group; as the buddy, the
    // control takes the focus from the label's mnemonic. With the default span of 3, the control
    // fills columns 1 to 3 next to the label in column 0.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, line, 0);
    grid->addWidget(control, line, 1, 1, span);
}

// A number criterion: the text read as a whole number, or the platform's conversion error.
QString liczba(const QLineEdit* e) { return QString::number(platform::StrToInt(e->text())); }

// A prefix or infix match, the text as typed (wildcards included) in a string literal.
QString like(const QString& column, const QString& pattern) {
    // The pattern goes through data::sqlText whole, so any wildcard the caller or the user put in
    // it stays a wildcard of the match.
    return column + QStringLiteral(" like ") + data::sqlText(pattern);
}

QString andLike(const QString& column, const QString& pattern) {
    return QStringLiteral("AND ") + like(column, pattern);
}

// Two digits, for the month and the day of the period bounds.
QString dwie(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A date of the date range: month, day and year with "/", whatever the process-wide format.
QString dataZakresu(const QDate& d) {
    // Each part is zero-padded: month 3 and day 5 give "03/05/", followed by the year in at least
    // four digits.
    return dwie(d.month()) + QLatin1Char('/') + dwie(d.day()) + QLatin1Char('/') +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

} // namespace

// While this object lives, the given object carries tag 1; the destructor sets it to 0, so the
// enclosing scope sets how long the mark lasts.
TWyciszenie::TWyciszenie(QObject* edit) : m_edit(edit) { platform::setTag(m_edit, 1); }
TWyciszenie::~TWyciszenie() { platform::setTag(m_edit, 0); }

// addressColons appends ":" to the captions of Ulica, Dom and Lokal only; every other caption
// carries its own colon.
TSzukanieZaawansowane::TSzukanieZaawansowane(QWidget* parent, const QString& name, const QString& caption,
                                             const QString& searchCaption, bool addressColons)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // Empty when addressColons is false, so those three captions then have no colon.
    const QString colon = addressColons ? QStringLiteral(":") : QString();

    // Group "Klient".
    auto* klient = new QGroupBox(QStringLiteral("Klient"), this);
    klient->setObjectName(QStringLiteral("GrupaKlient"));
    auto* kg = new QGridLayout(klient);
    KId = edit(klient, "KId");
    Nazwisko = edit(klient, "Nazwisko");
    Ulica = edit(klient, "Ulica");
    Dom = edit(klient, "Dom");
    Lokal = edit(klient, "Lokal");
    KodPocztowy = edit(klient, "KodPocztowy");
    Miejscowosc = edit(klient, "Miejscowosc");
    Wojewodztwo = edit(klient, "Wojewodztwo");
    Kraj = edit(klient, "Kraj");
    Nip = edit(klient, "Nip");
    Regon = edit(klient, "Regon");
    OsobaKontaktowa = edit(klient, "OsobaKontaktowa");
    Telefon = edit(klient, "Telefon");
    Fax = edit(klient, "Fax");
    Email = edit(klient, "Email");
    row(kg, 0, QStringLiteral("Identyfikator klienta:"), KId, 1);
    row(kg, 1, QStringLiteral("Nazwisko i imię / Firma:"), Nazwisko);
    row(kg, 2, QStringLiteral("Ulica") + colon, Ulica);
    {
        auto* domLokal = new QWidget(klient);
        auto* h = new QHBoxLayout(domLokal);
        h->setContentsMargins(0, 0, 0, 0);
        // Dom and Lokal are moved into one row widget so that both, with their labels, share grid
        // row 3 of the client group.
        Dom->setParent(domLokal);
        Lokal->setParent(domLokal);
        h->addWidget(new QLabel(QStringLiteral("Dom") + colon, domLokal));
        h->addWidget(Dom);
        h->addWidget(new QLabel(QStringLiteral("Lokal") + colon, domLokal));
        h->addWidget(Lokal);
        kg->addWidget(domLokal, 3, 1, 1, 3);
    }
    row(kg, 4, QStringLiteral("Kod pocztowy:"), KodPocztowy, 1);
    row(kg, 5, QStringLiteral("Miejscowość:"), Miejscowosc);
    row(kg, 6, QStringLiteral("Województwo:"), Wojewodztwo);
    row(kg, 7, QStringLiteral("Kraj:"), Kraj);
    row(kg, 8, QStringLiteral("NIP:"), Nip);
    row(kg, 9, QStringLiteral("REGON:"), Regon);
    row(kg, 10, QStringLiteral("Osoba kontaktowa:"), OsobaKontaktowa);
    row(kg, 11, QStringLiteral("telefon:"), Telefon);
    row(kg, 12, QStringLiteral("fax:"), Fax);
    row(kg, 13, QStringLiteral("e-mail:"), Email);
    layout->addWidget(klient);

    // Group "Zlecenie".
    auto* zlecenie = new QGroupBox(QStringLiteral("Zlecenie"), this);
    zlecenie->setObjectName(QStringLiteral("GrupaZlecenie"));
    auto* zg = new QGridLayout(zlecenie);
    auto* okres = new QWidget(zlecenie);
    auto* oh = new QHBoxLayout(okres);
    oh->setContentsMargins(0, 0, 0, 0);
    oh->setSpacing(1);
    RokN = edit(okres, "RokN");
    RokN->setMaximumWidth(50);
    // RokN is capped at 50 pixels but is never made narrower than four digits.
    platform::showWhole(RokN, QStringLiteral("0000")); // a year, never squeezed below it
    oh->addWidget(RokN);
    // The period group is owned by the dialog, not by the row widget; the year button and the
    // twelve month buttons are added to it, and Miesiace keeps the month buttons in month order
    // for DodajOkres.
    Okres = new TGrupaOkresu(this);
    ROK = new QPushButton(QStringLiteral("ROK"), okres);
    ROK->setObjectName(QStringLiteral("ROK"));
    Okres->Add(ROK);
    oh->addWidget(ROK);
    for (int m = 0; m < 12; ++m) {
        auto* b = new QPushButton(QString::fromUtf8(kMiesiaceNapisy[m]), okres);
        // The object name is taken from the ASCII table and the caption from the UTF-8 one, both
        // at index m.
        b->setObjectName(QString::fromLatin1(kMiesiace[m]));
        b->setMaximumWidth(34);
        Okres->Add(b);
        Miesiace.push_back(b);
        oh->addWidget(b);
    }
    zg->addWidget(okres, 0, 0, 1, 4);
    ZId = edit(zlecenie, "ZId");
    RodzajZlecenia = list(zlecenie, "RodzajZlecenia");
    // The item's index is the value DodajKryteria writes to Zlecenie.Rodzaj: index 0 adds no
    // condition, and indexes 1 to 3 are written as they are, so the order of the items is part of
    // the query.
    RodzajZlecenia->addItems(
        {QStringLiteral("Wszystkie"), QStringLiteral("Pisemne"), QStringLiteral("Ustne"), QStringLiteral("Odmowa")});
    RodzajZlecenia->setCurrentIndex(0);
    ZNumer = edit(zlecenie, "ZNumer");
    row(zg, 1, QStringLiteral("Identyfikator zlecenia:"), ZId, 1);
    row(zg, 2, QStringLiteral("Rodzaj zlecenia:"), RodzajZlecenia, 1);
    row(zg, 3, QStringLiteral("Numer zlecenia:"), ZNumer, 1);
    {
        auto* stany = new QWidget(zlecenie);
        auto* h = new QHBoxLayout(stany);
        h->setContentsMargins(0, 0, 0, 0);
        ZOtwarte = radio(stany, "ZOtwarte", QStringLiteral("Otwarte"));
        ZZamkniete = radio(stany, "ZZamkniete", QStringLiteral("Zamknięte"));
        ZWszystkie = radio(stany, "ZWszystkie", QStringLiteral("Wszystkie"));
        ZWszystkie->setChecked(true);
        h->addWidget(ZOtwarte);
        h->addWidget(ZZamkniete);
        h->addWidget(ZWszystkie);
        zg->addWidget(stany, 4, 1, 1, 3);
    }
    layout->addWidget(zlecenie);

    // Group "Repertorium".
    auto* rep = new QGroupBox(QStringLiteral("Repertorium"), this);
    rep->setObjectName(QStringLiteral("GrupaRepertorium"));
    auto* rg = new QGridLayout(rep);
    RId = edit(rep, "RId");
    row(rg, 0, QStringLiteral("Identyfikator dokumentu:"), RId, 1);
    {
        auto* numery = new QWidget(rep);
        auto* h = new QHBoxLayout(numery);
        h->setContentsMargins(0, 0, 0, 0);
        RNumerId = edit(numery, "RNumerId");
        RNumer = edit(numery, "RNumer");
        h->addWidget(RNumerId);
        h->addWidget(new QLabel(QStringLiteral("/"), numery));
        h->addWidget(RNumer);
        rg->addWidget(new QLabel(QStringLiteral("Numer repertorium:"), rep), 1, 0);
        rg->addWidget(numery, 1, 1, 1, 3);
    }
    Czynnosc = list(rep, "Czynnosc");
    // As with the order kind, the 0-based index of the item is the value written to
    // Repertorium.Czynnosc, so these items must keep their order.
    Czynnosc->addItems({QStringLiteral("Sporządzenie i poświadczenie"), QStringLiteral("Sprawdzenie i poświadczenie"),
                        QStringLiteral("Sporządzenie poświadczonego odpisu"),
                        QStringLiteral("Sprawdzenie i poświadczenie odpisu"), QStringLiteral("Tłumaczenie ustne"),
                        QStringLiteral("Odmowa tłumaczenia")});
    // -1 means no activity is chosen, and DodajKryteria then adds no activity condition.
    Czynnosc->setCurrentIndex(-1);
    Jezyk = list(rep, "Jezyk");
    Kategoria = list(rep, "Kategoria");
    DokumentOznaczenie = edit(rep, "DokumentOznaczenie");
    DokumentInstytucja = edit(rep, "DokumentInstytucja");
    DokumentData = new TDateMaskEdit(rep, QStringLiteral("DokumentData"));
    row(rg, 2, QStringLiteral("Czynność:"), Czynnosc);
    row(rg, 3, QStringLiteral("Język dokumentu:"), Jezyk);
    row(rg, 4, QStringLiteral("Kategoria dokumentu:"), Kategoria);
    row(rg, 5, QStringLiteral("Oznaczenie dokumentu:"), DokumentOznaczenie);
    row(rg, 6, QStringLiteral("Instytucja wydająca:"), DokumentInstytucja);
    row(rg, 7, QStringLiteral("Data wydania dokumentu:"), DokumentData, 1);
    {
        auto* stany = new QWidget(rep);
        auto* h = new QHBoxLayout(stany);
        h->setContentsMargins(0, 0, 0, 0);
        DOtwarte = radio(stany, "DOtwarte", QStringLiteral("Otwarte"));
        DZamkniete = radio(stany, "DZamkniete", QStringLiteral("Zamknięte"));
        DWszystkie = radio(stany, "DWszystkie", QStringLiteral("Wszystkie"));
        DWszystkie->setChecked(true);
        h->addWidget(DOtwarte);
        h->addWidget(DZamkniete);
        h->addWidget(DWszystkie);
        rg->addWidget(stany, 8, 1, 1, 3);
    }
    layout->addWidget(rep);

    // Buttons.
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    Anuluj->setObjectName(QStringLiteral("Anuluj"));
    Szukaj = new QPushButton(searchCaption, this);
    Szukaj->setObjectName(QStringLiteral("Szukaj"));
    Szukaj->setDefault(true);
    buttons->addWidget(Anuluj);
    buttons->addWidget(Szukaj);
    layout->addLayout(buttons);
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });

    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);

    // Runs last, once RokN exists, and puts the current year into it.
    FormCreate();
}

TSzukanieZaawansowane::~TSzukanieZaawansowane() = default;

// qobject_cast turns whatever Okres finds under this name into a push button, or null when it is
// not one.
QPushButton* TSzukanieZaawansowane::PrzyciskOkresu(const QString& name) const {
    return qobject_cast<QPushButton*>(Okres->Button(name));
}

void TSzukanieZaawansowane::FormCreate() { RokN->setText(QString::number(platform::Date().year())); }

void TSzukanieZaawansowane::AnulujClick() { close(); }

void TSzukanieZaawansowane::FormClose() {}

// FormClose runs under platform::guarded before the base class handles the close.
void TSzukanieZaawansowane::closeEvent(QCloseEvent* event) {
    platform::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

// Resets the criteria to their empty state; the year and the period buttons keep their values. The
// id lists are cleared while the combo boxes keep their items, so both boxes are set to -1.
// DodajKryteria then skips the id lookup until WypelnijSlowniki refills the lists.
void TSzukanieZaawansowane::Czysc() {
    for (QLineEdit* e : {KId, Nazwisko, Ulica, Dom, Lokal, KodPocztowy, Miejscowosc, Wojewodztwo, Kraj, Nip, Regon,
                         OsobaKontaktowa, Telefon, Fax, Email, ZId})
        e->setText(QString());
    RodzajZlecenia->setCurrentIndex(0);
    ZNumer->setText(QString());
    ZWszystkie->setChecked(true);
    RId->setText(QString());
    RNumer->setText(QString());
    RNumerId->setText(QString());
    Czynnosc->setCurrentIndex(-1);
    IdKategorii.clear();
    IdJezykow.clear();
    IdKategoriiUtworzone = false;
    IdJezykowUtworzone = false;
    Jezyk->setCurrentIndex(-1);
    Kategoria->setCurrentIndex(-1);
    DokumentOznaczenie->setText(QString());
    DokumentInstytucja->setText(QString());
    DokumentData->SetText(QString());
    DWszystkie->setChecked(true);
}

// For each period button of the dialog, the main window's button with the same object name is set
// down or up through its GrupaOkresu to match.
void TSzukanieZaawansowane::ZapiszPrzyciskiOkresu() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    for (QAbstractButton* b : Okres->Buttons())
        m->GrupaOkresu->SetDown(m->PrzyciskOkresu(b->objectName()), b->isChecked());
}

// Sets the main window's OkresOd and OkresDo and, when applies is true and a period is chosen,
// adds one condition on the order's base date column. The choices are checked in order, and a
// later one overrides an earlier one: the year button, then each checked month with the last one
// winning, then the main window's date range. For year text "987" with the last month checked, the
// bounds are #12/0987# and #01/0988#.
void TSzukanieZaawansowane::DodajOkres(platform::TStrings& sql, bool applies) {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // The year as a whole number; the bounds are written from the parsed value, in four
    // digits, so that a year being typed ("2", "20", ...) reads as a year of its own.
    const qint64 rok = platform::StrToInt(RokN->text());
    // Years of 0 and above are padded to four digits; negative years are written as they are, with
    // no padding.
    const auto rokTekst = [](qint64 r) {
        return r >= 0 ? QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')) : QString::number(r);
    };
    const QString y = rokTekst(rok);
    const QString y1 = rokTekst(rok + 1);
    // Both bounds are cleared before the applies check, so a call with applies false leaves the
    // main window with no period.
    m->OkresOd = QString();
    m->OkresDo = QString();
    if (!applies) return;
    if (ROK->isChecked()) {
        m->OkresOd = QStringLiteral("#01/") + y + QLatin1Char('#');
        m->OkresDo = QStringLiteral("#01/") + y1 + QLatin1Char('#');
    }
    for (int i = 0; i < 12; ++i) {
        if (!Miesiace[size_t(i)]->isChecked()) continue;
        const int miesiac = i + 1;
        m->OkresOd = QLatin1Char('#') + dwie(miesiac) + QLatin1Char('/') + y + QLatin1Char('#');
        // For the twelfth month the upper bound rolls over to January of the next year; for other
        // months it is the first day of the next month in the same year.
        m->OkresDo = miesiac < 12 ? QLatin1Char('#') + dwie(miesiac + 1) + QLatin1Char('/') + y + QLatin1Char('#')
                                  : QStringLiteral("#01/") + y1 + QLatin1Char('#');
    }
    // The main window's Zak check box switches to the two calendars of ZakresDat, whose dates
    // replace any bounds set by the buttons above.
    const bool zakres = m->Zak->isChecked();
    if (zakres) {
        m->OkresOd = QLatin1Char('#') + dataZakresu(ZakresDat->MCOd->selectedDate()) + QLatin1Char('#');
        m->OkresDo = QLatin1Char('#') + dataZakresu(ZakresDat->MCDo->selectedDate()) + QLatin1Char('#');
    }
    // The column is chosen by the main window's PoleDatyPodstawowej. A period from the buttons has
    // an exclusive upper bound (<), and a date range is inclusive at both ends (<=).
    const QString pole = QStringLiteral("Zlecenie.") + m->PoleDatyPodstawowej;
    if (zakres)
        sql.Add(QStringLiteral("AND ") + pole + QStringLiteral(">=") + m->OkresOd + QStringLiteral(" AND ") + pole +
                QStringLiteral("<=") + m->OkresDo);
    else if (!m->OkresOd.isEmpty())
        sql.Add(QStringLiteral("AND ") + pole + QStringLiteral(">=") + m->OkresOd + QStringLiteral(" AND ") + pole +
                QStringLiteral("<") + m->OkresDo);
}

// Appends one "AND ..." line for each criterion that is set, always in this fixed order. kIdColumn
// names the column that the client id is compared with, since the two searches join the client
// differently. Numbers go through liczba, client text becomes prefix matches through
// WarunkiKlienta, and the document's marking, institution and date become infix matches.
void TSzukanieZaawansowane::DodajKryteria(platform::TStrings& sql, const QString& kIdColumn) {
    auto filled = [](const QLineEdit* e) { return !e->text().isEmpty(); };
    if (RodzajZlecenia->currentIndex() > 0)
        sql.Add(QStringLiteral("AND Zlecenie.Rodzaj=") + QString::number(RodzajZlecenia->currentIndex()));
    if (filled(ZId)) sql.Add(QStringLiteral("AND Zlecenie.id_zlecenie=") + liczba(ZId));
    // With "Wszystkie" checked, neither the open nor the closed condition is added.
    if (ZOtwarte->isChecked()) sql.Add(QStringLiteral("AND Zlecenie.zamkniete=false"));
    if (ZZamkniete->isChecked()) sql.Add(QStringLiteral("AND Zlecenie.zamkniete=true"));
    if (filled(ZNumer)) sql.Add(QStringLiteral("AND Zlecenie.numer=") + liczba(ZNumer));
    if (filled(KId)) sql.Add(QStringLiteral("AND ") + kIdColumn + QLatin1Char('=') + liczba(KId));
    for (const QString& warunek : WarunkiKlienta()) sql.Add(QStringLiteral("AND ") + warunek);
    if (filled(RId)) sql.Add(QStringLiteral("AND Repertorium.id_repertorium=") + liczba(RId));
    if (DOtwarte->isChecked()) sql.Add(QStringLiteral("AND Repertorium.zamkniete=false"));
    if (DZamkniete->isChecked()) sql.Add(QStringLiteral("AND Repertorium.zamkniete=true"));
    if (filled(RNumer)) sql.Add(QStringLiteral("AND Repertorium.numer=") + liczba(RNumer));
    if (filled(RNumerId)) sql.Add(QStringLiteral("AND Repertorium.numerall=") + liczba(RNumerId));
    if (filled(DokumentOznaczenie))
        sql.Add(andLike(QStringLiteral("Repertorium.DokumentOznaczenie"),
                        QLatin1Char('%') + DokumentOznaczenie->text() + QLatin1Char('%')));
    if (filled(DokumentInstytucja))
        sql.Add(andLike(QStringLiteral("Repertorium.DokumentInstytucja"),
                        QLatin1Char('%') + DokumentInstytucja->text() + QLatin1Char('%')));
    if (!DokumentData->IsBlank())
        sql.Add(andLike(QStringLiteral("Repertorium.DokumentData"),
                        QLatin1Char('%') + DokumentData->Text() + QLatin1Char('%')));
    if (Czynnosc->currentIndex() >= 0)
        sql.Add(QStringLiteral("AND Repertorium.Czynnosc=") + QString::number(Czynnosc->currentIndex()));
    // The combo box index is used as a position in IdKategorii, which WypelnijSlowniki keeps in
    // step with the items; at() throws if the list is shorter than that position.
    if (Kategoria->currentIndex() >= 0)
        sql.Add(QStringLiteral("AND Repertorium.Id_Kategoria=") +
                QString::number(IdKategorii.at(size_t(Kategoria->currentIndex()))));
    if (Jezyk->currentIndex() >= 0)
        sql.Add(QStringLiteral("AND Repertorium.Id_Jezyk=") +
                QString::number(IdJezykow.at(size_t(Jezyk->currentIndex()))));
}

// Does a case-insensitive substring search of each line, so any line that names the table, in a
// column or a subquery, counts; an empty list gives false.
bool TSzukanieZaawansowane::Wspomina(const platform::TStrings& sql, const QString& tabela) {
    for (const QString& line : sql.Lines())
        if (line.contains(tabela, Qt::CaseInsensitive)) return true;
    return false;
}

// Each filled client field becomes a prefix match on its column: the typed text with "%" appended,
// so "Kow" matches any value that starts with those letters. Empty fields add nothing, and the
// conditions keep the order of this table.
QStringList TSzukanieZaawansowane::WarunkiKlienta() const {
    const std::pair<QLineEdit*, const char*> prefixes[] = {{Nazwisko, "Klient.nazwisko"},
                                                           {Ulica, "Klient.ulica"},
                                                           {Dom, "Klient.dom"},
                                                           {Lokal, "Klient.lokal"},
                                                           {KodPocztowy, "Klient.KodPocztowy"},
                                                           {Miejscowosc, "Klient.Miejscowosc"},
                                                           {Wojewodztwo, "Klient.Wojewodztwo"},
                                                           {Kraj, "Klient.Kraj"},
                                                           {Nip, "Klient.NIP"},
                                                           {Regon, "Klient.Regon"},
                                                           {OsobaKontaktowa, "Klient.OsobaKontaktowa"},
                                                           {Telefon, "Klient.Telefon"},
                                                           {Fax, "Klient.Fax"},
                                                           {Email, "Klient.Email"}};
    QStringList out;
    for (const auto& [e, column] : prefixes)
        if (!e->text().isEmpty()) out << like(QString::fromLatin1(column), e->text() + QLatin1Char('%'));
    return out;
}

// Gives at most two conditions on the given client column: equality with the client id, and an IN
// subquery over Klient that joins all text conditions with AND. The list is empty when no client
// criterion is set, and callers use that to decide whether to repeat the restriction and extend
// the sort.
QStringList TSzukanieZaawansowane::WarunkiKlientaZlecenia(const QString& kolumna) const {
    QStringList out;
    if (!KId->text().isEmpty()) out << kolumna + QLatin1Char('=') + liczba(KId);
    const QStringList klient = WarunkiKlienta();
    if (!klient.isEmpty())
        out << kolumna + QStringLiteral(" IN (SELECT Klient.id_klient FROM Klient WHERE ") +
                   klient.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return out;
}

// Reloads both combo boxes through the main window's ASK query, which is closed after each load.
// Item i is paired with IdKategorii[i] or IdJezykow[i]. The ...Utworzone flags are true only when
// rows came back.
void TSzukanieZaawansowane::WypelnijSlowniki() {
    platform::TQuery* ASK = RepertoriumTlumacza->ASK;
    // Categories.
    {
        const int wybrana = Kategoria->currentIndex();
        Kategoria->clear();
        IdKategoriiUtworzone = false;
        IdKategorii.clear();
        ASK->Close();
        ASK->SQL.Clear();
        ASK->SQL.Add(QStringLiteral("SELECT * FROM Kategoria ORDER BY Kategoria"));
        ASK->Open();
        if (ASK->RecordCount() > 0) {
            IdKategoriiUtworzone = true;
            for (ASK->First(); !ASK->Eof(); ASK->Next()) {
                Kategoria->addItem(ASK->FieldByName(QStringLiteral("Kategoria")).AsString());
                IdKategorii.push_back(ASK->FieldByName(QStringLiteral("id_Kategoria")).AsInteger());
            }
        }
        ASK->Close();
        // The previous selection is kept by index only while it still exists: index 5 with 3 items
        // loaded gives -1, and -1 stays -1.
        Kategoria->setCurrentIndex(wybrana <= Kategoria->count() - 1 ? wybrana : -1);
    }
    // Language pairs, in the database's order.
    {
        const int wybrany = Jezyk->currentIndex();
        Jezyk->clear();
        IdJezykowUtworzone = false;
        IdJezykow.clear();
        ASK->Close();
        ASK->SQL.Clear();
        // No ORDER BY, so the items and their ids come in the order the database returns.
        ASK->SQL.Add(QStringLiteral("SELECT * FROM Jezyk"));
        ASK->Open();
        if (ASK->RecordCount() > 0) {
            IdJezykowUtworzone = true;
            for (ASK->First(); !ASK->Eof(); ASK->Next()) {
                Jezyk->addItem(ASK->FieldByName(QStringLiteral("JezykSrc")).AsString() + QStringLiteral(" -> ") +
                               ASK->FieldByName(QStringLiteral("JezykDest")).AsString());
                IdJezykow.push_back(ASK->FieldByName(QStringLiteral("id_Jezyk")).AsInteger());
            }
        }
        ASK->Close();
        Jezyk->setCurrentIndex(wybrany <= Jezyk->count() - 1 ? wybrany : -1);
    }
}

// Only a checked source does anything: it checks the target and calls changed. The three radio
// buttons of each group share one parent and so exclude each other, and calling this for all three
// copies exactly the one that is checked.
void TSzukanieZaawansowane::KopiujStan(const QRadioButton* from, QRadioButton* to,
                                       const std::function<void()>& changed) {
    if (from->isChecked()) platform::setCheckedAndCall(to, true, changed);
}
