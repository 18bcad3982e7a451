/*
 * Provides the shared parts of the order dialogs: a modal base with the date and client groups,
 * and a subclass with a staged-attachment list. dodajDatyIKlienta builds both groups through the
 * orders helpers and only then connects the date and client buttons, which must be set by that
 * point. FormClose runs from both closeEvent and done, so every way of closing passes through it,
 * and the answer Odp is cut back to the values a subclass accepts. The attachment subclass also
 * accepts "2", builds its list and buttons on request, and runs all three buttons against the
 * staging folder.
 */
#include "orders/UOknoZlecenia.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include "orders/OrderDialogParts.h"
#include "orders/Staging.h"
#include "platform/Files.h"
#include "platform/Handlers.h"

TOknoZlecenia::TOknoZlecenia(QWidget* parent) : QDialog(parent) { setModal(true); }

void TOknoZlecenia::dodajDatyIKlienta(QBoxLayout* layout, const QString& labelPrzyjecia, const QString& labelWydania,
                                      const QString& laterCaption, const QString& labelAdres,
                                      const QString& labelTelefon) {
    layout->addWidget(orders::czasRealizacji(this, {labelPrzyjecia, labelWydania, QStringLiteral("Jutro"),
                                                    QStringLiteral("Pojutrze"), laterCaption}));
    layout->addWidget(orders::grupaKlient(this, {QStringLiteral("Nazwisko i imię:"), labelAdres, labelTelefon,
                                                 QStringLiteral("Wybierz klienta"), QString()}));

    // These members are read after the two builders above run, so this order must stay.
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::on(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    platform::on(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    platform::on(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

void TOknoZlecenia::dodajOdp(QBoxLayout* layout) {
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);
}

// Example: receipt on day 10 gives release on day 11; SpeedButton2 gives day 12.
void TOknoZlecenia::SpeedButton1Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(1)); }
void TOknoZlecenia::SpeedButton2Click() { DataWydania->setDate(DataPrzyjecia->date().addDays(2)); }
// Unlike the two above, this counts from the current release date, so each press adds one more
// day.
void TOknoZlecenia::SpeedButton9Click() { DataWydania->setDate(DataWydania->date().addDays(1)); }
// The picker gets the id label, name and address; Telefon is not passed.
void TOknoZlecenia::SpeedButton3Click() { orders::wybierzKlienta(id_klient, NazwiskoImie, Adres); }

void TOknoZlecenia::FormClose() {
    const QString odp = Odp->text();
    // Example: "2" becomes "0" in a plain order dialog but stays "2" in an attachment dialog; an
    // empty text or any other text becomes "0".
    if (odp != QStringLiteral("1") && !(m_odpWysylka && odp == QStringLiteral("2"))) Odp->setText(QStringLiteral("0"));
}

void TOknoZlecenia::closeEvent(QCloseEvent* event) {
    // FormClose may run from both this and done for one closing; a second run changes nothing,
    // since its result depends only on Odp.
    platform::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TOknoZlecenia::done(int result) {
    platform::guarded([this] { FormClose(); });
    // Covers accept, reject and Esc, which do not always pass through closeEvent.
    QDialog::done(result);
}

// ---- staged attachments ----

TOknoZleceniaZZalacznikami::TOknoZleceniaZZalacznikami(QWidget* parent) : TOknoZlecenia(parent) {
    // Lets the answer "2" survive FormClose in the written-order dialogs.
    m_odpWysylka = true;
    Open.Title = QStringLiteral("Wybierz załącznik");
}

QBoxLayout* TOknoZleceniaZZalacznikami::zbudujZalaczniki(QWidget* parent) {
    auto* column = new QVBoxLayout();
    LV = orders::buildAttachmentList(parent);
    column->addWidget(LV, 1);
    auto* buttons = new QHBoxLayout();
    PDodaj = orders::dialogButton(parent, "PDodaj", QStringLiteral("Dodaj"));
    PUsun = orders::dialogButton(parent, "PUsun", QStringLiteral("Usuń"));
    PPokaz = orders::dialogButton(parent, "PPokaz", QStringLiteral("Pokaż"));
    // The buttons take no focus, so pressing them does not leave the list.
    for (QPushButton* b : {PDodaj, PUsun, PPokaz}) {
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    // Starts disabled, since nothing is selected yet.
    PUsun->setEnabled(false);
    column->addLayout(buttons);

    platform::on(PDodaj, &QPushButton::clicked, this, [this] { PDodajClick(); });
    platform::on(PUsun, &QPushButton::clicked, this, [this] { PUsunClick(); });
    platform::on(PPokaz, &QPushButton::clicked, this, [this] { PPokazClick(); });
    platform::on(LV, &QTreeWidget::itemSelectionChanged, this, [this] { LVSelectItem(); });
    // The filter turns the list's focus in and focus out into LVEnter and LVExit.
    LV->installEventFilter(this);
    return column;
}

void TOknoZleceniaZZalacznikami::WyswietlTEMP(const QString& mask) {
    // What confirming moves into the order folder: no folder and no read-only file.
    orders::wypelnijZalaczniki(LV, mask, orders::kStagedAttachments);
}

// All three buttons work on the staging folder, not on an order's own folder.
void TOknoZleceniaZZalacznikami::PDodajClick() { orders::dodajZalacznikClick(this, orders::folderTEMP()); }
void TOknoZleceniaZZalacznikami::PUsunClick() { orders::usunZalacznikClick(this, orders::folderTEMP()); }
void TOknoZleceniaZZalacznikami::PPokazClick() { orders::pokazZalacznikClick(this, orders::folderTEMP()); }
void TOknoZleceniaZZalacznikami::LVSelectItem() { orders::zalacznikiWybor(this); }
// Gaining focus reruns the same handling as a change of selection.
void TOknoZleceniaZZalacznikami::LVEnter() { LVSelectItem(); }
void TOknoZleceniaZZalacznikami::LVExit() { orders::zalacznikiOpuszczone(this); }

bool TOknoZleceniaZZalacznikami::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LV) {
        if (event->type() == QEvent::FocusIn) platform::guarded([this] { LVEnter(); });
        else if (event->type() == QEvent::FocusOut) platform::guarded([this] { LVExit(); });
    }
    // Events are only observed, never consumed, so the list still gets its own focus handling.
    return QDialog::eventFilter(watched, event);
}
