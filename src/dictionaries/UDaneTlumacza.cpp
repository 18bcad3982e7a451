/*
 * Builds the translator-particulars dialog as four titled groups of labelled line edits, stacked
 * vertically, with the shared answer row (Zapisz, Anuluj and the hidden Odp) below them. Zapisz
 * writes "1" into Odp and closes. Anuluj only closes, so the caller's preset answer stays. The
 * Agent edit is corrected on every change so that its text always parses as a whole number. The
 * global pointer is reset when the instance it points to is destroyed.
 */
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/AnswerRow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Handlers.h"
#include "platform/Numbers.h"

// The shared instance; it stays null until something assigns it, and the destructor nulls it again
// so it never points at a deleted dialog.
TDaneTlumacza* DaneTlumacza = nullptr;

TDaneTlumacza::TDaneTlumacza(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDaneTlumacza"));
    setWindowTitle(QStringLiteral("Dane tłumacza"));
    auto* layout = new QVBoxLayout(this);

    // Each call adds one QGroupBox to the vertical layout and returns its form, so the edits added
    // next land in that group; the order of calls is the order on screen.
    auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };
    // The member is taken by reference so the new edit is stored straight into the header's field;
    // its object name is the column name.
    auto edit = [&](QFormLayout* form, QLineEdit*& member, const char* name, const QString& label) {
        member = new QLineEdit(this);
        member->setObjectName(QString::fromLatin1(name));
        form->addRow(label, member);
    };

    QFormLayout* f = group(QStringLiteral("Dane osobowe:"));
    edit(f, Imie, "Imie", QStringLiteral("Imię:"));
    edit(f, Nazwisko, "Nazwisko", QStringLiteral("Nazwisko:"));
    edit(f, DataUrodzenia, "DataUrodzenia", QStringLiteral("Data urodzenia:"));
    edit(f, MiejsceUrodzenia, "MiejsceUrodzenia", QStringLiteral("Miejsce urodzenia:"));
    edit(f, Obywatelstwo, "Obywatelstwo", QStringLiteral("Obywatelstwo:"));

    f = group(QStringLiteral("Adres zamieszkania"));
    edit(f, ZamieszkanieAdres, "ZamieszkanieAdres", QStringLiteral("Adres:"));
    edit(f, ZamieszkanieKodPocztowy, "ZamieszkanieKodPocztowy", QStringLiteral("Kod pocztowy:"));
    edit(f, ZamieszkanieMiejscowosc, "ZamieszkanieMiejscowosc", QStringLiteral("Miejscowość:"));

    f = group(QStringLiteral("Dane firmy"));
    edit(f, KorespondencjaFirma, "KorespondencjaFirma", QStringLiteral("Nazwa firmy:"));
    edit(f, KorespondencjaNIP, "KorespondencjaNIP", QStringLiteral("NIP:"));
    edit(f, KorespondencjaAdres, "KorespondencjaAdres", QStringLiteral("Adres:"));
    edit(f, KorespondencjaKodPocztowy, "KorespondencjaKodPocztowy", QStringLiteral("Kod pocztowy:"));
    edit(f, KorespondencjaMiejscowosc, "KorespondencjaMiejscowosc", QStringLiteral("Miejscowość:"));
    edit(f, KorespondencjaEmail, "KorespondencjaEmail", QStringLiteral("e-mail:"));

    f = group(QStringLiteral("Identyfikator agenta"));
    edit(f, Agent, "Agent", QStringLiteral("Agent:"));
    edit(f, AgentEmail, "AgentEmail", QStringLiteral("e-mail:"));

    // The answer row goes after the four groups; its buttons and label are copied into members
    // because the handlers below reach them through this.
    const dictionaries::AnswerRow answer = dictionaries::addAnswerRow(this, layout);
    Zapisz = answer.Zapisz;
    Anuluj = answer.Anuluj;
    Odp = answer.Odp;

    platform::on(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    // AgentChange's own setText fires textChanged again, but "0" parses as 0, so the second pass
    // changes nothing and there is no loop.
    platform::on(Agent, &QLineEdit::textChanged, this, [this] { AgentChange(); });
}

TDaneTlumacza::~TDaneTlumacza() {
    if (DaneTlumacza == this) DaneTlumacza = nullptr;
}

void TDaneTlumacza::ZapiszClick() {
    Odp->setText(QStringLiteral("1"));
    close();
}

// Odp is left untouched here, so it keeps whatever the caller preset.
void TDaneTlumacza::AnulujClick() { close(); }

void TDaneTlumacza::AgentChange() {
    // StrToIntDef gives -1 when the text does not parse: "12a" gives -1 and becomes "0". A typed
    // "-1" is reset as well, because it cannot be told apart from a failure.
    if (platform::StrToIntDef(Agent->text(), -1) == -1) Agent->setText(QStringLiteral("0"));
}
