#pragma once
// The program's own key in the registry and the program folder stored under it.
#include <QString>

namespace app {

// HKEY_LOCAL_MACHINE\SOFTWARE\MorvenWare\Travenko: every setting of the program.
inline const QString kProgramKey = QStringLiteral("SOFTWARE\\MorvenWare\\Travenko");

// The program folder, the value Path as stored (set up with its trailing "/"); "" while the
// key or the value does not exist. A value of another type raises the registry error.
QString programFolder();

} // namespace app
