#pragma once
// The integer Tag of a control, kept as a dynamic property: guards and answers that the
// program's windows carry on their controls (the settings page while it loads, a quick-filter
// edit while a search writes it back, the answer of the date-range dialog).
#include <QObject>
#include <QVariant>

namespace platform {

inline int tag(const QObject* o) { return o ? o->property("Tag").toInt() : 0; }
inline void setTag(QObject* o, int value) {
    if (o) o->setProperty("Tag", value);
}

} // namespace platform
