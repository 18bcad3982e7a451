#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class TDBGrid;
class TQuery;
} // namespace platform

// The client picker "SzukajKlienta" of the order dialogs.
//
// Calling it: set Odp to "0" and show the picker modally. When Odp is "1" afterwards, the
// chosen client is the current row of ASK; read its fields by name (id_klient, Nazwisko, Imie,
// Miejscowosc, Ulica, Dom, Lokal). Any other Odp means that no client was chosen.
// The picker answers "1" only while its list has a current row.
// The statement of ASK and the texts of the filter edits persist between showings.
class TSzukajKlienta : public QDialog {
    Q_OBJECT
public:
    explicit TSzukajKlienta(QWidget* parent = nullptr);
    ~TSzukajKlienta() override;

    platform::TQuery* ASK = nullptr;      // the picker's own list, "SELECT * FROM Klient" at first
    platform::TDBGrid* GKlient = nullptr; // the grid over ASK
    QLineEdit* KNazwa = nullptr;          // names that begin with this text
    QLineEdit* KNIP = nullptr;            // NIPs that begin with this text
    QPushButton* SpeedButton3 = nullptr;  // "Wybierz"
    QPushButton* SpeedButton2 = nullptr;  // "Anuluj"
    QPushButton* SpeedButton1 = nullptr;  // "Dodaj"
    QLabel* Odp = nullptr;                // hidden result label: "0" preset by the caller, "1" chosen

    // The quick filter: runs on every change of KNazwa and of KNIP.
    void KNazwaChange();
    // Each showing: the list is read again with its current statement.
    void FormActivate();
    void SpeedButton3Click(); // "Wybierz", and a double click on the grid
    void SpeedButton2Click(); // "Anuluj"
    void SpeedButton1Click(); // "Dodaj": a new client through "Dane klienta"

protected:
    void showEvent(QShowEvent* event) override;
};

extern TSzukajKlienta* SzukajKlienta;

// A client picked through SzukajKlienta, as the order dialogs show it: the id, the name with
// the first name after a blank, and the address (town, street, house and flat, blank-separated).
struct TWybranyKlient {
    QString id;
    QString nazwiskoImie;
    QString adres;
};
// Shows the picker (Odp preset to "0"); the chosen client when it answers "1" with a current
// row of its list, nothing when it is cancelled (an answer without a current row counts as a
// cancel, so that no caller ever takes an empty id).
std::optional<TWybranyKlient> WybierzKlienta();
