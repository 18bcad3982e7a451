// The windows on a 1366x768 screen (the screen of the tests): a window that grows while it is
// shown stays inside the screen, every label and button shows its whole text, and the
// attachments window, which stays on top, goes beneath every dialog and box while it runs.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <memory>
#include "app/URepertorium.h"
#include "exchange/UZalaczniki.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/USzukanieZaawansowane.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieZmien.h"
#include "platform/Grid.h"
#include "platform/ScreenFit.h"
#include "platform/Services.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"
#include "test_display_support.h"

namespace {

const char* const kLongName = "Biuro Tłumaczeń Wiśniewska-Kowalczyk i Wspólnicy";
const char* const kPlace = "Sąd Rejonowy dla Krakowa-Śródmieścia, sala 112";
const char* const kScope = "rozprawa karna, przesłuchanie świadka";

class WindowsTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec(QStringLiteral("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, '%1')")
                 .arg(QString::fromUtf8(kLongName)));
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) VALUES "
            "(1, 1, 1, 1, 2026, #12/16/2026#, #09/28/2026#), (2, 1, 2, 2, 2026, #10/28/2026#, #10/28/2026#)");
        exec(QStringLiteral(
                 "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, UstneMiejsce, "
                 "UstneZakres) VALUES (10, 1, 1, 1, 2026, 1, '', ''), (11, 2, 2, 2, 2026, 2, '%1', '%2')")
                 .arg(QString::fromUtf8(kPlace), QString::fromUtf8(kScope)));
        exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
        exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('DE-PL', 'niemiecki', 'polski')");
    }
    void start() {
        startProgram();
        main->TimerTimer(); // the clock's tick: dates as "d mmmm yyyy" from now on
        main->show();
        settle();
    }
    static QRect screen() { return platform::availableArea(nullptr); }
    // The window, with its frame, lies on the screen.
    static void expectOnScreen(QWidget* w) {
        EXPECT_TRUE(screen().contains(w->frameGeometry()))
            << w->objectName().toStdString() << " at " << w->frameGeometry().y() << "+" << w->frameGeometry().height()
            << " (" << w->x() << "," << w->width() << ")";
    }
    // The control can be brought into the window's sight: it lies inside the window, or inside
    // the scroll area that shows the window's contents once scrolled to it.
    static void expectReachable(QWidget* window, QWidget* control) {
        if (auto* scroll = window->findChild<QScrollArea*>(window->objectName() + "_Przewijanie")) {
            scroll->ensureWidgetVisible(control);
            QApplication::processEvents();
        }
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << control->objectName().toStdString() << " at " << inWindow.y()
                                                       << "+" << inWindow.height() << " of " << window->height();
    }
};

// ---- windows that grow ----

// "Wycena..." shows the pricing group of the one-document dialog: the window stays on the
// screen, and "Razem", "Wprowadź zlecenie" and "Anuluj" can be reached, after every switch.
TEST_F(WindowsTest, OneDocumentDialogStaysOnTheScreenAfterEveryPricingSwitch) {
    regWriteInt("Wycena", 0);
    start();
    int checked = 0;
    messages->expectModal("TZlecenie1", [&](QDialog* d) {
        auto* z = static_cast<TZlecenie1*>(d);
        ASSERT_FALSE(z->WycenaButton->isChecked());
        expectOnScreen(z);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            z->WycenaButton->click();
            settle();
            expectOnScreen(z);
            for (QWidget* c : std::initializer_list<QWidget*>{z->ZlecenieDodaj, z->ZlecenieAnuluj, z->WycenaButton})
                expectReachable(z, c);
            if (z->WycenaButton->isChecked()) {
                expectReachable(z, z->ZRazem);
                expectReachable(z, z->ZRazemGr);
            }
            ++checked;
        }
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
    EXPECT_EQ(checked, 4);
}

// The scroll bar that hides part of a window's contents, or nullptr when every control of it
// is in sight.
QScrollBar* shownScrollBar(QWidget* window) {
    auto* scroll = window->findChild<QScrollArea*>(window->objectName() + "_Przewijanie");
    if (!scroll) return nullptr;
    for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
        if (bar->isVisible() && bar->maximum() > 0) return bar;
    return nullptr;
}

// "Wycena..." switched off and on: on a screen with room for the whole dialog (1920x1200) it
// takes the height its contents need, so "Razem" and the buttons are in sight with no scroll
// bar, also at the next opening; on a screen too small for it (1024x480) the scroll bar
// reaches them and the dialog keeps inside that screen. The small screen comes between two
// openings on the large one, so that the size it left is what the next opening starts from.
TEST_F(WindowsTest, OneDocumentDialogTakesTheHeightItsContentsNeedWithinTheScreen) {
    regWriteInt("Wycena", 1);
    start();
    QScreen* large = nullptr;
    QScreen* small = nullptr;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == "Wielki") large = s;
        if (s->name() == "Maly") small = s;
    }
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    for (QScreen* onto : {large, small, large}) {
        SCOPED_TRACE(onto->name().toStdString());
        const QRect area = onto->availableGeometry();
        int checked = 0;
        messages->expectModal("TZlecenie1", [&](QDialog* d) {
            auto* z = static_cast<TZlecenie1*>(d);
            if (z->screen() != onto) {
                z->setScreen(onto);
                z->move(area.topLeft());
                settle();
            }
            for (int i = 1; i <= 4; ++i) {
                SCOPED_TRACE(i);
                z->WycenaButton->click();
                settle();
                EXPECT_TRUE(area.contains(z->frameGeometry()))
                    << z->frameGeometry().y() << "+" << z->frameGeometry().height() << " on " << area.height();
                if (onto == large) {
                    EXPECT_EQ(shownScrollBar(z), nullptr) << "height " << z->height();
                    QList<QWidget*> inSight = {z->ZlecenieDodaj, z->ZlecenieAnuluj, z->WycenaButton};
                    if (z->WycenaButton->isChecked()) inSight << z->ZRazem << z->ZRazemGr;
                    for (QWidget* c : inSight) {
                        const QRect inWindow(c->mapTo(z, QPoint(0, 0)), c->size());
                        EXPECT_TRUE(z->rect().contains(inWindow))
                            << c->objectName().toStdString() << " at " << inWindow.y() << " of " << z->height();
                    }
                } else if (z->WycenaButton->isChecked()) {
                    EXPECT_NE(shownScrollBar(z), nullptr) << "height " << z->height();
                    for (QWidget* c : std::initializer_list<QWidget*>{z->ZRazem, z->ZlecenieDodaj, z->ZlecenieAnuluj})
                        expectReachable(z, c);
                }
                ++checked;
            }
            EXPECT_TRUE(z->WycenaButton->isChecked());
            z->ZlecenieAnuluj->click();
        });
        main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
        EXPECT_EQ(checked, 4);
    }
}

// The document dialog of an order grows by its pricing panel: it moves up instead of
// running off the screen's bottom edge.
TEST_F(WindowsTest, DocumentDialogStaysOnTheScreenAfterEveryPricingSwitch) {
    regWriteInt("Wycena", 0);
    start();
    int checked = 0;
    messages->expectModal("TZlecenie", [&](QDialog* d) {
        messages->expectModal("TDokumentDodaj", [&](QDialog* dd) {
            auto* doc = static_cast<TDokumentDodaj*>(dd);
            expectOnScreen(doc);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                doc->WycenaButton->click();
                settle();
                expectOnScreen(doc);
                expectReachable(doc, doc->Dodaj);
                expectReachable(doc, doc->Anuluj);
                ++checked;
            }
        });
        static_cast<TZlecenie*>(d)->BDodaj->click();
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie")->trigger();
    EXPECT_EQ(checked, 4);
}

// ---- whole texts ----

// How much of a control's width its text may take, and how much its text needs.
struct TextRoom {
    int room = 0;
    int needed = 0;
};

TextRoom textRoom(QWidget* w, const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    TextRoom r;
    r.needed = w->fontMetrics().horizontalAdvance(plain);
    QStyle* style = w->style();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        r.room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        r.room = style->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        if (!b->icon().isNull()) r.needed += b->iconSize().width() + 4;
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        r.room = style->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width();
    } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(rb);
        o.text = rb->text();
        r.room = style->subElementRect(QStyle::SE_RadioButtonContents, &o, rb).width();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QMargins m = e->textMargins();
        r.room = style->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - m.left() - m.right() - 4;
    }
    return r;
}

// Every shown label, button, tick and radio button of `window` shows its whole text; a
// word-wrapped label has the height its lines need. The cut ones, as "name 'text'".
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QToolButton*>(w)) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            if (l->wordWrap()) {
                if (!text.isEmpty() && l->height() < l->heightForWidth(l->width()))
                    cut << l->objectName() + " '" + text + "' (lines)";
                continue;
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        const TextRoom r = textRoom(w, text);
        if (r.room < r.needed)
            cut << QStringLiteral("%1 '%2' %3<%4").arg(w->objectName(), text).arg(r.room).arg(r.needed);
    }
    return cut;
}

// Every window of the program opened on the 1366x768 screen as the program opens it (the
// dialogs through the modal service, the main window at its designed size and at full size,
// the attachments window over an order of a client with a long name): no text is cut.
TEST_F(WindowsTest, EveryWindowShowsItsWholeTexts) {
    start();
    for (const QSize size : {QSize(845, 631), screen().size()}) {
        SCOPED_TRACE(size.width());
        main->resize(size);
        for (int i = 0; i < main->System->count(); ++i) {
            main->System->setCurrentIndex(i);
            settle();
            EXPECT_EQ(cutTexts(main), QStringList()) << main->System->widget(i)->objectName().toStdString();
        }
    }
    main->System->setCurrentWidget(main->Zlecenia);
    settle();
    main->ZalacznikiZleceniaClick();
    settle();
    ASSERT_TRUE(Zalaczniki->isVisible());
    EXPECT_EQ(Zalaczniki->Klient->text(), QString::fromUtf8(kLongName));
    EXPECT_EQ(cutTexts(Zalaczniki), QStringList());
    expectOnScreen(Zalaczniki);
    Zalaczniki->hide();

    int dialogs = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(top);
        if (!d || qobject_cast<QMessageBox*>(d) || d->objectName().isEmpty() || d == Zalaczniki) continue;
        SCOPED_TRACE(d->objectName().toStdString());
        messages->expectModal(d->objectName(), [&](QDialog* shown) {
            ++dialogs;
            EXPECT_EQ(cutTexts(shown), QStringList());
            expectOnScreen(shown);
        });
        platform::Services::messages().ExecModal(d);
    }
    EXPECT_GE(dialogs, 20);
}

// Texts the program puts into edits and lists are whole too: the search dialogs' year, the
// order list's dates at every width, the place and the scope of an oral entry being closed.
TEST_F(WindowsTest, YearsDatesPlacesAndScopesAreWhole) {
    start();
    for (TSzukanieZaawansowane* d :
         std::initializer_list<TSzukanieZaawansowane*>{RepertoriumSZaawansowane, ZlecenieSZaawansowane,
                                                       KlientSZaawansowane}) {
        SCOPED_TRACE(d->objectName().toStdString());
        messages->expectModal(d->objectName(), [&](QDialog*) {
            const TextRoom r = textRoom(d->RokN, d->RokN->text());
            EXPECT_GE(r.room, r.needed) << d->RokN->width();
        });
        platform::Services::messages().ExecModal(d);
    }

    for (const QSize size : {QSize(845, 631), screen().size()}) {
        SCOPED_TRACE(size.width());
        main->resize(size);
        for (QWidget* page : {main->Zlecenia, main->Repertorium}) {
            main->System->setCurrentWidget(page);
            settle();
            auto* grid = page == main->Zlecenia ? main->GZlecenie : main->GRepertorium;
            int dates = 0;
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                const QString field = grid->columnField(c);
                if (field != "DataPrzyjecia" && field != "DataWydania") continue;
                ++dates;
                for (int row = 0; row < grid->model()->rowCount(); ++row) {
                    const QString date = grid->model()->index(row, c).data().toString();
                    EXPECT_TRUE(date.contains(' ')) << date.toStdString(); // "16 grudzień 2026"
                }
                EXPECT_GE(grid->columnWidth(c), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c))
                    << field.toStdString();
            }
            EXPECT_EQ(dates, 2);
        }
    }

    main->System->setCurrentWidget(main->Repertorium);
    settle();
    for (int r = 0; r < main->QRepertorium->RecordCount(); ++r) {
        main->QRepertorium->SetRecNo(r);
        if (main->QRepertorium->FieldByName("id_repertorium").AsInteger() == 11) break;
    }
    ASSERT_EQ(main->QRepertorium->FieldByName("Rodzaj").AsInteger(), 2);
    int shown = 0;
    messages->expectModal("TZakonczUstne", [&](QDialog* d) {
        auto* z = static_cast<TZakonczUstne*>(d);
        EXPECT_EQ(z->Miejsce->text(), QString::fromUtf8(kPlace));
        EXPECT_EQ(z->Zakres->text(), QString::fromUtf8(kScope));
        for (QLineEdit* e : {z->Miejsce, z->Zakres}) {
            const TextRoom r = textRoom(e, e->text());
            EXPECT_GE(r.room, r.needed) << e->objectName().toStdString() << " " << e->width();
        }
        EXPECT_EQ(cutTexts(z), QStringList());
        ++shown;
    });
    main->Zamknijdokument1Click();
    EXPECT_EQ(shown, 1);
}

// ---- the window that stays on top ----

// The scripted service that also notes, each time a box or a file dialog is shown, whether the
// attachments window then stays on top (for the window system and for Qt) and is still shown.
class WatchingMessages : public testsupport::ScriptedMessages {
public:
    QStringList seen;
    void note(const QString& what) {
        if (!Zalaczniki) return;
        const bool onTop =
            Zalaczniki->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
            (Zalaczniki->windowHandle() && Zalaczniki->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        seen << what + (onTop ? " on top" : " beneath") + (Zalaczniki->isVisible() ? "" : " hidden");
    }
    int MessageBox(const QString& text, const QString& caption, int flags) override {
        note(QStringLiteral("box"));
        return ScriptedMessages::MessageBox(text, caption, flags);
    }
    bool OpenFile(platform::FileDialogRequest& request) override {
        note(QStringLiteral("file"));
        return ScriptedMessages::OpenFile(request);
    }
};

class StayOnTopTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        auto m = std::make_unique<WatchingMessages>();
        watching = m.get();
        messages = m.get();
        platform::Services::setMessages(std::move(m));
    }
    bool onTop() const {
        return Zalaczniki->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               Zalaczniki->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    }
    WatchingMessages* watching = nullptr;
};

// While a message box, a dialog (and a box over it) or a file dialog runs, the attachments
// window stands beneath it, still shown where it was; afterwards it is on top again.
TEST_F(StayOnTopTest, AttachmentsWindowGoesBeneathEveryDialogAndBoxWhileItRuns) {
    start();
    main->System->setCurrentWidget(main->Zlecenia);
    settle();
    main->ZalacznikiZleceniaClick();
    settle();
    ASSERT_TRUE(Zalaczniki->isVisible());
    ASSERT_TRUE(onTop());
    const QPoint place = Zalaczniki->pos();

    // A box: a client who has orders cannot be deleted.
    main->System->setCurrentWidget(main->Klienci);
    settle();
    main->FUsunKlientaClick();
    // A dialog, and the box of its check over it.
    messages->expectModal("TZlecenie1", [&](QDialog*) {
        watching->note(QStringLiteral("dialog"));
        Zlecenie1->ZlecenieDodaj->click(); // no client: "Uwaga"
        watching->note(QStringLiteral("dialog after its box"));
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
    // A file dialog of the attachments window itself.
    main->System->setCurrentWidget(main->Zlecenia);
    settle();
    messages->cancelFile();
    Zalaczniki->PDodaj->click();

    EXPECT_EQ(watching->seen, (QStringList{"box beneath", "dialog beneath", "box beneath",
                                           "dialog after its box beneath", "file beneath"}));
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(Zalaczniki->isVisible());
    EXPECT_EQ(Zalaczniki->pos(), place);
}

// ---- a dialog shown again ----

// A confirmation that cannot be stored shows its dialog again: it comes back where it stood,
// where it opened or where the user dragged it, however many times it comes back.
TEST_F(WindowsTest, ADialogShownAgainAfterAFailedStoreComesBackWhereItStood) {
    start();
    main->System->setCurrentWidget(main->Zlecenia);
    main->ROKClick();
    settle();
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "dragged by the user" : "where it opened");
        messages->clearRecord();
        std::shared_ptr<void> disk;
        QList<QPoint> places;
        QPoint stood;
        messages->expectModal("TZlecenieZmien", [&](QDialog* d) {
            // A drag by the title bar: the window system moves the frame.
            if (dragged) d->windowHandle()->setFramePosition(d->frameGeometry().topLeft() + QPoint(150, -60));
            settle();
            stood = d->pos();
            for (int i = 0; i < 3; ++i)
                messages->expectModal("TZlecenieZmien", [&, i](QDialog* again) {
                    places << again->pos();
                    if (i == 2) disk.reset(); // room made: this confirmation stores it
                    static_cast<TZlecenieZmien*>(again)->Zmien->click();
                });
            disk = std::make_shared<testsupport::FileSizeLimit>(2048);
            static_cast<TZlecenieZmien*>(d)->Zmien->click();
        });
        main->ZmieDaneZleceniaClick();
        EXPECT_EQ(places, QList<QPoint>(3, stood));
        EXPECT_EQ(messages->texts().size(), 3) << messages->texts().join("\n").toStdString();
        EXPECT_TRUE(messages->modals.empty());
    }
}

// A dialog fitted to its screen before its first showing keeps no position of its own: the
// platform centres it over its owner at each showing. Pinned to the corner of a screen whose
// area does not begin at the corner of the desktop, it was never centred again, and a window
// manager put it where it remembered it, adding its frame's offset at each showing.
TEST_F(WindowsTest, ADialogFittedBeforeItsFirstShowingIsCentredOverItsOwner) {
    QScreen* large = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == "Wielki") large = s;
    ASSERT_NE(large, nullptr);
    QWidget owner;
    owner.setGeometry(QRect(large->availableGeometry().topLeft() + QPoint(200, 150), QSize(900, 600)));
    owner.show();
    settle();
    QDialog dialog(&owner);
    dialog.setObjectName("Okno");
    dialog.resize(300, 200);
    dialog.setScreen(large);
    QList<QPoint> offCentre;
    for (int shown = 0; shown < 2; ++shown) {
        messages->expectModal("Okno", [&](QDialog* d) {
            settle();
            EXPECT_FALSE(d->testAttribute(Qt::WA_Moved));
            offCentre << d->frameGeometry().center() - owner.frameGeometry().center();
        });
        platform::Services::messages().ExecModal(&dialog);
    }
    ASSERT_EQ(offCentre.size(), 2);
    EXPECT_LE(offCentre[0].manhattanLength(), 12) << offCentre[0].x() << "," << offCentre[0].y();
    EXPECT_EQ(offCentre[1], offCentre[0]);
}

} // namespace
