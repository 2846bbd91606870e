#pragma once

#include "content/Picture.h"
#include "content/SettingsFile.h"
#include "content/TextLines.h"

#include <array>
#include <string>

namespace heartpost {

inline constexpr int kTreasurePictures = 30;

// The thirty treasure pictures; picture number n (1 to 30) is slot n - 1.
struct TreasureSet {
    std::array<Picture, kTreasurePictures> treasurePicture;

    const Picture& picture(int number) const { return treasurePicture.at(number - 1); }
};

// Replaces pictures from number 1 upward with the files named by the treasure list at
// `path`, one per line, at most 30; an empty line asks the loader for "" (the empty picture).
// Stops quietly at a missing list or at the first picture that cannot be loaded; what was
// replaced before stays.
void LoadTreasureList(const std::string& path, TreasureSet& set, const PictureLoader& loadPicture);

// The same on a list file that is already open.
void LoadTreasureList(TextLines& file, TreasureSet& set, const PictureLoader& loadPicture);

} // namespace heartpost
