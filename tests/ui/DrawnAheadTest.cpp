// SPDX-License-Identifier: GPL-3.0-or-later
// A built-in picture drawn ahead on a thread of its own, while the window is being built,
// shows exactly what the view would have drawn itself, and only where it fits.

#include "UiTestSupport.h"

#include "ui/pictures/BuiltInArt.h"
#include "ui/pictures/QtPicture.h"
#include "ui/platform/QtPlatform.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace heartpost::testing {
namespace {

constexpr QSize kAhead(64, 48);
constexpr QSize kOther(80, 60);

// A picture that counts its drawings and notes whether each was made on the window's thread.
struct CountedPicture {
    struct Counts {
        std::atomic<int> drawings{0};
        std::atomic<int> onWindowThread{0};
    };
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    Picture picture = MakePictureDrawnOnFirstUse(
        [] {
            QPixmap own(kAhead);
            own.fill(Qt::black);
            return own;
        },
        [counts = counts, windowThread = QThread::currentThread()](QSize size) {
            ++counts->drawings;
            if (QThread::currentThread() == windowThread)
                ++counts->onWindowThread;
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0x20, 0x80, 0x40));
            return image;
        });
};

TEST(DrawnAhead, TheViewOfThatSizeTakesTheDrawingMadeOnAnotherThread)
{
    CountedPicture counted;
    DrawAhead({{counted.picture, kAhead}});
    const QPixmap shown = PixmapForView(counted.picture, kAhead);
    EXPECT_EQ(shown.size(), kAhead);
    EXPECT_EQ(shown.toImage().pixel(3, 3), QColor(0x20, 0x80, 0x40).rgb());
    EXPECT_EQ(counted.counts->drawings, 1);
    EXPECT_EQ(counted.counts->onWindowThread, 0);
    EXPECT_TRUE(IsDrawnFor(counted.picture, kAhead));
    // Kept like any view's drawing: shown again without drawing again.
    PixmapForView(counted.picture, kAhead);
    EXPECT_EQ(counted.counts->drawings, 1);
}

TEST(DrawnAhead, AViewOfAnotherSizeDrawsItsOwn)
{
    CountedPicture counted;
    DrawAhead({{counted.picture, kAhead}});
    const QPixmap shown = PixmapForView(counted.picture, kOther);
    EXPECT_EQ(shown.size(), kOther);
    EXPECT_EQ(counted.counts->onWindowThread, 1);
    // The drawing ahead is let go once a view has drawn its own: it is not kept for later.
    EXPECT_FALSE(IsDrawnFor(counted.picture, kAhead));
    EXPECT_EQ(PixmapForView(counted.picture, kAhead).size(), kAhead);
    EXPECT_EQ(counted.counts->onWindowThread, 2);
}

TEST(DrawnAhead, APictureAlreadyDrawnForTheSizeIsNotDrawnAgain)
{
    CountedPicture counted;
    PixmapForView(counted.picture, kAhead);
    DrawAhead({{counted.picture, kAhead}});
    PixmapForView(counted.picture, kAhead);
    EXPECT_EQ(counted.counts->drawings, 1);
}

TEST(DrawnAhead, APictureLetGoWhileItIsBeingDrawnWaitsForTheThread)
{
    CountedPicture counted;
    const std::shared_ptr<CountedPicture::Counts> counts = counted.counts;
    {
        CountedPicture gone = std::move(counted);
        DrawAhead({{gone.picture, kAhead}});
    }
    EXPECT_EQ(counts->drawings, 1);
    EXPECT_EQ(counts.use_count(), 1);
}

TEST(DrawnAhead, PicturesDrawnOneAfterTheOtherEachGoToTheirOwnView)
{
    CountedPicture first;
    CountedPicture second;
    DrawAhead({{first.picture, kAhead}, {second.picture, kOther}, {Picture(), kAhead}});
    EXPECT_EQ(PixmapForView(second.picture, kOther).size(), kOther);
    EXPECT_EQ(PixmapForView(first.picture, kAhead).size(), kAhead);
    EXPECT_EQ(first.counts->drawings + second.counts->drawings, 2);
    EXPECT_EQ(first.counts->onWindowThread + second.counts->onWindowThread, 0);
}

// The board carries words and the logo fine strokes: drawn on another thread they come out
// pixel for pixel as drawn on the window's.
TEST(DrawnAhead, BuiltInPicturesMatchThoseDrawnOnTheWindowThread)
{
    QtPlatform platform;
    struct Case {
        const char* what;
        Picture (*make)(Platform&);
        QSize size;
    };
    const std::vector<Case> cases = {
        {"board", BuiltInBoardPicture, QSize(640, 480)},
        {"board at 150 %", BuiltInBoardPicture, QSize(960, 720)},
        {"logo", BuiltInLogoPicture, QSize(209, 73)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture ahead = c.make(platform);
        DrawAhead({{ahead, c.size}});
        const QImage drawnAhead = PixmapForView(ahead, c.size).toImage();
        const QImage drawnHere = PixmapForView(c.make(platform), c.size).toImage();
        ASSERT_EQ(drawnAhead.size(), c.size);
        EXPECT_TRUE(drawnAhead == drawnHere);
    }
}

} // namespace
} // namespace heartpost::testing
