#include "platform/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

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
const QString kKeeper = QStringLiteral("travenkoScreenKeeper");

// Watches a window while it is shown; the fit runs once a change has settled (after the
// platform has placed the window, after the layout has given it its new size), once however
// many changes came. A window shown again over an owner that has not moved, on the same
// screen, comes back where it stood when it was hidden: the place is kept as the position of
// its contents (without the frame), which the platform reports alike whether or not the window
// manager's frame is known at that instant; what the platform does on showing it again (a
// window manager that adds its frame's offset to a window it maps again, a dialog centred
// anew) does not move it.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(kKeeper);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) return false;
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            m_stood = Place{m_window->geometry().topLeft(), ownerPlace(), m_window->screen()};
            m_known = true;
        }
        if (event->type() == QEvent::Show && !event->spontaneous())
            m_comeBack = m_known && m_stood.owner == ownerPlace() && m_stood.screen == m_window->screen();
        // Shown (the platform has placed it: centred, with its frame) or resized while shown.
        const bool changed = event->type() == QEvent::Show || event->type() == QEvent::Resize;
        if (changed && m_window->isVisible() && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    if (!m_window->isVisible()) return;
                    if (std::exchange(m_comeBack, false) && m_window->geometry().topLeft() != m_stood.at)
                        m_window->setGeometry(QRect(m_stood.at, m_window->size()));
                    fitToScreen(m_window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Place {
        QPoint at;    // the window's contents
        QPoint owner; // its owner's contents
        QScreen* screen = nullptr;
    };
    QPoint ownerPlace() const {
        const QWidget* owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
        return owner ? owner->geometry().topLeft() : QPoint();
    }
    QWidget* m_window;
    bool m_pending = false;
    bool m_known = false;
    bool m_comeBack = false;
    Place m_stood;
};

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
    // A window never placed (not shown, not moved) has no position yet: the platform places it
    // when it is shown (a dialog centred over its owner), and it is kept inside then. Moving it
    // now would keep it at the area's corner and stop that placing at every later showing.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved)) return;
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
        if (window->isVisible()) scroll->show(); // a window that grew while shown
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

namespace {

// The height a window's contents need: what its layout asks for or, once they are shown in a
// scroll area, what the page inside it asks for (with a horizontal scroll bar when the window
// is narrower than the page).
int contentsHeight(QWidget* window) {
    auto* scroll = window->property(kScrolled).toBool()
                       ? window->findChild<QScrollArea*>(window->objectName() + QStringLiteral("_Przewijanie"),
                                                         Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (scroll && scroll->widget()) {
        QWidget* page = scroll->widget();
        if (QLayout* layout = page->layout()) layout->activate();
        const QSize need = page->sizeHint().expandedTo(page->minimumSizeHint());
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return need.height() + (window->width() < need.width() ? bar : 0);
    }
    if (QLayout* layout = window->layout()) layout->activate();
    return window->sizeHint().expandedTo(window->minimumSizeHint()).height();
}

} // namespace

void fitHeightToContents(QWidget* window, int designedHeight) {
    if (!window) return;
    const QRect area = availableArea(window);
    const int room = std::max(1, area.height() - frameAllowance(window).height());
    window->resize(window->width(), std::min(std::max(designedHeight, contentsHeight(window)), room));
    fitToArea(window, area);
}

int widthToShow(const QLineEdit* edit, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    // The edit's own margin of 2 on each side and its cursor.
    const int text = edit->fontMetrics().horizontalAdvance(sample) + 4 + 1 + margins.left() + margins.right();
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, edit->fontMetrics().height()), edit)
        .width();
}

void showWhole(QLineEdit* edit, const QString& sample) {
    const int width = widthToShow(edit, sample);
    edit->setMinimumWidth(width);
    if (edit->maximumWidth() < width) edit->setMaximumWidth(width);
}

void showWholeCaption(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button); // without its text: the style's minimum for captioned buttons is no need
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    QSize contents(button->fontMetrics().horizontalAdvance(caption), button->fontMetrics().height());
    if (!button->icon().isNull()) contents.rwidth() += button->iconSize().width() + 4;
    button->setMinimumWidth(
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width());
}

void keepOnScreenWhileShown(QWidget* window) {
    if (!window || window->findChild<QObject*>(kKeeper, Qt::FindDirectChildrenOnly)) return;
    new ScreenKeeper(window);
}

} // namespace platform
