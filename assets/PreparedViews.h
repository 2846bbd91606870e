// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/BuiltInPictures.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

namespace heartpost {

// The views of the game's own pictures on show in its first paint, drawn by the build from
// the same sources as the game draws them (DrawnPictures.h) and kept in the program as they
// are shown, pixel for pixel: the board, the logo and the window's icon at one and at two
// device pixels per pixel. Start-up shows them without drawing anything; every other view is
// drawn from its source when it is first shown.
struct PreparedView {
    const char* source;
    int width;
    int height;
    // Drawn on the game's white ground, or an icon on a transparent one.
    bool opaque;
};

inline constexpr std::array<PreparedView, 10> kPreparedViews = {{
    // The window's icon at every size it is given: the hand-tuned ones, then the vector at the
    // size a task switcher or a dock may ask for.
    {":/heartpost/icon16.svg", 16, 16, false},
    {":/heartpost/icon22.svg", 22, 22, false},
    {":/heartpost/icon24.svg", 24, 24, false},
    {":/heartpost/icon32.svg", 32, 32, false},
    {":/heartpost/icon48.svg", 48, 48, false},
    {kIconPicturePath, 64, 64, false},
    // The views at one device pixel per pixel, then those at two: the program's pages that a
    // start-up reads lie together, and the others are never brought into memory beside them.
    {kLogoPicturePath, 209, 73, true},
    {kBoardPicturePath, 640, 480, true},
    {kLogoPicturePath, 418, 146, true},
    {kBoardPicturePath, 1280, 960, true},
}};

// The file the build writes them into: this mark, then each view's pixels in the list's
// order, rows top to bottom, four bytes a pixel in the machine's order (QImage's RGB32 for an
// opaque view, ARGB32_Premultiplied for an icon).
inline constexpr char kPreparedPicturesMark[16] = "heartpost views";

inline constexpr std::int64_t PreparedPicturesBytes()
{
    std::int64_t bytes = sizeof kPreparedPicturesMark;
    for (const PreparedView& view : kPreparedViews)
        bytes += std::int64_t{view.width} * view.height * 4;
    return bytes;
}

// The view as the build draws it into the file.
QImage DrawPreparedView(const PreparedView& view);

// The pixel format of a view in the file.
QImage::Format PreparedFormat(const PreparedView& view);

} // namespace heartpost
