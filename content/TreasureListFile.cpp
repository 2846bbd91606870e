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

// Turns a treasure list into pictures in a set or into plain paths, and paths back into a list's
// bytes. The overloads that take a path open a TextLines and pass it to the overload that does the
// work. Both readers test atEnd before readLine, and leave out a line that a read error cut short.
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
    // The count is tested first, so once there is a name for each slot the file is not touched
    // again.
    while (names.size() < set.treasurePicture.size() && !file.atEnd() && file.readLine(line))
        names.push_back(line);
    if (names.empty())
        return;
    if (prefetch)
        prefetch(names);
    // If the third of five names fails to load, slots 0 and 1 hold new pictures and the rest keep
    // what they had.
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        std::optional<Picture> picture = loadPicture(names[slot]);
        if (!picture)
            break;
        set.treasurePicture[slot] = std::move(*picture);
    }
    // Also reached after a failed load, so that pictures decoded ahead but never asked for can be
    // dropped.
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
        // Tested only when a further path turns up: with `most` at 2, two paths and a blank line
        // are not cut short, while a third path is.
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
    // Counts just the paths written below, so the text is allocated once: "a.bmp" takes 5 + 2 = 7
    // bytes.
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

FileWrite WriteTreasureList(const std::string& path, const std::vector<std::string>& paths)
{
    return WriteKeepingOwner(path, TreasureListText(paths), kNewFileMark);
}

} // namespace heartpost
