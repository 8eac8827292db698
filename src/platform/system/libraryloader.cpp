// LibraryLoader: dlopen once under std::call_once, dlsym on demand, dlerror kept as the reason.
#include "platform/system/libraryloader.h"

#include <QCoreApplication>
#include <dlfcn.h>

namespace velmora {

namespace {

// dlerror() is per thread and cleared by reading; its text, or a plain word when it has none.
// The reason may reach the player (the history's "cannot be written" notice), so our own words
// are in the player's language; the system's are as it gives them.
std::string lastDlError(const char* fallback) {
    const char* error = dlerror();
    return error ? std::string(error)
                 : QCoreApplication::translate("LibraryLoader", fallback).toStdString();
}

} // namespace

bool LibraryLoader::load() {
    std::call_once(opened_, [this] {
        dlerror();
        void* handle = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
        std::lock_guard lock(mutex_);
        if (handle)
            handle_ = handle;
        else
            failure_ = lastDlError(QT_TRANSLATE_NOOP("LibraryLoader", "cannot be opened"));
    });
    return handle_ != nullptr;
}

void* LibraryLoader::symbol(const char* name) {
    if (!load())
        return nullptr;
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) {
        std::lock_guard lock(mutex_);
        const std::string why = lastDlError(QT_TRANSLATE_NOOP("LibraryLoader", "not found"));
        failure_ = QCoreApplication::translate("LibraryLoader", "%1 has no %2 (%3)",
                                               "a library lacks a function: library, function, why")
                       .arg(QString::fromStdString(soname_), QString::fromLatin1(name),
                            QString::fromStdString(why))
                       .toStdString();
    }
    return address;
}

std::string LibraryLoader::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

} // namespace velmora
