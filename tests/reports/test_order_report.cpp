// The order report as the user gets it: "Pokaż" and "Drukuj" of "Raport zleceń" write
// raportzlecen.htm from the order list, as its last search left it, and hand it to the shell.
// The tests read the file back in its code page and compare it with the list row for row.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <functional>
#include "app/URepertorium.h"
#include "platform/Format.h"
#include "platform/Grid.h"
#include "platform/Shell.h"
#include "support/AppFixture.h"
#include "support/PrintedPage.h"

using testsupport::AppFixture;

namespace {

// Opening of the report. orderRows demands that the decoded file begin with this, the title row,
// the column titles and the number row, so any change to them fails every row comparison. The
// charset declared here is the one outputText decodes with.
const QString kHead = QStringLiteral(
    "<html><head><meta http-equiv=Content-Language content=pl>"
    "<meta http-equiv=Content-Type content=text/html; charset=windows-1250>"
    "<title>Raport z programu Travenko</title></head><body topmargin=0 leftmargin=0>"
    "<table border=1 cellspacing=0 cellpadding=0 bordercolorlight=#000000 bordercolordark=#FFFFFF>");
const QString kTitleRow = QStringLiteral(
    "<tr><td colspan=10><p align=center><b><font size=2>ZLECENIA TŁUMACZA PRZYSIĘGŁEGO</font></b></td></tr>");
const QString kColumnTitles = QStringLiteral(
    "<tr><td><font size=1>Lp.</font></td><td><font size=1>Zlecenie</font></td><td><font size=1>Rok</font></td>"
    "<td><font size=1>Zleceniodawca</font></td><td><font size=1>Adres</font></td>"
    "<td><font size=1>NIP / Regon</font></td><td><font size=1>Przyjęto</font></td>"
    "<td><font size=1>Wydano</font></td><td><font size=1>Pobrano</font></td>"
    "<td><font size=1>Fakt/Rach</font></td></tr>");
// orderRows cuts exactly this many characters off the end. A build stopped by a read error never
// writes it, which the failure test sees as a missing </table>.
const QString kEnd = QStringLiteral("</table></body></html>");

QString columnNumbers() {
    QString s = "<tr>";
    for (int k = 1; k <= 10; ++k) s += QStringLiteral("<td align=center><font size=1><b>%1</b></font></td>").arg(k);
    return s + "</tr>";
}

// One order row as the report writes it.
struct Order {
    // Values are as they appear in the page, already escaped (&amp;, &lt;) and with <BR> between
    // lines. n, the Lp. cell, is empty in order() and set by expectedRows, since it counts report
    // rows, not orders.
    QString n, number, year, client, address, taxNumbers, accepted, issued, amount, invoice;
    QString html() const {
        // L, C and R open left-, centre- and right-aligned cells, L with two spaces before its
        // font tag. Z closes a cell with a trailing &nbsp;, which only the Lp. cell lacks.
        const QString L = "<td valign=top align=left>  <font size=1>", C = "<td valign=top align=center><font size=1>",
                      R = "<td valign=top align=right><font size=1>", Z = "</font>&nbsp;</td>";
        return "<tr>" + L + n + "</font></td>" + L + number + Z + L + year + Z + L + client + Z + L + address + Z + L +
               taxNumbers + Z + C + accepted + Z + C + issued + Z + R + amount + Z + C + invoice + Z + "</tr>";
    }
};

// Dates come from the program's own DateToStr, so the expectations follow its format.
QString date(int y, int m, int d) { return platform::DateToStr(QDate(y, m, d)); }

const QString kKowalski = QStringLiteral("Kowalski &amp; Syn");
const QString kKowalskiAddress = QStringLiteral("Piotrkowska 12 3<BR>90-001 Łódź");
const QString kKowalskiTax = QStringLiteral("NIP:725-000-00-00<BR>Regon:100200300");
// The Cyrillic letters are outside windows-1250 and appear as numeric character references. The
// Polish letters stay as text and the quotes become &quot;.
const QString kIvanov = QStringLiteral("&#1048;&#1074;&#1072;&#1085;&#1086;&#1074; &quot;Gęś&quot;");

class OrderReportTest : public AppFixture {
protected:
    // Client 1 owns orders 1 and 4, so the quick filter "Kowal" finds two rows. startProgram
    // follows the inserts so the order list opens over this data. The message and shell records
    // are cleared last so each test sees only what the report causes.
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Ulica, Dom, Lokal, KodPocztowy, Miejscowosc, NIP, Regon) VALUES "
            "(1, 'Kowalski & Syn', 'Piotrkowska', '12', '3', '90-001', 'Łódź', '725-000-00-00', '100200300'), "
            "(2, 'Nowak <Anna>', NULL, NULL, NULL, NULL, 'Kraków', NULL, NULL), "
            "(3, 'Иванов \"Gęś\"', 'Długa', '1', '', '80-001', 'Gdańsk', 'PL5830001', '')");
        // Order 2 has a NULL invoice, order 3 a NULL amount and order 4 an empty invoice. 150.5 is
        // expected back as 150,50 and 250 as 250,00.
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, "
            "DoZaplaty, Faktura) VALUES "
            "(1, 1, 1, 1, 2026, '2026-03-05', '2026-03-09', 250, '1/2026'), "
            "(2, 2, 2, 2, 2026, '2026-04-10', '2026-04-11', 150.5, NULL), "
            "(3, 3, 3, 3, 2026, '2026-05-20', '2026-05-21', NULL, 'R 3/2026 <k>'), "
            "(4, 1, 1, 1, 2025, '2025-11-02', '2025-11-03', 80.25, '')");
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll, Czynnosc) "
            "VALUES (1, 1, 1, 2026, 1, 0), (4, 1, 1, 2025, 2, 0)");
        startProgram();
        main->System->setCurrentWidget(main->Zlecenia);
        messages->clearRecord();
        shell->calls.clear();
    }

    QString outputPath() const { return programFolder + "raportzlecen.htm"; }
    // Returns empty when the file cannot be opened (removed, or a folder at its path); outputText
    // then gives an empty string.
    QByteArray outputBytes() const {
        QFile f(outputPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString outputText() const { return QStringDecoder("windows-1250").decode(outputBytes()); }

    // The order rows of the report, each as written.
    QStringList orderRows() const {
        // Cuts away the head and kEnd, splits the rest on </tr> and restores the tag, so each item
        // is one Order::html string. EXPECT is used because gtest's ASSERT cannot return from a
        // function with a value. An empty list leaves nothing between head and end, and
        // SkipEmptyParts then yields no rows.
        const QString text = outputText();
        const QString before = kHead + kTitleRow + kColumnTitles + columnNumbers();
        EXPECT_TRUE(text.startsWith(before));
        EXPECT_TRUE(text.endsWith(kEnd));
        QString rows = text.mid(before.size());
        rows.chop(kEnd.size());
        QStringList out;
        for (const QString& r : rows.split("</tr>", Qt::SkipEmptyParts)) out << r + "</tr>";
        return out;
    }

    void show() { main->RaportZlecenPokaz->trigger(); }

    // Stored at id - 1, so only ids 1 to 4 are valid. Client 2's NULL street, house and flat leave
    // "  <BR> Kraków" and its empty tax fields leave the bare prefixes. Order 3's NULL amount
    // gives ",00".
    static const Order& order(int id) {
        static const Order orders[] = {
            {"", "1", "2026", kKowalski, kKowalskiAddress, kKowalskiTax, date(2026, 3, 5), date(2026, 3, 9), "250,00",
             "1/2026"},
            {"", "2", "2026", "Nowak &lt;Anna&gt;", "  <BR> Kraków", "NIP:<BR>Regon:", date(2026, 4, 10),
             date(2026, 4, 11), "150,50", ""},
            {"", "3", "2026", kIvanov, "Długa 1 <BR>80-001 Gdańsk", "NIP:PL5830001<BR>Regon:", date(2026, 5, 20),
             date(2026, 5, 21), ",00", "R 3/2026 &lt;k&gt;"},
            {"", "1", "2025", kKowalski, kKowalskiAddress, kKowalskiTax, date(2025, 11, 2), date(2025, 11, 3), "80,25",
             ""},
        };
        return orders[id - 1];
    }
    // Numbers rows in the order given: {4, 1} gives order 4 as Lp. 1 and order 1 as Lp. 2. Each
    // order is copied before n is set, so the static table keeps n empty.
    static QStringList expectedRows(std::initializer_list<int> ids) {
        QStringList out;
        int n = 0;
        for (int id : ids) {
            Order o = order(id);
            o.n = QString::number(++n);
            out << o.html();
        }
        return out;
    }
};

TEST_F(OrderReportTest, ReportGivesTheOrderListRowForRowInItsOrder) {
    // First() sets row 0, so the end position checked below shows that the report moved the
    // cursor.
    ASSERT_EQ(main->QZlecenia->RecordCount(), 4);
    main->QZlecenia->First();
    show();
    ASSERT_TRUE(messages->boxes.empty()) << messages->texts().join('|').toStdString();
    // Newest order first, as the list is sorted at the start.
    const QStringList rows = orderRows();
    const QStringList expected = expectedRows({4, 3, 2, 1});
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
    // The walk leaves the list on its last row.
    EXPECT_EQ(main->QZlecenia->RecNo(), 3);
    EXPECT_EQ(main->QZlecenia->FieldByName("id_zlecenie").AsInteger(), 1);
}

TEST_F(OrderReportTest, ReportFollowsTheListsFilterAndSort) {
    // Cases run in sequence on one list with no reset, so each choice starts from the filter, sort
    // and year the previous one left.
    struct Case {
        const char* name;
        std::function<void()> choose;
        QStringList rows;
    } cases[] = {
        {"one client by the quick filter", [this] { main->ZNazwa->setText("Kowal"); }, expectedRows({4, 1})},
        {"sorted by the acceptance date",
         [this] {
             main->ZNazwa->setText("");
             // Emits the header click for the DataPrzyjecia column as a user's click would. The
             // order 3, 2, 1, 4 follows acceptance dates from 2026-05-20 down to 2025-11-02.
             platform::TDBGrid* g = main->GZlecenie;
             for (int c = 0; c < g->model()->columnCount(); ++c)
                 if (g->columnField(c) == "DataPrzyjecia") emit g->horizontalHeader()->sectionClicked(c);
         },
         expectedRows({3, 2, 1, 4})},
        {"the year 2025",
         [this] {
             // Order 4 is the only order with year 2025.
             main->RRok->setText("2025");
             main->ROK->click();
         },
         expectedRows({4})},
        {"nothing in the list", [this] { main->RRok->setText("2024"); }, {}},
    };
    // The last case leaves the list empty, which the byte check after the loop relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        show();
        EXPECT_EQ(orderRows(), c.rows);
    }
    // An empty list gives the heads alone, byte for byte.
    EXPECT_EQ(outputText(), kHead + kTitleRow + kColumnTitles + columnNumbers() + kEnd);
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join('|').toStdString();
}

// Windows-1250, as declared: Polish letters as its bytes, a letter outside it as a character
// reference, database text escaped.
TEST_F(OrderReportTest, ReportIsWindows1250WithDatabaseTextEscaped) {
    show();
    const QByteArray bytes = outputBytes();
    QStringDecoder decoder("windows-1250");
    const QString text = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    // A 0x1A byte would stand where encoding lost a character.
    EXPECT_FALSE(bytes.contains('\x1a'));
    EXPECT_TRUE(
        bytes.contains("ZLECENIA T\xA3UMACZA PRZYSI\xCAG\xA3"
                       "EGO"));                 // Ł Ę Ł
    EXPECT_TRUE(bytes.contains("Przyj\xEAto")); // ę
    EXPECT_TRUE(
        bytes.contains("90-001 \xA3\xF3"
                       "d\x9F"));                                                                    // Łódź
    EXPECT_TRUE(bytes.contains("&#1048;&#1074;&#1072;&#1085;&#1086;&#1074; &quot;G\xEA\x9C&quot;")); // Иванов "Gęś"
    // Client 2's name and order 3's invoice hold angle brackets; neither may reach the page as a
    // tag.
    EXPECT_FALSE(text.contains("<Anna>"));
    EXPECT_FALSE(text.contains("<k>"));
    EXPECT_TRUE(text.contains("Kowalski &amp; Syn"));
}

TEST_F(OrderReportTest, EveryItemHandsTheReportToTheShell) {
    // Two items show and two print, and all of them expect SW_RESTORE. The file is removed before
    // each trigger, so the four rows read at the end come from that trigger.
    struct Case {
        QAction* item;
        const char* verb;
    } cases[] = {{main->RaportZlecenPokaz, "open"},
                 {main->RaportPokaz2, "open"},
                 {main->RaportZlecenDrukuj, "print"},
                 {main->ZlecenieDrukuj2, "print"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        shell->calls.clear();
        QFile::remove(outputPath());
        c.item->trigger();
        ASSERT_EQ(shell->calls.size(), 1u);
        EXPECT_EQ(shell->calls[0].verb, c.verb);
        EXPECT_EQ(shell->calls[0].file, outputPath());
        EXPECT_EQ(shell->calls[0].parameters, "");
        EXPECT_EQ(shell->calls[0].folder, programFolder);
        EXPECT_EQ(shell->calls[0].showMode, platform::SW_RESTORE);
        EXPECT_EQ(orderRows().size(), 4); // written before it was handed on
    }
    EXPECT_TRUE(messages->boxes.empty()) << messages->texts().join('|').toStdString();
}

// A build that fails shows the "File Error" box; a report that could not be written is
// neither shown nor printed.
TEST_F(OrderReportTest, FailedBuildShowsFileErrorAndHandsNothingOn) {
    // Expects one File Error box and no shell call, then clears the record so the next stage
    // counts only its own box.
    auto expectFileError = [this] {
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].text, "Nie mogę wykonac operacji: Open, Seek, Read, Close.");
        EXPECT_EQ(messages->boxes[0].caption, "File Error");
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OKCANCEL);
        EXPECT_TRUE(shell->calls.empty());
        messages->clearRecord();
    };
    // A folder at the report's path keeps the file from being written. It is removed afterwards so
    // the later stages can write.
    ASSERT_TRUE(QDir().mkdir(outputPath()));
    main->RaportZlecenDrukuj->trigger();
    expectFileError();
    ASSERT_TRUE(QDir().rmdir(outputPath()));

    // A row that cannot be read ends the build; what was written stays.
    main->QZlecenia->Close();
    // A list of only number and year lacks the columns the report reads, so the first row cannot
    // be read once the heads are written.
    main->QZlecenia->SQL.Clear();
    main->QZlecenia->SQL.Add("SELECT Numer AS Zlecenie, Rok FROM Zlecenie");
    main->QZlecenia->Open();
    messages->clearRecord();
    main->RaportZlecenPokaz->trigger();
    expectFileError();
    const QString text = outputText();
    EXPECT_TRUE(text.startsWith(kHead + kTitleRow + kColumnTitles + columnNumbers()));
    EXPECT_FALSE(text.contains("</table>"));

    // A search that fails leaves the order list closed: no rows to read, the same failure
    // (not an empty report handed to the shell).
    exec("ALTER TABLE Klient RENAME TO Klient_stary");
    main->ZNazwa->setText("Kowal");
    ASSERT_FALSE(main->QZlecenia->Active());
    ASSERT_FALSE(messages->errors().isEmpty());
    messages->clearRecord();
    main->RaportZlecenPokaz->trigger();
    expectFileError();
    EXPECT_FALSE(outputText().contains("</table>"));
}

} // namespace

// Printed through the program's print path the report stays landscape and reads as the page.
TEST_F(OrderReportTest, PrintedReportIsLandscapeAndReadsAsThePage) {
    // printToPdf makes the next print dialog answer with this PDF. An empty wordsNotOnPage means
    // every printed word is a word of the written page, and the file must keep its bytes through
    // printing.
    show();
    const QByteArray written = outputBytes();
    const QString pdf = programFolder + "raport.pdf";
    messages->printToPdf(pdf);
    ASSERT_TRUE(platform::printHtmlFile(outputPath()));
    const testsupport::PrintedPdf printed = testsupport::readPdf(pdf);
    ASSERT_TRUE(printed.read);
    EXPECT_GT(printed.width, printed.height);
    EXPECT_EQ(testsupport::wordsNotOnPage(printed, written).join(" ").toStdString(), "");
    EXPECT_EQ(outputBytes(), written);
}
