// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/RegularFile.h"
#include "content/TextLines.h"
#include "content/TreasureSet.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace heartpost {

// Treasure list files (".lst"): one picture path per line, as bytes. The game reads the first
// thirty lines into its treasure set; the picture locator reads and writes whole lists.

// Told the picture files a list is about to load, in the order it will load them, a loader
// may start decoding them ahead; told nothing, it drops whatever was not asked for.
using PicturePrefetch = std::function<void(const std::vector<std::string>& paths)>;

// Replaces pictures from number 1 upward with the files named by the treasure list at
// `path`, one per line, at most 30; an empty line asks the loader for "" (the empty picture).
// Stops quietly at a missing list or at the first picture that cannot be loaded; what was
// replaced before stays. A `prefetch` hears the list's names before the first load and nothing
// once the loads are over.
void LoadTreasureList(const std::string& path, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch = {});

// The same on a list file that is already open.
void LoadTreasureList(TextLines& file, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch = {});

// The paths of a list file as the picture locator takes them: the lines that are not empty,
// in the file's order, untrimmed.
struct PicturePaths {
    std::vector<std::string> paths;
    // The file was opened and read without error up to where reading stopped.
    bool read = false;
    // The file held more paths than were asked for; the rest of it was not read.
    bool cutShort = false;
};

// Reads at most `most` paths from the list at `path`. A file that cannot be opened reads as
// nothing, not read; one whose read fails part way keeps the paths read before the failure.
PicturePaths ReadPicturePaths(const std::string& path, std::size_t most);
PicturePaths ReadPicturePaths(TextLines& file, std::size_t most);

// A list file's bytes: every path that is not empty, in the order given, each followed by
// CR LF.
std::string TreasureListText(const std::vector<std::string>& paths);

// Writes the list file at `path` as WriteKeepingOwner writes a file, its new files named
// "<list>.new-<process>-<try>".
FileWrite WriteTreasureList(const std::string& path, const std::vector<std::string>& paths);

} // namespace heartpost
