/*
 * Builds the first-run numbering window and stores its answer as one seed row of Repertorium.
 * Three exclusive radio buttons choose how the numbering starts: both numbers, this year's number
 * only, or zero. Typing in a mode's edit checks that mode, and every mode change zeroes the other
 * modes' edits and runs enableRule. enableRule lets OK be pressed only when the chosen mode's
 * numbers are whole and not negative. OKClick writes the seed in one transaction through the
 * register window's query objects, and only then sets m_stored. closeEvent and reject keep the
 * window open until m_stored is set, and each showing clears it again.
 */
#include "orders/UFirstTime.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "platform/Clock.h"
#include "platform/Handlers.h"
#include "platform/Numbers.h"

TFirstTime* FirstTime = nullptr;

namespace {

// A word-wrapped label; a null name leaves its object name unset.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

// Each number edit starts at "0", which valueOf reads as 0, so a freshly chosen mode already
// passes enableRule.
QLineEdit* numberEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(80);
    return e;
}

// A caption at 85% of the inherited point size, placed under the edit it explains.
QLabel* small(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    return l;
}

// The whole-number rule of the dialog: a text that is no whole number counts as -1.
int valueOf(const QLineEdit* e) { return platform::StrToIntDef(e->text(), -1); }

} // namespace

// The defaults are switched off and only the title hint is given back, so the title bar has no
// close button.
TFirstTime::TFirstTime(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TFirstTime"));
    setWindowTitle(QStringLiteral("Repertorium"));
    setModal(true);
    setFixedSize(404, 481);
    // Auto-fill is needed for the Window colour of the palette to paint the pale green background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xCC, 0xFF, 0xCC));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    Label1 = label(this, "Label1", QStringLiteral("UWAGA:"));
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label2 =
        label(this, "Label2",
              QStringLiteral("Przed pierwszym wpisem do repertorium musisz ustalić sposób numerowania dokumentów."));
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Label3 = label(this, "Label3",
                   QStringLiteral("Jeżeli rozpoczynasz numerację w systemie od jakiegoś numeru, wtedy wprowadź numer "
                                  "ostatniego dokumentu jaki został nadany."));
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);

    // Mode 1: both numbers.
    RBNumer = new QRadioButton(QStringLiteral("Ostatni nadany numer to"), this);
    RBNumer->setObjectName(QStringLiteral("RBNumer"));
    // NumerAll goes in the first column and Numer in the third, so the row reads "running / this
    // year's / year".
    NumerAll = numberEdit(this, "NumerAll");
    Numer = numberEdit(this, "Numer");
    LRok1 = label(this, "LRok1", QStringLiteral("ROK"));
    auto* mode1 = new QGridLayout();
    mode1->addWidget(RBNumer, 0, 0, 1, 5);
    mode1->addWidget(NumerAll, 1, 0);
    mode1->addWidget(new QLabel(QStringLiteral("/"), this), 1, 1);
    mode1->addWidget(Numer, 1, 2);
    mode1->addWidget(new QLabel(QStringLiteral("/"), this), 1, 3);
    mode1->addWidget(LRok1, 1, 4);
    mode1->addWidget(small(this, QStringLiteral("Ostatnio nadany numer od początku prowadzenia repertorium")), 2, 0);
    mode1->addWidget(small(this, QStringLiteral("Ostatnio nadany numer w tym roku kalendarzowym")), 2, 2);
    layout->addLayout(mode1);

    // Mode 2: only this year's number.
    RBNumer1 = new QRadioButton(QStringLiteral("Ostatni nadany numer to"), this);
    RBNumer1->setObjectName(QStringLiteral("RBNumer1"));
    Numer1 = numberEdit(this, "Numer1");
    LRok2 = label(this, "LRok2", QStringLiteral("ROK"));
    auto* mode2 = new QGridLayout();
    mode2->addWidget(RBNumer1, 0, 0, 1, 3);
    mode2->addWidget(Numer1, 1, 0);
    mode2->addWidget(new QLabel(QStringLiteral("/"), this), 1, 1);
    mode2->addWidget(LRok2, 1, 2);
    mode2->addWidget(small(this, QStringLiteral("Ostatnio nadany numer w tym roku kalendarzowym")), 2, 0);
    layout->addLayout(mode2);

    // Mode 3: from zero.
    Label4 = label(this, "Label4", QStringLiteral("Jeżeli rozpoczynasz numerację od zera zaznacz wybór poniżej.."));
    RBZero = new QRadioButton(QStringLiteral("Numeracja od zera"), this);
    RBZero->setObjectName(QStringLiteral("RBZero"));
    layout->addWidget(Label4);
    layout->addWidget(RBZero);
    layout->addStretch(1);

    // OK starts disabled because no radio button is checked yet. It is not auto-default, so Enter
    // in an edit does not press it.
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setAutoDefault(false);
    OK->setEnabled(false);
    layout->addWidget(OK, 0, Qt::AlignHCenter);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    layout->addWidget(Odp);

    // The three radio buttons share this window as their parent, so they exclude each other.

    setTabOrder(RBZero, RBNumer);
    setTabOrder(RBNumer, Numer);
    setTabOrder(Numer, NumerAll);
    setTabOrder(NumerAll, RBNumer1);
    setTabOrder(RBNumer1, Numer1);
    setTabOrder(Numer1, OK);

    // A radio button's click handler runs when it becomes checked.
    auto whenChecked = [this](QRadioButton* b, void (TFirstTime::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on) platform::guarded([this, handler] { (this->*handler)(); });
        });
    };
    whenChecked(RBNumer, &TFirstTime::RBNumerClick);
    whenChecked(RBNumer1, &TFirstTime::RBNumer1Click);
    whenChecked(RBZero, &TFirstTime::RBZeroClick);
    // textChanged also fires on setText, which is why the resets in the handlers use
    // setTextQuietly and do not bounce between modes.
    platform::on(Numer, &QLineEdit::textChanged, this, [this] { NumerChange(); });
    platform::on(NumerAll, &QLineEdit::textChanged, this, [this] { NumerChange(); });
    platform::on(Numer1, &QLineEdit::textChanged, this, [this] { Numer1Change(); });
    platform::on(OK, &QPushButton::clicked, this, [this] { OKClick(); });
}

TFirstTime::~TFirstTime() {
    if (FirstTime == this) FirstTime = nullptr;
}

void TFirstTime::showEvent(QShowEvent* event) {
    // Cleared on every showing, so each showing must store again before the window can close.
    m_stored = false;
    QDialog::showEvent(event);
    platform::guarded([this] { FormShow(); });
}

void TFirstTime::FormShow() {
    // The year labels are set at each showing; OKClick reads the year again when it stores.
    const QString year = QString::number(platform::Date().year());
    LRok1->setText(year);
    LRok2->setText(year);
    RBZero->setFocus();
}

// Choosing a mode sets the other modes' edits back to "0"; these resets choose no mode of
// their own, so they are made without their change handlers.
void TFirstTime::RBNumerClick() {
    // Only mode 2's edit is zeroed; the mode 1 edits keep what the user typed.
    platform::setTextQuietly(Numer1, QStringLiteral("0"));
    enableRule();
}

void TFirstTime::NumerChange() {
    {
        // RBNumer is checked with its signals blocked so toggled does not run RBNumerClick a
        // second time. The direct call below still runs on every keystroke, even when RBNumer was
        // already checked and setChecked changes nothing. That keeps OK in step: typing "-" gives
        // -1 and disables it, and "12" enables it again if NumerAll is also whole.
        const QSignalBlocker block(RBNumer);
        RBNumer->setChecked(true);
    }
    RBNumerClick();
}

void TFirstTime::RBNumer1Click() {
    platform::setTextQuietly(Numer, QStringLiteral("0"));
    platform::setTextQuietly(NumerAll, QStringLiteral("0"));
    enableRule();
}

void TFirstTime::Numer1Change() {
    {
        // Same pattern as NumerChange, for mode 2.
        const QSignalBlocker block(RBNumer1);
        RBNumer1->setChecked(true);
    }
    RBNumer1Click();
}

void TFirstTime::RBZeroClick() {
    platform::setTextQuietly(Numer, QStringLiteral("0"));
    platform::setTextQuietly(NumerAll, QStringLiteral("0"));
    platform::setTextQuietly(Numer1, QStringLiteral("0"));
    {
        // When this runs from toggled, RBZero is already checked and this changes nothing. The
        // block stops a re-entry from the other paths.
        const QSignalBlocker block(RBZero);
        RBZero->setChecked(true);
    }
    enableRule();
}

void TFirstTime::enableRule() {
    bool enabled = false;
    // Example: NumerAll "120" and Numer "" give 120 and -1, so OK stays disabled. With no radio
    // button checked, enabled stays false.
    if (RBNumer->isChecked()) enabled = valueOf(NumerAll) >= 0 && valueOf(Numer) >= 0;
    else if (RBNumer1->isChecked()) enabled = valueOf(Numer1) >= 0;
    else if (RBZero->isChecked()) enabled = true;
    OK->setEnabled(enabled);
}

void TFirstTime::OKClick() {
    // With no mode chosen, nothing is stored and the window stays open.
    if (!RBNumer->isChecked() && !RBNumer1->isChecked() && !RBZero->isChecked()) return;
    // The seed is written through the register window's ASK query and SQL slots.
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // The numbers as the enable rule accepted them (whole numbers of at least 0).
    const int numerAll = RBNumer->isChecked() ? platform::StrToInt(NumerAll->text()) : 0;
    const int numer = RBNumer->isChecked()    ? platform::StrToInt(Numer->text())
                      : RBNumer1->isChecked() ? platform::StrToInt(Numer1->text())
                                              : 0;
    const int year = platform::Date().year();

    // 1 and 2 in one transaction; while it cannot be stored the dialog stays as it is.
    if (!orders::storedWhole(QStringLiteral("Numeracja nie została zapisana."), nullptr, [&] {
            // 1. A seed stored by an earlier confirmation is replaced; a real entry never goes. The old
            // seed goes only together with the new one coming.
            platform::TTransaction transaction;
            m->ASK->Close();
            m->ASK->SQL.Clear();
            m->ASK->SQL.Add(QStringLiteral("SELECT id_repertorium, rodzaj, id_zlecenie FROM repertorium"));
            m->ASK->Open();
            // Example: two rows, or one row with a kind or an order id, give false and no row is
            // deleted.
            const bool singleSeed = m->ASK->RecordCount() == 1 &&
                                    m->ASK->FieldByName(QStringLiteral("rodzaj")).AsString().isEmpty() &&
                                    m->ASK->FieldByName(QStringLiteral("id_zlecenie")).AsInteger() == 0;
            // The database name is set before either slot runs.
            m->SQL->DatabaseName = QStringLiteral("RepertoriumDB");
            if (singleSeed) {
                m->SQL->Slot(2).Clear();
                // The id is read while ASK is still open, so ASK is closed only after the DELETE
                // has run.
                m->SQL->Slot(2).Add(QStringLiteral("DELETE FROM Repertorium WHERE id_repertorium=") +
                                    data::sqlInt(m->ASK->FieldByName(QStringLiteral("id_repertorium")).AsInteger()));
                m->SQL->ExecSQL(2);
            }
            m->ASK->Close();

            // 2. The seed.
            platform::TStrings& insert = m->SQL->Slot(1);
            insert.Clear();
            insert.Add(QStringLiteral("INSERT INTO Repertorium"));
            insert.Add(QStringLiteral("(id_zlecenie,id_kategoria,id_jezyk,NumerAll,Numer,Rok)"));
            // Example: mode 1 with 120 and 7 inserts VALUES (0,0,0,120,7,<current year>). The zero
            // order, category and language ids mark the row as the seed.
            insert.Add(QStringLiteral("VALUES (0,0,0,") + data::sqlInt(numerAll) + "," + data::sqlInt(numer) + "," +
                       data::sqlInt(year) + ")");
            m->SQL->ExecSQL(1);
            // The commit comes only after both statements, so the old seed is never removed
            // without the new one.
            transaction.Commit();
        }))
        return;

    // 3.
    m_stored = true;
    close();
}

// Neither Esc nor the frame closes the window before the numbering is stored.
void TFirstTime::closeEvent(QCloseEvent* event) {
    if (!m_stored) {
        // Ignoring the event keeps the window open; m_stored is false until OKClick has stored.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFirstTime::reject() {
    // Esc reaches reject; before storing, it does nothing.
    if (m_stored) QDialog::reject();
}
