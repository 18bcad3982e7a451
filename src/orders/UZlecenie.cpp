/*
 * The order dialog for a written order made of several documents: the base's dates, client and
 * attachment list, a grid of the placeholder order's documents read through ASK with add, change
 * and remove buttons, and a summary with the order number, the attachment count and the confirm
 * and cancel buttons. Adding and changing both run the shared DokumentDodaj dialog: the handler
 * fills its boxes and fields, shows it again until its row is stored, writes one INSERT or UPDATE
 * into Repertorium through SQL inside a transaction and then reopens ASK; removing runs a DELETE
 * at once. IdKategorii and IdJezykow hold the ids behind the document dialog's boxes only while
 * one of these handlers runs. Confirming needs a client and at least one document or attachment.
 */
#include "orders/UZlecenie.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "data/SqlText.h"
#include "dictionaries/USzukajKlienta.h"
#include "orders/DateMaskEdit.h"
#include "orders/EntryFiles.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "orders/UDokumentDodaj.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/Tag.h"

// The global instance pointer; the destructor clears it only while it still points to the object
// being destroyed.
TZlecenie* Zlecenie = nullptr;

namespace {

// A pointer to orders::dialogButton, so the controls below are made with a shorter call.
constexpr auto button = &orders::dialogButton;
using orders::readOnlyEdit;

// Values of one document as the dialog writes them.
struct Document {
    // Ids come from the chosen items of the category and language boxes; czynnosc is the activity
    // box's row index, stored as it is.
    int idKategoria = 0;
    int idJezyk = 0;
    int czynnosc = 0;
    QString oznaczenie, instytucja, data, uwagi, szablon;
    TDokumentDodaj::Wycena wycena;
};

// The id lists passed must be the ones the same handler filled the boxes from, so that each chosen
// item is turned into an id through the list that belongs to its box.
Document readDocumentDialog(const std::vector<int>& idKategorii, const std::vector<int>& idJezykow) {
    TDokumentDodaj* d = DokumentDodaj;
    Document doc;
    // The pricing is read through the document dialog's own CzytajWycene, so what is stored is
    // what that dialog reports, not the raw edit texts.
    doc.wycena = d->CzytajWycene();
    doc.idKategoria = TDokumentDodaj::IdWybranego(d->Kategoria, idKategorii);
    doc.idJezyk = TDokumentDodaj::IdWybranego(d->Jezyk, idJezykow);
    doc.czynnosc = d->Czynnosc->currentIndex();
    doc.oznaczenie = d->DokumentOznaczenie->text();
    doc.instytucja = d->DokumentInstytucja->text();
    doc.data = d->DokumentData->Text();
    doc.uwagi = d->DokumentUwagi->text();
    // The template comes from the file dialog's FileName, not from the Szablon label, so an
    // emptied FileName stores an empty template.
    doc.szablon = d->OpenSzablon.FileName;
    return doc;
}

// Empties the id lists when the handler ends, whatever way it ends.
struct IdListsRelease {
    // The dialog whose id lists are emptied.
    TZlecenie* z;
    // Clearing in a destructor covers a normal return, an early return on a non-"1" answer and an
    // exception alike, so no ids from one handler are left over for the next.
    ~IdListsRelease() {
        z->IdKategorii.clear();
        z->IdJezykow.clear();
    }
};

// Hides controls for as long as it lives.
struct HiddenControls {
    // The controls hidden by this object.
    QList<QWidget*> controls;
    // Each control is hidden as soon as the object is made.
    explicit HiddenControls(QList<QWidget*> c) : controls(std::move(c)) {
        for (QWidget* w : controls) w->setVisible(false);
    }
    // Each control is shown again when the object goes, whatever its visibility was before.
    ~HiddenControls() {
        for (QWidget* w : controls) w->setVisible(true);
    }
    // Copying is deleted: a copy's destructor would show the controls while the original still
    // means them hidden.
    HiddenControls(const HiddenControls&) = delete;
    HiddenControls& operator=(const HiddenControls&) = delete;
};

} // namespace

// ASK and SQL are made on RepertoriumDB before buildControls, because the document grid is bound
// to ASK there and would otherwise get a null query.
TZlecenie::TZlecenie(QWidget* parent) : TOknoZleceniaZZalacznikami(parent) {
    setObjectName(QStringLiteral("TZlecenie"));
    setWindowTitle(QStringLiteral("Zlecenie"));

    ASK = new platform::TQuery(this, QStringLiteral("ASK"));
    ASK->DatabaseName = QStringLiteral("RepertoriumDB");
    SQL = new platform::TUpdateSQL(this, QStringLiteral("SQL"));
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    buildControls();

    // Handlers are connected only after buildControls, since the buttons and the attachment list
    // exist only from then on.
    platform::on(BDodaj, &QPushButton::clicked, this, [this] { BDodajClick(); });
    platform::on(BZmien, &QPushButton::clicked, this, [this] { BZmienClick(); });
    platform::on(BUsun, &QPushButton::clicked, this, [this] { BUsunClick(); });
    platform::on(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    platform::on(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    // Rows inserted, rows removed and a reset of the attachment list's model each recount the
    // attachments shown in Zalacznikow.
    platform::on(LV->model(), &QAbstractItemModel::rowsInserted, this, [this] { LVChange(); });
    platform::on(LV->model(), &QAbstractItemModel::rowsRemoved, this, [this] { LVChange(); });
    platform::on(LV->model(), &QAbstractItemModel::modelReset, this, [this] { LVChange(); });
}

TZlecenie::~TZlecenie() {
    // The attachment list's model signals its rows going as the list is destroyed.
    platform::disconnectChildren(this);
    // The global pointer is cleared only while it still points to this dialog.
    if (Zlecenie == this) Zlecenie = nullptr;
}

void TZlecenie::buildControls() {
    auto* layout = new QVBoxLayout(this);

    dodajDatyIKlienta(layout, QStringLiteral("Data przyjęcia:"), QStringLiteral("Data wydania:"),
                      QStringLiteral("Później"), QStringLiteral("Adres:"), QStringLiteral("Telefon:"));

    auto* middle = new QHBoxLayout();
    auto* documents = new QVBoxLayout();
    DBGrid1 = new platform::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(ASK);
    // Each column is a field of ASK, its caption and its width.
    DBGrid1->setColumns({{QStringLiteral("skrot"), QStringLiteral("Skrót"), 60},
                         {QStringLiteral("dokumentinstytucja"), QStringLiteral("Instytucja"), 120},
                         {QStringLiteral("dokumentoznaczenie"), QStringLiteral("Oznaczenie"), 120},
                         {QStringLiteral("kategoria"), QStringLiteral("Kategoria"), 100},
                         {QStringLiteral("dokumentuwagi"), QStringLiteral("Uwagi"), 100},
                         {QStringLiteral("dokumentdata"), QStringLiteral("Data dokumentu"), 90}});
    // Selecting whole rows keeps ASK's current record on the document the user picked, which the
    // change and remove handlers read.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    documents->addWidget(DBGrid1, 1);
    auto* docButtons = new QHBoxLayout();
    BDodaj = button(this, "BDodaj", QStringLiteral("Dodaj"));
    BZmien = button(this, "BZmien", QStringLiteral("Zmień"));
    BUsun = button(this, "BUsun", QStringLiteral("Usuń"));
    docButtons->addWidget(BDodaj);
    docButtons->addWidget(BZmien);
    docButtons->addWidget(BUsun);
    docButtons->addStretch(1);
    documents->addLayout(docButtons);
    // The documents take three parts of the middle row's width and the attachments two.
    middle->addLayout(documents, 3);

    QBoxLayout* attachments = zbudujZalaczniki(this);
    middle->addLayout(attachments, 2);
    // The middle row alone gets stretch, so extra height goes to the grid and the attachment list.
    layout->addLayout(middle, 1);

    auto* summary = new QGroupBox(QStringLiteral("Podsumowanie"), this);
    summary->setObjectName(QStringLiteral("Podsumowanie"));
    auto* summaryRow = new QHBoxLayout(summary);
    Numer = readOnlyEdit(summary, "Numer");
    // Starts at "0" and is rewritten by LVChange from the attachment list's top-level item count.
    Zalacznikow = readOnlyEdit(summary, "Zalacznikow", QStringLiteral("0"));
    Zalacznikow->setFixedWidth(50);
    SpeedButton7 = button(summary, "SpeedButton7", QStringLiteral("Wprowadź zlecenie"));
    SpeedButton8 = button(summary, "SpeedButton8", QStringLiteral("Anuluj"));
    summaryRow->addWidget(new QLabel(QStringLiteral("Numer zlecenia:"), summary));
    summaryRow->addWidget(Numer);
    summaryRow->addWidget(new QLabel(QStringLiteral("Ilość załączników:"), summary));
    summaryRow->addWidget(Zalacznikow);
    summaryRow->addStretch(1);
    summaryRow->addWidget(SpeedButton7);
    summaryRow->addWidget(SpeedButton8);
    layout->addWidget(summary);

    // Adds Odp, through which the dialog answers its caller.
    dodajOdp(layout);
    resize(760, 520);
}

// Closing and opening ASK reruns its query, so the grid shows the rows as the database holds them
// after a write.
void TZlecenie::reopenDocuments() {
    ASK->Close();
    ASK->Open();
}

// ---- attachments ----

void TZlecenie::LVChange() { Zalacznikow->setText(QString::number(LV->topLevelItemCount())); }

// ---- documents ----

void TZlecenie::BDodajClick() {
    // 1. The document dialog, prepared for a new document.
    TDokumentDodaj* d = DokumentDodaj;
    // 5. Whatever the answer, the id lists are released.
    const IdListsRelease release{this};
    // The document dialog's confirm button reads "Dodaj" here and "Zmień" when changing.
    d->Dodaj->setText(QStringLiteral("Dodaj"));
    // The boxes and the id lists are filled together, so each box row has its id at the same
    // position.
    d->WypelnijKategorie(IdKategorii);
    d->WypelnijJezyki(IdJezykow);
    d->PrzygotujNowyDokument();
    d->Czynnosc->setCurrentIndex(0);
    // UstawWycene runs after the new document is prepared, on the cleared fields.
    d->UstawWycene();
    d->setWindowTitle(QStringLiteral("Dodaj dokument"));
    // 2 and 3. Shown again with everything in it while its row cannot be stored.
    if (orders::shownUntilStored(d, d->Odp, QStringLiteral("Dokument nie został zapisany."), [&] {
            // The priced fields; a document priced above zero is stored closed.
            const Document doc = readDocumentDialog(IdKategorii, IdJezykow);
            // Example: a total of 0 stores the entry open; a total of 45.50 stores it closed,
            // whatever the ZamykajPoWycenie setting says.
            const bool zamkniete = doc.wycena.razem > 0;
            // Commit is reached only after ExecSQL has returned, so an exception from the
            // statement leaves the transaction uncommitted.
            platform::TTransaction transaction;
            // The database is named again before each statement is built.
            SQL->DatabaseName = QStringLiteral("RepertoriumDB");
            // Each statement has its own slot of SQL: 1 for insert, 0 for update, 2 for delete.
            platform::TStrings& s = SQL->Slot(1);
            s.Clear();
            s.Add(QStringLiteral("INSERT INTO Repertorium"));
            s.Add(QStringLiteral(
                "(rodzaj,id_zlecenie,id_kategoria,id_jezyk,Czynnosc,DokumentOznaczenie,DokumentInstytucja,"
                "DokumentData,DokumentUwagi,Szablon,PisemneLiczbaStron,PobraneWynagrodzenieJednostkowe,"
                "PobraneWynagrodzenieDokument,PisemneLiczbaEgzemplarzy,PobraneWynagrodzenieDodatkowe,"
                "PobraneWynagrodzenie,Zamkniete)"));
            // rodzaj is written as 1 and id_zlecenie as the dialog's tag; the values follow the
            // column list in the same order.
            s.Add(QStringLiteral("VALUES (1,") + data::sqlInt(platform::tag(this)) + "," +
                  data::sqlInt(doc.idKategoria) + "," + data::sqlInt(doc.idJezyk) + "," + data::sqlInt(doc.czynnosc) +
                  "," + data::sqlText(doc.oznaczenie) + "," + data::sqlText(doc.instytucja) + "," +
                  data::sqlText(doc.data) + "," + data::sqlText(doc.uwagi) + "," + data::sqlText(doc.szablon) + ",");
            // Amounts go through sqlAmount and counts through sqlInt, in the order of the last
            // seven columns.
            s.Add(data::sqlInt(doc.wycena.strony) + "," + data::sqlAmount(doc.wycena.stawka) + "," +
                  data::sqlAmount(doc.wycena.wynagrodzenie) + "," + data::sqlInt(doc.wycena.egzemplarze) + "," +
                  data::sqlAmount(doc.wycena.dodatkowe) + "," + data::sqlAmount(doc.wycena.razem) + "," +
                  data::sqlBool(zamkniete) + ")");
            SQL->ExecSQL(1);
            // Once the dialog answers anything but "1", the handler returns before reopening the
            // grid.
            transaction.Commit();
        }) != QStringLiteral("1"))
        return;

    // 4.
    reopenDocuments();
}

void TZlecenie::BZmienClick() {
    // With no document in the grid, nothing happens.
    if (ASK->IsEmpty()) return;
    // The id is read from ASK's current row before the dialog opens; the UPDATE's WHERE clause
    // uses this value.
    const int idRepertorium = ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger();
    TDokumentDodaj* d = DokumentDodaj;
    const IdListsRelease release{this};

    // 1. The boxes, with the document's items chosen.
    d->Dodaj->setText(QStringLiteral("Zmień"));
    d->WypelnijKategorie(IdKategorii);
    d->WypelnijJezyki(IdJezykow);
    // WybierzPoId chooses the box item matching the stored id, through the id list filled just
    // above.
    TDokumentDodaj::WybierzPoId(d->Kategoria, IdKategorii,
                                ASK->FieldByName(QStringLiteral("id_kategoria")).AsInteger());
    TDokumentDodaj::WybierzPoId(d->Jezyk, IdJezykow, ASK->FieldByName(QStringLiteral("id_Jezyk")).AsInteger());
    // The stored activity is the box's row index, as readDocumentDialog writes it.
    d->Czynnosc->setCurrentIndex(ASK->FieldByName(QStringLiteral("Czynnosc")).AsInteger());

    // 2. The fields, in this order, so that the dialog shows exactly the stored values: what
    // the change handlers compute meanwhile is overwritten by the fields filled after them,
    // and the total is filled last.
    auto text = [this](const char* name) { return ASK->FieldByName(QString::fromLatin1(name)).AsString(); };
    auto amount = [this](const char* name) { return ASK->FieldByName(QString::fromLatin1(name)).AsFloat(); };
    d->DokumentOznaczenie->setText(text("DokumentOznaczenie"));
    d->DokumentInstytucja->setText(text("DokumentInstytucja"));
    d->DokumentUwagi->setText(text("DokumentUwagi"));
    d->DokumentData->SetText(text("DokumentData"));
    d->Szablon->setText(text("Szablon"));
    // Setting FileName as well keeps the stored template when the entry is written back, since
    // readDocumentDialog reads the template from FileName.
    d->OpenSzablon.FileName = text("Szablon");
    // UstawPole runs the field's change handler as a user edit would.
    d->UstawPole(d->ZLStron, text("PisemneLiczbaStron"));
    d->UstawPole(d->ZLDodEgzemplarzy,
                 QString::number(ASK->FieldByName(QStringLiteral("PisemneLiczbaEgzemplarzy")).AsLargeInt() - 1));
    d->UstawKwote(d->ZStawka, d->ZStawkaGr, amount("PobraneWynagrodzenieJednostkowe"));
    d->UstawKwote(d->ZPWynagrodzenie, d->ZPWynagrodzenieGr, amount("PobraneWynagrodzenieDokument"));
    d->UstawKwote(d->ZLEgzemplarzy, d->ZLEgzemplarzyGr, amount("PobraneWynagrodzenieDodatkowe"));
    // Filled last, so a total typed over by hand and stored stays as stored instead of the one the
    // handlers worked out from the fields above.
    d->UstawKwote(d->ZRazem, d->ZRazemGr, amount("PobraneWynagrodzenie"));

    // 3. The template cannot be changed here. Shown again with everything in it while the
    // change cannot be stored.
    const HiddenControls templateControls({d->SzablonWybierz, d->SzablonUsun, d->LSzablon, d->Szablon});
    d->setWindowTitle(QStringLiteral("Popraw dokument"));
    if (orders::shownUntilStored(d, d->Odp, QStringLiteral("Dokument nie został zapisany."), [&] {
            // 4. Stored closed only when so set and priced above zero.
            const Document doc = readDocumentDialog(IdKategorii, IdJezykow);
            // Unlike adding, closing here also needs the ZamykajPoWycenie setting: with it off and
            // a total of 120, Zamkniete is written as false even for an entry stored closed
            // before.
            const bool zamkniete = orders::settingOn(QStringLiteral("ZamykajPoWycenie")) && doc.wycena.razem > 0;
            // 5.
            platform::TTransaction transaction;
            SQL->DatabaseName = QStringLiteral("RepertoriumDB");
            platform::TStrings& s = SQL->Slot(0);
            s.Clear();
            s.Add(QStringLiteral("UPDATE Repertorium"));
            // id_zlecenie is written again as this order's tag.
            s.Add(QStringLiteral("SET id_zlecenie=") + data::sqlInt(platform::tag(this)) + ",");
            s.Add(QStringLiteral("id_kategoria=") + data::sqlInt(doc.idKategoria) + ",");
            s.Add(QStringLiteral("id_jezyk=") + data::sqlInt(doc.idJezyk) + ",");
            s.Add(QStringLiteral("Czynnosc=") + data::sqlInt(doc.czynnosc) + ",");
            s.Add(QStringLiteral("DokumentOznaczenie=") + data::sqlText(doc.oznaczenie) + ",");
            s.Add(QStringLiteral("DokumentInstytucja=") + data::sqlText(doc.instytucja) + ",");
            s.Add(QStringLiteral("DokumentData=") + data::sqlText(doc.data) + ",");
            s.Add(QStringLiteral("DokumentUwagi=") + data::sqlText(doc.uwagi) + ",");
            s.Add(QStringLiteral("Szablon=") + data::sqlText(doc.szablon) + ",");
            s.Add(QStringLiteral("PisemneLiczbaStron=") + data::sqlInt(doc.wycena.strony) + ",");
            s.Add(QStringLiteral("PobraneWynagrodzenieJednostkowe=") + data::sqlAmount(doc.wycena.stawka) + ",");
            s.Add(QStringLiteral("PobraneWynagrodzenieDokument=") + data::sqlAmount(doc.wycena.wynagrodzenie) + ",");
            s.Add(QStringLiteral("PisemneLiczbaEgzemplarzy=") + data::sqlInt(doc.wycena.egzemplarze) + ",");
            s.Add(QStringLiteral("PobraneWynagrodzenieDodatkowe=") + data::sqlAmount(doc.wycena.dodatkowe) + ",");
            s.Add(QStringLiteral("PobraneWynagrodzenie=") + data::sqlAmount(doc.wycena.razem) + ",");
            s.Add(QStringLiteral("Zamkniete=") + data::sqlBool(zamkniete));
            // Only the row whose id was read before the dialog opened is changed.
            s.Add(QStringLiteral("WHERE id_repertorium=") + data::sqlInt(idRepertorium));
            SQL->ExecSQL(0);
            transaction.Commit();
        }) != QStringLiteral("1"))
        return;

    // 6.
    reopenDocuments();
}

// With no document in the grid, nothing happens.
void TZlecenie::BUsunClick() {
    if (ASK->IsEmpty()) return;
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    // The row is deleted at once, with no question to the user and no transaction.
    platform::TStrings& s = SQL->Slot(2);
    s.Clear();
    s.Add(QStringLiteral("DELETE FROM Repertorium"));
    s.Add(QStringLiteral("WHERE id_repertorium=") +
          data::sqlInt(ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger()));
    SQL->ExecSQL(2);
    // Rerun so the removed row leaves the grid.
    reopenDocuments();
}

// ---- confirming and cancelling ----

void TZlecenie::SpeedButton7Click() {
    QString uwaga;
    // StrToIntDef falls back to 0, so an empty or non-numeric client id counts as no client.
    if (platform::StrToIntDef(id_klient->text(), 0) == 0) uwaga += QStringLiteral("\nWybierz klienta.");
    // An order needs at least one document in ASK or one attachment in the list.
    if (ASK->IsEmpty() && LV->topLevelItemCount() == 0) uwaga += QStringLiteral("\nWprowadź dokument, albo załącznik");
    // Each note starts with "\n", so all the problems found are shown together, one per line, and
    // the dialog stays open.
    if (orders::pokazUwage(uwaga)) return;
    // "2" asks the caller to send the order at once, when WysylajZleceniePoWprowadzeniu is on;
    // otherwise "1".
    Odp->setText(orders::settingOn(QStringLiteral("WysylajZleceniePoWprowadzeniu")) ? QStringLiteral("2")
                                                                                    : QStringLiteral("1"));
    close();
}

void TZlecenie::SpeedButton8Click() {
    // "0" tells the caller the order was cancelled.
    Odp->setText(QStringLiteral("0"));
    close();
}
