// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowPlaces.h"
#include "UiTestSupport.h"
#include "tests/fakes/CaseNames.h"

#include "ui/look/WindowLook.h"
#include "ui/look/ZoomChoice.h"
#include "ui/pictures/QtPicture.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/PictureLocator.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <ostream>

namespace heartpost::testing {
namespace {

// Checks the game's zoom from its menu entries down to widget boxes, fonts, drag and drop, decoded
// photos, full screen and the stored choice. The parameterised tests choose an entry and compare
// what is shown with the sizes at 100 % multiplied by the factor. The factor and the stored choice
// outlive a window, so the fixture puts both back once its window is gone. Photo tests load a
// picture, change the zoom, and tell from the bitmap's size or cache key whether it was decoded
// again. The last two tests need no window and check the reading of the stored value and the
// full-screen arithmetic.
struct ZoomCase {
    const char* name;
    const char* entry;
    double factor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ZoomCase; without it a failure would print the struct as raw bytes.
void PrintTo(const ZoomCase& zoom, std::ostream* out)
{
    *out << zoom.name;
}

constexpr ZoomCase kZoomCases[] = {
    {"At100", "zoom100Entry", 1.0},
    {"At150", "zoom150Entry", 1.5},
    {"At200", "zoom200Entry", 2.0},
};

int Scaled(int pixels, double factor)
{
    // Halves round away from zero: 321 pixels at 1.5 is 481.5 and gives 482, and a 13-pixel font
    // gives 20. The tests that compare sizes exactly rely on the windows rounding the same way.
    return static_cast<int>(std::lround(pixels * factor));
}

// Each side of a box is rounded from the layout on its own, so a box at a factor lies within a
// pixel of the box at 100 % multiplied by it.
void ExpectScaled(const QRect& shown, const QRect& atHundred, double factor)
{
    // The pixel of slack covers edges rounded separately. A box from 1 to 2 at 1.5 gets the edges
    // 2 and 3, so it is 1 wide where Scaled(1) gives 2.
    EXPECT_NEAR(shown.x(), Scaled(atHundred.x(), factor), 1);
    EXPECT_NEAR(shown.y(), Scaled(atHundred.y(), factor), 1);
    EXPECT_NEAR(shown.width(), Scaled(atHundred.width(), factor), 1);
    EXPECT_NEAR(shown.height(), Scaled(atHundred.height(), factor), 1);
}

// The main window with the player's zoom chosen from its menu. Every test leaves the game
// at 100 %, out of full screen, for the tests after it.
class ZoomedWindow : public GameWindowTest {
protected:
    void TearDown() override
    {
        // The window is destroyed first, so anything it stores on its way out comes before the
        // reset and cannot undo it.
        GameWindowTest::TearDown();
        StoreZoomChoice(ZoomChoice{});
        SetZoomFactor(1.0);
    }

    void choose(const char* entry)
    {
        QAction* chosen = action(entry);
        // A fatal assertion in a helper ends the helper alone; the calling test runs on at the
        // factor it had.
        ASSERT_NE(chosen, nullptr) << entry;
        chosen->trigger();
        // Handles the layout and font events the change has posted, so callers can read sizes
        // straight away.
        QApplication::processEvents();
    }

    // Returns null when no visible answer button holds the right answer, so callers check the
    // result before clicking. The wait uses EXPECT because GoogleTest's fatal assertions cannot be
    // used in a function that returns a value.
    QPushButton* waitForQuestion()
    {
        EXPECT_TRUE(WaitUntil([&] { return find("answerPanel")->isVisible(); }));
        return answerButton(true);
    }
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class EachZoom : public ZoomedWindow, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(EachZoom, TheMainWindowsLayoutAndFontsScaleByTheFactor)
{
    const double factor = GetParam().factor;
    choose(GetParam().entry);
    EXPECT_DOUBLE_EQ(ZoomFactor(), factor);
    EXPECT_TRUE(action(GetParam().entry)->isChecked());

    // The client area is 724 by 542 at 100 %, so 1086 by 813 at 150 %.
    EXPECT_EQ(find("ClientArea")->size(), QSize(Scaled(724, factor), Scaled(542, factor)));
    EXPECT_EQ(window->size().width(), Scaled(724, factor));
    // The menu bar's height is asked for at the window's real width, since its entries may wrap
    // onto another row; it is not a fixed height times the factor.
    EXPECT_EQ(window->size().height(),
              Scaled(542, factor) + window->menuBar()->heightForWidth(window->width()));
    // The table holds each widget's box at 100 %. The trace names the widget in a failure, which
    // would otherwise show bare numbers from the shared helper.
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        const QWidget* widget = find(place.name);
        ASSERT_NE(widget, nullptr);
        ExpectScaled(widget->geometry(), QRect(place.x, place.y, place.w, place.h), factor);
    }
    // The menus keep the desktop's face at the game's size.
    const QFont desktop = QApplication::font(window->menuBar());
    EXPECT_EQ(window->menuBar()->font().family(), desktop.family());
    // QApplication::font gives the desktop's default, which the zoom leaves alone, so it serves as
    // the base. Point sizes may be fractions and are compared without rounding: 9 points at 1.5 is
    // 13.5.
    EXPECT_DOUBLE_EQ(window->menuBar()->font().pointSizeF(), desktop.pointSizeF() * factor);
    EXPECT_DOUBLE_EQ(find<QMenu>("zoomMenu")->font().pointSizeF(), desktop.pointSizeF() * factor);
    // 8.25 points is 11 pixels at 100 %; the panel's 9.75 points is 13.
    EXPECT_EQ(find("timeLeftCaption")->font().pixelSize(), Scaled(13, factor));
    EXPECT_EQ(find("exitButton")->font().family(), QString::fromLatin1(kGameFontFamily));
}

TEST_P(EachZoom, WindowsOpenedOrOpenAlreadyTakeTheFactor)
{
    action("highScoresEntry")->trigger();
    ASSERT_NE(window->highScoreWindow(), nullptr);
    const QSize scoresAtHundred = window->highScoreWindow()->size();
    const QRect okAtHundred =
        window->highScoreWindow()->findChild<QWidget*>("okButton")->geometry();

    const double factor = GetParam().factor;
    choose(GetParam().entry);
    // Open already: placed again at the factor.
    EXPECT_EQ(window->highScoreWindow()->size(), QSize(Scaled(scoresAtHundred.width(), factor),
                                                       Scaled(scoresAtHundred.height(), factor)));
    ExpectScaled(window->highScoreWindow()->findChild<QWidget*>("okButton")->geometry(),
                 okAtHundred, factor);
    // Opened now: laid out at the factor from the start.
    action("gameLengthEntry")->trigger();
    ASSERT_NE(window->optionsWindow(), nullptr);
    EXPECT_EQ(window->optionsWindow()->size(), QSize(Scaled(321, factor), Scaled(220, factor)));
    action("aboutEntry")->trigger();
    ASSERT_NE(window->aboutWindow(), nullptr);
    EXPECT_EQ(window->aboutWindow()->size(), QSize(Scaled(389, factor), Scaled(237, factor)));
    EXPECT_EQ(window->aboutWindow()->findChild<QWidget*>("logo")->geometry(),
              QRect(Scaled(80, factor), 0, Scaled(239, factor), Scaled(99, factor)));
    window->aboutWindow()->close();
    window->optionsWindow()->close();
    window->highScoreWindow()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(EachZoom, AGameIsPlayedByClicksAndLetters)
{
    choose(GetParam().entry);
    ClickButton(button("beginButton"));
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        QPushButton* right = waitForQuestion();
        ASSERT_NE(right, nullptr);
        // A click in the middle of the button, where the player aims at this size.
        Click(right);
        // Takes the lowest-numbered mailbox that still hides a treasure, or -1 when none is left,
        // which must not be used as an index below.
        const int box = mailbox(true);
        ASSERT_GE(box, 0);
        // Treasure and slot are read before the mailbox is opened, because opening it raises
        // foundCount. On the first turn the slot is 0, and afterwards the picture is in slot 0 and
        // the count is 1.
        const Picture treasure = window->game().treasures().picture(state().mailboxTreasure[box]);
        const int slot = state().foundCount;
        // Odd turns open the mailbox with the mouse and even turns with its letter, so both ways
        // are tried at each factor.
        if (turn % 2 == 1) {
            Click(cover(box));
        } else {
            // The letter is sent to whichever window has the keyboard, so the main window must
            // have it first.
            ASSERT_TRUE(Activate(*window));
            // Mailbox 0 answers to A, 1 to B, and so on up to 19, which is T.
            Type(QGuiApplication::focusWindow(), QChar('A' + box));
        }
        EXPECT_EQ(window->foundPicture(slot), treasure);
        EXPECT_EQ(state().foundCount, slot + 1);
    }
}

TEST_P(EachZoom, TheStatusBarDraggedOntoTheLocatorMovesToTheDropPointAndKeepsItThroughAZoom)
{
    const double factor = GetParam().factor;
    choose(GetParam().entry);
    window->move(Scaled(700, factor), 0); // clear of the locator
    action("pictureLocatorEntry")->trigger();
    auto* locator = qobject_cast<PictureLocator*>(window->pictureLocator());
    // The cast gives null both when no locator opened and when the window is of another type.
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->centralWidget()->size(), QSize(Scaled(559, factor), Scaled(344, factor)));
    QWidget* surface = locator->centralWidget();
    QWidget* bar = find("statusBar");
    // Between the heading and the preview, and on the test screen at every factor.
    const QPoint drop(Scaled(200, factor), Scaled(60, factor));
    // The helper's own assertions would return from the helper alone; this wrapper stops the test,
    // so a drag that failed is not judged by where the bar lies.
    ASSERT_NO_FATAL_FAILURE(DragFrameOnto(bar, surface, drop));
    EXPECT_EQ(bar->pos(), drop);

    // Back at 100 %, the bar is where it was dropped on the board, not where it began.
    choose("zoom100Entry");
    // At 150 % the drop is at 300, 90, and dividing by the factor gives 200, 60 again. The pixel
    // allowed is for rounding on the way there and back.
    EXPECT_NEAR(bar->x(), 200, 1);
    EXPECT_NEAR(bar->y(), 60, 1);
}

TEST_P(EachZoom, APhotographIsDecodedAtTheZoomViewsSizeAtTheFactor)
{
    // The zoom is chosen before the photo is loaded, because the decoded size follows the factor
    // in force at loading. The photo is larger than the view even at 200 %, where that is about
    // 650 by 436, so it has to be shrunk in each case.
    choose(GetParam().entry);
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const std::string path = (folder.path() / "photo.jpg").string();
    ASSERT_TRUE(photo.save(QString::fromStdString(path), "JPEG"));
    const auto picture = platform->loadPicture(path);
    ASSERT_TRUE(picture.has_value());
    // No larger than the zoom that shows it, and not enlarged there either.
    EXPECT_EQ(PixmapOf(*picture).size(), find("zoom")->size());
}

TEST_P(EachZoom, TheHelpsTextGrowsWithTheFactorWhenOpenedAndWhileOpen)
{
    folder.write("hpt.hlp", "<html><body><h1 id='contents'>Contents</h1><p>Open a mailbox."
                            "</p></body></html>");
    const double factor = GetParam().factor;
    const double desktopPoints = QApplication::font(window->menuBar()).pointSizeF();
    // pointSizeF is -1 for a font set in pixels, and the comparisons below would then mean
    // nothing.
    ASSERT_GT(desktopPoints, 0);
    const auto expectAtFactor = [&](const HelpWindow& help) {
        // The page's own text is laid out in the browser's font, so it is what grows.
        EXPECT_EQ(help.browser()->font().family(), QApplication::font(help.browser()).family());
        EXPECT_DOUBLE_EQ(help.browser()->font().pointSizeF(), desktopPoints * factor);
        // The document has a default font of its own, which lays out the page, so it is checked
        // apart from the widget's font.
        EXPECT_DOUBLE_EQ(help.browser()->document()->defaultFont().pointSizeF(),
                         desktopPoints * factor);
    };

    // Open already when the zoom changes.
    action("helpEntry")->trigger();
    ASSERT_NE(window->helpWindow(), nullptr);
    const QSize atHundred = window->helpWindow()->size();
    // The base for the page's growth. The check below asks for 60 % of the full growth: at least
    // 1.3 times this height at 150 % and 1.6 times at 200 %.
    const double pageAtHundred = window->helpWindow()->browser()->document()->size().height();
    choose(GetParam().entry);
    {
        SCOPED_TRACE("open while zoomed");
        expectAtFactor(*window->helpWindow());
        EXPECT_EQ(window->helpWindow()->size(),
                  QSize(Scaled(atHundred.width(), factor), Scaled(atHundred.height(), factor)));
        // The page's margins stay as they are; its lines grow.
        EXPECT_GE(window->helpWindow()->browser()->document()->size().height(),
                  pageAtHundred * (1 + 0.6 * (factor - 1)));
    }
    window->helpWindow()->close();
    // Closing only queues the window's deletion. Delivering the queued event here makes
    // helpWindow() null, so the next trigger builds a new window instead of showing the old one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->helpWindow(), nullptr);

    // Opened at the factor.
    action("helpEntry")->trigger();
    ASSERT_NE(window->helpWindow(), nullptr);
    {
        SCOPED_TRACE("opened zoomed");
        expectAtFactor(*window->helpWindow());
        EXPECT_EQ(window->helpWindow()->size(),
                  QSize(Scaled(atHundred.width(), factor), Scaled(atHundred.height(), factor)));
    }
    window->helpWindow()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Zoom, EachZoom, ::testing::ValuesIn(kZoomCases), ByCaseName());

TEST_F(ZoomedWindow, FullScreenShowsTheClientAreaAtTheLargestFactorThatFitsCentredOnWhite)
{
    choose("zoom150Entry");
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return window->isFullScreen(); }));
    EXPECT_TRUE(action("fullScreenEntry")->isChecked());

    const QSize screen = window->screen()->geometry().size();
    // The menu bar, grown with the game, and the client area share the screen's height; the
    // factor is the largest whole per cent at which they fit.
    const double fits = ZoomFactor();
    const int menu = window->menuBar()->heightForWidth(screen.width());
    EXPECT_LE(Scaled(542, fits) + menu, screen.height());
    EXPECT_LE(Scaled(724, fits), screen.width());
    EXPECT_GT(Scaled(542, fits + 0.02) + menu * (fits + 0.02) / fits, screen.height());
    QWidget* ground = find("ClientGround");
    QWidget* client = find("ClientArea");
    ASSERT_TRUE(WaitUntil([&] { return ground->width() == screen.width(); }));
    EXPECT_EQ(client->size(), QSize(Scaled(724, fits), Scaled(542, fits)));
    // Centred: the margins either side differ by a pixel at most.
    const QRect place = client->geometry();
    EXPECT_LE(std::abs(place.left() - (ground->width() - place.right() - 1)), 1);
    EXPECT_LE(std::abs(place.top() - (ground->height() - place.bottom() - 1)), 1);
    EXPECT_EQ(ground->palette().color(ground->backgroundRole()), QColor(Qt::white));
    EXPECT_TRUE(ground->autoFillBackground());
    ExpectScaled(find("zoom")->geometry(), QRect(396, 152, 325, 218), fits);

    // Esc leaves full screen for the factor chosen before it.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !window->isFullScreen(); }));
    EXPECT_DOUBLE_EQ(ZoomFactor(), 1.5);
    EXPECT_EQ(client->geometry(), QRect(0, 0, Scaled(724, 1.5), Scaled(542, 1.5)));
    EXPECT_FALSE(action("fullScreenEntry")->isChecked());
    // Esc out of full screen is the game's again: it opens nothing and changes no zoom.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(ZoomFactor(), 1.5);
}

// Whether `view` shows its picture from a bitmap at least its own size in device pixels, so
// nothing in it is stretched up.
bool ShownFromEnoughPixels(const PictureBox& view)
{
    // The size is in device pixels: on a display with a ratio of 2, a view needs twice its logical
    // width and height from the bitmap.
    const QSize device = view.pictureDeviceSize(view.hasBorder(), view.devicePixelRatioF());
    const QSize bitmap = PixmapForView(view.picture(), device).size();
    return bitmap.width() >= device.width() && bitmap.height() >= device.height();
}

// Writes a JPEG of one colour into the test's folder and returns its full path. An existing file
// of that name is replaced, which one test uses to change a photo after it was loaded.
std::string SavedPhoto(const TempFolder& folder, const char* name, QSize size, Qt::GlobalColor fill)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(fill);
    const std::string path = (folder.path() / name).string();
    EXPECT_TRUE(photo.save(QString::fromStdString(path), "JPEG"));
    return path;
}

struct SharpeningCase {
    const char* name;
    bool decodedAhead; // with its treasure list, on the worker threads
};

void PrintTo(const SharpeningCase& sharpening, std::ostream* out)
{
    *out << sharpening.name;
}

class PhotoThroughAZoom : public ZoomedWindow,
                          public ::testing::WithParamInterface<SharpeningCase> {};

TEST_P(PhotoThroughAZoom, APhotoLoadedAtOneHundredPerCentIsShownSharpAfterAZoomToTwoHundred)
{
    const std::string path = SavedPhoto(folder, "photo.jpg", {1600, 1200}, Qt::red);
    if (GetParam().decodedAhead)
        platform->prefetchPictures({path});
    const std::optional<Picture> photo = platform->loadPicture(path);
    ASSERT_TRUE(photo.has_value());
    auto* zoom = find<PictureBox>("zoom");
    window->putInFoundStrip(0, *photo);
    window->enlargeFoundTreasure(0);
    ASSERT_TRUE(ShownFromEnoughPixels(*zoom));
    const QSize atHundred = PixmapOf(*photo).size();

    choose("zoom200Entry");
    EXPECT_TRUE(WaitUntil([&] { return ShownFromEnoughPixels(*zoom); }));
    EXPECT_GT(PixmapOf(*photo).width(), atHundred.width());
    // The same picture to the rules: the zoom still holds it, and it equals what was loaded.
    EXPECT_EQ(zoom->picture(), *photo);

    // Back down, the sharper bitmap serves the smaller view as it is.
    const qint64 sharp = PixmapOf(*photo).cacheKey();
    choose("zoom100Entry");
    RunEventsFor(100);
    EXPECT_EQ(PixmapOf(*photo).cacheKey(), sharp);
    EXPECT_TRUE(ShownFromEnoughPixels(*zoom));
}

INSTANTIATE_TEST_SUITE_P(Zoom, PhotoThroughAZoom,
                         ::testing::Values(SharpeningCase{"LoadedAlone", false},
                                           SharpeningCase{"DecodedAheadWithItsList", true}),
                         ByCaseName());

TEST_F(ZoomedWindow, APhotoSmallerThanTheZoomOrChangedOnDiskSinceIsNotDecodedAgain)
{
    const std::string small = SavedPhoto(folder, "small.jpg", {120, 90}, Qt::green);
    const std::string changed = SavedPhoto(folder, "changed.jpg", {1600, 1200}, Qt::red);
    const std::optional<Picture> smallPhoto = platform->loadPicture(small);
    const std::optional<Picture> changedPhoto = platform->loadPicture(changed);
    ASSERT_TRUE(smallPhoto && changedPhoto);
    // At 120 by 90 the small photo is already below the view's size at 100 %, so decoding it again
    // could add no detail.
    const qint64 smallKey = PixmapOf(*smallPhoto).cacheKey();
    const qint64 changedKey = PixmapOf(*changedPhoto).cacheKey();
    // Another picture under the same name: the game keeps showing the one it holds.
    SavedPhoto(folder, "changed.jpg", {2000, 600}, Qt::blue);

    choose("zoom200Entry");
    RunEventsFor(300);
    EXPECT_EQ(PixmapOf(*smallPhoto).cacheKey(), smallKey);
    EXPECT_EQ(PixmapOf(*changedPhoto).cacheKey(), changedKey);
    // The held photo is still the red one; the blue file now on disk would give a red value near
    // 0. The limit is below 255 because JPEG does not keep colours exactly.
    EXPECT_GT(PixmapOf(*changedPhoto).toImage().pixelColor(10, 10).red(), 200);
}

// A logo named by hpt.ini, loaded as the game starts at 100 %.
class ZoomedWithLogo : public ZoomedWindow {
protected:
    // SetUp calls this before it starts the window, so the logo and the settings that name it are
    // in the folder by the time StartUp runs.
    void writeContent() override
    {
        SavedPhoto(folder, "logo.jpg", {1200, 500}, Qt::darkBlue);
        folder.write("hpt.ini", "logo: logo.jpg\r\n");
    }
};

TEST_F(ZoomedWithLogo, TheSettingsLogoIsShownSharpAfterAZoomToTwoHundred)
{
    auto* logo = find<PictureBox>("logo");
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(window->game().settingsLogo().has_value());
    // Makes sure the widget shows the logo from the settings before the zoom, so the checks after
    // it are about that picture.
    ASSERT_EQ(logo->picture(), *window->game().settingsLogo());
    choose("zoom200Entry");
    EXPECT_TRUE(WaitUntil([&] { return ShownFromEnoughPixels(*logo); }));
    EXPECT_EQ(logo->picture(), *window->game().settingsLogo());
}

TEST_F(ZoomedWindow, TheChoiceIsRememberedForTheNextStart)
{
    choose("zoom200Entry");
    EXPECT_DOUBLE_EQ(LoadZoomChoice().factor, 2.0);
    EXPECT_FALSE(LoadZoomChoice().fullScreen);
    // Destroys the window and builds a new one, as the next run of the program would; the stored
    // choice is left as it is.
    startWindow();
    EXPECT_DOUBLE_EQ(ZoomFactor(), 2.0);
    EXPECT_TRUE(action("zoom200Entry")->isChecked());
    EXPECT_EQ(find("ClientArea")->size(), QSize(1448, 1084));

    choose("fullScreenEntry");
    ASSERT_TRUE(WaitUntil([&] { return window->isFullScreen(); }));
    EXPECT_TRUE(LoadZoomChoice().fullScreen);
    // Built by hand because startWindow() calls show(), while showAsChosen() is what brings back a
    // remembered full screen.
    window.reset();
    window = std::make_unique<MainWindow>(*platform, [this] { ++processEnds; });
    window->StartUp();
    window->showAsChosen();
    EXPECT_TRUE(WaitUntil([&] { return window->isFullScreen(); }));
    // Choosing a factor while in full screen also leaves full screen, and the stored choice must
    // follow in both its parts.
    choose("zoom100Entry");
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(LoadZoomChoice().factor, 1.0);
    EXPECT_FALSE(LoadZoomChoice().fullScreen);
}

TEST(ZoomChoiceFile, AFirstStartAndAnyValueTheMenuDoesNotOfferReadAsOneHundredPerCent)
{
    QSettings settings(QStringLiteral("Heartpost"), QStringLiteral("Heartpost"));
    // With nothing stored, the reads below stand for a first start.
    settings.clear();
    EXPECT_DOUBLE_EQ(LoadZoomChoice().factor, 1.0);
    EXPECT_FALSE(LoadZoomChoice().fullScreen);
    // The values cover a number the menu lacks, zero, a negative, a word and a huge number in
    // exponent form; each has to fall back to 100 %.
    for (const char* stored : {"175", "0", "-150", "huge", "1e9"}) {
        SCOPED_TRACE(stored);
        settings.setValue(QStringLiteral("view/zoomPercent"), QString::fromLatin1(stored));
        settings.sync();
        EXPECT_DOUBLE_EQ(LoadZoomChoice().factor, 1.0);
    }
    // This test has no fixture to tidy up after it, so it removes the last bad value itself.
    settings.clear();
}

TEST(ZoomChoiceFile, TheFittingFactorIsTheSmallerOfTheTwoWaysAndNeverZero)
{
    // The width allows 1448 / 724 = 2 and the height about 3.69, so the width decides; in the next
    // line the height decides, with 1084 / 542 = 2 against about 4.14.
    EXPECT_DOUBLE_EQ(FittingZoomFactor({724, 542}, {1448, 2000}), 2.0);
    EXPECT_DOUBLE_EQ(FittingZoomFactor({724, 542}, {3000, 1084}), 2.0);
    EXPECT_GT(FittingZoomFactor({724, 542}, {1, 1}), 0.0);
    // An area without any size has no fitting factor, and the answer is 1.0 and not 0, which would
    // shrink the layout to nothing.
    EXPECT_DOUBLE_EQ(FittingZoomFactor({724, 542}, {0, 0}), 1.0);
}

// The window's frame stays its size at every factor; its client area and menu bar grow.
TEST(ZoomChoiceFile, TheFittingWindowFactorIsAWholePerCentThatLeavesRoomForTheFrame)
{
    // 1040 pixels down for 542 + 20 at 100 %: 185 %, where the width would allow 264 %.
    EXPECT_DOUBLE_EQ(FittingWindowFactor({724, 542}, 20, {8, 40}, {1920, 1080}), 1.85);
    // Across and down nearly alike: the smaller, rounded down.
    EXPECT_DOUBLE_EQ(FittingWindowFactor({724, 542}, 20, {8, 40}, {1280, 1024}), 1.75);
    EXPECT_DOUBLE_EQ(FittingWindowFactor({724, 542}, 0, {0, 0}, {1448, 1084}), 2.0);
    EXPECT_DOUBLE_EQ(FittingWindowFactor({724, 542}, 20, {8, 40}, {10, 10}), 0.01);
}

} // namespace
} // namespace heartpost::testing
