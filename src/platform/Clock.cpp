/*
 * Returns the pinned time while setClock holds a valid value and the system clock otherwise;
 * Date() derives from Now().
 */
#include "platform/Clock.h"

namespace platform {

namespace {
QDateTime& fixedClock() {
    static QDateTime t;
    return t;
}
} // namespace

QDateTime Now() { return fixedClock().isValid() ? fixedClock() : QDateTime::currentDateTime(); }
QDate Date() { return Now().date(); }
void setClock(const QDateTime& fixed) { fixedClock() = fixed; }

} // namespace platform
