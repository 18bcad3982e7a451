// The statistics page as the user meets it: the period panel chooses the rows, the measure
// buttons choose what is summed, the settings page chooses the date that places an order, and
// the four charts show every bucket of their kind of day, weekday, month and day of the month.
#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QChart>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include "app/URepertorium.h"
#include "lists/PeriodButtons.h"
#include "lists/UZakresDat.h"
#include "reports/Chart.h"
#include "support/AppFixture.h"

using testsupport::AppFixture;

namespace {

const QStringList kRodzaje = {"Rob", "So", "Ni"};
const QStringList kDni = {"Pn", "Wt", "Sr", "Cz", "Pi", "So", "Ni"};
const QStringList kMiesiace = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paz", "Lis", "Gru"};

QStringList dniMiesiaca() {
    QStringList out;
    for (int d = 1; d <= 31; ++d) out << QString::number(d);
    return out;
}

// The buckets that are not 0, by label; every other bucket must be 0.
using Sums = std::map<QString, double>;

struct Expected {
    Sums rodzaj, dzien, miesiac, dzienMiesiaca;
};

class StatisticsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc) VALUES (1, 'Kowalski', 'Łódź'), "
            "(2, 'Nowak', 'Kraków')");
        // Kind, dates (acceptance, issue), amount due and payment state of each order:
        //  1 written  Sat 3 Jan 2026 / Mon 5 Jan 2026   100   paid
        //  2 written  Mon 5 Jan 2026 / Sun 1 Feb 2026   50.5  unpaid
        //  3 refusal  Sun 15 Mar 2026 / Mon 16 Mar 2026 none
        //  4 oral     Tue 31 Mar 2026 / Wed 1 Apr 2026  20    unpaid
        //  5 written  Wed 31 Dec 2025 / Fri 2 Jan 2026  300   paid, closed
        //  6 written  Sun 1 Mar 2026 / Tue 3 Mar 2026   10    no entries
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, "
            "DoZaplaty, Zamkniete, Zaplacone) VALUES "
            "(1, 1, 1, 1, 2026, '2026-01-03', '2026-01-05', 100, 0, 1), "
            "(2, 2, 1, 2, 2026, '2026-01-05', '2026-02-01', 50.5, 0, 0), "
            "(3, 1, 3, 3, 2026, '2026-03-15', '2026-03-16', NULL, 1, 0), "
            "(4, 2, 2, 4, 2026, '2026-03-31', '2026-04-01', 20, 1, 0), "
            "(5, 1, 1, 9, 2025, '2025-12-31', '2026-01-02', 300, 1, 1), "
            "(6, 2, 1, 5, 2026, '2026-03-01', '2026-03-03', 10, 0, 0)");
        // Entries: order 1 two (one struck out), 2 one, 3 one refusal, 4 one oral, 5 three
        // (one closed); the numbering seed row belongs to no order.
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Czynnosc, Skreslone, Zamkniete) "
            "VALUES (1, 1, 1, 2026, 11, 0, 0, 0), (1, 1, 2, 2026, 12, 0, 1, 0), (2, 1, 3, 2026, 13, 1, 0, 0), "
            "(3, 3, 4, 2026, 14, 5, 0, 1), (4, 2, 5, 2026, 15, 4, 0, 1), (5, 1, 20, 2025, 8, 0, 0, 1), "
            "(5, 1, 21, 2025, 9, 2, 0, 0), (5, 1, 22, 2025, 10, 0, 0, 0)");
        startProgram();
        // An order that was never stored (the placeholder of a cancel that could not be stored,
        // which the start would have removed), with its unnumbered entry: it counts nowhere.
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, DoZaplaty, REC_TMP) "
            "VALUES (70, 1, 60, 2026, '2026-03-02', '2026-03-02', 999, 1)");
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Czynnosc, PobraneWynagrodzenie) VALUES (70, 1, 0, 999)");
        messages->clearRecord();
    }

    void showPage() { main->System->setCurrentWidget(main->Statystyka); }

    // Raises whichever period button is down, as the user would.
    void raisePeriod() {
        if (QAbstractButton* b = main->GrupaOkresu->Down()) {
            if (b == main->Zak)
                messages->expectModal("TZakresDat", [](QDialog* d) { static_cast<TZakresDat*>(d)->AnulujClick(); });
            b->click();
        }
    }
    void chooseRange(const QDate& from, const QDate& to) {
        messages->expectModal("TZakresDat", [=](QDialog* dlg) {
            auto* d = static_cast<TZakresDat*>(dlg);
            d->MCOd->setSelectedDate(from);
            d->MCDo->setSelectedDate(to);
            d->OK->click();
        });
        main->Zak->click();
    }
    // The date basis as the settings page sets it; showing the statistics page again rebuilds.
    void chooseBasis(int index) {
        main->System->setCurrentWidget(main->Ustawienia);
        main->DataPodstawowa->setCurrentIndex(index);
        emit main->DataPodstawowa->activated(index);
    }

    static void expectSeries(const reports::TSeria* s, const QStringList& labels, const Sums& sums) {
        SCOPED_TRACE(s->objectName().toStdString());
        QStringList got;
        std::vector<double> values, expected;
        for (const auto& p : s->Points()) {
            got << p.Etykieta;
            values.push_back(p.Wartosc);
        }
        for (const QString& l : labels) expected.push_back(sums.count(l) ? sums.at(l) : 0.0);
        EXPECT_EQ(got, labels);
        EXPECT_EQ(values, expected);
        for (const auto& [label, sum] : sums) EXPECT_TRUE(labels.contains(label)) << label.toStdString();
    }

    void expectCharts(const Expected& e) {
        expectSeries(main->Series1, kRodzaje, e.rodzaj);
        expectSeries(main->Series2, kDni, e.dzien);
        expectSeries(main->Series3, kMiesiace, e.miesiac);
        expectSeries(main->Series4, dniMiesiaca(), e.dzienMiesiaca);
    }
};

enum class Period { Year2026, March2026, Range, Whole };

struct Case {
    const char* name;
    Period period;
    int basis;           // 0 acceptance date, 1 issue date
    const char* measure; // the button clicked
    Expected expected;
};

const Case kCases[] = {
    // Year 2026 by the acceptance date: orders 1, 2, 3, 4, 6.
    {"year, amount",
     Period::Year2026,
     0,
     "StatPobranaKwota",
     {{{"Rob", 70.5}, {"So", 100}, {"Ni", 10}},
      {{"Pn", 50.5}, {"Wt", 20}, {"So", 100}, {"Ni", 10}},
      {{"Sty", 150.5}, {"Mar", 30}},
      {{"1", 10}, {"3", 100}, {"5", 50.5}, {"31", 20}}}},
    {"year, orders",
     Period::Year2026,
     0,
     "StatIloscZlecen",
     {{{"Rob", 2}, {"So", 1}, {"Ni", 2}},
      {{"Pn", 1}, {"Wt", 1}, {"So", 1}, {"Ni", 2}},
      {{"Sty", 2}, {"Mar", 3}},
      {{"1", 1}, {"3", 1}, {"5", 1}, {"15", 1}, {"31", 1}}}},
    {"year, entries",
     Period::Year2026,
     0,
     "StatIloscDokumentow",
     {{{"Rob", 2}, {"So", 2}, {"Ni", 1}},
      {{"Pn", 1}, {"Wt", 1}, {"So", 2}, {"Ni", 1}},
      {{"Sty", 3}, {"Mar", 2}},
      {{"3", 2}, {"5", 1}, {"15", 1}, {"31", 1}}}},
    // March 2026: orders 6 (the 1st), 3 and 4 (the 31st, the month's last day).
    {"month, amount",
     Period::March2026,
     0,
     "StatPobranaKwota",
     {{{"Rob", 20}, {"Ni", 10}}, {{"Wt", 20}, {"Ni", 10}}, {{"Mar", 30}}, {{"1", 10}, {"31", 20}}}},
    {"month, orders",
     Period::March2026,
     0,
     "StatIloscZlecen",
     {{{"Rob", 1}, {"Ni", 2}}, {{"Wt", 1}, {"Ni", 2}}, {{"Mar", 3}}, {{"1", 1}, {"15", 1}, {"31", 1}}}},
    {"month, entries",
     Period::March2026,
     0,
     "StatIloscDokumentow",
     {{{"Rob", 1}, {"Ni", 1}}, {{"Wt", 1}, {"Ni", 1}}, {{"Mar", 2}}, {{"15", 1}, {"31", 1}}}},
    // 4 January to 31 March 2026, both days included: orders 2, 6, 3 and 4 (on the last day).
    {"range, amount",
     Period::Range,
     0,
     "StatPobranaKwota",
     {{{"Rob", 70.5}, {"Ni", 10}},
      {{"Pn", 50.5}, {"Wt", 20}, {"Ni", 10}},
      {{"Sty", 50.5}, {"Mar", 30}},
      {{"1", 10}, {"5", 50.5}, {"31", 20}}}},
    {"range, orders",
     Period::Range,
     0,
     "StatIloscZlecen",
     {{{"Rob", 2}, {"Ni", 2}},
      {{"Pn", 1}, {"Wt", 1}, {"Ni", 2}},
      {{"Sty", 1}, {"Mar", 3}},
      {{"1", 1}, {"5", 1}, {"15", 1}, {"31", 1}}}},
    {"range, entries",
     Period::Range,
     0,
     "StatIloscDokumentow",
     {{{"Rob", 2}, {"Ni", 1}},
      {{"Pn", 1}, {"Wt", 1}, {"Ni", 1}},
      {{"Sty", 1}, {"Mar", 2}},
      {{"5", 1}, {"15", 1}, {"31", 1}}}},
    // The whole register: order 5 of 31 December 2025 as well.
    {"whole, amount",
     Period::Whole,
     0,
     "StatPobranaKwota",
     {{{"Rob", 370.5}, {"So", 100}, {"Ni", 10}},
      {{"Pn", 50.5}, {"Wt", 20}, {"Sr", 300}, {"So", 100}, {"Ni", 10}},
      {{"Sty", 150.5}, {"Mar", 30}, {"Gru", 300}},
      {{"1", 10}, {"3", 100}, {"5", 50.5}, {"31", 320}}}},
    {"whole, orders",
     Period::Whole,
     0,
     "StatIloscZlecen",
     {{{"Rob", 3}, {"So", 1}, {"Ni", 2}},
      {{"Pn", 1}, {"Wt", 1}, {"Sr", 1}, {"So", 1}, {"Ni", 2}},
      {{"Sty", 2}, {"Mar", 3}, {"Gru", 1}},
      {{"1", 1}, {"3", 1}, {"5", 1}, {"15", 1}, {"31", 2}}}},
    {"whole, entries",
     Period::Whole,
     0,
     "StatIloscDokumentow",
     {{{"Rob", 5}, {"So", 2}, {"Ni", 1}},
      {{"Pn", 1}, {"Wt", 1}, {"Sr", 3}, {"So", 2}, {"Ni", 1}},
      {{"Sty", 3}, {"Mar", 2}, {"Gru", 3}},
      {{"3", 2}, {"5", 1}, {"15", 1}, {"31", 4}}}},
    // Year 2026 by the issue date: all six orders, each on its issue day.
    {"issue date, amount",
     Period::Year2026,
     1,
     "StatPobranaKwota",
     {{{"Rob", 430}, {"Ni", 50.5}},
      {{"Pn", 100}, {"Wt", 10}, {"Sr", 20}, {"Pi", 300}, {"Ni", 50.5}},
      {{"Sty", 400}, {"Lut", 50.5}, {"Mar", 10}, {"Kwi", 20}},
      {{"1", 70.5}, {"2", 300}, {"3", 10}, {"5", 100}}}},
    {"issue date, orders",
     Period::Year2026,
     1,
     "StatIloscZlecen",
     {{{"Rob", 5}, {"Ni", 1}},
      {{"Pn", 2}, {"Wt", 1}, {"Sr", 1}, {"Pi", 1}, {"Ni", 1}},
      {{"Sty", 2}, {"Lut", 1}, {"Mar", 2}, {"Kwi", 1}},
      {{"1", 2}, {"2", 1}, {"3", 1}, {"5", 1}, {"16", 1}}}},
    {"issue date, entries",
     Period::Year2026,
     1,
     "StatIloscDokumentow",
     {{{"Rob", 7}, {"Ni", 1}},
      {{"Pn", 3}, {"Sr", 1}, {"Pi", 3}, {"Ni", 1}},
      {{"Sty", 5}, {"Lut", 1}, {"Mar", 1}, {"Kwi", 1}},
      {{"1", 2}, {"2", 3}, {"5", 2}, {"16", 1}}}},
};

TEST_F(StatisticsTest, EachMeasureGivesItsSumsForEveryPeriodAndDateBasis) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        chooseBasis(c.basis);
        showPage();
        raisePeriod();
        switch (c.period) {
            case Period::Year2026:
                main->ROK->click();
                break;
            case Period::March2026:
                main->PrzyciskOkresu("Mar")->click();
                break;
            case Period::Range:
                chooseRange(QDate(2026, 1, 4), QDate(2026, 3, 31));
                break;
            case Period::Whole:
                break;
        }
        main->Statystyka->findChild<QPushButton*>(c.measure)->click();
        expectCharts(c.expected);
        // One statement, read and closed.
        EXPECT_EQ(main->CharASK->SQL.Count(), 1);
        EXPECT_FALSE(main->CharASK->Active());
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join('\n').toStdString();
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

// The charts follow every way the period changes while the page is showing, and the page
// shows the period of the latest search when it is shown.
TEST_F(StatisticsTest, ChartsFollowThePeriodPanelAndThePageBeingShown) {
    auto sty = [this] { return main->Series3->Point(0).Wartosc; };
    auto gru = [this] { return main->Series3->Point(11).Wartosc; };
    // Shown at the start: the whole register, in "Pobrana kwota".
    showPage();
    EXPECT_TRUE(main->StatPobranaKwota->isChecked());
    EXPECT_EQ(sty(), 150.5);
    EXPECT_EQ(gru(), 300);
    // A year typed into the year box, then stepped back and forth.
    main->ROK->click();
    EXPECT_EQ(gru(), 0);
    main->Prev->click();
    EXPECT_EQ(main->RRok->text(), "2025");
    EXPECT_EQ(sty(), 0);
    EXPECT_EQ(gru(), 300);
    main->RRok->setText("2026");
    EXPECT_EQ(sty(), 150.5);
    EXPECT_EQ(gru(), 0);
    // Away from the page the charts rest; shown again they follow the latest search.
    main->System->setCurrentWidget(main->Zlecenia);
    main->ROK->click(); // up: the whole register
    EXPECT_EQ(gru(), 0);
    showPage();
    EXPECT_EQ(gru(), 300);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join('\n').toStdString();
}

TEST_F(StatisticsTest, MeasureButtonsAreOneGroupAndEveryClickRebuilds) {
    showPage();
    auto down = [this] {
        QStringList out;
        for (QPushButton* b : {main->StatPobranaKwota, main->StatIloscDokumentow, main->StatIloscZlecen})
            if (b->isChecked()) out << b->objectName();
        return out;
    };
    EXPECT_EQ(down(), QStringList{"StatPobranaKwota"});
    EXPECT_EQ(main->StatPobranaKwota->text(), "Pobrana kwota");
    EXPECT_EQ(main->StatIloscDokumentow->text(), "Ilość dokumentów");
    EXPECT_EQ(main->StatIloscZlecen->text(), "Ilość zleceń");
    QTest::mouseClick(main->StatIloscDokumentow, Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"StatIloscDokumentow"});
    EXPECT_EQ(main->Series1->Point(0).Wartosc, 5);
    // A click on the button that is down keeps it down and rebuilds from the data as it is now.
    exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (2, 1, 6, 2026, 16)");
    QTest::mouseClick(main->StatIloscDokumentow, Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"StatIloscDokumentow"});
    EXPECT_EQ(main->Series1->Point(0).Wartosc, 6);
    QTest::mouseClick(main->StatIloscZlecen, Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"StatIloscZlecen"});
    EXPECT_EQ(main->Series1->Point(0).Wartosc, 3);
}

// The pie is drawn largest slice first, that slice pulled out; the labels carry the values
// with the decimal comma, and a period without rows still draws every point, at 0.
TEST_F(StatisticsTest, ChartsDrawTheirPointsSortedAndLabelledInTheNumberFormat) {
    showPage();
    main->ROK->click();
    AppFixture::settle();
    EXPECT_EQ(main->CH1->Pokazane(), (QStringList{"So|100", "Rob|70,5", "Ni|10"}));
    EXPECT_TRUE(main->CH1->Wysuniety(0));
    EXPECT_FALSE(main->CH1->Wysuniety(1));
    EXPECT_FALSE(main->CH1->Wysuniety(2));
    EXPECT_EQ(main->CH2->Pokazane(), (QStringList{"Pn|50,5", "Wt|20", "Sr|0", "Cz|0", "Pi|0", "So|100", "Ni|10"}));
    EXPECT_EQ(main->CH3->Pokazane().size(), 12);
    EXPECT_EQ(main->CH3->Pokazane().first(), "Sty|150,5");
    EXPECT_EQ(main->CH4->Pokazane().size(), 31);
    EXPECT_EQ(main->CH4->Pokazane()[4], "5|50,5");

    QTest::mouseClick(main->StatIloscZlecen, Qt::LeftButton);
    AppFixture::settle();
    // Equal values keep the order of their points.
    EXPECT_EQ(main->CH1->Pokazane(), (QStringList{"Rob|2", "Ni|2", "So|1"}));
    EXPECT_TRUE(main->CH1->Wysuniety(0));

    main->RRok->setText("2030");
    AppFixture::settle();
    EXPECT_EQ(main->CH1->Pokazane(), (QStringList{"Rob|0", "So|0", "Ni|0"}));
    EXPECT_EQ(main->CH4->Pokazane().size(), 31);
    for (const QString& p : main->CH4->Pokazane()) EXPECT_TRUE(p.endsWith("|0")) << p.toStdString();
}

// A statement the database rejects shows the standard error box; the charts keep the points
// they had.
TEST_F(StatisticsTest, RejectedStatementKeepsThePreviousPoints) {
    showPage();
    main->ROK->click();
    const auto before = main->Series2->Points();
    ASSERT_EQ(before.size(), 7u);
    exec("ALTER TABLE Zlecenie RENAME COLUMN DoZaplaty TO Kwota");
    QTest::mouseClick(main->StatPobranaKwota, Qt::LeftButton);
    ASSERT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(messages->errors()[0].contains("DoZaplaty")) << messages->errors()[0].toStdString();
    ASSERT_EQ(main->Series2->Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(main->Series2->Point(i).Wartosc, before[size_t(i)].Wartosc);
    EXPECT_FALSE(main->CharASK->Active());
    // The other measures still work.
    QTest::mouseClick(main->StatIloscZlecen, Qt::LeftButton);
    EXPECT_EQ(messages->errors().size(), 1);
    EXPECT_EQ(main->Series2->Point(6).Wartosc, 2);
}

// An order without a date in the date basis belongs to no day and is left out of every chart.
TEST_F(StatisticsTest, OrderWithoutTheDateIsLeftOut) {
    exec(
        "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, DoZaplaty) "
        "VALUES (7, 1, 1, 6, 2026, '2026-06-01', NULL, 5)");
    chooseBasis(1);
    showPage();
    QTest::mouseClick(main->StatIloscZlecen, Qt::LeftButton);
    double sum = 0;
    for (const reports::TSeria* s : {main->Series1, main->Series2, main->Series3, main->Series4}) {
        sum = 0;
        for (const auto& p : s->Points()) sum += p.Wartosc;
        EXPECT_EQ(sum, 6) << s->objectName().toStdString();
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join('\n').toStdString();
}

// The page on the screen: the titles, the charts in their colours, every bar's label inside its
// chart and clear of its neighbours, also when the labels have to stand upright.
TEST_F(StatisticsTest, PageIsDrawnWithReadableLabels) {
    exec("UPDATE Zlecenie SET DoZaplaty=123456.75 WHERE Id_Zlecenie=2");
    main->resize(1100, 800);
    main->show();
    showPage();
    main->ROK->click();
    AppFixture::settle();
    QTest::qWait(0);

    const QImage page = main->Statystyka->grab().toImage();
    ASSERT_FALSE(page.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) colours.insert(page.pixel(x, y) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 50u) << "the page is blank";
    // Every slice and bar large enough to be seen is on the page in its own colour.
    for (const reports::TSeria* s : {main->Series1, main->Series2, main->Series3, main->Series4}) {
        double largest = 0;
        for (const auto& p : s->Points()) largest = std::max(largest, p.Wartosc);
        for (const auto& p : s->Points()) {
            if (p.Wartosc < largest / 20) continue;
            EXPECT_TRUE(colours.count(p.Kolor.rgb() & 0xFFFFFF))
                << s->objectName().toStdString() << " " << p.Etykieta.toStdString();
        }
    }

    for (reports::TWykres* ch : {main->CH2, main->CH3, main->CH4}) {
        SCOPED_TRACE(ch->objectName().toStdString());
        EXPECT_FALSE(ch->chart()->legend()->isVisible());
        const QRectF area = ch->chart()->rect();
        const auto labels = ch->EtykietyWartosci();
        ASSERT_EQ(labels.size(), size_t(ch->Seria()->Count()));
        std::vector<QRectF> rects;
        for (QGraphicsSimpleTextItem* l : labels) {
            EXPECT_TRUE(l->isVisible());
            const QRectF r = l->mapRectToParent(l->boundingRect());
            EXPECT_TRUE(area.contains(r)) << l->text().toStdString();
            rects.push_back(r);
        }
        for (size_t i = 1; i < rects.size(); ++i)
            EXPECT_FALSE(rects[i - 1].intersects(rects[i])) << labels[i]->text().toStdString();
    }
    EXPECT_EQ(main->CH1->chart()->title(), "Rozkład wg rodzaju dnia");
    EXPECT_EQ(main->CH2->chart()->title(), "Rozkład wg dni tygodnia");
    EXPECT_EQ(main->CH3->chart()->title(), "Rozkład miesięcy");
    EXPECT_EQ(main->CH4->chart()->title(), "Rozkład dni w miesiącu");
    if (!qEnvironmentVariableIsEmpty("TRAVENKO_SAVE_GRAB")) page.save(qEnvironmentVariable("TRAVENKO_SAVE_GRAB"));
}

} // namespace
