#pragma once
// A dialog's controls as a table of text, one line a control or layout: its layout position
// (grid cell and span, or box place and stretch), class, objectName, caption or text, and the
// states a user sees (read-only, hidden, disabled, checkable, bold, fixed width, focus
// policy); then the tab order of the named controls. Comparing it with a stored table pins
// how a dialog is put together.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>

namespace orderstest {

inline QString describeWidget(const QWidget* w) {
    QStringList parts{QString::fromLatin1(w->metaObject()->className())};
    if (!w->objectName().isEmpty()) parts << QStringLiteral("#") + w->objectName();
    auto quoted = [](const QString& s) { return QStringLiteral("'") + s + QStringLiteral("'"); };
    if (auto* l = qobject_cast<const QLabel*>(w)) parts << quoted(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        parts << quoted(b->text());
        if (b->isCheckable()) parts << (b->isChecked() ? QStringLiteral("checked") : QStringLiteral("checkable"));
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        parts << quoted(e->text());
        if (e->isReadOnly()) parts << QStringLiteral("read-only");
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) parts << quoted(g->title());
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        parts << QStringLiteral("[") + items.join(QStringLiteral("|")) + QStringLiteral("]")
              << QStringLiteral("current=%1").arg(c->currentIndex());
        if (c->isEditable()) parts << QStringLiteral("editable");
    }
    if (auto* d = qobject_cast<const QDateEdit*>(w))
        parts << quoted(d->displayFormat()) << d->locale().name()
              << (d->calendarPopup() ? QStringLiteral("popup") : QStringLiteral("no-popup"));
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) {
        QStringList header;
        for (int i = 0; i < t->columnCount(); ++i) header << t->headerItem()->text(i);
        parts << QStringLiteral("columns[") + header.join(QStringLiteral("|")) + QStringLiteral("]")
              << QStringLiteral("sel=%1/%2").arg(int(t->selectionMode())).arg(int(t->selectionBehavior()))
              << QStringLiteral("edit=%1").arg(int(t->editTriggers()))
              << (t->rootIsDecorated() ? QStringLiteral("decorated") : QStringLiteral("flat"));
    }
    if (!w->toolTip().isEmpty()) parts << QStringLiteral("tip=") + quoted(w->toolTip());
    if (w->isHidden()) parts << QStringLiteral("hidden");
    if (!w->isEnabled()) parts << QStringLiteral("disabled");
    if (w->font().bold()) parts << QStringLiteral("bold");
    if (w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth())
        parts << QStringLiteral("width=%1").arg(w->minimumWidth());
    parts << QStringLiteral("focus=%1").arg(int(w->focusPolicy()));
    return parts.join(QLatin1Char(' '));
}

// The controls whose own children are their inner parts, not controls of the dialog.
inline bool isLeafControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLabel*>(w);
}

inline void describeLayout(const QLayout* layout, const QString& indent, QStringList& out);

inline void describeItem(QLayoutItem* item, const QString& place, const QString& indent, QStringList& out) {
    if (QWidget* w = item->widget()) {
        QString line = indent + place + QLatin1Char(' ') + describeWidget(w);
        if (item->alignment()) line += QStringLiteral(" align=%1").arg(int(item->alignment()));
        out << line;
        if (!isLeafControl(w) && w->layout()) describeLayout(w->layout(), indent + QStringLiteral("  "), out);
    } else if (QLayout* l = item->layout()) {
        out << indent + place + QLatin1Char(' ') + QString::fromLatin1(l->metaObject()->className());
        describeLayout(l, indent + QStringLiteral("  "), out);
    } else if (item->spacerItem()) {
        out << indent + place + QStringLiteral(" stretch");
    }
}

inline void describeLayout(const QLayout* layout, const QString& indent, QStringList& out) {
    if (auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            describeItem(grid->itemAt(i), QStringLiteral("(%1,%2 %3x%4)").arg(row).arg(column).arg(rows).arg(columns),
                         indent, out);
        }
        return;
    }
    auto* box = qobject_cast<const QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        describeItem(layout->itemAt(i),
                     box ? QStringLiteral("[%1 s%2]").arg(i).arg(box->stretch(i)) : QStringLiteral("[%1]").arg(i),
                     indent, out);
}

// The table of `dialog`: its title and size, its layout tree and its tab order.
inline QString controlTable(QDialog* dialog) {
    QStringList out{QString::fromLatin1(dialog->metaObject()->className()) + QStringLiteral(" #") +
                    dialog->objectName() + QStringLiteral(" '") + dialog->windowTitle() +
                    QStringLiteral("' %1x%2").arg(dialog->width()).arg(dialog->height()) +
                    (dialog->isModal() ? QStringLiteral(" modal") : QString())};
    if (dialog->layout()) describeLayout(dialog->layout(), QString(), out);
    QStringList tabs;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) tabs << w->objectName();
    out << QStringLiteral("tab order: ") + tabs.join(QLatin1Char(' '));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The stored table of `name` from tests/<folder>/expected/; "" when there is none. The
// actual table is written beside the test program, for a look when they differ.
inline QString storedControlTable(const QString& folder, const QString& name, const QString& actual) {
    QFile out(QDir::currentPath() + QStringLiteral("/") + name + QStringLiteral(".actual"));
    if (out.open(QIODevice::WriteOnly)) out.write(actual.toUtf8());
    QFile f(QStringLiteral(TRAVENKO_SOURCE_DIR "/tests/") + folder + QStringLiteral("/expected/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace orderstest
