// The register printout: the rows of the register list QRepertorium, as its last search left
// them, written to repertorium.htm in the program folder in one of three layouts (the setting
// WydrukRepertorium: 0 "Standardowy", 1 "Zwężony", 2 "Przestawiony") and handed to the shell to
// be shown or printed.
#include <QStringList>
#include <optional>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "reports/HtmlOutput.h"

using reports::HtmlWriter;

namespace {

const QString kPlik = QStringLiteral("repertorium.htm");
const QString kTytul = QStringLiteral("REPERTORIUM TŁUMACZA PRZYSIĘGŁEGO");

// Cell openers and closers.
const QString& kL = reports::kCellLeft;
const QString kL1 = QStringLiteral("<td valign=top align=left> <font size=1>");
const QString& kC = reports::kCellCentre;
const QString kL2 = QStringLiteral("<td valign=top rowspan=2 align=left>  <font size=1>");
const QString kC2 = QStringLiteral("<td valign=top rowspan=2 align=center><font size=1>");
const QString kR = QStringLiteral("<td valign=top colspan=5 align=left><font size=1>");
const QString& kZ = reports::kCellEnd;
const QString kZ0 = QStringLiteral("</font></td>");

// Fixed cells: the empty date cells and the "Stan" and last "Uwagi" cells of the standard
// layout, and the grey cells of the rearranged layout (a part that does not apply to the
// entry's kind).
const QString kPustaData = QStringLiteral("<td valign=top align=center><font size=1>&nbsp</font>&nbsp;</td>");
const QString kPustaData2 =
    QStringLiteral("<td valign=top rowspan=2 align=center><font size=1>&nbsp</font>&nbsp;</td>");
const QString kStan = QStringLiteral("<td valign=top align=left>  <font size=1>&nbsp;</td>");
const QString kUwagi = QStringLiteral("<td>&nbsp</td>");
const QString kG1 = QStringLiteral("<td valign=top align=left bgcolor=#C0C0C0> <font size=1>&nbsp;</font></td>");
const QString kG2 = QStringLiteral("<td valign=top align=left bgcolor=#C0C0C0><font size=1>&nbsp</font></td>");
const QString kG3 =
    QStringLiteral("<td valign=top rowspan=2 align=left bgcolor=#C0C0C0><font size=1>&nbsp</font></td>");
const QString kG4 =
    QStringLiteral("<td valign=top rowspan=2 align=center bgcolor=#C0C0C0><font size=1>&nbsp</font></td>");
const QString kG5 =
    QStringLiteral("<td valign=top rowspan=2 align=center bgcolor=#C0C0C0><font size=1>&nbsp;</font></td>");

// The first cells of the first header row, the same in every layout.
const QString kNaglowekLp = QStringLiteral("<td rowspan=2><font size=1>Lp.</font></td>");
const QString kNaglowekNumer = QStringLiteral("<td rowspan=2><font size=1>Numer</font></td>");
const QString kNaglowekRok = QStringLiteral("<td rowspan=2><font size=1>Rok</font></td>");
const QString kNaglowekKlient = QStringLiteral(
    "<td rowspan=2><p align=center><font size=1>Data<br>Zlecenia</font></td>"
    "<td rowspan=2><font size=1>Zleceniodawca<br>Adres</font></td>");

QString cell(const QString& opener, const QString& value, const QString& closer) { return opener + value + closer; }

QString czynnoscTekst(int czynnosc) {
    static const char* const teksty[] = {
        "Sporządzenie i poświadczenie",       "Sprawdzenie i poświadczenie", "Sporządzenie poświadczonego odpisu",
        "Sprawdzenie i poświadczenie odpisu", "Tłumaczenie ustne",           "Odmowa tłumaczenia"};
    return czynnosc >= 0 && czynnosc <= 5 ? QString::fromUtf8(teksty[czynnosc]) : QString();
}

enum class Rodzaj { Pisemne, Ustne, Odmowa, Inne };

// The values of the current row of the register list, each as the field's text, made safe
// for the page.
struct Wpis {
    QString lp, numer, rok, dataPrzyjecia, dataWydania, klient;
    QString instytucja, kategoria, oznaczenie, dokumentData, uwagi, jezykSrc, jezykDest;
    QString czynnosc, stron, egzemplarzy, miejsce, zakres, czasTrwania, przyczyna;
    QString wynagrodzenie;      // the field's text
    QString wynagrodzenieKwota; // the same through Kwota
    Rodzaj rodzaj = Rodzaj::Inne;
};

// The fields of the register list that the printout reads, found by name once for the walk.
struct Pola {
    explicit Pola(const platform::TQuery& q) : q(q) {}
    const platform::TQuery& q;
    platform::TField pole(const char* nazwa) const { return q.FieldByName(QString::fromLatin1(nazwa)); }
    const platform::TField numer = pole("Numer"), rok = pole("Rok"), dataPrzyjecia = pole("DataPrzyjecia"),
                           dataWydania = pole("DataWydania"), nazwisko = pole("Nazwisko"),
                           miejscowosc = pole("Miejscowosc"), ulica = pole("Ulica"), dom = pole("Dom"),
                           lokal = pole("Lokal"), czynnosc = pole("Czynnosc"), instytucja = pole("DokumentInstytucja"),
                           kategoria = pole("Kategoria"), oznaczenie = pole("DokumentOznaczenie"),
                           dokumentData = pole("DokumentData"), uwagi = pole("DokumentUwagi"),
                           jezykSrc = pole("JezykSrc"), jezykDest = pole("JezykDest"),
                           stron = pole("PisemneLiczbaStron"), egzemplarzy = pole("PisemneLiczbaEgzemplarzy"),
                           miejsce = pole("UstneMiejsce"), zakres = pole("UstneZakres"),
                           czasTrwania = pole("UstneCzasTrwania"), przyczyna = pole("OdmowaPrzyczyna"),
                           wynagrodzenie = pole("PobraneWynagrodzenie");
};

Wpis czytajWpis(const TRepertoriumTlumacza& w, const Pola& p, int lp) {
    auto pole = [](const platform::TField& f) { return f.AsString().toHtmlEscaped(); };
    auto bezZera = [](const QString& t) { return t == QLatin1String("0") ? QString() : t; };

    Wpis e;
    e.lp = QString::number(lp);
    e.numer = pole(p.numer);
    e.rok = pole(p.rok);
    e.dataPrzyjecia = pole(p.dataPrzyjecia);
    e.dataWydania = pole(p.dataWydania);
    e.klient = pole(p.nazwisko) + QStringLiteral("<br>") + pole(p.miejscowosc) + ' ' + pole(p.ulica) + ' ' +
               pole(p.dom) + ' ' + pole(p.lokal);
    const int czynnosc = p.czynnosc.AsInteger();
    e.czynnosc = czynnoscTekst(czynnosc);
    e.rodzaj = czynnosc <= 3   ? Rodzaj::Pisemne
               : czynnosc == 4 ? Rodzaj::Ustne
               : czynnosc == 5 ? Rodzaj::Odmowa
                               : Rodzaj::Inne;
    e.instytucja = pole(p.instytucja);
    e.kategoria = pole(p.kategoria);
    e.oznaczenie = pole(p.oznaczenie);
    e.dokumentData = pole(p.dokumentData);
    e.uwagi = pole(p.uwagi);
    e.jezykSrc = pole(p.jezykSrc);
    e.jezykDest = pole(p.jezykDest);
    e.stron = bezZera(p.stron.AsString()).toHtmlEscaped();
    e.egzemplarzy = bezZera(p.egzemplarzy.AsString()).toHtmlEscaped();
    e.miejsce = pole(p.miejsce);
    e.zakres = pole(p.zakres);
    e.czasTrwania = pole(p.czasTrwania);
    e.przyczyna = pole(p.przyczyna);
    const QString wynagrodzenie = p.wynagrodzenie.AsString();
    e.wynagrodzenie = wynagrodzenie.toHtmlEscaped();
    e.wynagrodzenieKwota = w.Kwota(wynagrodzenie).toHtmlEscaped();
    return e;
}

struct Uklad {
    int kolumny;
    QString body;
    QString table;
    QStringList naglowek1; // the pieces of the first header row, between <tr> and </tr>
    QStringList naglowek2; // the titles of the second header row
    void (*wiersze)(HtmlWriter&, const Wpis&);
};

// Layout 0, "Standardowy": one row of 25 cells per entry.
void wierszeStandardowe(HtmlWriter& out, const Wpis& e) {
    const bool pisemne = e.rodzaj == Rodzaj::Pisemne;
    const bool ustne = e.rodzaj == Rodzaj::Ustne;
    const bool odmowa = e.rodzaj == Rodzaj::Odmowa;
    out << "<tr>" << cell(kL, e.lp, kZ0) << cell(kL, e.numer, kZ) << cell(kL, e.rok, kZ)
        << cell(kC, e.dataPrzyjecia, kZ) << cell(kL, e.klient, kZ) << cell(kL, e.instytucja, kZ)
        << cell(kL, e.kategoria, kZ) << cell(kL, e.oznaczenie, kZ) << cell(kC, e.dokumentData, kZ)
        << cell(kC, e.jezykSrc, kZ) << cell(kL, e.uwagi, kZ) << cell(kL, e.jezykDest, kZ) << kStan
        << cell(kL, e.czynnosc, kZ) << cell(kC, e.stron, kZ) << cell(kC, e.egzemplarzy, kZ)
        << (pisemne ? cell(kC, e.dataWydania, kZ) : kPustaData) << cell(kL, e.miejsce, kZ) << cell(kL, e.zakres, kZ)
        << cell(kC, e.czasTrwania, kZ) << (ustne ? cell(kC, e.dataWydania, kZ) : kPustaData)
        << cell(kC, e.wynagrodzenie, kZ) << cell(kC, e.przyczyna, kZ)
        << (odmowa ? cell(kC, e.dataWydania, kZ) : kPustaData) << kUwagi << "</tr>";
}

// Layout 1, "Zwężony": 22 cells, the document remarks in a second row under the five
// document cells.
void wierszeZwezone(HtmlWriter& out, const Wpis& e) {
    const bool pisemne = e.rodzaj == Rodzaj::Pisemne;
    const bool ustne = e.rodzaj == Rodzaj::Ustne;
    const bool odmowa = e.rodzaj == Rodzaj::Odmowa;
    out << "<tr>" << cell(kL2, e.lp, kZ0) << cell(kL2, e.numer, kZ) << cell(kL2, e.rok, kZ)
        << cell(kC2, e.dataPrzyjecia, kZ) << cell(kL2, e.klient, kZ) << cell(kL, e.instytucja, kZ)
        << cell(kL, e.kategoria, kZ) << cell(kL, e.oznaczenie, kZ) << cell(kC, e.dokumentData, kZ)
        << cell(kC, e.jezykSrc, kZ) << cell(kL2, e.jezykDest, kZ) << cell(kL2, e.czynnosc, kZ) << cell(kC2, e.stron, kZ)
        << cell(kC2, e.egzemplarzy, kZ) << (pisemne ? cell(kC2, e.dataWydania, kZ) : kPustaData2)
        << cell(kL2, e.miejsce, kZ) << cell(kL2, e.zakres, kZ) << cell(kC2, e.czasTrwania, kZ)
        << (ustne ? cell(kC2, e.dataWydania, kZ) : kPustaData2) << cell(kC2, e.wynagrodzenie, kZ)
        << cell(kC2, e.przyczyna, kZ) << (odmowa ? cell(kC2, e.dataWydania, kZ) : kPustaData2) << "</tr>"
        << "<tr>" << cell(kR, e.uwagi, kZ) << "</tr>";
}

// Layout 2, "Przestawiony": 16 cells shared by the three kinds of entry, grey where a part
// does not apply to the entry's kind; the remarks in a second row. An activity code that the
// program never stores gets the cells of a written entry.
void wierszePrzestawione(HtmlWriter& out, const Wpis& e) {
    out << "<tr>" << cell(kL2, e.lp, kZ0) << cell(kL2, e.numer, kZ) << cell(kL2, e.rok, kZ)
        << cell(kC2, e.dataPrzyjecia, kZ) << cell(kL2, e.klient, kZ) << cell(kL2, e.czynnosc, kZ);
    switch (e.rodzaj) {
        case Rodzaj::Ustne:
            out << cell(kL1, e.miejsce, kZ) << cell(kL, e.zakres, kZ) << kG1 << kG1 << kG2 << kG3
                << cell(kC2, e.czasTrwania, kZ) << kG5;
            break;
        case Rodzaj::Odmowa:
            out << cell(kL1, e.przyczyna, kZ) << kG1 << kG1 << kG1 << kG2 << kG3 << kG4 << kG5;
            break;
        case Rodzaj::Pisemne:
        case Rodzaj::Inne:
            out << cell(kL1, e.instytucja, kZ) << cell(kL, e.kategoria, kZ) << cell(kL, e.oznaczenie, kZ)
                << cell(kL, e.dokumentData, kZ) << cell(kL, e.jezykSrc, kZ) << cell(kL2, e.jezykDest, kZ)
                << cell(kC2, e.stron, kZ) << cell(kC2, e.egzemplarzy, kZ);
            break;
    }
    out << cell(kC2, e.dataWydania, kZ) << cell(kC2, e.wynagrodzenieKwota, kZ) << "</tr>"
        << "<tr>" << cell(kR, e.uwagi, kZ0) << "</tr>";
}

const Uklad& ukladStandardowy() {
    static const Uklad u{
        25,
        QStringLiteral("<body>"),
        QStringLiteral("<table border=1 cellspacing=0>"),
        {kNaglowekLp, kNaglowekNumer, kNaglowekRok, kNaglowekKlient,
         QStringLiteral("<td colspan=6><p align=center><font size=1>Opis Dokumentu</font></p></td>"),
         QStringLiteral("<td colspan=6><p align=center><font size=1>Opis czynności</font></p></td>"),
         QStringLiteral("<td colspan=4><p align=center><font size=1>Ustne</font></td>"
                        "<td align=center rowspan=2><font size=1>Pobrane Wynagr.</font></td>"),
         QStringLiteral("<td colspan=2 align=center><p align=center><font size=1>Odmowa tłumaczenia</font></td>"
                        "<td rowspan=2><font size=1>Uwagi</font></td>")},
        {QStringLiteral("Instytucja Sporządzająca"), QStringLiteral("Nazwa"), QStringLiteral("Oznaczenie"),
         QStringLiteral("Data"), QStringLiteral("Język"), QStringLiteral("Uwagi"), QStringLiteral("Tłumaczenie"),
         QStringLiteral("Stan"), QStringLiteral("Czynność"), QStringLiteral("Stron"), QStringLiteral("Egzemp."),
         QStringLiteral("Data zwrotu"), QStringLiteral("Miejsce"), QStringLiteral("Zakres"),
         QStringLiteral("Czas trwania"), QStringLiteral("Data tłumaczenia"), QStringLiteral("Przyczyna"),
         QStringLiteral("Data<br>Odmowy")},
        wierszeStandardowe};
    return u;
}

const Uklad& ukladZwezony() {
    static const Uklad u{
        22,
        QStringLiteral("<body topmargin=0 leftmargin=0>"),
        QStringLiteral("<table border=1 cellspacing=0 cellpadding=0>"),
        {kNaglowekLp, kNaglowekNumer, kNaglowekRok, kNaglowekKlient,
         QStringLiteral("<td colspan=5><p align=center><font size=1><b>Opis Dokumentu</b></font></p></td>"),
         QStringLiteral("<td colspan=5><p align=center><font size=1><b>Opis czynności</b></font></p></td>"),
         QStringLiteral("<td colspan=4><p align=center><font size=1><b>Ustne</b></font></td>"
                        "<td align=center rowspan=2><font size=1><b>Pobrane Wynagr.</b></font></td>"),
         QStringLiteral("<td colspan=2 align=center><p align=center><font size=1>Odmowa tłumaczenia</font></td>")},
        {QStringLiteral("Instytucja Sporządzająca"), QStringLiteral("Nazwa"), QStringLiteral("Oznaczenie"),
         QStringLiteral("Data"), QStringLiteral("Język"), QStringLiteral("Tłumaczenie"), QStringLiteral("Czynność"),
         QStringLiteral("Stron"), QStringLiteral("Egzemp."), QStringLiteral("Data zwrotu"), QStringLiteral("Miejsce"),
         QStringLiteral("Zakres"), QStringLiteral("Czas trwania"), QStringLiteral("Data tłumaczenia"),
         QStringLiteral("Przyczyna"), QStringLiteral("Data<br>Odmowy")},
        wierszeZwezone};
    return u;
}

const Uklad& ukladPrzestawiony() {
    static const Uklad u{
        16,
        QStringLiteral("<body topmargin=0 leftmargin=0>"),
        QStringLiteral("<table border=1 cellspacing=0 cellpadding=0>"),
        {kNaglowekLp, kNaglowekNumer, kNaglowekRok, kNaglowekKlient,
         QStringLiteral("<td rowspan=2 align=center><font size=1>Czynność</font></td>"),
         QStringLiteral("<td colspan=5><p align=center><font size=1><b>Opis tłumaczenia</b></font></p></td>"),
         QStringLiteral("<td colspan=4><p align=center><font size=1><b>Opis czynności</b></font></p></td>"),
         QStringLiteral("<td align=center rowspan=2><font size=1><b>Pobrane Wynagr.</b></font></td>")},
        {QStringLiteral("Instytucja Sporządzająca<BR>Miejsce tł. ustnego<BR>Przyczyna odmowy"),
         QStringLiteral("Nazwa dokumentu<BR>Zakres tł. ustnego"), QStringLiteral("Oznaczenie dokumentu"),
         QStringLiteral("Data dokumentu"), QStringLiteral("Język dokumentu"), QStringLiteral("Tłumaczenie na język"),
         QStringLiteral("Stron dokumentu<BR>Czas trwania tł. ustnego"), QStringLiteral("Egzemp. dokumentu"),
         QStringLiteral("Data zwrotu dokumentu<BR>tł.ustnego<BR>odmowy")},
        wierszePrzestawione};
    return u;
}

// The steps every layout shares: head, title row, header rows, the entries of the register
// list from its first row to its last, and the end of the page.
// Returns true when the whole page was written.
bool budujUklad(TRepertoriumTlumacza& w, const QString& sciezka, const Uklad& u) {
    return reports::WriteHtmlFile(sciezka, [&](HtmlWriter& out) {
        out << "<html>"
            << "<head>"
            << "<meta http-equiv=Content-Language content=pl>"
            << "<meta http-equiv=Content-Type content=text/html; charset=windows-1250>"
            << "<title>" + kTytul + "</title>"
            << "</head>";
        out << u.body << u.table
            << "<tr><td colspan=" + QString::number(u.kolumny) + "><p align=center><b><font size=3>" + kTytul +
                   "</font></b></td></tr>";
        out << "<tr>";
        for (const QString& piece : u.naglowek1) out << piece;
        out << "</tr>";
        out << "<tr>";
        for (const QString& title : u.naglowek2) out << "<td align=center><font size=1>" + title + "</font></td>";
        out << "</tr>";
        out << "<tr>";
        for (int k = 1; k <= u.kolumny; ++k)
            out << "<td align=center><font size=1><b>" + QString::number(k) + "</b></font></td>";
        out << "</tr>";

        // The walk leaves the list on its last row; what follows the current row follows it
        // there once, not at every row on the way.
        // The fields are found at the first row, so that an empty list asks for none.
        platform::TQuery& q = *w.QRepertorium;
        std::optional<Pola> pola;
        reports::ForEachListRow(q, [&](int row) {
            if (!pola) pola.emplace(q);
            u.wiersze(out, czytajWpis(w, *pola, row + 1));
        });
        out << "</table>"
            << "</body>"
            << "</html>";
    });
}

// Builds the printout in the stored layout and hands it to the shell with the verb and the
// show mode of the command. A stored layout that is none of the three builds nothing and hands
// nothing on, so an old printout is never shown as if it were current; nor is a page that
// could not be written whole (the build has shown its "File Error" box).
void wydrukRepertorium(TRepertoriumTlumacza& w, const QString& verb, int showMode) {
    QString folder;
    int uklad = 0;
    {
        platform::TRegistry reg;
        reg.OpenKeyReadOnly(app::kProgramKey);
        folder = reg.ReadString(QStringLiteral("Path"));
        uklad = reg.ReadInteger(QStringLiteral("WydrukRepertorium"));
    }
    const QString sciezka = folder + kPlik;
    const Uklad* u = nullptr;
    switch (uklad) {
        case 0:
            u = &ukladStandardowy();
            break;
        case 1:
            u = &ukladZwezony();
            break;
        case 2:
            u = &ukladPrzestawiony();
            break;
        default:
            return;
    }
    if (!budujUklad(w, sciezka, *u)) return;
    platform::Services::shell().ShellExecute(&w, verb, sciezka, QString(), folder, showMode);
}

} // namespace

void TRepertoriumTlumacza::BudujHTM(const QString& Sciezka) { budujUklad(*this, Sciezka, ukladStandardowy()); }
void TRepertoriumTlumacza::BudujHTM_1(const QString& Sciezka) { budujUklad(*this, Sciezka, ukladZwezony()); }
void TRepertoriumTlumacza::BudujHTM_2(const QString& Sciezka) { budujUklad(*this, Sciezka, ukladPrzestawiony()); }

void TRepertoriumTlumacza::PodgladRepertoriumClick() {
    wydrukRepertorium(*this, QStringLiteral("open"), platform::SW_RESTORE);
}

void TRepertoriumTlumacza::DrukujRepertoriumClick() {
    wydrukRepertorium(*this, QStringLiteral("print"), platform::SW_SHOWNORMAL);
}
