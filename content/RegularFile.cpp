// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace heartpost {

// Opens, reads and replaces files through descriptors owned by a FileHandle, whose -1 marks it as
// empty so that a second reset closes nothing. Reading goes from OpenRegularFile, which vets the
// file, through FileSize for a first buffer size to repeated ReadSome calls. Replacing fills a new
// file with WriteWhole, syncs and renames it, then syncs the folder.
void FileHandle::reset()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

FileHandle OpenRegularFile(const std::string& path, FileAccess access)
{
    // c_str() would end at an embedded NUL and open a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return {};
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int mode = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
    FileHandle file(::open(path.c_str(), mode | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen())
        return {};
    struct stat status {};
    // Asking the descriptor, not the path, ensures that the file tested is the one later read,
    // even if the path is changed meanwhile.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Non-blocking mode was wanted only for the open; the other status flags are kept.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags == -1 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) == -1)
        return {};
    return file;
}

std::optional<std::size_t> FileSize(const FileHandle& file)
{
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || status.st_size < 0)
        return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

std::ptrdiff_t ReadSome(const FileHandle& file, char* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, capacity);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

std::optional<std::string> ReadWholeRegularFile(const std::string& path, std::size_t maxBytes)
{
    return ReadWholeRegularFile(OpenRegularFile(path), maxBytes);
}

// Reading starts at the descriptor's current offset and moves it, so a handle already read from
// yields only the rest.
std::optional<std::string> ReadWholeRegularFile(const FileHandle& file, std::size_t maxBytes)
{
    const std::optional<std::size_t> size = FileSize(file);
    if (!size || *size > maxBytes)
        return std::nullopt;
    // The size is only what the file held when it was opened: the read stops at the limit
    // whatever has been added since.
    std::string bytes(std::min(*size, maxBytes) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // The buffer has one byte to spare, so a 10-byte file fills 10 of 11 and the next read
        // finds the end without growing it. With a limit of 10, a full 11-byte buffer proves the
        // file too long.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return std::nullopt;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const std::ptrdiff_t got = ReadSome(file, bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

namespace {

// How many names a replacement tries for its new file before it gives up: each is taken only
// if no file of that name exists, so another save into the same folder cannot collide with it.
constexpr int kNewFileNameTries = 100;
// How long a save or a load waits for another's lock: 3000 waits of a millisecond.
constexpr int kLockWaits = 3000;
constexpr long kLockWaitNanoseconds = 1'000'000;

void SyncFolder(const std::string& folder)
{
    // Syncing the folder makes the rename itself last through a crash. Failure is ignored because
    // the new file is already in place.
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen())
        ::fsync(handle.get());
}

} // namespace

bool WriteWhole(const FileHandle& file, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(file.get(), bytes.data(), bytes.size(), at);
        if (put < 0 && errno == EINTR)
            continue;
        // Counting a zero-byte write as failure keeps the loop from spinning. After a partial
        // write, say 4 of 10 bytes, the other 6 go out at offset 4.
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        at += put;
    }
    return true;
}

Replacement ReplaceWithNewFile(const std::string& target, std::string_view bytes,
                               const std::string& mark, const std::optional<KeptAccess>& keep)
{
    const std::string base = target + mark + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kNewFileNameTries; ++attempt) {
        const std::string temporary = base + std::to_string(attempt);
        FileHandle file(::open(temporary.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                               keep ? 0600 : 0666));
        if (!file.isOpen()) {
            if (errno == EEXIST)
                continue;
            if (errno == EACCES || errno == EPERM)
                return Replacement::FolderRefused;
            return Replacement::Failed;
        }
        bool written = WriteWhole(file, bytes);
        if (keep) {
            if (::fchown(file.get(), static_cast<uid_t>(-1), keep->group) != 0) {
                // A group the player is not in stays the folder's: the permissions still hold.
            }
            written = ::fchmod(file.get(), keep->mode & 07777) == 0 && written;
        }
        written = ::fsync(file.get()) == 0 && written;
        written = ::close(file.release()) == 0 && written;
        if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
            SyncFolder(FolderOf(target));
            return Replacement::Done;
        }
        // The caller is told why the write failed, not how the clean-up went.
        const int cause = errno;
        ::unlink(temporary.c_str());
        errno = cause;
        return Replacement::Failed;
    }
    return Replacement::FolderRefused;
}

LockWait GameLockWait()
{
    return LockWait{kLockWaits, [] {
                        const timespec pause{0, kLockWaitNanoseconds};
                        ::nanosleep(&pause, nullptr);
                    }};
}

Locked LockWholeFile(const FileHandle& file, short type, const LockWait& wait)
{
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    for (int tried = 0; tried < std::max(wait.tries, 1); ++tried) {
        if (tried > 0 && wait.pause)
            wait.pause();
        if (::fcntl(file.get(), F_OFD_SETLK, &whole) == 0)
            return Locked::Held;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return Locked::Unsupported;
    }
    return Locked::Busy;
}

namespace {

bool IsOwnStaleNewFile(const std::string& folder, const std::string& entry,
                       const std::string& prefix)
{
    if (entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = entry.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0)
        return false;
    pid_t writer = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9' || writer > 1000000000)
            return false;
        writer = writer * 10 + (rest[i] - '0');
    }
    if (writer != ::getpid() && !(::kill(writer, 0) != 0 && errno == ESRCH))
        return false;
    struct stat status {};
    const std::string path = folder + "/" + entry;
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

} // namespace

void RemoveStaleNewFiles(const std::string& folder, const std::string& prefix)
{
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (IsOwnStaleNewFile(folder, name, prefix))
            ::unlink((folder + "/" + name).c_str());
    }
}

bool RewriteInPlace(const FileHandle& file, off_t oldSize, std::string_view text)
{
    const auto length = static_cast<off_t>(text.size());
    if (length > oldSize) {
        if (const int refused = ::posix_fallocate(file.get(), 0, length); refused != 0) {
            errno = refused;
            return false;
        }
    }
    return WriteWhole(file, text) && ::ftruncate(file.get(), length) == 0 &&
           ::fsync(file.get()) == 0;
}

FileWrite WriteKeepingOwner(const std::string& path, std::string_view text, const std::string& mark)
{
    const auto failed = [] { return FileWrite{false, errno != 0 ? errno : EIO}; };
    if (path.empty())
        return {false, ENOENT};
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return failed();
        // A new file: made beside where it goes and renamed there, so it is whole or absent.
        const Replacement made = ReplaceWithNewFile(path, text, mark, std::nullopt);
        return made == Replacement::Done ? FileWrite{true, 0} : failed();
    }
    // An existing file must be a regular file the player may write, opened without waiting; a
    // link is followed and its target written.
    errno = 0;
    const FileHandle file = OpenRegularFile(path, FileAccess::ReadWrite);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        if (errno == 0 || errno == EAGAIN || errno == ENXIO)
            errno = EINVAL; // a pipe, a device or a folder at the name
        return failed();
    }
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved)
        return failed();
    const std::string target = resolved.get();
    // Two saves of one file keep out of each other, and the new files of saves that died are
    // cleared while no other save writes one.
    (void)LockWholeFile(file, F_WRLCK);
    const std::size_t slash = target.rfind('/');
    RemoveStaleNewFiles(FolderOf(target), target.substr(slash + 1) + mark);
    // Replacing a file the player does not own would make it theirs, and replacing one with
    // other links would cut them off: those are rewritten where they are, as is a file in a
    // folder that takes no new file.
    Replacement replaced = Replacement::FolderRefused;
    if (status.st_uid == ::geteuid() && status.st_nlink == 1)
        replaced =
            ReplaceWithNewFile(target, text, mark, KeptAccess{status.st_mode, status.st_gid});
    if (replaced == Replacement::FolderRefused && RewriteInPlace(file, status.st_size, text))
        replaced = Replacement::Done;
    return replaced == Replacement::Done ? FileWrite{true, 0} : failed();
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/a" the substring would be empty, hence the special case; "a/b/c" gives "a/b".
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace heartpost
