// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom on the 1280 x 1024 screen of many a classroom's computer, where the window at
// 200 % (1448 pixels wide) cannot be shown whole: this program's offscreen screen is that size.
#include "UiTestSupport.h"

#include "ui/look/MainWindowLayout.h"
#include "ui/look/WindowLook.h"
#include "ui/look/ZoomChoice.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cmath>
#include <string>

namespace heartpost::testing {
namespace {

using main_window_layout::kZoomEntries;

class ZoomOnASchoolScreen : public GameWindowTest {
protected:
    void SetUp() override
    {
        StoreZoomChoice(ZoomChoice{});
        GameWindowTest::SetUp();
        ASSERT_EQ(window->screen()->availableGeometry().size(), QSize(1280, 1024));
    }
    void TearDown() override
    {
        GameWindowTest::TearDown();
        StoreZoomChoice(ZoomChoice{});
        SetZoomFactor(1.0);
    }

    // The zoom menu as the player opens it.
    QMenu* openZoomMenu()
    {
        auto* menu = find<QMenu>("zoomMenu");
        EXPECT_NE(menu, nullptr);
        if (menu) {
            menu->popup(QPoint(0, 0));
            QApplication::processEvents();
        }
        return menu;
    }
    void closeMenu(QMenu* menu)
    {
        if (menu)
            menu->close();
        QApplication::processEvents();
    }

    // The whole window, frame and menu bar included, lies on the screen's free area.
    ::testing::AssertionResult windowOnScreen() const
    {
        const QRect room = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (frame.width() <= room.width() && frame.height() <= room.height() &&
            room.contains(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "window " << frame.width() << " x " << frame.height() << " at " << frame.x()
               << ", " << frame.y() << " on a free area of " << room.width() << " x "
               << room.height();
    }
};

TEST_F(ZoomOnASchoolScreen, TheMenuOffersOnlyFactorsWhoseWindowFitsAndEachOfThemDoes)
{
    QMenu* menu = openZoomMenu();
    QStringList offered;
    for (const QAction* entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator())
            offered << entry->text();
    closeMenu(menu);
    EXPECT_EQ(offered, (QStringList{"100 %", "150 %", "Fit to &Screen", "&Full Screen"}));

    for (const auto& entry : kZoomEntries) {
        SCOPED_TRACE(entry.caption);
        QAction* factor = action(entry.name);
        ASSERT_NE(factor, nullptr);
        if (!factor->isVisible())
            continue;
        factor->trigger();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(ZoomFactor(), entry.factor);
        EXPECT_TRUE(factor->isChecked());
        EXPECT_TRUE(windowOnScreen());
    }
}

TEST_F(ZoomOnASchoolScreen, FitToScreenTakesTheLargestWholePerCentThatFitsAndKeepsAWindow)
{
    action("fitToScreenEntry")->trigger();
    QApplication::processEvents();
    const double fitted = ZoomFactor();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(action("fitToScreenEntry")->isChecked());
    for (const auto& entry : kZoomEntries)
        EXPECT_FALSE(action(entry.name)->isChecked()) << entry.caption;
    // Between the largest factor offered and the one the screen cannot hold.
    EXPECT_GT(fitted, 1.5);
    EXPECT_LT(fitted, 2.0);
    EXPECT_DOUBLE_EQ(std::round(fitted * 100), fitted * 100);
    EXPECT_EQ(find("ClientArea")->size(), Pixels(main_window_layout::kClientArea).size());
    EXPECT_TRUE(windowOnScreen());
    // One per cent more would not fit across or down, the frame as the window has it.
    const QSize frame = window->frameGeometry().size() - window->size();
    const double more = fitted + 0.01;
    const int menu = window->menuBar()->height();
    const QSize larger(static_cast<int>(std::lround(724 * more)) + frame.width(),
                       static_cast<int>(std::lround(542 * more)) +
                           static_cast<int>(std::ceil(menu * more / fitted)) + frame.height());
    EXPECT_TRUE(larger.width() > 1280 || larger.height() > 1024)
        << larger.width() << " x " << larger.height();

    // Remembered for the next start as the fit, not as the factor it came to here.
    EXPECT_TRUE(LoadZoomChoice().fitToScreen);
    startWindow();
    EXPECT_DOUBLE_EQ(ZoomFactor(), fitted);
    EXPECT_TRUE(action("fitToScreenEntry")->isChecked());
}

TEST_F(ZoomOnASchoolScreen, ARemembered200PerCentOpensAtTheLargestThatFitsAndIsNotForgotten)
{
    ZoomChoice atTwoHundred;
    atTwoHundred.factor = 2.0;
    StoreZoomChoice(atTwoHundred);
    startWindow();
    EXPECT_LT(ZoomFactor(), 2.0);
    EXPECT_GT(ZoomFactor(), 1.5);
    EXPECT_TRUE(windowOnScreen());
    EXPECT_TRUE(action("fitToScreenEntry")->isChecked());
    EXPECT_FALSE(action("zoom200Entry")->isChecked());
    // A larger screen at the next start shows 200 % again.
    EXPECT_DOUBLE_EQ(LoadZoomChoice().factor, 2.0);
    EXPECT_FALSE(LoadZoomChoice().fitToScreen);

    // Leaving full screen comes back to a window that fits, too.
    action("fullScreenEntry")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return window->isFullScreen(); }));
    action("fullScreenEntry")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !window->isFullScreen(); }));
    EXPECT_LT(ZoomFactor(), 2.0);
    EXPECT_TRUE(windowOnScreen());
}

TEST_F(ZoomOnASchoolScreen, AGameIsPlayedAtTheFittedFactor)
{
    action("fitToScreenEntry")->trigger();
    QApplication::processEvents();
    ClickButton(button("beginButton"));
    ASSERT_TRUE(WaitUntil([&] { return find("answerPanel")->isVisible(); }));
    QPushButton* right = answerButton(true);
    ASSERT_NE(right, nullptr);
    // Clicks in the middle of the button and of the mailbox, where the player aims.
    Click(right);
    const int box = mailbox(true);
    ASSERT_GE(box, 0);
    Click(cover(box));
    EXPECT_EQ(state().foundCount, 1);
    EXPECT_TRUE(windowOnScreen());
}

} // namespace
} // namespace heartpost::testing
