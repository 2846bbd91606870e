// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/QtPicture.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

namespace heartpost {

namespace {
// Covers of two widths, the found strip and the zoom, with room for a change of zoom.
constexpr std::size_t kViewsKept = 6;
// Qt's raster engine copies up to this many rows on the painting thread (it shares out
// copies of 96 rows and more).
constexpr int kRowsCopiedAtOnce = 95;

const QtPictureData* DataOf(const Picture& picture)
{
    return dynamic_cast<const QtPictureData*>(picture.data());
}
} // namespace

const QPixmap& QtPictureData::pixmap() const
{
    if (drawing_)
        pixmap_ = std::exchange(drawing_, {})();
    return pixmap_;
}

bool QtPictureData::isDrawnFor(QSize deviceSize) const
{
    if (!viewDrawing_)
        return !drawing_;
    return std::any_of(views_.begin(), views_.end(),
                       [&](const QPixmap& view) { return view.size() == deviceSize; });
}

QPixmap QtPictureData::pixmapForView(QSize deviceSize) const
{
    if (!viewDrawing_ || deviceSize.isEmpty())
        return pixmap();
    for (const QPixmap& view : views_)
        if (view.size() == deviceSize)
            return view;
    QImage image = preparedFor(deviceSize);
    if (image.isNull())
        image = takeDrawnAhead(deviceSize);
    if (image.isNull())
        image = viewDrawing_(deviceSize);
    if (image.isNull())
        return pixmap();
    QPixmap drawn = QPixmap::fromImage(std::move(image));
    if (views_.size() == kViewsKept)
        views_.erase(views_.begin());
    views_.push_back(drawn);
    return drawn;
}

QtPictureData::ViewDrawing QtPictureData::drawingAheadFor(QSize deviceSize) const
{
    if (!viewDrawing_ || deviceSize.isEmpty() || drawnAhead_ || isDrawnFor(deviceSize) ||
        !preparedFor(deviceSize).isNull())
        return {};
    return viewDrawing_;
}

QImage QtPictureData::preparedFor(QSize deviceSize) const
{
    return prepared_ ? prepared_(deviceSize) : QImage();
}

void QtPictureData::willBeDrawnAhead(QSize deviceSize, std::future<QImage> image,
                                     std::shared_future<void> thread) const
{
    drawnAhead_ =
        std::make_unique<DrawnAhead>(DrawnAhead{deviceSize, std::move(image), std::move(thread)});
}

QImage QtPictureData::takeDrawnAhead(QSize deviceSize) const
{
    if (!drawnAhead_)
        return {};
    const std::unique_ptr<DrawnAhead> ahead = std::move(drawnAhead_);
    if (ahead->deviceSize != deviceSize)
        return {};
    return ahead->image.get();
}

QPixmap PixmapOf(const Picture& picture)
{
    const QtPictureData* data = DataOf(picture);
    return data ? data->pixmap() : QPixmap();
}

double PaintedDeviceRatio(const QPainter& painter)
{
    if (const QPaintEngine* engine = painter.paintEngine())
        if (const QPaintDevice* device = engine->paintDevice())
            return device->devicePixelRatioF();
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

void DrawInto(QPainter& painter, const QRectF& place, const QPixmap& pixmap, double ratio)
{
    if (pixmap.size() == DevicePixels(place.size(), ratio)) {
        // At a ratio of 1.5 a place may end half-way through a device pixel; stretching the
        // drawing by that half pixel would soften all of it. Copied in bands: Qt's raster
        // engine hands a copy of more rows than a band to threads of its pool and waits for
        // each to wake, which costs more than the copy itself (0.65 ms against 0.15 ms for
        // the board at the first paint).
        for (int top = 0; top < pixmap.height(); top += kRowsCopiedAtOnce) {
            const QRect band(0, top, pixmap.width(),
                             std::min(kRowsCopiedAtOnce, pixmap.height() - top));
            painter.drawPixmap(
                QRectF(place.topLeft() + QPointF(0, top / ratio), QSizeF(band.size()) / ratio),
                pixmap, QRectF(band));
        }
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, pixmap, QRectF(pixmap.rect()));
}

QSize DevicePixels(QSizeF viewSize, double ratio)
{
    return QSize(static_cast<int>(std::lround(viewSize.width() * ratio)),
                 static_cast<int>(std::lround(viewSize.height() * ratio)));
}

QPixmap PixmapForView(const Picture& picture, QSize deviceSize)
{
    const QtPictureData* data = DataOf(picture);
    return data ? data->pixmapForView(deviceSize) : QPixmap();
}

void DrawAhead(const std::vector<ViewAhead>& views)
{
    // The thread has its own copies of the drawings, so it shares nothing with the window's
    // thread but the pictures' source files; each drawing's renderer is made on that thread.
    struct Job {
        QtPictureData::ViewDrawing drawing;
        QSize deviceSize;
        std::promise<QImage> image;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    std::vector<const QtPictureData*> drawn;
    for (const ViewAhead& view : views) {
        const QtPictureData* data = DataOf(view.picture);
        if (!data)
            continue;
        if (QtPictureData::ViewDrawing drawing = data->drawingAheadFor(view.deviceSize)) {
            jobs->push_back({std::move(drawing), view.deviceSize, {}});
            drawn.push_back(data);
        }
    }
    if (jobs->empty())
        return;
    std::vector<std::future<QImage>> images;
    for (Job& job : *jobs)
        images.push_back(job.image.get_future());
    std::shared_future<void> thread;
    try {
        thread = std::async(std::launch::async, [jobs] {
                     for (Job& job : *jobs) {
                         try {
                             job.image.set_value(job.drawing(job.deviceSize));
                         } catch (const std::bad_alloc&) {
                             // The view draws it itself, or shows the picture's own pixmap.
                             job.image.set_value(QImage());
                         }
                     }
                 }).share();
    } catch (const std::system_error&) {
        // No thread to spare: each view draws its picture when it is first shown.
        return;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        drawn[i]->willBeDrawnAhead((*jobs)[i].deviceSize, std::move(images[i]), thread);
}

Picture MakePicture(QPixmap pixmap)
{
    return Picture(std::make_shared<QtPictureData>(std::move(pixmap)));
}

Picture MakePictureDrawnOnFirstUse(QtPictureData::Drawing drawing,
                                   QtPictureData::ViewDrawing viewDrawing,
                                   QtPictureData::PreparedViews prepared)
{
    return Picture(std::make_shared<QtPictureData>(std::move(drawing), std::move(viewDrawing),
                                                   std::move(prepared)));
}

bool IsDrawn(const Picture& picture)
{
    const QtPictureData* data = DataOf(picture);
    return data && data->isDrawn();
}

bool IsDrawnFor(const Picture& picture, QSize deviceSize)
{
    const QtPictureData* data = DataOf(picture);
    return data && data->isDrawnFor(deviceSize);
}

QSize LoadedPictureBound(double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return QSize(static_cast<int>(std::ceil(kLargestPictureView.width() * ratio)),
                 static_cast<int>(std::ceil(kLargestPictureView.height() * ratio)));
}

} // namespace heartpost
