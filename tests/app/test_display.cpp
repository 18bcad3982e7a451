// The display of the order and register lists: how each cell is drawn, the document
// information panel, the similar documents, the list statistics, the grids' keys and the
// attachments window's refresh.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include "app/ImageList.h"
#include "app/URepertorium.h"
#include "exchange/UZalaczniki.h"
#include "lists/CellDrawing.h"
#include "support/AppFixture.h"
#include "test_display_support.h"

using namespace displaytest;

namespace {

class DisplayTest : public testsupport::AppFixture {
protected:
    // Clients, a category, two kinds of translation and the orders and entries of the cases.
    void seedData() {
        // The clients, categories and language row added here are what the Id_Klient, Id_Kategoria
        // and Id_Jezyk values used by order() and entry() point to; entry() defaults to category 1
        // and language 1, the only language row.
        seedRegister();
        exec("INSERT INTO Klient (Id_Klient, Nazwisko) VALUES (1, 'Kowalski Jan'), (2, 'Nowak Anna')");
        exec("INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia'), (2, 'Dyplom')");
        exec("INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest) VALUES (1, 'DE-PL', 'niemiecki', 'polski')");
    }
    // Inserts one Zlecenie row with fixed received and issue dates; paid goes to Zaplacone and
    // closed to Zamkniete as 0 or 1. amount is pasted into the statement as SQL text, so the
    // default "NULL" leaves DoZaplaty null and "123.5" stores a number.
    void order(int id, int klient, int rodzaj, int numer, int rok, bool paid, bool closed,
               const char* amount = "NULL") {
        exec(QStringLiteral("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, "
                            "DataWydania, DoZaplaty, Zamkniete, Zaplacone) VALUES (%1, %2, %3, %4, %5, '2026-12-01', "
                            "'2026-12-20', %6, %7, %8)")
                 .arg(id)
                 .arg(klient)
                 .arg(rodzaj)
                 .arg(numer)
                 .arg(rok)
                 .arg(QString::fromLatin1(amount))
                 .arg(closed ? 1 : 0)
                 .arg(paid ? 1 : 0));
    }
    // Inserts one Repertorium row whose key is 100+id while Numer, NumerAll and the "A-" suffix of
    // DokumentOznaczenie all take id, so tests find rows by numerall, not by key. czynnosc, flaga,
    // stron and wyn are pasted as SQL text: "NULL" gives a null column, "4" a number. The copy
    // count is always 1.
    void entry(int id, int zlecenie, int rodzaj, const QString& czynnosc, bool closed, bool struck,
               const QString& flaga, const QString& stron = "NULL", const QString& wyn = "NULL", int kategoria = 1,
               int jezyk = 1) {
        exec(QStringLiteral(
                 "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, "
                 "Numer, Rok, NumerAll, Czynnosc, Zamkniete, Skreslone, Flaga, PisemneLiczbaStron, "
                 "PisemneLiczbaEgzemplarzy, PobraneWynagrodzenie, DokumentInstytucja, DokumentOznaczenie) "
                 "VALUES (%1, %2, %3, %4, %5, %12, 2026, %12, %6, %7, %8, %9, %10, 1, %11, 'USC Gdańsk', 'A-%12')")
                 .arg(100 + id)
                 .arg(zlecenie)
                 .arg(kategoria)
                 .arg(jezyk)
                 .arg(rodzaj)
                 .arg(czynnosc)
                 .arg(closed ? 1 : 0)
                 .arg(struck ? 1 : 0)
                 .arg(flaga)
                 .arg(stron)
                 .arg(wyn)
                 .arg(id));
    }
    // Starts the program, gives the grids the list layouts only where they have none yet, and
    // returns the main window; every test seeds its rows before calling it.
    TRepertoriumTlumacza* start() {
        startProgram();
        ensureColumns(main);
        return main;
    }
    // Finds the grid column of the field, ignoring letter case, and asks the grid's list delegate
    // what it would draw for that model cell. The checks are non-fatal, so a missing delegate ends
    // in a default CellLook and the test goes on to report the other differences.
    lists::CellLook look(platform::TDBGrid* grid, int row, const QString& field) {
        auto* d = qobject_cast<lists::TListCellDelegate*>(grid->itemDelegate());
        EXPECT_NE(d, nullptr);
        const int col = columnOf(grid, field);
        EXPECT_GE(col, 0) << field.toStdString();
        return d ? d->look(grid->queryModel()->index(row, col)) : lists::CellLook{};
    }
};

// Exposes the style option the delegate prepares for a cell.
struct ProbeDelegate : lists::TListCellDelegate {
    using lists::TListCellDelegate::initStyleOption;
    using lists::TListCellDelegate::TListCellDelegate;
};

// Eight entries cover the kinds 1 to 3, open and closed, struck and unpaid rows, known and unknown
// activity codes and flags. Entries 1 and 2 belong to the same unpaid order: the struck one is
// struck out but not blue, the other is blue.
TEST_F(DisplayTest, RegisterCellsDrawStateKindAndFlag) {
    seedData();
    order(1, 1, 1, 1, 2026, /*paid*/ false, false);
    order(2, 2, 1, 2, 2026, /*paid*/ true, false);
    entry(1, 1, 1, "0", false, /*struck*/ true, "0"); // struck out, order unpaid
    entry(2, 1, 1, "1", false, false, "5");           // unpaid order: blue
    entry(3, 2, 1, "4", true, false, "1");            // written, closed
    entry(4, 2, 2, "4", false, false, "7");           // oral, open
    entry(5, 2, 2, "4", true, false, "NULL");         // oral, closed, no flag
    entry(6, 2, 3, "5", false, false, "9");           // refusal, open, unknown flag
    entry(7, 2, 3, "NULL", true, false, "3");         // refusal, closed, no activity
    entry(8, 2, 1, "8", false, false, "2");           // written, open, unknown activity
    start();
    openRegister(main);
    // All eight entries have Rodzaj 1 to 3, so the list's Rodzaj>0 condition keeps every one of
    // them.
    ASSERT_EQ(main->QRepertorium->RecordCount(), 8);

    struct Case {
        int id;
        bool strike, blue;
        QString czynnosc; // the text written in the activity cell
        int stateIcon, flagIcon;
    };
    // The state icon depends on the kind and the closed mark, except that kind 3 shows imgOdmowa
    // whether closed or not. For flags, "0" gives imgPusty, the unknown "9" gives no icon while
    // still being an icon cell, and each numbered flag used here expects icon flag+32, e.g. "5"
    // gives 37. The activity codes "8" and NULL give empty text.
    const Case cases[] = {
        {1, true, false, "Sporządzenie i poświadczenie", app::imgRepertoriumOtwarte, app::imgPusty},
        {2, false, true, "Sprawdzenie i poświadczenie", app::imgRepertoriumOtwarte, 37},
        {3, false, false, "Tłumaczenie ustne", app::imgRepertoriumZamkniete, 33},
        {4, false, false, "Tłumaczenie ustne", app::imgUstneOtwarte, 39},
        {5, false, false, "Tłumaczenie ustne", app::imgUstneZamkniete, -1},
        {6, false, false, "Odmowa tłumaczenia", app::imgOdmowa, -1},
        {7, false, false, "", app::imgOdmowa, 35},
        {8, false, false, "", app::imgRepertoriumOtwarte, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Rows are looked up by numerall because the list is sorted by key (100+id), not by the
        // case's id.
        const int row = rowOf(main->QRepertorium, "numerall", c.id);
        ASSERT_GE(row, 0);
        // The font applies to every cell of the row.
        for (const char* field : {"nazwisko", "numer", "czynnosc", "zamkniete", "Flaga"}) {
            const lists::CellLook l = look(main->GRepertorium, row, field);
            EXPECT_EQ(l.strikeOut, c.strike) << field;
            EXPECT_EQ(l.blue, c.blue) << field;
        }
        EXPECT_EQ(look(main->GRepertorium, row, "czynnosc").text, c.czynnosc);
        const lists::CellLook state = look(main->GRepertorium, row, "zamkniete");
        EXPECT_TRUE(state.iconCell);
        EXPECT_EQ(state.icon, c.stateIcon);
        const lists::CellLook flag = look(main->GRepertorium, row, "Flaga");
        EXPECT_EQ(flag.icon, c.flagIcon);
        // An entry without a flag has an empty cell, drawn by the grid as it is.
        EXPECT_EQ(flag.iconCell, c.id != 5);
        // Other cells keep the field's text.
        EXPECT_EQ(look(main->GRepertorium, row, "numer").text, QString::number(c.id));
        EXPECT_EQ(look(main->GRepertorium, row, "numer").icon, -1);
    }
    // An empty activity cell stays as the grid draws it.
    EXPECT_FALSE(look(main->GRepertorium, rowOf(main->QRepertorium, "numerall", 7), "czynnosc").topLeft);
    // The activity text is written on one line from the cell's top-left corner, cut off at its end.
    ProbeDelegate probe(lists::ListKind::Register, nullptr);
    QStyleOptionViewItem opt;
    opt.initFrom(main->GRepertorium);
    // WrapText is set before the call so the check below proves initStyleOption clears it, not
    // merely that it never adds it.
    opt.features |= QStyleOptionViewItem::WrapText;
    probe.initStyleOption(&opt, main->GRepertorium->queryModel()->index(rowOf(main->QRepertorium, "numerall", 1),
                                                                        columnOf(main->GRepertorium, "czynnosc")));
    EXPECT_EQ(opt.text, "Sporządzenie i poświadczenie");
    EXPECT_EQ(opt.displayAlignment, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(opt.features & QStyleOptionViewItem::WrapText);
    EXPECT_EQ(opt.textElideMode, Qt::ElideNone);
}

// Builds the style options of the name cell with the row selected. The unpaid, not struck entry
// must be blue in both the normal and the highlighted text, while the struck entry of the same
// unpaid order keeps a highlighted text colour that is not blue.
TEST_F(DisplayTest, UnpaidRowIsBlueAlsoWhenSelectedAndStruckRowIsNot) {
    seedData();
    order(1, 1, 1, 1, 2026, false, false);
    entry(1, 1, 1, "0", false, true, "0");
    entry(2, 1, 1, "0", false, false, "0");
    start();
    openRegister(main);
    ProbeDelegate probe(lists::ListKind::Register, nullptr);
    for (int id : {1, 2}) {
        const int row = rowOf(main->QRepertorium, "numerall", id);
        QStyleOptionViewItem opt;
        opt.initFrom(main->GRepertorium);
        // The selected state is what makes the delegate's choice of HighlightedText colour matter.
        opt.state |= QStyle::State_Selected;
        probe.initStyleOption(&opt,
                              main->GRepertorium->queryModel()->index(row, columnOf(main->GRepertorium, "nazwisko")));
        if (id == 1) {
            EXPECT_TRUE(opt.font.strikeOut());
            EXPECT_NE(opt.palette.color(QPalette::HighlightedText), QColor(Qt::blue));
        } else {
            EXPECT_FALSE(opt.font.strikeOut());
            EXPECT_EQ(opt.palette.color(QPalette::Text), QColor(Qt::blue));
            EXPECT_EQ(opt.palette.color(QPalette::HighlightedText), QColor(Qt::blue));
        }
    }
}

// Seven orders cover kinds 0 to 3, paid and unpaid, open and closed, and null, fractional, whole
// and zero amounts. Blue follows Zaplacone alone (orders 1 and 6), no order row is struck out, and
// kind 0 has no state icon.
TEST_F(DisplayTest, OrderCellsDrawStateKindAndAmount) {
    seedData();
    order(1, 1, 1, 1, 2026, false, false, "NULL");
    order(2, 1, 1, 2, 2026, true, true, "123.5");
    order(3, 2, 2, 3, 2026, true, false, "80");
    order(4, 2, 2, 4, 2026, true, true, "0");
    order(5, 2, 3, 5, 2026, true, false);
    order(6, 2, 3, 6, 2026, false, true);
    order(7, 2, 0, 7, 2026, true, false);
    start();
    openOrders(main);
    // The LEFT JOIN on Repertorium and the GROUP BY give one row per order even though no entries
    // were seeded.
    ASSERT_EQ(main->QZlecenia->RecordCount(), 7);
    struct Case {
        int id;
        bool blue;
        int icon;
        QString amount;
    };
    // Amounts are shown with a comma and two decimals: 123.5 becomes "123,50" and 0 becomes
    // "0,00", while a null amount shows ",00" with no leading digit.
    const Case cases[] = {
        {1, true, app::imgZlecenieOtwarte, ",00"},
        {2, false, app::imgZlecenieZamkniete, "123,50"},
        {3, false, app::imgUstneOtwarte, "80,00"},
        {4, false, app::imgUstneZamkniete, "0,00"},
        {5, false, app::imgOdmowa, ",00"},
        {6, true, app::imgOdmowa, ",00"},
        {7, false, -1, ",00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int row = rowOf(main->QZlecenia, "id_zlecenie", c.id);
        ASSERT_GE(row, 0);
        for (const char* field : {"Zlecenie", "Nazwisko", "Zamkniete", "DoZaplaty"}) {
            const lists::CellLook l = look(main->GZlecenie, row, field);
            EXPECT_EQ(l.blue, c.blue) << field;
            EXPECT_FALSE(l.strikeOut) << field;
        }
        EXPECT_EQ(look(main->GZlecenie, row, "Zamkniete").icon, c.icon);
        const lists::CellLook amount = look(main->GZlecenie, row, "DoZaplaty");
        EXPECT_EQ(amount.text, c.amount);
        // Every amount cell, the null ones included, is marked to be written from its top-left
        // corner.
        EXPECT_TRUE(amount.topLeft);
    }
}

// Shows the main window, grabs the register page and the order grid, saves both images for
// inspection only, and then checks pixels of one flag cell.
TEST_F(DisplayTest, ScreenshotOfBothLists) {
    seedData();
    order(1, 1, 1, 1, 2026, false, false, "NULL");
    order(2, 2, 1, 2, 2026, true, true, "123.5");
    order(3, 2, 2, 3, 2026, true, false, "80");
    order(4, 2, 3, 4, 2026, true, false, "0");
    entry(1, 1, 1, "0", false, true, "0", "2", "100");
    entry(2, 1, 1, "1", false, false, "1", "3", "150.5");
    entry(3, 2, 1, "2", true, false, "2", "1", "40");
    entry(4, 3, 2, "4", false, false, "3");
    entry(5, 3, 2, "4", true, false, "4");
    entry(6, 4, 3, "5", true, false, "5");
    entry(7, 2, 1, "3", true, false, "6");
    entry(8, 2, 1, "0", true, false, "7");
    start();
    main->resize(1200, 600);
    openRegister(main);
    openOrders(main);
    main->System->setCurrentWidget(main->Repertorium);
    main->show();
    settle();
    const QImage reg = main->grab().toImage();
    ASSERT_FALSE(reg.isNull());
    // The saved files are not read back; only the null checks and the pixel scan below decide the
    // result.
    reg.save("/tmp/travenko_register.png");
    main->System->setCurrentWidget(main->Zlecenia);
    settle();
    const QImage orders = main->GZlecenie->grab().toImage();
    orders.save("/tmp/travenko_orders.png");
    ASSERT_FALSE(orders.isNull());
    // The flag cell of the first row holds the red flag's colour.
    main->System->setCurrentWidget(main->Repertorium);
    settle();
    const int flagCol = columnOf(main->GRepertorium, "Flaga");
    // The row looked up is entry 2, whose flag is "1".
    const int row = rowOf(main->QRepertorium, "numerall", 2);
    const QRect cell = main->GRepertorium->visualRect(main->GRepertorium->queryModel()->index(row, flagCol));
    const QImage grid = main->GRepertorium->viewport()->grab().toImage();
    bool red = false;
    // The cell counts as red when any one pixel has red above 180 and green and blue below 80.
    // visualRect is in viewport coordinates, which is why the viewport, not the whole grid, is
    // grabbed.
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor c = grid.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) red = true;
        }
    EXPECT_TRUE(red);
}

// After the list opens, row 0 is entry 1: open, 3 pages, 1 copy (entry() always writes 1) and a
// fee of 150.5 shown as "150,50".
TEST_F(DisplayTest, InformationPanelFollowsTheCurrentEntry) {
    seedData();
    order(1, 1, 1, 1, 2026, true, false);
    entry(1, 1, 1, "0", false, false, "0", "3", "150.5");
    entry(2, 1, 2, "4", true, false, "0", "NULL", "NULL");
    start();
    openRegister(main);
    EXPECT_EQ(main->Stan->text(), "Otwarte");
    EXPECT_EQ(main->Termin->text(), "20-12-2026");
    EXPECT_EQ(main->LiczbaStron->text(), "3");
    EXPECT_EQ(main->LiczbaEgzemplarzy->text(), "1");
    EXPECT_EQ(main->Wynagrodzenie->text(), "150,50");
    // Moving in the grid moves the list and the panel.
    main->GRepertorium->setCurrentIndex(main->GRepertorium->queryModel()->index(1, 1));
    EXPECT_EQ(main->QRepertorium->RecNo(), 1);
    EXPECT_EQ(main->Stan->text(), "Zamknięte");
    EXPECT_EQ(main->LiczbaStron->text(), "");
    EXPECT_EQ(main->Wynagrodzenie->text(), ",00");
    // An empty list leaves the panel as it was.
    openRegister(main, "AND Repertorium.id_repertorium=0");
    EXPECT_EQ(main->QRepertorium->RecordCount(), 0);
    EXPECT_EQ(main->Stan->text(), "Zamknięte");
    EXPECT_EQ(main->Termin->text(), "20-12-2026");
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Reopens the register list with several conditions and reads the counters of orders, entries,
// pages and the fee sum each time.
TEST_F(DisplayTest, StatisticsDescribeTheListAsFiltered) {
    seedData();
    order(1, 1, 1, 1, 2007, true, false);
    order(2, 1, 1, 1, 2008, true, false); // the same number in another year
    order(3, 2, 2, 2, 2008, true, false);
    entry(1, 1, 1, "0", false, false, "0", "2", "100.25");
    entry(2, 1, 1, "0", false, false, "0", "3", "50.5");
    entry(3, 1, 1, "0", false, false, "0", "1", "0.125");
    entry(4, 2, 1, "0", false, false, "0", "4", "10");
    entry(5, 3, 2, "4", false, false, "0", "NULL", "200");
    start();

    struct Case {
        QString condition;
        QString zlecen, wpisow, stron, suma;
    };
    // With no condition: pages 2+3+1+4 = 10, as entry 5 has none; fees 100.25+50.5+0.125+10+200 =
    // 360.875, shown as "360,88". Orders 1 and 2 give 160.875 and order 1 alone 150.875, both
    // ending in ",88". An empty list shows "0" pages where a list without written entries shows
    // "".
    const Case cases[] = {
        // Orders 1/2007 and 1/2008 count as two orders.
        {"", "3", "5", "10", "360,88"},
        {"AND Repertorium.Id_Zlecenie IN (1,2)", "2", "4", "10", "160,88"},
        {"AND Repertorium.Id_Zlecenie=1", "1", "3", "6", "150,88"},
        // Halves to even: 0,125 gives 0,12.
        {"AND Repertorium.NumerAll=3", "1", "1", "1", "0,12"},
        // No written entry: no pages.
        {"AND Repertorium.Id_Zlecenie=3", "1", "1", "", "200,00"},
        {"AND Repertorium.id_repertorium=0", "0", "0", "0", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition.toStdString());
        openRegister(main, c.condition);
        EXPECT_EQ(main->Zlecen->text(), c.zlecen);
        EXPECT_EQ(main->Wpisow->text(), c.wpisow);
        EXPECT_EQ(main->Stron->text(), c.stron);
        EXPECT_EQ(main->WynagrodzenieSuma->text(), c.suma);
    }
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// The similar list follows the current entry. With entry 1 current it holds closed entries 3 and
// 2, struck ones included; the open entry, the current one and the category-2 entry are left out.
// With entry 2 current only 3 remains, and entry 4 has no other entry of its category. Here the
// entries differ only by category.
TEST_F(DisplayTest, SimilarDocumentsFollowTheCurrentEntry) {
    seedData();
    order(1, 1, 1, 1, 2026, true, false);
    entry(1, 1, 1, "0", false, false, "0", "1", "NULL", 1, 1); // open, category 1
    entry(2, 1, 1, "0", true, false, "4", "1", "NULL", 1, 1);  // closed, category 1
    entry(3, 1, 1, "0", true, true, "0", "1", "NULL", 1, 1);   // closed, struck out, category 1
    entry(4, 1, 1, "0", true, false, "0", "1", "NULL", 2, 1);  // closed, category 2
    start();
    openRegister(main);
    ASSERT_TRUE(main->QInne->Active());
    auto similar = [&] {
        QList<qint64> ids;
        const int c = main->QInne->FieldIndex("NumerAll");
        // Collects NumerAll of every row of QInne in list order, so the checks also test the sort,
        // highest number first.
        for (int r = 0; r < main->QInne->RecordCount(); ++r) ids << main->QInne->cellInt(r, c);
        return ids;
    };
    EXPECT_EQ(similar(), (QList<qint64>{3, 2})); // the most recent first
    main->QRepertorium->SetRecNo(rowOf(main->QRepertorium, "numerall", 2));
    EXPECT_EQ(similar(), (QList<qint64>{3}));
    main->QRepertorium->SetRecNo(rowOf(main->QRepertorium, "numerall", 4));
    EXPECT_TRUE(similar().isEmpty());
    // The grid shows the list with the flag icon.
    main->QRepertorium->SetRecNo(0);
    EXPECT_EQ(main->GInne->queryModel()->rowCount(), 2);
    auto* d = qobject_cast<lists::TListCellDelegate*>(main->GInne->itemDelegate());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->look(main->GInne->queryModel()->index(1, columnOf(main->GInne, "Flaga"))).icon, 36);
    // An empty register list leaves no similar documents.
    openRegister(main, "AND Repertorium.id_repertorium=0");
    EXPECT_TRUE(similar().isEmpty());
}

// Runs the attachments window through closed, register-page and orders-page states, reading its
// number, date and client labels after each step.
TEST_F(DisplayTest, AttachmentsWindowFollowsOnlyTheListOfTheActivePage) {
    seedData();
    order(1, 1, 1, 7, 2026, true, false);
    order(2, 2, 1, 8, 2026, true, false);
    entry(1, 1, 1, "0", false, false, "0");
    entry(2, 2, 1, "0", false, false, "0");
    start();
    // Takes the window's label by object name, creating an empty one when the form lacks it, so
    // the lookups below never give null.
    auto label = [](const char* name) {
        auto* l = Zalaczniki->findChild<QLabel*>(name);
        if (!l) {
            l = new QLabel(Zalaczniki);
            l->setObjectName(name);
        }
        return l;
    };
    QLabel* numer = label("Numer");
    QLabel* data = label("Data");
    QLabel* klient = label("Klient");
    // Closed window: nothing is refreshed.
    main->System->setCurrentWidget(main->Repertorium);
    openRegister(main);
    EXPECT_EQ(numer->text(), "Numer-Rok"); // its caption until the first refresh
    // With WA_DontShowOnScreen, show() makes the window count as visible without putting it on the
    // screen, so the refreshes run during the test.
    Zalaczniki->setAttribute(Qt::WA_DontShowOnScreen);
    Zalaczniki->show();
    // The register page: the order of the current entry.
    openRegister(main);
    EXPECT_EQ(numer->text(), "7-2026");
    EXPECT_EQ(data->text(), "01-12-2026");
    EXPECT_EQ(klient->text(), "Kowalski Jan");
    // Record 1 is entry 2, which belongs to order 2, numbered 8.
    main->QRepertorium->SetRecNo(1);
    EXPECT_EQ(numer->text(), "8-2026");
    EXPECT_EQ(klient->text(), "Nowak Anna");
    // The order list reopened behind the register page leaves the window alone.
    openOrders(main);
    EXPECT_EQ(numer->text(), "8-2026");
    // Showing the orders page refreshes it from the current order.
    main->System->setCurrentWidget(main->Zlecenia);
    EXPECT_EQ(numer->text(), "7-2026");
    // Order row 1 is order 2, so the number becomes 8.
    main->QZlecenia->SetRecNo(1);
    EXPECT_EQ(numer->text(), "8-2026");
    // The register list reopened behind the orders page leaves it alone.
    main->QZlecenia->SetRecNo(0);
    // The reversed sort makes entry 2 (order 8) the first row; the label keeping 7 shows the
    // register list is not followed while the orders page is current.
    openRegister(main, QString(), "ORDER BY Repertorium.id_repertorium DESC");
    EXPECT_EQ(numer->text(), "7-2026");
    Zalaczniki->hide();
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Before any list opens, each panel label shows its own object name. Each page switch then has to
// give keyboard focus to that page's grid.
TEST_F(DisplayTest, PanelStartsWithItsLabelNamesAndShowingAPageFocusesItsGrid) {
    start();
    for (QLabel* l : {main->Stan, main->Termin, main->LiczbaStron, main->LiczbaEgzemplarzy, main->Wynagrodzenie})
        EXPECT_EQ(l->text(), l->objectName());
    main->show();
    // Focus is only reported inside the active window, so the window is activated before the
    // hasFocus checks.
    QApplication::setActiveWindow(main);
    settle();
    main->System->setCurrentWidget(main->Repertorium);
    EXPECT_TRUE(main->GRepertorium->hasFocus());
    main->System->setCurrentWidget(main->Zlecenia);
    EXPECT_TRUE(main->GZlecenie->hasFocus());
    main->System->setCurrentWidget(main->Klienci);
    EXPECT_TRUE(main->GKlient->hasFocus());
}

// Runs the same path twice, once with Enter and once with a double click: a client opens its
// orders, an order opens its entries, and an entry keeps the register page and its list.
TEST_F(DisplayTest, EnterAndDoubleClickOnTheGridsListTheRelatedRows) {
    seedData();
    order(1, 1, 1, 1, 2026, true, false);
    order(2, 2, 1, 2, 2026, true, false);
    order(3, 2, 2, 3, 2026, true, false);
    entry(1, 1, 1, "0", false, false, "0");
    entry(2, 2, 1, "0", false, false, "0");
    entry(3, 2, 1, "0", false, false, "0");
    entry(4, 3, 2, "4", false, false, "0");
    start();
    main->show();
    settle();
    auto ids = [](platform::TQuery* q, const char* field) {
        QList<qint64> out;
        const int c = q->FieldIndex(field);
        for (int r = 0; r < q->RecordCount(); ++r) out << q->cellInt(r, c);
        // Sorting makes the checks independent of the order in which the lists return their rows.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto doubleClick = [](platform::TDBGrid* grid, int row) {
        // The double click goes to the centre of column 1 of the row, sent to the viewport because
        // the grid's cells receive mouse events there.
        const QRect cell = grid->visualRect(grid->queryModel()->index(row, 1));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    struct Case {
        bool enter; // Enter, else a double click
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.enter ? "Enter" : "double click");
        // Each pass first lists all clients again, so the second pass does not start from the
        // lists the first one left.
        main->PokazWszystkichKlientowClick();
        main->System->setCurrentWidget(main->Klienci);
        const int nowak = rowOf(main->QKlient, "id_klient", 2);
        ASSERT_GE(nowak, 0);
        main->QKlient->SetRecNo(nowak);
        // On the clients page: the client's orders.
        if (c.enter) QTest::keyClick(main->GKlient, Qt::Key_Return);
        else doubleClick(main->GKlient, nowak);
        EXPECT_EQ(main->System->currentWidget(), main->Zlecenia);
        // Client 2 owns orders 2 and 3, and order 2 below holds entries 2 and 3.
        EXPECT_EQ(ids(main->QZlecenia, "id_zlecenie"), (QList<qint64>{2, 3}));
        // On the orders page: the order's entries.
        const int second = rowOf(main->QZlecenia, "id_zlecenie", 2);
        main->QZlecenia->SetRecNo(second);
        // Return is used on the other grids and the keypad Enter here, so both keys are covered.
        if (c.enter) QTest::keyClick(main->GZlecenie, Qt::Key_Enter);
        else doubleClick(main->GZlecenie, second);
        EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
        EXPECT_EQ(ids(main->QRepertorium, "numerall"), (QList<qint64>{2, 3}));
        // On the register page the entry's document opens; the list stays as it is.
        if (c.enter) QTest::keyClick(main->GRepertorium, Qt::Key_Return);
        else doubleClick(main->GRepertorium, 0);
        EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
        EXPECT_EQ(main->QRepertorium->RecordCount(), 2);
    }
    // Enter with a modifier counts as Enter.
    main->System->setCurrentWidget(main->Zlecenia);
    main->PokazWszystkieZleceniaClick();
    main->System->setCurrentWidget(main->Zlecenia);
    main->QZlecenia->SetRecNo(rowOf(main->QZlecenia, "id_zlecenie", 1));
    // Shift+Return on order 1 must still list its one entry.
    QTest::keyClick(main->GZlecenie, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(main->System->currentWidget(), main->Repertorium);
    EXPECT_EQ(ids(main->QRepertorium, "numerall"), (QList<qint64>{1}));
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// Checks that each list grid keeps a narrow visible row indicator, a row height between 18 and one
// line of text plus 8, and the same highlight colour whether active or not, then that the
// indicator marks only the current row.
TEST_F(DisplayTest, ListGridsHaveARowIndicatorAndShowTheSelectionWithoutFocus) {
    seedData();
    order(1, 1, 1, 1, 2026, true, false);
    entry(1, 1, 1, "0", false, false, "0");
    entry(2, 1, 1, "0", false, false, "0");
    start();
    main->resize(1000, 600);
    main->System->setCurrentWidget(main->Repertorium);
    main->show();
    settle();
    for (platform::TDBGrid* grid : {main->GKlient, main->GZlecenie, main->GRepertorium}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_FALSE(grid->verticalHeader()->isHidden());
        EXPECT_LE(grid->verticalHeader()->width(), 16);
        // A row is as high as a picture needs, not more than a line of text and a margin.
        EXPECT_GE(grid->verticalHeader()->defaultSectionSize(), 18);
        EXPECT_LE(grid->verticalHeader()->defaultSectionSize(), grid->fontMetrics().height() + 8);
        const QPalette pal = grid->palette();
        EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), pal.color(QPalette::Active, QPalette::Highlight));
    }
    // The marker stands at the current row and moves with it.
    QHeaderView* indicator = main->GRepertorium->verticalHeader();
    // Counts header pixels in the row's section that exactly match the text colour; more than 4
    // counts as a drawn marker, so a few stray pixels do not pass.
    auto marked = [&](int row) {
        const QImage img = indicator->viewport()->grab().toImage();
        const int top = indicator->sectionViewportPosition(row);
        const int h = indicator->sectionSize(row);
        const QColor text = indicator->palette().color(QPalette::WindowText);
        int dark = 0;
        for (int x = 0; x < img.width(); ++x)
            for (int y = top; y < top + h && y < img.height(); ++y)
                if (img.pixelColor(x, y) == text) ++dark;
        return dark > 4;
    };
    main->QRepertorium->SetRecNo(0);
    settle();
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    main->QRepertorium->SetRecNo(1);
    settle();
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
}

} // namespace
