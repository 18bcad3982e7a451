// The order report: the rows of the order list QZlecenia, as its last search left them, in one
// HTML table written to raportzlecen.htm in the program folder and handed to the shell to be
// shown or printed.
#include <functional>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "reports/HtmlOutput.h"

using reports::HtmlWriter;

namespace {

const QString kPlik = QStringLiteral("raportzlecen.htm");

const QString& kL = reports::kCellLeft;
const QString& kC = reports::kCellCentre;
const QString kR = QStringLiteral("<td valign=top align=right><font size=1>");
const QString& kZ = reports::kCellEnd;

const char* const kTytulyKolumn[] = {"Lp.",         "Zlecenie", "Rok",    "Zleceniodawca", "Adres",
                                     "NIP / Regon", "Przyjęto", "Wydano", "Pobrano",       "Fakt/Rach"};

// The walk over the list: from its first row to its last, each row in turn the current one
// (without the work of a move to each row; the list's followers see only where it ends);
// `wiersz` gets the row's number from 1. The list is left on its last row.
void przejdzListe(platform::TQuery& q, const std::function<void(int)>& wiersz) {
    reports::ForEachListRow(q, [&](int row) { wiersz(row + 1); });
}

void wierszZlecenia(HtmlWriter& out, const TRepertoriumTlumacza& w, const platform::TQuery& q, int n) {
    auto pole = [&q](const char* nazwa) {
        return q.FieldByName(QString::fromLatin1(nazwa)).AsString().toHtmlEscaped();
    };
    const QString kwota = w.Kwota(q.FieldByName(QStringLiteral("DoZaplaty")).AsString()).toHtmlEscaped();
    out << "<tr>" << kL + QString::number(n) + "</font></td>" << kL + pole("Zlecenie") + kZ << kL + pole("Rok") + kZ
        << kL + pole("Nazwisko") + kZ
        << kL + pole("Ulica") + ' ' + pole("Dom") + ' ' + pole("Lokal") + "<BR>" + pole("KodPocztowy") + ' ' +
               pole("Miejscowosc") + kZ
        << kL + "NIP:" + pole("NIP") + "<BR>Regon:" + pole("Regon") + kZ << kC + pole("DataPrzyjecia") + kZ
        << kC + pole("DataWydania") + kZ << kR + kwota + kZ << kC + pole("Faktura") + kZ << "</tr>";
}

// Writes the report of the order list to the file at `sciezka`; true when the whole report was
// written.
bool budujRaport(TRepertoriumTlumacza& w, const QString& sciezka) {
    return reports::WriteHtmlFile(sciezka, [&](HtmlWriter& out) {
        out << "<html>"
            << "<head>"
            << "<meta http-equiv=Content-Language content=pl>"
            << "<meta http-equiv=Content-Type content=text/html; charset=windows-1250>"
            << "<title>Raport z programu Travenko</title>"
            << "</head>"
            << "<body topmargin=0 leftmargin=0>";
        out << "<table border=1 cellspacing=0 cellpadding=0 bordercolorlight=#000000 bordercolordark=#FFFFFF>"
            << "<tr><td colspan=10><p align=center><b><font size=2>ZLECENIA TŁUMACZA PRZYSIĘGŁEGO</font></b></td></tr>";
        out << "<tr>";
        for (const char* tytul : kTytulyKolumn) out << "<td><font size=1>" + QString::fromUtf8(tytul) + "</font></td>";
        out << "</tr>";
        out << "<tr>";
        for (int k = 1; k <= 10; ++k)
            out << "<td align=center><font size=1><b>" + QString::number(k) + "</b></font></td>";
        out << "</tr>";
        platform::TQuery& q = *w.QZlecenia;
        przejdzListe(q, [&](int n) { wierszZlecenia(out, w, q, n); });
        out << "</table>"
            << "</body>"
            << "</html>";
    });
}

// Builds the report and hands it to the shell with the command's verb. A report that could not
// be written whole (the build has shown its "File Error" box) is not handed on.
void raportZlecen(TRepertoriumTlumacza& w, const QString& verb) {
    const QString folder = app::programFolder();
    const QString sciezka = folder + kPlik;
    if (!budujRaport(w, sciezka)) return;
    platform::Services::shell().ShellExecute(&w, verb, sciezka, QString(), folder, platform::SW_RESTORE);
}

} // namespace

void TRepertoriumTlumacza::BudujRaportZlecenHTM_3(const QString& Sciezka) { budujRaport(*this, Sciezka); }

void TRepertoriumTlumacza::RaportZlecenPokazClick() { raportZlecen(*this, QStringLiteral("open")); }

void TRepertoriumTlumacza::RaportZlecenDrukujClick() { raportZlecen(*this, QStringLiteral("print")); }
