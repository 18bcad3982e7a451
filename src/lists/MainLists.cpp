// The browsing front of the main window: the period panel, the sort by column title, the
// quick filters, the related rows and "show all", and the commands "Szukaj" and "Czyść kryteria
// szukania". None of these writes SQL: each copies its criteria into the advanced-search
// dialogs (or clears them) and runs their search.
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <map>
#include "app/URepertorium.h"
#include "app/UStatusBar.h"
#include "lists/PeriodButtons.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Tag.h"

namespace {

// Status-bar text of a month button, before the year.
const std::pair<const char*, const char*> kNazwyMiesiecy[12] = {{"Sty", "Styczeń "},  {"Lut", "Luty "},
                                                                {"Mar", "Marzec "},   {"Kwi", "Kwiecień "},
                                                                {"Maj", "Maj "},      {"Cze", "Czerwiec "},
                                                                {"Lip", "Lipiec "},   {"Sie", "Sierpień "},
                                                                {"Wrz", "Wrzesień "}, {"Paz", "Październik "},
                                                                {"Lis", "Listopad "}, {"Gru", "Grudzień "}};

// Column-title sort: field name of a grid column -> ORDER BY column.
const std::map<QString, QString>& mapaRepertorium() {
    // Keys must match the grid's field names exactly, since std::map compares QString
    // case-sensitively; here they are lower case.
    static const std::map<QString, QString> m = {{"numerall", "repertorium.numerall"},
                                                 {"numer", "repertorium.numer"},
                                                 {"rok", "repertorium.rok"},
                                                 {"skrot", "jezyk.skrot"},
                                                 {"zamkniete", "repertorium.zamkniete"},
                                                 {"dokumentinstytucja", "repertorium.dokumentinstytucja"},
                                                 {"kategoria", "kategoria.kategoria"}};
    return m;
}
// Unlike the register map, these keys are mixed case, as the order grid's field names are.
const std::map<QString, QString>& mapaZlecen() {
    static const std::map<QString, QString> m = {{"Rok", "zlecenie.rok"},
                                                 {"Zamkniete", "zlecenie.zamkniete"},
                                                 {"Nazwisko", "klient.nazwisko"},
                                                 {"Telefon", "klient.telefon"},
                                                 {"DataPrzyjecia", "zlecenie.dataprzyjecia"},
                                                 {"DataWydania", "zlecenie.datawydania"},
                                                 {"DoZaplaty", "zlecenie.dozaplaty"}};
    return m;
}
// Client columns need no table prefix, so most keys map to the bare column name.
const std::map<QString, QString>& mapaKlientow() {
    static const std::map<QString, QString> m = {{"Nazwisko", "nazwisko"},
                                                 {"Telefon", "telefon"},
                                                 {"Ulica", "ulica"},
                                                 {"Dom", "dom"},
                                                 {"Lokal", "lokal"},
                                                 {"Miejscowosc", "miejscowosc"},
                                                 {"KodPocztowy", "kodpocztowy"},
                                                 {"Wojewodztwo", "wojewodztwo"},
                                                 {"NIP", "NIP"},
                                                 {"REGON", "REGON"},
                                                 {"Kraj", "kraj"},
                                                 {"Fax", "fax"},
                                                 {"email", "email"},
                                                 {"OsobaKontaktowa", "osobakontaktowa"},
                                                 {"Uwagi", "uwagi"}};
    return m;
}

// Steps 1 to 3 of a column-title sort; the caller runs the list's search.
void sortuj(const std::map<QString, QString>& mapa, const QString& field, QString& kolumna, QString& kierunek) {
    // The previous column is kept to tell whether the same column was clicked again.
    const QString poprzednia = kolumna;
    const auto it = mapa.find(field);
    // A field the map lacks leaves the column unchanged, so the equality test below flips the
    // direction instead.
    if (it != mapa.end()) kolumna = it->second;
    // Clicking "Nazwisko" while sorted by zlecenie.rok switches to klient.nazwisko and keeps the
    // direction; a second click toggles ASC to DESC. Any direction other than "ASC" becomes "ASC".
    if (kolumna == poprzednia)
        kierunek = kierunek == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

// A number edit of a strip that does not hold a whole number, or holds -1, is emptied.
void napraw(QLineEdit* e) {
    // Both a text that is not a whole number, such as "abc", and "-1" are emptied; "12" stays.
    const auto n = platform::parseWholeNumber(e->text());
    if (!n || *n == -1) platform::setTextQuietly(e, QString());
}

// A caption label is drawn in the highlight colour while its edit holds text.
void pokoloruj(QLabel* label, const QLineEdit* e) {
    QPalette p = label->palette();
    // The colour is taken from the application palette rather than the label's own, so emptying
    // the edit fully restores the default caption colour.
    const QPalette system = QApplication::palette(label);
    p.setColor(QPalette::WindowText,
               e->text().isEmpty() ? system.color(QPalette::WindowText) : system.color(QPalette::Highlight));
    label->setPalette(p);
}

void zaznacz(const QRadioButton* from, QRadioButton* to) {
    // An unchecked source leaves the target untouched; copying the checked member of each group is
    // enough to carry the whole choice.
    if (from->isChecked()) to->setChecked(true);
}

// A related-rows search starts from the criteria of the current client or order only.
void presetClient(TSzukanieZaawansowane* d, const platform::TQuery* q) {
    // Czysc runs first so that criteria left in the dialog do not narrow the related-rows result.
    d->Czysc();
    d->KId->setText(q->FieldByName(QStringLiteral("id_klient")).AsString());
    d->Nazwisko->setText(q->FieldByName(QStringLiteral("nazwisko")).AsString());
}

void presetOrder(TSzukanieZaawansowane* d, const platform::TQuery* q) {
    d->Czysc();
    // Both the order id and its number are copied from the current row of the source query.
    d->ZId->setText(q->FieldByName(QStringLiteral("id_zlecenie")).AsString());
    d->ZNumer->setText(q->FieldByName(QStringLiteral("zlecenie")).AsString());
}

} // namespace

// ---- period panel ------------------------------------------------------------------------

void TRepertoriumTlumacza::ROKClick() {
    // Step 1: the year box holds a year other than 0.
    const auto rok = platform::parseWholeNumber(RRok->text());
    // An empty, non-numeric or zero year box is replaced with the current year before anything
    // reads it.
    if (!rok || *rok == 0) platform::setTextQuietly(RRok, QString::number(platform::Date().year()));
    // Step 2.
    if (Tag != 0) return;
    // The dialogs may not exist yet; then only the year is corrected.
    if (!KlientSZaawansowane || !ZlecenieSZaawansowane || !RepertoriumSZaawansowane) return;
    // Step 3: the main window's period into every search dialog.
    TSzukanieZaawansowane* dialogi[] = {KlientSZaawansowane, ZlecenieSZaawansowane, RepertoriumSZaawansowane};
    for (TSzukanieZaawansowane* d : dialogi) {
        d->RokN->setText(RRok->text());
        // Each period button of the dialog is matched by object name to the main window's button,
        // so both groups must use the same names.
        for (QAbstractButton* b : d->Okres->Buttons())
            d->Okres->SetDown(b, PrzyciskOkresu(b->objectName())->isChecked());
    }
    // Step 4.
    KlientSZaawansowane->SzukajClick();
    ZlecenieSZaawansowane->SzukajClick();
    RepertoriumSZaawansowane->SzukajClick();
    // Step 5: on the statistics page its charts follow the period.
    if (System->currentWidget() == Statystyka) BudujStatystyki();
    // Step 6: the period in status-bar panel 1.
    QString okres = QStringLiteral("Od początku");
    if (ROK->isChecked()) okres = QStringLiteral("Rok ") + RRok->text();
    // Months are checked after the year, and a checked month yields e.g. "Marzec " followed by the
    // year text. A checked Zak, tested last, replaces either with the range from the ZakresDat
    // calendars.
    for (const auto& [przycisk, nazwa] : kNazwyMiesiecy)
        if (PrzyciskOkresu(QString::fromLatin1(przycisk))->isChecked()) okres = QString::fromUtf8(nazwa) + RRok->text();
    if (Zak->isChecked())
        okres = platform::DateToStr(ZakresDat->MCOd->selectedDate()) + QStringLiteral(" - ") +
                platform::DateToStr(ZakresDat->MCDo->selectedDate());
    SB->SetPanelText(1, okres);
}

void TRepertoriumTlumacza::NextClick() {
    const auto rok = platform::parseWholeNumber(RRok->text());
    // Year box "41" becomes "42". An empty, non-numeric or zero box jumps to the current year
    // instead of stepping.
    const QString nowy =
        rok && *rok != 0 ? QString::number(qint64(*rok) + 1) : QString::number(platform::Date().year());
    // Setting the text and then calling ROKClick corrects the year and reruns all searches.
    platform::setTextAndCall(RRok, nowy, [this] { ROKClick(); });
}

void TRepertoriumTlumacza::PrevClick() {
    const auto rok = platform::parseWholeNumber(RRok->text());
    // Mirrors NextClick, stepping back one year.
    const QString nowy =
        rok && *rok != 0 ? QString::number(qint64(*rok) - 1) : QString::number(platform::Date().year());
    platform::setTextAndCall(RRok, nowy, [this] { ROKClick(); });
}

void TRepertoriumTlumacza::ZakClick() {
    platform::Services::messages().ExecModal(ZakresDat);
    // The range button stays down only when the dialog's tag is 1; ROKClick then runs whatever the
    // answer.
    GrupaOkresu->SetDown(Zak, platform::tag(ZakresDat) == 1);
    ROKClick();
}

// ---- sorting -----------------------------------------------------------------------------

void TRepertoriumTlumacza::GRepertoriumTitleClick(const QString& field) {
    // The register dialog's search reruns the list so the updated sort column and direction take
    // effect.
    sortuj(mapaRepertorium(), field, SortRepertorium, KierunekRepertorium);
    RepertoriumSZaawansowane->SzukajClick();
}

void TRepertoriumTlumacza::GZlecenieTitleClick(const QString& field) {
    sortuj(mapaZlecen(), field, SortZlecenia, KierunekZlecenia);
    ZlecenieSZaawansowane->SzukajClick();
}

void TRepertoriumTlumacza::GKlientTitleClick(const QString& field) {
    sortuj(mapaKlientow(), field, SortKlient, KierunekKlient);
    KlientSZaawansowane->SzukajClick();
}

// ---- search dialogs ----------------------------------------------------------------------

void TRepertoriumTlumacza::SzukajClick() {
    // On any other page the command opens no dialog.
    QWidget* page = System->currentWidget();
    if (page == Klienci) platform::Services::messages().ExecModal(KlientSZaawansowane);
    else if (page == Zlecenia) platform::Services::messages().ExecModal(ZlecenieSZaawansowane);
    else if (page == Repertorium) platform::Services::messages().ExecModal(RepertoriumSZaawansowane);
}

void TRepertoriumTlumacza::SpeedButton1Click() { platform::Services::messages().ExecModal(KlientSZaawansowane); }
void TRepertoriumTlumacza::SpeedButton3Click() { platform::Services::messages().ExecModal(ZlecenieSZaawansowane); }
void TRepertoriumTlumacza::SpeedButton5Click() { platform::Services::messages().ExecModal(RepertoriumSZaawansowane); }

void TRepertoriumTlumacza::CzyscKryteriaSzukaniaClick() {
    // Only the current page's dialog is cleared. ROKClick then copies the period back into every
    // dialog and reruns all three searches.
    QWidget* page = System->currentWidget();
    if (page == Klienci) KlientSZaawansowane->Czysc();
    else if (page == Zlecenia) ZlecenieSZaawansowane->Czysc();
    else if (page == Repertorium) RepertoriumSZaawansowane->Czysc();
    ROKClick();
}

// ---- quick filters -----------------------------------------------------------------------

void TRepertoriumTlumacza::KNazwaChange() {
    // A nonzero tag on KNazwa skips the search; the captions are still recoloured below.
    if (platform::tag(KNazwa) == 0) {
        TKlientSZaawansowane* d = KlientSZaawansowane;
        // The id fields are emptied so that a client, order or entry id left by a related-rows
        // search does not narrow the quick filter.
        d->KId->setText(QString());
        d->ZId->setText(QString());
        d->RId->setText(QString());
        d->Nazwisko->setText(KNazwa->text());
        d->Nip->setText(KNIP->text());
        d->Miejscowosc->setText(KMiejscowosc->text());
        d->Ulica->setText(KUlica->text());
        d->SzukajClick();
    }
    // Each caption turns to the highlight colour while its edit holds text, showing which filters
    // are active.
    pokoloruj(KLNazwa, KNazwa);
    pokoloruj(KLNIP, KNIP);
    pokoloruj(KLMiejscowosc, KMiejscowosc);
    pokoloruj(KLUlica, KUlica);
}

void TRepertoriumTlumacza::ZNumerChange() {
    // The number is repaired before it is copied, so a non-numeric or -1 value reaches the dialog
    // as empty.
    napraw(ZNumer);
    // The gate reads ZNazwa's tag even when the change came from ZNumer.
    if (platform::tag(ZNazwa) == 0) {
        TZlecenieSZaawansowane* d = ZlecenieSZaawansowane;
        zaznacz(ZZWszystkie, d->ZWszystkie);
        zaznacz(ZZZamkniete, d->ZZamkniete);
        zaznacz(ZZOtwarte, d->ZOtwarte);
        d->KId->setText(QString());
        d->ZId->setText(QString());
        d->RId->setText(QString());
        d->Nazwisko->setText(ZNazwa->text());
        // Name and number go in together, so the search applies both quick filters at once.
        d->ZNumer->setText(ZNumer->text());
        d->SzukajClick();
    }
    pokoloruj(ZLNumer, ZNumer);
    pokoloruj(ZLNazwa, ZNazwa);
}

void TRepertoriumTlumacza::RNazwaChange() {
    // The running number is not repaired: a text in it that is not a whole number makes the
    // register search fail with the conversion error.
    napraw(RZNumer);
    napraw(RNumer);
    if (platform::tag(RNazwa) == 0) {
        TRepertoriumSZaawansowane* d = RepertoriumSZaawansowane;
        // Both radio groups, Z and D, are copied along with the edits, so the search uses the
        // state choices shown on the page.
        zaznacz(ZWszystkie, d->ZWszystkie);
        zaznacz(ZZamkniete, d->ZZamkniete);
        zaznacz(ZOtwarte, d->ZOtwarte);
        zaznacz(DWszystkie, d->DWszystkie);
        zaznacz(DZamkniete, d->DZamkniete);
        zaznacz(DOtwarte, d->DOtwarte);
        d->KId->setText(QString());
        d->ZId->setText(QString());
        d->RId->setText(QString());
        d->Nazwisko->setText(RNazwa->text());
        d->RNumer->setText(RNumer->text());
        d->RNumerId->setText(RNumerId->text());
        d->ZNumer->setText(RZNumer->text());
        d->SzukajClick();
    }
    pokoloruj(RLZNumer, RZNumer);
    pokoloruj(RLNumerId, RNumerId);
    pokoloruj(RLNumer, RNumer);
    pokoloruj(RLNazwa, RNazwa);
}

// Only the radio groups are copied; the text criteria already in the dialog are kept for the
// search.
void TRepertoriumTlumacza::DWszystkieClick() {
    TRepertoriumSZaawansowane* d = RepertoriumSZaawansowane;
    zaznacz(ZWszystkie, d->ZWszystkie);
    zaznacz(ZZamkniete, d->ZZamkniete);
    zaznacz(ZOtwarte, d->ZOtwarte);
    zaznacz(DWszystkie, d->DWszystkie);
    zaznacz(DZamkniete, d->DZamkniete);
    zaznacz(DOtwarte, d->DOtwarte);
    d->SzukajClick();
}

// ---- related rows and show all -----------------------------------------------------------

void TRepertoriumTlumacza::PokazKlientaClick() {
    QWidget* page = System->currentWidget();
    platform::TQuery* zrodlo = nullptr;
    // The client is taken from the order or register page, and only when its list has a row;
    // otherwise nothing happens and the page stays.
    if (page == Zlecenia && QZlecenia->RecordCount() > 0) zrodlo = QZlecenia;
    else if (page == Repertorium && QRepertorium->RecordCount() > 0) zrodlo = QRepertorium;
    if (!zrodlo) return;
    TKlientSZaawansowane* d = KlientSZaawansowane;
    presetClient(d, zrodlo);
    d->SzukajClick();
    // The page switches after the search, so the clients list is already refreshed when shown.
    System->setCurrentWidget(Klienci);
}

void TRepertoriumTlumacza::PokazZleceniaClick() {
    QWidget* page = System->currentWidget();
    TZlecenieSZaawansowane* d = ZlecenieSZaawansowane;
    if (page == Klienci && QKlient->RecordCount() > 0) {
        presetClient(d, QKlient);
    } else if (page == Repertorium && QRepertorium->RecordCount() > 0) {
        presetOrder(d, QRepertorium);
    } else {
        return;
    }
    d->SzukajClick();
    // The page switch fires System's currentChanged, whose handler runs ZleceniaShow to refresh
    // the attachments and focus the grid.
    System->setCurrentWidget(Zlecenia);
}

void TRepertoriumTlumacza::PokazDokumentyClick() {
    QWidget* page = System->currentWidget();
    TRepertoriumSZaawansowane* d = RepertoriumSZaawansowane;
    if (page == Klienci && QKlient->RecordCount() > 0) {
        presetClient(d, QKlient);
    } else if (page == Zlecenia && QZlecenia->RecordCount() > 0) {
        // From the orders page, the register entries of the current order are listed.
        presetOrder(d, QZlecenia);
    } else {
        return;
    }
    d->SzukajClick();
    // Switching to Repertorium likewise runs RepertoriumShow through the tab handler.
    System->setCurrentWidget(Repertorium);
}

void TRepertoriumTlumacza::PokazWszystkichKlientowClick() {
    // Czysc before the search removes every criterion, so the full client list is read.
    KlientSZaawansowane->Czysc();
    KlientSZaawansowane->SzukajClick();
    System->setCurrentWidget(Klienci);
}

void TRepertoriumTlumacza::PokazWszystkieZleceniaClick() {
    // The same clear-then-search pattern, for orders.
    ZlecenieSZaawansowane->Czysc();
    ZlecenieSZaawansowane->SzukajClick();
    System->setCurrentWidget(Zlecenia);
}

void TRepertoriumTlumacza::PokazWszystkieDokumentyClick() {
    // The same clear-then-search pattern, for register entries.
    RepertoriumSZaawansowane->Czysc();
    RepertoriumSZaawansowane->SzukajClick();
    System->setCurrentWidget(Repertorium);
}
