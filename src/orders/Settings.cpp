/*
 * Reads and writes the program's settings under app::kProgramKey through platform::TRegistry,
 * opening the key for each single read or write and closing it afterwards. It also builds the
 * folders that follow from those settings.
 */
#include "orders/Settings.h"
#include "app/ProgramKey.h"

#include <QDir>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace orders {

QString programPath() {
    const QString path = app::programFolder();
    // Without it every path below would name the current folder: nothing is touched then.
    if (path.isEmpty())
        throw platform::RegistryError(QStringLiteral("Nie wskazano folderu programu (wartość Path w pliku ustawień "
                                                     "%1).\nUruchom travenko-setup, aby przygotować folder programu.")
                                          .arg(platform::registryFilePath()));
    // The result always ends with a delimiter, so callers such as stagingPath can append
    // "Data/TEMP/" directly.
    return platform::IncludeTrailingPathDelimiter(path);
}

bool settingOn(const QString& name) {
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    const bool on = reg.ReadBool(name);
    // CloseKey is reached only when ReadBool returns normally; if ReadBool throws, this line is
    // skipped.
    reg.CloseKey();
    return on;
}

void writeSetting(const QString& name, bool on) {
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    reg.WriteBool(name, on);
    reg.CloseKey();
}

QString homeFolder() { return platform::IncludeTrailingPathDelimiter(QDir::homePath()); }

QString folderSzablonow() {
    platform::TRegistry reg;
    reg.OpenKey(app::kProgramKey, true);
    const QString folder = reg.ReadString(QStringLiteral("PathSzablony"));
    reg.CloseKey();
    // An empty or missing PathSzablony folder falls back to the home folder. A stored folder is
    // returned exactly as stored, without the trailing delimiter that homeFolder adds.
    return !folder.isEmpty() && platform::DirectoryExists(folder) ? folder : homeFolder();
}

} // namespace orders
