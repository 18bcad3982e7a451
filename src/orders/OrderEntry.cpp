// The mechanics that every way into an order shares: numbers, the placeholder order, the
// entry document copy, the staging folder and the order folder.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <optional>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/EntryPaths.h"
#include "orders/Settings.h"
#include "orders/Staging.h"
#include "orders/UOknoZlecenia.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Tag.h"

namespace {

// How often the placeholder's id is read back before the command gives up.
const int kReadBackAttempts = 5;

void setStatement(platform::TQuery* q, std::initializer_list<QString> lines) {
    q->Close();
    q->SQL.Clear();
    for (const QString& l : lines) q->SQL.Add(l);
}

QString folderZlecenia(const QString& path, int NumerZlecenia, int Rok) {
    return orders::folderZlecenia(path, QString::number(NumerZlecenia), QString::number(Rok));
}

// True when `folder` holds nothing but files named in `names`.
bool tylkoPliki(const QString& folder, const QStringList& names) {
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder + QStringLiteral("/"), QStringLiteral("*.*"), platform::faAnyFile))
        if ((rec.Attr & platform::faDirectory) || !names.contains(rec.Name)) return false;
    return true;
}

} // namespace

int TRepertoriumTlumacza::NastepnyNumerZlecenia(int Rok) {
    // A placeholder whose order was cancelled would hold its number until the next start
    // removed it, leaving a gap behind the orders numbered meanwhile.
    for (const int id : std::vector<int>(PorzuconeZlecenia)) UsunZlecenieTymczasowe(id);
    setStatement(ASK, {QStringLiteral("SELECT Max(Numer) as num FROM Zlecenie WHERE Rok=") + data::sqlInt(Rok)});
    ASK->Open();
    const int numer = ASK->FieldByName(QStringLiteral("num")).AsInteger() + 1;
    ASK->Close();
    return numer;
}

int TRepertoriumTlumacza::WstawZlecenieTymczasowe(int Numer, int Rok, const QDate& Dzis, int Rodzaj) {
    const QString dzis = data::sqlDate(Dzis);
    // The row and its read-back in one transaction: a placeholder that cannot be read back is
    // rolled back with whatever came with it.
    platform::TTransaction transaction;
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    SQL->Slot(1).Clear();
    SQL->Slot(1).Add(
        QStringLiteral("INSERT INTO Zlecenie (rodzaj,numer,rok,DataPrzyjecia,DataWydania,REC_DATA,REC_TMP) values (") +
        data::sqlInt(Rodzaj) + "," + data::sqlInt(Numer) + "," + data::sqlInt(Rok) + "," + dzis + "," + dzis + "," +
        dzis + ",true);");
    SQL->ExecSQL(1);

    const QString which = QStringLiteral("numer=") + data::sqlInt(Numer) + QStringLiteral(" AND rok=") +
                          data::sqlInt(Rok) + QStringLiteral(" AND REC_TMP=true");
    setStatement(ASK, {QStringLiteral("SELECT id_zlecenie FROM Zlecenie WHERE ") + which});
    for (int attempt = 0; attempt < kReadBackAttempts; ++attempt) {
        ASK->Close();
        ASK->Open();
        if (ASK->RecordCount() == 1) {
            const int id = ASK->FieldByName(QStringLiteral("id_zlecenie")).AsInteger();
            ASK->Close();
            transaction.Commit();
            return id;
        }
    }
    const int found = ASK->RecordCount();
    ASK->Close();
    // Nothing may stay behind that no list shows and nothing removes later: the transaction is
    // rolled back as the error leaves.
    throw platform::DatabaseError(
        QStringLiteral("Nie można odczytać nowego zlecenia %1-%2 (znaleziono wierszy: %3). Zlecenie zostało usunięte.")
            .arg(Numer)
            .arg(Rok)
            .arg(found));
}

bool TRepertoriumTlumacza::RozpocznijZlecenie(TOknoZlecenia* Okno, QLineEdit* Numer, int Rodzaj,
                                              const QString& NieRozpoczete, NoweZlecenie& Nowe,
                                              const std::function<void(int IdZlecenia)>& ZeZleceniem) {
    Okno->DataPrzyjecia->setDate(platform::Date());
    Okno->DataWydania->setDate(Okno->DataPrzyjecia->date());
    Nowe.dzis = Okno->DataPrzyjecia->date();
    Nowe.rok = Nowe.dzis.year();
    KlientZlecenia(Okno->id_klient, Okno->NazwiskoImie, Okno->Adres, Okno->Telefon);
    // The placeholder is the only write before the dialog shows, and it is rolled back whole
    // when it fails; once it is stored, a failure before the dialog removes it again.
    return orders::storedWhole(NieRozpoczete, nullptr, [&] {
        Nowe.numer = NastepnyNumerZlecenia(Nowe.rok);
        if (Numer) Numer->setText(QString::number(Nowe.numer) + QStringLiteral("-") + QString::number(Nowe.rok));
        Nowe.id = WstawZlecenieTymczasowe(Nowe.numer, Nowe.rok, Nowe.dzis, Rodzaj);
        platform::setTag(Okno, Nowe.id);
        if (!ZeZleceniem) return;
        try {
            ZeZleceniem(Nowe.id);
        } catch (...) {
            // One that cannot be removed now waits in PorzuconeZlecenia: the failure that
            // ended the beginning is the one told.
            try {
                UsunZlecenieTymczasowe(Nowe.id);
            } catch (const platform::Error&) {
            }
            throw;
        }
    });
}

void TRepertoriumTlumacza::NumeryRepertorium(int Rok, qint64& Numer, qint64& NumerAll) {
    setStatement(ASK, {QStringLiteral("SELECT Max(Numer) as num FROM Repertorium WHERE Rok=") + data::sqlInt(Rok)});
    ASK->Open();
    Numer = ASK->FieldByName(QStringLiteral("num")).AsLargeInt() + 1;
    ASK->Close();
    setStatement(ASK, {QStringLiteral("SELECT Max(NumerAll) as numall FROM Repertorium")});
    ASK->Open();
    NumerAll = ASK->FieldByName(QStringLiteral("numall")).AsLargeInt() + 1;
    ASK->Close();
}

QString TRepertoriumTlumacza::SzablonWpisu(const QString& Szablon, int IdJezyk) {
    // One of its own that cannot be checked now (its folder cannot be searched) is still its own.
    if (!Szablon.isEmpty() && platform::CheckFile(Szablon) != platform::FileCheck::Missing) return Szablon;
    return orders::programPath() + QStringLiteral("Data/Szablony/") + QString::number(IdJezyk) + QStringLiteral(".doc");
}

std::optional<orders::DocumentNotMade> TRepertoriumTlumacza::KopiujDokumentWpisu(const QString& Zrodlo, qint64 Numer,
                                                                                 int Rok) {
    orders::DocumentNotMade problem;
    problem.document = DokumentWpisu(Numer, Rok);
    // Whatever already stands under the entry's name may be a translator's work: it is kept.
    if (platform::FileGetAttr(problem.document) != -1) {
        problem.cause = orders::DocumentNotMade::FileThere;
        return problem;
    }
    platform::CopyFault fault = platform::CopyFault::None;
    // The year folder, made for the first document of its year: one that cannot be made is said
    // with its own cause (no room for it on the disk, the permissions of Data/), which the copy
    // would only find missing.
    const QString folder = platform::ExtractFilePath(problem.document);
    QString folderWhy;
    platform::CopyFault folderFault = platform::CopyFault::None;
    const bool folderMade = orders::folderThere(folder, &folderWhy, &folderFault);
    if (platform::CopyFile(Zrodlo, problem.document, true, &problem.reason, QString(), &fault) ||
        fault == platform::CopyFault::SourceMissing)
        return std::nullopt;
    if (!folderMade && fault != platform::CopyFault::SourceUnreadable) {
        fault = folderFault;
        problem.reason = folderWhy;
    }
    switch (fault) {
        case platform::CopyFault::NoRoom:
            problem.cause = orders::DocumentNotMade::NoRoom;
            break;
        case platform::CopyFault::SourceUnreadable:
            problem.cause = orders::DocumentNotMade::Template;
            problem.place = Zrodlo;
            break;
        case platform::CopyFault::TargetFolder:
            problem.cause = orders::DocumentNotMade::Folder;
            problem.place = platform::ExtractFilePath(problem.document);
            break;
        default:
            problem.cause = orders::DocumentNotMade::Other;
    }
    return problem;
}

QList<orders::PendingFile> TRepertoriumTlumacza::UtworzZapisaneDokumenty(const QList<orders::PendingFile>& Zapisane,
                                                                         QStringList* Utworzone,
                                                                         QList<orders::DocumentNotMade>* Problemy) {
    QList<orders::PendingFile> pozostale;
    for (const orders::PendingFile& f : Zapisane) {
        if (f.kind != orders::PendingFile::Dokument) continue;
        platform::TQuery wpis;
        wpis.SQL.Add(QStringLiteral("SELECT r.Numer, r.Rok, r.Szablon, r.Id_Jezyk FROM Repertorium r, Zlecenie z "
                                    "WHERE r.Id_Repertorium=") +
                     data::sqlInt(f.IdRepertorium) +
                     QStringLiteral(" AND r.Id_Zlecenie=z.Id_Zlecenie AND z.REC_TMP=false AND r.Rodzaj=1"));
        wpis.Open();
        const bool zapisany = wpis.RecordCount() > 0 &&
                              wpis.FieldByName(QStringLiteral("Numer")).AsLargeInt() == f.Numer &&
                              wpis.FieldByName(QStringLiteral("Rok")).AsInteger() == f.Rok;
        const QString szablon = SzablonWpisu(wpis.FieldByName(QStringLiteral("Szablon")).AsString(),
                                             wpis.FieldByName(QStringLiteral("Id_Jezyk")).AsInteger());
        wpis.Close();
        // Not stored (the end came before the commit), or changed since; a file under its name,
        // or no template: nothing to make. A template that cannot be checked (its folder cannot
        // be searched) is not one that is not there: the copy says why it cannot be read.
        const QString dokument = DokumentWpisu(f.Numer, f.Rok);
        if (!zapisany || platform::FileGetAttr(dokument) != -1 ||
            platform::CheckFile(szablon) == platform::FileCheck::Missing)
            continue;
        const std::optional<orders::DocumentNotMade> problem = KopiujDokumentWpisu(szablon, f.Numer, f.Rok);
        if (!problem) {
            if (Utworzone) *Utworzone << dokument;
            continue;
        }
        if (Problemy) *Problemy << *problem;
        if (problem->toBeMade()) pozostale << f;
    }
    return pozostale;
}

TRepertoriumTlumacza::ZapisanyDokument TRepertoriumTlumacza::UtworzZapisanyDokument(int IdRepertorium,
                                                                                    orders::DocumentNotMade* Problem) {
    QList<orders::PendingFile> zapis;
    if (!orders::readPendingFiles(zapis)) return ZapisanyDokument::Nieznany;
    QList<orders::PendingFile> wpisu;
    for (const orders::PendingFile& f : zapis)
        if (f.kind == orders::PendingFile::Dokument && f.IdRepertorium == IdRepertorium) wpisu << f;
    if (wpisu.isEmpty()) return ZapisanyDokument::Nieznany;
    QStringList utworzone;
    QList<orders::DocumentNotMade> problemy;
    const QList<orders::PendingFile> pozostale = UtworzZapisaneDokumenty(wpisu, &utworzone, &problemy);
    // The lines done leave the record; one that cannot be rewritten now (the disk still full)
    // names work that the next start finds done.
    for (const orders::PendingFile& f : wpisu)
        if (!pozostale.contains(f)) zapis.removeOne(f);
    if (pozostale.size() < wpisu.size()) orders::writePendingFiles(zapis);
    if (!pozostale.isEmpty()) {
        if (Problem && !problemy.isEmpty()) *Problem = problemy.constFirst();
        return ZapisanyDokument::Oczekuje;
    }
    return utworzone.isEmpty() ? ZapisanyDokument::Nieznany : ZapisanyDokument::Utworzony;
}

void TRepertoriumTlumacza::CzyscTEMP() {
    const QString staging = orders::programPath() + QStringLiteral("Data/TEMP/");
    for (const platform::TSearchRec& rec :
         platform::FindFiles(staging, QStringLiteral("*.*"),
                             platform::faReadOnly | platform::faHidden | platform::faArchive))
        platform::DeleteFile(staging + rec.Name);
}

QStringList TRepertoriumTlumacza::PrzeniesZalaczniki(int NumerZlecenia, int Rok, const QStringList& Nazwy,
                                                     QString* Odlozony, const QStringList* Przeniesione,
                                                     QString* BrakMiejsca) {
    const QString path = orders::programPath();
    const QString folder = folderZlecenia(path, NumerZlecenia, Rok);
    // A folder of this number that exists already is not this order's (one deleted with its
    // order whose files were left, or made outside the program): it is put aside into a
    // recovery folder first, so that the new order never takes over files it did not make.
    // A folder that a move cut short left with only this order's own attachments is its own.
    if (platform::DirectoryExists(folder) && !(Przeniesione && tylkoPliki(folder, *Przeniesione))) {
        QStringList kept;
        const QString aside = orders::movePathsToRecoveryFolder({folder}, &kept);
        // A folder that cannot be put aside takes none of the attachments: they are named and
        // kept as any attachment that cannot be moved.
        if (!kept.isEmpty()) return Nazwy;
        if (Odlozony) *Odlozony = aside + platform::ExtractFileName(folder);
    }
    orders::makeOrderFolder(folder, BrakMiejsca);
    const QString staging = orders::stagingPath();
    QStringList notMoved;
    for (const QString& name : Nazwy)
        if (!platform::MoveFile(staging + name, folder + QStringLiteral("/") + name)) notMoved << name;
    return notMoved;
}

void TRepertoriumTlumacza::ZapiszPlikiZlecenia(const std::vector<PlikWpisu>& Dokumenty, int NumerZlecenia, int Rok,
                                               orders::PendingFileWork& Praca) {
    const QString path = orders::programPath();
    // An entry whose template does not exist has no document, as ever; one whose document
    // cannot be written, or whose name a file already has, is named with why. One that cannot
    // be written stays in the record, to be made later.
    QList<orders::DocumentNotMade> documents;
    for (const PlikWpisu& d : Dokumenty) {
        const std::optional<orders::DocumentNotMade> problem = KopiujDokumentWpisu(d.Zrodlo, d.Numer, Rok);
        if (!problem) continue;
        documents << *problem;
        if (problem->toBeMade()) Praca.keep(d.Zapis);
    }
    QString odlozony, brakMiejsca;
    const QStringList attachments =
        PrzeniesZalaczniki(NumerZlecenia, Rok, orders::stagedAttachments(), &odlozony, nullptr, &brakMiejsca);
    if (!odlozony.isEmpty())
        platform::Services::messages().MessageBox(
            QStringLiteral("Folder %1 istniał już przed zapisaniem zlecenia %2-%3 i nie należy do niego.\n"
                           "Przeniesiono go do folderu:\n%4")
                .arg(folderZlecenia(path, NumerZlecenia, Rok))
                .arg(NumerZlecenia)
                .arg(Rok)
                .arg(odlozony),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
    if (documents.isEmpty() && attachments.isEmpty()) return;

    QString text =
        QStringLiteral("Zlecenie %1-%2 zostało zapisane, lecz nie wszystkie jego pliki.").arg(NumerZlecenia).arg(Rok);
    if (!documents.isEmpty()) {
        QStringList lines;
        for (const orders::DocumentNotMade& d : documents) lines << d.line();
        text += QStringLiteral("\n\nNie można zapisać dokumentów wpisów:\n") + lines.join(QStringLiteral("\n")) +
                orders::madeLater(documents);
    }
    if (!attachments.isEmpty()) {
        QStringList kept;
        const QString folder = orders::moveToRecoveryFolder(attachments, &kept);
        text += QStringLiteral("\n\nNie można przenieść do folderu ") + folderZlecenia(path, NumerZlecenia, Rok) +
                QStringLiteral(" załączników:\n") + attachments.join(QStringLiteral("\n"));
        if (!brakMiejsca.isEmpty()) text += QStringLiteral("\n\n") + orders::folderNotMadeForRoom(brakMiejsca);
        if (!folder.isEmpty() && kept.size() < attachments.size())
            text += QStringLiteral("\n\nZachowano je w folderze:\n") + folder;
        if (!kept.isEmpty())
            text += QStringLiteral("\n\nW folderze ") + orders::stagingPath() + QStringLiteral(" pozostały:\n") +
                    kept.join(QStringLiteral("\n"));
    }
    platform::Services::messages().MessageBox(text, QStringLiteral("Uwaga"),
                                              platform::MB_OK | platform::MB_ICONWARNING);
}

void TRepertoriumTlumacza::UsunZlecenieTymczasowe(int IdZlecenia) {
    if (std::find(PorzuconeZlecenia.begin(), PorzuconeZlecenia.end(), IdZlecenia) == PorzuconeZlecenia.end())
        PorzuconeZlecenia.push_back(IdZlecenia);
    // The entries and the order go together or not at all.
    platform::TTransaction transaction;
    // 1. Its entries, in one statement.
    setStatement(ASK, {QStringLiteral("SELECT Count(*) as Ile FROM Repertorium"),
                       QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia)});
    ASK->Open();
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    if (ASK->FieldByName(QStringLiteral("Ile")).AsInteger() > 0) {
        SQL->Slot(2).Clear();
        SQL->Slot(2).Add(QStringLiteral("DELETE FROM Repertorium"));
        SQL->Slot(2).Add(QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia));
        SQL->ExecSQL(2);
    }
    ASK->Close();
    // 2. The order.
    SQL->Slot(2).Clear();
    SQL->Slot(2).Add(QStringLiteral("DELETE FROM Zlecenie"));
    SQL->Slot(2).Add(QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia));
    SQL->ExecSQL(2);
    transaction.Commit();
    std::erase(PorzuconeZlecenia, IdZlecenia);
}

bool TRepertoriumTlumacza::AnulujZlecenieTymczasowe(int IdZlecenia) {
    // A placeholder that cannot be removed stays in PorzuconeZlecenia, removed before the next
    // number is given: the order is let go all the same, nothing is left to repeat.
    return orders::storedWhole(
        QStringLiteral("Zlecenie nie zostało zapisane. Jego numer otrzyma następne zlecenie."), nullptr,
        [&] { UsunZlecenieTymczasowe(IdZlecenia); }, false);
}

TRepertoriumTlumacza::TRozliczenieZlecenia TRepertoriumTlumacza::RozliczZlecenie(int IdZlecenia) {
    TRozliczenieZlecenia r;
    // The amount due; the sum of an order without entries is empty, which reads as 0.
    setStatement(ASK, {QStringLiteral("SELECT Sum(PobraneWynagrodzenie) as Suma FROM Repertorium"),
                       QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia)});
    ASK->Open();
    r.DoZaplaty = data::groszeOf(ASK->FieldByName(QStringLiteral("Suma")).AsFloat());
    ASK->Close();
    // The entries still open.
    setStatement(ASK, {QStringLiteral("SELECT Count(*) as Ile FROM Repertorium"),
                       QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia),
                       QStringLiteral("AND zamkniete=false")});
    ASK->Open();
    r.Otwarte = ASK->FieldByName(QStringLiteral("Ile")).AsInteger();
    ASK->Close();
    return r;
}

QString TRepertoriumTlumacza::DokumentWpisu(qint64 Numer, int Rok) {
    return orders::dokumentWpisu(orders::programPath(), QString::number(Numer), QString::number(Rok));
}

void TRepertoriumTlumacza::KlientZlecenia(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres,
                                          QLineEdit* Telefon) {
    if (System->currentWidget() && System->currentWidget()->objectName() == QStringLiteral("Klienci")) {
        auto field = [this](const char* name) { return QKlient->FieldByName(QString::fromLatin1(name)).AsString(); };
        id_klient->setText(field("id_klient"));
        NazwiskoImie->setText(field("Nazwisko"));
        Adres->setText(field("Miejscowosc") + QStringLiteral(" ") + field("Ulica") + QStringLiteral(" ") +
                       field("Dom") + QStringLiteral(" ") + field("Lokal"));
    } else {
        NazwiskoImie->clear();
        Adres->clear();
        Telefon->clear();
        id_klient->setText(QStringLiteral("?"));
    }
}
