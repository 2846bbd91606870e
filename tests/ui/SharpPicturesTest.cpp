// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "assets/BuiltInPictures.h"
#include "assets/DrawnPictures.h"
#include "assets/PreparedPictures.h"
#include "ui/look/MainWindowLayout.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/BuiltInArt.h"
#include "ui/pictures/QtPicture.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace heartpost::testing {
namespace {

constexpr double kRatios[] = {1.0, 1.5, 2.0};

// The vector source drawn straight into an image of `deviceSize`, where the view places it.
QImage DrawnDirectly(const QString& source, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QSvgRenderer renderer(source);
    QPainter painter(&image);
    renderer.render(&painter, BuiltInDrawingPlace(renderer.defaultSize(), deviceSize));
    return image;
}

// A widget painted as a screen of `ratio` device pixels per pixel shows it.
QImage Painted(QWidget& widget, double ratio,
               QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren)
{
    QImage image(DevicePixels(widget.size(), ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image, QPoint(), QRegion(), flags);
    image.setDevicePixelRatio(1.0);
    return image;
}

// How much two pictures differ as a player sees it: the share of pixels off by more than a
// tenth of the scale in some channel. An enlarged bitmap is soft along every edge and line,
// which puts it far above what drawing at the size itself leaves.
double ShareVisiblyDifferent(const QImage& shown, QPoint at, const QImage& expected)
{
    int different = 0;
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!shown.rect().contains(p))
                continue;
            const QRgb a = shown.pixel(p);
            const QRgb b = expected.pixel(x, y);
            ++compared;
            different += std::abs(qRed(a) - qRed(b)) > 25 || std::abs(qGreen(a) - qGreen(b)) > 25 ||
                         std::abs(qBlue(a) - qBlue(b)) > 25;
        }
    return compared ? static_cast<double>(different) / compared : 1.0;
}

class SharpPictures : public GameWindowTest {
protected:
    // A picture box showing a built-in picture from `source`, compared at every ratio with
    // the vector drawn at the box's size in device pixels.
    void expectSharp(PictureBox* box, const QString& source, const char* what)
    {
        ASSERT_NE(box, nullptr) << what;
        for (const double ratio : kRatios) {
            SCOPED_TRACE(std::string(what) + " at ratio " + std::to_string(ratio));
            const QImage shown = Painted(*box, ratio);
            const QRectF place = box->pictureRect(box->hasBorder(), ratio);
            const QSize device = box->pictureDeviceSize(box->hasBorder(), ratio);
            // Drawn for this size, not enlarged from a smaller bitmap.
            EXPECT_TRUE(IsDrawnFor(box->picture(), device));
            EXPECT_EQ(PixmapForView(box->picture(), device).size(), device);
            const QPoint corner(static_cast<int>(std::lround(place.left() * ratio)),
                                static_cast<int>(std::lround(place.top() * ratio)));
            EXPECT_LT(ShareVisiblyDifferent(shown, corner, DrawnDirectly(source, device)), 0.01);
        }
    }
};

TEST_F(SharpPictures, EveryTreasureIsDrawnAtTheSizeOfTheCoverTheFoundSlotAndTheZoom)
{
    const TreasureSet& treasures = window->game().treasures();
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE("treasure " + std::to_string(number));
        const Picture treasure = treasures.picture(number);
        const QString source = BuiltInTreasurePath(number);
        std::array<MailboxContent, kMailboxes> board;
        board[0] = treasure;
        window->showBoard(board);
        expectSharp(static_cast<PictureBox*>(cover(0)), source, "cover during the show");
        window->coverBoard();
        window->revealMailbox(1, treasure);
        expectSharp(static_cast<PictureBox*>(cover(1)), source, "cover");
        window->putInFoundStrip(3, treasure);
        expectSharp(find<PictureBox>("foundSlot3"), source, "found slot");
        window->enlargeFoundTreasure(3);
        expectSharp(find<PictureBox>("zoom"), source, "zoom");
    }
}

TEST_F(SharpPictures, TheLogoInBothWindowsAndTheEmptyPictureAreDrawnAtTheirViewsSizes)
{
    expectSharp(find<PictureBox>("logo"), QString::fromLatin1(kLogoPicturePath), "main logo");
    window->revealMailbox(4, std::nullopt);
    expectSharp(static_cast<PictureBox*>(cover(4)), QString::fromLatin1(kEmptyPicturePath),
                "empty mailbox");
    action("aboutEntry")->trigger();
    ASSERT_NE(window->aboutWindow(), nullptr);
    expectSharp(window->aboutWindow()->findChild<PictureBox*>("logo"),
                QString::fromLatin1(kLogoPicturePath), "about logo");
    window->aboutWindow()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SharpPictures, TheBoardIsDrawnAtTheClientAreasDevicePixels)
{
    QWidget* client = find("ClientArea");
    for (const double ratio : kRatios) {
        SCOPED_TRACE(ratio);
        // The board alone, without the logo and the frames that lie over it.
        const QImage shown = Painted(*client, ratio, QWidget::DrawWindowBackground);
        const QImage board =
            DrawnDirectly(QString::fromLatin1(kBoardPicturePath), DevicePixels({640, 480}, ratio));
        EXPECT_LT(ShareVisiblyDifferent(shown, {0, 0}, board), 0.01);
    }
}

// What the first paint shows of the game's own pictures the build has drawn already, at one
// and at two device pixels per pixel, and exactly as the game would draw it now: a drawing
// edited since, or a layout that moved a view off the sizes prepared, fails here rather than
// putting the drawing back in front of the first paint.
TEST_F(SharpPictures, TheFirstPaintsPicturesComeReadyMadeFromTheBuild)
{
    for (const PreparedView& view : kPreparedViews) {
        SCOPED_TRACE(std::string(view.source) + " at " + std::to_string(view.width));
        const QImage prepared =
            PreparedPicture(QString::fromLatin1(view.source), QSize(view.width, view.height));
        ASSERT_FALSE(prepared.isNull());
        EXPECT_TRUE(prepared == DrawPreparedView(view));
    }
    const auto* logo = find<PictureBox>("logo");
    ASSERT_NE(logo, nullptr);
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_FALSE(
            PreparedPicture(QString::fromLatin1(kBoardPicturePath),
                            DevicePixels(Pixels(main_window_layout::kBoardPicture).size(), ratio))
                .isNull());
        EXPECT_FALSE(PreparedPicture(QString::fromLatin1(kLogoPicturePath),
                                     logo->pictureDeviceSize(logo->hasBorder(), ratio))
                         .isNull());
    }
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(PreparedPicture(BuiltInIconPath(size), QSize(size, size)).isNull());
    }
    EXPECT_TRUE(PreparedPicture(QString::fromLatin1(kBoardPicturePath), QSize(960, 720)).isNull());
}

// The game's own pictures keep their shape in every view: a stretch of a tenth at most, and
// the drawing centred on the white that fills the rest.
TEST(BuiltInDrawingPlace, NoDrawingIsSqueezedByMoreThanATenthInAnyViewAndEachIsCentred)
{
    const QSizeF views[] = {{84, 73},  {82, 71},  {104, 73}, {323, 216},
                            {209, 73}, {239, 99}, {43, 73},  {640, 480}};
    const QSizeF drawings[] = {{250, 160}, {200, 150}, {263, 100}, {300, 164},
                               {250, 204}, {640, 480}, {63, 70},   {106, 47}};
    for (const QSizeF& drawing : drawings)
        for (const QSizeF& view : views) {
            SCOPED_TRACE(std::to_string(drawing.width()) + "x" + std::to_string(drawing.height()) +
                         " in " + std::to_string(view.width()) + "x" +
                         std::to_string(view.height()));
            const QRectF place = BuiltInDrawingPlace(drawing, view);
            const double own = drawing.width() / drawing.height();
            const double shown = place.width() / place.height();
            EXPECT_LE(std::max(own / shown, shown / own), kMostSqueeze + 1e-9);
            // As large as fits: it reaches two opposite sides of the view.
            EXPECT_TRUE(std::abs(place.width() - view.width()) < 1e-6 ||
                        std::abs(place.height() - view.height()) < 1e-6);
            EXPECT_NEAR(place.center().x(), view.width() / 2, 1e-6);
            EXPECT_NEAR(place.center().y(), view.height() / 2, 1e-6);
        }
    // A drawing the shape of its view fills it exactly.
    EXPECT_EQ(BuiltInDrawingPlace({640, 480}, {1280, 960}), QRectF(0, 0, 1280, 960));
}

// A JPEG as a phone writes it: the pixels as the sensor lay, on their side, and an EXIF
// orientation of 6 that says to turn them a quarter clockwise to stand upright.
QByteArray SidewaysPhonePhoto()
{
    // On its side: 60 wide, 100 tall, red at the top, blue at the bottom; upright it is 100
    // wide and 60 tall, red at the right.
    QImage sensor(60, 100, QImage::Format_RGB32);
    sensor.fill(Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            sensor.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.write(sensor);
    buffer.close();

    // An APP1 segment with a little-endian TIFF header and one entry: Orientation = 6.
    const unsigned char exif[] = {
        0xFF, 0xE1, 0x00, 0x22, 'E',  'x',  'i',  'f',  0x00, 0x00, 'I',  'I',
        0x2A, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x12, 0x01, 0x03, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    jpeg.insert(2, reinterpret_cast<const char*>(exif), sizeof exif);
    return jpeg;
}

TEST_F(SharpPictures, APhoneJpegWithOrientationSixShowsUprightInTheZoom)
{
    folder.write("upright.jpg", SidewaysPhonePhoto().toStdString());
    const auto photo = platform->loadPicture((folder.path() / "upright.jpg").string());
    ASSERT_TRUE(photo.has_value());
    EXPECT_EQ(PixmapOf(*photo).size(), QSize(100, 60));

    window->putInFoundStrip(0, *photo);
    window->enlargeFoundTreasure(0);
    auto* zoom = find<PictureBox>("zoom");
    const QImage shown = Painted(*zoom, 1.0);
    // Turned a quarter clockwise, the red top of the sensor is the right half of the picture.
    const QRgb right = shown.pixel(shown.width() * 3 / 4, shown.height() / 2);
    const QRgb left = shown.pixel(shown.width() / 4, shown.height() / 2);
    EXPECT_GT(qRed(right), 200);
    EXPECT_LT(qBlue(right), 60);
    EXPECT_GT(qBlue(left), 200);
    EXPECT_LT(qRed(left), 60);
}

} // namespace
} // namespace heartpost::testing
