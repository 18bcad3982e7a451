/*
 * Wraps dlopen, dlsym and dlclose so that failure gives null or false, and keeps the loader's text
 * in a per-thread string that ModuleError returns. LoadLibrary and GetProcAddress clear that text
 * first, so it reflects only the latest call on the thread; FreeLibrary only sets it.
 */
#include "platform/Module.h"

#include <QFile>

#include <dlfcn.h>

namespace platform {

namespace {
QString& lastError() {
    static thread_local QString error;
    return error;
}

void noteError() {
    const char* e = ::dlerror();
    lastError() = e ? QString::fromLocal8Bit(e) : QString();
}
} // namespace

ModuleHandle LoadLibrary(const QString& path) {
    lastError().clear();
    if (path.isEmpty()) {
        lastError() = QStringLiteral("No module name given");
        return nullptr;
    }
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) noteError();
    return handle;
}

void* GetProcAddress(ModuleHandle module, const char* name) {
    lastError().clear();
    if (!module || !name) return nullptr;
    ::dlerror();
    // The bare dlerror call before this discards any older message, so a null result here reports
    // only this lookup.
    void* symbol = ::dlsym(module, name);
    if (!symbol) noteError();
    return symbol;
}

bool FreeLibrary(ModuleHandle module) {
    if (!module) return false;
    if (::dlclose(module) != 0) {
        noteError();
        return false;
    }
    return true;
}

QString ModuleError() { return lastError(); }

} // namespace platform
