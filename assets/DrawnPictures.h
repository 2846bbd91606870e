// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace heartpost {

// How the game's own pictures are drawn from their vector sources, the same way by the game
// for any view and by the build for the views prepared ahead (PreparedPictures.h).

// The game's drawings are drawn on white, so a view of another shape shows white beside one.
inline const QColor kBuiltInBackground(Qt::white);

// A view stretches a drawing to its shape by at most this factor; past it the drawing is
// centred, as large as fits, on the background.
inline constexpr double kMostSqueeze = 1.1;

// Where a drawing of size `drawing` goes in a view of size `view` (any unit, the same for
// both).
QRectF BuiltInDrawingPlace(QSizeF drawing, QSizeF view);

// The drawing at `path` filling an image of `deviceSize` pixels on the white ground; a null
// image when the source cannot be read.
QImage DrawVectorPicture(const QString& path, QSize deviceSize);

// The game's icon at `size` pixels, on a transparent ground; a null image when its source
// cannot be read.
QImage DrawIconPicture(int size);

} // namespace heartpost
