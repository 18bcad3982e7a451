/*
 * Implements the client picker: a filter row of two edits, a grid bound to the query ASK over
 * table Klient, the buttons Dodaj, Wybierz and Anuluj, and the hidden Odp label. Every filter
 * change rewrites ASK's statement and reopens it, and every showing that is not spontaneous
 * reopens it with the current statement. Wybierz, or a double click, answers "1" only while ASK is
 * open with a current row. Dodaj runs NowyKlient's insert flow and, on "1", rereads the list and
 * moves to its last row. WybierzKlienta drives the whole picker modally and turns the current row
 * into a TWybranyKlient.
 */
#include "dictionaries/USzukajKlienta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "dictionaries/UNowyKlient.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Services.h"

// WybierzKlienta dereferences this pointer without a check, so it must be assigned before the
// first pick.
TSzukajKlienta* SzukajKlienta = nullptr;

TSzukajKlienta::TSzukajKlienta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSzukajKlienta"));
    setWindowTitle(QStringLiteral("SzukajKlienta"));
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout();
    filters->addWidget(new QLabel(QStringLiteral("Nazwa"), this));
    KNazwa = new QLineEdit(this);
    KNazwa->setObjectName(QStringLiteral("KNazwa"));
    filters->addWidget(KNazwa, 2);
    filters->addWidget(new QLabel(QStringLiteral("NIP"), this));
    KNIP = new QLineEdit(this);
    KNIP->setObjectName(QStringLiteral("KNIP"));
    filters->addWidget(KNIP, 1);
    layout->addLayout(filters);

    // The query is parented to the dialog. Its first statement has no WHERE, while every filtered
    // statement adds id_klient>0, so rows with ids of 0 or below show only until the first filter
    // edit.
    ASK = new platform::TQuery(this, QStringLiteral("ASK"));
    ASK->DatabaseName = QStringLiteral("RepertoriumDB");
    ASK->SQL.Add(QStringLiteral("SELECT * FROM Klient"));

    GKlient = new platform::TDBGrid(this, QStringLiteral("GKlient"));
    GKlient->setQuery(ASK);
    GKlient->setColumns({
        {QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko / Firma"), 200},
        {QStringLiteral("NIP"), QStringLiteral("NIP"), 90},
        {QStringLiteral("Miejscowosc"), QStringLiteral("Miejscowosc"), 110},
        {QStringLiteral("Ulica"), QStringLiteral("Ulica"), 120},
        {QStringLiteral("Dom"), QStringLiteral("Dom"), 40},
        {QStringLiteral("Lokal"), QStringLiteral("Lokal"), 40},
        {QStringLiteral("Wojewodztwo"), QStringLiteral("Województwo"), 100},
        {QStringLiteral("Kraj"), QStringLiteral("Kraj"), 70},
        {QStringLiteral("KodPocztowy"), QStringLiteral("Kod pocztowy"), 70},
        {QStringLiteral("Telefon"), QStringLiteral("Telefon"), 90},
        {QStringLiteral("Fax"), QStringLiteral("Fax"), 90},
        {QStringLiteral("email"), QStringLiteral("e-mail"), 120},
        {QStringLiteral("OsobaKontaktowa"), QStringLiteral("Osoba kontaktowa"), 120},
        {QStringLiteral("REGON"), QStringLiteral("REGON"), 90},
        {QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), 150},
    });
    // Stretch factor 1 gives all spare height to the grid.
    layout->addWidget(GKlient, 1);

    auto* buttons = new QHBoxLayout();
    SpeedButton1 = new QPushButton(QStringLiteral("Dodaj"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton3 = new QPushButton(QStringLiteral("Wybierz"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton2 = new QPushButton(QStringLiteral("Anuluj"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    buttons->addWidget(SpeedButton1);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(SpeedButton2);
    layout->addLayout(buttons);

    // Odp is built here directly, not through addAnswerRow, and starts at "0".
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);

    platform::on(KNazwa, &QLineEdit::textChanged, this, [this] { KNazwaChange(); });
    // Both edits feed one handler because the statement is rebuilt from both texts each time.
    platform::on(KNIP, &QLineEdit::textChanged, this, [this] { KNazwaChange(); });
    platform::on(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    platform::on(GKlient, &platform::TDBGrid::rowDoubleClicked, this, [this] { SpeedButton3Click(); });
    platform::on(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    // The list is read when the window shows (FormActivate), not at its creation: every showing
    // reads it afresh anyway, and the program's start does not wait for a list it does not show.
}

TSzukajKlienta::~TSzukajKlienta() {
    if (SzukajKlienta == this) SzukajKlienta = nullptr;
}

void TSzukajKlienta::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show requested by the program rereads the list.
    if (!event->spontaneous()) platform::guarded([this] { FormActivate(); });
}

void TSzukajKlienta::FormActivate() {
    // Close before Open forces the rows to be read again with the current statement.
    ASK->Close();
    ASK->Open();
}

void TSzukajKlienta::KNazwaChange() {
    ASK->SQL.Clear();
    // The statement is rebuilt from scratch on each change; id_klient>0 keeps rows with ids of 0
    // or below out of every filtered list.
    ASK->SQL.Add(QStringLiteral("SELECT * FROM Klient WHERE id_klient>0"));
    if (!KNazwa->text().isEmpty())
        ASK->SQL.Add(QStringLiteral("AND Nazwisko like ") + data::sqlText(KNazwa->text() + QLatin1Char('%')));
    if (!KNIP->text().isEmpty())
        ASK->SQL.Add(QStringLiteral("AND Nip like ") + data::sqlText(KNIP->text() + QLatin1Char('%')));
    // When both edits are empty, the list reopens with only the id_klient>0 condition, not the
    // original unfiltered statement.
    ASK->Close();
    ASK->Open();
}

void TSzukajKlienta::SpeedButton3Click() {
    // Without a current row there is no client to hand back: the picker stays open.
    if (!ASK->Active() || ASK->RecNo() < 0) return;
    Odp->setText(QStringLiteral("1"));
    close();
}

void TSzukajKlienta::SpeedButton2Click() { close(); }

void TSzukajKlienta::SpeedButton1Click() {
    // NowyKlient must already exist. Only answer "1" is listed as storing, and any other answer
    // leaves the list as it was.
    if (NowyKlient->DodajKlienta(*RepertoriumTlumacza->SQL, {QStringLiteral("1")}) != QLatin1String("1")) return;
    ASK->Close();
    ASK->Open();
    // Reread so the inserted row is included, then the last row of the list becomes current.
    ASK->Last();
}

std::optional<TWybranyKlient> WybierzKlienta() {
    // The picker itself never writes "0"; Anuluj just closes, so without this preset a "1" from an
    // earlier pick would read as a new choice.
    SzukajKlienta->Odp->setText(QStringLiteral("0"));
    platform::Services::messages().ExecModal(SzukajKlienta);
    const platform::TQuery* q = SzukajKlienta->ASK;
    // The answer alone is not enough: the query must also be open with a current row, otherwise
    // nothing is returned.
    if (SzukajKlienta->Odp->text() != QLatin1String("1") || !q->Active() || q->RecNo() < 0) return std::nullopt;
    // Every field is read by column name as a string from the current row of ASK.
    auto field = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };
    // For Nazwisko "Nowak" and Imie "Jan", the name is "Nowak Jan". An empty Imie still leaves a
    // trailing blank, and an empty Lokal likewise ends the address with a blank.
    return TWybranyKlient{field("id_klient"), field("Nazwisko") + QStringLiteral(" ") + field("Imie"),
                          field("Miejscowosc") + QStringLiteral(" ") + field("Ulica") + QStringLiteral(" ") +
                              field("Dom") + QStringLiteral(" ") + field("Lokal")};
}
