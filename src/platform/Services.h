#pragma once
// The one place where the platform's services are installed: the real ones by default, test
// doubles by the test fixture.
#include <QString>
#include <memory>

namespace platform {

class MessageService;
class Shell;

class Services {
public:
    static MessageService& messages();
    static Shell& shell();
    static void setMessages(std::unique_ptr<MessageService> service);
    static void setShell(std::unique_ptr<Shell> shell);
    // Back to the real services.
    static void reset();
};

// The application's title ("Travenko"): the caption of the standard error box.
QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace platform
