// Keys on a real desktop: the Alt keys act only through the menus (no button carries an
// accelerator, so none becomes a shortcut of its whole window), and Enter presses no button:
// no button of the program is a default one, so Enter in an edit or a list of a dialog
// stores, opens and closes nothing.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include "app/URepertorium.h"
#include "dictionaries/USzukajKlienta.h"
#include "platform/Services.h"
#include "support/AppFixture.h"
#include "test_display_support.h"

namespace {

class KeysTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski Jan')");
        exec("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok) VALUES (1, 1, 1, 1, 2026)");
        exec(
            "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES "
            "(10, 1, 1, 1, 2026, 1)");
        exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
        exec("INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest) VALUES ('DE-PL', 'niemiecki', 'polski')");
        startProgram();
        main->show();
        QApplication::setActiveWindow(main);
        settle();
    }
    // How many rows each table of the register holds, in one text.
    QString rows() {
        QStringList out;
        for (const char* table : {"Klient", "Zlecenie", "Repertorium", "Kategoria", "Jezyk", "Tlumacz"})
            out << QString::fromLatin1(table) + "=" + scalar(QStringLiteral("SELECT count(*) FROM ") + table);
        return out.join(' ');
    }
    // Enter and the keypad's Enter into `w`, as the user presses them.
    static void pressEnter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::processEvents();
    }
};

// Alt+N, Alt+U, Alt+O, Alt+D, Alt+E, Alt+K and Alt+L typed into a quick filter open no order
// and switch no page; Alt+Z opens the menu "&Zlecenia" every time.
TEST_F(KeysTest, AltKeysInAQuickFilterOpenNothingAndAltZOpensItsMenuEveryTime) {
    main->System->setCurrentWidget(main->Klienci);
    main->KNazwa->setFocus();
    settle();
    messages->clearRecord();
    for (Qt::Key key : {Qt::Key_N, Qt::Key_U, Qt::Key_O, Qt::Key_D, Qt::Key_E, Qt::Key_K, Qt::Key_L}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(main->KNazwa, key, Qt::AltModifier);
        settle();
        EXPECT_TRUE(messages->modalsShown.isEmpty()) << messages->modalsShown.join(' ').toStdString();
        EXPECT_EQ(main->System->currentWidget(), main->Klienci);
    }
    EXPECT_TRUE(messages->boxes.empty());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(main->KNazwa, Qt::Key_Z, Qt::AltModifier);
        settle();
        EXPECT_TRUE(main->MenuZlecenia->isVisible());
        main->MenuZlecenia->hide();
        settle();
    }
    EXPECT_TRUE(messages->modalsShown.isEmpty());
}

// No button of any window carries an accelerator: the toolbar's buttons show their item's
// caption without it.
TEST_F(KeysTest, NoButtonOfAnyWindowCarriesAnAccelerator) {
    int buttons = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty()) continue;
            ++buttons;
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty())
                << top->objectName().toStdString() << "/" << b->objectName().toStdString() << " \""
                << b->text().toStdString() << "\"";
        }
    }
    EXPECT_GT(buttons, 100);
    EXPECT_EQ(main->ToolButton("ToolButton3")->text(), "Nowe zlecenie");
    EXPECT_EQ(main->ToolButton("ToolButton5")->text(), QString::fromUtf8("Pokaż klienta"));
    // The menus keep theirs.
    EXPECT_EQ(main->FunkcjeNoweZlecenie->text(), "&Nowe zlecenie");
}

// In the client picker Enter in the name filter and in the list opens no "Dane klienta" and
// stores no client; the picker stays open and answers nothing.
TEST_F(KeysTest, EnterInTheClientPickerStoresNothing) {
    const QString before = rows();
    bool stillOpen = false;
    messages->expectModal("TSzukajKlienta", [&](QDialog* d) {
        auto* p = static_cast<TSzukajKlienta*>(d);
        p->KNazwa->setFocus();
        QTest::keyClicks(p->KNazwa, "Kow");
        for (int i = 0; i < 3; ++i) pressEnter(p->KNazwa);
        pressEnter(p->KNIP);
        pressEnter(p->GKlient);
        stillOpen = p->isVisible();
    });
    SzukajKlienta->Odp->setText("0");
    platform::Services::messages().ExecModal(SzukajKlienta);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(SzukajKlienta->Odp->text(), "0");
    EXPECT_EQ(messages->modalsShown, QStringList{"TSzukajKlienta"});
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join('\n').toStdString();
    EXPECT_EQ(rows(), before);
}

// Enter in every edit, box and list of every dialog: no dialog closes, none opens another
// dialog, a box or a file dialog, nothing reaches the shell and no row is stored.
TEST_F(KeysTest, EnterInEveryDialogPressesNoButton) {
    const QString before = rows();
    QList<QPointer<QDialog>> dialogs;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(top); d && !qobject_cast<QMessageBox*>(d) && !d->objectName().isEmpty())
            dialogs << d;
    ASSERT_GE(dialogs.size(), 20);
    for (const QPointer<QDialog>& d : dialogs) {
        if (!d) continue;
        SCOPED_TRACE(d->objectName().toStdString());
        messages->clearRecord();
        shell->calls.clear();
        int pressed = 0;
        QStringList closedBy;
        messages->expectModal(d->objectName(), [&](QDialog* shown) {
            for (QWidget* w : shown->findChildren<QWidget*>()) {
                const bool takesKeys = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                       qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w);
                if (!takesKeys || qobject_cast<QLineEdit*>(w->parentWidget()) ||
                    qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                    continue;
                if (!w->isVisibleTo(shown) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
                ++pressed;
                pressEnter(w);
                if (!shown->isVisible()) {
                    closedBy << w->objectName();
                    shown->show();
                }
            }
        });
        platform::Services::messages().ExecModal(d);
        EXPECT_TRUE(closedBy.isEmpty()) << "closed by Enter in " << closedBy.join(' ').toStdString();
        EXPECT_EQ(messages->modalsShown, QStringList{d->objectName()});
        EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join('\n').toStdString();
        EXPECT_TRUE(messages->fileDialogs.empty());
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_EQ(rows(), before);
        if (d->findChildren<QLineEdit*>().size() > 1) {
            EXPECT_GT(pressed, 0);
        }
    }
}

} // namespace
