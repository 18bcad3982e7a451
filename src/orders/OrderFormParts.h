#pragma once
// What the dialogs of the other ways into an order share: the group "Czas realizacji" with its date shortcuts, the
// group "Klient" with the client picker, the boxes of categories and language pairs with their id lists, and the list
// of the attachments staged in Data/TEMP/.
#include <QString>
#include <vector>
#include "orders/OrderDialogParts.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace platform {
class TOpenDialog;
class TQuery;
} // namespace platform

namespace orders {

// The group "Czas realizacji": the two dates, "Jutro", "Pojutrze" and the one-day step of the
// second date (its caption as the dialog has it).
struct DatesGroup {
    QGroupBox* group = nullptr;
    QDateEdit* DataPrzyjecia = nullptr;
    QDateEdit* DataWydania = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Jutro"
    QPushButton* SpeedButton2 = nullptr; // "Pojutrze"
    QPushButton* SpeedButton9 = nullptr; // one day later
};
DatesGroup buildDatesGroup(QWidget* parent, const QString& labelPrzyjecia, const QString& labelWydania,
                           const QString& laterCaption);

// The group "Klient": name, address and phone (read-only), "Wybierz klienta" and the hidden
// client id ("?" while none is chosen).
struct ClientGroup {
    QGroupBox* group = nullptr;
    QLineEdit* NazwiskoImie = nullptr;
    QLineEdit* Adres = nullptr;
    QLineEdit* Telefon = nullptr;
    QLabel* id_klient = nullptr;
    QPushButton* SpeedButton3 = nullptr;
};
ClientGroup buildClientGroup(QWidget* parent, const QString& labelAdres, const QString& labelTelefon);

// The client picker: on "1" the client of its current row goes into the three controls (the
// name with the first name).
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

// The attachment list: one column "Załączniki", read-only, one whole row selected at a time.
QTreeWidget* buildAttachmentList(QWidget* parent);
// Fills it with the files that `mask` (a folder and a pattern) finds carrying nothing but the
// archive flag: no folders, no read-only or hidden files.
void wypelnijZalaczniki(QTreeWidget* LV, const QString& mask);
// Stages the file chosen in `open` into `staging`, replacing one of its name; false when the
// chooser was cancelled. The copy is writable, so it is listed and moved like any other.
bool dodajZalacznik(platform::TOpenDialog& open, const QString& staging);
// The staged file of the selected item, "" when none is selected.
QString wybranyZalacznik(const QTreeWidget* LV, const QString& staging);
// Opens a staged file through the shell in a normal window.
void pokazZalacznik(QWidget* parent, const QString& file);

} // namespace orders
