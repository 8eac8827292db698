// LibraryLoader: dlopen once under std::call_once, dlsym on demand, dlerror kept as the reason.
#include "platform/system/libraryloader.h"

#include <dlfcn.h>

namespace velmora {

namespace {

// dlerror() is per thread and cleared by reading; its text, or a plain word when it has none.
std::string lastDlError(const char* fallback) {
    const char* error = dlerror();
    return error ? std::string(error) : std::string(fallback);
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
            failure_ = lastDlError("cannot be opened");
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
        failure_ = soname_ + " has no " + name + " (" + lastDlError("not found") + ")";
    }
    return address;
}

std::string LibraryLoader::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

} // namespace velmora
