#pragma once
// Today and now, read through one function that tests can set.
#include <QDate>
#include <QDateTime>

namespace platform {

QDateTime Now();
QDate Date(); // today
// Pins the clock (tests); an invalid value goes back to the system clock.
void setClock(const QDateTime& fixed);

} // namespace platform
