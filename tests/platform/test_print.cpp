// The program's own pages printed through Qt's print support (the print dialog answered with
// a PDF file) and read back from the PDF: bills and invoices, as the billing dialog writes
// them, come out on portrait sheets, fitted to the paper, reading as a browser shows them, with
// the room a browser gives every cell between its text and its ruled lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Services.h"
#include "platform/Shell.h"
#include "support/PrintedPage.h"
#include "support/ScriptedMessages.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const kForms[] = {"rachunek_pisemne.htm", "faktura_pisemne.htm", "rachunek_ustne.htm", "faktura_ustne.htm"};

// The documents exactly as the billing dialog writes them (checked byte for byte there).
QByteArray form(const char* name) {
    return bytesOf(QStringLiteral(TRAVENKO_SOURCE_DIR "/tests/billing/expected/") + QString::fromLatin1(name));
}

class PrintedForms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        auto owned = std::make_unique<testsupport::ScriptedMessages>();
        messages = owned.get();
        platform::Services::setMessages(std::move(owned));
    }
    void TearDown() override { platform::Services::reset(); }

    // Prints `page`, written as `name`, through the print dialog answered with a PDF file; the
    // PDF's path, "" when nothing was printed or the page's file changed.
    QString printedToPdf(const QString& name, const QByteArray& page) {
        const QString file = work.filePath(name);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return QString();
        f.write(page);
        f.close();
        const QString pdf = file + ".pdf";
        messages->printToPdf(pdf);
        if (!platform::printHtmlFile(file) || bytesOf(file) != page) return QString();
        return pdf;
    }

    QTemporaryDir work;
    testsupport::ScriptedMessages* messages = nullptr;
};

TEST_F(PrintedForms, BillsAndInvoicesPrintPortraitAndReadAsThePage) {
    for (const char* name : kForms) {
        SCOPED_TRACE(name);
        const QByteArray page = form(name);
        ASSERT_FALSE(page.isEmpty());
        ASSERT_TRUE(page.contains("<td>&nbsp</td>"));
        // Printed, and the page's file left as it was.
        const QString pdf = printedToPdf(QString::fromLatin1(name), page);
        ASSERT_FALSE(pdf.isEmpty());
        const testsupport::PrintedPdf printed = testsupport::readPdf(pdf);
        ASSERT_TRUE(printed.read) << "poppler could not read " << pdf.toStdString();
        EXPECT_EQ(printed.pages, 1);
        EXPECT_LT(printed.width, printed.height) << "portrait";
        EXPECT_NEAR(printed.width, 595.3, 1.0) << "A4";
        EXPECT_FALSE(printed.text.contains("nbsp")) << printed.text.toStdString();
        EXPECT_EQ(testsupport::wordsNotOnPage(printed, page).join(" ").toStdString(), "");
        EXPECT_TRUE(printed.text.contains(QStringLiteral("Sposób zapłaty:")));
        EXPECT_TRUE(printed.text.contains(QStringLiteral("Podpis Kupującego")));
    }
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

// In a browser every cell of a table whose tag gives no cellpadding has a pixel of room on each
// side; on paper likewise no letter of a bill or an invoice ("Lp.", "1", "Tłumaczenie", "zł" at
// the right edge of the prices) stands against a cell's ruled line or is cut by it.
TEST_F(PrintedForms, NoLetterOfABillOrAnInvoiceTouchesARuledLine) {
    for (const char* name : kForms) {
        SCOPED_TRACE(name);
        const QByteArray page = form(name);
        ASSERT_FALSE(page.contains("cellpadding"));
        const QString pdf = printedToPdf(QString::fromLatin1(name), page);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(testsupport::wordsOnRuledLines(pdf).join(", ").toStdString(), "");
    }
}

// A table that gives its cellpadding is printed with it, as a browser shows it: with
// cellpadding=0 the text stands against the lines, beside a table that gives none.
TEST_F(PrintedForms, ATableWithCellpaddingZeroPrintsAsItSays) {
    const QByteArray page =
        "<html><body><table border=1 cellspacing=0 cellpadding=0><tr><td>Ciasno</td><td>1</td></tr></table>"
        "<p>&nbsp;</p><table border=1 cellspacing=0><tr><td>Luzno</td><td>2</td></tr></table></body></html>";
    const QString pdf = printedToPdf("tabele.htm", page);
    ASSERT_FALSE(pdf.isEmpty());
    QStringList against;
    for (const QString& w : testsupport::wordsOnRuledLines(pdf)) against << w.section(' ', 0, 0);
    EXPECT_EQ(against.join(", ").toStdString(), "Ciasno, 1");
}

} // namespace
