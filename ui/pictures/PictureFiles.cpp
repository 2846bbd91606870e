// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/PictureFiles.h"

#include "ui/pictures/PictureFileChecks.h"

#include <QImageReader>

#include <memory>

#include <utility>

namespace heartpost {

namespace {

// Whether a picture can be read is told from a read this small.
constexpr QSize kReadableCheckSize(64, 64);

bool Exceeds(QSize size, QSize bound)
{
    return size.width() > bound.width() || size.height() > bound.height();
}

} // namespace

QImage ReadPictureFile(const QString& name, std::optional<QSize> bound)
{
    const std::unique_ptr<QIODevice> file = OpenCheckedPicture(name);
    if (!file)
        return {};
    QImageReader reader(file.get());
    // Picture files are often named by habit rather than by format (".rle" bitmaps).
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Told the size beforehand, the JPEG reader decodes a camera's photo at a fraction of its
    // size directly, and an SVG is rendered at the size wanted.
    if (bound)
        if (const QSize own = reader.size(); own.isValid() && Exceeds(own, *bound))
            reader.setScaledSize(own.boundedTo(*bound));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // A format that cannot tell its size before it is read is bounded after.
    if (bound && Exceeds(image.size(), *bound))
        image = image.scaled(image.size().boundedTo(*bound), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

bool PictureFileReadable(const QString& name)
{
    return !ReadPictureFile(name, kReadableCheckSize).isNull();
}

} // namespace heartpost
