/*
 * Reads the program folder from Path under the program's registry key.
 */
#include "app/ProgramKey.h"

#include "platform/Registry.h"

namespace app {

QString programFolder() {
    platform::TRegistry reg;
    if (!reg.OpenKeyReadOnly(kProgramKey)) return QString();
    return reg.ReadString(QStringLiteral("Path"));
}

} // namespace app
