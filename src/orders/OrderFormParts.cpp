/*
 * Builds and fills the parts that the order dialogs share: the dates group, the client group, the
 * category and language-pair boxes and the attachment list. The builders only create and lay out
 * widgets under the given parent and hand back pointers for the dialog to keep and connect. The
 * fill functions read a query or a folder and replace whatever the control held. Each box is
 * filled in step with an id vector, so the dialog maps the box's current index to an id.
 * Attachments are listed by bare file name, and the staging folder is joined back on when one is
 * picked or added.
 */
#include "orders/OrderFormParts.h"

#include "orders/OrderDialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include "dictionaries/USzukajKlienta.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace orders {

// Row 0 holds the first date and row 1 the second, with the three shortcut buttons beside it in
// column 2. The buttons are only created here, so their clicks do nothing until the dialog
// connects them.
DatesGroup buildDatesGroup(QWidget* parent, const QString& labelPrzyjecia, const QString& labelWydania,
                           const QString& laterCaption) {
    DatesGroup g;
    g.group = new QGroupBox(QStringLiteral("Czas realizacji"), parent);
    g.group->setObjectName(QStringLiteral("CzasRealizacji"));
    auto* grid = new QGridLayout(g.group);
    g.DataPrzyjecia = datePicker(g.group, "DataPrzyjecia");
    g.DataWydania = datePicker(g.group, "DataWydania");
    g.SpeedButton1 = dialogButton(g.group, "SpeedButton1", QStringLiteral("Jutro"));
    g.SpeedButton2 = dialogButton(g.group, "SpeedButton2", QStringLiteral("Pojutrze"));
    g.SpeedButton9 = dialogButton(g.group, "SpeedButton9", laterCaption);
    grid->addWidget(new QLabel(labelPrzyjecia, g.group), 0, 0);
    grid->addWidget(g.DataPrzyjecia, 0, 1);
    grid->addWidget(new QLabel(labelWydania, g.group), 1, 0);
    grid->addWidget(g.DataWydania, 1, 1);
    auto* shortcuts = new QHBoxLayout();
    shortcuts->addWidget(g.SpeedButton1);
    shortcuts->addWidget(g.SpeedButton2);
    shortcuts->addWidget(g.SpeedButton9);
    grid->addLayout(shortcuts, 1, 2);
    return g;
}

// The lambda captures g by reference and reads g.group, so the group box must exist before the
// first edit is made. The address spans columns 1 and 2, and the hidden id sits in column 2 of the
// phone's row.
ClientGroup buildClientGroup(QWidget* parent, const QString& labelAdres, const QString& labelTelefon) {
    ClientGroup g;
    g.group = new QGroupBox(QStringLiteral("Klient"), parent);
    g.group->setObjectName(QStringLiteral("Klient"));
    auto* grid = new QGridLayout(g.group);
    auto readOnly = [&g](const char* name) {
        auto* e = new QLineEdit(g.group);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        return e;
    };
    g.NazwiskoImie = readOnly("NazwiskoImie");
    g.Adres = readOnly("Adres");
    g.Telefon = readOnly("Telefon");
    g.id_klient = new QLabel(QStringLiteral("?"), g.group);
    g.id_klient->setObjectName(QStringLiteral("id_klient"));
    g.id_klient->setVisible(false);
    g.SpeedButton3 = dialogButton(g.group, "SpeedButton3", QStringLiteral("Wybierz klienta"));
    grid->addWidget(new QLabel(QStringLiteral("Nazwisko i imię:"), g.group), 0, 0);
    grid->addWidget(g.NazwiskoImie, 0, 1);
    grid->addWidget(g.SpeedButton3, 0, 2);
    grid->addWidget(new QLabel(labelAdres, g.group), 1, 0);
    grid->addWidget(g.Adres, 1, 1, 1, 2);
    grid->addWidget(new QLabel(labelTelefon, g.group), 2, 0);
    grid->addWidget(g.Telefon, 2, 1);
    grid->addWidget(g.id_klient, 2, 2);
    return g;
}

// When the picker returns no client nothing changes, so a cancelled pick keeps the earlier client
// and its id. Only the id, name and address are written here.
void wybierzKlienta(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres) {
    const auto chosen = WybierzKlienta();
    if (!chosen) return;
    id_klient->setText(chosen->id);
    NazwiskoImie->setText(chosen->nazwiskoImie);
    Adres->setText(chosen->adres);
}

// The query is built but not opened here; fillBox opens it, walks it and closes it again each time
// a box is filled.
platform::TQuery* zapytanieKategorii(QObject* parent) {
    auto* q = new platform::TQuery(parent, QStringLiteral("ASK_Kategoria"));
    q->DatabaseName = QStringLiteral("RepertoriumDB");
    q->SQL.Add(QStringLiteral("SELECT * FROM Kategoria"));
    q->SQL.Add(QStringLiteral("ORDER BY Kategoria"));
    return q;
}

platform::TQuery* zapytanieJezykow(QObject* parent) {
    auto* q = new platform::TQuery(parent, QStringLiteral("ASK_Jezyk"));
    q->DatabaseName = QStringLiteral("RepertoriumDB");
    q->SQL.Add(QStringLiteral("SELECT * FROM Jezyk"));
    return q;
}

bool pokazUwage(const QString& uwaga) {
    if (uwaga.isEmpty()) return false;
    platform::Services::messages().MessageBox(uwaga, QStringLiteral("Uwaga"),
                                              platform::MB_OK | platform::MB_ICONINFORMATION);
    return true;
}

namespace {

// Closing before opening makes a query that was left open run again from its first row. Items and
// ids are appended in the same loop, so box item i has its id at ids[i], and an empty result
// leaves both empty.
void fillBox(QComboBox* box, platform::TQuery* query, std::vector<int>& ids, const char* idField,
             const std::function<QString(platform::TQuery*)>& itemText) {
    box->clear();
    ids.clear();
    query->Close();
    query->Open();
    for (query->First(); !query->Eof(); query->Next()) {
        box->addItem(itemText(query));
        ids.push_back(query->FieldByName(QString::fromLatin1(idField)).AsInteger());
    }
    query->Close();
    // Index -1 leaves no item chosen, whatever was chosen before the refill.
    box->setCurrentIndex(-1);
}

} // namespace

void wypelnijKategorie(QComboBox* box, platform::TQuery* query, std::vector<int>& ids) {
    fillBox(box, query, ids, "id_Kategoria",
            [](platform::TQuery* q) { return q->FieldByName(QStringLiteral("Kategoria")).AsString(); });
}

void wypelnijJezyki(QComboBox* box, platform::TQuery* query, std::vector<int>& ids) {
    fillBox(box, query, ids, "id_Jezyk", [](platform::TQuery* q) {
        return q->FieldByName(QStringLiteral("JezykSrc")).AsString() + QStringLiteral(" -> ") +
               q->FieldByName(QStringLiteral("JezykDest")).AsString();
    });
}

QTreeWidget* buildAttachmentList(QWidget* parent) {
    auto* LV = new QTreeWidget(parent);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setColumnCount(1);
    LV->setHeaderLabels({QStringLiteral("Załączniki")});
    LV->setRootIsDecorated(false);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return LV;
}

// The mask is split into its folder part and its file-name pattern for the search. Only the names
// go into the list, without the folder.
void wypelnijZalaczniki(QTreeWidget* LV, const QString& mask) {
    LV->clear();
    const auto entries =
        platform::FindFiles(platform::ExtractFilePath(mask), platform::ExtractFileName(mask), platform::faArchive);
    for (const platform::TSearchRec& rec : entries) LV->addTopLevelItem(new QTreeWidgetItem(QStringList{rec.Name}));
}

// The target is staging joined directly to the chosen file's name, so staging must end with a path
// separator.
bool dodajZalacznik(platform::TOpenDialog& open, const QString& staging) {
    if (!open.Execute()) return false;
    platform::CopyFile(open.FileName, staging + platform::ExtractFileName(open.FileName), false);
    return true;
}

// Only the first selected item counts, and the list allows just one. The item holds a bare name,
// so staging must end with a separator for the path to be whole.
QString wybranyZalacznik(const QTreeWidget* LV, const QString& staging) {
    const QList<QTreeWidgetItem*> selected = LV->selectedItems();
    if (selected.isEmpty()) return QString();
    return staging + selected.first()->text(0);
}

// The shell's "open" verb hands the file to whatever handles its type, with no parameters and no
// working folder.
void pokazZalacznik(QWidget* parent, const QString& file) {
    platform::Services::shell().ShellExecute(parent, QStringLiteral("open"), file, QString(), QString(),
                                             platform::SW_SHOWNORMAL);
}

} // namespace orders
