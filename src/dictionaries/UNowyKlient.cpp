/*
 * Builds the client form and maps its three buttons to answers in Odp: Zapisz gives "1", Anuluj
 * gives "0" and the hidden "Nowe zlecenie" gives "2". WyczyscPola empties every editor.
 * WstawKlienta writes an INSERT built from the editors into slot 1 of the given runner and
 * executes it. DodajKlienta combines the two: it clears the form, then hands the window, its
 * answer label, the failure message and the insert to orders::shownUntilStored and returns that
 * call's result.
 */
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/AnswerRow.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "platform/Database.h"
#include "platform/Handlers.h"

TNowyKlient* NowyKlient = nullptr;

namespace {

// Only creates and names the edit; the caller decides where it goes in the layout.
QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

TNowyKlient::TNowyKlient(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TNowyKlient"));
    setWindowTitle(QStringLiteral("Dane klienta"));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout();
    Nazwisko = makeEdit(this, "Nazwisko");
    form->addRow(QStringLiteral("Nazwisko i imię / Firma:"), Nazwisko);

    // Street, house and flat in one row.
    Ulica = makeEdit(this, "Ulica");
    Dom = makeEdit(this, "Dom");
    Lokal = makeEdit(this, "Lokal");
    // House and flat numbers are short, so they are capped at 70 pixels and the street keeps the
    // remaining width.
    Dom->setMaximumWidth(70);
    Lokal->setMaximumWidth(70);
    auto* adres = new QHBoxLayout();
    // Stretch factor 1 gives all spare width in the address row to Ulica.
    adres->addWidget(Ulica, 1);
    adres->addWidget(new QLabel(QStringLiteral("Dom:"), this));
    adres->addWidget(Dom);
    adres->addWidget(new QLabel(QStringLiteral("Lokal:"), this));
    adres->addWidget(Lokal);
    form->addRow(QStringLiteral("Ulica:"), adres);

    KodPocztowy = makeEdit(this, "KodPocztowy");
    form->addRow(QStringLiteral("Kod pocztowy:"), KodPocztowy);
    Miejscowosc = makeEdit(this, "Miejscowosc");
    form->addRow(QStringLiteral("Miejscowość:"), Miejscowosc);
    Wojewodztwo = makeEdit(this, "Wojewodztwo");
    form->addRow(QStringLiteral("Województwo:"), Wojewodztwo);
    Kraj = makeEdit(this, "Kraj");
    form->addRow(QStringLiteral("Kraj:"), Kraj);
    Nip = makeEdit(this, "Nip");
    form->addRow(QStringLiteral("NIP:"), Nip);
    Regon = makeEdit(this, "Regon");
    form->addRow(QStringLiteral("REGON:"), Regon);
    OsobaKontaktowa = makeEdit(this, "OsobaKontaktowa");
    form->addRow(QStringLiteral("Osoba kontaktowa:"), OsobaKontaktowa);
    Uwagi = new QPlainTextEdit(this);
    Uwagi->setObjectName(QStringLiteral("Uwagi"));
    // Without this, Tab would insert a tab character into the remarks instead of moving to the
    // next field.
    Uwagi->setTabChangesFocus(true);
    Uwagi->setMinimumHeight(60);
    form->addRow(QStringLiteral("Uwagi:"), Uwagi);
    Telefon = makeEdit(this, "Telefon");
    form->addRow(QStringLiteral("telefon:"), Telefon);
    Fax = makeEdit(this, "Fax");
    form->addRow(QStringLiteral("fax:"), Fax);
    Email = makeEdit(this, "Email");
    form->addRow(QStringLiteral("e-mail:"), Email);
    layout->addLayout(form);

    SpeedButton1 = new QPushButton(QStringLiteral("Nowe zlecenie"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // The button is hidden but still connected below, so only a programmatic click can produce
    // answer "2".
    SpeedButton1->setVisible(false);
    const dictionaries::AnswerRow answer = dictionaries::addAnswerRow(this, layout, SpeedButton1);
    Zapisz = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;

    platform::on(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

TNowyKlient::~TNowyKlient() {
    if (NowyKlient == this) NowyKlient = nullptr;
}

void TNowyKlient::ZapiszClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

void TNowyKlient::AnulujClick() {
    Odp->setText(QStringLiteral("0"));
    close();
}

void TNowyKlient::SpeedButton1Click() {
    Odp->setText(QStringLiteral("2"));
    close();
}

void TNowyKlient::WyczyscPola() {
    // The fourteen QLineEdits are cleared in one loop; Uwagi is a QPlainTextEdit, so it cannot
    // join the list and is cleared separately.
    for (QLineEdit* e : {Nazwisko, Ulica, Dom, Lokal, KodPocztowy, Miejscowosc, Wojewodztwo, Kraj, Nip, Regon,
                         OsobaKontaktowa, Telefon, Fax, Email})
        e->clear();
    Uwagi->clear();
}

void TNowyKlient::WstawKlienta(platform::TUpdateSQL& runner) const {
    using data::sqlText;
    // The runner comes from the caller, so the target database is set here on every call rather
    // than assumed.
    runner.DatabaseName = QStringLiteral("RepertoriumDB");
    // Slot 1 is cleared first; otherwise the new lines would be appended to whatever statement the
    // slot held before.
    platform::TStrings& s = runner.Slot(1);
    s.Clear();
    s.Add(QStringLiteral("INSERT INTO Klient"));
    s.Add(
        QStringLiteral("(Nazwisko, NIP, REGON, Kraj, Miejscowosc, Wojewodztwo, KodPocztowy, Ulica, "
                       "Dom, Lokal, Telefon, Fax, Email, OsobaKontaktowa, Uwagi)"));
    // The order must match the column list above position by position: Nazwisko, then Nip for NIP,
    // then Regon for REGON, and so on, ending with Uwagi. Each text is passed through
    // data::sqlText before joining.
    const QStringList values = {sqlText(Nazwisko->text()),    sqlText(Nip->text()),
                                sqlText(Regon->text()),       sqlText(Kraj->text()),
                                sqlText(Miejscowosc->text()), sqlText(Wojewodztwo->text()),
                                sqlText(KodPocztowy->text()), sqlText(Ulica->text()),
                                sqlText(Dom->text()),         sqlText(Lokal->text()),
                                sqlText(Telefon->text()),     sqlText(Fax->text()),
                                sqlText(Email->text()),       sqlText(OsobaKontaktowa->text()),
                                sqlText(Uwagi->toPlainText())};
    // With fifteen converted texts v1 to v15, this adds the line "VALUES (v1,v2,...,v15)".
    s.Add(QStringLiteral("VALUES (") + values.join(QLatin1Char(',')) + QStringLiteral(")"));
    // Executes only slot 1, the statement assembled above.
    runner.ExecSQL(1);
}

QString TNowyKlient::DodajKlienta(platform::TUpdateSQL& runner, const QStringList& stores) {
    // The form is cleared only once, before the loop, so a redisplay after a failed store still
    // shows what the user typed.
    WyczyscPola();
    // The insert is passed as a lambda that captures runner by reference; shownUntilStored decides
    // when it runs, for the answers listed in stores.
    return orders::shownUntilStored(
        this, Odp, QStringLiteral("Klient nie został zapisany."), [&] { WstawKlienta(runner); }, stores);
}
