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

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A score file made in a folder its group may write is the group's: it takes the folder's
// group and that group may write it, whatever the player's umask, so that every player of a
// class's shared score folder can save into the file the first of them made.
void ShareWithFolderGroup(const FileHandle& file, const std::string& path)
{
    struct stat folder {};
    struct stat made {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0 || (folder.st_mode & S_IWGRP) == 0 ||
        ::fstat(file.get(), &made) != 0)
        return;
    if (made.st_gid != folder.st_gid &&
        ::fchown(file.get(), static_cast<uid_t>(-1), folder.st_gid) != 0)
        return;
    (void)::fchmod(file.get(), (made.st_mode & 0777) | S_IRGRP | S_IWGRP);
}

// Where the link at `path` leads when that is a file right in the class's score folder,
// where the administrator keeps the class's tables: such a link is followed whoever made it.
std::optional<std::string> LeadsIntoFolder(const std::string& path, const std::string& folder)
{
    if (folder.empty())
        return std::nullopt;
    std::unique_ptr<char, void (*)(void*)> target(::realpath(FolderOf(path).c_str(), nullptr),
                                                  std::free);
    std::unique_ptr<char, void (*)(void*)> shared(::realpath(folder.c_str(), nullptr), std::free);
    if (!target || !shared)
        return std::nullopt;
    // The link's own target, resolved without following any further link at its end.
    char buffer[4096];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::nullopt;
    std::string leadsTo(buffer, static_cast<std::size_t>(length));
    if (leadsTo.front() != '/')
        leadsTo = std::string(target.get()) + "/" + leadsTo;
    std::unique_ptr<char, void (*)(void*)> leadsToFolder(
        ::realpath(FolderOf(leadsTo).c_str(), nullptr), std::free);
    if (!leadsToFolder || std::string(leadsToFolder.get()) != shared.get())
        return std::nullopt;
    // Nor may a link in the score folder lead the save on, out of it.
    std::unique_ptr<char, void (*)(void*)> whole(::realpath(path.c_str(), nullptr), std::free);
    if (whole && FolderOf(whole.get()) != shared.get())
        return std::nullopt;
    return std::string(shared.get()) + "/" + NameOf(leadsTo);
}

// Opens the score file to be rewritten: a regular file this player may write, never a pipe
// or a device waited on. A symlink named by the path is followed only when it is the
// player's own or leads into the class's score folder: one that a folder-mate planted under
// the score file's name would otherwise make the save write into a file of the player's that
// it points to.
FileHandle OpenForSave(const std::string& path, const std::string& sharedFolder,
                       struct stat& status)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return {};
        // A score file removed since the game began is made again, as the load makes it.
        FileHandle created(::open(
            path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
        if (!created.isOpen())
            return {};
        ShareWithFolderGroup(created, path);
        if (::fstat(created.get(), &status) != 0)
            return {};
        return created;
    }
    if (S_ISLNK(link.st_mode)) {
        const std::optional<std::string> shared = LeadsIntoFolder(path, sharedFolder);
        if (link.st_uid != ::geteuid() && !shared) {
            errno = EPERM;
            return {};
        }
        // A link to the class's table that no game has made yet: the table is made there.
        struct stat target {};
        if (shared && ::stat(path.c_str(), &target) != 0 && errno == ENOENT) {
            FileHandle created(::open(shared->c_str(),
                                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                      0666));
            if (created.isOpen()) {
                ShareWithFolderGroup(created, *shared);
                if (::fstat(created.get(), &status) == 0)
                    return created;
            }
        }
    }
    FileHandle file = OpenRegularFile(path, FileAccess::ReadWrite);
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return {};
    return file;
}

// Locks the score file at `path` for a save and opens it: `scoreFile` is the score file the
// path names once the lock is held. A file that cannot be opened for writing is no file to
// save to.
std::optional<SaveLock> LockForSave(const std::string& path, const std::string& sharedFolder,
                                    FileHandle& scoreFile, struct stat& status,
                                    const LockWait& wait)
{
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        scoreFile = OpenForSave(path, sharedFolder, status);
        if (!scoreFile.isOpen())
            return std::nullopt;
        const Locked locked = LockWholeFile(scoreFile, F_WRLCK, wait);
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
         LockWholeFile(lock.lockFile, F_WRLCK, wait) != Locked::Held))
        lock.lockFile.reset();
    if (lock.lockFile.isOpen())
        ShareWithFolderGroup(lock.lockFile, path);
    else
        LogFailure(LogArea::Scores, "neither the score file " + path +
                                        " nor a lock file beside it can be locked: saving "
                                        "without a lock");
    scoreFile = OpenForSave(path, sharedFolder, status);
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

// Writes `text` as a new file beside the score file and renames it over the score file: a
// reader sees the old file or the new one, never a part. The new file gets the old one's
// permissions and, where the system allows, its group. New files left by games that died are
// cleared first.
Replacement ReplaceWhole(const std::string& target, const struct stat& status,
                         const std::string& text)
{
    RemoveStaleNewFiles(FolderOf(target), NameOf(target) + kTemporaryMark);
    return ReplaceWithNewFile(target, text, kTemporaryMark,
                              KeptAccess{status.st_mode, status.st_gid});
}

// The save itself: the score file locked, its table read afresh, `compose` makes the table to
// write from it, which is written and returned; nothing when it could not be written.
template <typename Compose>
std::optional<HighScoreTable> SaveLocked(const std::string& path, const std::string& sharedFolder,
                                         int& error, Compose compose, const LockWait& wait)
{
    error = ENOENT;
    if (path.empty())
        return std::nullopt;
    FileHandle scoreFile;
    struct stat status {};
    errno = 0;
    const std::optional<SaveLock> lock = LockForSave(path, sharedFolder, scoreFile, status, wait);
    if (!lock) {
        error = errno != 0 ? errno : EACCES;
        LogFailure(LogArea::Scores, "the score file " + path +
                                        " cannot be opened for writing: the score is not saved");
        return std::nullopt;
    }
    const HighScoreTable table = compose(ReadTable(scoreFile));
    const std::string text = HighScoreFileText(table);

    // A link named by the path is written where it leads, so that the link goes on naming it.
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved) {
        error = errno;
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
    errno = 0;
    if (replaced == Replacement::FolderRefused && RewriteInPlace(scoreFile, status.st_size, text))
        replaced = Replacement::Done;
    if (replaced != Replacement::Done) {
        error = errno != 0 ? errno : EIO;
        LogFailure(LogArea::Scores, "the score file " + target +
                                        " could be neither replaced nor rewritten: the score "
                                        "is not saved");
        return std::nullopt;
    }
    error = 0;
    return table;
}

} // namespace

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
    if (created.isOpen())
        ShareWithFolderGroup(created, path);
    created.reset();
    const FileHandle file = OpenRegularFile(path);
    if (!file.isOpen())
        return;
    // A save rewriting the file in place holds it locked: the load waits for the whole table.
    (void)LockWholeFile(file, F_RDLCK, wait);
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
    const std::optional<SaveLock> lock = LockForSave(path, {}, scoreFile, status, GameLockWait());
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
        int error = 0;
        SaveLocked(
            path, {}, error, [&table](const HighScoreTable&) { return table; }, wait);
    } catch (...) {
        // Out of memory here leaves the previous file as it was.
        LogFailure(LogArea::Scores, "saving the score file " + path +
                                        " failed part-way (out of memory): the file is as it was");
    }
}

ScoreSave SaveHighScores(const std::string& path, const HighScoreEntry& entered,
                         HighScoreTable& table, const std::string& sharedFolder,
                         const LockWait& wait)
{
    return SaveHighScores(path, EnteredHighScore{entered, {}}, table, sharedFolder, wait);
}

ScoreSave SaveHighScores(const std::string& path, const EnteredHighScore& entered,
                         HighScoreTable& table, const std::string& sharedFolder,
                         const LockWait& wait)
{
    int error = 0;
    try {
        const std::optional<HighScoreTable> saved = SaveLocked(
            path, sharedFolder, error,
            [&entered](HighScoreTable fresh) {
                NameRenamedEntries(fresh, entered.renamed);
                InsertHighScore(fresh, entered);
                return fresh;
            },
            wait);
        if (saved) {
            table = *saved;
            return {};
        }
    } catch (...) {
        // As above: the table in memory still holds the entry.
        error = ENOMEM;
        LogFailure(LogArea::Scores, "saving the score file " + path +
                                        " failed part-way (out of memory): the file is as it was");
    }
    return {false, error};
}

} // namespace heartpost
