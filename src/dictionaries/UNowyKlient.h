#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class TUpdateSQL;
}

// The window "Dane klienta": one client's data, for a new client and for a change.
// The caller fills (or clears) the edits, sets Odp to "0", shows the window modally and reads
// Odp: "1" saved, "2" saved and an order to start for the client, anything else cancelled.
// The window checks nothing: any content, empty fields included, is accepted.
class TNowyKlient : public QDialog {
    Q_OBJECT
public:
    explicit TNowyKlient(QWidget* parent = nullptr);
    ~TNowyKlient() override;

    // One edit per column of Klient.
    QLineEdit* Nazwisko = nullptr;
    QLineEdit* Ulica = nullptr;
    QLineEdit* Dom = nullptr;
    QLineEdit* Lokal = nullptr;
    QLineEdit* KodPocztowy = nullptr;
    QLineEdit* Miejscowosc = nullptr;
    QLineEdit* Wojewodztwo = nullptr;
    QLineEdit* Kraj = nullptr;
    QLineEdit* Nip = nullptr;
    QLineEdit* Regon = nullptr;
    QLineEdit* OsobaKontaktowa = nullptr;
    QPlainTextEdit* Uwagi = nullptr; // several lines
    QLineEdit* Telefon = nullptr;
    QLineEdit* Fax = nullptr;
    QLineEdit* Email = nullptr;

    QPushButton* Zapisz = nullptr;
    QPushButton* Anuluj = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Nowe zlecenie"; never shown
    QLabel* Odp = nullptr;               // hidden result label: "0" preset by the caller, "1" confirmed

    void ZapiszClick();
    void AnulujClick();
    void SpeedButton1Click();

    // Empties all fifteen edits.
    void WyczyscPola();
    // Runs the INSERT of a new client with the texts of the edits (slot 1 of `runner`, on the
    // register database).
    void WstawKlienta(platform::TUpdateSQL& runner) const;
    // A new client: the window emptied and shown until the client typed in it is inserted
    // through `runner` or the user cancels; an insert that fails is said in the "Uwaga" box
    // and the window comes back with everything typed. `stores` are the answers that insert.
    // Returns the answer (Odp).
    QString DodajKlienta(platform::TUpdateSQL& runner, const QStringList& stores);
};

extern TNowyKlient* NowyKlient;
