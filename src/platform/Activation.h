#pragma once
// Window activation as the program defines it: the main window's activation handler runs when
// the main window is first shown, and when the user comes back to it from one of the program's
// non-modal windows (the attachments window). It does not run when a modal dialog or a message
// box closes, nor when the user comes back from another program. Tracked here, in one place.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QWidget;

namespace platform {

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    static ActivationTracker& instance();

    // The main window and the handler to run on its activation (queued, so that a dialog it
    // shows is not run from inside the platform's activation event).
    void watch(QWidget* mainWindow, std::function<void()> onActivate);
    // A non-modal window of the program: coming back from it activates the main window.
    void registerNonModal(QWidget* window);
    void unwatch();

    // Called for every top-level window that became active (the event filter does this; tests
    // may call it directly to say "the user came back to this window").
    void noteActivated(QWidget* window);
    // Runs the first activation now when the main window has been shown but the platform has
    // not activated it (some window managers do not).
    void ensureFirstActivation();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationTracker() = default;
    void fire();
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_previous;
    QSet<QWidget*> m_nonModal;
    std::function<void()> m_onActivate;
    bool m_firstDone = false;
    bool m_installed = false;
};

} // namespace platform
