#pragma once
// Handlers and errors. An exception from the platform ends the current handler and is shown in
// the standard error box; the program carries on. Every handler that Qt calls is connected
// through `on`, which runs it inside try/catch. A handler that changes a control whose change
// handler must run does it through `setAndCall`: the value is set with signals blocked and the
// change handler is called as a plain function, so an exception travels to the outermost
// handler like any other.
#include <QObject>
#include <exception>
#include <utility>
#include "platform/Errors.h"

namespace platform {

// Shows what was caught in the standard error box.
void showCaught(const std::exception& e);
void showCaughtUnknown();

// The handlers that run: the outermost one is a command (a click, a menu item), and
// whatever it runs, dialogs and their handlers included, belongs to it. A warning that is told
// once per command (a setting that cannot be written) counts commands by `serial`.
class CommandScope {
public:
    CommandScope() noexcept;
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    // The number of the command that runs now; 0 outside any handler.
    static unsigned serial() noexcept;
};

// Runs fn; an exception is shown in the standard error box. Returns false when one was caught.
template <typename Fn>
bool guarded(Fn&& fn) noexcept {
    const CommandScope command;
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        showCaught(e);
    } catch (...) {
        showCaughtUnknown();
    }
    return false;
}

// Connects a signal to a handler that takes no arguments, through `guarded`.
template <typename Sender, typename Signal, typename Fn>
QMetaObject::Connection on(Sender* sender, Signal signal, QObject* context, Fn fn) {
    return QObject::connect(sender, signal, context, [fn]() { guarded(fn); });
}

// Cuts every connection from the signals of `window`'s descendants (controls, their models and
// selection models, queries) to `window`. Qt destroys a window's children after the window's
// own destructor has run, when the window is no longer an object of its class; a child that
// signals on its way out (a list's model emptied as the list goes) would then run a handler of
// a window that is gone. A window whose lists or pages are connected to it calls this first in
// its destructor.
void disconnectChildren(QObject* window);

// Sets a control's value with its signals blocked, then calls its change handler directly
// when the value changed (as the original toolkit's change events did).
template <typename Widget, typename Setter, typename Handler>
void setAndCall(Widget* w, Setter&& set, Handler&& changeHandler) {
    bool changed;
    {
        const QSignalBlocker block(w);
        changed = set(w);
    }
    if (changed) changeHandler();
}

} // namespace platform

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace platform {

template <typename Handler>
void setTextAndCall(QLineEdit* edit, const QString& text, Handler&& changeHandler) {
    setAndCall(
        edit,
        [&](QLineEdit* e) {
            if (e->text() == text) return false;
            e->setText(text);
            return true;
        },
        std::forward<Handler>(changeHandler));
}

template <typename Handler>
void setCheckedAndCall(QAbstractButton* button, bool checked, Handler&& changeHandler) {
    setAndCall(
        button,
        [&](QAbstractButton* b) {
            if (b->isChecked() == checked) return false;
            b->setChecked(checked);
            return true;
        },
        std::forward<Handler>(changeHandler));
}

// Sets a control's text with its signals blocked; no handler runs.
inline void setTextQuietly(QLineEdit* edit, const QString& text) {
    const QSignalBlocker block(edit);
    edit->setText(text);
}

} // namespace platform
