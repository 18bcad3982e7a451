// The order commands of the main window.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/Settings.h"
#include "orders/UZlecenie.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

// "&Nowe zlecenie": one written order of one client with its documents and attachments. The
// order exists from the moment the dialog opens, as a placeholder row that the documents added
// in the dialog name; confirming completes it and numbers its documents, cancelling removes it
// with everything that names it.
void TRepertoriumTlumacza::FunkcjeNoweZlecenieClick() {
    TZlecenie* z = Zlecenie;

    // 6. The program folder and the setting, read before anything is written.
    const QString path = orders::programPath();
    const bool pdRepertorium = orders::settingOn(QStringLiteral("PDRepertorium"));

    // 1 to 5. The dates, the client, the number and the placeholder order with its documents
    // (none yet); the year of the order number, of the register numbers and of every path is
    // fixed here, also when the dialog is confirmed after midnight of 31 December.
    NoweZlecenie n;
    if (!RozpocznijZlecenie(z, z->Numer, 1, QStringLiteral("Nie można rozpocząć nowego zlecenia."), n, [z](int id) {
            z->ASK->Close();
            z->ASK->SQL.Clear();
            z->ASK->SQL.Add(
                QStringLiteral("SELECT r.czynnosc, r.id_repertorium, r.dokumentoznaczenie, r.dokumentinstytucja, "
                               "r.dokumentdata, r.dokumentuwagi, k.kategoria, r.id_kategoria, j.skrot, r.id_jezyk, "
                               "r.szablon,"));
            z->ASK->SQL.Add(
                QStringLiteral("r.PisemneLiczbaStron, r.PobraneWynagrodzenieJednostkowe, "
                               "r.PobraneWynagrodzenieDokument, r.PisemneLiczbaEgzemplarzy, "
                               "r.PobraneWynagrodzenieDodatkowe, r.PobraneWynagrodzenie"));
            z->ASK->SQL.Add(QStringLiteral("FROM Repertorium r,Jezyk j,Kategoria k WHERE r.id_jezyk = j.id_jezyk AND "
                                           "r.id_kategoria = k.id_kategoria AND r.id_zlecenie=") +
                            data::sqlInt(id));
            z->ASK->Close();
            z->ASK->Open();
        }))
        return;
    const int rok = n.rok, numer = n.numer, id = n.id;

    // 7 and 8. The staging folder, emptied, and the attachment list over it.
    CzyscTEMP();
    z->WyswietlTEMP(path + QStringLiteral("Data/TEMP/*.*"));

    // 9. Shown again, with everything in it and its number, while its confirmation cannot be
    // stored (the database or the record of its file work fails).
    QString odp;
    std::vector<PlikWpisu> dokumenty;
    orders::PendingFileWork praca;
    do {
        z->Odp->setText(QStringLiteral("0"));
        platform::Services::messages().ExecModal(z);
        odp = z->Odp->text();
        if (odp != QStringLiteral("1") && odp != QStringLiteral("2")) {
            if (AnulujZlecenieTymczasowe(id)) CzyscTEMP();
            return;
        }
    } while (!orders::storedWhole(QStringLiteral("Zlecenie nie zostało zapisane."), &praca, [&] {
        // Confirmation: the order row, the amount due and the numbers of its entries are stored
        // in one transaction, so the order is stored whole or not at all; the files follow once
        // it is committed.
        dokumenty.clear();
        platform::TTransaction transaction;

        // 1 and 2. The amount due, in whole grosze of the sum of the entries' fees, and the
        // entries still open.
        const TRozliczenieZlecenia rozliczenie = RozliczZlecenie(id);
        const QString doZaplaty = data::sqlAmount(rozliczenie.DoZaplaty);
        const int ile = rozliczenie.Otwarte;

        // 3. The order row completed.
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& update = SQL->Slot(0);
        update.Clear();
        update.Add(QStringLiteral("UPDATE Zlecenie"));
        update.Add(QStringLiteral("SET Id_Klient=") + data::sqlInt(platform::StrToInt(z->id_klient->text())) +
                   QStringLiteral(", DataPrzyjecia=") + data::sqlDate(z->DataPrzyjecia->date()) +
                   QStringLiteral(", DataWydania=") + data::sqlDate(z->DataWydania->date()) +
                   QStringLiteral(", REC_TMP=false,"));
        update.Add(QStringLiteral("DoZaplaty=") + doZaplaty +
                   (ile < 1 ? QStringLiteral(",Zamkniete=true") : QStringLiteral(",Zamkniete=false")));
        update.Add(QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(id));
        SQL->ExecSQL(0);

        // 6. Every entry, in id order, gets its numbers; its document is made after the commit.
        qint64 numerRep = 0, numerAll = 0;
        NumeryRepertorium(rok, numerRep, numerAll);
        ASK->Close();
        ASK->SQL.Clear();
        ASK->SQL.Add(QStringLiteral("SELECT r.id_repertorium, j.skrot, j.id_jezyk, j.DokumentReferencyjny,"));
        ASK->SQL.Add(QStringLiteral("r.Szablon"));
        ASK->SQL.Add(QStringLiteral("FROM Repertorium r, Jezyk j"));
        ASK->SQL.Add(QStringLiteral("WHERE r.Id_jezyk = j.Id_jezyk"));
        ASK->SQL.Add(QStringLiteral("AND r.id_zlecenie=") + data::sqlInt(id));
        ASK->SQL.Add(QStringLiteral("ORDER BY r.id_repertorium"));
        ASK->Open();
        QList<orders::PendingFile> zapowiedz;
        for (ASK->First(); !ASK->Eof(); ASK->Next()) {
            zapowiedz << orders::PendingFile::dokument(ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger(),
                                                       rok, numerRep);
            dokumenty.push_back({SzablonWpisu(ASK->FieldByName(QStringLiteral("Szablon")).AsString(),
                                              ASK->FieldByName(QStringLiteral("id_jezyk")).AsInteger()),
                                 numerRep, zapowiedz.back()});
            SQL->DatabaseName = QStringLiteral("RepertoriumDB");
            SQL->Slot(0).Clear();
            SQL->Slot(0).Add(QStringLiteral("UPDATE Repertorium"));
            SQL->Slot(0).Add(QStringLiteral("SET rok=") + data::sqlInt(rok) + QStringLiteral(", numer=") +
                             data::sqlInt(numerRep) + QStringLiteral(", numerall=") + data::sqlInt(numerAll));
            SQL->Slot(0).Add(QStringLiteral("WHERE id_repertorium=") +
                             data::sqlInt(ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger()));
            SQL->ExecSQL(0);
            ++numerRep;
            ++numerAll;
        }
        ASK->Close();
        // The documents to be made and the attachments to be moved, on disk before the order
        // is: a start after an end between the commit and the files does what is left.
        praca.announce(zapowiedz + orders::stagedAttachmentsOf(id, rok, numer));
        transaction.Commit();
    }));

    // 5, 7 and 8. The year folder, the entries' documents, the attachments in the order's
    // folder: at once, so that nothing that may fail comes between the commit and the files.
    ZapiszPlikiZlecenia(dokumenty, numer, rok, praca);
    praca.finish();

    // 4. The lists.
    QZlecenia->Close();
    QZlecenia->Open();
    QKlient->Close();
    QKlient->Open();
    QRepertorium->Close();
    QRepertorium->Open();

    // 9.
    if (pdRepertorium) System->setCurrentWidget(Repertorium);

    // 10. Sent at once when so set.
    if (odp == QStringLiteral("2")) WysylkaZlecenia(id, QStringLiteral("0"));
}
