// The order tests' fixture, built into this test program as well: the exchange tests start
// from the same installation and enter orders the same way.
#include "orders/OrdersFixture.cpp"
