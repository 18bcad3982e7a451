#pragma once
// Loading a shared module and looking up its functions by name (dlopen/dlsym).
#include <QString>

namespace platform {

using ModuleHandle = void*;
ModuleHandle LoadLibrary(const QString& path); // nullptr on failure
void* GetProcAddress(ModuleHandle module, const char* name);
bool FreeLibrary(ModuleHandle module);
// The loader's text for the last failure of LoadLibrary or GetProcAddress ("" when none).
QString ModuleError();

} // namespace platform
