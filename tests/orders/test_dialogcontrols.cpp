// How the order dialogs are put together: every control's place, caption, name and state, and
// the tab order, each dialog against its stored table (tests/orders/expected/<dialog>.txt).
#include <gtest/gtest.h>
#include <QDialog>
#include <functional>
#include <memory>
#include "ControlTable.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZamykanie.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZlecenieZmien.h"

namespace {

// Pairs the name of a dialog's stored control table with a factory that builds a fresh instance of
// that dialog.
struct DialogCase {
    const char* table;
    std::function<QDialog*()> make;
};

TEST(OrderDialogControls, EachDialogIsLaidOutAsItsTableSays) {
    // One row per order dialog; adding a dialog needs both a row here and its table under the
    // orders expected directory.
    const DialogCase cases[] = {
        {"TZlecenie.txt", [] { return new TZlecenie; }},
        {"TZlecenie1.txt", [] { return new TZlecenie1; }},
        {"TZlecenieUstne.txt", [] { return new TZlecenieUstne; }},
        {"TOdmowaZlecenia.txt", [] { return new TOdmowaZlecenia; }},
        {"TZlecenieZmien.txt", [] { return new TZlecenieZmien; }},
        {"TDokumentDodaj.txt", [] { return new TDokumentDodaj; }},
        {"TZakoncz.txt", [] { return new TZakoncz; }},
    };
    for (const DialogCase& c : cases) {
        // The dialog is owned here and destroyed at the end of each pass, so no instance outlives
        // its comparison.
        const std::unique_ptr<QDialog> dialog(c.make());
        // The dialog is built but never shown: its control table is read straight from the freshly
        // made widget tree.
        const QString actual = orderstest::controlTable(dialog.get());
        // The table file name is streamed into the failure message so a mismatch names the dialog
        // it came from.
        EXPECT_EQ(actual,
                  orderstest::storedControlTable(QStringLiteral("orders"), QString::fromLatin1(c.table), actual))
            << c.table;
    }
}

} // namespace
