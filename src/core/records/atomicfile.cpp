// The atomic replace: links followed, mkstemp beside the target, write, fsync, rename, and the
// folder's fsync so the rename itself survives a power cut.
#include "core/records/atomicfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Following more links than this means they go round in a loop, as the kernel counts.
constexpr int MaxLinks = 40;

// A write may take fewer bytes than asked for, so the loop goes on from `done` until none are
// left. Empty data succeeds without a write.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string followLinks(const std::string& start) {
    std::string path = start;
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        struct stat st {};
        // A path that does not exist is returned as it stands, so a first save, or a link to a
        // file not made yet, still gets a target.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        // readlink cuts a long link without saying so, hence a full buffer counts as unreadable.
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            return {};
        link.resize(static_cast<std::size_t>(n));
        // A relative link starts from the folder that holds it: "/a/orv.cfg" pointing to
        // "b/real.cfg" becomes "/a/b/real.cfg".
        path = link.front() == '/' ? link : folderOf(path) + link;
    }
    return {};
}

unsigned newFileMode() {
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    // A umask of 022 gives 0644.
    return static_cast<unsigned>(0666 & ~mask);
}

ReplaceResult replaceFile(const std::string& target, const std::string& bytes, unsigned mode) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return ReplaceResult::NotRegular;
    // The new file is made in the target's own folder because rename cannot move a file from one
    // file system to another.
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return ReplaceResult::NoNewFile;
    // mkstemp makes the file private; the caller says who may read it.
    ::fchmod(fd, static_cast<mode_t>(mode & 07777));
    // The bytes are flushed before the rename; otherwise a power cut could leave the target's name
    // on a file whose data never reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write failed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return ReplaceResult::NotWritten;
    }
    // A failure from here on is not reported, as the new file is already in place.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ReplaceResult::Replaced;
}

bool isReplaceLeftover(std::string_view name, std::string_view base) {
    // The 7 is the dot and six characters: "orv.cfg" has 7, so "orv.cfg.a1B2c3" must have 14.
    if (name.size() != base.size() + 7 || name.substr(0, base.size()) != base ||
        name[base.size()] != '.')
        return false;
    for (const char c : name.substr(base.size() + 1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace velmora
