#include "orders/OrderDialogParts.h"

#include <QLocale>

namespace orders {

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    d->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace orders
