// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameProgram.h"
#include "tests/fakes/TempFolder.h"
#include "tests/ui/BrowserDriving.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/pictures/BuiltInArt.h"
#include "ui/platform/QtPlatform.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/PictureLocator.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// A picture file of one colour, as `format` stores it.
std::string PictureBytes(QSize size, const char* format)
{
    // RGB32 carries no alpha channel, so the same image can be stored as JPEG, BMP or PNG without
    // a change of its content.
    QImage image(size, QImage::Format_RGB32);
    // The red part, 0xC0 (192), lies well above the 0xA0 (160) that the decoding test asks of the
    // middle pixel, which leaves room for JPEG loss and for shrinking.
    image.fill(QColor(0xC0, 0x20, 0x40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT rather than ASSERT: GoogleTest's fatal assertions return without a value and so do
    // not compile in a function that returns one.
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

// Each marker stands twice in the template and arg() replaces both places at once, so the first
// call fills the two widths and the second the two heights. The fill is red so that the drawing
// passes the same pixel check as the bitmaps.
std::string SvgBytes(QSize size)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                          "<rect width='%1' height='%2' fill='red'/></svg>")
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

// The bound follows the density of the screen the tests run on, so cases compare with this instead
// of fixed numbers. It needs the application object, since the primary screen comes from it.
QSize ThisScreensBound()
{
    return LoadedPictureBound(QGuiApplication::primaryScreen()->devicePixelRatio());
}

// Counts what the built-in art asks of the picture loader.
class CountingPlatform : public QtPlatform {
public:
    std::optional<Picture> loadPicture(const std::string& path) override
    {
        // Counted before the load is passed on, so an attempt that fails counts as well.
        ++loads;
        return QtPlatform::loadPicture(path);
    }
    int loads = 0;
};

// Each case is written to a real file and loaded through the platform, then judged by the size of
// its pixels. At a ratio of 1 the bound is 325 by 218: the 1600 by 1200 photo is cut to it on both
// sides, the 100 by 1000 picture becomes 100 by 218, and the 40 by 30 one is left alone.
TEST(PictureCost, PicturesAreDecodedNoLargerThanTheZoomViewAndSmallOnesKeepTheirOwnSize)
{
    TempFolder folder;
    QtPlatform platform;
    const QSize bound = ThisScreensBound();
    struct Case {
        const char* name;
        std::string bytes;
        QSize decoded;
    };
    const Case cases[] = {
        // A camera's photo: the JPEG reader shrinks it while decoding.
        {"photo.jpg", PictureBytes({1600, 1200}, "JPEG"), bound},
        // Bitmaps are read whole and then shrunk.
        {"wide.bmp", PictureBytes({1000, 900}, "BMP"), bound},
        // Each side is bounded on its own: every view stretches its picture to its box, so a
        // tall narrow picture keeps the width it has.
        {"tall.png", PictureBytes({100, 1000}, "PNG"), {100, bound.height()}},
        {"drawing.svg", SvgBytes({2000, 1000}), bound},
        {"small.png", PictureBytes({40, 30}, "PNG"), {40, 30}},
        {"small.svg", SvgBytes({120, 90}), {120, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = platform.loadPicture(folder.write(c.name, c.bytes));
        // The picture is dereferenced next, so a refused load must end the test here.
        ASSERT_TRUE(picture.has_value());
        const QImage image = PixmapOf(*picture).toImage();
        EXPECT_EQ(image.size(), c.decoded);
        // Still the picture, not an empty stand-in.
        EXPECT_GT(qRed(image.pixel(image.width() / 2, image.height() / 2)), 0xA0);
    }
}

// Ties the bound to the real widget at a ratio of 1 and to fixed numbers at the others, so a
// change of the zoom view's size has to be made in both places. The window is not shown, so the
// view must have its size from construction.
TEST(PictureCost, TheBoundIsTheZoomViewInTheScreensPixels)
{
    QtPlatform platform;
    MainWindow window(platform, [] {});
    const QWidget* zoom = window.findChild<QWidget*>(QStringLiteral("zoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(LoadedPictureBound(1.0), zoom->size());
    EXPECT_EQ(LoadedPictureBound(2.0), QSize(650, 436));
    // A fractional scale rounds up, so the view never lacks a pixel.
    EXPECT_EQ(LoadedPictureBound(1.5), QSize(488, 327));
}

// Runs in a process of its own on a screen of twice the density, started by the case below.
constexpr char kDoubleDensityCase[] = "PictureCost.OnAScreenOfTwiceTheDensityPicturesStaySharp";

// Qt reads the scale factor when the application object is made, so a running test program cannot
// change its own. The first run therefore starts the same program again with the factor set and
// this case alone selected; the second run finds the factor, passes over the first branch and does
// the checks.
TEST(PictureCost, OnAScreenOfTwiceTheDensityPicturesStaySharp)
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2")) {
        QProcess child;
        // Starts from a copy of this process's environment, so the child keeps the rest of its
        // settings, such as library paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1").arg(QLatin1String(kDoubleDensityCase))});
        // False on a timeout and also when the child could not start. Leaving the test then
        // destroys the QProcess, which kills a child that is still running.
        ASSERT_TRUE(child.waitForFinished(kPatienceMs * 2));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // An exit code of 0 is not enough: a filter that matches nothing also ends with 0 by
        // default. Should the case be renamed without its constant, this line notices that no test
        // ran.
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }
    // The sizes below hold for a ratio of 2 only, so there is no use going on with another.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    TempFolder folder;
    QtPlatform platform;
    const auto photo =
        platform.loadPicture(folder.write("photo.jpg", PictureBytes({1600, 1200}, "JPEG")));
    ASSERT_TRUE(photo.has_value());
    EXPECT_EQ(PixmapOf(*photo).size(), QSize(650, 436));
    const auto small =
        platform.loadPicture(folder.write("small.png", PictureBytes({500, 300}, "PNG")));
    ASSERT_TRUE(small.has_value());
    // 500 by 300 is larger than the bound of an ordinary screen, 325 by 218, but fits within 650
    // by 436. A bound that left out the density would shrink it.
    EXPECT_EQ(PixmapOf(*small).size(), QSize(500, 300));
}

// Follows the count of loads: making the set costs none, the first PixmapOf costs one, and later
// ones cost nothing more.
TEST(PictureCost, BuiltInTreasuresAreDrawnOnFirstUseAndStayTheSamePictures)
{
    CountingPlatform platform;
    const TreasureSet set = BuiltInTreasures(platform);
    EXPECT_EQ(platform.loads, 0);
    for (const Picture& picture : set.treasurePicture)
        EXPECT_FALSE(IsDrawn(picture));

    // The copy is taken before anything is drawn. Drawing through it must also make the set's own
    // picture 6 drawn, which shows that copies share one drawing, while picture 7 stays untouched.
    const Picture copy = set.picture(6);
    EXPECT_EQ(PixmapOf(copy).size(), QSize(200, 150));
    EXPECT_EQ(platform.loads, 1);
    EXPECT_TRUE(IsDrawn(set.picture(6)));
    EXPECT_FALSE(IsDrawn(set.picture(7)));
    EXPECT_EQ(copy, set.picture(6));
    EXPECT_FALSE(copy == set.picture(7));
    // Drawn once: asking again decodes nothing.
    PixmapOf(set.picture(6));
    EXPECT_EQ(platform.loads, 1);

    const Picture logo = BuiltInLogoPicture(platform);
    // Still the one load of picture 6: making the logo's picture decodes nothing until its pixmap
    // is asked for.
    EXPECT_EQ(platform.loads, 1);
    EXPECT_EQ(PixmapOf(logo).size(), QSize(263, 100));
}

// The hooks write to local variables, which are declared before the program so that they outlive
// it.
TEST(PictureCost, TheProgramDrawsTheTreasuresAndTheEmptyPictureRightAfterItsFirstPaint)
{
    TempFolder folder(true);
    folder.write("Hpt.qtn", TwelveQuestions());
    std::vector<std::string> calls;
    std::vector<const PictureData*> atStart;
    // Stays at -1 if the hook never runs, which the check for 0 tells apart from nothing being
    // drawn.
    int drawnAtFirstPaint = -1;
    ProgramHooks hooks;
    hooks.firstPaint = [&](MainWindow& window) {
        calls.push_back("first paint");
        drawnAtFirstPaint = IsDrawn(window.emptyMailboxPicture());
        for (const Picture& picture : window.game().treasures().treasurePicture)
            drawnAtFirstPaint += IsDrawn(picture);
    };
    hooks.ready = [&](MainWindow&) { calls.push_back("ready"); };
    GameProgram program(hooks, [] {});
    // Remembers the address of each picture's data before the test runs the event loop. Drawing
    // must fill in that same data, since replacing it would leave earlier copies undrawn.
    for (const Picture& picture : program.window().game().treasures().treasurePicture)
        atStart.push_back(picture.data());

    ASSERT_TRUE(WaitUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first paint", "ready"}));
    EXPECT_EQ(drawnAtFirstPaint, 0);
    EXPECT_TRUE(IsDrawn(program.window().emptyMailboxPicture()));
    const TreasureSet& treasures = program.window().game().treasures();
    for (int slot = 0; slot < kTreasurePictures; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(IsDrawn(treasures.treasurePicture[slot]));
        EXPECT_EQ(treasures.treasurePicture[slot].data(), atStart[slot]);
    }
    // Runs events a little longer to show that neither hook is called a second time.
    RunEventsFor(20);
    EXPECT_EQ(calls.size(), 2u);
}

// The work put off past the first paint is done a picture at a time: a click that arrives
// meanwhile is handled after one drawing, not after all of them.
TEST(PictureCost, ThePutOffDrawingsLeaveTheEventLoopFreeBetweenPictures)
{
    TempFolder folder(true);
    folder.write("Hpt.qtn", TwelveQuestions());
    // Both starting values fail the checks below, so a click that is never handled cannot pass for
    // one handled early.
    int drawnWhenTheClickCame = -1;
    bool readyWhenTheClickCame = true;
    bool ready = false;
    ProgramHooks hooks;
    hooks.firstPaint = [&](MainWindow& window) {
        // Queued behind the first slice, as a click arriving then would be.
        QTimer::singleShot(0, &window, [&] {
            // Queued from within the first timer, so it waits for another turn of the event loop,
            // and drawings that kept the loop to themselves would all be finished by then.
            QTimer::singleShot(0, &window, [&] {
                drawnWhenTheClickCame = 0;
                // Counts the treasures only, not the empty mailbox picture, so 0 is a valid result
                // as well as 1.
                for (const Picture& picture : window.game().treasures().treasurePicture)
                    drawnWhenTheClickCame += IsDrawn(picture);
                readyWhenTheClickCame = ready;
            });
        });
    };
    hooks.ready = [&](MainWindow&) { ready = true; };
    GameProgram program(hooks, [] {});
    ASSERT_TRUE(WaitUntil([&] { return ready; }));
    EXPECT_FALSE(readyWhenTheClickCame);
    EXPECT_GE(drawnWhenTheClickCame, 0);
    EXPECT_LT(drawnWhenTheClickCame, 2);
}

TEST(PictureCost, TheLocatorListsThePicturesOfCamerasAndDrawingPrograms)
{
    TempFolder folder(true);
    folder.write("heart.bmp", PictureBytes({8, 6}, "BMP"));
    folder.write("heart.png", PictureBytes({8, 6}, "PNG"));
    // The upper-case ending shows that names are matched whatever their case; the text file after
    // it must stay out of the list.
    folder.write("PHOTO.JPG", PictureBytes({640, 480}, "JPEG"));
    folder.write("notes.txt", "x");
    QtPlatform platform;
    QWidget owner;
    PictureLocator locator("Heartpost by Orlindel", platform, owner,
                           {[](QWidget&) { return QString(); }, [](QWidget&) { return QString(); },
                            [] {}, [](QWidget&, const QString&) {}});
    locator.show();
    QApplication::processEvents();

    QStringList listed = Texts(*locator.browser().fileList());
    // The order of the list is not under test. Ignoring case puts PHOTO.JPG last, where a plain
    // sort would put it first.
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, (QStringList{"heart.bmp", "heart.png", "PHOTO.JPG"}));
    ClickFile(locator.browser(), QStringLiteral("PHOTO.JPG"));
    EXPECT_TRUE(locator.addButton()->isEnabled());
    // Choosing a file loads it under the same bound: at a ratio of 1, the 640 by 480 photo reaches
    // the preview as 325 by 218.
    EXPECT_EQ(PixmapOf(locator.preview()->picture()).size(), ThisScreensBound());
}

} // namespace
} // namespace heartpost::testing
