/*
 * Builds the controls that the order dialogs share and does their small tasks: widget factories
 * that name each widget, a form helper that places rows in call order, combo-box fillers that keep
 * a parallel id list, the client pick, the "Uwaga" message helpers, and the attachment list over
 * the staging folder. The fillers run their query from open to close on each fill and leave
 * nothing selected, so a dialog's ids[i] matches combo item i until the next fill. The attachment
 * functions report a failed copy in a message box and go on; the handlers in the header relist the
 * folder afterwards.
 */
#include "orders/OrderDialogParts.h"

#include <QComboBox>
#include <QLocale>
#include <functional>
#include "dictionaries/USzukajKlienta.h"
#include "orders/Settings.h"
#include "orders/Staging.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace orders {

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a QDialog, push buttons are auto-default, so Enter would press whichever one has focus;
    // turning it off keeps Enter from triggering these buttons.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QString& text) {
    QLineEdit* e = namedEdit(parent, name, text);
    e->setReadOnly(true);
    return e;
}

QLineEdit* namedEdit(QWidget* parent, const char* name, const QString& text, int width) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    if (width > 0) e->setFixedWidth(width);
    return e;
}

QComboBox* dropDown(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    return c;
}

// Both overloads share m_row, so rows appear top to bottom in the order of the calls, whichever
// overload makes them.
QLabel* FormRows::add(const QString& label, QWidget* w, QWidget* extra) {
    auto* l = new QLabel(label, m_labelParent);
    m_grid->addWidget(l, m_row, 0);
    if (extra) {
        auto* line = new QHBoxLayout();
        // Stretch 1 lets the main control take the spare width while the extra control keeps its
        // own size.
        line->addWidget(w, 1);
        line->addWidget(extra);
        m_grid->addLayout(line, m_row, 1);
    } else {
        m_grid->addWidget(w, m_row, 1);
    }
    ++m_row;
    return l;
}

void FormRows::add(QLabel* label, QLayout* line) {
    m_grid->addWidget(label, m_row, 0);
    m_grid->addLayout(line, m_row, 1);
    ++m_row;
}

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    // The Polish locale makes the "dddd" and "MMMM" parts of the display format show Polish
    // weekday and month names.
    d->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    d->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    d->setCalendarPopup(true);
    return d;
}

void wybierzKlienta(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres) {
    const auto chosen = WybierzKlienta();
    // A cancelled pick leaves all three controls as they were; Telefon is not among the
    // parameters, so it is never changed here.
    if (!chosen) return;
    id_klient->setText(chosen->id);
    NazwiskoImie->setText(chosen->nazwiskoImie);
    Adres->setText(chosen->adres);
}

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
    // An empty text shows no box and returns false, so a caller can tell whether anything was
    // reported.
    if (uwaga.isEmpty()) return false;
    platform::Services::messages().MessageBox(uwaga, QStringLiteral("Uwaga"),
                                              platform::MB_OK | platform::MB_ICONINFORMATION);
    return true;
}

void dopiszUwage(QString& uwaga, const QString& wiersze) {
    // The leading line break is dropped only when nothing was collected yet: with uwaga "" and
    // wiersze "\nWybierz klienta." the result is "Wybierz klienta."; with uwaga "X" it is
    // "X\nWybierz klienta.".
    uwaga += uwaga.isEmpty() && wiersze.startsWith(QLatin1Char('\n')) ? wiersze.mid(1) : wiersze;
}

namespace {

void fillBox(QComboBox* box, platform::TQuery* query, std::vector<int>& ids, const char* idField,
             const std::function<QString(platform::TQuery*)>& itemText) {
    box->clear();
    // The box and the id list are cleared together and filled in the same loop, which keeps box
    // item i paired with ids[i].
    ids.clear();
    // Closing first makes Open run the query again, so a refill shows the table's current rows.
    query->Close();
    query->Open();
    for (query->First(); !query->Eof(); query->Next()) {
        box->addItem(itemText(query));
        ids.push_back(query->FieldByName(QString::fromLatin1(idField)).AsInteger());
    }
    query->Close();
    // Index -1 leaves no item chosen, so the dialog sees no choice until the user makes one.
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

QString folderTEMP() { return programPath() + QStringLiteral("Data/TEMP/"); }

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

int wypelnijZalaczniki(QTreeWidget* LV, const QString& mask, int attributes) {
    // The list is cleared first, so a relisting after an add or delete shows only what the folder
    // holds now.
    LV->clear();
    const auto entries =
        platform::FindFiles(platform::ExtractFilePath(mask), platform::ExtractFileName(mask), attributes);
    for (const platform::TSearchRec& rec : entries) LV->addTopLevelItem(new QTreeWidgetItem(QStringList{rec.Name}));
    return int(entries.size());
}

QString wybranyZalacznik(const QTreeWidget* LV) {
    const QList<QTreeWidgetItem*> selected = LV->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

bool kopiujZalacznik(const QString& file, const QString& folder) {
    const QString target = folder + platform::ExtractFileName(file);
    // Whether the target exists is read before the copy, so the failure message can say whether an
    // older file of that name stayed unchanged.
    const bool replaces = platform::FileGetAttr(target) != -1;
    QString reason;
    if (platform::CopyFile(file, target, false, &reason, workingFolder())) return true;
    platform::Services::messages().MessageBox(
        QStringLiteral("Nie można dodać załącznika %1 do folderu %2:\n%3\n\n").arg(file, folder, reason) +
            (replaces ? QStringLiteral("Załącznik %1, który już był w folderze, pozostał bez zmian.")
                            .arg(platform::ExtractFileName(file))
                      : QStringLiteral("Załącznik nie został dodany do zlecenia.")),
        QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
    return false;
}

bool dodajZalacznik(platform::TOpenDialog& open, const QString& staging) {
    if (!open.Execute()) return false;
    // The result of the copy is ignored: a failure has already been shown, and true still tells
    // the caller to relist the folder.
    kopiujZalacznik(open.FileName, staging);
    return true;
}

void pokazZalacznik(QWidget* parent, const QString& file) {
    platform::Services::shell().ShellExecute(parent, QStringLiteral("open"), file, QString(), QString(),
                                             platform::SW_SHOWNORMAL);
}

} // namespace orders
