/*
 * Keeps the message service, the shell and the application title in function-local statics that
 * are filled on first use. A slot left empty gets the real service (WidgetMessageService or
 * SystemShell) when it is next asked for; a test fills it first with setMessages or setShell.
 * messages() hands out one ModalRuns object, built over the lookup function.
 */
#include "platform/Services.h"

#include <QCoreApplication>
#include "platform/Messages.h"
#include "platform/Shell.h"

namespace platform {

namespace {
std::unique_ptr<MessageService>& messageSlot() {
    static std::unique_ptr<MessageService> s;
    return s;
}
std::unique_ptr<Shell>& shellSlot() {
    static std::unique_ptr<Shell> s;
    return s;
}
QString& titleSlot() {
    static QString t = QStringLiteral("Travenko");
    return t;
}
// The installed service: the real one unless a test installed its double.
MessageService& installedMessages() {
    auto& s = messageSlot();
    if (!s) s = std::make_unique<WidgetMessageService>();
    return *s;
}
} // namespace

MessageService& Services::messages() {
    static ModalRuns runs(&installedMessages);
    return runs;
}

Shell& Services::shell() {
    auto& s = shellSlot();
    if (!s) s = std::make_unique<SystemShell>();
    return *s;
}

void Services::setMessages(std::unique_ptr<MessageService> service) { messageSlot() = std::move(service); }
void Services::setShell(std::unique_ptr<Shell> shell) { shellSlot() = std::move(shell); }
void Services::reset() {
    // Emptied slots are filled with new real services at their next use.
    messageSlot().reset();
    shellSlot().reset();
}

QString applicationTitle() { return titleSlot(); }
void setApplicationTitle(const QString& title) {
    titleSlot() = title;
    // Without a QCoreApplication, only the stored title changes.
    if (QCoreApplication::instance()) QCoreApplication::setApplicationName(title);
}

} // namespace platform
