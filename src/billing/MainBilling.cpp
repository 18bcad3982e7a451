// The commands "Wystaw rachunek" and "Wystaw fakturę VAT" of the main window: the bill or the
// invoice of the current order of the order list, through the program's own dialog TRachunki
// or, while the setting IntegracjaKPiR is on, through the invoicing module.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "billing/Integracja.h"
#include "billing/URachunki.h"
#include "data/SqlText.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Registry.h"
#include "platform/Services.h"

namespace {

// Shared body of both commands; faktura chooses invoice or bill. The integration switch and the
// folder come from the program's registry key. With the integration on, the module does all the
// work and the dialog below is never filled or shown.
void wystaw(TRepertoriumTlumacza& w, bool faktura) {
    // Step 1. The invoice starts its trace whatever the setting; the dialog adds nothing to it.
    bool integracja = false;
    QString folder;
    {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        integracja = reg.ReadBool(QStringLiteral("IntegracjaKPiR"));
        folder = reg.ReadString(QStringLiteral("Path"));
    }
    std::optional<billing::TLogKrokow> log;
    if (faktura) {
        // The stored Path is joined to "Log.txt" as it is, with no separator added.
        log.emplace(folder + QStringLiteral("Log.txt"));
        // The first entry is today's date followed by " | ", the same separator that ends each
        // module step.
        log->Dopisz(platform::DateToStr(platform::Date()) + QStringLiteral(" | "));
    }
    if (integracja) {
        // Only the invoice passes a log; a bill passes nullptr. The optional closes the log file
        // when this function returns or throws.
        billing::WystawPrzezModul(w, faktura, log ? &*log : nullptr);
        return;
    }

    TRachunki* r = Rachunki;
    platform::TQuery* z = w.QZlecenia;
    auto pole = [z](const char* name) { return z->FieldByName(QString::fromLatin1(name)).AsString(); };
    // Attaches both grids to QRachunki and sets the date format before the query is filled and
    // opened below.
    r->PodlaczPozycje(w.QRachunki);
    // Step 2.
    r->setWindowTitle(faktura ? QStringLiteral("FAKTURA VAT") : QStringLiteral("RACHUNEK"));
    r->FR->setText(faktura ? QStringLiteral("FAKTURA VAT NR") : QStringLiteral("RACHUNEK NR"));
    // Step 3.
    const int rodzaj = z->FieldByName(QStringLiteral("Rodzaj")).AsInteger();
    // 1 means written translation and 2 oral. Any other kind keeps the label, but step 7 then
    // throws before the dialog is shown.
    if (rodzaj == 1) r->Etykieta->setText(QStringLiteral("Tłumaczenie dokumentów:"));
    else if (rodzaj == 2) r->Etykieta->setText(QStringLiteral("Tłumaczenie ustne:"));
    // Step 4.
    platform::setTextAndCall(r->Numer, pole("Faktura"), [r] { r->NumerChange(); });
    r->DT->setDate(platform::Date());
    // Step 5.
    r->Nazwisko->setText(pole("Nazwisko"));
    // Example: "00-950 Warszawa; Polna  5  2". There is one space after the postal code, "; "
    // before the street, and two spaces before the house and the flat.
    r->Adres->setText(pole("KodPocztowy") + QStringLiteral(" ") + pole("Miejscowosc") + QStringLiteral("; ") +
                      pole("Ulica") + QStringLiteral("  ") + pole("Dom") + QStringLiteral("  ") + pole("Lokal"));
    r->Nip->setText(pole("Nip"));
    r->Zlecenie->setText(pole("Zlecenie") + QStringLiteral("/") + pole("Rok"));
    r->DataZlecenia->setText(pole("DataPrzyjecia"));
    // Koszt shows DoZaplaty as an amount. PVatChange computes the tax from the same field, so both
    // stay in step.
    r->Koszt->setText(data::Kwota(pole("DoZaplaty")));
    // Step 6.
    r->PokazVat(faktura);
    // Recomputes the tax and gross amounts for the rate left in PVat from the last use. A bill
    // hides those fields, so nothing is computed for it.
    if (faktura) r->PVatChange();
    // Step 7: the order's entries that are not struck out, in the order of their entries.
    platform::TQuery* q = w.QRachunki;
    q->Close();
    q->SQL.Clear();
    const QString idZlecenia = data::sqlInt(z->FieldByName(QStringLiteral("Id_Zlecenie")).AsLargeInt());
    if (rodzaj == 1) {
        r->DBGridUstne->hide();
        r->DBGridPisemne->show();
        q->SQL.Add(
            QStringLiteral("SELECT Jezyk.Skrot, Kategoria.Kategoria, Repertorium.Numer,Repertorium.Rok,"
                           "Repertorium.DokumentInstytucja,Repertorium.PisemneLiczbaStron,"
                           "Repertorium.PobraneWynagrodzenie"));
        q->SQL.Add(QStringLiteral("FROM Jezyk, Kategoria, Repertorium"));
        q->SQL.Add(QStringLiteral("WHERE Repertorium.Id_Kategoria = Kategoria.Id_Kategoria"));
        q->SQL.Add(QStringLiteral("AND Repertorium.Id_Jezyk = Jezyk.Id_Jezyk"));
        q->SQL.Add(QStringLiteral("AND Repertorium.Skreslone=false"));
        q->SQL.Add(QStringLiteral("AND Repertorium.Id_Zlecenie=") + idZlecenia);
        q->SQL.Add(QStringLiteral("ORDER BY Repertorium.Id_Repertorium"));
    } else if (rodzaj == 2) {
        r->DBGridPisemne->hide();
        r->DBGridUstne->show();
        q->SQL.Add(
            QStringLiteral("SELECT Repertorium.UstneZakres, Repertorium.Numer, Repertorium.Rok, "
                           "Repertorium.UstneMiejsce, Repertorium.UstneCzasTrwania,"));
        q->SQL.Add(QStringLiteral("Repertorium.PobraneWynagrodzenie"));
        q->SQL.Add(QStringLiteral("FROM Repertorium"));
        q->SQL.Add(QStringLiteral("WHERE Repertorium.Skreslone=false"));
        q->SQL.Add(QStringLiteral("AND Repertorium.Id_Zlecenie=") + idZlecenia);
        q->SQL.Add(QStringLiteral("ORDER BY Repertorium.Id_Repertorium"));
    } else {
        // Thrown before the query is opened, so the dialog is never shown for such an order.
        throw platform::DatabaseError(
            QStringLiteral("Dla zlecenia tego rodzaju nie wystawia się rachunku ani faktury."));
    }
    // Step 8.
    billing::TZamknijZapytanie zamknij{q};
    q->Open();
    // Blocks until the dialog is closed. BudujVat walks QRachunki while it is still open.
    platform::Services::messages().ExecModal(r);
}

} // namespace

// Bill.
void TRepertoriumTlumacza::WystawRachunekClick() { wystaw(*this, false); }

// Invoice.
void TRepertoriumTlumacza::WystawFaktureClick() { wystaw(*this, true); }
