// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TreasureListFile.h"

#include "content/RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost {

namespace {
// A list is written whole as "<name>.new-<process>-<try>" beside itself, then renamed over it.
constexpr const char* kNewFileMark = ".new-";
} // namespace

namespace {

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

void LoadTreasureList(const std::string& path, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch)
{
    TextLines file(path);
    LoadTreasureList(file, set, loadPicture, prefetch);
}

void LoadTreasureList(TextLines& file, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch)
{
    if (!loadPicture)
        return;
    // The names are read first, so a loader told of them all can decode ahead; the loads
    // still come one by one, in the list's order, and the first failure stops them.
    std::vector<std::string> names;
    names.reserve(set.treasurePicture.size());
    std::string line;
    while (names.size() < set.treasurePicture.size() && !file.atEnd() && file.readLine(line))
        names.push_back(line);
    if (names.empty())
        return;
    if (prefetch)
        prefetch(names);
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        std::optional<Picture> picture = loadPicture(names[slot]);
        if (!picture)
            break;
        set.treasurePicture[slot] = std::move(*picture);
    }
    if (prefetch)
        prefetch({});
}

PicturePaths ReadPicturePaths(const std::string& path, std::size_t most)
{
    TextLines file(path);
    return ReadPicturePaths(file, most);
}

PicturePaths ReadPicturePaths(TextLines& file, std::size_t most)
{
    PicturePaths result;
    if (!file.isOpen())
        return result;
    std::string line;
    while (!file.atEnd() && file.readLine(line)) {
        if (line.empty())
            continue;
        if (result.paths.size() == most) {
            result.cutShort = true;
            break;
        }
        result.paths.push_back(line);
    }
    result.read = !file.failed();
    return result;
}

std::string TreasureListText(const std::vector<std::string>& paths)
{
    std::size_t size = 0;
    for (const std::string& path : paths)
        if (!path.empty())
            size += path.size() + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& path : paths) {
        if (path.empty())
            continue;
        text += path;
        text += kLineEnd;
    }
    return text;
}

ListWrite WriteTreasureList(const std::string& path, const std::vector<std::string>& paths)
{
    const auto failed = [] { return ListWrite{false, errno != 0 ? errno : EIO}; };
    if (path.empty())
        return {false, ENOENT};
    const std::string text = TreasureListText(paths);
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return failed();
        // A new list: made beside where it goes and renamed there, so it is whole or absent.
        const Replacement made = ReplaceWithNewFile(path, text, kNewFileMark, std::nullopt);
        return made == Replacement::Done ? ListWrite{true, 0} : failed();
    }
    // An existing list must be a regular file the player may write, opened without waiting; a
    // link is followed and its target written.
    errno = 0;
    const FileHandle list = OpenRegularFile(path, FileAccess::ReadWrite);
    struct stat status {};
    if (!list.isOpen() || ::fstat(list.get(), &status) != 0) {
        if (errno == 0 || errno == EAGAIN || errno == ENXIO)
            errno = EINVAL; // a pipe, a device or a folder at the name
        return failed();
    }
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved)
        return failed();
    const std::string target = resolved.get();
    // Two saves of one list keep out of each other, and the new files of saves that died are
    // cleared while no other save writes one.
    (void)LockWholeFile(list, F_WRLCK);
    const std::size_t slash = target.rfind('/');
    RemoveStaleNewFiles(FolderOf(target), target.substr(slash + 1) + kNewFileMark);
    // Replacing a list the player does not own would make it theirs, and replacing one with
    // other links would cut them off: those are rewritten where they are, as is a list in a
    // folder that takes no new file.
    Replacement replaced = Replacement::FolderRefused;
    if (status.st_uid == ::geteuid() && status.st_nlink == 1)
        replaced = ReplaceWithNewFile(target, text, kNewFileMark,
                                      KeptAccess{status.st_mode, status.st_gid});
    if (replaced == Replacement::FolderRefused && RewriteInPlace(list, status.st_size, text))
        replaced = Replacement::Done;
    return replaced == Replacement::Done ? ListWrite{true, 0} : failed();
}

} // namespace heartpost
