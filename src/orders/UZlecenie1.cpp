/*
 * The single-document order dialog: besides the base's dates, client and attachment list it holds
 * one document's description (activity, language, category, designation, institution, date,
 * remarks, template) and a pricing panel that WycenaButton switches on and off. Changes to the
 * pages and copies go through shared pricing functions, which also set whether ZlecenieDodaj is
 * enabled. Confirming collects every problem with the client, the required description fields, the
 * date and the total, shows them together, and otherwise sets Odp to "1" or "2"; cancelling sets
 * "0". CzytajWycene returns the priced fields as readPricing reads them.
 */
#include "orders/UZlecenie1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "dictionaries/UNowaKategoria.h"
#include "orders/DateMaskEdit.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

// The global instance pointer; the destructor clears it only while it still points to the object
// being destroyed.
TZlecenie1* Zlecenie1 = nullptr;

TZlecenie1::TZlecenie1(QWidget* parent) : TOknoZleceniaZZalacznikami(parent) {
    setObjectName(QStringLiteral("TZlecenie1"));
    setWindowTitle(QStringLiteral("Zlecenie1"));

    // The queries behind the category and language boxes are made before the controls.
    ASK_Kategoria = orders::zapytanieKategorii(this);
    ASK_Jezyk = orders::zapytanieJezykow(this);
    // The template file dialog offers only .doc files.
    OpenSzablon.DefaultExt = QStringLiteral("doc");
    OpenSzablon.Filter = QStringLiteral("Szablon (*.doc)|*.doc");

    buildControls();

    platform::on(BNowaKategoria, &QPushButton::clicked, this, [this] { BNowaKategoriaClick(); });
    platform::on(SzablonWybierz, &QPushButton::clicked, this, [this] { SzablonWybierzClick(); });
    platform::on(SzablonUsun, &QPushButton::clicked, this, [this] { SzablonUsunClick(); });
    // The pages and the rate recompute the fee, the copies and the fee the total.
    orders::connectPricingPanel(this);
    // The pricing switch and the two answer buttons are connected after the pricing panel's own
    // handlers.
    platform::on(WycenaButton, &QPushButton::clicked, this, [this] { WycenaButtonClick(); });
    platform::on(ZlecenieDodaj, &QPushButton::clicked, this, [this] { ZlecenieDodajClick(); });
    platform::on(ZlecenieAnuluj, &QPushButton::clicked, this, [this] { ZlecenieAnulujClick(); });
}

TZlecenie1::~TZlecenie1() {
    platform::disconnectChildren(this); // the attachment list and its selection
    // The global pointer is cleared only while it still points to this dialog.
    if (Zlecenie1 == this) Zlecenie1 = nullptr;
}

void TZlecenie1::buildControls() {
    auto* layout = new QVBoxLayout(this);

    dodajDatyIKlienta(layout, QStringLiteral("Data przyjęcia:"), QStringLiteral("Data wydania:"),
                      QStringLiteral("Później"), QStringLiteral("Adres:"), QStringLiteral("Telefon:"));

    auto* dokument = new QGroupBox(QStringLiteral("Dokument"), this);
    dokument->setObjectName(QStringLiteral("Dokument"));
    auto* columns = new QHBoxLayout(dokument);
    auto* form = new QGridLayout();
    columns->addLayout(form, 3);
    orders::FormRows rows(form, dokument);
    Czynnosc = orders::dropDown(dokument, "Czynnosc");
    Czynnosc->addItems({QStringLiteral("Sporządzenie i poświadczenie"), QStringLiteral("Sprawdzenie i poświadczenie"),
                        QStringLiteral("Sporządzenie poświadczonego odpisu"),
                        QStringLiteral("Sprawdzenie i poświadczenie odpisu")});
    // The activity is kept as the box's row index, starting at the first of the four.
    Czynnosc->setCurrentIndex(0);
    rows.add(QStringLiteral("Czynność:"), Czynnosc);
    Jezyk = orders::dropDown(dokument, "Jezyk");
    rows.add(QStringLiteral("Język dokumentu:"), Jezyk);
    Kategoria = orders::dropDown(dokument, "Kategoria");
    // "+" adds a new category through the main window.
    BNowaKategoria = orders::dialogButton(dokument, "BNowaKategoria", QStringLiteral("+"));
    BNowaKategoria->setFixedWidth(28);
    rows.add(QStringLiteral("Kategoria dokumentu:"), Kategoria, BNowaKategoria);
    DokumentOznaczenie = orders::namedEdit(dokument, "DokumentOznaczenie");
    rows.add(QStringLiteral("Oznaczenie dokumentu:"), DokumentOznaczenie);
    DokumentInstytucja = orders::namedEdit(dokument, "DokumentInstytucja");
    rows.add(QStringLiteral("Instytucja wydająca:"), DokumentInstytucja);
    DokumentData = new TDateMaskEdit(dokument, QStringLiteral("DokumentData"));
    DokumentData->setFixedWidth(110);
    rows.add(QStringLiteral("Data wydania dokumentu:"), DokumentData);
    DokumentUwagi = orders::namedEdit(dokument, "DokumentUwagi");
    rows.add(QStringLiteral("Uwagi (rodzaj, forma,stan):"), DokumentUwagi);
    SzablonWybierz = orders::dialogButton(dokument, "SzablonWybierz", QStringLiteral("..."));
    SzablonWybierz->setToolTip(QStringLiteral("Wybierz"));
    SzablonUsun = orders::dialogButton(dokument, "SzablonUsun", QStringLiteral("X"));
    SzablonUsun->setToolTip(QStringLiteral("Usuń"));
    // The label shows the chosen template path or "Standardowy".
    Szablon = new QLabel(dokument);
    Szablon->setObjectName(QStringLiteral("Szablon"));
    Szablon->setWordWrap(true);
    auto* templateLine = new QHBoxLayout();
    templateLine->addWidget(Szablon, 1);
    templateLine->addWidget(SzablonWybierz);
    templateLine->addWidget(SzablonUsun);
    rows.add(new QLabel(QStringLiteral("Indywidualny szablon:"), dokument), templateLine);

    // The attachments sit inside the document group, taking two parts of its width against three
    // for the form.
    QBoxLayout* attachments = zbudujZalaczniki(dokument);
    columns->addLayout(attachments, 2);
    layout->addWidget(dokument);

    WycenaGrupa = new QGroupBox(QStringLiteral("Wycena tłumaczenia"), this);
    WycenaGrupa->setObjectName(QStringLiteral("WycenaGrupa"));
    orders::buildPricingPanel(this, WycenaGrupa,
                              {QStringLiteral("Cena za dodatkowy egzemplarz:"),
                               QStringLiteral("Wynagrodzenie za dokument:"), true});
    layout->addWidget(WycenaGrupa);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout();
    WycenaButton = orders::dialogButton(this, "WycenaButton", QStringLiteral("Wycena..."));
    // Checkable and starting checked, as the pricing group starts in the layout.
    WycenaButton->setCheckable(true);
    WycenaButton->setChecked(true);
    ZlecenieDodaj = orders::dialogButton(this, "ZlecenieDodaj", QStringLiteral("Wprowadź zlecenie"));
    ZlecenieAnuluj = orders::dialogButton(this, "ZlecenieAnuluj", QStringLiteral("Anuluj"));
    bottom->addWidget(WycenaButton);
    bottom->addStretch(1);
    bottom->addWidget(ZlecenieDodaj);
    bottom->addWidget(ZlecenieAnuluj);
    layout->addLayout(bottom);

    dodajOdp(layout);
    resize(651, 580);
}

// ---- document ----

void TZlecenie1::BNowaKategoriaClick() {
    // The main window's new-category dialog runs; the boxes are rebuilt only when that dialog
    // exists and answered "1".
    RepertoriumTlumacza->NowaKategoriaClick();
    if (!NowaKategoriaDokumentu || NowaKategoriaDokumentu->Odp->text() != QStringLiteral("1")) return;
    // Box and the main window's id list are rebuilt together; the user chooses again.
    orders::wypelnijKategorie(Kategoria, ASK_Kategoria, RepertoriumTlumacza->IdKategorii);
}

void TZlecenie1::SzablonWybierzClick() {
    // A cancelled file dialog leaves both the label and FileName as they were.
    if (!OpenSzablon.Execute()) return;
    Szablon->setText(OpenSzablon.FileName);
}

void TZlecenie1::SzablonUsunClick() {
    // "Standardowy" is only shown; the emptied FileName is what marks the standard template.
    Szablon->setText(QStringLiteral("Standardowy"));
    OpenSzablon.FileName.clear();
}

// ---- pricing ----

void TZlecenie1::UstawPole(QLineEdit* field, const QString& text) { orders::setPricingField(this, field, text); }

// ZlecenieDodaj is passed as the button whose enabled state follows the pricing.
void TZlecenie1::ZLStronChange() { orders::switchedPagesChange(this, ZlecenieDodaj); }
void TZlecenie1::ZLDodEgzemplarzyChange() { orders::switchedCopiesChange(this, ZlecenieDodaj); }
// The two sizes go with the switch; their meaning lies in pricingSwitchClick.
void TZlecenie1::WycenaButtonClick() { orders::pricingSwitchClick(this, ZlecenieDodaj, 580, 465); }

// Callers read the pricing here instead of from the edits.
orders::PricedFields TZlecenie1::CzytajWycene() const { return orders::readPricing(this); }

// ---- confirming and cancelling ----

void TZlecenie1::ZlecenieDodajClick() {
    QString uwaga;
    // StrToIntDef falls back to 0, so an empty or non-numeric client id counts as no client.
    if (platform::StrToIntDef(id_klient->text(), 0) == 0) uwaga += QStringLiteral("\nWybierz klienta.");
    // Language, category, designation, institution and date are required; the remarks and the
    // template are not.
    const bool opisany = !Jezyk->currentText().isEmpty() && !Kategoria->currentText().isEmpty() &&
                         !DokumentOznaczenie->text().isEmpty() && !DokumentInstytucja->text().isEmpty() &&
                         !DokumentData->IsBlank();
    if (!opisany) uwaga += QStringLiteral("\nWypelnij wszystkie wymagane pola opisujące dokument.");
    // The date edit's own refusal, if any, is added after the blank-fields note.
    orders::dopiszUwage(uwaga, DokumentData->Refusal(QStringLiteral("Data wydania dokumentu")));
    // A total that cannot be stored is refused here, while the order can still be corrected.
    orders::dopiszUwage(uwaga, orders::pricingTotalRefusal(this));
    // All notes gathered above are shown together and the dialog stays open for correction.
    if (orders::pokazUwage(uwaga)) return;
    // "2" asks the caller to send the order at once, when WysylajZleceniePoWprowadzeniu is on;
    // otherwise "1".
    Odp->setText(orders::settingOn(QStringLiteral("WysylajZleceniePoWprowadzeniu")) ? QStringLiteral("2")
                                                                                    : QStringLiteral("1"));
    close();
}

void TZlecenie1::ZlecenieAnulujClick() {
    // "0" tells the caller the order was cancelled.
    Odp->setText(QStringLiteral("0"));
    close();
}
