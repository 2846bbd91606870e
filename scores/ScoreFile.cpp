// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include "content/FailureLog.h"

#include "content/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include <time.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost {

namespace {

constexpr const char* kLineEnd = "\r\n";
// A new score file is written beside the old one as "<name>.tmp-<process>-<try>", then
// renamed over it. Each try takes a name nobody holds, so nothing at any of these names stops
// a save or is written through.
constexpr const char* kTemporaryMark = ".tmp-";
// Where the score file itself takes no lock, the save locks this file beside it.
constexpr const char* kLockFileSuffix = ".lock";
// A save that finds its file replaced by another game's save in the moment it waited for the
// lock locks the new file; this many replacements in a row are no longer a race.
constexpr int kLockTries = 50;
// How long a save or a load waits for another's lock: 3000 waits of a millisecond.
constexpr int kLockWaits = 3000;
constexpr long kLockWaitNanoseconds = 1'000'000;

void SleepForOneLockWait()
{
    const timespec pause{0, kLockWaitNanoseconds};
    ::nanosleep(&pause, nullptr);
}

// A score line as the game writes it: spaces, an optional "-", digits, spaces.
std::optional<int16_t> ParseScoreLine(const std::string& line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    const bool negative = line[at] == '-';
    if (negative)
        ++at;
    const std::size_t digitsStart = at;
    long value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        value = value * 10 + (line[at] - '0');
        if (value > std::numeric_limits<int16_t>::max() + 1L)
            return std::nullopt;
    }
    if (at == digitsStart || line.find_first_not_of(' ', at) != std::string::npos)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// The lock a save holds: on the score file's own handle, or on a lock file beside it.
struct SaveLock {
    FileHandle lockFile;
};

enum class Locked { Held, Busy, Unsupported };

// Takes an open-file-description lock on the whole of `file`: a lock of the file, not of the
// process, so that two games, or two saves of one game, keep out of each other. Such locks
// work on local and on network file systems that carry POSIX locks. A save holds its lock
// for milliseconds, so a lock held for longer than the wait is held by something stuck or
// hostile (anyone who may read the file may lock it), and the game goes on without it
// rather than freeze.
Locked LockWhole(const FileHandle& file, short type, const LockWait& wait)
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

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens the score file to be rewritten: a regular file this player may write, never a pipe
// or a device waited on. A symlink named by the path is followed only when it is the
// player's own: one that a folder-mate planted under the score file's name would otherwise
// make the save write into a file of the player's that it points to.
FileHandle OpenForSave(const std::string& path, struct stat& status)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return {};
        // A score file removed since the game began is made again, as the load makes it.
        FileHandle created(::open(
            path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
        if (!created.isOpen() || ::fstat(created.get(), &status) != 0)
            return {};
        return created;
    }
    if (S_ISLNK(link.st_mode) && link.st_uid != ::geteuid())
        return {};
    FileHandle file = OpenRegularFile(path, FileAccess::ReadWrite);
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return {};
    return file;
}

// Locks the score file at `path` for a save and opens it: `scoreFile` is the score file the
// path names once the lock is held. A file that cannot be opened for writing is no file to
// save to.
std::optional<SaveLock> LockForSave(const std::string& path, FileHandle& scoreFile,
                                    struct stat& status, const LockWait& wait)
{
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        scoreFile = OpenForSave(path, status);
        if (!scoreFile.isOpen())
            return std::nullopt;
        const Locked locked = LockWhole(scoreFile, F_WRLCK, wait);
        if (locked == Locked::Unsupported)
            break;
        if (locked == Locked::Busy) {
            LogFailure(LogArea::Scores, "the score file " + path +
                                            " stayed locked by someone else: saving without "
                                            "the lock");
            return SaveLock{};
        }
        // Another save may have replaced the file while this one waited: the lock then guards
        // a file that is no longer the score file.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && SameFile(now, status))
            return SaveLock{};
        scoreFile.reset();
    }
    // A file system that refuses the lock on the file: a lock file beside it, made and checked
    // without following or waiting on anything planted at its name, and the score file opened
    // again under it. With no lock to be had the save goes on unlocked, as the game always
    // could.
    SaveLock lock;
    lock.lockFile =
        FileHandle(::open((path + kLockFileSuffix).c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    struct stat lockStatus {};
    if (lock.lockFile.isOpen() &&
        (::fstat(lock.lockFile.get(), &lockStatus) != 0 || !S_ISREG(lockStatus.st_mode) ||
         LockWhole(lock.lockFile, F_WRLCK, wait) != Locked::Held))
        lock.lockFile.reset();
    if (!lock.lockFile.isOpen())
        LogFailure(LogArea::Scores, "neither the score file " + path +
                                        " nor a lock file beside "
                                        "it can be locked: saving without a lock");
    scoreFile = OpenForSave(path, status);
    if (!scoreFile.isOpen())
        return std::nullopt;
    return lock;
}

// The table the open score file holds now, read from its start.
HighScoreTable ReadTable(const FileHandle& file)
{
    HighScoreTable table;
    table.highScoreNames.fill(kDefaultHighScoreName);
    table.highScores.fill(0);
    auto offset = std::make_shared<off_t>(0);
    const int descriptor = file.get();
    TextLines lines([descriptor, offset](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t got = ::pread(descriptor, buffer, capacity, *offset);
            if (got >= 0)
                *offset += got;
            if (got >= 0 || errno != EINTR)
                return got;
        }
    });
    ReadHighScores(lines, table);
    return table;
}

bool IsOwnStaleTemporary(const std::string& folder, const std::string& entry,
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

// A save cut off by a crash or a power cut leaves its new file beside the score file. Under
// the lock no other save is writing one, and only the player's own regular files of games
// that are gone are removed: whatever else lies at such a name stays as it is.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (IsOwnStaleTemporary(folder, name, prefix))
            ::unlink((folder + "/" + name).c_str());
    }
}

// Writes `text` as a new file beside the score file and renames it over the score file: a
// reader sees the old file or the new one, never a part. The new file gets the old one's
// permissions and, where the system allows, its group. New files left by games that died are
// cleared first.
Replacement ReplaceWhole(const std::string& target, const struct stat& status,
                         const std::string& text)
{
    RemoveStaleTemporaries(FolderOf(target), NameOf(target) + kTemporaryMark);
    return ReplaceWithNewFile(target, text, kTemporaryMark,
                              KeptAccess{status.st_mode, status.st_gid});
}

// Rewrites the score file where it is, keeping its owner and its links: the whole new text,
// then the file cut to its length. A longer text has its room taken first, so that a full
// disk stops the save before a byte of the old table is overwritten.
bool RewriteInPlace(const FileHandle& file, const struct stat& status, const std::string& text)
{
    const auto length = static_cast<off_t>(text.size());
    if (length > status.st_size && ::posix_fallocate(file.get(), 0, length) != 0)
        return false;
    return WriteWhole(file, text) &&
           ::ftruncate(file.get(), static_cast<off_t>(text.size())) == 0 &&
           ::fsync(file.get()) == 0;
}

// The save itself: the score file locked, its table read afresh, `compose` makes the table to
// write from it, which is written and returned; nothing when it could not be written.
template <typename Compose>
std::optional<HighScoreTable> SaveLocked(const std::string& path, Compose compose,
                                         const LockWait& wait)
{
    if (path.empty())
        return std::nullopt;
    FileHandle scoreFile;
    struct stat status {};
    const std::optional<SaveLock> lock = LockForSave(path, scoreFile, status, wait);
    if (!lock) {
        LogFailure(LogArea::Scores, "the score file " + path +
                                        " cannot be opened for writing: the score is not saved");
        return std::nullopt;
    }
    const HighScoreTable table = compose(ReadTable(scoreFile));
    const std::string text = HighScoreFileText(table);

    // A link named by the path is written where it leads, so that the link goes on naming it.
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved) {
        LogFailure(LogArea::Scores, "the score file " + path +
                                        " cannot be found again to be written: the score is "
                                        "not saved");
        return std::nullopt;
    }
    const std::string target = resolved.get();
    // Replacing a file the player does not own would make it theirs, and replacing one with
    // other links would cut them off: those are rewritten where they are.
    const bool replaceable = status.st_uid == ::geteuid() && status.st_nlink == 1;
    Replacement replaced = Replacement::FolderRefused;
    if (replaceable)
        replaced = ReplaceWhole(target, status, text);
    if (replaced == Replacement::FolderRefused && RewriteInPlace(scoreFile, status, text))
        replaced = Replacement::Done;
    if (replaced != Replacement::Done) {
        LogFailure(LogArea::Scores, "the score file " + target +
                                        " could be neither replaced nor rewritten: the score "
                                        "is not saved");
        return std::nullopt;
    }
    return table;
}

} // namespace

LockWait GameLockWait()
{
    return LockWait{kLockWaits, SleepForOneLockWait};
}

void LoadHighScores(const std::string& path, HighScoreTable& table, const LockWait& wait)
{
    table.highScoreNames.fill(kDefaultHighScoreName);
    table.highScores.fill(0);
    if (path.empty())
        return;
    // A missing score file is made empty; O_EXCL makes nothing through a link planted at the
    // name, and leaves alone a file that appeared meanwhile.
    FileHandle created(::open(
        path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    created.reset();
    const FileHandle file = OpenRegularFile(path);
    if (!file.isOpen())
        return;
    // A save rewriting the file in place holds it locked: the load waits for the whole table.
    (void)LockWhole(file, F_RDLCK, wait);
    table = ReadTable(file);
}

void ReadHighScores(TextLines& file, HighScoreTable& table)
{
    std::string line;
    for (int n = 0; n < kHighScoreEntries && !file.atEnd(); ++n) {
        if (!file.readLine(line))
            return;
        table.highScoreNames[n] = line;
        // A last pair without its score line keeps its name with score 0.
        if (file.atEnd() || !file.readLine(line))
            return;
        // A score line that is not a whole number of 16 bits counts as 0 and the load goes on:
        // one damaged line costs one score, not the rest of the table.
        table.highScores[n] = ParseScoreLine(line).value_or(0);
    }
}

bool WhileScoreFileLocked(const std::string& path, const std::function<void()>& work)
{
    if (path.empty())
        return false;
    FileHandle scoreFile;
    struct stat status {};
    const std::optional<SaveLock> lock = LockForSave(path, scoreFile, status, GameLockWait());
    if (!lock)
        return false;
    work();
    return true;
}

std::string HighScoreFileText(const HighScoreTable& table)
{
    std::string text;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        text += table.highScoreNames[i];
        text += kLineEnd;
        text += ScoreWithSignPlace(table.highScores[i]);
        text += ' ';
        text += kLineEnd;
    }
    return text;
}

void SaveHighScores(const std::string& path, const HighScoreTable& table, const LockWait& wait)
{
    try {
        SaveLocked(
            path, [&table](const HighScoreTable&) { return table; }, wait);
    } catch (...) {
        // Out of memory here leaves the previous file as it was.
        LogFailure(LogArea::Scores, "saving the score file " + path +
                                        " failed part-way (out of memory): the file is as it was");
    }
}

void SaveHighScores(const std::string& path, const HighScoreEntry& entered, HighScoreTable& table,
                    const LockWait& wait)
{
    try {
        const std::optional<HighScoreTable> saved = SaveLocked(
            path,
            [&entered](HighScoreTable fresh) {
                InsertHighScore(fresh, entered);
                return fresh;
            },
            wait);
        if (saved)
            table = *saved;
    } catch (...) {
        // As above: the table in memory still holds the entry.
        LogFailure(LogArea::Scores, "saving the score file " + path +
                                        " failed part-way (out of memory): the file is as it was");
    }
}

} // namespace heartpost
