// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace heartpost {

// The pictures that ship inside the program, by resource path. Qt's image readers load them
// like any picture file.
inline constexpr char kBoardPicturePath[] = ":/heartpost/board.svg";
inline constexpr char kLogoPicturePath[] = ":/heartpost/logo.svg";
inline constexpr char kEmptyPicturePath[] = ":/heartpost/empty.svg";
inline constexpr char kIconPicturePath[] = ":/heartpost/icon.svg";

// The icon has a drawing of its own, set on the pixel grid, for each of the small sizes the
// desktop asks for; the larger sizes are drawn from kIconPicturePath.
inline constexpr std::array<int, 5> kHandTunedIconSizes = {16, 22, 24, 32, 48};
// The drawing for an icon of `size` pixels: its own for a hand-tuned size, else the vector.
QString BuiltInIconPath(int size);

// ":/heartpost/treasures/treasureNN.svg" for built-in treasure number 1 to 30; empty for any
// other number.
QString BuiltInTreasurePath(int number);

} // namespace heartpost
