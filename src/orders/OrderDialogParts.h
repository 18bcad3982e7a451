#pragma once
// The parts that the order dialogs share: their buttons, read-only edits and date pickers; the
// group "Czas realizacji" (the two dates and the buttons that set the delivery date) and the
// group "Klient" (the client shown in read-only edits, its id and the button that picks
// another), which fill the dialog's members of the same names; the client picker; the boxes
// of categories and language pairs with their id lists; the "Uwaga" box of the confirm
// handlers; and the list of the attachments staged in Data/TEMP/ with its handlers, which work
// on the dialog's members LV, PUsun, PPokaz, Open and WyswietlTEMP.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>
#include <vector>
#include "platform/Files.h"

class QComboBox;

namespace platform {
class TOpenDialog;
class TQuery;
} // namespace platform

namespace orders {

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QString& text = QString());
// An edit holding `text`, `width` pixels wide when given.
QLineEdit* namedEdit(QWidget* parent, const char* name, const QString& text = QString(), int width = 0);
// A box offering only its items.
QComboBox* dropDown(QWidget* parent, const char* name);
// The rows of a dialog's form: a label in the first column, the control (with a control
// beside it when given) in the second.
class FormRows {
public:
    FormRows(QGridLayout* grid, QWidget* labelParent) : m_grid(grid), m_labelParent(labelParent) {}
    // Adds a row; its label.
    QLabel* add(const QString& label, QWidget* w, QWidget* extra = nullptr);
    // Adds a row of a label made by the dialog and a line of controls.
    void add(QLabel* label, QLayout* line);

private:
    QGridLayout* m_grid;
    QWidget* m_labelParent;
    int m_row = 0;
};
// A date shown as weekday, day, month name and year, with a calendar to pick from.
QDateEdit* datePicker(QWidget* parent, const char* name);

struct CzasCaptions {
    QString przyjecia, wydania;       // the labels of DataPrzyjecia and DataWydania
    QString jutro, pojutrze, pozniej; // SpeedButton1, SpeedButton2, SpeedButton9
};

template <typename Dialog>
QGroupBox* czasRealizacji(Dialog* d, const CzasCaptions& c) {
    auto* box = new QGroupBox(QStringLiteral("Czas realizacji"), d);
    box->setObjectName(QStringLiteral("CzasRealizacji"));
    auto* grid = new QGridLayout(box);
    d->DataPrzyjecia = datePicker(box, "DataPrzyjecia");
    d->DataWydania = datePicker(box, "DataWydania");
    d->SpeedButton1 = dialogButton(box, "SpeedButton1", c.jutro);
    d->SpeedButton2 = dialogButton(box, "SpeedButton2", c.pojutrze);
    d->SpeedButton9 = dialogButton(box, "SpeedButton9", c.pozniej);
    grid->addWidget(new QLabel(c.przyjecia, box), 0, 0);
    grid->addWidget(d->DataPrzyjecia, 0, 1);
    grid->addWidget(new QLabel(c.wydania, box), 1, 0);
    grid->addWidget(d->DataWydania, 1, 1);
    auto* shortcuts = new QHBoxLayout();
    shortcuts->addWidget(d->SpeedButton1);
    shortcuts->addWidget(d->SpeedButton2);
    shortcuts->addWidget(d->SpeedButton9);
    grid->addLayout(shortcuts, 1, 2);
    return box;
}

struct KlientCaptions {
    QString nazwisko, adres, telefon; // the labels of NazwiskoImie, Adres and Telefon
    QString wybierz;                  // SpeedButton3
    QString id;                       // the label before id_klient; "" keeps the id hidden
};

template <typename Dialog>
QGroupBox* grupaKlient(Dialog* d, const KlientCaptions& c) {
    auto* box = new QGroupBox(QStringLiteral("Klient"), d);
    box->setObjectName(QStringLiteral("Klient"));
    auto* grid = new QGridLayout(box);
    d->NazwiskoImie = readOnlyEdit(box, "NazwiskoImie");
    d->Adres = readOnlyEdit(box, "Adres");
    d->Telefon = readOnlyEdit(box, "Telefon");
    d->id_klient = new QLabel(QStringLiteral("?"), box);
    d->id_klient->setObjectName(QStringLiteral("id_klient"));
    d->SpeedButton3 = dialogButton(box, "SpeedButton3", c.wybierz);
    grid->addWidget(new QLabel(c.nazwisko, box), 0, 0);
    grid->addWidget(d->NazwiskoImie, 0, 1);
    grid->addWidget(d->SpeedButton3, 0, 2);
    grid->addWidget(new QLabel(c.adres, box), 1, 0);
    grid->addWidget(d->Adres, 1, 1, 1, 2);
    grid->addWidget(new QLabel(c.telefon, box), 2, 0);
    grid->addWidget(d->Telefon, 2, 1);
    if (c.id.isEmpty()) {
        d->id_klient->setVisible(false);
        grid->addWidget(d->id_klient, 2, 2);
    } else {
        auto* id = new QHBoxLayout();
        id->addWidget(new QLabel(c.id, box));
        id->addWidget(d->id_klient);
        grid->addLayout(id, 2, 2);
    }
    return box;
}

// The client picker: on "1" the client of its current row goes into the three controls (the
// name with the first name); a cancelled pick changes nothing.
void wybierzKlienta(QLabel* id_klient, QLineEdit* NazwiskoImie, QLineEdit* Adres);

// The queries of a dialog's boxes, on the register database: "SELECT * FROM Kategoria" /
// "ORDER BY Kategoria" named ASK_Kategoria, and "SELECT * FROM Jezyk" named ASK_Jezyk.
platform::TQuery* zapytanieKategorii(QObject* parent);
platform::TQuery* zapytanieJezykow(QObject* parent);

// Fills a category box from `query` ("SELECT * FROM Kategoria ORDER BY Kategoria"), the id of
// item i at ids[i]; and a language-pair box ("JezykSrc -> JezykDest") likewise. None chosen.
void wypelnijKategorie(QComboBox* box, platform::TQuery* query, std::vector<int>& ids);
void wypelnijJezyki(QComboBox* box, platform::TQuery* query, std::vector<int>& ids);

// What a dialog's confirm handler collected ("\nWybierz klienta." and so on), shown in one
// box captioned "Uwaga"; false when there was nothing to show.
bool pokazUwage(const QString& uwaga);
// Adds the program's own refusal `wiersze` (each line after a line break) to what a confirm
// handler collected: lines that open the box begin it with their first line, not with an
// empty one.
void dopiszUwage(QString& uwaga, const QString& wiersze);

// ---- the staged attachments ----

// The staging folder Path + "Data/TEMP/".
QString folderTEMP();
// The attachment list: one column "Załączniki", read-only, one whole row selected at a time.
QTreeWidget* buildAttachmentList(QWidget* parent);
// Fills it with the entries that `mask` (a folder and a pattern) finds whose attributes hold
// nothing outside `attributes`; returns the number of rows.
int wypelnijZalaczniki(QTreeWidget* LV, const QString& mask, int attributes);
// The name in the selected row, "" when none is selected.
QString wybranyZalacznik(const QTreeWidget* LV);
// Copies `file` into `folder` (ending with "/") under its own name, replacing one of that name.
// The copy is writable, so it is listed and moved like any other; it is written in the
// program's working folder first, so that nothing half-copied ever stands among the
// attachments. A file that cannot be copied (a full disk, a folder that cannot be written) is
// named with the reason under "Uwaga", nothing is added, and a file of that name that was there
// stays whole; false then.
bool kopiujZalacznik(const QString& file, const QString& folder);
// Stages the file chosen in `open` into `staging` (kopiujZalacznik); false when the chooser was
// cancelled.
bool dodajZalacznik(platform::TOpenDialog& open, const QString& staging);
// Opens a file through the shell in a normal window.
void pokazZalacznik(QWidget* parent, const QString& file);

// The handlers of the list and its buttons, on the files staged in `staging`: "Dodaj" stages
// a chosen file, "Usuń" deletes the selected one, each listing the folder again; "Pokaż"
// opens the selected one. A selection enables "Usuń" and "Pokaż", leaving the list disables
// them.
template <class Dialog>
void dodajZalacznikClick(Dialog* d, const QString& staging) {
    if (dodajZalacznik(d->Open, staging)) d->WyswietlTEMP(staging + QStringLiteral("*.*"));
}
template <class Dialog>
void usunZalacznikClick(Dialog* d, const QString& staging) {
    const QString name = wybranyZalacznik(d->LV);
    if (name.isEmpty()) return;
    platform::DeleteFile(staging + name);
    d->WyswietlTEMP(staging + QStringLiteral("*.*"));
}
template <class Dialog>
void pokazZalacznikClick(Dialog* d, const QString& staging) {
    const QString name = wybranyZalacznik(d->LV);
    if (!name.isEmpty()) pokazZalacznik(d, staging + name);
}
template <class Dialog>
void zalacznikiWybor(Dialog* d) {
    const bool selected = !d->LV->selectedItems().isEmpty();
    d->PUsun->setEnabled(selected);
    d->PPokaz->setEnabled(selected);
}
template <class Dialog>
void zalacznikiOpuszczone(Dialog* d) {
    d->PUsun->setEnabled(false);
    d->PPokaz->setEnabled(false);
}

} // namespace orders
