// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/DrawnPictures.h"

#include "assets/BuiltInPictures.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace heartpost {

// Holds the view's shape to within kMostSqueeze of the drawing's, then fits that shape by width,
// or by height if it would be too tall. A 640 x 480 drawing in an 800 x 480 view: 1.667 is clamped
// to 1.467, full width would need a height of 545, so the place is 704 x 480, starting at x = 48.
QRectF BuiltInDrawingPlace(QSizeF drawing, QSizeF view)
{
    // Keeps the divisions below from meeting a zero height.
    if (drawing.isEmpty() || view.isEmpty())
        return QRectF(QPointF(), view);
    const double own = drawing.width() / drawing.height();
    const double shown =
        std::clamp(view.width() / view.height(), own / kMostSqueeze, own * kMostSqueeze);
    QSizeF place(view.width(), view.width() / shown);
    if (place.height() > view.height())
        place = QSizeF(view.height() * shown, view.height());
    return QRectF(QPointF((view.width() - place.width()) / 2, (view.height() - place.height()) / 2),
                  place);
}

QImage DrawVectorPicture(const QString& path, QSize deviceSize)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || deviceSize.isEmpty())
        return {};
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBuiltInBackground);
    QPainter painter(&image);
    renderer.render(&painter, BuiltInDrawingPlace(renderer.defaultSize(), deviceSize));
    return image;
}

QImage DrawIconPicture(int size)
{
    QImageReader reader(BuiltInIconPath(size));
    // Set before read(), so the vector source is rendered at this size.
    reader.setScaledSize(QSize(size, size));
    return reader.read();
}

} // namespace heartpost
