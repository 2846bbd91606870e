// SPDX-License-Identifier: GPL-3.0-or-later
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

} // namespace heartpost
