// A shared library loaded by its soname on first need instead of linked: start-up never pays
// for a library (SDL2, SQLite) until the feature that uses it does, and a machine without it
// simply goes without that feature.
#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace velmora {

// One library, opened at most once (RTLD_NOW | RTLD_LOCAL) and kept for the process's life.
// Every member may be called from any thread.
class LibraryLoader {
public:
    explicit LibraryLoader(std::string soname) : soname_(std::move(soname)) {}
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    // Opens the library on the first call; every call gives the first call's answer.
    bool load();

    // The address of `name` in the loaded library; null (and the reason kept for failure())
    // when the library is not loaded or lacks the symbol.
    void* symbol(const char* name);

    // Points the function pointer `fn` at `name`; false when it is missing.
    template <typename Function> bool resolve(Function*& fn, const char* name) {
        fn = reinterpret_cast<Function*>(symbol(name));
        return fn != nullptr;
    }

    // Why the library or the last symbol asked for could not be had; empty while all is well.
    std::string failure() const;

    const std::string& soname() const { return soname_; }

private:
    const std::string soname_;
    std::once_flag opened_;
    mutable std::mutex mutex_; // guards failure_
    void* handle_ = nullptr;   // set once, inside the call_once
    std::string failure_;
};

} // namespace velmora
