// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TreasureListFile.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// How many names a save tries for its new file before it gives up: each is taken only if no
// file of that name exists, so another save into the same folder cannot collide with it.
constexpr int kNewFileAttempts = 100;

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new, empty file beside `target` under a name no other file has, opened for writing; -1
// when none could be made. Its name is left in `name`.
int CreateBeside(const std::string& target, std::string& name)
{
    for (int attempt = 0; attempt < kNewFileAttempts; ++attempt) {
        name = target + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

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

bool WriteTreasureList(const std::string& path, const std::vector<std::string>& paths)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return false;
    std::error_code error;
    std::string target = path;
    const fs::file_status previous = fs::status(fs::path(path), error);
    const bool hadFile = fs::exists(previous);
    if (hadFile) {
        if (!fs::is_regular_file(previous) || ::access(path.c_str(), W_OK) != 0)
            return false;
        target = fs::canonical(fs::path(path), error).string();
        if (error)
            return false;
    }

    const std::string text = TreasureListText(paths);
    std::string temporary;
    const int descriptor = CreateBeside(target, temporary);
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // The new list keeps who may read and write the old one, as an overwrite would.
    if (written && hadFile)
        written = ::fchmod(descriptor,
                           static_cast<mode_t>(previous.permissions() & fs::perms::mask)) == 0;
    written = ::close(descriptor) == 0 && written;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace heartpost
