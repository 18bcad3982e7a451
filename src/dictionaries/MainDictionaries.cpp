// The dictionaries of the main window: clients (new, change, delete), the translator's
// particulars on the page Tlumacz, and on the page Ustawienia the document categories and the
// kinds of translation with their templates Data/Szablony/<Id_Jezyk>.doc.
#include <QCryptographicHash>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>
#include "app/ProgramKey.h"
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "orders/EntryFiles.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Shell.h"

using data::sqlInt;
using data::sqlText;
using platform::TQuery;

namespace {

const QString kOdpTak = QStringLiteral("1");
const QString kRodzajNieZapisany = QStringLiteral("Rodzaj tłumaczenia nie został zapisany.");

// The program folder (the registry value Path), ending with "/".
QString programFolder() { return platform::IncludeTrailingPathDelimiter(app::programFolder()); }

// The template of a kind of translation.
QString szablonRodzaju(const QString& folder, qint64 idJezyk) {
    return folder + QStringLiteral("Data/Szablony/") + QString::number(idJezyk) + QStringLiteral(".doc");
}

// The digest of the row of kind `id` as the register database holds it now (inside a
// transaction: as the transaction left it), `skrot` getting its short name; "" when there is no
// such row. It tells a start whether the command that recorded it committed its row.
QString wierszRodzaju(qint64 id, QString* skrot = nullptr) {
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa FROM Jezyk"));
    q.SQL.Add(QStringLiteral("WHERE Id_Jezyk=") + sqlInt(id));
    q.Open();
    QByteArray values;
    const bool found = !q.Eof();
    if (found) {
        for (const char* column : {"Skrot", "JezykSrc", "JezykDest", "Stawka", "StawkaIlosc", "StawkaZa"})
            values += q.FieldByName(QString::fromLatin1(column)).AsString().toUtf8() + '\0';
        if (skrot) *skrot = q.FieldByName(QStringLiteral("Skrot")).AsString();
    }
    q.Close();
    return found ? QString::fromLatin1(QCryptographicHash::hash(values, QCryptographicHash::Sha256).toHex())
                 : QString();
}

// The copies of kinds' templates that the program makes: "<Id_Jezyk>.doc.tmp-<letters and digits>".
const QRegularExpression& kopiaSzablonu() {
    static const QRegularExpression kopia(QStringLiteral("^([0-9]+)\\.doc\\.tmp-[0-9a-z]+$"));
    return kopia;
}

// Whether `f` names a copy of kind `id`'s template made by the program.
bool kopiaRodzaju(const orders::PendingFile& f, qint64 id) {
    if (f.kind != orders::PendingFile::Szablon || f.IdJezyk != id) return false;
    const QRegularExpressionMatch m = kopiaSzablonu().match(f.Plik);
    return m.hasMatch() && m.captured(1) == QString::number(id);
}

// The line of the record of file work that a start acts on for kind `id` whose row has the
// digest `wiersz`: of the lines naming a copy of its template, the latest one recorded for the
// row as it is (a later store of the kind records after an earlier one, and supersedes it);
// nullptr when there is none (no such row, or none of them was stored).
const orders::PendingFile* szablonDoUmieszczenia(const QList<orders::PendingFile>& zapisy, qint64 id,
                                                 const QString& wiersz) {
    const orders::PendingFile* ostatni = nullptr;
    if (wiersz.isEmpty()) return ostatni;
    for (const orders::PendingFile& f : zapisy)
        if (kopiaRodzaju(f, id) && f.Wiersz == wiersz) ostatni = &f;
    return ostatni;
}

// Stores kind `id`, whose row the open `transakcja` holds as the dialog gave it (`przed`: the
// digest of its row before, "" for a new kind), with its template replaced by a copy of
// `zrodlo` ("": the template stays as it is); `wybrany`: the user chose it as the reference
// document. The copy is made whole beside the template before the commit; one that cannot be
// made (the source cannot be read, a full disk, an I/O error, a folder that cannot be written)
// raises the platform's FileError naming the cause, so that nothing is stored. Putting it over
// the template is recorded before the commit and done after it: after an end at any instant the
// kind has its old row and template or its new ones, a start finishing the work of a committed
// row (TRepertoriumTlumacza::DokonczSzablony). A source that does not exist leaves the template
// as it is, and nothing is said. A template that an earlier store of the kind left for the next
// start is settled by this one: a template copied now supersedes it (its copy and its record go
// once this store is committed); without one it stays to be put in place, its record following
// the row as this store leaves it.
void zapiszZSzablonem(platform::TTransaction& transakcja, qint64 id, const QString& zrodlo, const QString& przed,
                      bool wybrany = true) {
    QList<orders::PendingFile> zapisy;
    QString why;
    if (!orders::readPendingFiles(zapisy, &why)) throw platform::FileError(why);
    QList<orders::PendingFile> wczesniejsze; // what earlier stores of the kind left in the record
    for (const orders::PendingFile& f : zapisy)
        if (f.kind == orders::PendingFile::Szablon && f.IdJezyk == id) wczesniejsze << f;
    const QString szablony = programFolder() + QStringLiteral("Data/Szablony/");
    const QString szablon = szablonRodzaju(programFolder(), id);
    QString kopia;
    if (!zrodlo.isEmpty()) {
        platform::CopyFault fault = platform::CopyFault::None;
        kopia = platform::CopyToTemporary(zrodlo, szablon, &why, &fault);
        if (kopia.isEmpty() && fault == platform::CopyFault::SourceUnreadable)
            throw platform::FileError(QStringLiteral("Nie udało się zapisać szablonu rodzaju tłumaczenia: nie można "
                                                     "odczytać %1\n%2\n"
                                                     "Sprawdź, czy ten plik można odczytać (jego uprawnienia i "
                                                     "uprawnienia jego folderów), a potem zapisz rodzaj ponownie.")
                                          .arg(wybrany ? QStringLiteral("wybranego dokumentu referencyjnego")
                                                       : QStringLiteral("szablonu domyślnego"),
                                               zrodlo),
                                      why);
        if (kopia.isEmpty() && fault != platform::CopyFault::SourceMissing)
            throw platform::FileError(QStringLiteral(
                                          "Nie udało się zapisać szablonu rodzaju tłumaczenia %1 (kopii pliku %2).\n"
                                          "Sprawdź, czy na dysku jest wolne miejsce i czy folder szablonów można "
                                          "zapisywać, a potem zapisz rodzaj ponownie.")
                                          .arg(szablon, zrodlo),
                                      why);
    }
    bool wMiejscu = false; // the copy is the template now, or waits for the next start
    const auto usunKopie = qScopeGuard([&] {
        if (!wMiejscu && !kopia.isEmpty()) platform::DeleteFile(kopia);
    });
    orders::PendingFileWork praca;
    const QString wiersz = wierszRodzaju(id);
    if (kopia.isEmpty()) {
        // The template waiting for the next start, if any, stays promised for the row as stored now.
        const orders::PendingFile* czeka = szablonDoUmieszczenia(wczesniejsze, id, przed);
        if (!czeka || czeka->Wiersz == wiersz ||
            platform::CheckFile(szablony + czeka->Plik) == platform::FileCheck::Missing) {
            transakcja.Commit();
            return;
        }
        const orders::PendingFile zapis = orders::PendingFile::szablon(int(id), czeka->Plik, wiersz);
        praca.announce({zapis});
        transakcja.Commit();
        praca.keep(zapis);
        praca.adopt(wczesniejsze);
        return;
    }
    const orders::PendingFile zapis = orders::PendingFile::szablon(int(id), platform::ExtractFileName(kopia), wiersz);
    praca.announce({zapis});
    transakcja.Commit();
    wMiejscu = true;
    // What waited for the next start is superseded by the template chosen now.
    for (const orders::PendingFile& f : wczesniejsze)
        if (kopiaRodzaju(f, id)) platform::DeleteFile(szablony + f.Plik);
    praca.adopt(wczesniejsze);
    if (platform::RenameOver(kopia, szablon, &why)) return;
    praca.keep(zapis);
    platform::Services::messages().MessageBox(
        QStringLiteral("Rodzaj tłumaczenia został zapisany, lecz jego nowego szablonu nie można umieścić w pliku\n%1\n"
                       "Program umieści go tam przy następnym uruchomieniu.\n%2")
            .arg(szablon, why),
        QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
}

bool hasCurrentRow(const TQuery* q) { return q && q->Active() && q->RecNo() >= 0; }

void reopen(TQuery* q) {
    q->Close();
    q->Open();
}

// A whole number typed into an edit; the platform's conversion error when it is none.
int wholeNumber(const QLineEdit* e) { return platform::StrToInt(e->text()); }

// The rate of TRodzajDodaj as SQL text, from its value in whole grosze.
QString stawkaSql(const TRodzajDodaj* d) {
    const qint64 grosze = qint64(wholeNumber(d->Stawka)) * 100 + wholeNumber(d->StawkaGr);
    return data::sqlAmount(grosze);
}

// The delete guard of the dictionaries: counts through `ask` (`count` gives the column Ile) the
// rows that still use the current row; none: runs `del` in slot 2 of `runner`, on the register
// database; otherwise shows `refusal` captioned "Uwaga" and deletes nothing. True when deleted.
bool usunNieuzywany(TQuery* ask, platform::TUpdateSQL* runner, const QStringList& count, const QStringList& del,
                    const QString& refusal) {
    ask->Close();
    ask->SQL.Clear();
    for (const QString& line : count) ask->SQL.Add(line);
    ask->Open();
    const bool unused = ask->FieldByName(QStringLiteral("Ile")).AsInteger() <= 0;
    if (unused) {
        runner->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = runner->Slot(2);
        s.Clear();
        for (const QString& line : del) s.Add(line);
        runner->ExecSQL(2);
    } else {
        platform::Services::messages().MessageBox(refusal, QStringLiteral("Uwaga"),
                                                  platform::MB_ICONERROR | platform::MB_OK);
    }
    ask->Close();
    return unused;
}

// One caption and one label bound to a column of `q`.
void boundRow(QFormLayout* form, QWidget* parent, TQuery* q, const QString& caption, const char* field) {
    auto* label =
        new platform::TDBText(parent, QStringLiteral("DB") + QString::fromLatin1(field), q, QString::fromLatin1(field));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, label);
}

} // namespace

// ---- the pages -----------------------------------------------------------------------------

void TRepertoriumTlumacza::BuildDictionaryPages() {
    // Page Tlumacz: four groups of labels over QTlumacz and the button "Zmień".
    auto* tLayout = new QVBoxLayout(Tlumacz);
    auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, Tlumacz);
        auto* form = new QFormLayout(box);
        tLayout->addWidget(box);
        return std::make_pair(box, form);
    };
    auto [osobowe, fOsobowe] = group(QStringLiteral("Dane osobowe:"));
    boundRow(fOsobowe, osobowe, QTlumacz, QStringLiteral("Imię:"), "Imie");
    boundRow(fOsobowe, osobowe, QTlumacz, QStringLiteral("Nazwisko:"), "Nazwisko");
    boundRow(fOsobowe, osobowe, QTlumacz, QStringLiteral("Data urodzenia:"), "DataUrodzenia");
    boundRow(fOsobowe, osobowe, QTlumacz, QStringLiteral("Miejsce urodzenia:"), "MiejsceUrodzenia");
    boundRow(fOsobowe, osobowe, QTlumacz, QStringLiteral("Obywatelstwo:"), "Obywatelstwo");
    auto [zamieszkanie, fZamieszkanie] = group(QStringLiteral("Adres zamieszkania"));
    boundRow(fZamieszkanie, zamieszkanie, QTlumacz, QStringLiteral("Adres:"), "ZamieszkanieAdres");
    boundRow(fZamieszkanie, zamieszkanie, QTlumacz, QStringLiteral("Kod pocztowy:"), "ZamieszkanieKodPocztowy");
    boundRow(fZamieszkanie, zamieszkanie, QTlumacz, QStringLiteral("Miejscowosc:"), "ZamieszkanieMiejscowosc");
    auto [firma, fFirma] = group(QStringLiteral("Dane firmy"));
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("Nazwa firmy:"), "KorespondencjaFirma");
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("NIP:"), "KorespondencjaNIP");
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("Adres:"), "KorespondencjaAdres");
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("Kod pocztowy:"), "KorespondencjaKodPocztowy");
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("Miejscowosc:"), "KorespondencjaMiejscowosc");
    boundRow(fFirma, firma, QTlumacz, QStringLiteral("E-mail:"), "KorespondencjaEmail");
    auto [agent, fAgent] = group(QStringLiteral("Identyfikator agenta"));
    boundRow(fAgent, agent, QTlumacz, QStringLiteral("Agent:"), "Agent");
    boundRow(fAgent, agent, QTlumacz, QStringLiteral("Email:"), "AgentEmail");
    auto* tButtons = new QHBoxLayout();
    SpeedButton9 = new QPushButton(QStringLiteral("Zmień"), Tlumacz);
    SpeedButton9->setObjectName(QStringLiteral("SpeedButton9"));
    tButtons->addWidget(SpeedButton9);
    tButtons->addStretch(1);
    tLayout->addLayout(tButtons);
    tLayout->addStretch(1);
    platform::on(SpeedButton9, &QPushButton::clicked, this, [this] { ZmienDaneTlumaczaClick(); });

    // Page Ustawienia: the two dictionaries' grids.
    auto* sLayout = new QVBoxLayout(UstawieniaSlowniki);
    sLayout->setContentsMargins(0, 0, 0, 0);
    GrupaKategorie = new QGroupBox(QStringLiteral("Kategorie dokumentów"), UstawieniaSlowniki);
    GrupaKategorie->setObjectName(QStringLiteral("GrupaKategorie"));
    auto* kLayout = new QVBoxLayout(GrupaKategorie);
    GKategoria = new platform::TDBGrid(GrupaKategorie, QStringLiteral("GKategoria"));
    GKategoria->setQuery(QKategorie);
    GKategoria->setColumns({{QStringLiteral("Kategoria"), QStringLiteral("Kategoria"), 260}});
    kLayout->addWidget(GKategoria);
    sLayout->addWidget(GrupaKategorie, 1);

    GrupaRodzaje = new QGroupBox(QStringLiteral("Rodzaje tłumaczeń"), UstawieniaSlowniki);
    GrupaRodzaje->setObjectName(QStringLiteral("GrupaRodzaje"));
    auto* rLayout = new QVBoxLayout(GrupaRodzaje);
    GJezyki = new platform::TDBGrid(GrupaRodzaje, QStringLiteral("GJezyki"));
    GJezyki->setQuery(QJezyki);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    GJezyki->setColumns({
        {QStringLiteral("Skrot"), QStringLiteral("Skrót"), 60},
        {QStringLiteral("JezykSrc"), QStringLiteral("Język źródlowy"), 110},
        {QStringLiteral("JezykDest"), QStringLiteral("Język docelowy"), 110},
        {QStringLiteral("Stawka"), QStringLiteral("Stawka"), 60, right},
        {QStringLiteral("StawkaIlosc"), QStringLiteral("Ilość"), 50, right},
        {QStringLiteral("StawkaZa"), QStringLiteral("Za"), 80},
    });
    rLayout->addWidget(GJezyki);
    sLayout->addWidget(GrupaRodzaje, 1);
}

// ---- clients -------------------------------------------------------------------------------

void TRepertoriumTlumacza::FNowyKlientClick() {
    const QString odp = NowyKlient->DodajKlienta(*SQL, {QStringLiteral("1"), QStringLiteral("2")});
    if (odp != QLatin1String("1") && odp != QLatin1String("2")) return;
    reopen(QKlient);
    QKlient->Last();
    if (odp == QLatin1String("2")) FunkcjeNoweZlecenieClick();
}

void TRepertoriumTlumacza::FZmienDaneKlientaClick() {
    if (!hasCurrentRow(QKlient)) return;
    const qint64 id = QKlient->FieldByName(QStringLiteral("id_klient")).AsLargeInt();
    auto field = [this](const char* name) { return QKlient->FieldByName(QString::fromLatin1(name)).AsString(); };
    NowyKlient->Nazwisko->setText(field("Nazwisko"));
    NowyKlient->Ulica->setText(field("Ulica"));
    NowyKlient->Dom->setText(field("Dom"));
    NowyKlient->Lokal->setText(field("Lokal"));
    NowyKlient->KodPocztowy->setText(field("KodPocztowy"));
    NowyKlient->Miejscowosc->setText(field("Miejscowosc"));
    NowyKlient->Wojewodztwo->setText(field("Wojewodztwo"));
    NowyKlient->Kraj->setText(field("Kraj"));
    NowyKlient->Nip->setText(field("NIP"));
    NowyKlient->Regon->setText(field("REGON"));
    NowyKlient->OsobaKontaktowa->setText(field("OsobaKontaktowa"));
    NowyKlient->Uwagi->setPlainText(field("Uwagi"));
    NowyKlient->Telefon->setText(field("Telefon"));
    NowyKlient->Fax->setText(field("Fax"));
    NowyKlient->Email->setText(field("Email"));
    const TNowyKlient* d = NowyKlient;
    orders::shownUntilStored(NowyKlient, NowyKlient->Odp, QStringLiteral("Klient nie został zapisany."), [&] {
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(0);
        s.Clear();
        s.Add(QStringLiteral("UPDATE Klient"));
        s.Add(QStringLiteral("SET Nazwisko=") + sqlText(d->Nazwisko->text()) + QStringLiteral(",NIP=") +
              sqlText(d->Nip->text()) + QStringLiteral(",REGON=") + sqlText(d->Regon->text()) +
              QStringLiteral(",Kraj=") + sqlText(d->Kraj->text()) + QStringLiteral(",Miejscowosc=") +
              sqlText(d->Miejscowosc->text()) + QStringLiteral(",Wojewodztwo=") + sqlText(d->Wojewodztwo->text()) +
              QStringLiteral(",KodPocztowy=") + sqlText(d->KodPocztowy->text()) + QStringLiteral(",Ulica=") +
              sqlText(d->Ulica->text()) + QStringLiteral(",Dom=") + sqlText(d->Dom->text()) +
              QStringLiteral(",Lokal=") + sqlText(d->Lokal->text()) + QStringLiteral(",Telefon=") +
              sqlText(d->Telefon->text()) + QStringLiteral(",Fax=") + sqlText(d->Fax->text()) +
              QStringLiteral(",Email=") + sqlText(d->Email->text()) + QStringLiteral(",OsobaKontaktowa=") +
              sqlText(d->OsobaKontaktowa->text()) + QStringLiteral(","));
        s.Add(QStringLiteral("Uwagi=") + sqlText(d->Uwagi->toPlainText()));
        s.Add(QStringLiteral("WHERE Id_Klient=") + sqlInt(id));
        SQL->ExecSQL(0);
    });
    reopen(QKlient);
}

void TRepertoriumTlumacza::FUsunKlientaClick() {
    if (!hasCurrentRow(QKlient)) return;
    const qint64 id = QKlient->FieldByName(QStringLiteral("id_klient")).AsLargeInt();
    // Every order counts, placeholders of an order being entered included.
    usunNieuzywany(ASK, SQL,
                   {QStringLiteral("SELECT count(*) as Ile FROM Zlecenie"),
                    QStringLiteral("WHERE id_klient=") + sqlInt(id)},
                   {QStringLiteral("DELETE FROM Klient"), QStringLiteral("WHERE Id_Klient=") + sqlInt(id)},
                   QStringLiteral("Klienta nie można usunąc z listy, gdyż istnieją dla niego zlecenia."));
    reopen(QKlient);
}

// ---- the translator ------------------------------------------------------------------------

void TRepertoriumTlumacza::ZmienDaneTlumaczaClick() {
    TDaneTlumacza* d = DaneTlumacza;
    auto field = [this](const char* name) { return QTlumacz->FieldByName(QString::fromLatin1(name)).AsString(); };
    d->Imie->setText(field("Imie"));
    d->Nazwisko->setText(field("Nazwisko"));
    d->DataUrodzenia->setText(field("DataUrodzenia"));
    d->MiejsceUrodzenia->setText(field("MiejsceUrodzenia"));
    d->Obywatelstwo->setText(field("Obywatelstwo"));
    d->ZamieszkanieAdres->setText(field("ZamieszkanieAdres"));
    d->ZamieszkanieKodPocztowy->setText(field("ZamieszkanieKodPocztowy"));
    d->ZamieszkanieMiejscowosc->setText(field("ZamieszkanieMiejscowosc"));
    d->KorespondencjaFirma->setText(field("KorespondencjaFirma"));
    d->KorespondencjaNIP->setText(field("KorespondencjaNIP"));
    d->KorespondencjaAdres->setText(field("KorespondencjaAdres"));
    d->KorespondencjaKodPocztowy->setText(field("KorespondencjaKodPocztowy"));
    d->KorespondencjaMiejscowosc->setText(field("KorespondencjaMiejscowosc"));
    d->KorespondencjaEmail->setText(field("KorespondencjaEmail"));
    d->Agent->setText(platform::IntToStr(platform::StrToIntDef(field("Agent"), 0)));
    d->AgentEmail->setText(field("AgentEmail"));
    const qint64 id = QTlumacz->FieldByName(QStringLiteral("id_tlumacz")).AsLargeInt();
    auto line = [](const char* column, const QLineEdit* e) {
        return QString::fromLatin1(column) + QLatin1Char('=') + sqlText(e->text()) + QLatin1Char(',');
    };
    const QString odp = orders::shownUntilStored(d, d->Odp, QStringLiteral("Dane tłumacza nie zostały zapisane."), [&] {
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(0);
        s.Clear();
        s.Add(QStringLiteral("UPDATE Tlumacz SET Imie=") + sqlText(d->Imie->text()) + QLatin1Char(','));
        s.Add(line("Nazwisko", d->Nazwisko));
        s.Add(line("DataUrodzenia", d->DataUrodzenia));
        s.Add(line("MiejsceUrodzenia", d->MiejsceUrodzenia));
        s.Add(line("Obywatelstwo", d->Obywatelstwo));
        s.Add(line("ZamieszkanieAdres", d->ZamieszkanieAdres));
        s.Add(line("ZamieszkanieKodPocztowy", d->ZamieszkanieKodPocztowy));
        s.Add(line("ZamieszkanieMiejscowosc", d->ZamieszkanieMiejscowosc));
        s.Add(line("KorespondencjaFirma", d->KorespondencjaFirma));
        s.Add(line("KorespondencjaNIP", d->KorespondencjaNIP));
        s.Add(line("KorespondencjaEmail", d->KorespondencjaEmail));
        s.Add(line("KorespondencjaAdres", d->KorespondencjaAdres));
        s.Add(line("KorespondencjaKodPocztowy", d->KorespondencjaKodPocztowy));
        s.Add(line("KorespondencjaMiejscowosc", d->KorespondencjaMiejscowosc));
        s.Add(QStringLiteral("Agent=") + sqlInt(platform::StrToIntDef(d->Agent->text(), 0)) + QLatin1Char(','));
        s.Add(QStringLiteral("AgentEmail=") + sqlText(d->AgentEmail->text()));
        s.Add(QStringLiteral("WHERE id_tlumacz=") + sqlInt(id));
        SQL->ExecSQL(0);
    });
    if (odp != kOdpTak) return;
    reopen(QTlumacz);
}

// ---- document categories -------------------------------------------------------------------

void TRepertoriumTlumacza::NowaKategoriaClick() {
    TNowaKategoriaDokumentu* d = NowaKategoriaDokumentu;
    d->Kategoria->setText(QString());
    try {
        const QString odp = orders::shownUntilStored(d, d->Odp, QStringLiteral("Kategoria nie została zapisana."), [&] {
            SQL->DatabaseName = QStringLiteral("RepertoriumDB");
            platform::TStrings& s = SQL->Slot(1);
            s.Clear();
            s.Add(QStringLiteral("INSERT INTO Kategoria"));
            s.Add(QStringLiteral("(Kategoria)"));
            s.Add(QStringLiteral("VALUES (") + sqlText(d->Kategoria->text()) + QLatin1Char(')'));
            SQL->ExecSQL(1);
        });
        if (odp != kOdpTak) return;
    } catch (...) {
        // The document dialogs read "1" as "a category was inserted".
        d->Odp->setText(QStringLiteral("0"));
        throw;
    }
    reopen(QKategorie);
}

void TRepertoriumTlumacza::ZmienKategorieClick() {
    if (!hasCurrentRow(QKategorie)) return;
    TNowaKategoriaDokumentu* d = NowaKategoriaDokumentu;
    const qint64 id = QKategorie->FieldByName(QStringLiteral("Id_Kategoria")).AsLargeInt();
    d->Kategoria->setText(QKategorie->FieldByName(QStringLiteral("Kategoria")).AsString());
    const QString odp = orders::shownUntilStored(d, d->Odp, QStringLiteral("Kategoria nie została zapisana."), [&] {
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(0);
        s.Clear();
        s.Add(QStringLiteral("UPDATE Kategoria"));
        s.Add(QStringLiteral("SET Kategoria=") + sqlText(d->Kategoria->text()));
        s.Add(QStringLiteral("WHERE id_kategoria=") + sqlInt(id));
        SQL->ExecSQL(0);
    });
    if (odp != kOdpTak) return;
    reopen(QKategorie);
}

void TRepertoriumTlumacza::UsunKategorieClick() {
    if (!hasCurrentRow(QKategorie)) return;
    const qint64 id = QKategorie->FieldByName(QStringLiteral("Id_Kategoria")).AsLargeInt();
    usunNieuzywany(ASK, SQL,
                   {QStringLiteral("SELECT count(*) as Ile FROM Repertorium"),
                    QStringLiteral("WHERE id_kategoria=") + sqlInt(id)},
                   {QStringLiteral("DELETE FROM Kategoria"), QStringLiteral("WHERE Id_Kategoria=") + sqlInt(id)},
                   QStringLiteral("Nie można usunąc kategorii z listy, gdyż istnieją dla niej dokumenty."));
    // In both cases the list is read again (its current row moves to the first category).
    reopen(QKategorie);
}

// ---- kinds of translation ------------------------------------------------------------------

void TRepertoriumTlumacza::NowyRodzajClick() {
    TRodzajDodaj* d = RodzajDodaj;
    d->Zapisz->setEnabled(false);
    for (QLineEdit* e : {d->Skrot, d->JezykDocelowy, d->JezykZrodlowy, d->Stawka, d->StawkaGr, d->Ile, d->Jednostka})
        e->setText(QString());
    d->DokumentReferencyjny->setText(QString());
    d->StawkaChange();
    const QString odp = orders::shownUntilStored(d, d->Odp, kRodzajNieZapisany, [&] {
        platform::TTransaction transakcja;
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(1);
        s.Clear();
        s.Add(QStringLiteral("INSERT INTO Jezyk (Skrot,JezykDest,JezykSrc,Stawka,StawkaIlosc,StawkaZa)"));
        s.Add(QStringLiteral("VALUES(") + sqlText(d->Skrot->text()) + QLatin1Char(','));
        s.Add(sqlText(d->JezykDocelowy->text()) + QLatin1Char(','));
        s.Add(sqlText(d->JezykZrodlowy->text()) + QLatin1Char(','));
        s.Add(stawkaSql(d) + QLatin1Char(','));
        s.Add(sqlInt(wholeNumber(d->Ile)) + QLatin1Char(','));
        s.Add(sqlText(d->Jednostka->text()) + QLatin1Char(')'));
        SQL->ExecSQL(1);
        // The row just inserted has the largest id (ids are never given twice).
        ASK->Close();
        ASK->SQL.Clear();
        ASK->SQL.Add(QStringLiteral("SELECT Max(Id_Jezyk) as Id FROM Jezyk"));
        ASK->Open();
        const qint64 id = ASK->FieldByName(QStringLiteral("Id")).AsLargeInt();
        ASK->Close();
        // Without a reference document the pair gets a copy of Default.doc.
        const bool wybrany = !d->DokumentReferencyjny->text().isEmpty();
        const QString zrodlo =
            wybrany ? d->DokumentReferencyjny->text() : programFolder() + QStringLiteral("Data/Szablony/Default.doc");
        zapiszZSzablonem(transakcja, id, zrodlo, QString(), wybrany);
    });
    if (odp != kOdpTak) return;
    reopen(QJezyki);
    QJezyki->Last();
}

void TRepertoriumTlumacza::ZmienRodzajClick() {
    if (!hasCurrentRow(QJezyki)) return;
    TRodzajDodaj* d = RodzajDodaj;
    const qint64 id = QJezyki->FieldByName(QStringLiteral("Id_Jezyk")).AsLargeInt();
    d->Zapisz->setEnabled(true);
    auto field = [this](const char* name) { return QJezyki->FieldByName(QString::fromLatin1(name)); };
    d->Skrot->setText(field("Skrot").AsString());
    d->JezykDocelowy->setText(field("JezykDest").AsString());
    d->JezykZrodlowy->setText(field("JezykSrc").AsString());
    const qint64 grosze = data::groszeOf(field("Stawka").AsFloat());
    d->Stawka->setText(QString::number(grosze / 100));
    d->StawkaGr->setText(QStringLiteral("%1").arg(grosze % 100, 2, 10, QLatin1Char('0')));
    d->Ile->setText(field("StawkaIlosc").AsString());
    d->Jednostka->setText(field("StawkaZa").AsString());
    d->DokumentReferencyjny->setText(QString());
    d->StawkaChange();
    const QString odp = orders::shownUntilStored(d, d->Odp, kRodzajNieZapisany, [&] {
        platform::TTransaction transakcja;
        const QString przed = wierszRodzaju(id);
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(0);
        s.Clear();
        s.Add(QStringLiteral("UPDATE Jezyk SET"));
        s.Add(QStringLiteral("Skrot=") + sqlText(d->Skrot->text()) + QLatin1Char(','));
        s.Add(QStringLiteral("JezykDest=") + sqlText(d->JezykDocelowy->text()) + QLatin1Char(','));
        s.Add(QStringLiteral("JezykSrc=") + sqlText(d->JezykZrodlowy->text()) + QLatin1Char(','));
        s.Add(QStringLiteral("Stawka=") + stawkaSql(d) + QLatin1Char(','));
        s.Add(QStringLiteral("StawkaIlosc=") + sqlInt(wholeNumber(d->Ile)) + QLatin1Char(','));
        s.Add(QStringLiteral("StawkaZa=") + sqlText(d->Jednostka->text()));
        s.Add(QStringLiteral("WHERE id_jezyk=") + sqlInt(id));
        SQL->ExecSQL(0);
        // A chosen reference document replaces the template; without one it stays.
        zapiszZSzablonem(transakcja, id, d->DokumentReferencyjny->text(), przed);
    });
    if (odp != kOdpTak) return;
    reopen(QJezyki);
}

void TRepertoriumTlumacza::UsunRodzajClick() {
    if (!hasCurrentRow(QJezyki)) return;
    const qint64 id = QJezyki->FieldByName(QStringLiteral("Id_Jezyk")).AsLargeInt();
    // The template file of a deleted kind stays on disk; after a refusal the list is not read
    // again, so the current row stays.
    if (usunNieuzywany(ASK, SQL,
                       {QStringLiteral("SELECT Count(*) as Ile FROM Repertorium WHERE id_jezyk=") + sqlInt(id)},
                       {QStringLiteral("DELETE FROM Jezyk WHERE id_jezyk=") + sqlInt(id)},
                       QStringLiteral("Nie można usunąc pozycji z listy, gdyż istnieją dla niej dokumenty.")))
        reopen(QJezyki);
}

void TRepertoriumTlumacza::Edytujdokumentreferencyjny1Click() {
    // Opens the template of the current kind of translation; editing it changes the template of
    // the later entries of that kind.
    if (!hasCurrentRow(QJezyki)) return;
    const QString folder = programFolder();
    const qint64 id = QJezyki->FieldByName(QStringLiteral("id_jezyk")).AsLargeInt();
    const QString szablon = szablonRodzaju(folder, id);
    auto field = [this](const char* name) { return QJezyki->FieldByName(QString::fromLatin1(name)).AsString(); };
    // A template that cannot be checked (its folder cannot be searched) is not one that is not there.
    QString why;
    const platform::FileCheck check = platform::CheckFile(szablon, &why);
    if (check == platform::FileCheck::CannotTell) {
        platform::Services::messages().MessageBox(
            QStringLiteral("Nie można otworzyć szablonu rodzaju tłumaczenia %1 (%2 -> %3): nie można odczytać pliku\n"
                           "%4\n(%5).\n\nSprawdź uprawnienia tego szablonu i jego folderu: użytkownik, który "
                           "uruchamia program, musi móc go odczytywać.")
                .arg(field("Skrot"), field("JezykSrc"), field("JezykDest"), szablon, why),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    if (check == platform::FileCheck::Missing) {
        platform::Services::messages().MessageBox(
            QStringLiteral("Rodzaj tłumaczenia %1 (%2 -> %3) nie ma szablonu: plik\n%4\nnie istnieje.\n\n"
                           "Aby nadać mu szablon, wybierz dokument referencyjny w oknie polecenia „Zmień rodzaj” i "
                           "zapisz rodzaj.")
                .arg(field("Skrot"), field("JezykSrc"), field("JezykDest"), szablon),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), szablon, QString(),
                                             folder + QStringLiteral("Data/Szablony/"), platform::SW_SHOWNORMAL);
}

QList<orders::PendingFile> TRepertoriumTlumacza::DokonczSzablony(const QList<orders::PendingFile>& Zapisy,
                                                                 QStringList* Zapisane, QStringList* Problemy) {
    const QString folder = programFolder();
    const QString szablony = folder + QStringLiteral("Data/Szablony/");
    QList<orders::PendingFile> pozostale;
    QStringList czekajace; // the copies of the lines that stay
    QList<int> rodzaje;
    for (const orders::PendingFile& f : Zapisy)
        if (f.kind == orders::PendingFile::Szablon && !rodzaje.contains(f.IdJezyk)) rodzaje << f.IdJezyk;
    for (const int id : rodzaje) {
        // Of a kind's lines only the latest for its row as stored counts; the others were not
        // stored, or a later store of the kind superseded them, and their copies go.
        QString skrot;
        const orders::PendingFile* f = szablonDoUmieszczenia(Zapisy, id, wierszRodzaju(id, &skrot));
        if (!f) continue;
        const QString kopia = szablony + f->Plik;
        // In place already; a copy that cannot be checked (its folder cannot be searched) still waits.
        if (platform::CheckFile(kopia) == platform::FileCheck::Missing) continue;
        const QString szablon = szablonRodzaju(folder, id);
        QString why;
        if (platform::RenameOver(kopia, szablon, &why)) {
            if (Zapisane) *Zapisane << skrot + QStringLiteral(": ") + szablon;
        } else {
            pozostale << *f;
            czekajace << f->Plik;
            if (Problemy) *Problemy << szablon + QStringLiteral(": ") + why;
        }
    }
    for (const platform::TSearchRec& rec :
         platform::FindFiles(szablony, QStringLiteral("*.*"), platform::faReadOnly | platform::faArchive))
        if (kopiaSzablonu().match(rec.Name).hasMatch() && !czekajace.contains(rec.Name))
            platform::DeleteFile(szablony + rec.Name);
    return pozostale;
}
