#pragma once

#include "content/Picture.h"

#include <QPixmap>
#include <QSize>

#include <functional>

namespace heartpost {

// A picture as Qt draws it. A null pixmap is the empty picture: it shows nothing.
//
// A picture may also be drawn on first use: its pixmap is made the first time it is asked
// for, so start-up does not pay for pictures that are not on show yet. It is the same picture
// before and after (one object, so copies stay equal to it).
class QtPictureData : public PictureData {
public:
    using Drawing = std::function<QPixmap()>;

    explicit QtPictureData(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    explicit QtPictureData(Drawing drawing) : drawing_(std::move(drawing)) {}

    const QPixmap& pixmap() const;
    bool isDrawn() const { return !drawing_; }

private:
    mutable QPixmap pixmap_;
    mutable Drawing drawing_;
};

// The pixmap of a picture; a null pixmap for no picture and for the empty picture.
QPixmap PixmapOf(const Picture& picture);

// Builds a picture around a pixmap.
Picture MakePicture(QPixmap pixmap);

// A picture whose pixmap `drawing` makes the first time it is asked for.
Picture MakePictureDrawnOnFirstUse(QtPictureData::Drawing drawing);

// Whether a picture has its pixmap yet; no picture is never drawn.
bool IsDrawn(const Picture& picture);

// The largest view the game shows a loaded picture in is the zoom of a found treasure,
// 4875 x 3270 twips: a picture is never decoded larger than that on the screen.
inline constexpr QSize kLargestPictureView(325, 218);

// The most pixels a loaded picture needs on a screen of `devicePixelRatio`: the largest view
// in that screen's pixels.
QSize LoadedPictureBound(double devicePixelRatio);

} // namespace heartpost
