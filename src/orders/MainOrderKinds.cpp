// The other ways into an order: one more document for an entered order, the one-document
// order, the oral interpreting order and the refusal. Each writes what belongs together in one
// transaction and touches files only after it is committed.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/DateMaskEdit.h"
#include "orders/EntryFiles.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/Wycena.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace {

void runStatement(platform::TUpdateSQL* sql, int slot, std::initializer_list<QString> lines) {
    sql->DatabaseName = QStringLiteral("RepertoriumDB");
    platform::TStrings& s = sql->Slot(slot);
    s.Clear();
    for (const QString& l : lines) s.Add(l);
    sql->ExecSQL(slot);
}

const int kUpdate = 0, kInsert = 1;

// The id lists of the dialog's boxes are released when the command ends, whatever way it ends.
struct IdListsRelease {
    TRepertoriumTlumacza* m;
    ~IdListsRelease() {
        m->IdKategorii.clear();
        m->IdJezykow.clear();
    }
};

// The document of the written entry just inserted with these numbers into order `idZlecenia`,
// announced inside the command's transaction (orders::PendingFileWork).
orders::PendingFile dokumentWpisu(platform::TQuery* ask, int idZlecenia, int rok, qint64 numer) {
    ask->Close();
    ask->SQL.Clear();
    ask->SQL.Add(QStringLiteral("SELECT Id_Repertorium FROM Repertorium WHERE Rok=") + data::sqlInt(rok) +
                 QStringLiteral(" AND Numer=") + data::sqlInt(numer) + QStringLiteral(" AND Id_Zlecenie=") +
                 data::sqlInt(idZlecenia));
    ask->Open();
    const int id = ask->FieldByName(QStringLiteral("Id_Repertorium")).AsInteger();
    ask->Close();
    return orders::PendingFile::dokument(id, rok, numer);
}

void reopen(std::initializer_list<platform::TQuery*> lists) {
    for (platform::TQuery* q : lists) {
        q->Close();
        q->Open();
    }
}

// The client and the two dates of a confirmed order, as its update sets them.
QString klientIDaty(const TOknoZlecenia* z) {
    return QStringLiteral("SET Id_Klient=") + data::sqlInt(platform::StrToInt(z->id_klient->text())) +
           QStringLiteral(", DataPrzyjecia=") + data::sqlDate(z->DataPrzyjecia->date()) +
           QStringLiteral(", DataWydania=") + data::sqlDate(z->DataWydania->date());
}

// Shows the dialog with `Odp` "0"; an answer that does not confirm removes the placeholder,
// and empties the staging folder when the dialog staged its attachments there.
bool potwierdzone(TRepertoriumTlumacza* m, TOknoZlecenia* z, int id, bool staged = false) {
    z->Odp->setText(QStringLiteral("0"));
    platform::Services::messages().ExecModal(z);
    const QString odp = z->Odp->text();
    if (odp == QStringLiteral("1") || odp == QStringLiteral("2")) return true;
    if (m->AnulujZlecenieTymczasowe(id) && staged) m->CzyscTEMP();
    return false;
}

} // namespace

// "Dodaj dokument do zlecenia": one more written document for the current order of the orders
// list, numbered in the order's year at once; the order is open again.
void TRepertoriumTlumacza::DodajDokumentDoZleceniaClick() {
    // Only a written order takes documents.
    if (QZlecenia->IsEmpty() || QZlecenia->FieldByName(QStringLiteral("Rodzaj")).AsInteger() != 1) return;
    const int idZlecenia = QZlecenia->FieldByName(QStringLiteral("id_zlecenie")).AsInteger();
    const int rok = QZlecenia->FieldByName(QStringLiteral("Rok")).AsInteger();

    TDokumentDodaj* d = DokumentDodaj;
    const IdListsRelease release{this};
    // 1 to 5. The dialog for a new document; the activity stays as it was last chosen.
    d->Dodaj->setText(QStringLiteral("Dodaj"));
    d->WypelnijKategorie(IdKategorii);
    d->WypelnijJezyki(IdJezykow);
    d->PrzygotujNowyDokument();
    d->UstawWycene();
    d->setWindowTitle(QStringLiteral("Dodaj dokument do zlecenia"));
    // Shown again with everything in it while the document cannot be stored (the database or
    // the record of its file work fails).
    int idJezyk = 0;
    qint64 numer = 0, numerAll = 0;
    orders::PendingFile dokument;
    orders::PendingFileWork praca;
    do {
        d->Odp->setText(QStringLiteral("0"));
        platform::Services::messages().ExecModal(d);
        if (d->Odp->text() != QStringLiteral("1")) return;
    } while (!orders::storedWhole(QStringLiteral("Dokument nie został dodany do zlecenia."), &praca, [&] {
        // Nothing priced and no template of its own is stored: the entry is open and unpriced.
        const int idKategoria = TDokumentDodaj::IdWybranego(d->Kategoria, IdKategorii);
        idJezyk = TDokumentDodaj::IdWybranego(d->Jezyk, IdJezykow);
        platform::TTransaction transaction;
        // 2 to 4.
        NumeryRepertorium(rok, numer, numerAll);
        runStatement(SQL, kInsert,
                     {QStringLiteral("INSERT INTO Repertorium"),
                      QStringLiteral("(rodzaj,numer,numerall,rok,id_zlecenie,id_kategoria,id_jezyk,Czynnosc,"
                                     "DokumentOznaczenie,DokumentInstytucja,DokumentData,DokumentUwagi)"),
                      QStringLiteral("VALUES (1,") + data::sqlInt(numer) + "," + data::sqlInt(numerAll) + "," +
                          data::sqlInt(rok) + "," + data::sqlInt(idZlecenia) + "," + data::sqlInt(idKategoria) + "," +
                          data::sqlInt(idJezyk) + "," + data::sqlInt(d->Czynnosc->currentIndex()) + "," +
                          data::sqlText(d->DokumentOznaczenie->text()) + "," +
                          data::sqlText(d->DokumentInstytucja->text()) + "," + data::sqlText(d->DokumentData->Text()) +
                          "," + data::sqlText(d->DokumentUwagi->text()) + ")"});
        runStatement(SQL, kUpdate,
                     {QStringLiteral("UPDATE Zlecenie"), QStringLiteral("SET Zamkniete=false"),
                      QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(idZlecenia)});
        dokument = dokumentWpisu(ASK, idZlecenia, rok, numer);
        praca.announce({dokument});
        transaction.Commit();
    }));
    // 5.
    reopen({QZlecenia, QRepertorium});
    // 6 and 7. The document from the language pair's template, in the order's year; what
    // cannot be written, or a file already under its name, is named with why. One that cannot
    // be written (its year folder not made among the causes) stays in the record, to be made
    // later.
    const std::optional<orders::DocumentNotMade> problem =
        KopiujDokumentWpisu(SzablonWpisu(QString(), idJezyk), numer, rok);
    if (problem && problem->toBeMade()) praca.keep(dokument);
    praca.finish();
    if (problem)
        platform::Services::messages().MessageBox(
            QStringLiteral("Dokument został dodany do zlecenia, lecz nie można zapisać dokumentu wpisu:\n") +
                problem->line() + orders::madeLater({*problem}),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
}

// "Nowe zlecenie (1 dokument)": an order of one document for one client in a single dialog.
void TRepertoriumTlumacza::FunkcjeNoweZlecenie1Click() {
    TZlecenie1* z = Zlecenie1;
    const IdListsRelease release{this};

    // 1 and 2. The boxes, with the main window's id lists.
    orders::wypelnijKategorie(z->Kategoria, z->ASK_Kategoria, IdKategorii);
    orders::wypelnijJezyki(z->Jezyk, z->ASK_Jezyk, IdJezykow);
    // 3. The document cleared.
    z->Czynnosc->setCurrentIndex(0);
    z->DokumentOznaczenie->clear();
    z->DokumentInstytucja->clear();
    z->DokumentUwagi->clear();
    z->DokumentData->SetText(QStringLiteral("  -  -    "));
    z->Szablon->clear();
    z->OpenSzablon.FileName.clear();
    // 4 and 5. The pricing edits, then the switch as the setting Wycena says.
    orders::clearPricingPanel(z);
    z->WycenaButton->setChecked(orders::settingOn(QStringLiteral("Wycena")));
    z->WycenaButtonClick();
    // 9. Read before anything is written.
    const QString path = orders::programPath();
    const bool pdRepertorium = orders::settingOn(QStringLiteral("PDRepertorium"));
    // 6 to 8.
    NoweZlecenie n;
    if (!RozpocznijZlecenie(z, nullptr, 1, QStringLiteral("Nie można rozpocząć nowego zlecenia."), n)) return;
    const int rok = n.rok, id = n.id;
    // 10.
    CzyscTEMP();
    z->WyswietlTEMP(path + QStringLiteral("Data/TEMP/*.*"));
    // 11. Shown again, with everything in it and its number held, while its confirmation
    // cannot be stored (the database or the record of its file work fails).
    int idJezyk = 0;
    QString szablon;
    qint64 numer = 0, numerAll = 0;
    orders::PendingFile dokument;
    orders::PendingFileWork praca;
    do {
        if (!potwierdzone(this, z, id, true)) return;
    } while (!orders::storedWhole(QStringLiteral("Zlecenie nie zostało zapisane."), &praca, [&] {
        // Confirmation: what the dialog holds, read before anything is written.
        const orders::PricedFields wycena = z->CzytajWycene();
        const int idKategoria = TDokumentDodaj::IdWybranego(z->Kategoria, IdKategorii);
        idJezyk = TDokumentDodaj::IdWybranego(z->Jezyk, IdJezykow);
        szablon = z->OpenSzablon.FileName;
        // 3. Entry and order are stored closed when so set and priced above zero.
        const bool zamkniete = orders::settingOn(QStringLiteral("ZamykajPoWycenie")) && wycena.razem > 0;
        platform::TTransaction transaction;
        // 1, 2 and 4. The entry with its numbers.
        NumeryRepertorium(rok, numer, numerAll);
        runStatement(SQL, kInsert,
                     {QStringLiteral("INSERT INTO Repertorium"),
                      QStringLiteral(
                          "(rodzaj,rok,numer,numerall,id_zlecenie,id_kategoria,id_jezyk,Czynnosc,DokumentOznaczenie,"
                          "DokumentInstytucja,DokumentData,DokumentUwagi,Szablon,PisemneLiczbaStron,"
                          "PobraneWynagrodzenieJednostkowe,PobraneWynagrodzenieDokument,PisemneLiczbaEgzemplarzy,"
                          "PobraneWynagrodzenieDodatkowe,PobraneWynagrodzenie,Zamkniete)"),
                      QStringLiteral("VALUES (1,") + data::sqlInt(rok) + "," + data::sqlInt(numer) + "," +
                          data::sqlInt(numerAll) + "," + data::sqlInt(id) + "," + data::sqlInt(idKategoria) + "," +
                          data::sqlInt(idJezyk) + "," + data::sqlInt(z->Czynnosc->currentIndex()) + "," +
                          data::sqlText(z->DokumentOznaczenie->text()) + "," +
                          data::sqlText(z->DokumentInstytucja->text()) + "," + data::sqlText(z->DokumentData->Text()) +
                          "," + data::sqlText(z->DokumentUwagi->text()) + "," + data::sqlText(szablon) + ",",
                      data::sqlInt(wycena.strony) + "," + data::sqlAmount(wycena.stawka) + "," +
                          data::sqlAmount(wycena.wynagrodzenie) + "," + data::sqlInt(wycena.egzemplarze) + "," +
                          data::sqlAmount(wycena.dodatkowe) + "," + data::sqlAmount(wycena.razem) + "," +
                          data::sqlBool(zamkniete) + ")"});
        // 7. The order completed.
        runStatement(SQL, kUpdate,
                     {QStringLiteral("UPDATE Zlecenie"), klientIDaty(z) + QStringLiteral(", REC_TMP=false,"),
                      QStringLiteral("DoZaplaty=") + data::sqlAmount(wycena.razem) +
                          (zamkniete ? QStringLiteral(",Zamkniete=true") : QStringLiteral(",Zamkniete=false")),
                      QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(id)});
        dokument = dokumentWpisu(ASK, id, rok, numer);
        praca.announce(QList<orders::PendingFile>{dokument} + orders::stagedAttachmentsOf(id, rok, n.numer));
        transaction.Commit();
    }));
    const QString odp = z->Odp->text();
    // 5, 6 and 9. The entry's document, then the attachments into the order folder, at once
    // after the commit; what cannot be written is named and kept.
    ZapiszPlikiZlecenia({{SzablonWpisu(szablon, idJezyk), numer, dokument}}, n.numer, rok, praca);
    praca.finish();
    // 8.
    reopen({QZlecenia, QKlient, QRepertorium});
    // 10 and 11.
    if (pdRepertorium) System->setCurrentWidget(Repertorium);
    if (odp == QStringLiteral("2")) WysylkaZlecenia(id, QStringLiteral("0"));
}

// "Zlecenie tłumaczenia ustnego": an oral interpreting order with its one entry of kind 2.
void TRepertoriumTlumacza::Nowezlecenietlumaczeniaustnego1Click() {
    TZlecenieUstne* z = ZlecenieUstne;
    // 1 to 4.
    NoweZlecenie n;
    if (!RozpocznijZlecenie(z, z->Numer, 2, QStringLiteral("Nie można rozpocząć nowego zlecenia."), n)) return;
    const int rok = n.rok, id = n.id;
    // 5.
    z->UstneMiejsce->clear();
    z->UstneZakres->clear();
    for (QLineEdit* e : {z->UstneCzasTrwania, z->ZPWynagrodzenie, z->ZPWynagrodzenieGr}) e->setEnabled(false);
    platform::setCheckedAndCall(z->Ukonczone, false, [z] { z->UkonczoneClick(); });
    // 6. Shown again, with everything in it and its number held, while its confirmation
    // cannot be stored.
    do {
        if (!potwierdzone(this, z, id)) return;
    } while (!orders::storedWhole(QStringLiteral("Zlecenie nie zostało zapisane."), nullptr, [&] {
        // Confirmation.
        const qint64 wynagrodzenie = orders::readAmount(z->ZPWynagrodzenie, z->ZPWynagrodzenieGr);
        const QString ukonczone = data::sqlBool(z->Ukonczone->isChecked());
        platform::TTransaction transaction;
        // 1.
        runStatement(SQL, kUpdate,
                     {QStringLiteral("UPDATE Zlecenie"),
                      klientIDaty(z) + QStringLiteral(", REC_TMP=false, Zamkniete=") + ukonczone +
                          QStringLiteral(",DoZaplaty=") + data::sqlAmount(wynagrodzenie),
                      QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(id)});
        // 2 and 3.
        qint64 numer = 0, numerAll = 0;
        NumeryRepertorium(rok, numer, numerAll);
        runStatement(
            SQL, kInsert,
            {QStringLiteral("INSERT INTO Repertorium"),
             QStringLiteral("(rodzaj,numerall,numer,rok,id_zlecenie,id_kategoria,id_jezyk,Czynnosc,UstneMiejsce,"
                            "UstneZakres,UstneCzasTrwania,PobraneWynagrodzenie,Zamkniete)"),
             QStringLiteral("VALUES (2,") + data::sqlInt(numerAll) + "," + data::sqlInt(numer) + "," +
                 data::sqlInt(rok) + "," + data::sqlInt(id) + ",0,0,4," + data::sqlText(z->UstneMiejsce->text()) + "," +
                 data::sqlText(z->UstneZakres->text()) + "," + data::sqlText(z->UstneCzasTrwania->text()) + "," +
                 data::sqlAmount(wynagrodzenie) + "," + ukonczone + ")"});
        transaction.Commit();
    }));
    // 4 and 5.
    reopen({QZlecenia, QRepertorium, QKlient});
    if (orders::settingOn(QStringLiteral("PDRepertorium"))) System->setCurrentWidget(Repertorium);
}

// "Odmowa tłumaczenia": a refusal, entered closed and paid with its one entry of kind 3.
void TRepertoriumTlumacza::Odmowat1Click() {
    TOdmowaZlecenia* z = OdmowaZlecenia;
    // 1 to 4. The reason stays as the last refusal left it.
    NoweZlecenie n;
    if (!RozpocznijZlecenie(z, z->Numer, 3, QStringLiteral("Nie można rozpocząć nowej odmowy tłumaczenia."), n)) return;
    const int rok = n.rok, id = n.id;
    // 5. Shown again, with everything in it and its number held, while its confirmation
    // cannot be stored.
    do {
        if (!potwierdzone(this, z, id)) return;
    } while (!orders::storedWhole(QStringLiteral("Odmowa nie została zapisana."), nullptr, [&] {
        // Confirmation.
        platform::TTransaction transaction;
        // 1.
        runStatement(SQL, kUpdate,
                     {QStringLiteral("UPDATE Zlecenie"),
                      klientIDaty(z) + QStringLiteral(", REC_TMP=false, Zamkniete=true, Zaplacone = true"),
                      QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(id)});
        // 2 and 3.
        qint64 numer = 0, numerAll = 0;
        NumeryRepertorium(rok, numer, numerAll);
        runStatement(SQL, kInsert,
                     {QStringLiteral("INSERT INTO Repertorium"),
                      QStringLiteral("(rodzaj,numerall,numer,rok,id_zlecenie,id_kategoria,id_jezyk,Czynnosc,"
                                     "OdmowaPrzyczyna,Zamkniete)"),
                      QStringLiteral("VALUES (3,") + data::sqlInt(numerAll) + "," + data::sqlInt(numer) + "," +
                          data::sqlInt(rok) + "," + data::sqlInt(id) + ",0,0,5," +
                          data::sqlText(z->PrzyczynaOdmowy->text()) + ",true)"});
        transaction.Commit();
    }));
    // 4 and 5.
    reopen({QZlecenia, QRepertorium, QKlient});
    if (orders::settingOn(QStringLiteral("PDRepertorium"))) System->setCurrentWidget(Repertorium);
}
