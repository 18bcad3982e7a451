// The commands that change an order or an entry without touching the register's substance: the
// order's client and dates, its payment state, and the colour flag of a register entry. Each
// writes one statement and reopens the lists that show what it changed.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/UZlecenieZmien.h"
#include "platform/Database.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace {

void runStatement(TRepertoriumTlumacza* w, std::initializer_list<QString> lines) {
    w->SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    platform::TStrings& s = w->SQL->Slot(0);
    s.Clear();
    for (const QString& l : lines) s.Add(l);
    w->SQL->ExecSQL(0);
}

void reopen(platform::TQuery* q) {
    q->Close();
    q->Open();
}

QString currentOrderId(const TRepertoriumTlumacza* w) {
    return data::sqlInt(w->QZlecenia->FieldByName(QStringLiteral("id_zlecenie")).AsLargeInt());
}

void setPaid(TRepertoriumTlumacza* w, bool paid) {
    runStatement(w, {QStringLiteral("UPDATE Zlecenie"), QStringLiteral("SET Zaplacone=") + data::sqlBool(paid),
                     QStringLiteral("WHERE id_zlecenie=") + currentOrderId(w)});
    reopen(w->QZlecenia);
}

// Flag 1 .. 7, or 0 for none, on the current register entry.
void setFlag(TRepertoriumTlumacza* w, int flaga) {
    runStatement(w, {QStringLiteral("UPDATE Repertorium"), QStringLiteral("SET Flaga=") + data::sqlInt(flaga),
                     QStringLiteral("WHERE id_repertorium=") +
                         data::sqlInt(w->QRepertorium->FieldByName(QStringLiteral("id_repertorium")).AsLargeInt())});
    reopen(w->QRepertorium);
}

} // namespace

void TRepertoriumTlumacza::ZmieDaneZleceniaClick() {
    TZlecenieZmien* d = ZlecenieZmien;
    auto field = [this](const char* name) { return QZlecenia->FieldByName(QString::fromLatin1(name)); };
    // 1 and 2.
    d->id_klient->setText(field("id_klient").AsString());
    d->DataPrzyjecia->setDate(field("DataPrzyjecia").AsDateTime());
    d->DataWydania->setDate(field("DataWydania").AsDateTime());
    d->NazwiskoImie->setText(field("Nazwisko").AsString());
    d->Adres->setText(field("Miejscowosc").AsString() + QStringLiteral(" ") + field("Ulica").AsString() +
                      QStringLiteral(" ") + field("Dom").AsString() + QStringLiteral(" ") + field("Lokal").AsString());
    d->Telefon->setText(field("Telefon").AsString());
    d->Numer->setText(field("Zlecenie").AsString() + QStringLiteral("-") + field("Rok").AsString());
    const QString idZlecenia = currentOrderId(this);
    // 3 and 4. Shown again with everything in it while the change cannot be stored; the
    // client id goes in as the whole number the label holds.
    if (orders::shownUntilStored(d, d->Odp, QStringLiteral("Dane zlecenia nie zostały zmienione."), [&] {
            platform::TTransaction transaction;
            runStatement(this,
                         {QStringLiteral("UPDATE Zlecenie"),
                          QStringLiteral("SET Id_Klient=") + data::sqlInt(platform::StrToInt(d->id_klient->text())) +
                              QStringLiteral(", DataPrzyjecia=") + data::sqlDate(d->DataPrzyjecia->date()) +
                              QStringLiteral(", DataWydania=") + data::sqlDate(d->DataWydania->date()),
                          QStringLiteral("WHERE id_zlecenie=") + idZlecenia});
            transaction.Commit();
        }) != QStringLiteral("1"))
        return;
    // 5.
    reopen(QZlecenia);
}

void TRepertoriumTlumacza::ZZaplaconeClick() {
    setPaid(this, true);
    // The register list draws its rows by their order's payment state.
    reopen(QRepertorium);
}

// The register list shows the new state at its next opening.
void TRepertoriumTlumacza::ZNieZaplaconeClick() { setPaid(this, false); }

void TRepertoriumTlumacza::ZaplataClick() {
    const bool paid = QZlecenia->FieldByName(QStringLiteral("Zaplacone")).AsBoolean();
    ZZaplacone->setChecked(paid);
    ZNieZaplacone->setChecked(!paid);
}

void TRepertoriumTlumacza::N31Click() { setFlag(this, 1); }
void TRepertoriumTlumacza::N32Click() { setFlag(this, 2); }
void TRepertoriumTlumacza::N33Click() { setFlag(this, 3); }
void TRepertoriumTlumacza::N34Click() { setFlag(this, 4); }
void TRepertoriumTlumacza::N35Click() { setFlag(this, 5); }
void TRepertoriumTlumacza::N36Click() { setFlag(this, 6); }
void TRepertoriumTlumacza::N37Click() { setFlag(this, 7); }
void TRepertoriumTlumacza::brak1Click() { setFlag(this, 0); }
