#pragma once

#include <QString>

namespace heartpost {

// The pictures that ship inside the program, by resource path. Qt's image readers load them
// like any picture file.
inline constexpr char kBoardPicturePath[] = ":/heartpost/board.svg";
inline constexpr char kLogoPicturePath[] = ":/heartpost/logo.svg";
inline constexpr char kEmptyPicturePath[] = ":/heartpost/empty.svg";
inline constexpr char kIconPicturePath[] = ":/heartpost/icon.svg";

// ":/heartpost/treasures/treasureNN.svg" for built-in treasure number 1 to 30; empty for any
// other number.
QString BuiltInTreasurePath(int number);

} // namespace heartpost
