// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace heartpost {

// A picture as Qt draws it. A null pixmap is the empty picture: it shows nothing.
//
// A picture may also be drawn on first use: its pixmap is made the first time it is asked
// for, so start-up does not pay for pictures that are not on show yet. It is the same picture
// before and after (one object, so copies stay equal to it).
//
// A picture the game draws itself (a built-in one) is drawn afresh for each view: at the
// view's size in device pixels, once per size, so no view shows it enlarged or blurred.
class QtPictureData : public PictureData {
public:
    using Drawing = std::function<QPixmap()>;
    // Draws the picture to fill an image of the given size in device pixels; a null image
    // when it cannot, and the view falls back to stretching the pixmap.
    using ViewDrawing = std::function<QImage(QSize)>;
    // The picture as the build prepared it for a view of the given size in device pixels; a
    // null image for a size it did not prepare.
    using PreparedViews = std::function<QImage(QSize)>;

    explicit QtPictureData(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    explicit QtPictureData(Drawing drawing, ViewDrawing viewDrawing = {},
                           PreparedViews prepared = {})
        : drawing_(std::move(drawing)), viewDrawing_(std::move(viewDrawing)),
          prepared_(std::move(prepared))
    {
    }

    const QPixmap& pixmap() const;
    // The same picture decoded again, sharper for a larger view; every copy shows it.
    void replacePixmap(QPixmap pixmap) { pixmap_ = std::move(pixmap); }
    // The picture drawn for a view of `deviceSize` device pixels.
    QPixmap pixmapForView(QSize deviceSize) const;
    bool isDrawn() const { return !drawing_ || !views_.empty(); }
    bool isDrawnFor(QSize deviceSize) const;
    // The drawing that draws the picture ahead for a view of `deviceSize` device pixels, away
    // from the window's thread; none when there is nothing to draw ahead for that size (it is
    // drawn already, or the build prepared it).
    ViewDrawing drawingAheadFor(QSize deviceSize) const;
    // The drawing for a view of `deviceSize` device pixels, being made on `thread`: the
    // view's first paint at that size takes it, waiting for the rest of it. A view of another
    // size draws its own, as if nothing had been drawn ahead.
    void willBeDrawnAhead(QSize deviceSize, std::future<QImage> image,
                          std::shared_future<void> thread) const;

private:
    // The drawing for a view of `deviceSize` drawn ahead, or a null image; the one drawn
    // ahead is taken by the first view, of whatever size.
    QImage takeDrawnAhead(QSize deviceSize) const;
    QImage preparedFor(QSize deviceSize) const;

    struct DrawnAhead {
        QSize deviceSize;
        std::future<QImage> image;
        // Let go last, it waits for the thread to end.
        std::shared_future<void> thread;
    };

    mutable QPixmap pixmap_;
    mutable Drawing drawing_;
    ViewDrawing viewDrawing_;
    PreparedViews prepared_;
    // The newest last: a picture is shown at a few sizes at once (covers, found strip, zoom),
    // and a change of zoom or screen leaves the old sizes to fall out.
    mutable std::vector<QPixmap> views_;
    mutable std::unique_ptr<DrawnAhead> drawnAhead_;
};

// The pixmap of a picture; a null pixmap for no picture and for the empty picture.
QPixmap PixmapOf(const Picture& picture);

// The pixmap a view of `deviceSize` device pixels shows: a built-in picture drawn at that
// size, any other picture's own pixmap. It is drawn into the view's rectangle.
QPixmap PixmapForView(const Picture& picture, QSize deviceSize);

// Draws built-in pictures for views of the given sizes in device pixels, one after the other
// on a thread of their own, while the window is being built; does nothing for any other
// picture. One thread for all: each thread would keep memory of its own for the game's life.
struct ViewAhead {
    Picture picture;
    QSize deviceSize;
};
void DrawAhead(const std::vector<ViewAhead>& views);

// Builds a picture around a pixmap.
Picture MakePicture(QPixmap pixmap);

// A picture whose pixmap `drawing` makes the first time it is asked for, and which
// `viewDrawing`, when given, draws for each view that `prepared` has not prepared.
Picture MakePictureDrawnOnFirstUse(QtPictureData::Drawing drawing,
                                   QtPictureData::ViewDrawing viewDrawing = {},
                                   QtPictureData::PreparedViews prepared = {});

// Whether a picture has a pixmap yet, for its own size or for a view; no picture is never
// drawn.
bool IsDrawn(const Picture& picture);
// Whether a view of `deviceSize` device pixels would show the picture without drawing it.
bool IsDrawnFor(const Picture& picture, QSize deviceSize);

// The device pixels per pixel of what `painter` paints into: the screen's backing store, or
// the image a widget is rendered into, whose ratio may differ from the widget's screen.
double PaintedDeviceRatio(const QPainter& painter);

// Draws `pixmap` over `place`: pixel for pixel when it was drawn for the place's size in
// device pixels, stretched smoothly otherwise (a player's picture).
void DrawInto(QPainter& painter, const QRectF& place, const QPixmap& pixmap, double ratio);

// A view's size in device pixels, on a screen of `ratio` device pixels per pixel.
QSize DevicePixels(QSizeF viewSize, double ratio);

// The largest view the game shows a loaded picture in is the zoom of a found treasure,
// 4875 x 3270 twips: a picture is never decoded larger than that on the screen.
inline constexpr QSize kLargestPictureView(325, 218);

// The most pixels a loaded picture needs on a screen of `devicePixelRatio`: the largest view
// in that screen's pixels.
QSize LoadedPictureBound(double devicePixelRatio);

} // namespace heartpost
