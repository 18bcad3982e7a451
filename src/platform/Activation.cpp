/*
 * Keeps one process-wide tracker that sees every WindowActivate event through an application event
 * filter and decides when the main window's handler runs. watch() sets the main window and handler
 * and installs the filter once. noteActivated() fires on the main window's first activation, or
 * when the window active just before it was registered as non-modal. fire() queues the handler and
 * drops it if the main window is gone or was replaced meanwhile.
 */
#include "platform/Activation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

ActivationTracker& ActivationTracker::instance() {
    static ActivationTracker* tracker = new ActivationTracker();
    return *tracker;
}

void ActivationTracker::watch(QWidget* mainWindow, std::function<void()> onActivate) {
    m_main = mainWindow;
    m_onActivate = std::move(onActivate);
    m_previous = nullptr;
    m_firstDone = false;
    if (!m_installed && qApp) {
        qApp->installEventFilter(this);
        m_installed = true;
    }
}

void ActivationTracker::registerNonModal(QWidget* window) { m_nonModal.insert(window); }

void ActivationTracker::unwatch() {
    m_main = nullptr;
    m_onActivate = nullptr;
    m_nonModal.clear();
    m_previous = nullptr;
    m_firstDone = false;
}

void ActivationTracker::noteActivated(QWidget* window) {
    if (!window || !window->isWindow()) return;
    QWidget* previous = m_previous;
    // m_previous is updated for every top-level window, not only the main one, so the next
    // main-window activation can look back exactly one step.
    m_previous = window;
    if (!m_main || window != m_main) return;
    if (!m_firstDone) {
        m_firstDone = true;
        fire();
        return;
    }
    // Coming back from a modal dialog, a message box or another program activates nothing.
    if (previous && previous != m_main && m_nonModal.contains(previous)) fire();
}

void ActivationTracker::ensureFirstActivation() {
    if (m_main && !m_firstDone && m_main->isVisible()) {
        m_firstDone = true;
        m_previous = m_main;
        fire();
    }
}

void ActivationTracker::fire() {
    QPointer<QWidget> main = m_main;
    // Queued: the handler may show a modal dialog, which must not run inside the platform's
    // activation event.
    QTimer::singleShot(0, main, [this, main] {
        if (main && main == m_main && m_onActivate) m_onActivate();
    });
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) noteActivated(w);
    }
    return false;
}

} // namespace platform
