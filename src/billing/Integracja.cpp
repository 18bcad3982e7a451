// The ledger integration: issuing through the invoicing module, and the settings of the
// integration on the settings page (group "Parametry").
#include "billing/Integracja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringEncoder>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Module.h"
#include "platform/Registry.h"
#include "platform/Tag.h"

namespace billing {

namespace {

const QString kRejestr = QStringLiteral("RepertoriumDB");
const QString kKsiegi = QStringLiteral("DatabaseInterfaceDB");

using FunkcjaModulu = int (*)(int, const char*);

// The span in which ASK reads the ledger database: DatabaseInterface is open and ASK points at
// it (otworzKsiegi). Leaving the span, however it is left, closes ASK, points it and the
// statement runner back at the register database and closes DatabaseInterface. The guard is
// in place before the database is opened, so a connection that cannot be opened still leaves
// ASK on the register database.
struct TKsiegiGuard {
    TRepertoriumTlumacza& w;
    ~TKsiegiGuard() {
        w.ASK->Close();
        w.ASK->DatabaseName = kRejestr;
        w.SQL->DatabaseName = kRejestr;
        w.DatabaseInterface->Close();
    }
};

void otworzKsiegi(TRepertoriumTlumacza& w) {
    w.ASK->Close();
    w.ASK->DatabaseName = kKsiegi;
    w.DatabaseInterface->Open();
}

// Reads one statement's first row into ASK.
void czytaj(TRepertoriumTlumacza& w, const QString& statement) {
    w.ASK->Close();
    w.ASK->SQL.Clear();
    w.ASK->SQL.Add(statement);
    w.ASK->Open();
}

void wykonaj(TRepertoriumTlumacza& w, const QString& database, int slot, const QStringList& lines) {
    w.SQL->DatabaseName = database;
    platform::TStrings& s = w.SQL->Slot(slot);
    s.Clear();
    for (const QString& l : lines) s.Add(l);
    w.SQL->ExecSQL(slot);
}

// The client's id in the ledger as the register holds it now (below 1: not copied yet).
qint64 idKlientaWKsiegach(TRepertoriumTlumacza& w, qint64 idKlient) {
    w.ASK->DatabaseName = kRejestr;
    czytaj(w, QStringLiteral("SELECT Id_Klient_Primary FROM Klient WHERE Id_Klient=") + data::sqlInt(idKlient));
    const qint64 id = w.ASK->FieldByName(QStringLiteral("Id_Klient_Primary")).AsLargeInt();
    w.ASK->Close();
    return id;
}

// The INSERT of the order's client into the ledger, with the register's id.
template <typename Krok>
void wstawKlienta(TRepertoriumTlumacza& w, const platform::TQuery* z, qint64 idKlient, Krok& krok) {
    w.ASK->Close();
    QStringList wartosci;
    for (const char* pole : {"Nazwisko", "Nip", "Regon", "Kraj", "Miejscowosc", "KodPocztowy", "Ulica", "Dom", "Lokal",
                             "Telefon", "Fax", "Email", "OsobaKontaktowa"})
        wartosci << data::sqlText(z->FieldByName(QString::fromLatin1(pole)).AsString());
    wartosci << data::sqlInt(idKlient);
    wykonaj(w, kKsiegi, 1,
            {QStringLiteral("INSERT INTO Klient"),
             QStringLiteral("(Nazwisko, NIP, REGON, Kraj, Miejscowosc, KodPocztowy, Ulica, Dom, Lokal, Telefon, "
                            "Fax, Email, OsobaKontaktowa,Id_Klient_Primary)"),
             QStringLiteral("VALUES (") + wartosci.join(QLatin1Char(',')) + QLatin1Char(')')});
    krok("klient wstawiony | ");
}

// Copies the order's client into the ledger and notes the ledger's id in the register. The
// register's id is written only once the ledger has committed the client, in a register
// transaction of its own: a ledger commit that fails leaves both databases as they were, so
// the register never holds an id that the ledger may hand to another client. A client that the
// ledger already holds under this register id (copied by a run that ended after the ledger's
// commit and before the register's) is not copied again: his id is noted.
template <typename Krok>
qint64 kopiujKlienta(TRepertoriumTlumacza& w, const platform::TQuery* z, qint64 idKlient, Krok&& krok) {
    qint64 id = 0;
    {
        TKsiegiGuard guard{w};
        otworzKsiegi(w);
        platform::TTransaction ksiegi(w.DatabaseInterface);
        const QString wKsiegach =
            QStringLiteral("SELECT Id_Klient FROM Klient WHERE Id_Klient_Primary=") + data::sqlInt(idKlient);
        czytaj(w, wKsiegach);
        const bool skopiowany = !w.ASK->IsEmpty();
        if (!skopiowany) wstawKlienta(w, z, idKlient, krok);
        krok("wyszukaj id_klient | ");
        if (!skopiowany) czytaj(w, wKsiegach);
        if (w.ASK->IsEmpty())
            throw platform::DatabaseError(
                QStringLiteral("Klient skopiowany do bazy KPiR nie został w niej odnaleziony (Id_Klient_Primary=%1).")
                    .arg(idKlient));
        id = w.ASK->FieldByName(QStringLiteral("Id_Klient")).AsLargeInt();
        w.ASK->Close();
        krok("id_klient znaleziony | ");
        ksiegi.Commit();
    }
    krok("zapisz id_klient_primary | ");
    platform::TTransaction rejestr(kRejestr);
    wykonaj(w, kRejestr, 0,
            {QStringLiteral("UPDATE Klient SET id_Klient_Primary=") + data::sqlInt(id),
             QStringLiteral("WHERE Id_Klient=") + data::sqlInt(idKlient)});
    rejestr.Commit();
    krok("zapisano id_klient_primary | ");
    return id;
}

// Writes the order's items into the exchange file. The file is written afresh: what an earlier
// call left in it (an Id_faktura of another document above all) is gone, so that what is read
// back after the call is the module's answer to this call only.
void zbudujPlikWymiany(TRepertoriumTlumacza& w, const QString& plik, bool faktura, qint64 idDokumentu, int idRodzaju,
                       qint64 idZlecenie) {
    platform::TQuery* q = w.QRachunki;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral(
        "SELECT Jezyk.Skrot, Kategoria.Kategoria, Repertorium.Numer,Repertorium.Rok,Repertorium.DokumentInstytucja, "
        "Repertorium.PisemneLiczbaStron, Repertorium.PobraneWynagrodzenie,Repertorium.PobraneWynagrodzenieJednostkowe,"
        "Repertorium.UstneMiejsce,Repertorium.UstneZakres,Repertorium.UstneCzasTrwania"));
    q->SQL.Add(QStringLiteral("FROM Jezyk, Kategoria, Repertorium"));
    q->SQL.Add(QStringLiteral("WHERE Repertorium.Id_Kategoria = Kategoria.Id_Kategoria"));
    q->SQL.Add(QStringLiteral("AND Repertorium.Id_Jezyk = Jezyk.Id_Jezyk"));
    q->SQL.Add(QStringLiteral("AND Repertorium.Skreslone=false"));
    q->SQL.Add(QStringLiteral("AND Repertorium.Id_Zlecenie=") + data::sqlInt(idZlecenie));
    q->SQL.Add(QStringLiteral("ORDER BY Repertorium.Id_Repertorium"));
    TZamknijZapytanie zamknij{q};
    q->Open();

    if (platform::FileGetAttr(plik) != -1 && !platform::DeleteFile(plik))
        throw platform::FileError(QStringLiteral("Nie można usunąć starego pliku wymiany %1.").arg(plik));
    platform::TIniChanges zmiany; // the file is written once, when it is complete
    platform::TIniFile ini(plik);
    const QString rachunek = QStringLiteral("Rachunek");
    ini.WriteString(rachunek, QStringLiteral("DataWystawienia"), platform::DateToStr(platform::Date()));
    ini.WriteString(rachunek, QStringLiteral("Numer"), QString());
    ini.WriteString(rachunek, QStringLiteral("Uwagi"), QString());
    ini.WriteInteger(rachunek, QStringLiteral("Pozycje"), q->RecordCount());
    if (faktura) ini.WriteString(rachunek, QStringLiteral("Id_faktura"), data::sqlInt(idDokumentu));
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++n;
        const QString s = QStringLiteral("Pozycja_") + QString::number(n);
        auto tekst = [q](const char* pole) { return q->FieldByName(QString::fromLatin1(pole)).AsString(); };
        ini.WriteInteger(s, QStringLiteral("Lp"), n);
        ini.WriteInteger(s, QStringLiteral("Id_Rodzaj"), idRodzaju);
        ini.WriteString(s, QStringLiteral("Towar"), tekst("Kategoria"));
        ini.WriteString(s, QStringLiteral("Cena_Jedn"), tekst("PobraneWynagrodzenieJednostkowe"));
        ini.WriteString(s, QStringLiteral("Ilosc"), tekst("PisemneLiczbaStron"));
        ini.WriteString(s, QStringLiteral("Jedn_Miary"), QStringLiteral("str."));
        ini.WriteString(s, QStringLiteral("Cena_Netto"), tekst("PobraneWynagrodzenie"));
        ini.WriteString(s, QStringLiteral("Stawka_Vat"), QString());
        ini.WriteString(s, QStringLiteral("Wartosc_Vat"), QString());
        ini.WriteString(s, QStringLiteral("Cena_Brutto"), QString());
    }
    zmiany.Commit();
}

// The module while one command runs: unloaded when the command ends, whichever way.
struct TModul {
    TRepertoriumTlumacza& w;
    ~TModul() {
        if (w.UchwytBiblioteki) platform::FreeLibrary(w.UchwytBiblioteki);
        w.UchwytBiblioteki = nullptr;
    }
};

} // namespace

TLogKrokow::TLogKrokow(const QString& path) : m_file(path) {
    QFile::remove(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw platform::fileNotWritten(path, m_file.errorString());
}

void TLogKrokow::Dopisz(const QString& text) {
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    if (m_file.write(bytes) != bytes.size()) throw platform::fileNotWritten(m_file.fileName(), m_file.errorString());
}

void WystawPrzezModul(TRepertoriumTlumacza& w, bool faktura, TLogKrokow* log) {
    auto krok = [log](const char* text) {
        if (log) log->Dopisz(QString::fromUtf8(text));
    };
    platform::TQuery* z = w.QZlecenia;
    const qint64 idZlecenie = z->FieldByName(QStringLiteral("Id_Zlecenie")).AsLargeInt();
    const qint64 idKlient = z->FieldByName(QStringLiteral("Id_Klient")).AsLargeInt();

    // The module's folder is read first: without it the exchange file and the module would be
    // looked for in the root folder, so the command ends before anything is written.
    QString folderModulu;
    {
        platform::TRegistry reg;
        reg.OpenKey(kKluczModulu, true);
        folderModulu = reg.ReadString(QStringLiteral("Path"));
    }
    if (folderModulu.trimmed().isEmpty())
        throw platform::Error(QStringLiteral("Nie ustawiono folderu modułu fakturowania: wartość Path w kluczu "
                                             "HKEY_LOCAL_MACHINE\\%1 jest pusta.")
                                  .arg(kKluczModulu));

    // Step 2: whether the client was copied is read afresh, so a second try after a failed
    // one never copies the client again.
    qint64 idKlientaKsiegi = idKlientaWKsiegach(w, idKlient);
    if (idKlientaKsiegi < 1) {
        krok("wstaw klienta do bazy | ");
        idKlientaKsiegi = kopiujKlienta(w, z, idKlient, krok);
    } else {
        krok("istnieje id_klient_primary | ");
    }

    // Step 3 (the module's folder is read above).
    int idRodzaju = 0;
    {
        platform::TRegistry reg;
        reg.OpenKey(app::kProgramKey, true);
        idRodzaju = reg.ReadInteger(QStringLiteral("Id_RodzajKsiegowania"));
    }
    krok("buduj ini | ");

    // Steps 4 and 5.
    const QString plikWymiany = folderModulu + QLatin1Char('/') + kPlikWymiany;
    const qint64 idDokumentu = z->FieldByName(QStringLiteral("Id_Zlecenie_Primary")).AsLargeInt();
    zbudujPlikWymiany(w, plikWymiany, faktura, idDokumentu, idRodzaju, idZlecenie);
    krok("zbudowano ini | ");
    krok("wczytaj dll | ");

    // Step 6.
    TModul modul{w};
    const QString plikModulu = folderModulu + QLatin1Char('/') + kPlikModulu;
    w.UchwytBiblioteki = platform::LoadLibrary(plikModulu);
    if (!w.UchwytBiblioteki)
        throw platform::Error(
            QStringLiteral("Nie można wczytać modułu fakturowania %1.\n%2").arg(plikModulu, platform::ModuleError()));

    // Step 7: an issued document is edited, else a new one is issued for the ledger's client.
    const bool edycja = idDokumentu > 0;
    const char* nazwa =
        faktura ? (edycja ? "WystawFaktureEdit" : "WystawFakture") : (edycja ? "WystawRachunekEdit" : "WystawRachunek");
    auto funkcja = reinterpret_cast<FunkcjaModulu>(platform::GetProcAddress(w.UchwytBiblioteki, nazwa));
    if (!funkcja)
        throw platform::Error(
            QStringLiteral("Moduł fakturowania %1 nie ma funkcji %2.").arg(plikModulu, QString::fromLatin1(nazwa)));
    const QByteArray sciezka = QFile::encodeName(plikWymiany);
    const int wynik = funkcja(int(edycja ? idDokumentu : idKlientaKsiegi), sciezka.constData());
    krok("Koniec");

    // Step 8.
    if (wynik != 0) {
        QString numer;
        int idFaktury = 0;
        {
            platform::TIniFile ini(plikWymiany);
            numer = ini.ReadString(QStringLiteral("Rachunek"), QStringLiteral("Numer"), QString());
            idFaktury = ini.ReadInteger(QStringLiteral("Rachunek"), QStringLiteral("Id_faktura"), 0);
        }
        wykonaj(w, kRejestr, 0,
                {QStringLiteral("UPDATE Zlecenie"),
                 QStringLiteral("SET Faktura=") + data::sqlText(numer) + QStringLiteral(", Id_Zlecenie_Primary=") +
                     data::sqlInt(idFaktury),
                 QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(idZlecenie)});
        z->Close();
        z->Open();
    }
    // Step 9: TModul unloads the module.
}

} // namespace billing

// ---- settings page, group "Parametry" -------------------------------------------------------

void TRepertoriumTlumacza::IntegracjaKPiRClick() {
    // Step 1.
    const bool wlaczona = IntegracjaKPiR->isChecked();
    for (QWidget* c : std::initializer_list<QWidget*>{LRodzaj, Rodzaj, iRachunki, iFaktury}) c->setEnabled(wlaczona);
    // Step 2. Switched off by the user, the setting follows; while the settings page loads
    // what is stored, nothing is written back.
    if (!wlaczona) {
        Rodzaj->clear();
        if (platform::tag(Ustawienia) == 0) {
            platform::TRegistry reg;
            reg.OpenKey(app::kProgramKey, true);
            reg.WriteBool(QStringLiteral("IntegracjaKPiR"), false);
        }
        for (QAction* a : {WystawFakture, WystawRachunek, WystawFakture1, WystawRachunek1}) a->setVisible(true);
        return;
    }
    // Step 3.
    WystawFakture->setVisible(iFaktury->isChecked());
    WystawFakture1->setVisible(iFaktury->isChecked());
    WystawRachunek->setVisible(iRachunki->isChecked());
    WystawRachunek1->setVisible(iRachunki->isChecked());
    // Step 4.
    billing::TKsiegiGuard guard{*this};
    billing::otworzKsiegi(*this);
    ASK->SQL.Clear();
    ASK->SQL.Add(QStringLiteral("SELECT * FROM Rodzaj WHERE Rodzaj_KP='P'"));
    if (iFaktury->isChecked()) ASK->SQL.Add(QStringLiteral("AND Rodzaj_Dokument='F'"));
    if (iRachunki->isChecked()) ASK->SQL.Add(QStringLiteral("AND Rodzaj_Dokument='R'"));
    // Step 5: the items and the ids behind them, no item chosen.
    Rodzaj->clear();
    ASK->Open();
    IdRodzajowKsiegowania.assign(size_t(ASK->RecordCount()), 0);
    int i = 0;
    for (ASK->First(); !ASK->Eof(); ASK->Next(), ++i) {
        Rodzaj->addItem(ASK->FieldByName(QStringLiteral("Rodzaj")).AsString());
        IdRodzajowKsiegowania[size_t(i)] = ASK->FieldByName(QStringLiteral("id_Rodzaj")).AsInteger();
    }
    Rodzaj->setCurrentIndex(-1);
    // Step 6: the guard closes ASK and the ledger and points ASK back at the register.
}

void TRepertoriumTlumacza::RodzajChange() {
    const int i = Rodzaj->currentIndex();
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    reg.WriteInteger(QStringLiteral("Id_RodzajKsiegowania"),
                     i >= 0 && i < int(IdRodzajowKsiegowania.size()) ? IdRodzajowKsiegowania[size_t(i)] : 0);
    reg.WriteString(QStringLiteral("RodzajKsiegowania"), Rodzaj->currentText());
    reg.WriteBool(QStringLiteral("iFaktury"), iFaktury->isChecked());
    reg.WriteBool(QStringLiteral("iRachunki"), iRachunki->isChecked());
    reg.WriteBool(QStringLiteral("IntegracjaKPiR"), IntegracjaKPiR->isChecked());
}
