#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// What the window manager adds around a window that is not shown yet: a title bar and borders.
QSize frameAllowance(const QWidget* window) {
    if (window->isVisible()) {
        const QSize extra = window->frameGeometry().size() - window->geometry().size();
        if (extra.width() > 0 || extra.height() > 0) return extra;
    }
    return QSize(8, 32);
}

const char* const kScrolled = "travenkoScrolledToFit";

} // namespace

QRect availableArea(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

void keepInsideArea(QWidget* window, const QRect& area) {
    if (!window || area.isEmpty()) return;
    const QSize frame = frameAllowance(window);
    const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));
    QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        size = size.boundedTo(room);
        if (window->minimumWidth() > size.width() || window->minimumHeight() > size.height())
            window->setMinimumSize(window->minimumSize().boundedTo(size));
        window->resize(size);
    }
    QPoint pos = window->pos(); // the frame's top-left corner
    pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width() - frame.width())));
    pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height())));
    if (pos != window->pos()) window->move(pos);
}

void fitToArea(QWidget* window, const QRect& area) {
    if (!window || area.isEmpty()) return;
    const QSize frame = frameAllowance(window);
    const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));
    QLayout* layout = window->layout();
    if (layout) layout->activate();
    const QSize needed = window->size().expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    const bool tooLarge = needed.width() > room.width() || needed.height() > room.height();
    if (tooLarge && layout && !window->property(kScrolled).toBool()) {
        // The window's own layout, with every control in it, moves onto a page inside a
        // scroll area; the window keeps its name, its title and its controls.
        const QSize designed = needed;
        auto* page = new QWidget;
        page->setObjectName(window->objectName() + QStringLiteral("_Strona"));
        page->setLayout(layout);
        auto* scroll = new QScrollArea(window);
        scroll->setObjectName(window->objectName() + QStringLiteral("_Przewijanie"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        auto* outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
        window->setProperty(kScrolled, true);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // As large as the design, as far as the screen allows; the scroll bars take the rest.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        window->resize(std::min(designed.width() + bar, room.width()),
                       std::min(designed.height() + bar, room.height()));
    }
    keepInsideArea(window, area);
}

} // namespace platform
