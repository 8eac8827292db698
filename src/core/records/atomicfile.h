// Replacing a file whole: a new file beside it, written and flushed, renamed over it, so a
// reader or a kill finds the old file or the new one and never a part of either. POSIX, no Qt;
// the ledger's "orv.cfg" and the preferences are both saved through it.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// `path` with the symbolic links along its last part followed, as the kernel would, so a link
// to the real file keeps pointing at it once the file is replaced. Empty when the links go
// round in a loop or one cannot be read.
std::string followLinks(const std::string& path);

// The folder part of `path`, ending with '/'; "./" for a bare name.
std::string folderOf(const std::string& path);

// The permissions a new file gets by default: 0666 less the process's umask. The umask can only
// be read by setting it, so it is read once, on the first call; make that call on the thread
// that owns the saves, before others create files.
unsigned newFileMode();

enum class ReplaceResult {
    Replaced,
    NotRegular, // something other than a plain file is at the target: left alone
    NoNewFile,  // no file could be made in the target's folder
    NotWritten, // writing, flushing or renaming failed; the old file is untouched
};

// Replaces `target` (links already followed) with `bytes`, giving it `mode`. Only the new file
// made here is ever opened, so nothing found at the target (a FIFO, a device) can block; a
// target that is not a plain file, a link included, is refused. The new file is named
// "<target>.XXXXXX" until the rename; a kill can leave one such file behind.
ReplaceResult replaceFile(const std::string& target, const std::string& bytes, unsigned mode);

// Whether a file name in the target's folder is a new file replaceFile left behind for the
// target named `base`: the name, a dot and six letters or digits.
bool isReplaceLeftover(std::string_view name, std::string_view base);

} // namespace velmora
