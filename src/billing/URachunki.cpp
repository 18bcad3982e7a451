/*
 * The bill and invoice dialog. It shows the current order's client and items from the main
 * window's queries and computes VAT in whole grosze from the rate typed. It stores the document
 * number in the order and writes the document as an HTML file in the program folder, which the
 * shell then opens or prints. wystaw fills the fields, attaches the item query with PodlaczPozycje
 * and shows the dialog modally. The window title (RACHUNEK or FAKTURA VAT) picks the file name,
 * the messages and the VAT rows, so the caller must set it before anything is stored or printed.
 */
#include "billing/URachunki.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/Wycena.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "reports/HtmlOutput.h"

// The dialog instance used by the commands. The destructor clears it only when it still points at
// the dialog being destroyed.
TRachunki* Rachunki = nullptr;

namespace billing {

// Reads a rate in percent as an exact fraction licznik/mianownik: an optional sign, digits, and at
// most one decimal separator taken from the process formats. With ',' as separator, "+7,5" gives
// 75/10 and "-0,25" gives -25/100. "8," gives 8/1 and ",5" gives 5/10. An empty text, a lone sign,
// a second separator or any other character gives nullopt.
std::optional<Stawka> parseStawka(const QString& text) {
    const QString t = text.trimmed();
    const QChar separator = platform::formats().DecimalSeparator;
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    qint64 licznik = 0;
    qint64 mianownik = 1;
    int cyfry = 0;
    bool poSeparatorze = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == separator && !poSeparatorze) {
            poSeparatorze = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // Fifteen digits are more than any rate needs and keep the fraction exact.
        if (++cyfry > 15) return std::nullopt;
        licznik = licznik * 10 + (c.unicode() - '0');
        if (poSeparatorze) mianownik *= 10;
    }
    if (cyfry == 0) return std::nullopt;
    return Stawka{negative ? -licznik : licznik, mianownik};
}

// The rate is a percentage, so the share is netto × licznik / (mianownik × 100), and rounding is
// left to groszeShare. Example: 10000 grosze at 23/1 gives 10000 × 23 / 100 = 2300. At 75/10 it
// gives 10000 × 75 / 1000 = 750.
qint64 podatekGrosze(qint64 nettoGrosze, const Stawka& stawka) {
    return orders::groszeShare(nettoGrosze, stawka.licznik, stawka.mianownik * 100);
}

// The field takes digits only, so no sign or separator can be typed into it, even though
// parseStawka reads them. An empty field is accepted and PVatChange counts it as 0.
StawkaVatValidator::State StawkaVatValidator::validate(QString& input, int& pos) const {
    if (input.isEmpty()) return Acceptable;
    for (const QChar c : input)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
    // A leading zero gives way to the digits typed beside it: "08" is 8, "0100" is 100.
    qsizetype zeros = 0;
    while (zeros + 1 < input.size() && input[zeros] == QLatin1Char('0')) ++zeros;
    // Leading zeros are cut but the last character is always kept: "000" becomes "0" and "0100"
    // becomes "100".
    input.remove(0, zeros);
    // The cursor moves left by the number of zeros cut, but never below 0.
    pos = int(std::max<qsizetype>(0, pos - zeros));
    // More than three digits fails before the value is checked: "1000" is rejected by length and
    // "101" by value.
    if (input.size() > 3) return Invalid;
    return input.toInt() <= 100 ? Acceptable : Invalid;
}

} // namespace billing

namespace {

// A null name leaves the object name unset. Bold is set on a copy of the label's own font.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString(), bool bold = false) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so no button becomes the dialog's default and Enter in a field presses
    // none of them.
    b->setAutoDefault(false);
    return b;
}

// The process-wide short date format in the tokens of Qt's date edit.
QString qtDateFormat() {
    const platform::FormatSettings& f = platform::formats();
    QString out;
    const QString& s = f.ShortDateFormat;
    // Works on runs of one character. An 'm' run becomes the same number of 'M's, a 'd' run at
    // most "dd", 'y' is kept, and each '/' becomes the date separator. Example: "dd/mm/yyyy" with
    // separator '-' gives "dd-MM-yyyy". Capping 'd' at two keeps the day numeric instead of a day
    // name. Any other character, uppercase included, is copied unchanged.
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        qsizetype n = 1;
        while (i + n < s.size() && s[i + n] == c) ++n;
        if (c == 'm') out += QString(int(n), QLatin1Char('M'));
        else if (c == 'd') out += QString(int(std::min<qsizetype>(n, 2)), QLatin1Char('d'));
        else if (c == 'y') out += QString(int(n), QLatin1Char('y'));
        else if (c == '/') out += QString(int(n), f.DateSeparator);
        else out += QString(int(n), c);
        i += n;
    }
    return out;
}

// Reaches the orders through the global main window, so RepertoriumTlumacza must exist whenever
// the dialog computes, stores or prints.
platform::TQuery* zlecenia() { return RepertoriumTlumacza->QZlecenia; }
QString pole(platform::TQuery* q, const char* name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); }

const QString kRachunek = QStringLiteral("RACHUNEK");
const QString kFaktura = QStringLiteral("FAKTURA VAT");

} // namespace

// Widgets are built from top to bottom. Both item grids are added, and wystaw hides the one that
// does not fit the order. Drukuj and Podglad start disabled until NumerChange sees a number.
TRachunki::TRachunki(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRachunki"));
    setWindowTitle(QStringLiteral("Faktury / Rachunki"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout();
    layout->addLayout(top);
    FR = label(this, "FR", QStringLiteral("FAKTURA VAT NR:"), true);
    FR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Numer = new QLineEdit(this);
    Numer->setObjectName(QStringLiteral("Numer"));
    DT = new QDateEdit(this);
    DT->setObjectName(QStringLiteral("DT"));
    DT->setCalendarPopup(true);
    top->addWidget(FR, 0, 0);
    top->addWidget(Numer, 0, 1);
    top->addWidget(label(this, nullptr, QStringLiteral("Data wystawienia:")), 0, 2);
    top->addWidget(DT, 0, 3);

    Nazwisko = label(this, "Nazwisko");
    Adres = label(this, "Adres");
    Nip = label(this, "Nip");
    Zlecenie = label(this, "Zlecenie");
    DataZlecenia = label(this, "DataZlecenia");
    top->addWidget(label(this, nullptr, QStringLiteral("Nazwisko i imie / Firma:")), 1, 0);
    top->addWidget(Nazwisko, 1, 1, 1, 3);
    top->addWidget(label(this, nullptr, QStringLiteral("Adres:")), 2, 0);
    top->addWidget(Adres, 2, 1, 1, 3);
    top->addWidget(label(this, nullptr, QStringLiteral("NIP:")), 3, 0);
    top->addWidget(Nip, 3, 1, 1, 3);
    top->addWidget(label(this, nullptr, QStringLiteral("Zlecenie:")), 4, 0);
    top->addWidget(Zlecenie, 4, 1);
    top->addWidget(label(this, nullptr, QStringLiteral("Data zlecenia:")), 4, 2);
    top->addWidget(DataZlecenia, 4, 3);

    Etykieta = label(this, "Etykieta", QStringLiteral("Tłumaczenie dokumentów:"));
    layout->addWidget(Etykieta);
    auto grid = [this](const char* name, std::vector<platform::GridColumn> columns) {
        auto* g = new platform::TDBGrid(this, QString::fromLatin1(name));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setColumns(std::move(columns));
        return g;
    };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    DBGridPisemne =
        grid("DBGridPisemne", {{QStringLiteral("Skrot"), QStringLiteral("Skrót"), 70},
                               {QStringLiteral("Kategoria"), QStringLiteral("Kategoria"), 150},
                               {QStringLiteral("DokumentInstytucja"), QStringLiteral("Instytucja"), 150},
                               {QStringLiteral("PisemneLiczbaStron"), QStringLiteral("Stron"), 50, right},
                               {QStringLiteral("PobraneWynagrodzenie"), QStringLiteral("Koszt"), 70, right}});
    DBGridUstne = grid("DBGridUstne", {{QStringLiteral("UstneZakres"), QStringLiteral("Zakres"), 170},
                                       {QStringLiteral("UstneMiejsce"), QStringLiteral("Miejsce"), 150},
                                       {QStringLiteral("UstneCzasTrwania"), QStringLiteral("Godziny"), 60, right},
                                       {QStringLiteral("PobraneWynagrodzenie"), QStringLiteral("Koszt"), 70, right}});
    layout->addWidget(DBGridPisemne);
    layout->addWidget(DBGridUstne);

    auto* sums = new QGridLayout();
    layout->addLayout(sums);
    Koszt = label(this, "Koszt", QString(), true);
    sums->addWidget(label(this, nullptr, QStringLiteral("Koszt tłumaczenia:")), 0, 0);
    sums->addWidget(Koszt, 0, 1);
    LPVat = label(this, "LPVat", QStringLiteral("Podatek VAT:"));
    // The standard rate; what the user types stays for the run.
    PVat = new QLineEdit(QStringLiteral("23"), this);
    PVat->setObjectName(QStringLiteral("PVat"));
    // The validator is a child of PVat and is deleted with it.
    PVat->setValidator(new billing::StawkaVatValidator(PVat));
    LPVat2 = label(this, "LPVat2", QStringLiteral("%"));
    auto* rate = new QHBoxLayout();
    rate->addWidget(PVat);
    rate->addWidget(LPVat2);
    sums->addWidget(LPVat, 1, 0);
    sums->addLayout(rate, 1, 1);
    LKwotaVat = label(this, "LKwotaVat", QStringLiteral("Kwota podatku:"));
    KwotaVat = label(this, "KwotaVat", QString(), true);
    sums->addWidget(LKwotaVat, 2, 0);
    sums->addWidget(KwotaVat, 2, 1);
    LKwotaBrutto = label(this, "LKwotaBrutto", QStringLiteral("Kwota brutto do zapłaty:"));
    KwotaBrutto = label(this, "KwotaBrutto", QString(), true);
    sums->addWidget(LKwotaBrutto, 3, 0);
    sums->addWidget(KwotaBrutto, 3, 1);
    Zaplata = new QComboBox(this);
    Zaplata->setObjectName(QStringLiteral("Zaplata"));
    Zaplata->addItems({QStringLiteral("Gotówka"), QStringLiteral("Przelew")});
    Zaplata->setCurrentIndex(0);
    sums->addWidget(label(this, nullptr, QStringLiteral("Sposób zapłaty:")), 4, 0);
    sums->addWidget(Zaplata, 4, 1);
    Konto = new QLineEdit(this);
    Konto->setObjectName(QStringLiteral("Konto"));
    sums->addWidget(label(this, nullptr, QStringLiteral("Konto / uwagi:")), 5, 0);
    sums->addWidget(Konto, 5, 1);

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    Drukuj = button(this, "Drukuj", QStringLiteral("Drukuj"));
    Podglad = button(this, "Podglad", QStringLiteral("Podgląd"));
    Zamknij = button(this, "Zamknij", QStringLiteral("Zamknij"));
    Drukuj->setEnabled(false);
    Podglad->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(Drukuj);
    buttons->addWidget(Podglad);
    buttons->addWidget(Zamknij);

    // The handlers are connected last. Setting PVat's starting "23" above therefore runs no
    // PVatChange while the dialog is still being built and before any order is open.
    platform::on(Numer, &QLineEdit::textChanged, this, [this] { NumerChange(); });
    platform::on(PVat, &QLineEdit::textChanged, this, [this] { PVatChange(); });
    platform::on(Podglad, &QPushButton::clicked, this, [this] { PodgladClick(); });
    platform::on(Drukuj, &QPushButton::clicked, this, [this] { DrukujClick(); });
    platform::on(Zamknij, &QPushButton::clicked, this, [this] { ZamknijClick(); });
}

TRachunki::~TRachunki() {
    if (Rachunki == this) Rachunki = nullptr;
}

// Hides or shows only the VAT rows. Koszt, Zaplata and Konto are always shown.
void TRachunki::PokazVat(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{LPVat, LPVat2, PVat, LKwotaVat, KwotaVat, LKwotaBrutto, KwotaBrutto})
        w->setVisible(visible);
}

// A grid is given the query only when it does not already hold it. The date format is read again
// on each use, so a changed process format shows the next time the dialog opens.
void TRachunki::PodlaczPozycje(platform::TQuery* query) {
    if (DBGridPisemne->query() != query) DBGridPisemne->setQuery(query);
    if (DBGridUstne->query() != query) DBGridUstne->setQuery(query);
    DT->setDisplayFormat(qtDateFormat());
}

// Any non-empty text counts as a number, even spaces only.
void TRachunki::NumerChange() {
    const bool jest = !Numer->text().isEmpty();
    Drukuj->setEnabled(jest);
    Podglad->setEnabled(jest);
}

void TRachunki::PVatChange() {
    // Step 1: a rate that is no number is replaced by 0, which computes again for that rate;
    // an emptied field stays empty and counts as 0.
    const auto stawka = PVat->text().isEmpty() ? billing::Stawka{} : billing::parseStawka(PVat->text());
    // Also resets a rate that equals -1 as a fraction, such as "-1" (-1/1) or "-1,0" (-10/10).
    // setTextAndCall then runs this method again with "0", which reads as 0/1 and computes.
    if (!stawka || (stawka->licznik == -stawka->mianownik)) {
        platform::setTextAndCall(PVat, QStringLiteral("0"), [this] { PVatChange(); });
        return;
    }
    // Step 2, in whole grosze.
    const qint64 netto = data::groszeOf(zlecenia()->FieldByName(QStringLiteral("DoZaplaty")).AsFloat());
    const qint64 vat = billing::podatekGrosze(netto, *stawka);
    KwotaVat->setText(data::KwotaZGroszy(vat));
    KwotaBrutto->setText(data::KwotaZGroszy(netto + vat));
}

QString TRachunki::PlikDokumentu(QString& folder) const {
    folder = app::programFolder();
    // The folder is also passed back to the caller, which uses it as ShellExecute's working
    // directory. Any title other than RACHUNEK picks Faktura_VAT.htm. The name is appended to
    // programFolder with no separator added.
    return folder + (windowTitle() == kRachunek ? QStringLiteral("Rachunek.htm") : QStringLiteral("Faktura_VAT.htm"));
}

bool TRachunki::ZapiszNumer() {
    const QString notStored = windowTitle() == kRachunek ? QStringLiteral("Numer rachunku nie został zapisany.")
                                                         : QStringLiteral("Numer faktury nie został zapisany.");
    // storedWhole runs the update and returns whether it was stored, shown the notStored text when
    // it was not. The order id is read from the current row of the order list when the update
    // runs. Only the Faktura field is written, in slot 0 against the register database.
    return orders::storedWhole(notStored, nullptr, [this] {
        TRepertoriumTlumacza* m = RepertoriumTlumacza;
        m->SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& update = m->SQL->Slot(0);
        update.Clear();
        update.Add(QStringLiteral("UPDATE Zlecenie"));
        update.Add(QStringLiteral("SET Faktura=") + data::sqlText(Numer->text()));
        update.Add(QStringLiteral("WHERE id_zlecenie=") +
                   data::sqlInt(zlecenia()->FieldByName(QStringLiteral("Id_Zlecenie")).AsLargeInt()));
        m->SQL->ExecSQL(0);
    });
}

void TRachunki::ZamknijClick() {
    // A number that cannot be stored keeps the dialog open, as the user left it, with its order
    // still the current one; the same button stores it once the cause is gone.
    if (!ZapiszNumer()) return;
    close();
    // The order list is reopened so it reads the number just stored.
    zlecenia()->Close();
    zlecenia()->Open();
}

void TRachunki::Wydruk(const QString& verb, int showMode) {
    QString folder;
    const QString plik = PlikDokumentu(folder);
    // A document that could not be written whole is neither shown nor printed; the number is
    // stored all the same (the dialog stays open either way, so nothing typed is lost when it
    // cannot be).
    if (BudujVat(plik)) platform::Services::shell().ShellExecute(this, verb, plik, QString(), folder, showMode);
    ZapiszNumer();
}

void TRachunki::PodgladClick() { Wydruk(QStringLiteral("open"), platform::SW_RESTORE); }

void TRachunki::DrukujClick() { Wydruk(QStringLiteral("print"), platform::SW_SHOWNORMAL); }

// Returns what WriteHtmlFile reports. The document is built only from what the dialog shows
// (labels, number, date, rate, amounts), so it matches the screen. Item rows and the seller come
// from the current rows of the main window's queries. Every field text is HTML-escaped.
bool TRachunki::BudujVat(const QString& Sciezka) {
    const QString caption = windowTitle();
    const bool faktura = caption == kFaktura;
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    return reports::WriteHtmlFile(Sciezka, [&](reports::HtmlWriter& out) {
        const QString rule =
            QStringLiteral("    <table border=0 width=600>      <tr>        <td><hr></td>      </tr>    </table>");
        // Step 2.
        out << "<html>"
            << "<head>"
            << "  <meta http-equiv=Content-Language content=pl>"
            << "  <meta http-equiv=Content-Type content=text/html; charset=windows-1250>"
            << "  <title>" + caption + "</title>"
            << "</head>"
            << "<body>"
            << "<p>&nbsp;</p>"
            << "<table align=center border=1 width=620 cellspacing=0>"
            << "  <tr>"
            << "  <td width=100% valign=middle align=center>&nbsp;";
        // Step 3.
        out << "    <table border=0 width=600>"
            << "      <tr>"
            << "        <td><p align=left><font size=3>" + caption + " NR: <b>" + Numer->text().toHtmlEscaped() +
                   "</b></font></p></td>"
            << "        <td><p align=right><font size=3>Data wystawienia: <b>" + platform::DateToStr(DT->date()) +
                   "</b></font></p></td>"
            << "      </tr>"
            << "      <tr>"
            << "        <td><p align=left><font size=3> Oryginał / Kopia </font></p></td>"
            << "        <td></td>"
            << "      </tr>"
            << "    </table>"
            << "    <p><font size=3>&nbsp;</font></p>";
        // Step 4.
        out << "    <table border=0 width=600>"
            << "      <tr>"
            << "        <td width=50%><font size=3>Data zlecenia: " + DataZlecenia->text().toHtmlEscaped() +
                   "</font></td>"
            << "        <td width=50%>&nbsp;</td>"
            << "      </tr>"
            << "    </table>";
        // Step 5.
        out << rule;
        // Step 6: the seller from the translator's particulars, the buyer from the labels.
        platform::TQuery* t = m->QTlumacz;
        // The seller is read from the current row of the translator query.
        auto sprzedawca = [t](const char* name) { return pole(t, name).toHtmlEscaped(); };
        out << "    <table border=0 width=600>"
            << "      <tr>"
            << "        <td width=50%><font size=3>Sprzedawca:</font></td>"
            << "        <td width=50%><font size=3>Kupujący</font></td></tr>"
            << "        <tr>"
            << "        <td width=50%><font size=3>" + sprzedawca("KorespondencjaFirma") + "<br>"
            << "        " + sprzedawca("KorespondencjaKodPocztowy") + " " + sprzedawca("KorespondencjaMiejscowosc") +
                   "; "
            << "        " + sprzedawca("KorespondencjaAdres") + "<br>"
            << "        NIP:" + sprzedawca("KorespondencjaNIP") + "</font></td>"
            << "        <td width=50%><font size=3>" + Nazwisko->text().toHtmlEscaped() + "<br>" +
                   Adres->text().toHtmlEscaped() + "<br>NIP: " + Nip->text().toHtmlEscaped() + "</font></td>"
            << "      </tr>"
            << "    </table>";
        // Step 7.
        out << rule << "    &nbsp;"
            << "    <table border=0 width=600>"
            << "      <tr>"
            << "        <td><font size=3>&nbsp;</font></td>"
            << "      </tr>"
            << "    </table>";
        // Step 8: the items in the order of their entries.
        out << "    <table border=1 width=600 cellspacing=0>";
        // QRachunki is still open from wystaw while the dialog is modal. Each build walks it again
        // from First.
        platform::TQuery* q = m->QRachunki;
        auto wartosc = [q](const char* name) { return pole(q, name).toHtmlEscaped(); };
        // The kind is read again from the order. Any kind other than 1 or 2 writes the header with
        // no item rows, only the totals.
        const int rodzaj = zlecenia()->FieldByName(QStringLiteral("Rodzaj")).AsInteger();
        if (rodzaj == 1) {
            out << "      <tr>"
                << "        <td><font size=3>Lp.</font></td>"
                << "        <td><font size=3>Tłumaczenie dokumentów:</font></td>"
                << "        <td align=center><font size=3>Cena jedn.</font></td>"
                << "        <td align=center><font size=3>Strony</font></td>"
                << "        <td width=100 align=center><font size=3>Cena</font></td>"
                << "      </tr>";
            int n = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                ++n;
                // A price per page only where there are pages.
                const qint64 strony = q->FieldByName(QStringLiteral("PisemneLiczbaStron")).AsLargeInt();
                // Example: 5000 grosze over 4 pages gives a price per page of 5000 × 1 / 4 = 1250
                // grosze.
                const qint64 cena = data::groszeOf(q->FieldByName(QStringLiteral("PobraneWynagrodzenie")).AsFloat());
                const QString jednostkowa =
                    strony > 0 ? data::KwotaZGroszy(orders::groszeShare(cena, 1, strony)) : QString();
                out << "      <tr>"
                    << "        <td>" + QString::number(n) + "</td>"
                    << "        <td>" + wartosc("Skrot") + ", "
                    << "            " + wartosc("Kategoria") + " Syg." + wartosc("Numer") + "/" + wartosc("Rok") +
                           "</td>"
                    << "        <td align=center>" + jednostkowa + "</td>"
                    << "        <td align=center>" + wartosc("PisemneLiczbaStron") + "</td>"
                    << "        <td width=100 align=right>" +
                           data::Kwota(pole(q, "PobraneWynagrodzenie")).toHtmlEscaped() + " zł</td>"
                    << "      </tr>";
            }
        } else if (rodzaj == 2) {
            out << "      <tr>"
                << "        <td><font size=3>Lp.</font></td>"
                << "        <td colspan=2><font size=3>Tłumaczenie ustne</font></td>"
                << "        <td align=center><font size=3>Godziny</font></td>"
                << "        <td width=100 align=center><font size=3>Cena</font></td>"
                << "      </tr>";
            int n = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                ++n;
                out << "      <tr>"
                    << "        <td>" + QString::number(n) + "</td>"
                    << "        <td colspan=2>" + wartosc("UstneMiejsce") + ", "
                    << "            " + wartosc("UstneZakres") + "</td> "
                    << "        <td align=center>" + wartosc("UstneCzasTrwania") + "</td>"
                    << "        <td width=100 align=right>" +
                           data::Kwota(pole(q, "PobraneWynagrodzenie")).toHtmlEscaped() + " zł</td>"
                    << "      </tr>";
            }
        }
        // Step 9.
        out << "      <tr>"
            << "        <td colspan=4 align=right>"
            << "          <font size=3>";
        // An invoice prints four captions next to four amounts; a bill prints one caption next to
        // Koszt.
        if (faktura)
            out << "          Razem netto:<br>"
                << "          Stawka podatku Vat:<br>"
                << "          Kwota podatku Vat:<br>"
                << "          Razem do zapłaty brutto:</font>";
        else out << "          Razem do zapłaty:<br>";
        out << "        </td>"
            << "        <td align=right><font size=3>" + Koszt->text().toHtmlEscaped() + " zł<br>";
        // An empty rate is printed as 0, the same way PVatChange reads an empty field.
        if (faktura)
            out << "          " + (PVat->text().isEmpty() ? QStringLiteral("0") : PVat->text().toHtmlEscaped()) +
                       " %<br>"
                << "          " + KwotaVat->text().toHtmlEscaped() + " zł<br>"
                << "          <b>" + KwotaBrutto->text().toHtmlEscaped() + " zł</b></font></td>";
        out << "      </tr>"
            << "    </table>";
        // Step 10.
        out << "    <table border=0 width=600>"
            << "      <tr>"
            << "        <td width=150>Sposób zapłaty:</td>"
            << "        <td width=450>" + Zaplata->currentText().toHtmlEscaped() + "</td>"
            << "      </tr>"
            << "      <tr>"
            << "        <td>&nbsp</td>"
            << "        <td>" + Konto->text().toHtmlEscaped() + "</td>"
            << "      </tr>"
            << "    </table>"
            << "    <p><font size=3>&nbsp;</font></p>";
        // Step 11.
        out << "    <table border=1 width=600 cellspacing=0>"
            << "      <tr>"
            << "        <td><p align=center><br><br><font size=1><br><br><br><br>Pieczęć i podpis Sprzedawcy:</font></p></td>"
            << "        <td><p align=center><font size=1><br><br><br><br><br><br><br>Podpis Kupującego</font></p></td>"
            << "      </tr>"
            << "    </table>";
        // Step 12.
        out << "    <p>&nbsp;</td>"
            << "  </tr>"
            << "</table>"
            << "</body>"
            << "</html>";
    });
}
