// A setting that cannot be written (the registry's folder read-only, a full disk) never stops
// an order command: the user is told once (until a write reaches the file again), in Polish and
// naming the file, and the order is stored with its documents.
#include <gtest/gtest.h>
#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <optional>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "platform/Registry.h"
#include "support/FailingDisk.h"

using orderstest::DocumentInput;
using orderstest::OrdersFixture;

namespace {

class UnwritableSettingsTest : public OrdersFixture {
protected:
    // The one warning a command may give, and nothing else.
    void expectOneWarningNamingTheRegistry() {
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        ASSERT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n---\n").toStdString();
        const auto& box = messages->boxes[0];
        EXPECT_EQ(box.caption, "Uwaga");
        EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONWARNING);
        EXPECT_TRUE(box.text.startsWith(
            QStringLiteral("Nie można zapisać ustawień programu w pliku %1.\nPolecenie jest wykonywane dalej")
                .arg(platform::registryFilePath())))
            << box.text.toStdString();
        EXPECT_FALSE(box.text.contains("Failed")) << box.text.toStdString();
    }
    QString documentsOf(const QString& orderWhere) {
        return scalar(
            "SELECT group_concat(DokumentOznaczenie, ' ') FROM Repertorium WHERE Id_Zlecenie IN "
            "(SELECT Id_Zlecenie FROM Zlecenie WHERE " +
            orderWhere + ")");
    }
};

TEST_F(UnwritableSettingsTest, OrdersAreStoredWithTheirDocumentsAndTheUserIsToldOnce) {
    startSeeded();
    const QString registryFolder = QFileInfo(platform::registryFilePath()).absolutePath();
    regWriteInt("Wycena", 0);
    const QByteArray registryBefore = readFile(platform::registryFilePath());
    DocumentInput priced; // the pricing switch goes down in the dialog: one more write
    priced.priced = true;
    priced.strony = "2";
    priced.stawka = "30";
    const struct {
        const char* road;
        std::function<void()> run;
        const char* orderWhere;
        const char* documents;
    } roads[] = {
        {"written order, two documents added in its dialog",
         [&] {
             newOrder([&](TZlecenie* z) {
                 pickClient(z, "Kow");
                 DocumentInput first;
                 first.oznaczenie = "PIERWSZY";
                 addDocument(z, first);
                 priced.oznaczenie = "DRUGI";
                 addDocument(z, priced);
                 z->SpeedButton7->click();
             });
         },
         "Numer=1", "PIERWSZY DRUGI"},
        {"one-document order",
         [&] {
             messages->expectModal("TZlecenie1", [&](QDialog* d) {
                 auto* z = static_cast<TZlecenie1*>(d);
                 pickClient(z->SpeedButton3, "Kow");
                 priced.oznaczenie = "JEDEN";
                 fillDocument(z, priced);
                 z->ZlecenieDodaj->click();
             });
             main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();
         },
         "Numer=2", "JEDEN"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // A write that reaches the file: its next failure is told again.
        regWriteInt("Wycena", 0);
        messages->clearRecord();
        {
            const testsupport::ReadOnlyFolder readOnly(registryFolder);
            if (!readOnly.ok()) GTEST_SKIP() << "no folder can be made read-only here";
            r.run();
        }
        expectOneWarningNamingTheRegistry();
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
        EXPECT_EQ(documentsOf(r.orderWhere), r.documents);
        EXPECT_EQ(scalar(QStringLiteral("SELECT REC_TMP FROM Zlecenie WHERE ") + r.orderWhere), "0");
    }
    // The registry file is as it was: nothing half written.
    EXPECT_EQ(readFile(platform::registryFilePath()), registryBefore);
}

} // namespace
