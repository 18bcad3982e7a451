/*
 * Small helpers for the exchange file lists. One builds an order's folder path from a base path,
 * an order number and a year. One makes push buttons that never take focus or act as the dialog
 * default. FocusHandlers is an event filter that runs one callback when a watched widget gains
 * focus and another when it loses it.
 */
#include "exchange/FileList.h"

#include <QFocusEvent>
#include <QPushButton>
#include "platform/Handlers.h"

namespace exchange {

// Plain concatenation, so path must already end with a separator: "/srv/", "7", "23" gives
// "/srv/Data/23/Z-7-23".
QString orderFolder(const QString& path, const QString& numer, const QString& rok) {
    return path + QStringLiteral("Data/") + rok + QStringLiteral("/Z-") + numer + QStringLiteral("-") + rok;
}

QPushButton* listButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so Enter in the dialog does not press it; NoFocus keeps focus on the list,
    // so a click on the button does not trigger the list's leave handler.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

FocusHandlers::FocusHandlers(QWidget* watched, std::function<void()> enter, std::function<void()> leave)
    : QObject(watched), m_enter(std::move(enter)), m_leave(std::move(leave)) {
    watched->installEventFilter(this);
}

bool FocusHandlers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        platform::guarded(m_enter);
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost because another window became active, or because a popup opened, is not
        // treated as leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) platform::guarded(m_leave);
    }
    // The base result (false) is returned, so the focus events still reach the widget itself.
    return QObject::eventFilter(watched, event);
}

} // namespace exchange
