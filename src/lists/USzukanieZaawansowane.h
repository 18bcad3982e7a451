#pragma once
// What the three advanced-search dialogs (register, orders, clients) share: the criteria panel
// with its groups "Klient", "Zlecenie" and "Repertorium", the buttons "Anuluj" and "Szukaj ...",
// the id lists behind the category and language-pair boxes, and the procedures written once
// for all three: the period bounds, the criteria lines, clearing the criteria, refilling the
// two boxes. Each dialog adds its own search (SzukajClick) and its own FormShow.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDateMaskEdit;
class TGrupaOkresu;

namespace platform {
class TStrings;
}

// The mute flag of a quick-filter strip (the Tag of one of its edits), 1 for one scope: while
// a search writes its criteria back into the strip, the strip's handler does not search.
class TWyciszenie {
public:
    explicit TWyciszenie(QObject* edit);
    ~TWyciszenie();
    TWyciszenie(const TWyciszenie&) = delete;
    TWyciszenie& operator=(const TWyciszenie&) = delete;

private:
    QObject* m_edit;
};

class TSzukanieZaawansowane : public QDialog {
    Q_OBJECT
public:
    ~TSzukanieZaawansowane() override;

    // ---- group "Klient" ----
    QLineEdit* KId = nullptr;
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
    QLineEdit* Telefon = nullptr;
    QLineEdit* Fax = nullptr;
    QLineEdit* Email = nullptr;
    // ---- group "Zlecenie" ----
    QLineEdit* RokN = nullptr;
    QPushButton* ROK = nullptr;
    std::vector<QPushButton*> Miesiace; // Sty .. Gru
    TGrupaOkresu* Okres = nullptr;      // ROK, Sty .. Gru: none or one down
    QLineEdit* ZId = nullptr;
    QComboBox* RodzajZlecenia = nullptr;
    QLineEdit* ZNumer = nullptr;
    QRadioButton* ZOtwarte = nullptr;
    QRadioButton* ZZamkniete = nullptr;
    QRadioButton* ZWszystkie = nullptr;
    // ---- group "Repertorium" ----
    QLineEdit* RId = nullptr;
    QLineEdit* RNumerId = nullptr;
    QLineEdit* RNumer = nullptr;
    QComboBox* Czynnosc = nullptr;
    QComboBox* Jezyk = nullptr;
    QComboBox* Kategoria = nullptr;
    QLineEdit* DokumentOznaczenie = nullptr;
    QLineEdit* DokumentInstytucja = nullptr;
    TDateMaskEdit* DokumentData = nullptr;
    QRadioButton* DOtwarte = nullptr;
    QRadioButton* DZamkniete = nullptr;
    QRadioButton* DWszystkie = nullptr;
    // ---- buttons ----
    QPushButton* Anuluj = nullptr;
    QPushButton* Szukaj = nullptr;
    QLabel* Odp = nullptr; // hidden result label; no caller reads it

    // The period button of that name ("ROK", "Sty" .. "Gru"), nullptr when none.
    QPushButton* PrzyciskOkresu(const QString& name) const;

    void FormCreate();  // RokN := the current year
    void AnulujClick(); // closes the dialog, nothing else
    void Czysc();       // clears the criteria; the year and the period buttons stay
    void FormClose();   // leaves the criteria and the id lists as they are

protected:
    // `addressColons`: the labels of Ulica, Dom and Lokal end with a colon.
    TSzukanieZaawansowane(QWidget* parent, const QString& name, const QString& caption, const QString& searchCaption,
                          bool addressColons);
    void closeEvent(QCloseEvent* event) override;

    // Writes the down state of ROK, Sty .. Gru into the main window's buttons of the same
    // names, in that order (a button put down there raises "od..do").
    void ZapiszPrzyciskiOkresu();
    // The period bounds: reads the year of RokN (raising the conversion error when it is not
    // a whole number), sets the main window's OkresOd and OkresDo ("" first; the bounds only
    // when `applies`) and adds the period line to `sql` when there is a period.
    void DodajOkres(platform::TStrings& sql, bool applies);
    // The criteria lines, in their fixed order. `kIdColumn` is the column compared with KId
    // ("Zlecenie.id_klient" or "Klient.id_klient"). A number criterion that is not a whole
    // number raises the conversion error.
    void DodajKryteria(platform::TStrings& sql, const QString& kIdColumn);
    // The conditions of the client text criteria ("Klient.nazwisko like 'Ko%'" ...), in the
    // order of the criteria lines, without their "AND ".
    QStringList WarunkiKlienta() const;
    // What the client criteria (the client id and the text criteria) say of the client column
    // of an order, `kolumna` ("Zlecenie.id_klient"): "= the id" and "IN (the ids of the clients
    // that pass the text criteria)"; empty when no client criterion is set. A search adds these
    // restrictions, which its criteria lines already imply, so that the database starts from
    // the few matching clients through the indexes instead of reading every entry or order.
    QStringList WarunkiKlientaZlecenia(const QString& kolumna) const;
    // Whether a line of `sql` names a column of `tabela` ("Repertorium." ...), letter case
    // ignored. A search leaves out a join that no line of its criteria needs.
    static bool Wspomina(const platform::TStrings& sql, const QString& tabela);
    // Refills Kategoria and Jezyk from the dictionaries through the main window's ASK; the
    // selection stays at its position when an item is still there.
    void WypelnijSlowniki();
    // Checks `to` when `from` is checked and `to` is not, and then runs `changed` (the click
    // handler of `to`) as a plain call.
    static void KopiujStan(const QRadioButton* from, QRadioButton* to, const std::function<void()>& changed);

    std::vector<int> IdKategorii;
    std::vector<int> IdJezykow;
    bool IdKategoriiUtworzone = false;
    bool IdJezykowUtworzone = false;
};
