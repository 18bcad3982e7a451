// The register printout as the user gets it: "Podgląd repertorium" and "Drukuj repertorium"
// write repertorium.htm from the register list in the stored layout and hand it to the shell.
// The tests read the produced page back as a browser would (bytes decoded by the declared
// charset, tables split into rows and cells) and compare it with what the register holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include "app/URepertorium.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "reports/HtmlOutput.h"
#include "support/AppFixture.h"
#include "support/PrintedPage.h"

using testsupport::AppFixture;

namespace {

// texts() gives this for a grey cell in place of its text, so expected rows name grey cells with G
// whatever blank they hold.
const QString kGrey = QStringLiteral("<grey>");

// One cell of the page as a reader sees it: its text (tags dropped, <br> as a line break,
// entities decoded, blanks at both ends trimmed), grey or not, and its spans.
struct Cell {
    QString text;
    // Set only when bgcolor is exactly #C0C0C0, the grey the printout writes.
    bool grey = false;
    // Spans default to 1, as in HTML when the attribute is absent; layOut places cells by them.
    int rowspan = 1;
    int colspan = 1;
};
using Row = std::vector<Cell>;

using testsupport::decodeEntities;
using testsupport::popplerOutput;

// Trims QChar spaces and U+00A0 from both ends, so a cell closed with &nbsp; compares by its text
// alone. Blanks and line breaks inside the cell stay.
QString trimmed(QString s) {
    auto blank = [](QChar c) { return c.isSpace() || c == QChar(0xA0); };
    while (!s.isEmpty() && blank(s.front())) s.remove(0, 1);
    while (!s.isEmpty() && blank(s.back())) s.chop(1);
    return s;
}

// The rows of the page's table.
std::vector<Row> parseRows(const QString& html) {
    // Walks every tag in order. Text between tags is kept only inside a <td>, so the head, the
    // title and anything outside cells are dropped, while other tags (font, b, p) vanish but leave
    // their text. <tr> starts a row, <td> starts a cell with spans and grey read from unquoted
    // attributes, </td> stores the text, and <br> inside a cell adds a newline. Each <td> must
    // follow a <tr>, since the cell is added to rows.back(). Example: <td rowspan=2><font
    // size=1>Lp.</font></td> gives a cell with text "Lp." and rowspan 2.
    std::vector<Row> rows;
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)([^>]*)>"));
    static const QRegularExpression attr(QStringLiteral("(\\w+)=([^\\s>]+)"));
    bool inCell = false;
    QString text;
    qsizetype pos = 0;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // Adds the text since the previous tag's end, only while a cell is open.
        if (inCell) text += html.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        if (name == "tr" && !closing) {
            rows.emplace_back();
        } else if (name == "td" && !closing) {
            Cell c;
            auto a = attr.globalMatch(m.captured(3));
            while (a.hasNext()) {
                const auto am = a.next();
                const QString key = am.captured(1).toLower();
                if (key == "rowspan") c.rowspan = am.captured(2).toInt();
                if (key == "colspan") c.colspan = am.captured(2).toInt();
                if (key == "bgcolor") c.grey = am.captured(2) == "#C0C0C0";
            }
            rows.back().push_back(c);
            inCell = true;
            text.clear();
        } else if (name == "td" && closing) {
            // Decodes entities first, so the trimming acts on the decoded characters.
            rows.back().back().text = trimmed(decodeEntities(text));
            inCell = false;
        } else if (name == "br" && inCell) {
            text += '\n';
        }
    }
    return rows;
}

// Gives one string per cell, with grey cells as kGrey, so whole rows compare by QStringList
// equality.
QStringList texts(const Row& row) {
    QStringList out;
    for (const Cell& c : row) out << (c.grey ? kGrey : c.text);
    return out;
}

// Lays the rows out on a grid as a browser does (row and column spans) and returns, per row,
// the first column of each of its cells; -1 for a row that does not fill `columns` exactly.
std::vector<std::vector<int>> layOut(const std::vector<Row>& rows, int columns) {
    // busyUntil[c] is the last row index that column c is taken through; -1 leaves every column
    // free at row 0. For each cell, the columns still held from above are skipped, its start is
    // recorded, and its colspan columns are marked through r + rowspan - 1. Example, layout 1 (22
    // columns): an entry row opens five rowspan=2 cells holding columns 0 to 4, so the remarks
    // row's colspan=5 cell starts at 5 and covers 5 to 9, while 10 to 21 are still held from the
    // entry row.
    std::vector<std::vector<int>> starts;
    std::vector<int> busyUntil(size_t(columns), -1); // last row a column is taken by a rowspan
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<int> s;
        int col = 0;
        for (const Cell& c : rows[r]) {
            while (col < columns && busyUntil[size_t(col)] >= int(r)) ++col;
            s.push_back(col);
            // Columns that a colspan would reach past `columns` are not marked. col then passes
            // `columns`, which makes the row not full.
            for (int k = 0; k < c.colspan && col + k < columns; ++k)
                busyUntil[size_t(col + k)] = int(r) + c.rowspan - 1;
            col += c.colspan;
        }
        while (col < columns && busyUntil[size_t(col)] >= int(r)) ++col;
        // A row is full only when its cells end exactly at `columns` and every column is taken
        // through this row.
        bool full = col == columns;
        for (int k = 0; k < columns; ++k) full = full && busyUntil[size_t(k)] >= int(r);
        if (!full) s = {-1};
        starts.push_back(s);
    }
    return starts;
}

class RegisterPrintoutTest : public AppFixture {
protected:
    // Seeds two categories, one language pair, and three clients whose names hold &, angle
    // brackets, quotes and Cyrillic. It adds one order per client and four register entries
    // numbered 11 to 14 (NumerAll 101 to 104). startProgram then opens the program over this data,
    // and the message and shell records are cleared last.
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (1, 'Akt urodzenia')");
        exec("INSERT INTO Kategoria (Id_Kategoria, Kategoria) VALUES (2, 'Świadectwo')");
        exec(
            "INSERT INTO Jezyk (Id_Jezyk, Skrot, JezykSrc, JezykDest, Stawka) VALUES (1, 'NP', 'niemiecki', 'polski', 30)");
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc, Ulica, Dom, Lokal) "
            "VALUES (1, 'Kowalski & Syn', 'Łódź', 'Piotrkowska', '12', '3')");
        exec("INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc) VALUES (2, 'Nowak <Anna>', 'Kraków')");
        exec(
            "INSERT INTO Klient (Id_Klient, Nazwisko, Miejscowosc, Ulica, Dom, Lokal) "
            "VALUES (3, 'Иванов \"Gęś\"', 'Gdańsk', 'Długa', '1', '')");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
            "VALUES (1, 1, 1, 1, 2026, #03/05/2026#, #03/09/2026#)");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
            "VALUES (2, 2, 2, 2, 2026, #04/10/2026#, #04/11/2026#)");
        exec(
            "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
            "VALUES (3, 3, 3, 3, 2026, #05/20/2026#, #05/21/2026#)");
        // A written entry, a struck-out written copy with 0 pages and copies, an oral entry
        // without a fee and a struck-out refusal.
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "DokumentOznaczenie, DokumentInstytucja, DokumentData, DokumentUwagi, PisemneLiczbaStron, "
            "PisemneLiczbaEgzemplarzy, PobraneWynagrodzenie) VALUES (1, 1, 1, 1, 11, 2026, 101, 0, "
            "'AU-12/2025', 'USC Berlin', '12-01-2025', 'pieczęć <nieczytelna>', 3, 2, 150.5)");
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "DokumentOznaczenie, DokumentInstytucja, DokumentData, DokumentUwagi, PisemneLiczbaStron, "
            "PisemneLiczbaEgzemplarzy, PobraneWynagrodzenie, Skreslone) VALUES (1, 2, 1, 1, 12, 2026, 102, 2, "
            "'Ś-7', 'Liceum & Gimnazjum', '', '', 0, 0, 80, 1)");
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "UstneMiejsce, UstneZakres, UstneCzasTrwania) VALUES (2, 0, 0, 2, 13, 2026, 103, 4, "
            "'Sąd Rejonowy', 'rozprawa', '3')");
        exec(
            "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, Czynnosc, "
            "OdmowaPrzyczyna, PobraneWynagrodzenie, Skreslone) VALUES (3, 0, 0, 3, 14, 2026, 104, 5, "
            "'konflikt interesów', 0, 1)");
        startProgram();
        messages->clearRecord();
        shell->calls.clear();
    }

    // The register list as the register search leaves it, newest entry first.
    void openRegisterList(const QString& condition = QString()) {
        // Rebuilds the list query in the order close, replace SQL, open. condition is added
        // between the WHERE line and ORDER BY, so it must begin with AND, as in "AND
        // Repertorium.numer=11". Sorting by id descending puts the last inserted entry, number 14,
        // first, and the printout numbers the four entries Lp. 1 to 4.
        platform::TQuery* q = main->QRepertorium;
        q->Close();
        q->SQL.Clear();
        q->SQL.Add(
            "SELECT distinct Repertorium.id_repertorium,repertorium.PobraneWynagrodzenieJednostkowe,repertorium.PobraneWynagrodzenieDokument,repertorium.PobraneWynagrodzenieDodatkowe, repertorium.Flaga,");
        q->SQL.Add(
            "Repertorium.numerall,Repertorium.skreslone, Repertorium.rodzaj, Repertorium.czynnosc, Jezyk.JezykSrc, Jezyk.JezykDest, Klient.id_klient, Klient.nazwisko, Klient.miejscowosc, Klient.ulica, Klient.dom, Klient.lokal, Zlecenie.numer as Zlecenie, Zlecenie.Zaplacone, Zlecenie.DataPrzyjecia, Zlecenie.DataWydania, Repertorium.id_repertorium,Repertorium.id_zlecenie,Repertorium.id_kategoria,Repertorium.id_jezyk,Repertorium.numer as numer,Repertorium.rok as rok,jezyk.skrot as skrot, jezyk.stawka, Repertorium.zamkniete as zamkniete,Repertorium.dokumentoznaczenie as dokumentoznaczenie,Repertorium.dokumentinstytucja as dokumentinstytucja,Repertorium.dokumentdata as dokumentdata,Repertorium.dokumentuwagi,Kategoria.kategoria as kategoria, Repertorium.PisemneLiczbaStron, Repertorium.PisemneLiczbaEgzemplarzy, Repertorium.UstneMiejsce,Repertorium.UstneZakres,Repertorium.UstneCzasTrwania, Repertorium.PobraneWynagrodzenie, Repertorium.OdmowaPrzyczyna");
        q->SQL.Add(
            "FROM (((Repertorium LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk) LEFT JOIN Zlecenie ON Repertorium.Id_Zlecenie = Zlecenie.Id_Zlecenie) LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient");
        q->SQL.Add("WHERE Repertorium.Rodzaj>0");
        if (!condition.isEmpty()) q->SQL.Add(condition);
        q->SQL.Add("ORDER BY Repertorium.id_repertorium DESC");
        q->Open();
    }

    QString outputPath() const { return programFolder + "repertorium.htm"; }

    // Returns empty when the file cannot be opened, e.g. when a folder stands at the path.
    QByteArray outputBytes() const {
        QFile f(outputPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Decodes with windows-1250, the charset the page declares.
    QString outputText() const { return QStringDecoder("windows-1250").decode(outputBytes()); }

public:
    // Runs a command as the menu does: an exception ends up in the standard error box.
    void preview() {
        platform::guarded([this] { main->PodgladRepertoriumClick(); });
    }
    void print() {
        platform::guarded([this] { main->DrukujRepertoriumClick(); });
    }

protected:
    // Dates of the fixture's 2026 orders in the program's own date format.
    static QString date(int month, int day) { return platform::DateToStr(QDate(2026, month, day)); }
};

// The client cell as parseRows reads it: the name, a <br> turned into a newline, then town,
// street, house and flat. Client 3's empty flat leaves a trailing blank that trimming removes.
const QString kClient1 = QStringLiteral("Kowalski & Syn\nŁódź Piotrkowska 12 3");
const QString kClient2 = QStringLiteral("Nowak <Anna>\nKraków");
const QString kClient3 = QStringLiteral("Иванов \"Gęś\"\nGdańsk Długa 1");

struct LayoutCase {
    // setting is the value written to WydrukRepertorium. columns is the table width, which the
    // title's colspan and the number row must match. rowsPerEntry is 1 where the remarks sit in
    // the entry row and 2 where a remarks row follows each entry.
    int setting;
    int columns;
    int rowsPerEntry;
    int remarksColumn; // 0-based first column of the remarks row, -1 when none
    // The cells of the second header row, with each <br> read as a newline.
    QStringList header2;
};

// Layout 0 has 25 columns with the remarks inside the entry row. Layout 1 has 22, with a remarks
// row starting at column 5. Layout 2 has 16, shares columns between document, oral and refusal
// fields, and starts its remarks row at column 6.
const LayoutCase kLayouts[] = {
    {0,
     25,
     1,
     -1,
     {"Instytucja Sporządzająca", "Nazwa", "Oznaczenie", "Data", "Język", "Uwagi", "Tłumaczenie", "Stan", "Czynność",
      "Stron", "Egzemp.", "Data zwrotu", "Miejsce", "Zakres", "Czas trwania", "Data tłumaczenia", "Przyczyna",
      "Data\nOdmowy"}},
    {1,
     22,
     2,
     5,
     {"Instytucja Sporządzająca", "Nazwa", "Oznaczenie", "Data", "Język", "Tłumaczenie", "Czynność", "Stron", "Egzemp.",
      "Data zwrotu", "Miejsce", "Zakres", "Czas trwania", "Data tłumaczenia", "Przyczyna", "Data\nOdmowy"}},
    {2,
     16,
     2,
     6,
     {"Instytucja Sporządzająca\nMiejsce tł. ustnego\nPrzyczyna odmowy", "Nazwa dokumentu\nZakres tł. ustnego",
      "Oznaczenie dokumentu", "Data dokumentu", "Język dokumentu", "Tłumaczenie na język",
      "Stron dokumentu\nCzas trwania tł. ustnego", "Egzemp. dokumentu", "Data zwrotu dokumentu\ntł.ustnego\nodmowy"}},
};

// The entry rows each layout must give for the fixture, list order (newest first).
std::vector<QStringList> expectedEntryRows(int setting) {
    // Rows are in list order: entries 14, 13, 12, 11, numbered Lp. 1 to 4. Layouts 1 and 2 add a
    // remarks row after each entry, a single cell that is empty except under entry 11. The fee is
    // written as stored in layouts 0 and 1 (150,5 and 80) but with two decimals in layout 2
    // (150,50, 0,00), where a missing fee gives ",00".
    auto d = [](int m, int day) { return platform::DateToStr(QDate(2026, m, day)); };
    const QString G = kGrey;
    switch (setting) {
        case 0:
            return {
                {"1",
                 "14",
                 "2026",
                 d(5, 20),
                 kClient3,
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "Odmowa tłumaczenia",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "0",
                 "konflikt interesów",
                 d(5, 21),
                 ""},
                {"2",        "13",
                 "2026",     d(4, 10),
                 kClient2,   "",
                 "",         "",
                 "",         "",
                 "",         "",
                 "",         "Tłumaczenie ustne",
                 "",         "",
                 "",         "Sąd Rejonowy",
                 "rozprawa", "3",
                 d(4, 11),   "",
                 "",         "",
                 ""},
                {"3",
                 "12",
                 "2026",
                 d(3, 5),
                 kClient1,
                 "Liceum & Gimnazjum",
                 "Świadectwo",
                 "Ś-7",
                 "",
                 "niemiecki",
                 "",
                 "polski",
                 "",
                 "Sporządzenie poświadczonego odpisu",
                 "",
                 "",
                 d(3, 9),
                 "",
                 "",
                 "",
                 "",
                 "80",
                 "",
                 "",
                 ""},
                {"4",
                 "11",
                 "2026",
                 d(3, 5),
                 kClient1,
                 "USC Berlin",
                 "Akt urodzenia",
                 "AU-12/2025",
                 "12-01-2025",
                 "niemiecki",
                 "pieczęć <nieczytelna>",
                 "polski",
                 "",
                 "Sporządzenie i poświadczenie",
                 "3",
                 "2",
                 d(3, 9),
                 "",
                 "",
                 "",
                 "",
                 "150,5",
                 "",
                 "",
                 ""},
            };
        // Layout 1 drops layout 0's two Uwagi columns and Stan, so each entry row has 22 cells,
        // and the remarks move to the row below.
        case 1:
            return {
                {"1",      "14",     "2026",
                 d(5, 20), kClient3, "",
                 "",       "",       "",
                 "",       "",       "Odmowa tłumaczenia",
                 "",       "",       "",
                 "",       "",       "",
                 "",       "0",      "konflikt interesów",
                 d(5, 21)},
                {""},
                {"2", "13", "2026", d(4, 10),       kClient2,   "",  "",       "", "", "", "", "Tłumaczenie ustne",
                 "",  "",   "",     "Sąd Rejonowy", "rozprawa", "3", d(4, 11), "", "", ""},
                {""},
                {"3",          "12",  "2026",  d(3, 5),     kClient1, "Liceum & Gimnazjum",
                 "Świadectwo", "Ś-7", "",      "niemiecki", "polski", "Sporządzenie poświadczonego odpisu",
                 "",           "",    d(3, 9), "",          "",       "",
                 "",           "80",  "",      ""},
                {""},
                {"4",
                 "11",
                 "2026",
                 d(3, 5),
                 kClient1,
                 "USC Berlin",
                 "Akt urodzenia",
                 "AU-12/2025",
                 "12-01-2025",
                 "niemiecki",
                 "polski",
                 "Sporządzenie i poświadczenie",
                 "3",
                 "2",
                 d(3, 9),
                 "",
                 "",
                 "",
                 "",
                 "150,5",
                 "",
                 ""},
                {"pieczęć <nieczytelna>"},
            };
        // Layout 2 writes the activity as the sixth cell and greys the cells that have no meaning
        // for it: seven for the refusal, five for the oral entry, none for the written ones.
        default:
            return {
                {"1", "14", "2026", d(5, 20), kClient3, "Odmowa tłumaczenia", "konflikt interesów", G, G, G, G, G, G, G,
                 d(5, 21), "0,00"},
                {""},
                {"2", "13", "2026", d(4, 10), kClient2, "Tłumaczenie ustne", "Sąd Rejonowy", "rozprawa", G, G, G, G,
                 "3", G, d(4, 11), ",00"},
                {""},
                {"3", "12", "2026", d(3, 5), kClient1, "Sporządzenie poświadczonego odpisu", "Liceum & Gimnazjum",
                 "Świadectwo", "Ś-7", "", "niemiecki", "polski", "", "", d(3, 9), "80,00"},
                {""},
                {"4", "11", "2026", d(3, 5), kClient1, "Sporządzenie i poświadczenie", "USC Berlin", "Akt urodzenia",
                 "AU-12/2025", "12-01-2025", "niemiecki", "polski", "3", "2", d(3, 9), "150,50"},
                {"pieczęć <nieczytelna>"},
            };
    }
}

TEST_F(RegisterPrintoutTest, EachLayoutGivesTheRegisterRowForRow) {
    // For each layout, four rows (title, two header rows, column numbers) precede the entries. The
    // title spans every column and the number row runs from 1 to columns.
    for (const LayoutCase& lc : kLayouts) {
        SCOPED_TRACE(lc.setting);
        regWriteInt("WydrukRepertorium", lc.setting);
        openRegisterList();
        preview();
        ASSERT_TRUE(messages->boxes.empty()) << messages->texts().join('|').toStdString();

        const std::vector<Row> rows = parseRows(outputText());
        const std::vector<QStringList> expected = expectedEntryRows(lc.setting);
        ASSERT_EQ(rows.size(), 4 + expected.size());
        EXPECT_EQ(texts(rows[0]), QStringList{"REPERTORIUM TŁUMACZA PRZYSIĘGŁEGO"});
        EXPECT_EQ(rows[0][0].colspan, lc.columns);
        // rows[1] holds the spanning group cells and is checked only through layOut below.
        EXPECT_EQ(texts(rows[2]), lc.header2);
        QStringList numbers;
        for (int k = 1; k <= lc.columns; ++k) numbers << QString::number(k);
        EXPECT_EQ(texts(rows[3]), numbers);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts(rows[4 + i]), expected[i]) << "entry row " << i;

        // The table is a rectangle, and the remarks sit under the document cells.
        const auto starts = layOut(rows, lc.columns);
        for (size_t r = 0; r < rows.size(); ++r) EXPECT_NE(starts[r].front(), -1) << "row " << r;
        if (lc.remarksColumn >= 0) {
            for (size_t r = 5; r < rows.size(); r += 2) EXPECT_EQ(starts[r].front(), lc.remarksColumn) << "row " << r;
        }
    }
}

// What the user meets with an empty list, byte for byte: the head and headers of the layout,
// no entry, the end of the page.
TEST_F(RegisterPrintoutTest, EmptyListGivesTheCompleteHeadAndHeadersOnly) {
    // The expected pages differ by layout in body attributes, bold group titles and column groups.
    // The group widths add up to the column count: layout 0 is 5 + 6 + 6 + 4 + 1 + 2 + 1 = 25,
    // layout 1 is 5 + 5 + 5 + 4 + 1 + 2 = 22, and layout 2 is 5 + 1 + 5 + 4 + 1 = 16, the 5 being
    // the rowspan cells of first4.
    const QString head = QStringLiteral(
        "<html><head><meta http-equiv=Content-Language content=pl>"
        "<meta http-equiv=Content-Type content=text/html; charset=windows-1250>"
        "<title>REPERTORIUM TŁUMACZA PRZYSIĘGŁEGO</title></head>");
    auto title = [](int n) {
        return QStringLiteral(
                   "<tr><td colspan=%1><p align=center><b><font size=3>REPERTORIUM TŁUMACZA PRZYSIĘGŁEGO"
                   "</font></b></td></tr>")
            .arg(n);
    };
    auto titles = [](const QStringList& t) {
        QString s = "<tr>";
        for (const QString& x : t) s += "<td align=center><font size=1>" + x + "</font></td>";
        return s + "</tr>";
    };
    auto numbers = [](int n) {
        QString s = "<tr>";
        for (int k = 1; k <= n; ++k) s += QStringLiteral("<td align=center><font size=1><b>%1</b></font></td>").arg(k);
        return s + "</tr>";
    };
    const QString first4 = QStringLiteral(
        "<td rowspan=2><font size=1>Lp.</font></td><td rowspan=2><font size=1>Numer</font></td>"
        "<td rowspan=2><font size=1>Rok</font></td><td rowspan=2><p align=center><font size=1>Data<br>Zlecenia"
        "</font></td><td rowspan=2><font size=1>Zleceniodawca<br>Adres</font></td>");
    const QString end = QStringLiteral("</table></body></html>");
    const QString expected[3] = {
        head + "<body><table border=1 cellspacing=0>" + title(25) + "<tr>" + first4 +
            "<td colspan=6><p align=center><font size=1>Opis Dokumentu</font></p></td>"
            "<td colspan=6><p align=center><font size=1>Opis czynności</font></p></td>"
            "<td colspan=4><p align=center><font size=1>Ustne</font></td><td align=center rowspan=2><font size=1>"
            "Pobrane Wynagr.</font></td><td colspan=2 align=center><p align=center><font size=1>Odmowa tłumaczenia"
            "</font></td><td rowspan=2><font size=1>Uwagi</font></td></tr>" +
            titles({"Instytucja Sporządzająca", "Nazwa", "Oznaczenie", "Data", "Język", "Uwagi", "Tłumaczenie", "Stan",
                    "Czynność", "Stron", "Egzemp.", "Data zwrotu", "Miejsce", "Zakres", "Czas trwania",
                    "Data tłumaczenia", "Przyczyna", "Data<br>Odmowy"}) +
            numbers(25) + end,
        head + "<body topmargin=0 leftmargin=0><table border=1 cellspacing=0 cellpadding=0>" + title(22) + "<tr>" +
            first4 +
            "<td colspan=5><p align=center><font size=1><b>Opis Dokumentu</b></font></p></td>"
            "<td colspan=5><p align=center><font size=1><b>Opis czynności</b></font></p></td>"
            "<td colspan=4><p align=center><font size=1><b>Ustne</b></font></td><td align=center rowspan=2>"
            "<font size=1><b>Pobrane Wynagr.</b></font></td><td colspan=2 align=center><p align=center>"
            "<font size=1>Odmowa tłumaczenia</font></td></tr>" +
            titles({"Instytucja Sporządzająca", "Nazwa", "Oznaczenie", "Data", "Język", "Tłumaczenie", "Czynność",
                    "Stron", "Egzemp.", "Data zwrotu", "Miejsce", "Zakres", "Czas trwania", "Data tłumaczenia",
                    "Przyczyna", "Data<br>Odmowy"}) +
            numbers(22) + end,
        head + "<body topmargin=0 leftmargin=0><table border=1 cellspacing=0 cellpadding=0>" + title(16) + "<tr>" +
            first4 +
            "<td rowspan=2 align=center><font size=1>Czynność</font></td>"
            "<td colspan=5><p align=center><font size=1><b>Opis tłumaczenia</b></font></p></td>"
            "<td colspan=4><p align=center><font size=1><b>Opis czynności</b></font></p></td>"
            "<td align=center rowspan=2><font size=1><b>Pobrane Wynagr.</b></font></td></tr>" +
            titles({"Instytucja Sporządzająca<BR>Miejsce tł. ustnego<BR>Przyczyna odmowy",
                    "Nazwa dokumentu<BR>Zakres tł. ustnego", "Oznaczenie dokumentu", "Data dokumentu",
                    "Język dokumentu", "Tłumaczenie na język", "Stron dokumentu<BR>Czas trwania tł. ustnego",
                    "Egzemp. dokumentu", "Data zwrotu dokumentu<BR>tł.ustnego<BR>odmowy"}) +
            numbers(16) + end,
    };
    for (int setting = 0; setting < 3; ++setting) {
        SCOPED_TRACE(setting);
        regWriteInt("WydrukRepertorium", setting);
        // No entry has id 0, so the list is open but empty.
        openRegisterList("AND Repertorium.id_repertorium=0");
        preview();
        EXPECT_EQ(outputText(), expected[setting]);
    }
}

// The cells of single entries byte for byte: openers, closers, the fixed empty cells and the
// grey cells of the rearranged layout.
TEST_F(RegisterPrintoutTest, EntryCellsAreWrittenExactly) {
    // Cell openers and closers as written. L has two spaces before the font tag and L1 has one, L2
    // and C2 span two rows, and R is the colspan=5 remarks cell. Z closes with &nbsp; and Z0
    // closes without. empty0 and empty1 are the fixed empty cells with a bare &nbsp. G1 to G5 are
    // the grey variants, differing in spacing, rowspan, alignment and whether their &nbsp ends in
    // a semicolon.
    const QString L = "<td valign=top align=left>  <font size=1>", L1 = "<td valign=top align=left> <font size=1>",
                  C = "<td valign=top align=center><font size=1>",
                  L2 = "<td valign=top rowspan=2 align=left>  <font size=1>",
                  C2 = "<td valign=top rowspan=2 align=center><font size=1>",
                  R = "<td valign=top colspan=5 align=left><font size=1>", Z = "</font>&nbsp;</td>",
                  Z0 = "</font></td>";
    const QString empty0 = "<td valign=top align=center><font size=1>&nbsp</font>&nbsp;</td>";
    const QString empty1 = "<td valign=top rowspan=2 align=center><font size=1>&nbsp</font>&nbsp;</td>";
    const QString G1 = "<td valign=top align=left bgcolor=#C0C0C0> <font size=1>&nbsp;</font></td>",
                  G2 = "<td valign=top align=left bgcolor=#C0C0C0><font size=1>&nbsp</font></td>",
                  G3 = "<td valign=top rowspan=2 align=left bgcolor=#C0C0C0><font size=1>&nbsp</font></td>",
                  G4 = "<td valign=top rowspan=2 align=center bgcolor=#C0C0C0><font size=1>&nbsp</font></td>",
                  G5 = "<td valign=top rowspan=2 align=center bgcolor=#C0C0C0><font size=1>&nbsp;</font></td>";
    const QString client1 = "Kowalski &amp; Syn<br>Łódź Piotrkowska 12 3";
    // NULL street, house and flat leave three trailing blanks; client 3's empty flat leaves one.
    const QString client2 = "Nowak &lt;Anna&gt;<br>Kraków   ";
    const QString client3 = "&#1048;&#1074;&#1072;&#1085;&#1086;&#1074; &quot;Gęś&quot;<br>Gdańsk Długa 1 ";

    struct Case {
        // Each case selects one entry and gives everything the page holds after the column-number
        // row.
        int setting;
        QString condition;
        QString row;
    } cases[] = {
        {0, "AND Repertorium.numer=11",
         "<tr>" + L + "1" + Z0 + L + "11" + Z + L + "2026" + Z + C + date(3, 5) + Z + L + client1 + Z + L +
             "USC Berlin" + Z + L + "Akt urodzenia" + Z + L + "AU-12/2025" + Z + C + "12-01-2025" + Z + C +
             "niemiecki" + Z + L + "pieczęć &lt;nieczytelna&gt;" + Z + L + "polski" + Z +
             "<td valign=top align=left>  <font size=1>&nbsp;</td>" + L + "Sporządzenie i poświadczenie" + Z + C + "3" +
             Z + C + "2" + Z + C + date(3, 9) + Z + L + Z + L + Z + C + Z + empty0 + C + "150,5" + Z + C + Z + empty0 +
             "<td>&nbsp</td></tr>"},
        {1, "AND Repertorium.numer=13",
         "<tr>" + L2 + "1" + Z0 + L2 + "13" + Z + L2 + "2026" + Z + C2 + date(4, 10) + Z + L2 + client2 + Z + L + Z +
             L + Z + L + Z + C + Z + C + Z + L2 + Z + L2 + "Tłumaczenie ustne" + Z + C2 + Z + C2 + Z + empty1 + L2 +
             "Sąd Rejonowy" + Z + L2 + "rozprawa" + Z + C2 + "3" + Z + C2 + date(4, 11) + Z + C2 + Z + C2 + Z + empty1 +
             "</tr><tr>" + R + Z + "</tr>"},
        {2, "AND Repertorium.numer=13",
         "<tr>" + L2 + "1" + Z0 + L2 + "13" + Z + L2 + "2026" + Z + C2 + date(4, 10) + Z + L2 + client2 + Z + L2 +
             "Tłumaczenie ustne" + Z + L1 + "Sąd Rejonowy" + Z + L + "rozprawa" + Z + G1 + G1 + G2 + G3 + C2 + "3" + Z +
             G5 + C2 + date(4, 11) + Z + C2 + ",00" + Z + "</tr><tr>" + R + Z0 + "</tr>"},
        {2, "AND Repertorium.numer=14",
         "<tr>" + L2 + "1" + Z0 + L2 + "14" + Z + L2 + "2026" + Z + C2 + date(5, 20) + Z + L2 + client3 + Z + L2 +
             "Odmowa tłumaczenia" + Z + L1 + "konflikt interesów" + Z + G1 + G1 + G1 + G2 + G3 + G4 + G5 + C2 +
             date(5, 21) + Z + C2 + "0,00" + Z + "</tr><tr>" + R + Z0 + "</tr>"},
        {2, "AND Repertorium.numer=11",
         "<tr>" + L2 + "1" + Z0 + L2 + "11" + Z + L2 + "2026" + Z + C2 + date(3, 5) + Z + L2 + client1 + Z + L2 +
             "Sporządzenie i poświadczenie" + Z + L1 + "USC Berlin" + Z + L + "Akt urodzenia" + Z + L + "AU-12/2025" +
             Z + L + "12-01-2025" + Z + L + "niemiecki" + Z + L2 + "polski" + Z + C2 + "3" + Z + C2 + "2" + Z + C2 +
             date(3, 9) + Z + C2 + "150,50" + Z + "</tr><tr>" + R + "pieczęć &lt;nieczytelna&gt;" + Z0 + "</tr>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.setting).arg(c.condition).toStdString());
        regWriteInt("WydrukRepertorium", c.setting);
        openRegisterList(c.condition);
        preview();
        const QString text = outputText();
        // The number row is the last one ending in "</b></font></td></tr>". lastIndexOf matters
        // for layout 2, whose first header row also ends that way after Pobrane Wynagr.
        const qsizetype numbersEnd =
            text.lastIndexOf("</b></font></td></tr>") + QString("</b></font></td></tr>").size();
        EXPECT_EQ(text.mid(numbersEnd), c.row + "</table></body></html>");
    }
}

// The page is Windows-1250 and says so: a browser that reads the declared charset shows the
// Polish letters, the Cyrillic name through character references, and no stray byte.
TEST_F(RegisterPrintoutTest, PageIsWindows1250WithItsCharsetDeclared) {
    regWriteInt("WydrukRepertorium", 0);
    openRegisterList();
    preview();
    const QByteArray bytes = outputBytes();
    ASSERT_FALSE(bytes.isEmpty());

    // The charset is read from the meta tag as a browser would, decoding as Latin-1 first since
    // the tag itself is ASCII.
    static const QRegularExpression charset(QStringLiteral("<meta [^>]*charset=([\\w-]+)>"));
    const auto m = charset.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), "windows-1250");

    // The decoder is built from the declared name, so a misspelt charset fails isValid.
    QStringDecoder decoder(m.captured(1).toLatin1().constData());
    ASSERT_TRUE(decoder.isValid());
    const QString text = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    // Any decoded character from U+0080 to U+009F is reported as an undefined byte of the code
    // page.
    for (QChar c : text) EXPECT_FALSE(c.unicode() >= 0x80 && c.unicode() < 0xA0) << "undefined byte";
    EXPECT_FALSE(bytes.contains('\x1a')); // the encoder's mark for a lost character

    EXPECT_TRUE(
        bytes.contains("<title>REPERTORIUM T\xA3UMACZA PRZYSI\xCAG\xA3"
                       "EGO</title>")); // Ł Ę
    EXPECT_TRUE(
        bytes.contains("\xA3\xF3"
                       "d\x9F"));                                              // Łódź
    EXPECT_TRUE(bytes.contains("&#1048;&#1074;&#1072;&#1085;&#1086;&#1074;")); // Иванов
    const std::vector<Row> rows = parseRows(text);
    ASSERT_GE(rows.size(), 5u);
    // Row 4 is the first entry (number 14, client 3), and cell 4 is its client.
    EXPECT_EQ(rows[4][4].text, kClient3);
}

// Every character of the pages is written as the code page's own encoder writes it, one that the
// code page cannot hold as its numeric character reference: all of the Basic Multilingual
// Plane, a pair of surrogates and a lone one.
TEST(HtmlCodePage, EveryCharacterAsTheCodePageWritesIt) {
    // Expected bytes for one character: the code page's encoding when it has one, otherwise &#
    // plus the decimal code point and a semicolon, e.g. И becomes &#1048;. A fresh encoder per
    // character keeps one failure from affecting the next.
    const auto reference = [](const QString& one) {
        QStringEncoder encoder(reports::kHtmlCodePage);
        const QByteArray bytes = encoder.encode(one);
        return encoder.hasError() ? "&#" + QByteArray::number(one.toUcs4().value(0)) + ';' : bytes;
    };
    QString all;
    QByteArray expected;
    // Starts at 1, so there is no NUL. The surrogate range is skipped because lone surrogates are
    // tested separately below.
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const QString one{QChar(char16_t(c))};
        all += one;
        expected += reference(one);
    }
    // A surrogate pair is one code point and must give one reference, not two. A lone high
    // surrogate has no pair to join.
    for (const QString& odd : {QString::fromUcs4(U"\U0001F600"), QString(QChar(char16_t(0xD83D)))}) {
        all += odd;
        expected += reference(odd);
    }
    EXPECT_EQ(reports::toHtmlCodePage(all), expected);
    // A short mixed check: Polish letters as bytes, Cyrillic as references, and the blank between
    // them kept.
    EXPECT_EQ(reports::toHtmlCodePage(QStringLiteral("Łódź Иван")), QByteArray("\xA3\xF3"
                                                                               "d\x9F &#1048;&#1074;&#1072;&#1085;"));
}

TEST_F(RegisterPrintoutTest, DatabaseTextCannotChangeThePage) {
    // Puts markup, an ampersand and quotes in the remarks. Layout 2 gives the remarks their own
    // row, the sixth of the page.
    exec("UPDATE Repertorium SET DokumentUwagi='<script>alert(1)</script> & \"x\"' WHERE Numer=11");
    regWriteInt("WydrukRepertorium", 2);
    openRegisterList("AND Repertorium.numer=11");
    preview();
    const QString text = outputText();
    EXPECT_FALSE(text.contains("<script>"));
    EXPECT_TRUE(text.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot;"));
    const std::vector<Row> rows = parseRows(text);
    // Title, two header rows, number row, entry row and remarks row. The remarks cell must read
    // back as the exact database text.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5][0].text, "<script>alert(1)</script> & \"x\"");
}

TEST_F(RegisterPrintoutTest, PreviewAndPrintHandThePageToTheShell) {
    struct Case {
        // A pointer to the fixture's preview or print member, called through this below.
        void (RegisterPrintoutTest::*command)();
        const char* verb;
        int showMode;
    } cases[] = {{&RegisterPrintoutTest::preview, "open", platform::SW_RESTORE},
                 {&RegisterPrintoutTest::print, "print", platform::SW_SHOWNORMAL}};
    // Layout 1, so the title's colspan=22 marks a page from this build.
    regWriteInt("WydrukRepertorium", 1);
    openRegisterList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        shell->calls.clear();
        // Removing the file first means the content checked below was written by this command.
        QFile::remove(outputPath());
        (this->*c.command)();
        ASSERT_EQ(shell->calls.size(), 1u);
        EXPECT_EQ(shell->calls[0].verb, c.verb);
        EXPECT_EQ(shell->calls[0].file, outputPath());
        EXPECT_EQ(shell->calls[0].parameters, "");
        EXPECT_EQ(shell->calls[0].folder, programFolder);
        EXPECT_EQ(shell->calls[0].showMode, c.showMode);
        EXPECT_TRUE(outputText().contains("<td colspan=22>")); // built before it was handed on
        EXPECT_TRUE(messages->boxes.empty());
    }
}

// A layout setting that is none of the three builds nothing, and the page an earlier build left
// is not shown or printed as if it were current.
TEST_F(RegisterPrintoutTest, UnknownLayoutBuildsNothingAndHandsNothingOn) {
    openRegisterList();
    // 3 and -1 lie just above and below the three known settings. An old file is written each
    // time, and both commands must leave it untouched, with no shell call and no box.
    for (int setting : {3, -1}) {
        SCOPED_TRACE(setting);
        regWriteInt("WydrukRepertorium", setting);
        QFile old(outputPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old page");
        old.close();
        preview();
        print();
        EXPECT_EQ(outputBytes(), QByteArray("old page"));
        EXPECT_TRUE(shell->calls.empty());
        EXPECT_TRUE(messages->boxes.empty());
    }
}

TEST_F(RegisterPrintoutTest, MissingLayoutSettingEndsWithTheErrorBox) {
    {
        // Deletes the setting from the key the program reads it from. This runs in its own block,
        // so the registry object is gone before the command runs.
        platform::TRegistry reg;
        reg.OpenKey("SOFTWARE\\MorvenWare\\Travenko", false);
        reg.DeleteValue("WydrukRepertorium");
    }
    openRegisterList();
    preview();
    // Exactly one error reaches the box through guarded, and neither a file nor a shell call
    // follows.
    EXPECT_EQ(messages->errors().size(), 1);
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_FALSE(QFile::exists(outputPath()));
}

// A build that fails shows the "File Error" box; a page that could not be written is neither
// shown nor printed.
TEST_F(RegisterPrintoutTest, FailedBuildShowsFileErrorAndHandsNothingOn) {
    // Unlike the box that guarded shows, the File Error box is not flagged as an error. The lambda
    // clears both records so each stage counts only its own box and calls.
    auto expectFileError = [this](const char* verb) {
        SCOPED_TRACE(verb);
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].text, "Nie mogę wykonac operacji: Open, Seek, Read, Close.");
        EXPECT_EQ(messages->boxes[0].caption, "File Error");
        EXPECT_EQ(messages->boxes[0].flags, platform::MB_OKCANCEL);
        EXPECT_FALSE(messages->boxes[0].isError);
        EXPECT_TRUE(shell->calls.empty());
        messages->clearRecord();
        shell->calls.clear();
    };
    regWriteInt("WydrukRepertorium", 0);
    openRegisterList();

    // The file cannot be created: a folder stands at its path.
    {
        SCOPED_TRACE("folder at the path");
        // A folder at the file's path keeps the file from being created. Preview and print must
        // both report it and hand nothing on.
        ASSERT_TRUE(QDir().mkdir(outputPath()));
        preview();
        expectFileError("open");
        print();
        expectFileError("print");
        ASSERT_TRUE(QDir().rmdir(outputPath()));
    }
    // A row cannot be read: the list lacks columns of the printout. What was written stays.
    {
        SCOPED_TRACE("row cannot be read");
        main->QRepertorium->Close();
        main->QRepertorium->SQL.Clear();
        // A list of only Numer and Rok lacks the printout's columns, so the first entry cannot be
        // read after the head is written.
        main->QRepertorium->SQL.Add("SELECT Numer, Rok FROM Repertorium WHERE Rodzaj>0");
        main->QRepertorium->Open();
        messages->clearRecord(); // what the register page makes of such a list is not ours
        preview();
        expectFileError("open");
        const QString text = outputText();
        EXPECT_TRUE(text.startsWith("<html><head>"));
        // The file ends with layout 0's number row, whose last cell is 25: head and headers stay,
        // with no entry and no closing tags.
        EXPECT_TRUE(text.endsWith("<td align=center><font size=1><b>25</b></font></td></tr>"));
        // Restores the full list for the next stage.
        openRegisterList();
    }
    // A piece cannot be written: the file may not grow past 1000 bytes.
    {
        SCOPED_TRACE("piece cannot be written");
        // RLIMIT_FSIZE caps the size the process may write a file to. SIGXFSZ is ignored so that a
        // write past 1000 bytes returns an error instead of ending the test process.
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        limited.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        print();
        // Limit and signal are restored before the checks, so those checks and any later test run
        // under normal limits.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldSignal);
        expectFileError("print");
        // Exactly 1000 bytes: what fit under the limit stays in the file.
        EXPECT_EQ(outputBytes().size(), 1000);
    }
}

TEST_F(RegisterPrintoutTest, PrintoutLeavesTheListOnItsLastRow) {
    regWriteInt("WydrukRepertorium", 0);
    openRegisterList();
    // Starts on row 1, so ending on row 3 (the last of four, counted from 0) shows that the
    // printout moved the list. The grid's current row must follow it.
    main->QRepertorium->SetRecNo(1);
    print();
    EXPECT_EQ(main->QRepertorium->RecNo(), 3);
    EXPECT_EQ(main->GRepertorium->currentIndex().row(), 3);
}

} // namespace

// Through the program's own list: the year the program starts with, then a register number
// typed into the register page's quick filter.
class RegisterPrintoutThroughListTest : public RegisterPrintoutTest {};

TEST_F(RegisterPrintoutThroughListTest, PrintsTheListAsTheUsersSearchLeftIt) {
    // There is no openRegisterList here, so the list is the one the program opened at start, with
    // its start year. Typing 13 into RNumer narrows it to entry 13, which the printout then
    // numbers Lp. 1.
    regWriteInt("WydrukRepertorium", 0);
    // Reads Lp. and Numer from each row after the four header rows. Layout 0 has no remarks rows,
    // so every such row is an entry.
    auto numbersPrinted = [this] {
        QStringList out;
        const std::vector<Row> rows = parseRows(outputText());
        for (size_t r = 4; r < rows.size(); ++r) out << rows[r][0].text + ":" + rows[r][1].text;
        return out;
    };
    preview();
    EXPECT_EQ(numbersPrinted(), (QStringList{"1:14", "2:13", "3:12", "4:11"}));

    QTest::keyClicks(main->RNumer, "13");
    preview();
    EXPECT_EQ(numbersPrinted(), QStringList{"1:13"});
    EXPECT_TRUE(messages->boxes.empty());
}

// A search that fails leaves the register list closed: the printout then has no rows to read,
// which is a failed build (the "File Error" box), not an empty register handed to the shell.
TEST_F(RegisterPrintoutThroughListTest, AfterAFailedSearchThePrintoutFailsAndNothingIsHandedOn) {
    regWriteInt("WydrukRepertorium", 0);
    // With Kategoria renamed, the search that typing into RNumer starts cannot run. The asserts
    // confirm the list is closed and an error was reported.
    exec("ALTER TABLE Kategoria RENAME TO Kategoria_stara");
    QTest::keyClicks(main->RNumer, "13");
    ASSERT_FALSE(main->QRepertorium->Active());
    ASSERT_FALSE(messages->errors().isEmpty());
    for (const char* verb : {"open", "print"}) {
        SCOPED_TRACE(verb);
        messages->clearRecord();
        if (QString::fromLatin1(verb) == "open") preview();
        else print();
        ASSERT_EQ(messages->boxes.size(), 1u);
        EXPECT_EQ(messages->boxes[0].text, "Nie mogę wykonac operacji: Open, Seek, Read, Close.");
        EXPECT_EQ(messages->boxes[0].caption, "File Error");
        EXPECT_TRUE(shell->calls.empty());
        // Neither command may leave a complete page behind.
        EXPECT_FALSE(outputText().contains("</table>"));
    }
}

namespace {

// One word of pdftotext's bbox output: its text and its right edge.
struct PdfWord {
    QString text;
    double xMax = 0;
};

} // namespace

// Printed through Qt's print support (the print dialog answered with a PDF file), each layout
// comes out on landscape pages with every column inside the page and its Polish letters whole,
// while the page itself stays byte for byte as it was written.
TEST_F(RegisterPrintoutTest, PrintedPageHoldsEveryColumnInLandscape) {
    // Each layout is printed through printToPdf, which answers the next print dialog with a PDF.
    // Exactly one dialog must appear, and its counter is reset per layout.
    for (const LayoutCase& lc : kLayouts) {
        SCOPED_TRACE(lc.setting);
        regWriteInt("WydrukRepertorium", lc.setting);
        openRegisterList();
        preview();
        const QByteArray written = outputBytes();
        const QString pdf = programFolder + QStringLiteral("wydruk-%1.pdf").arg(lc.setting);
        messages->printToPdf(pdf);
        ASSERT_TRUE(platform::printHtmlFile(outputPath()));
        EXPECT_EQ(messages->printDialogs, 1);
        messages->printDialogs = 0;
        // Printing reads the file without rewriting it.
        EXPECT_EQ(outputBytes(), written);

        // pdfinfo gives the page count and size; the expectation is one page, wider than high.
        const QString info = popplerOutput("pdfinfo", {pdf});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo could not read " << pdf.toStdString();
        const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        ASSERT_TRUE(pages.hasMatch());
        EXPECT_EQ(pages.captured(1).toInt(), 1);
        const auto size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
        ASSERT_TRUE(size.hasMatch());
        const double width = size.captured(1).toDouble();
        EXPECT_GT(width, size.captured(2).toDouble()) << "landscape";

        // pdftotext -bbox gives each word with its box. No word may end beyond the page width, the
        // last column's number must be printed, and the title word must come out whole.
        const QString bbox = popplerOutput("pdftotext", {"-bbox", pdf, "-"});
        std::vector<PdfWord> words;
        static const QRegularExpression word(
            "<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
            "yMax=\"[\\d.]+\">([^<]*)</word>");
        for (auto it = word.globalMatch(bbox); it.hasNext();) {
            const auto m = it.next();
            words.push_back({decodeEntities(m.captured(2)), m.captured(1).toDouble()});
        }
        ASSERT_FALSE(words.empty());
        const QString lastColumn = QString::number(lc.columns);
        bool lastColumnSeen = false, titleSeen = false;
        for (const PdfWord& w : words) {
            EXPECT_LE(w.xMax, width) << w.text.toStdString();
            lastColumnSeen = lastColumnSeen || w.text == lastColumn;
            titleSeen = titleSeen || w.text == QStringLiteral("TŁUMACZA");
        }
        EXPECT_TRUE(lastColumnSeen) << "the number of the last column, " << lc.columns;
        EXPECT_TRUE(titleSeen);
    }
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

// On paper the printed register reads as the page does in a browser: the fixed empty cells
// and the grey cells written with a bare "&nbsp" print blank, no word of a narrow column is
// broken inside (every word of the printed text is a word of the page) and the pages stay
// landscape on A4, the file keeping its bytes.
TEST_F(RegisterPrintoutTest, PrintedRegisterReadsWordForWordAsThePage) {
    for (const LayoutCase& lc : kLayouts) {
        SCOPED_TRACE(lc.setting);
        regWriteInt("WydrukRepertorium", lc.setting);
        openRegisterList();
        preview();
        const QByteArray written = outputBytes();
        // The bare entity (no semicolon) is the case that printing must still show as blank.
        ASSERT_TRUE(written.contains("&nbsp<")) << "the page holds the bare entity";
        const QString pdf = programFolder + QStringLiteral("slowa-%1.pdf").arg(lc.setting);
        messages->printToPdf(pdf);
        ASSERT_TRUE(platform::printHtmlFile(outputPath()));
        EXPECT_EQ(outputBytes(), written);

        const testsupport::PrintedPdf printed = testsupport::readPdf(pdf);
        ASSERT_TRUE(printed.read) << "poppler could not read " << pdf.toStdString();
        EXPECT_GT(printed.width, printed.height) << "landscape";
        // A4's long side is about 841.9 points, so this width means A4 in landscape.
        EXPECT_NEAR(printed.width, 841.9, 1.0) << "A4";
        EXPECT_FALSE(printed.text.contains("nbsp")) << printed.text.toStdString();
        // Every printed word must be a word of the page, so no word is split across lines inside a
        // narrow column.
        EXPECT_EQ(testsupport::wordsNotOnPage(printed, written).join(" ").toStdString(), "");
        for (const char* whole : {"Tłumaczenie", "Sporządzenie", "poświadczenie", "Piotrkowska"})
            EXPECT_TRUE(printed.words.contains(QString::fromUtf8(whole))) << whole;
    }
    // No unexpected message may arise during any of the prints.
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}
