// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace heartpost {

// An open file descriptor, closed when its owner goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : descriptor_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            descriptor_ = other.release();
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // Hands the descriptor over to a new owner.
    int release()
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }
    void reset();

private:
    int descriptor_ = -1;
};

enum class FileAccess { Read, ReadWrite };

// Opens `path` (its bytes as given) only if what it names, once open, is a regular file. The
// open never waits: a pipe, a device, a folder, a symlink loop or a missing file give a handle
// that is not open. A symlink to a regular file is followed.
FileHandle OpenRegularFile(const std::string& path, FileAccess access = FileAccess::Read);

// The size of the open file, or nothing when it cannot be told.
std::optional<std::size_t> FileSize(const FileHandle& file);

// The whole regular file at `path`, or nothing when it is no regular file, cannot be read or
// holds more than `maxBytes`.
std::optional<std::string> ReadWholeRegularFile(const std::string& path, std::size_t maxBytes);
// The same, from a file opened already.
std::optional<std::string> ReadWholeRegularFile(const FileHandle& file, std::size_t maxBytes);

// Reads up to `capacity` bytes; the count, 0 at the end, -1 on an error. Retries interrupted
// reads.
std::ptrdiff_t ReadSome(const FileHandle& file, char* buffer, std::size_t capacity);

// The folder a path names its file in: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// Writes all of `bytes` into the open file from offset `at`; false on an error. Retries
// interrupted writes.
bool WriteWhole(const FileHandle& file, std::string_view bytes, off_t at = 0);

// What a file written anew keeps of the one it replaces: its permission bits and its group.
struct KeptAccess {
    mode_t mode;
    gid_t group;
};

enum class Replacement { Done, Failed, FolderRefused };

// Replaces the file at `target` by one holding `bytes`: a new file is made beside it under a
// name no other file has (`target`, `mark`, the process and a count), written, synced and
// renamed over `target`, and the folder synced, so a reader sees the old file or the new one,
// never a part. Nothing planted at such a name is followed or written: the next name is tried.
// With `keep`, the new file takes those permission bits and, where the system allows, that
// group. FolderRefused when the folder takes no new file or every name is taken; on any
// failure the new file is removed and `target` is as it was.
Replacement ReplaceWithNewFile(const std::string& target, std::string_view bytes,
                               const std::string& mark, const std::optional<KeptAccess>& keep);

enum class Locked { Held, Busy, Unsupported };

// Takes an open-file-description lock (`type` F_RDLCK or F_WRLCK) on the whole of `file`: a
// lock of the file, not of the process, so that two games, or two saves of one game, keep out
// of each other. Such locks work on local and on network file systems that carry POSIX locks.
// A save holds its lock for milliseconds, so a lock held for longer than a few seconds is held
// by something stuck or hostile (anyone who may read the file may lock it): Busy, and the game
// goes on without it rather than freeze.
// How a lock is waited for when another program holds it: tried `tries` times with a `pause`
// between two tries, then given up. A save holds its lock for milliseconds; the game waits
// 3000 pauses of a millisecond. Tests give a pause that sleeps not at all.
struct LockWait {
    int tries = 0;
    std::function<void()> pause;
};
LockWait GameLockWait();

Locked LockWholeFile(const FileHandle& file, short type, const LockWait& wait = GameLockWait());

// Removes the new files that saves cut off by a crash or a power cut left in `folder`, named
// `prefix` then the saving process and a count, as ReplaceWithNewFile names them. Called under
// the lock of the file they belong to, so no other save is writing one; only the player's
// own regular files of processes that are gone are removed, whatever else lies at such a name
// stays as it is.
void RemoveStaleNewFiles(const std::string& folder, const std::string& prefix);

// Rewrites the open file where it is, keeping its owner, its group, its mode and its links:
// the whole new text, then the file cut to its length. A longer text has its room taken first,
// so that a full disk stops the write before a byte of the old text is overwritten. On a
// failure errno says why.
bool RewriteInPlace(const FileHandle& file, off_t oldSize, std::string_view text);

// Whether a file was written, and when not, the system's reason (an errno value).
struct FileWrite {
    bool written = false;
    int error = 0;
    explicit operator bool() const { return written; }
};

// Writes `text` as the whole file at `path`, keeping it its owner's. Where it may, the new
// text is written whole under a name of its own beside the old one (`path`, `mark`, the
// process and a count) and renamed over it, so a write that fails (a full disk) leaves the
// earlier file whole and no stray file. A file the player does not own, one with other links,
// or one in a folder that takes no new file is rewritten where it is, keeping its owner, its
// group, its mode and its links. A link is followed and its target written; something that is
// no regular file, or a file that may not be written, is left alone. The new files of saves
// that were cut off are removed, under the file's lock.
FileWrite WriteKeepingOwner(const std::string& path, std::string_view text,
                            const std::string& mark);

} // namespace heartpost
