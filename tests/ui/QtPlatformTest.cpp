// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/platform/QtPlatform.h"

#include <QBuffer>
#include <QImage>
#include <QTime>

#include <cmath>
#include <ctime>
#include <set>
#include <vector>

namespace heartpost::testing {
namespace {

// Drives QtPlatform through its public calls: the clock, random numbers, waiting with events,
// loading pictures and the two kinds of dialog. Every test builds platforms of its own, so nothing
// passes between tests but the process's time zone, which one test changes and puts back. Picture
// files are made as bytes in memory, written to a temporary folder and loaded from there. A dialog
// holds up its caller until it is answered, so the answer is set up before the call that opens it.
constexpr double kSecondsPerDay = 86400.0;

TEST(QtPlatform, ClockStartsAtTheTimeOfDayAndRunsAtItsScale)
{
    const double timeOfDay = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    QtPlatform platform(10.0);
    // The check below adds a day before fmod. Read 86399.9 before midnight and start at 0.1 after
    // it: the difference is -86399.8, and with the day added 0.2, within the second allowed.
    const double start = platform.clock();
    // Around midnight the time of day may have wrapped; the clock itself never does.
    EXPECT_NEAR(std::fmod(start - timeOfDay + kSecondsPerDay, kSecondsPerDay), 0.0, 1.0);
    RunEventsFor(100);
    const double later = platform.clock();
    // At scale 10, 100 ms of events make 1 s on this clock; the upper limit lets a busy machine
    // take 300 ms.
    EXPECT_GT(later - start, 0.9);
    EXPECT_LT(later - start, 3.0);
}

TEST(QtPlatform, RandomNumbersLieInTheUnitInterval)
{
    QtPlatform platform(1.0, 12345);
    // Each extreme starts at the far end of the interval, so the first draw already sets it.
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = platform.random();
        // ASSERT stops at the first bad draw; EXPECT could report 100000 of them.
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Of 100000 even draws about 100 fall below 0.001 and as many above 0.999, so chance alone
    // hardly fails this.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

// Seeded from the time, the first game repeated where local time is UTC (Britain in winter,
// most school servers): ten starts 9 s apart gave three pairs of the same board.
TEST(QtPlatform, StartsWithinOneSecondUnderUtcDrawDifferentBoards)
{
    // The zone belongs to the whole process. A variable that was not set reads as a null array,
    // unlike one set to nothing, and the restore below needs that difference.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    ::tzset();
    // A set keeps equal boards once, so its size reaches kStarts only when all of them differ.
    std::set<std::vector<int>> boards;
    constexpr int kStarts = 10;
    for (int start = 0; start < kStarts; ++start) {
        QtPlatform platform;
        // The mailboxes the treasures are drawn into, as the board set-up draws them.
        std::vector<int> board;
        for (int treasure = 0; treasure < 15; ++treasure)
            board.push_back(static_cast<int>(platform.random() * 20));
        boards.insert(board);
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
    EXPECT_EQ(boards.size(), static_cast<std::size_t>(kStarts));
}

TEST(QtPlatform, WaitingForADeadlineHandlesEventsAndCostsNoProcessorTime)
{
    QtPlatform platform;
    bool handled = false;
    // Due 50 ms into a wait of 300 ms, this runs only if the wait handles events.
    QTimer::singleShot(50, [&] { handled = true; });
    const double deadline = platform.clock() + 0.3;
    // std::clock counts processor time, not elapsed time: a wait that spun would use about 0.3 s,
    // three times the limit.
    const std::clock_t processorStart = std::clock();
    while (platform.clock() < deadline)
        platform.handleEventsUntil(deadline);
    const double processorSeconds = double(std::clock() - processorStart) / CLOCKS_PER_SEC;
    EXPECT_TRUE(handled);
    EXPECT_LT(platform.clock() - deadline, 0.1);
    EXPECT_LT(processorSeconds, 0.1);
}

TEST(QtPlatform, WaitingForAPassedDeadlineReturnsAtOnce)
{
    QtPlatform platform;
    QElapsedTimer waited;
    waited.start();
    platform.handleEventsUntil(platform.clock() - 5);
    EXPECT_LT(waited.elapsed(), 50);
}

// A 2 x 2 eight-bit bitmap stored run-length encoded, as the game's old picture files are.
std::string RunLengthBitmap()
{
    // The lengths are given because a string made from a bare literal ends at its first zero byte.
    const std::string pixels = std::string("\x02\x01", 2) + std::string("\x00\x00", 2) +
                               std::string("\x02\x00", 2) + std::string("\x00\x01", 2);
    const std::string palette("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF),
                           char(v >> 24 & 0xFF)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8 & 0xFF)}; };
    // 14 + 40 + 8 bytes put the pixels at 62, and the 8 bytes of pixels make the file 70 long.
    const uint32_t offset = 14 + 40 + uint32_t(palette.size());
    std::string file = "BM" + le32(offset + uint32_t(pixels.size())) + le32(0) + le32(offset);
    file += le32(40) + le32(2) + le32(2) + le16(1) + le16(8) + le32(1) +
            le32(uint32_t(pixels.size())) + le32(2835) + le32(2835) + le32(2) + le32(2);
    return file + palette + pixels;
}

std::string Encoded(const char* format)
{
    // Width and height differ, so a loader that swapped them would be noticed.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

struct PictureCase {
    const char* name;
    std::string bytes;
    QSize size; // empty: the file must fail to load
};

TEST(QtPlatform, LoadsEveryPictureFormatTheGameNamesAndRefusesTheRest)
{
    TempFolder folder;
    QtPlatform platform;
    const PictureCase cases[] = {
        {"heart.rle", RunLengthBitmap(), QSize(2, 2)},
        {"heart.bmp", Encoded("BMP"), QSize(3, 2)},
        {"heart.ico", Encoded("ICO"), QSize(3, 2)},
        {"heart.png", Encoded("PNG"), QSize(3, 2)},
        {"heart.jpg", Encoded("JPEG"), QSize(3, 2)},
        // Qt reads GIF but does not write it: a one-pixel file, by hand.
        {"heart.gif",
         QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")
             .toStdString(),
         QSize(1, 1)},
        {"heart.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
         "<rect width='40' height='30' fill='red'/></svg>",
         QSize(40, 30)},
        {"named-wrong.bmp", Encoded("PNG"), QSize(3, 2)},
        {"garbage.bmp", "this is no picture", QSize()},
        {"empty.png", "", QSize()},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = platform.loadPicture(folder.write(c.name, c.bytes));
        // QSize() is -1 x -1 and counts as empty. The continue keeps a refused file from reaching
        // the dereference below.
        if (c.size.isEmpty()) {
            EXPECT_FALSE(picture.has_value());
            continue;
        }
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(PixmapOf(*picture).size(), c.size);
    }
    EXPECT_FALSE(platform.loadPicture(folder.file("missing.bmp")).has_value());
}

TEST(QtPlatform, AnEmptyPathGivesTheEmptyPicture)
{
    QtPlatform platform;
    const auto picture = platform.loadPicture("");
    ASSERT_TRUE(picture.has_value());
    // A failed load gives no value at all; the empty picture is a value, and not the "none" one
    // either.
    EXPECT_FALSE(picture->isNone());
    EXPECT_EQ(*picture, platform.emptyPicture());
    EXPECT_TRUE(PixmapOf(*picture).isNull());
}

TEST(QtPlatform, MessageBoxShowsItsTitleAndTextWithOneOkButton)
{
    QtPlatform platform;
    QString title;
    QString text;
    int buttons = 0;
    // The timer fires inside the message box's own event loop, while showMessage is still waiting.
    QTimer::singleShot(10, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // The single byte E9 must arrive as an accented letter, and the tags must stay in the text as
    // typed.
    platform.showMessage(Message::WrongAnswer{"<b>Caf\xE9</b>"});
    EXPECT_EQ(title, QStringLiteral("WRONG!  The correct answer is:"));
    EXPECT_EQ(text, QStringLiteral("WRONG!  The correct answer is:\n<b>Caf\u00E9</b>"));
    EXPECT_EQ(buttons, 1);
}

TEST(QtPlatform, InputBoxGivesTheTypedTextOrNothingOnCancel)
{
    QtPlatform platform;
    ModalCloser closer;
    // Taken in order, one for each askText call; nullopt stands for Cancel.
    closer.replies = {QStringLiteral("Zo\u00EB"), std::nullopt,
                      QStringLiteral("Ann\r\nand\nBo\rb")};
    const Message prompt = Message::YourScoreAddsYourName{1250};
    EXPECT_EQ(platform.askText(prompt), "Zo\xC3\xAB");
    EXPECT_EQ(platform.askText(prompt), "");
    // Pasted with line breaks, a name still keeps to its one line of the score file.
    EXPECT_EQ(platform.askText(prompt), "Ann and Bo b");
    ASSERT_EQ(closer.seen.size(), 3u);
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("High Score"));
    EXPECT_EQ(closer.seen[0].text,
              QStringLiteral("Your score of  1250 adds your name to the high score list\nEnter "
                             "your name:"));
}

} // namespace
} // namespace heartpost::testing
