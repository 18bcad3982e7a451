// Changing, striking out and deleting register entries, and deleting an order with its
// entries, their documents and its attachments folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/DateMaskEdit.h"
#include "orders/EntryFiles.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "orders/Wycena.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

namespace {

// Runs one statement of the given kind (0 UPDATE, 2 DELETE) on the register database.
void wykonaj(platform::TUpdateSQL* sql, int kind, std::initializer_list<QString> lines) {
    sql->DatabaseName = QStringLiteral("RepertoriumDB");
    platform::TStrings& s = sql->Slot(kind);
    s.Clear();
    for (const QString& line : lines) s.Add(line);
    sql->ExecSQL(kind);
}

// The two questions before a delete: "Czy na pewno usunąć?" under `caption` (Yes, No, Cancel),
// then `confirmation` under "Potwierdzenie" (Yes, No). True only when both are answered Yes.
bool potwierdzUsuniecie(const QString& caption, const QString& confirmation) {
    platform::MessageService& m = platform::Services::messages();
    return m.MessageBox(QStringLiteral("Czy na pewno usunąć?"), caption,
                        platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) == platform::IDYES &&
           m.MessageBox(confirmation, QStringLiteral("Potwierdzenie"), platform::MB_YESNO | platform::MB_ICONWARNING) ==
               platform::IDYES;
}

// The document dialog's change mode lasts while the dialog is shown: its template controls
// and pricing switch come back and the number edit goes, also when the command ends early.
struct TrybZmiany {
    TDokumentDodaj* d;
    ~TrybZmiany() {
        for (QWidget* w : {static_cast<QWidget*>(d->WycenaButton), static_cast<QWidget*>(d->LSzablon),
                           static_cast<QWidget*>(d->Szablon), static_cast<QWidget*>(d->SzablonWybierz),
                           static_cast<QWidget*>(d->SzablonUsun)})
            w->setVisible(true);
        d->Numer->setVisible(false);
        d->SprawdzWpis = nullptr;
    }
};

} // namespace

// "Zmień wpis w repertorium": a written entry in the document dialog, an oral one in
// TZmienUstne, a refusal in TZmienOdmowe.
void TRepertoriumTlumacza::ZmienDokumentWRepertoriumClick() {
    auto field = [this](const char* name) { return QRepertorium->FieldByName(QString::fromLatin1(name)); };
    const int rodzaj = field("Rodzaj").AsInteger();
    const int idRepertorium = field("id_repertorium").AsInteger();
    QStringList set;                        // the SET lines of the entry's UPDATE
    std::pair<QString, QString> przemianuj; // a renumbered entry's document: old and new name
    orders::PendingFile przemianowanie;     // the same, as announced before the commit
    // The document of a renumbered entry that its command could not make (the disk had no
    // room), still to be made: under the new number.
    QList<orders::PendingFile> doUtworzenia;
    // The rename is on disk before the new number is: whatever instant the program ends at, the
    // next start gives the document the number the register holds.
    orders::PendingFileWork praca;
    const auto zapisz = [&] {
        platform::TTransaction transakcja;
        wykonaj(SQL, 0,
                {QStringLiteral("UPDATE Repertorium"), set.join(QString()),
                 QStringLiteral("WHERE id_repertorium=") + data::sqlInt(idRepertorium)});
        if (!przemianuj.first.isEmpty()) praca.announce(QList<orders::PendingFile>{przemianowanie} + doUtworzenia);
        transakcja.Commit();
    };
    // Shows `dialog` until what `odczytaj` reads from it into the SET lines is stored: it comes
    // back with everything in it while the change cannot be stored (the database or the record
    // of its file work fails). False when it is cancelled.
    const auto zmien = [&](QDialog* dialog, QLabel* odp, const std::function<void()>& odczytaj) {
        do {
            odp->setText(QStringLiteral("0"));
            platform::Services::messages().ExecModal(dialog);
            if (odp->text() != QStringLiteral("1")) return false;
            set.clear();
            odczytaj();
        } while (!orders::storedWhole(QStringLiteral("Wpis nie został zmieniony."), &praca, zapisz));
        return true;
    };

    if (rodzaj == 1) {
        TDokumentDodaj* d = DokumentDodaj;
        // 1 to 3.
        d->Dodaj->setText(QStringLiteral("Zmień"));
        d->WypelnijKategorie(IdKategorii);
        TDokumentDodaj::WybierzPoId(d->Kategoria, IdKategorii, field("id_kategoria").AsInteger());
        d->WypelnijJezyki(IdJezykow);
        TDokumentDodaj::WybierzPoId(d->Jezyk, IdJezykow, field("id_Jezyk").AsInteger());
        d->Czynnosc->setCurrentIndex(field("Czynnosc").AsInteger());
        d->DokumentOznaczenie->setText(field("DokumentOznaczenie").AsString());
        d->DokumentInstytucja->setText(field("DokumentInstytucja").AsString());
        d->DokumentUwagi->setText(field("DokumentUwagi").AsString());
        d->DokumentData->SetText(field("DokumentData").AsString());
        d->Numer->setText(field("Numer").AsString());

        // 4. Change mode. Nothing of the pricing is stored here, so whatever an earlier
        // showing left in the pricing panel does not hold the confirm button.
        const TrybZmiany tryb{d};
        for (QWidget* w : {static_cast<QWidget*>(d->LSzablon), static_cast<QWidget*>(d->Szablon),
                           static_cast<QWidget*>(d->SzablonWybierz), static_cast<QWidget*>(d->SzablonUsun),
                           static_cast<QWidget*>(d->WycenaGrupa), static_cast<QWidget*>(d->WycenaButton)})
            w->setVisible(false);
        d->Numer->setVisible(true);
        d->Dodaj->setEnabled(true);
        d->resize(d->width(), 292);
        d->setWindowTitle(QStringLiteral("Zmiana wpisu"));
        // Two entries of one year never share a number, nor through it one document file; the
        // document follows its entry's number, so the new number's file name must be free.
        const int rok = field("rok").AsInteger();
        const qint64 staryNumer = field("Numer").AsLargeInt();
        d->SprawdzWpis = [this, d, rok, idRepertorium, staryNumer]() {
            const int numer = platform::StrToIntDef(d->Numer->text(), -1);
            ASK->Close();
            ASK->SQL.Clear();
            ASK->SQL.Add(QStringLiteral("SELECT Count(*) as Ile FROM Repertorium WHERE Rodzaj>0 AND Rok=") +
                         data::sqlInt(rok) + QStringLiteral(" AND Numer=") + data::sqlInt(numer) +
                         QStringLiteral(" AND id_repertorium<>") + data::sqlInt(idRepertorium));
            ASK->Open();
            const bool zajety = ASK->FieldByName(QStringLiteral("Ile")).AsInteger() > 0;
            ASK->Close();
            QString uwaga;
            if (zajety)
                uwaga += QStringLiteral("\nNumer %1 ma już inny wpis repertorium z roku %2.").arg(numer).arg(rok);
            const QString dokument = DokumentWpisu(numer, rok);
            if (numer != staryNumer && platform::FileGetAttr(dokument) != -1)
                uwaga += QStringLiteral("\nPlik %1 już istnieje; dokument wpisu nie może przyjąć numeru %2.")
                             .arg(dokument)
                             .arg(numer);
            // A document open in a word processor would be saved there under its old name.
            const QString otwarty = numer == staryNumer
                                        ? QString()
                                        : orders::openDocumentsRefusal({DokumentWpisu(staryNumer, rok)},
                                                                       QStringLiteral("zmianą numeru wpisu"));
            if (!otwarty.isEmpty()) uwaga += QStringLiteral("\n") + otwarty;
            return uwaga;
        };

        // 5.
        const bool zmieniony = zmien(d, d->Odp, [&] {
            // 6. The chosen items' ids (also a category added with "+" meanwhile).
            set << QStringLiteral("SET numer=") + data::sqlInt(platform::StrToInt(d->Numer->text())) +
                       QStringLiteral(",czynnosc=") + data::sqlInt(d->Czynnosc->currentIndex()) +
                       QStringLiteral(",id_kategoria=") +
                       data::sqlInt(TDokumentDodaj::IdWybranego(d->Kategoria, IdKategorii)) +
                       QStringLiteral(",id_jezyk=") + data::sqlInt(TDokumentDodaj::IdWybranego(d->Jezyk, IdJezykow)) +
                       QStringLiteral(",DokumentOznaczenie=") + data::sqlText(d->DokumentOznaczenie->text()) +
                       QStringLiteral(",DokumentInstytucja=") + data::sqlText(d->DokumentInstytucja->text()) +
                       QStringLiteral(",DokumentData=") + data::sqlText(d->DokumentData->Text()) +
                       QStringLiteral(",DokumentUwagi=") + data::sqlText(d->DokumentUwagi->text());
            // The document goes with the number, once the change is stored.
            const qint64 numer = platform::StrToInt(d->Numer->text());
            przemianuj = {};
            doUtworzenia.clear();
            if (numer != staryNumer) {
                przemianuj.first = DokumentWpisu(staryNumer, rok);
                przemianuj.second = DokumentWpisu(numer, rok);
                przemianowanie = orders::PendingFile::numer(idRepertorium, rok, staryNumer, numer);
                QList<orders::PendingFile> zapis;
                if (platform::FileGetAttr(przemianuj.first) == -1 && orders::readPendingFiles(zapis) &&
                    zapis.contains(orders::PendingFile::dokument(idRepertorium, rok, staryNumer)))
                    doUtworzenia << orders::PendingFile::dokument(idRepertorium, rok, numer);
            }
        });
        if (!zmieniony) return;
    } else if (rodzaj == 2) {
        // 1. The oral entry as stored; ticking the box follows its closed state.
        TZmienUstne* z = ZmienUstne;
        z->UstneMiejsce->setText(field("UstneMiejsce").AsString());
        z->UstneZakres->setText(field("UstneZakres").AsString());
        z->Ukonczone->setChecked(field("Zamkniete").AsBoolean());
        z->UstneCzasTrwania->setText(field("UstneCzasTrwania").AsString());
        const orders::AmountPair fee = orders::splitStoredAmount(field("PobraneWynagrodzenie").AsFloat());
        z->ZPWynagrodzenie->setText(fee.zlote);
        z->ZPWynagrodzenieGr->setText(fee.grosze);
        // 2. Its order is not recomputed here.
        const bool zmieniony = zmien(z, z->Odp, [&] {
            const qint64 wynagrodzenie = orders::readAmount(z->ZPWynagrodzenie, z->ZPWynagrodzenieGr);
            set << QStringLiteral("SET UstneMiejsce=") + data::sqlText(z->UstneMiejsce->text()) +
                       QStringLiteral(",UstneZakres=") + data::sqlText(z->UstneZakres->text()) +
                       QStringLiteral(",Zamkniete=") + data::sqlBool(z->Ukonczone->isChecked()) +
                       QStringLiteral(",UstneCzasTrwania=") + data::sqlText(z->UstneCzasTrwania->text()) +
                       QStringLiteral(",PobraneWynagrodzenie=") + data::sqlAmount(wynagrodzenie);
        });
        if (!zmieniony) return;
    } else {
        // A refusal (any other kind): its reason, an empty one too.
        TZmienOdmowe* z = ZmienOdmowe;
        z->Odmowa->setText(field("OdmowaPrzyczyna").AsString());
        if (!zmien(z, z->Odp,
                   [&] { set << QStringLiteral("SET OdmowaPrzyczyna=") + data::sqlText(z->Odmowa->text()); }))
            return;
    }

    if (!przemianuj.first.isEmpty() && platform::FileGetAttr(przemianuj.first) != -1 &&
        !platform::MoveFile(przemianuj.first, przemianuj.second)) {
        // Tried again at the next start.
        praca.keep(przemianowanie);
        platform::Services::messages().MessageBox(
            QStringLiteral("Wpis został zmieniony, lecz jego dokumentu nie można przemianować z\n%1\nna\n%2\n\n"
                           "Program przemianuje go przy następnym uruchomieniu.")
                .arg(przemianuj.first, przemianuj.second),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
    }
    for (const orders::PendingFile& f : doUtworzenia) praca.keep(f);
    praca.finish();
    QRepertorium->Close();
    QRepertorium->Open();
}

// "Wykreśl wpis z repertorium": Yes strikes the entry out, No restores it.
void TRepertoriumTlumacza::WykreslWpisClick() {
    const int odp = platform::Services::messages().MessageBox(QStringLiteral("Czy dokument ma być wykreślony?"),
                                                              QStringLiteral("Wykreślenie dokumentu"),
                                                              platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (odp != platform::IDYES && odp != platform::IDNO) return;
    wykonaj(SQL, 0,
            {QStringLiteral("UPDATE Repertorium"),
             QStringLiteral("SET Skreslone=") + data::sqlBool(odp == platform::IDYES),
             QStringLiteral("WHERE id_repertorium=") +
                 data::sqlInt(QRepertorium->FieldByName(QStringLiteral("id_repertorium")).AsInteger())});
    QRepertorium->Close();
    QRepertorium->Open();
}

// "Usuń wpis z repertorium": the entry and its document, after two questions. The order is
// left as it is.
void TRepertoriumTlumacza::UsunWpisClick() {
    auto field = [this](const char* name) { return QRepertorium->FieldByName(QString::fromLatin1(name)); };
    const QString dokument = DokumentWpisu(field("numer").AsLargeInt(), field("rok").AsInteger());
    // A document open in a word processor is said before anything is asked.
    if (orders::pokazUwage(orders::openDocumentsRefusal({dokument}, QStringLiteral("usunięciem wpisu")))) return;
    if (!potwierdzUsuniecie(QStringLiteral("Usuwanie dokumentu"),
                            QStringLiteral("Wpis i dokument zostaną trwale usunięte.\nCofnięcie operacji nie będzie "
                                           "możliwe.\nPotwierdzasz usunięcie?")))
        return;
    const int idRepertorium = field("id_repertorium").AsInteger();
    const int idZlecenia = field("id_zlecenie").AsInteger();
    // The order follows the rule of the closing: an open oral entry that was the last open
    // one of its order leaves the order closed and paid.
    const bool otwartyUstny = field("Rodzaj").AsInteger() == 2 && !field("zamkniete").AsBoolean();

    // The row and its order's roll-up (the amount due of the fees left) together; its
    // document goes only once the row is gone (whatever the entry's kind; a missing file is
    // no error).
    {
        platform::TTransaction transakcja;
        wykonaj(SQL, 2,
                {QStringLiteral("DELETE FROM Repertorium"),
                 QStringLiteral("WHERE id_repertorium=") + data::sqlInt(idRepertorium)});
        ZapiszRozliczenie(idZlecenia, otwartyUstny);
        transakcja.Commit();
    }
    platform::DeleteFile(dokument);
    QRepertorium->Close();
    QRepertorium->Open();
    QZlecenia->Close();
    QZlecenia->Open();
}

// "Usuń zlecenie": the order with its entries, their documents and its attachments folder,
// after two questions. Its client stays.
void TRepertoriumTlumacza::UsunZlecenieClick() {
    const int idZlecenia = QZlecenia->FieldByName(QStringLiteral("id_zlecenie")).AsInteger();
    const QString rok = QZlecenia->FieldByName(QStringLiteral("rok")).AsString();
    const QString folder = orders::programPath() + QStringLiteral("Data/") + rok + QStringLiteral("/Z-") +
                           QZlecenia->FieldByName(QStringLiteral("zlecenie")).AsString() + QStringLiteral("-") + rok +
                           QStringLiteral("/");

    // Its entries and their documents; none of them may be open in a word processor, which is
    // said before anything is asked.
    QStringList dokumenty;
    std::vector<int> wpisy;
    ASK->Close();
    ASK->SQL.Clear();
    ASK->SQL.Add(QStringLiteral("SELECT id_repertorium, rok, numer FROM Repertorium WHERE id_zlecenie=") +
                 data::sqlInt(idZlecenia));
    ASK->Open();
    for (ASK->First(); !ASK->Eof(); ASK->Next()) {
        wpisy.push_back(ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger());
        dokumenty << DokumentWpisu(ASK->FieldByName(QStringLiteral("numer")).AsLargeInt(),
                                   ASK->FieldByName(QStringLiteral("rok")).AsInteger());
    }
    ASK->Close();
    if (orders::pokazUwage(orders::openDocumentsRefusal(dokumenty, QStringLiteral("usunięciem zlecenia")))) return;
    if (!potwierdzUsuniecie(QStringLiteral("Usuwanie zlecenia"),
                            QStringLiteral("Wszystkie wpisy do repertorium i dokumenty zostaną trwale usunięte.\n"
                                           "Cofnięcie operacji nie będzie możliwe.\nPotwierdzasz usunięcie zlecenia?")))
        return;

    // The entries one by one, then the order, all or nothing.
    {
        platform::TTransaction transakcja;
        for (const int id : wpisy)
            wykonaj(SQL, 2,
                    {QStringLiteral("DELETE FROM Repertorium"),
                     QStringLiteral("WHERE id_repertorium=") + data::sqlInt(id)});
        wykonaj(SQL, 2,
                {QStringLiteral("DELETE FROM Zlecenie"),
                 QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(idZlecenia)});
        transakcja.Commit();
    }

    // The files once the rows are gone: the entries' documents (a missing one is no error),
    // then the plain files of the attachments folder and the folder when that left it empty.
    // Sub-folders stay, and with them the folder; nothing of it is reported.
    for (const QString& dokument : dokumenty) platform::DeleteFile(dokument);
    for (const platform::TSearchRec& rec :
         platform::FindFiles(folder, QStringLiteral("*.*"),
                             platform::faReadOnly | platform::faHidden | platform::faSysFile | platform::faArchive))
        platform::DeleteFile(folder + rec.Name);
    platform::RemoveDir(folder);

    QZlecenia->Close();
    QZlecenia->Open();
    QRepertorium->Close();
    QRepertorium->Open();
}
