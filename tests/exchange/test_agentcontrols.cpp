// How the agent's order dialog is put together, against its stored table
// (tests/exchange/expected/TAgentNoweZlecenie.txt).
#include <gtest/gtest.h>
#include "exchange/UAgentNoweZlecenie.h"
#include "orders/ControlTable.h"

TEST(AgentDialogControls, TheDialogIsLaidOutAsItsTableSays) {
    TAgentNoweZlecenie dialog;
    const QString actual = orderstest::controlTable(&dialog);
    EXPECT_EQ(actual, orderstest::storedControlTable(QStringLiteral("exchange"),
                                                     QStringLiteral("TAgentNoweZlecenie.txt"), actual));
}
