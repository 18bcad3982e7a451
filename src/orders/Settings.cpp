#include "orders/Settings.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace orders {

namespace {
const QString kKey = QStringLiteral("SOFTWARE\\MorvenWare\\Travenko");
}

QString programPath() {
    platform::TRegistry reg;
    reg.OpenKey(kKey, true);
    const QString path = reg.ReadString(QStringLiteral("Path"));
    reg.CloseKey();
    // Without it every path below would name the current folder: nothing is touched then.
    if (path.isEmpty())
        throw platform::RegistryError(QStringLiteral("The program folder 'Path' is not set in the registry"));
    return platform::IncludeTrailingPathDelimiter(path);
}

bool settingOn(const QString& name) {
    platform::TRegistry reg;
    reg.OpenKey(kKey, true);
    const bool on = reg.ReadBool(name);
    reg.CloseKey();
    return on;
}

void writeSetting(const QString& name, bool on) {
    platform::TRegistry reg;
    reg.OpenKey(kKey, true);
    reg.WriteBool(name, on);
    reg.CloseKey();
}

} // namespace orders
