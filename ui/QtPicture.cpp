/*
 * Wraps Qt pixmaps in the engine's Picture type and unwraps them again. A picture holds either a
 * finished pixmap or a function that draws it on first use.
 */
#include "ui/QtPicture.h"

#include <cmath>
#include <memory>
#include <utility>

namespace heartpost {

const QPixmap& QtPictureData::pixmap() const
{
    if (drawing_)
        pixmap_ = std::exchange(drawing_, {})();
    return pixmap_;
}

QPixmap PixmapOf(const Picture& picture)
{
    // A picture that is empty or holds another kind of data yields a null pixmap.
    const auto* data = dynamic_cast<const QtPictureData*>(picture.data());
    return data ? data->pixmap() : QPixmap();
}

Picture MakePicture(QPixmap pixmap)
{
    return Picture(std::make_shared<QtPictureData>(std::move(pixmap)));
}

Picture MakePictureDrawnOnFirstUse(QtPictureData::Drawing drawing)
{
    return Picture(std::make_shared<QtPictureData>(std::move(drawing)));
}

bool IsDrawn(const Picture& picture)
{
    const auto* data = dynamic_cast<const QtPictureData*>(picture.data());
    return data && data->isDrawn();
}

QSize LoadedPictureBound(double devicePixelRatio)
{
    // A ratio of zero or less counts as 1.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return QSize(static_cast<int>(std::ceil(kLargestPictureView.width() * ratio)),
                 static_cast<int>(std::ceil(kLargestPictureView.height() * ratio)));
}

} // namespace heartpost
