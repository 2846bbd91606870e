#pragma once

#include "content/Picture.h"
#include "content/TreasureSet.h"
#include "engine/Platform.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

namespace heartpost {

// The pictures that ship inside the program, as Qt resources. Each view draws one from its
// vector source at the view's own size in device pixels, its shape kept (BuiltInDrawingPlace).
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

// The game's drawings are drawn on white, so a view of another shape shows white beside one.
inline const QColor kBuiltInBackground(Qt::white);

// A view stretches a drawing to its shape by at most this factor; past it the drawing is
// centred, as large as fits, on the background.
inline constexpr double kMostSqueeze = 1.1;

// Where a drawing of size `drawing` goes in a view of size `view` (any unit, the same for
// both).
QRectF BuiltInDrawingPlace(QSizeF drawing, QSizeF view);

// Draws a picture for a view of `deviceSize` device pixels, so that showing it there later
// costs nothing.
void DrawNow(const Picture& picture, QSize deviceSize);

} // namespace heartpost
