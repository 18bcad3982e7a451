// The program's own pages printed through Qt's print support (the print dialog answered with
// a PDF file) and read back from the PDF: bills and invoices, as the billing dialog writes
// them, come out on portrait sheets, fitted to the paper, reading as a browser shows them.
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

TEST(PrintedForms, BillsAndInvoicesPrintPortraitAndReadAsThePage) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    auto owned = std::make_unique<testsupport::ScriptedMessages>();
    testsupport::ScriptedMessages* messages = owned.get();
    platform::Services::setMessages(std::move(owned));
    for (const char* name :
         {"rachunek_pisemne.htm", "faktura_pisemne.htm", "rachunek_ustne.htm", "faktura_ustne.htm"}) {
        SCOPED_TRACE(name);
        // The documents exactly as the billing dialog writes them (checked byte for byte there).
        const QByteArray page = bytesOf(QStringLiteral(TRAVENKO_SOURCE_DIR "/tests/billing/expected/") + name);
        ASSERT_FALSE(page.isEmpty());
        ASSERT_TRUE(page.contains("<td>&nbsp</td>"));
        const QString file = work.filePath(QString::fromLatin1(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(page);
        f.close();

        const QString pdf = file + ".pdf";
        messages->printToPdf(pdf);
        ASSERT_TRUE(platform::printHtmlFile(file));
        EXPECT_EQ(bytesOf(file), page);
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
    platform::Services::reset();
}

} // namespace
