// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"
#include "content/TreasureSet.h"
#include "engine/Platform.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace heartpost {

// The pictures that ship inside the program, as Qt resources. Each view draws one from its
// vector source at the view's own size in device pixels, its shape kept (BuiltInDrawingPlace),
// or shows the view the build prepared at that size (assets/PreparedViews.h).
// A picture's own pixmap, at its file's size, is loaded through the platform's picture loader
// like any picture file; one that cannot be loaded is replaced by a plain picture of its size,
// so a broken build still plays.
//
// All are drawn on first use: no treasure and no empty mailbox is on show at start-up, and
// the settings file may replace the logo. So `platform` must outlive them.
Picture BuiltInBoardPicture(Platform& platform);
// The logo is drawn for its views in the main window and in the about window, both wide.
Picture BuiltInLogoPicture(Platform& platform);
Picture BuiltInEmptyPicture(Platform& platform);
TreasureSet BuiltInTreasures(Platform& platform);
// The icon at `size` pixels: the drawing set on the pixel grid for a small size, the vector
// drawn at that size for a larger one.
QImage BuiltInIconImage(int size);
// The icon at the window's size, 32 pixels.
QPixmap BuiltInIconPixmap();

// Draws a picture for a view of `deviceSize` device pixels, so that showing it there later
// costs nothing.
void DrawNow(const Picture& picture, QSize deviceSize);

} // namespace heartpost
