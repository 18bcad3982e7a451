#pragma once
// The fixture of the billing tests: a register with the translator's particulars, a client
// (not yet in the ledger), two categories, two kinds of translation and four orders of the
// current year: a written one (three entries billed, one struck out, one without pages), an
// oral one (two entries), a refusal and a written one whose entries are all struck out. The
// program is started and shows the order list. Helpers pick an order in the list and run
// the bill and invoice commands from the menu "Rozliczenia" as the user does.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStringDecoder>
#include <QTabWidget>
#include <ostream>
#include "app/URepertorium.h"
#include "billing/URachunki.h"
#include "support/AppFixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace billingtest {

// Order ids of the fixture.
constexpr int kPisemne = 1;
constexpr int kUstne = 2;
constexpr int kOdmowa = 3;
constexpr int kSkreslone = 4;
constexpr int kKlient = 1;

class BillingFixture : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec(
            QStringLiteral("UPDATE Tlumacz SET KorespondencjaFirma='Biuro Tłumaczeń „Słowo” Anna Żak', "
                           "KorespondencjaKodPocztowy='30-001', KorespondencjaMiejscowosc='Kraków', "
                           "KorespondencjaAdres='ul. Długa 5', KorespondencjaNIP='676-000-11-22'"));
        exec(QStringLiteral(
            "INSERT INTO Klient (Id_Klient, Nazwisko, NIP, REGON, Kraj, Miejscowosc, KodPocztowy, Ulica, Dom, Lokal, "
            "Telefon, Fax, Email, OsobaKontaktowa) VALUES (1, 'Kowalski & Syn Sp. z o.o.', '123-456-78-90', "
            "'123456785', 'Polska', 'Łódź', '90-001', 'Piotrkowska', '12', '3', '42 123', '42 124', "
            "'biuro@kowalski.pl', 'Jan O''Brien')"));
        exec(QStringLiteral(
            "INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia'), (2, 'Dyplom')"));
        exec(
            QStringLiteral("INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest) VALUES "
                           "(1, 'EN-PL', 'angielski', 'polski'), (2, 'DE-PL', 'niemiecki', 'polski')"));
        exec(QStringLiteral(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, DoZaplaty, "
            "Faktura) VALUES "
            "(1, 1, 1, 5, 2026, '2026-12-01', '2026-12-04', 151, 'R/5/2026'), "
            "(2, 1, 2, 6, 2026, '2026-12-03', '2026-12-03', 112.5, NULL), "
            "(3, 1, 3, 7, 2026, '2026-12-05', '2026-12-05', 0, NULL), "
            "(4, 1, 1, 8, 2026, '2026-12-06', '2026-12-07', 0, NULL)"));
        exec(QStringLiteral(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, "
            "Czynnosc, DokumentInstytucja, PisemneLiczbaStron, PobraneWynagrodzenieJednostkowe, PobraneWynagrodzenie, "
            "Skreslone, Zamkniete) VALUES "
            "(11, 1, 2, 1, 1, 21, 2026, 21, 0, 'Uniwersytet Łódzki', 3, 33.33, 100, 0, 1), "
            "(12, 1, 1, 2, 1, 22, 2026, 22, 0, 'USC Bonn', 2, 25.25, 50.5, 0, 1), "
            "(13, 1, 1, 1, 1, 23, 2026, 23, 0, 'USC Kraków', 4, 10, 40, 1, 1), "
            "(14, 1, 1, 1, 1, 24, 2026, 24, 0, 'USC Gdańsk', 0, 0, 0.5, 0, 1), "
            "(17, 4, 1, 1, 1, 27, 2026, 27, 0, 'USC Opole', 1, 10, 10, 1, 1)"));
        exec(QStringLiteral(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Czynnosc, UstneMiejsce, "
            "UstneZakres, UstneCzasTrwania, PobraneWynagrodzenie, Skreslone, Zamkniete) VALUES "
            "(15, 2, 2, 25, 2026, 25, 4, 'Sąd Okręgowy w Krakowie', 'Rozprawa <karna>', '2,5', 12.5, 0, 1), "
            "(16, 2, 2, 26, 2026, 26, 4, 'Notariusz', 'Akt notarialny', '1', 100, 0, 1)"));
        exec(
            QStringLiteral("INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, "
                           "Czynnosc, OdmowaPrzyczyna) VALUES (18, 3, 3, 28, 2026, 28, 5, 'Brak oryginału')"));
    }

    void start() {
        startProgram();
        main->System->setCurrentWidget(main->Zlecenia);
        settle();
    }

    // Rereads the order list (as a change of the period does) and makes the order current.
    void pickOrder(int id) {
        main->ROKClick();
        platform::TQuery* q = main->QZlecenia;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("Id_Zlecenie")).AsInteger() == id) return;
        ADD_FAILURE() << "order " << id << " is not in the list";
    }

    // Opens the menu "Rozliczenia" and clicks its item, as the user does.
    void issue(bool invoice) {
        emit main->MenuRozliczenia->aboutToShow();
        QAction* item = invoice ? main->WystawFakture : main->WystawRachunek;
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        settle();
    }

    // Runs the command with the dialog driven by `script`.
    void issueWith(bool invoice, std::function<void(TRachunki*)> script) {
        messages->expectModal(QStringLiteral("TRachunki"),
                              [script](QDialog* d) { script(static_cast<TRachunki*>(d)); });
        issue(invoice);
    }

    QByteArray readBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
        return f.readAll();
    }
    QString readText(const QString& path) {
        QStringDecoder decoder("windows-1250");
        return decoder.decode(readBytes(path));
    }
    QString expectedFile(const char* name) {
        return QStringLiteral(TRAVENKO_SOURCE_DIR "/tests/billing/expected/") + QString::fromLatin1(name);
    }
    QString faktura(int order) {
        return scalar(QStringLiteral("SELECT ifnull(Faktura, 'NULL') FROM Zlecenie WHERE Id_Zlecenie=%1").arg(order));
    }
};

} // namespace billingtest
