#pragma once
// The document dialog: one written document of the register (activity, language pair,
// category, designation, issuing institution, date of issue, remarks), an optional individual
// template and an optional pricing panel whose fee is worked out in whole grosze. It stores
// nothing itself: its callers prepare it with the procedures below, show it and read its
// fields back when it answers "1". It keeps its fields between showings.
#include <QDialog>
#include <functional>
#include <vector>
#include "orders/PricingPanel.h"
#include "platform/Database.h"
#include "platform/Messages.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDateMaskEdit;

class TDokumentDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TDokumentDodaj(QWidget* parent = nullptr);
    ~TDokumentDodaj() override;

    QLabel* LNumer = nullptr;   // "Repertorium:" (always shown)
    QLineEdit* Numer = nullptr; // hidden unless an entry is changed
    QComboBox* Czynnosc = nullptr;
    QComboBox* Jezyk = nullptr;
    QComboBox* Kategoria = nullptr;
    QPushButton* BNowaKategoria = nullptr;
    QLineEdit* DokumentOznaczenie = nullptr;
    QLineEdit* DokumentInstytucja = nullptr;
    TDateMaskEdit* DokumentData = nullptr;
    QLineEdit* DokumentUwagi = nullptr;
    QLabel* LSzablon = nullptr;
    QPushButton* SzablonWybierz = nullptr;
    QPushButton* SzablonUsun = nullptr;
    QLabel* Szablon = nullptr;           // the chosen template's full path
    QPushButton* WycenaButton = nullptr; // pricing switch: down shows the pricing panel
    QGroupBox* WycenaGrupa = nullptr;
    QLineEdit* ZLDodEgzemplarzy = nullptr; // extra copies
    QLineEdit* ZLEgzemplarzy = nullptr;    // price of one extra copy
    QLineEdit* ZLEgzemplarzyGr = nullptr;
    QLineEdit* ZLStron = nullptr; // pages; its Tag mutes the recomputation
    QLineEdit* ZStawka = nullptr; // rate per page
    QLineEdit* ZStawkaGr = nullptr;
    QLineEdit* ZPWynagrodzenie = nullptr; // fee for the document
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QLineEdit* ZRazem = nullptr; // total (the user may overwrite it)
    QLineEdit* ZRazemGr = nullptr;
    QPushButton* Dodaj = nullptr; // confirm; its caption is set by the caller
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr;             // "0" preset by the caller, "1" confirmed
    platform::TOpenDialog OpenSzablon; // its FileName is the template callers store
    platform::TQuery* ASK_Kategoria = nullptr;
    platform::TQuery* ASK_Jezyk = nullptr;
    // A caller's own check, run by DodajClick once the required fields are given: the lines it
    // collects ("\n" before each) are shown under "Uwaga" and the dialog stays open; nothing
    // collected lets it close. Unset when the caller has none.
    std::function<QString()> SprawdzWpis;

    // Handlers.
    void DodajClick();
    void AnulujClick();
    void BNowaKategoriaClick();
    void SzablonWybierzClick();
    void SzablonUsunClick();
    void NumerChange();
    void ZLStronChange();
    void ZLDodEgzemplarzyChange();
    void WycenaButtonClick();

    // ---- procedures that the callers run to prepare the dialog ----
    // Fills the category box in name order, the id of item i at ids[i]; no item is chosen.
    // The "+" button rebuilds the same list, so box and list always match.
    void WypelnijKategorie(std::vector<int>& IdKategorii);
    // Fills the language-pair box ("JezykSrc -> JezykDest"), the ids likewise; none chosen.
    void WypelnijJezyki(std::vector<int>& IdJezykow);
    // Empties the document's fields, the template and the pricing panel; the activity box is
    // left as it is.
    void PrzygotujNowyDokument();
    // Puts the pricing switch as the setting Wycena says and runs WycenaButtonClick.
    void UstawWycene();

    // Chooses the item whose id is `id` (none when no item has it).
    static void WybierzPoId(QComboBox* box, const std::vector<int>& ids, int id);
    // The id of the chosen item; raises the platform error when none is chosen.
    static int IdWybranego(const QComboBox* box, const std::vector<int>& ids);

    // Sets a pricing field as the user's change would: its change handler runs.
    void UstawPole(QLineEdit* field, const QString& text);
    // Puts a stored amount into a pair of edits, split into złote and grosze.
    void UstawKwote(QLineEdit* zlote, QLineEdit* grosze, double amount);

    // The priced fields read back after "1". A field that is not a whole number raises the
    // conversion error (only the total can be one, since no handler watches it).
    using Wycena = orders::PricedFields;
    Wycena CzytajWycene() const;

private:
    void buildControls();
    std::vector<int>* m_idKategorii = nullptr; // the caller's category list
    std::vector<int> m_ownIdKategorii;         // used when no caller filled one
};

extern TDokumentDodaj* DokumentDodaj;
