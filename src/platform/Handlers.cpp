#include "platform/Handlers.h"

#include "platform/Messages.h"
#include "platform/Services.h"

namespace platform {

void showCaught(const std::exception& e) { Services::messages().ShowError(messageOf(e)); }
void showCaughtUnknown() { Services::messages().ShowError(QString()); }

void disconnectChildren(QObject* window) {
    for (QObject* child : window->findChildren<QObject*>()) QObject::disconnect(child, nullptr, window, nullptr);
}

} // namespace platform
