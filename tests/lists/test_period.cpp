// The period panel: the year box, its steps, "ROK", the months and "od..do" choose the rows of
// the register and order lists (and of the client list while it follows the period), and
// status-bar panel 1 names the period.
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include "ListsFixture.h"
#include "lists/PeriodButtons.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "platform/Handlers.h"

using namespace liststest;

namespace {

class PeriodTest : public ListsFixture {
protected:
    // Raises whichever period button is down, as the user would.
    void raiseDown() {
        if (QAbstractButton* b = main->GrupaOkresu->Down()) {
            if (b == main->Zak) {
                messages->expectModal("TZakresDat", [](QDialog* d) { static_cast<TZakresDat*>(d)->AnulujClick(); });
            }
            b->click();
        }
    }
    // Chooses the range in the date-range window and confirms it.
    void chooseRange(const QDate& from, const QDate& to, bool confirm = true) {
        messages->expectModal("TZakresDat", [=](QDialog* dlg) {
            auto* d = static_cast<TZakresDat*>(dlg);
            d->MCOd->setSelectedDate(from);
            d->MCDo->setSelectedDate(to);
            if (confirm) d->OK->click();
            else d->Anuluj->click();
        });
        main->Zak->click();
    }
    QStringList downButtons() const {
        QStringList out;
        for (QAbstractButton* b : main->GrupaOkresu->Buttons())
            if (b->isChecked()) out << b->objectName();
        return out;
    }
};

struct PeriodCase {
    const char* name;
    const char* year;   // typed into the year box first
    const char* button; // clicked then ("" none, "Zak" a date range)
    QDate from, to;     // the range of "od..do"
    QStringList register_;
    QStringList orders;
    QString panel;
};

const QStringList kAllEntries = {"7", "6", "5", "4", "3", "2", "1"};
const QStringList kAllOrders = {"3/2026", "2/2026", "1/2026", "2/2025", "1/2025"};

void runCases(const std::vector<PeriodCase>& cases, const std::function<QStringList()>& reg,
              const std::function<QStringList()>& ord, const std::function<QString()>& panel,
              const std::function<void(const PeriodCase&)>& choose) {
    for (const PeriodCase& c : cases) {
        choose(c);
        EXPECT_EQ(reg(), c.register_) << c.name;
        EXPECT_EQ(ord(), c.orders) << c.name;
        EXPECT_EQ(panel(), c.panel) << c.name;
    }
}

TEST_F(PeriodTest, AtStartNoButtonIsDownAndTheWholeRegisterIsListedWithoutTheSeedRow) {
    startProgram();
    EXPECT_TRUE(downButtons().isEmpty());
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_EQ(panel1(), "Od początku");
    EXPECT_EQ(rejestr(), kAllEntries);
    // The order whose client row is missing is left out; the order without entries is there.
    EXPECT_EQ(zlecenia(), kAllOrders);
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(PeriodTest, EachPeriodChoiceListsItsRowsAndNamesItselfOnTheAcceptanceDate) {
    startProgram();
    const std::vector<PeriodCase> cases = {
        {"whole register", "2026", "", {}, {}, kAllEntries, kAllOrders, "Od początku"},
        {"year 2025", "2025", "ROK", {}, {}, {"3", "2", "1"}, {"2/2025", "1/2025"}, "Rok 2025"},
        {"year 2026", "2026", "ROK", {}, {}, {"7", "6", "5", "4"}, {"3/2026", "2/2026", "1/2026"}, "Rok 2026"},
        // 1 March is inside March; 1 April is outside it and inside April.
        {"March 2026", "2026", "Mar", {}, {}, {"6", "4"}, {"1/2026"}, "Marzec 2026"},
        {"April 2026", "2026", "Kwi", {}, {}, {"5"}, {"2/2026"}, "Kwiecień 2026"},
        {"May 2026", "2026", "Maj", {}, {}, {"7"}, {}, "Maj 2026"},
        {"March 2025", "2025", "Mar", {}, {}, {"2", "1"}, {"1/2025"}, "Marzec 2025"},
        // December's upper bound is January of the next year.
        {"December 2025", "2025", "Gru", {}, {}, {"3"}, {"2/2025"}, "Grudzień 2025"},
        // An order without entries: no register rows, the order is listed.
        {"November 2026", "2026", "Lis", {}, {}, {}, {"3/2026"}, "Listopad 2026"},
        {"January 2026", "2026", "Sty", {}, {}, {}, {}, "Styczeń 2026"},
        // A date range includes both of its days.
        {"range",
         "2026",
         "Zak",
         QDate(2025, 3, 10),
         QDate(2025, 12, 5),
         {"3", "2", "1"},
         {"2/2025", "1/2025"},
         "10-03-2025 - 05-12-2025"},
        // A from date after the to date is taken as chosen.
        {"reversed range", "2026", "Zak", QDate(2026, 5, 1), QDate(2026, 3, 1), {}, {}, "01-05-2026 - 01-03-2026"},
    };
    runCases(
        cases, [this] { return rejestr(); }, [this] { return zlecenia(); }, [this] { return panel1(); },
        [this](const PeriodCase& c) {
            raiseDown();
            main->RRok->setText(QString::fromLatin1(c.year));
            const QString button = QString::fromLatin1(c.button);
            if (button == "Zak") chooseRange(c.from, c.to);
            else if (!button.isEmpty()) main->PrzyciskOkresu(button)->click();
        });
    // The client list ignores the period while the setting says so (the default).
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(PeriodTest, OnTheIssueDateThePeriodsFollowTheIssueDate) {
    regWriteInt("DataPodstawowa", 1);
    startProgram();
    const std::vector<PeriodCase> cases = {
        {"year 2026",
         "2026",
         "ROK",
         {},
         {},
         {"7", "6", "5", "4", "3"},
         {"3/2026", "2/2026", "1/2026", "2/2025"},
         "Rok 2026"},
        {"March 2026", "2026", "Mar", {}, {}, {"6", "4"}, {"1/2026"}, "Marzec 2026"},
        {"January 2026", "2026", "Sty", {}, {}, {"3"}, {"2/2025"}, "Styczeń 2026"},
        {"range",
         "2026",
         "Zak",
         QDate(2026, 3, 31),
         QDate(2026, 4, 2),
         {"6", "5", "4"},
         {"2/2026", "1/2026"},
         "31-03-2026 - 02-04-2026"},
    };
    runCases(
        cases, [this] { return rejestr(); }, [this] { return zlecenia(); }, [this] { return panel1(); },
        [this](const PeriodCase& c) {
            raiseDown();
            main->RRok->setText(QString::fromLatin1(c.year));
            const QString button = QString::fromLatin1(c.button);
            if (button == "Zak") chooseRange(c.from, c.to);
            else main->PrzyciskOkresu(button)->click();
        });
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PeriodTest, ClientListFollowsThePeriodWhileTheSettingIsOff) {
    regWriteInt("ZawszePokazujKlientowZCalejBazy", 0);
    startProgram();
    // No period: every client, also the one without orders.
    EXPECT_EQ(klienci(), QStringList({A, B, C, D}));
    main->RRok->setText("2025");
    main->ROK->click();
    EXPECT_EQ(klienci(), QStringList({A, B}));
    EXPECT_EQ(main->OkresOd, "#01/2025#");
    EXPECT_EQ(main->OkresDo, "#01/2026#");
    main->RRok->setText("2026");
    main->PrzyciskOkresu("Kwi")->click();
    EXPECT_EQ(klienci(), QStringList({C}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PeriodTest, ButtonsFormAGroupWithNoneOrOneDown) {
    startProgram();
    QPushButton* mar = main->PrzyciskOkresu("Mar");
    QPushButton* lis = main->PrzyciskOkresu("Lis");
    mar->click();
    EXPECT_EQ(downButtons(), QStringList({"Mar"}));
    lis->click();
    EXPECT_EQ(downButtons(), QStringList({"Lis"}));
    main->ROK->click();
    EXPECT_EQ(downButtons(), QStringList({"ROK"}));
    // A click on the button that is down raises it: none is down.
    main->ROK->click();
    EXPECT_TRUE(downButtons().isEmpty());
    EXPECT_EQ(panel1(), "Od początku");
    EXPECT_EQ(rejestr(), kAllEntries);
    // A confirmed range puts "od..do" down alone; a month then raises it.
    mar->click();
    chooseRange(QDate(2026, 3, 1), QDate(2026, 3, 15));
    EXPECT_EQ(downButtons(), QStringList({"Zak"}));
    mar->click();
    EXPECT_EQ(downButtons(), QStringList({"Mar"}));
    EXPECT_EQ(panel1(), "Marzec 2026");
}

TEST_F(PeriodTest, CancelledRangeLeavesNoButtonDownAndListsTheWholeRegister) {
    startProgram();
    main->PrzyciskOkresu("Mar")->click();
    ASSERT_EQ(rejestr(), QStringList({"6", "4"}));
    chooseRange(QDate(2026, 3, 1), QDate(2026, 3, 15), false);
    EXPECT_TRUE(downButtons().isEmpty());
    EXPECT_EQ(rejestr(), kAllEntries);
    EXPECT_EQ(panel1(), "Od początku");
    // The calendars keep the dates chosen, also after a cancel.
    EXPECT_EQ(ZakresDat->MCOd->selectedDate(), QDate(2026, 3, 1));
}

TEST_F(PeriodTest, YearBoxThatIsNotAYearTakesTheCurrentYear) {
    startProgram();
    main->RRok->setText("2025");
    main->ROK->click();
    ASSERT_EQ(rejestr(), QStringList({"3", "2", "1"}));
    const char* texts[] = {"20x5", "", "0", "abc"};
    for (const char* text : texts) {
        main->RRok->setText("2025");
        main->RRok->setText(QString::fromLatin1(text));
        EXPECT_EQ(main->RRok->text(), "2026") << text;
        EXPECT_EQ(rejestr(), QStringList({"7", "6", "5", "4"})) << text;
        EXPECT_EQ(panel1(), "Rok 2026") << text;
        EXPECT_EQ(RepertoriumSZaawansowane->RokN->text(), "2026") << text;
    }
    // Typed by the user, letter by letter: every keystroke searches, the box never stays wrong.
    main->RRok->selectAll();
    QTest::keyClicks(main->RRok, "2025");
    EXPECT_EQ(main->RRok->text(), "2025");
    EXPECT_EQ(rejestr(), QStringList({"3", "2", "1"}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

TEST_F(PeriodTest, YearStepsKeepTheChosenMonth) {
    startProgram();
    main->RRok->setText("2025");
    main->PrzyciskOkresu("Lis")->click();
    main->Next->click();
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_EQ(downButtons(), QStringList({"Lis"}));
    EXPECT_EQ(zlecenia(), QStringList({"3/2026"}));
    EXPECT_EQ(panel1(), "Listopad 2026");
    main->Prev->click();
    main->Prev->click();
    EXPECT_EQ(main->RRok->text(), "2024");
    EXPECT_EQ(zlecenia(), QStringList());
    // A year box without a year steps to the current year.
    platform::setTextQuietly(main->RRok, "x");
    main->Next->click();
    EXPECT_EQ(main->RRok->text(), "2026");
    EXPECT_EQ(zlecenia(), QStringList({"3/2026"}));
}

TEST_F(PeriodTest, PeriodBoundsAndTheirLineAsTheSearchWritesThem) {
    startProgram();
    struct Case {
        const char* year;
        const char* button;
        const char* from;
        const char* to;
        const char* line;
    } cases[] = {
        {"2007", "Gru", "#12/2007#", "#01/2008#",
         "AND Zlecenie.DataPrzyjecia>=#12/2007# AND Zlecenie.DataPrzyjecia<#01/2008#"},
        {"2007", "ROK", "#01/2007#", "#01/2008#",
         "AND Zlecenie.DataPrzyjecia>=#01/2007# AND Zlecenie.DataPrzyjecia<#01/2008#"},
        {"2007", "Mar", "#03/2007#", "#04/2007#",
         "AND Zlecenie.DataPrzyjecia>=#03/2007# AND Zlecenie.DataPrzyjecia<#04/2007#"},
        {"2007", "Zak", "#03/01/2007#", "#03/15/2007#",
         "AND Zlecenie.DataPrzyjecia>=#03/01/2007# AND Zlecenie.DataPrzyjecia<=#03/15/2007#"},
    };
    for (const auto& c : cases) {
        raiseDown();
        main->RRok->setText(c.year);
        if (QString(c.button) == "Zak") chooseRange(QDate(2007, 3, 1), QDate(2007, 3, 15));
        else main->PrzyciskOkresu(c.button)->click();
        EXPECT_EQ(main->OkresOd, c.from) << c.button;
        EXPECT_EQ(main->OkresDo, c.to) << c.button;
        EXPECT_TRUE(main->QRepertorium->SQL.Lines().contains(c.line)) << c.button;
        EXPECT_TRUE(main->QZlecenia->SQL.Lines().contains(c.line)) << c.button;
    }
    // Without a period there is no period line and both bounds are empty.
    raiseDown();
    EXPECT_EQ(main->OkresOd, "");
    EXPECT_EQ(main->OkresDo, "");
    const QStringList lines = main->QRepertorium->SQL.Lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], "WHERE Repertorium.Rodzaj>0");
    EXPECT_EQ(lines[4], "AND Zlecenie.REC_TMP IS NOT true");
    EXPECT_EQ(lines[5], "ORDER BY Repertorium.id_repertorium DESC");
}

} // namespace
