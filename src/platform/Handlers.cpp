/*
 * Tracks nested command scopes through file-scope counters, shows caught exceptions in the
 * standard error box, and cuts the connections from a window's descendants to the window.
 */
#include "platform/Handlers.h"

#include "platform/Messages.h"
#include "platform/Services.h"

namespace platform {

namespace {
int g_depth = 0;
unsigned g_serial = 0;
unsigned g_current = 0;
} // namespace

CommandScope::CommandScope() noexcept {
    // Only the outermost scope draws a new number, so every nested handler reports its command's
    // serial; the first command gets 1.
    if (g_depth++ == 0) g_current = ++g_serial;
}

CommandScope::~CommandScope() {
    if (--g_depth == 0) g_current = 0;
}

unsigned CommandScope::serial() noexcept { return g_current; }

void showCaught(const std::exception& e) { Services::messages().ShowError(messageOf(e)); }
void showCaughtUnknown() { Services::messages().ShowError(QString()); }

void disconnectChildren(QObject* window) {
    for (QObject* child : window->findChildren<QObject*>()) QObject::disconnect(child, nullptr, window, nullptr);
}

} // namespace platform
