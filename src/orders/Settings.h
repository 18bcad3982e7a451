#pragma once
// The program's own registry key as the order work reads it: the program folder and the
// yes/no settings. Each call opens the key for that one use.
#include <QString>

namespace orders {

// The program folder `Path`, ending with "/"; raises the registry error when it is not set.
QString programPath();
// A yes/no setting; a missing value or one of another type raises the registry error.
bool settingOn(const QString& name);
void writeSetting(const QString& name, bool on);
// The user's home folder, ending with "/": where PathSzablony points on this system by default.
QString homeFolder();
// The folder named by the setting PathSzablony when that folder exists, else the home folder.
QString folderSzablonow();

} // namespace orders
