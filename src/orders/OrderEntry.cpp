// The mechanics that every way into an order shares: numbers, the placeholder order, the
// entry document copy, the staging folder and the order folder.
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/Settings.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

// How often the placeholder's id is read back before the command gives up.
const int kReadBackAttempts = 5;

void setStatement(platform::TQuery* q, std::initializer_list<QString> lines) {
    q->Close();
    q->SQL.Clear();
    for (const QString& l : lines) q->SQL.Add(l);
}

} // namespace

int TRepertoriumTlumacza::NastepnyNumerZlecenia(int Rok) {
    setStatement(ASK, {QStringLiteral("SELECT Max(Numer) as num FROM Zlecenie WHERE Rok=") + data::sqlInt(Rok)});
    ASK->Open();
    const int numer = ASK->FieldByName(QStringLiteral("num")).AsInteger() + 1;
    ASK->Close();
    return numer;
}

int TRepertoriumTlumacza::WstawZlecenieTymczasowe(int Numer, int Rok, const QDate& Dzis, int Rodzaj) {
    const QString dzis = data::sqlDate(Dzis);
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    SQL->Slot(1).Clear();
    SQL->Slot(1).Add(QStringLiteral("INSERT INTO Zlecenie (rodzaj,numer,rok,DataPrzyjecia,DataWydania,REC_DATA,REC_TMP) values (") +
                     data::sqlInt(Rodzaj) + "," + data::sqlInt(Numer) + "," + data::sqlInt(Rok) + "," + dzis + "," + dzis + "," + dzis + ",true);");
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
            return id;
        }
    }
    const int found = ASK->RecordCount();
    ASK->Close();
    // Nothing may stay behind that no list shows and nothing removes later.
    SQL->Slot(2).Clear();
    SQL->Slot(2).Add(QStringLiteral("DELETE FROM Zlecenie WHERE ") + which);
    SQL->ExecSQL(2);
    throw platform::DatabaseError(
        QStringLiteral("Nie można odczytać nowego zlecenia %1-%2 (znaleziono wierszy: %3). Zlecenie zostało usunięte.")
            .arg(Numer)
            .arg(Rok)
            .arg(found));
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
    if (!Szablon.isEmpty() && platform::FileExists(Szablon)) return Szablon;
    return orders::programPath() + QStringLiteral("Data/Szablony/") + QString::number(IdJezyk) + QStringLiteral(".doc");
}

void TRepertoriumTlumacza::KopiujDokumentWpisu(const QString& Zrodlo, qint64 Numer, int Rok) {
    const QString rok = QString::number(Rok);
    platform::CopyFile(Zrodlo,
                       orders::programPath() + QStringLiteral("Data/") + rok + QStringLiteral("/") +
                           QString::number(Numer) + QStringLiteral("-") + rok + QStringLiteral(".doc"),
                       false);
}

void TRepertoriumTlumacza::CzyscTEMP() {
    const QString staging = orders::programPath() + QStringLiteral("Data/TEMP/");
    for (const platform::TSearchRec& rec :
         platform::FindFiles(staging, QStringLiteral("*.*"), platform::faReadOnly | platform::faHidden | platform::faArchive))
        platform::DeleteFile(staging + rec.Name);
}

void TRepertoriumTlumacza::PrzeniesZalaczniki(int NumerZlecenia, int Rok) {
    const QString path = orders::programPath();
    const QString rok = QString::number(Rok);
    const QString folder = path + QStringLiteral("Data/") + rok + QStringLiteral("/Z-") +
                           QString::number(NumerZlecenia) + QStringLiteral("-") + rok;
    platform::CreateDir(folder);
    const QString staging = path + QStringLiteral("Data/TEMP/");
    for (const platform::TSearchRec& rec : platform::FindFiles(staging, QStringLiteral("*.*"), platform::faArchive))
        platform::MoveFile(staging + rec.Name, folder + QStringLiteral("/") + rec.Name);
}

void TRepertoriumTlumacza::UsunZlecenieTymczasowe(int IdZlecenia) {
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
    // 3.
    CzyscTEMP();
}

void TRepertoriumTlumacza::KlientZlecenia(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres,
                                          QLineEdit* Telefon) {
    if (System->currentWidget() && System->currentWidget()->objectName() == QStringLiteral("Klienci")) {
        auto field = [this](const char* name) { return QKlient->FieldByName(QString::fromLatin1(name)).AsString(); };
        id_klient->setText(field("id_klient"));
        NazwiskoImie->setText(field("Nazwisko"));
        Adres->setText(field("Miejscowosc") + QStringLiteral(" ") + field("Ulica") + QStringLiteral(" ") + field("Dom") +
                       QStringLiteral(" ") + field("Lokal"));
    } else {
        NazwiskoImie->clear();
        Adres->clear();
        Telefon->clear();
        id_klient->setText(QStringLiteral("?"));
    }
}
