#pragma once
// The fixture of the exchange tests: the order fixture's installation, the translator's agent
// particulars, and an order 7/2026 of a client with Polish letters and a multi-line remark,
// with two written entries, one oral entry, their documents and the order's attachments
// folder. Helpers read a 7-Zip archive with the real 7zz.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include "orders/OrdersFixture.h"

namespace exchangetest {

class ExchangeFixture : public orderstest::OrdersFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and enters the test data; the lists are refreshed.
    void startWithOrders();
    // The test data alone (the program already started).
    void seedOrders();

    // The names in a 7-Zip archive, sorted ("" entries left out); {"(not an archive)"} when
    // 7zz cannot read it.
    static QStringList archiveNames(const QString& archive);
    // One file of an archive, as 7zz extracts it.
    static QByteArray extracted(const QString& archive, const QString& name);
    // The plain and hidden files of a folder, sorted.
    static QStringList filesIn(const QString& folder);
    // An executable shell script.
    void writeScript(const QString& path, const QByteArray& body);
    // The bytes of a file beside the tests (tests/exchange/expected/...).
    static QByteArray expected(const QString& name);

    int idZlecenia = 40;    // order 7/2026 of the client Żółkiewska, folder `folder`
    int idDrugiego = 41;    // order 8/2026 of Kowalski, no entries, folder `folderDrugiego`
    QString folder;         // Data/2026/Z-7-2026
    QString folderDrugiego; // Data/2026/Z-8-2026
};

} // namespace exchangetest
