#pragma once

#include "content/Picture.h"
#include "content/SettingsFile.h"
#include "content/TextLines.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace heartpost {

inline constexpr int kTreasurePictures = 30;

// The thirty treasure pictures; picture number n (1 to 30) is slot n - 1.
struct TreasureSet {
    std::array<Picture, kTreasurePictures> treasurePicture;

    const Picture& picture(int number) const { return treasurePicture.at(number - 1); }
};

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

} // namespace heartpost
