/*
 * A modal dialog for adding one document to the translator's register: the action, language,
 * category, designation, issuer, issue date, remarks, an optional individual template and an
 * optional pricing panel. The owner fills the combo boxes with WypelnijJezyki and
 * WypelnijKategorie, clears the form with PrzygotujNowyDokument and sets the pricing switch with
 * UstawWycene before showing it. DodajClick refuses an incomplete or invalid entry. Otherwise it
 * writes "1" into the hidden Odp label and closes; AnulujClick writes "0". The owner then reads
 * Odp, the fields and CzytajWycene.
 */
#include "orders/UDokumentDodaj.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "dictionaries/UNowaKategoria.h"
#include "orders/DateMaskEdit.h"
#include "orders/OrderDialogParts.h"
#include "orders/PricingPanel.h"
#include "orders/Settings.h"
#include "orders/Wycena.h"
#include "platform/Errors.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

// A global pointer to one instance; the destructor clears it only while it still names the dialog
// being destroyed.
TDokumentDodaj* DokumentDodaj = nullptr;

namespace {

using orders::dropDown;
constexpr auto button = &orders::dialogButton;

} // namespace

TDokumentDodaj::TDokumentDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDokumentDodaj"));
    setWindowTitle(QStringLiteral("Dodaj dokument"));
    setModal(true);

    // These category and language queries feed WypelnijKategorie and WypelnijJezyki, so the dialog
    // owns them for its whole life.
    ASK_Kategoria = orders::zapytanieKategorii(this);
    ASK_Jezyk = orders::zapytanieJezykow(this);

    OpenSzablon.DefaultExt = QStringLiteral("doc");
    OpenSzablon.Filter = QStringLiteral("Szablon (*.doc)|*.doc");

    buildControls();

    // Change handlers: the pages and the rate recompute the fee, the copies and the fee the
    // total. The total itself has none.
    orders::connectPricingPanel(this);
    // Each edit of the hidden register number passes through NumerChange, which puts back the
    // stored number whenever the text is not a number.
    platform::on(Numer, &QLineEdit::textChanged, this, [this] { NumerChange(); });
    platform::on(Dodaj, &QPushButton::clicked, this, [this] { DodajClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(BNowaKategoria, &QPushButton::clicked, this, [this] { BNowaKategoriaClick(); });
    platform::on(SzablonWybierz, &QPushButton::clicked, this, [this] { SzablonWybierzClick(); });
    platform::on(SzablonUsun, &QPushButton::clicked, this, [this] { SzablonUsunClick(); });
    platform::on(WycenaButton, &QPushButton::clicked, this, [this] { WycenaButtonClick(); });
}

TDokumentDodaj::~TDokumentDodaj() {
    if (DokumentDodaj == this) DokumentDodaj = nullptr;
}

void TDokumentDodaj::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout();
    layout->addLayout(form);
    orders::FormRows rows(form, this);

    Numer = orders::namedEdit(this, "Numer", QString(), 80);
    // The number edit is hidden from the start, and its row label is kept in LNumer.
    Numer->setVisible(false);
    LNumer = rows.add(QStringLiteral("Repertorium:"), Numer);
    LNumer->setObjectName(QStringLiteral("LNumer"));

    Czynnosc = dropDown(this, "Czynnosc");
    Czynnosc->addItems({QStringLiteral("Sporządzenie i poświadczenie"), QStringLiteral("Sprawdzenie i poświadczenie"),
                        QStringLiteral("Sporządzenie poświadczonego odpisu"),
                        QStringLiteral("Sprawdzenie i poświadczenie odpisu")});
    Czynnosc->setCurrentIndex(0);
    rows.add(QStringLiteral("Czynność:"), Czynnosc);

    Jezyk = dropDown(this, "Jezyk");
    rows.add(QStringLiteral("Język dokumentu:"), Jezyk);

    Kategoria = dropDown(this, "Kategoria");
    BNowaKategoria = button(this, "BNowaKategoria", QStringLiteral("+"));
    BNowaKategoria->setFixedWidth(28);
    rows.add(QStringLiteral("Kategoria dokumentu:"), Kategoria, BNowaKategoria);

    DokumentOznaczenie = orders::namedEdit(this, "DokumentOznaczenie", QString());
    rows.add(QStringLiteral("Oznaczenie dokumentu:"), DokumentOznaczenie);
    DokumentInstytucja = orders::namedEdit(this, "DokumentInstytucja", QString());
    rows.add(QStringLiteral("Instytucja wydająca:"), DokumentInstytucja);
    DokumentData = new TDateMaskEdit(this, QStringLiteral("DokumentData"));
    DokumentData->setFixedWidth(110);
    rows.add(QStringLiteral("Data wydania dokumentu:"), DokumentData);
    DokumentUwagi = orders::namedEdit(this, "DokumentUwagi", QString());
    rows.add(QStringLiteral("Uwagi (rodzaj, forma,stan):"), DokumentUwagi);

    // The individual template.
    LSzablon = new QLabel(QStringLiteral("Indywidualny szablon:"), this);
    LSzablon->setObjectName(QStringLiteral("LSzablon"));
    SzablonWybierz = button(this, "SzablonWybierz", QStringLiteral("..."));
    SzablonWybierz->setToolTip(QStringLiteral("Wybierz"));
    SzablonUsun = button(this, "SzablonUsun", QStringLiteral("X"));
    SzablonUsun->setToolTip(QStringLiteral("Usuń"));
    Szablon = new QLabel(QStringLiteral("Standardowy"), this);
    Szablon->setObjectName(QStringLiteral("Szablon"));
    Szablon->setWordWrap(true);
    auto* templateLine = new QHBoxLayout();
    templateLine->addWidget(Szablon, 1);
    templateLine->addWidget(SzablonWybierz);
    templateLine->addWidget(SzablonUsun);
    rows.add(LSzablon, templateLine);

    WycenaButton = button(this, "WycenaButton", QStringLiteral("Wycena..."));
    // The button toggles. UstawWycene sets its checked state from the Wycena setting and then runs
    // its click handler to match.
    WycenaButton->setCheckable(true);
    layout->addWidget(WycenaButton, 0, Qt::AlignLeft);

    // The pricing panel: an amount is a pair of edits for złote and grosze, then "PLN".
    WycenaGrupa = new QGroupBox(QStringLiteral("Wycena tłumaczenia: "), this);
    WycenaGrupa->setObjectName(QStringLiteral("WycenaGrupa"));
    orders::buildPricingPanel(this, WycenaGrupa,
                              {QStringLiteral("Cena za dodatkowe egzemplarze:"),
                               QStringLiteral("Wynagrodzenie za dokument:"), true});
    // The panel starts hidden; DodajClick checks the typed total only while the panel is shown.
    WycenaGrupa->setVisible(false);
    layout->addWidget(WycenaGrupa);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout();
    Dodaj = button(this, "Dodaj", QStringLiteral("Dodaj"));
    Anuluj = button(this, "Anuluj", QStringLiteral("Anuluj"));
    buttons->addStretch(1);
    buttons->addWidget(Dodaj);
    buttons->addWidget(Anuluj);
    layout->addLayout(buttons);

    // The hidden label carries the dialog's answer to its owner: "1" after a confirmed Dodaj, "0"
    // after Anuluj. It starts at "0".
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
    resize(480, 292);
}

// ---- confirming and cancelling ----

void TDokumentDodaj::DodajClick() {
    // Language, category, designation, issuer and issue date are required. The remarks, the
    // template and the pricing are optional.
    const bool complete = !Jezyk->currentText().isEmpty() && !Kategoria->currentText().isEmpty() &&
                          !DokumentOznaczenie->text().isEmpty() && !DokumentInstytucja->text().isEmpty() &&
                          !DokumentData->IsBlank();
    if (!complete) {
        orders::pokazUwage(QStringLiteral("Wypelnij wszystkie wymagane pola."));
        return;
    }
    // A date no calendar has, and a total typed over by hand in the shown pricing panel that
    // cannot be stored, are refused while the document can still be corrected.
    QString uwaga;
    // Each check appends its refusal to uwaga. pokazUwage returns true when it showed something,
    // and then the dialog stays open for correction.
    orders::dopiszUwage(uwaga, DokumentData->Refusal(QStringLiteral("Data wydania dokumentu")));
    if (!WycenaGrupa->isHidden()) orders::dopiszUwage(uwaga, orders::pricingTotalRefusal(this));
    // An optional extra check that the owner may install; it runs only when set and adds its
    // refusal to the same message.
    if (SprawdzWpis) orders::dopiszUwage(uwaga, SprawdzWpis());
    if (orders::pokazUwage(uwaga)) return;
    // The answer is written before close so that it is already in place when the owner reads it.
    Odp->setText(QStringLiteral("1"));
    close();
}

void TDokumentDodaj::AnulujClick() {
    Odp->setText(QStringLiteral("0"));
    close();
}

// ---- categories, template, register number ----

void TDokumentDodaj::BNowaKategoriaClick() {
    // The main window asks for the name and inserts the category; its dialog's answer says
    // whether one was inserted.
    RepertoriumTlumacza->NowaKategoriaClick();
    // Returns unless the new-category dialog exists and answered "1", meaning a category was
    // inserted.
    if (!NowaKategoriaDokumentu || NowaKategoriaDokumentu->Odp->text() != QStringLiteral("1")) return;
    // Box and list are rebuilt together; the user chooses again.
    WypelnijKategorie(m_idKategorii ? *m_idKategorii : m_ownIdKategorii);
}

void TDokumentDodaj::SzablonWybierzClick() {
    // A cancelled file dialog leaves both the label and the chosen file unchanged.
    if (!OpenSzablon.Execute()) return;
    Szablon->setText(OpenSzablon.FileName);
}

void TDokumentDodaj::SzablonUsunClick() {
    // The label goes back to "Standardowy" and the file name is cleared, so no individual template
    // is left chosen.
    Szablon->setText(QStringLiteral("Standardowy"));
    OpenSzablon.FileName.clear();
}

void TDokumentDodaj::NumerChange() {
    // With -1 as the default, any text that is not a number is rejected, and so is "-1" itself.
    // For example, "12a" gives -1, and the stored number comes back.
    if (platform::StrToIntDef(Numer->text(), -1) != -1) return;
    // Not a number: the stored number of the entry being changed comes back.
    const QString stored = RepertoriumTlumacza && RepertoriumTlumacza->QRepertorium
                               ? RepertoriumTlumacza->QRepertorium->FieldByName(QStringLiteral("Numer")).AsString()
                               : QString();
    platform::setTextAndCall(Numer, stored, [this] { NumerChange(); });
}

// ---- pricing ----

void TDokumentDodaj::UstawPole(QLineEdit* field, const QString& text) { orders::setPricingField(this, field, text); }

void TDokumentDodaj::UstawKwote(QLineEdit* zlote, QLineEdit* grosze, double amount) {
    orders::setPricingAmount(this, zlote, grosze, amount);
}

void TDokumentDodaj::ZLStronChange() { orders::switchedPagesChange(this, Dodaj); }
void TDokumentDodaj::ZLDodEgzemplarzyChange() { orders::switchedCopiesChange(this, Dodaj); }
// The pricing switch also affects the Dodaj button, which is passed in here.
void TDokumentDodaj::WycenaButtonClick() { orders::pricingSwitchClick(this, Dodaj, 450, 292); }

TDokumentDodaj::Wycena TDokumentDodaj::CzytajWycene() const { return orders::readPricing(this); }

// ---- preparing the dialog ----

void TDokumentDodaj::WypelnijKategorie(std::vector<int>& IdKategorii) {
    // Only a pointer to the caller's vector is kept. That vector must outlive this dialog's use of
    // it, because BNowaKategoriaClick refills the box through it.
    m_idKategorii = &IdKategorii;
    orders::wypelnijKategorie(Kategoria, ASK_Kategoria, IdKategorii);
}

void TDokumentDodaj::WypelnijJezyki(std::vector<int>& IdJezykow) {
    orders::wypelnijJezyki(Jezyk, ASK_Jezyk, IdJezykow);
}

void TDokumentDodaj::PrzygotujNowyDokument() {
    DokumentOznaczenie->clear();
    DokumentInstytucja->clear();
    DokumentUwagi->clear();
    // Only the separators of the date mask are put back, with no digits.
    DokumentData->SetText(QStringLiteral("  -  -    "));
    Szablon->clear();
    OpenSzablon.FileName.clear();
    // Clearing the template label here leaves it empty rather than "Standardowy"; OpenSzablon's
    // file name is cleared as well.
    orders::clearPricingPanel(this);
}

void TDokumentDodaj::UstawWycene() {
    // The stored Wycena setting decides whether the pricing panel starts switched on.
    WycenaButton->setChecked(orders::settingOn(QStringLiteral("Wycena")));
    WycenaButtonClick();
}

void TDokumentDodaj::WybierzPoId(QComboBox* box, const std::vector<int>& ids, int id) {
    // A linear search bounded by both the id list and the box's item count. For example, ids {4,
    // 7, 9} and id 7 select index 1. An id that is not found gives -1, which leaves the box with
    // no selection.
    int index = -1;
    for (int i = 0; i < int(ids.size()) && i < box->count(); ++i)
        if (ids[size_t(i)] == id) {
            index = i;
            break;
        }
    box->setCurrentIndex(index);
}

int TDokumentDodaj::IdWybranego(const QComboBox* box, const std::vector<int>& ids) {
    const int i = box->currentIndex();
    // Throws when nothing is selected (-1) or when the index is past the id list. For example,
    // with three ids and index 3 it throws, and with index 2 it returns the third id.
    if (i < 0 || i >= int(ids.size())) throw platform::Error(QStringLiteral("List index out of bounds (%1)").arg(i));
    return ids[size_t(i)];
}
