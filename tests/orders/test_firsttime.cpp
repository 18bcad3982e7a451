// The first-run numbering dialog: its modes and enable rule, the seed row it stores, how the
// numbering continues from it, and that it cannot be left without an answer.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/UFirstTime.h"
#include "support/AppFixture.h"
#include "support/FailingDisk.h"

using testsupport::AppFixture;

namespace {

class FirstTimeTest : public AppFixture {
protected:
    // The rows of Repertorium as "Rodzaj/Id_Zlecenie/NumerAll/Numer/Rok".
    QString seeds() {
        return scalar(
            "SELECT group_concat(ifnull(Rodzaj,'') || '/' || Id_Zlecenie || '/' || NumerAll || '/' || "
            "Numer || '/' || Rok, ' ') FROM (SELECT * FROM Repertorium ORDER BY Id_Repertorium)");
    }
    // Starts the program with the first-run dialog driven by `script`.
    void startWith(std::function<void(TFirstTime*)> script) {
        messages->expectModal("TFirstTime", [script](QDialog* d) { script(static_cast<TFirstTime*>(d)); });
        startProgram();
    }
};

TEST_F(FirstTimeTest, ShowsOnAFreshRegisterWithTheYearAndNoModeChosen) {
    QStringList seen;
    bool okEnabled = true;
    startWith([&](TFirstTime* f) {
        seen << f->windowTitle() << f->LRok1->text() << f->LRok2->text() << f->NumerAll->text() << f->Numer->text()
             << f->Numer1->text();
        okEnabled = f->OK->isEnabled();
        EXPECT_FALSE(f->RBNumer->isChecked() || f->RBNumer1->isChecked() || f->RBZero->isChecked());
        EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
        f->RBZero->click();
        f->OK->click();
    });
    EXPECT_EQ(seen, (QStringList{"Repertorium", "2026", "2026", "0", "0", "0"}));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(seeds(), "/0/0/0/2026");
    EXPECT_FALSE(FirstTime->isVisible());
}

TEST_F(FirstTimeTest, NeitherEscNorTheFrameCloseItWithoutAnAnswer) {
    startWith([&](TFirstTime* f) {
        f->close();
        EXPECT_TRUE(f->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        f->RBNumer1->click();
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(seeds(), "");
        f->OK->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(seeds(), "/0/0/0/2026");
}

TEST_F(FirstTimeTest, EnableRuleFollowsTheChosenModeAndItsNumbers) {
    struct Case {
        const char* name;
        const char* mode;                      // the radio button clicked first ("" none)
        const char *numerAll, *numer, *numer1; // typed when not null, in this order
        bool enabled;
        const char* chosen; // the mode chosen afterwards
    };
    const Case cases[] = {
        {"no mode", "", nullptr, nullptr, nullptr, false, ""},
        {"zero", "RBZero", nullptr, nullptr, nullptr, true, "RBZero"},
        {"both numbers", "", "1200", "57", nullptr, true, "RBNumer"},
        {"both zero", "RBNumer", nullptr, nullptr, nullptr, true, "RBNumer"},
        {"negative", "", "1200", "-3", nullptr, false, "RBNumer"},
        {"letters", "", "abc", "5", nullptr, false, "RBNumer"},
        {"beyond 32 bits", "", "2147483648", "5", nullptr, false, "RBNumer"},
        {"empty", "", "", "5", nullptr, false, "RBNumer"},
        {"this year only", "", nullptr, nullptr, "57", true, "RBNumer1"},
        {"this year negative", "", nullptr, nullptr, "-1", false, "RBNumer1"},
        // Typing into the other mode chooses it and puts the first mode's numbers back to 0.
        {"second mode after the first", "", "1200", "57", "8", true, "RBNumer1"},
    };
    startWith([&](TFirstTime* f) {
        for (const Case& c : cases) {
            // Back to the state of the window as designed.
            f->RBZero->click();
            for (QRadioButton* b : {f->RBNumer, f->RBNumer1, f->RBZero}) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
            f->OK->setEnabled(false);
            if (*c.mode) f->findChild<QRadioButton*>(c.mode)->click();
            if (c.numerAll) {
                f->NumerAll->selectAll();
                f->NumerAll->del();
                QTest::keyClicks(f->NumerAll, c.numerAll);
            }
            if (c.numer) {
                f->Numer->selectAll();
                f->Numer->del();
                QTest::keyClicks(f->Numer, c.numer);
            }
            if (c.numer1) {
                f->Numer1->selectAll();
                f->Numer1->del();
                QTest::keyClicks(f->Numer1, c.numer1);
            }
            EXPECT_EQ(f->OK->isEnabled(), c.enabled) << c.name;
            QString chosen;
            for (QRadioButton* b : {f->RBNumer, f->RBNumer1, f->RBZero})
                if (b->isChecked()) chosen = b->objectName();
            EXPECT_EQ(chosen, c.chosen) << c.name;
            if (QString(c.chosen) == "RBNumer1") {
                EXPECT_EQ(f->NumerAll->text(), "0") << c.name;
                EXPECT_EQ(f->Numer->text(), "0") << c.name;
            }
            if (QString(c.chosen) == "RBNumer") {
                EXPECT_EQ(f->Numer1->text(), "0") << c.name;
            }
        }
        f->RBZero->click();
        EXPECT_EQ(f->NumerAll->text() + f->Numer->text() + f->Numer1->text(), "000");
        f->OK->click();
    });
}

TEST_F(FirstTimeTest, EachModeStoresItsSeed) {
    struct Case {
        const char* name;
        std::function<void(TFirstTime*)> answer;
        const char* seed;
    };
    const Case cases[] = {
        {"both numbers",
         [](TFirstTime* f) {
             f->NumerAll->setText("01200"); // typed numbers go in as their values
             f->Numer->setText(" 57");
         },
         "/0/1200/57/2026"},
        {"this year only", [](TFirstTime* f) { f->Numer1->setText("57"); }, "/0/0/57/2026"},
        {"zero", [](TFirstTime* f) { f->RBZero->click(); }, "/0/0/0/2026"},
    };
    for (const Case& c : cases) {
        exec("DELETE FROM Repertorium");
        messages->expectModal("TFirstTime", [&](QDialog* d) {
            auto* f = static_cast<TFirstTime*>(d);
            c.answer(f);
            ASSERT_TRUE(f->OK->isEnabled()) << c.name;
            f->OK->click();
        });
        if (!main) startProgram();
        else main->FormActivate();
        EXPECT_EQ(seeds(), c.seed) << c.name;
        EXPECT_TRUE(messages->errors().isEmpty()) << c.name;
    }
}

TEST_F(FirstTimeTest, ALaterConfirmationReplacesTheSeedButNeverARealEntry) {
    startWith([](TFirstTime* f) {
        f->NumerAll->setText("1200");
        f->Numer->setText("57");
        f->OK->click();
    });
    // The next activation asks again while the seed is alone; the newer answer counts.
    messages->expectModal("TFirstTime", [](QDialog* d) {
        auto* f = static_cast<TFirstTime*>(d);
        f->Numer1->setText("9");
        f->OK->click();
    });
    main->FormActivate();
    EXPECT_EQ(seeds(), "/0/0/9/2026");

    // A register whose only row is a real entry keeps it.
    exec("DELETE FROM Repertorium");
    exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (3, 1, 4, 2026, 4)");
    messages->expectModal("TFirstTime", [](QDialog* d) {
        auto* f = static_cast<TFirstTime*>(d);
        f->RBZero->click();
        f->OK->click();
    });
    main->FormActivate();
    EXPECT_EQ(seeds(), "1/3/4/4/2026 /0/0/0/2026");
    // Two rows: the dialog stays away from now on.
    const int shown = int(messages->modalsShown.size());
    main->FormActivate();
    EXPECT_EQ(int(messages->modalsShown.size()), shown);
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
}

// A numbering that the database cannot store (a full disk) is said with its reason; the
// dialog stays with the numbers as typed, nothing stored, and stores them once room is made.
TEST_F(FirstTimeTest, ANumberingThatCannotBeStoredIsSaidAndStoredOnceRoomIsMade) {
    startWith([&](TFirstTime* f) {
        f->NumerAll->setText("1200");
        f->Numer->setText("57");
        {
            const testsupport::FileSizeLimit full(2048);
            f->OK->click();
        }
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
        EXPECT_TRUE(messages->boxes[0].text.startsWith("Numeracja nie została zapisana.\n\nNie udało się "))
            << messages->boxes[0].text.toStdString();
        EXPECT_TRUE(messages->errors().isEmpty());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->RBNumer->isChecked());
        EXPECT_EQ(f->NumerAll->text() + "/" + f->Numer->text(), "1200/57");
        EXPECT_TRUE(f->OK->isEnabled());
        EXPECT_EQ(seeds(), "");
        f->OK->click();
    });
    EXPECT_EQ(seeds(), "/0/1200/57/2026");
    EXPECT_EQ(messages->boxes.size(), 1u);
    EXPECT_FALSE(FirstTime->isVisible());
}

} // namespace
