// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/BuiltInArt.h"

#include "assets/BuiltInPictures.h"
#include "assets/DrawnPictures.h"
#include "assets/PreparedPictures.h"
#include "ui/pictures/QtPicture.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <array>
#include <string>

namespace heartpost {

namespace {

constexpr QSize kBoardSize(640, 480);
constexpr QSize kLogoSize(263, 100);
constexpr QSize kEmptySize(63, 70);
constexpr QSize kIconSize(32, 32);

// The size every built-in treasure is drawn at: 4:3, so that each fills its mailbox, its found
// slot and the zoom.
constexpr QSize kTreasureSize(200, 150);

// Stand-ins are grey, so a treasure that is missing still differs from an empty mailbox.
const QColor kStandInTreasure(0xE0, 0xE0, 0xE0);
const QColor kStandInPlain(Qt::white);
const QColor kStandInIcon(0x00, 0xFF, 0xFF);

QPixmap PlainPixmap(QSize size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

QPixmap LoadOrStandIn(Platform& platform, const std::string& path, QSize size, const QColor& colour)
{
    if (auto picture = platform.loadPicture(path))
        if (QPixmap pixmap = PixmapOf(*picture); !pixmap.isNull())
            return pixmap;
    return PlainPixmap(size, colour);
}

// Draws the vector source at `path` for each view. The source is read again for each size:
// reading one of these small files costs a tenth of drawing it, and thirty parsed drawings
// kept for the whole game would cost more memory than the pictures themselves.
QtPictureData::ViewDrawing DrawnForEachView(const std::string& path)
{
    return [path = QString::fromStdString(path)](QSize deviceSize) {
        return DrawVectorPicture(path, deviceSize);
    };
}

QtPictureData::PreparedViews PreparedFor(const std::string& path)
{
    return [path = QString::fromStdString(path)](QSize deviceSize) {
        return PreparedPicture(path, deviceSize);
    };
}

Picture DrawnOnFirstUse(Platform& platform, std::string path, QSize size, const QColor& colour)
{
    QtPictureData::ViewDrawing eachView = DrawnForEachView(path);
    QtPictureData::PreparedViews prepared = PreparedFor(path);
    return MakePictureDrawnOnFirstUse(
        [&platform, path = std::move(path), size, colour] {
            return LoadOrStandIn(platform, path, size, colour);
        },
        std::move(eachView), std::move(prepared));
}

} // namespace

Picture BuiltInBoardPicture(Platform& platform)
{
    return DrawnOnFirstUse(platform, kBoardPicturePath, kBoardSize, kStandInPlain);
}

Picture BuiltInLogoPicture(Platform& platform)
{
    return DrawnOnFirstUse(platform, kLogoPicturePath, kLogoSize, kStandInTreasure);
}

Picture BuiltInEmptyPicture(Platform& platform)
{
    return DrawnOnFirstUse(platform, kEmptyPicturePath, kEmptySize, kStandInPlain);
}

TreasureSet BuiltInTreasures(Platform& platform)
{
    TreasureSet set;
    for (int number = 1; number <= kTreasurePictures; ++number)
        set.treasurePicture[number - 1] = DrawnOnFirstUse(
            platform, BuiltInTreasurePath(number).toStdString(), kTreasureSize, kStandInTreasure);
    return set;
}

void DrawNow(const Picture& picture, QSize deviceSize)
{
    PixmapForView(picture, deviceSize);
}

QImage BuiltInIconImage(int size)
{
    const QSize square(size, size);
    if (QImage prepared = PreparedPicture(BuiltInIconPath(size), square); !prepared.isNull())
        return prepared;
    QImage image = DrawIconPicture(size);
    if (image.isNull()) {
        image = QImage(square, QImage::Format_ARGB32);
        image.fill(kStandInIcon);
    }
    return image;
}

QPixmap BuiltInIconPixmap()
{
    return QPixmap::fromImage(BuiltInIconImage(kIconSize.width()));
}

} // namespace heartpost
