// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiTestSupport.h"

#include "ui/widgets/DraggableFrame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/PictureLocator.h"

#include <QLabel>

namespace heartpost::testing {
namespace {

// The game on a Wayland compositor. A Wayland client neither places its windows nor takes the
// keyboard for itself: the window is waited for until the compositor has it on show, and the
// play is by clicks, as on a touch screen. (The headless compositor of the test has no
// keyboard, so its windows never become active.)
class WaylandPlay : public GameWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"))
            << "run this under a Wayland compositor with QT_QPA_PLATFORM=wayland";
        GameWindowTest::SetUp();
    }

    void waitUntilShown() override
    {
        ASSERT_TRUE(WaitUntil([&] {
            return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
        })) << "the compositor never showed the main window";
    }
};

TEST_F(WaylandPlay, AQuestionAndAMailboxArePlayedAndTheGameEndsWithTheNamePromptAndTheTable)
{
    closer.replies = {QStringLiteral("Ada")};
    ClickButton(find<QPushButton>("beginButton"));
    ASSERT_TRUE(state().gameRunning);
    EXPECT_EQ(find<QLabel>("question")->text(),
              "\n" + QString::fromStdString(state().currentQuestion));

    // A wrong first answer: the message box opens on the compositor and is closed.
    ClickButton(answerButton(false));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("WRONG!  The correct answer is:"));
    ClickButton(answerButton(true));

    // Right first answers, each opening a treasure by a click on its mailbox.
    for (int turn = 2; turn <= 10; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ClickButton(answerButton(true));
        EXPECT_EQ(find<QLabel>("message")->text(), QStringLiteral("Open a Mailbox."));
        const int box = mailbox(true);
        ASSERT_GE(box, 0);
        const Picture treasure = window->game().treasures().picture(state().mailboxTreasure[box]);
        const int slot = state().foundCount;
        Click(cover(box));
        EXPECT_EQ(window->foundPicture(slot), treasure);
    }

    // The name is asked for in an input box, and the table is shown in a window of its own.
    ASSERT_TRUE(WaitUntil([&] { return window->highScoreWindow() != nullptr; }));
    ASSERT_EQ(closer.seen.size(), 2u);
    EXPECT_TRUE(closer.seen[1].prompt);
    HighScoreWindow* scores = window->highScoreWindow();
    EXPECT_TRUE(WaitUntil([&] { return scores->windowHandle()->isExposed(); }));
    EXPECT_EQ(scores->nameLabel(0)->text(), QStringLiteral("Ada"));
    EXPECT_NE(folder.read("Hpt.scr").find("Ada\r\n"), std::string::npos);
}

// Wayland places every window itself: an outline made a window of its own would show where
// the compositor put it, not under the pointer. It is drawn inside the main window instead.
TEST_F(WaylandPlay, TheStatusBarsOutlineFollowsThePointerInsideTheMainWindow)
{
    auto* bar = find<DraggableFrame>("statusBar");
    ASSERT_NE(bar, nullptr);
    const QPoint grab(bar->width() - 2, bar->height() / 2);
    ASSERT_EQ(bar->childAt(grab), nullptr);
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());

    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    const QPoint pointer = grab + QPoint(-200, -150);
    send(QEvent::MouseMove, pointer, Qt::LeftButton);
    ASSERT_TRUE(bar->isDragging());
    auto* outline = window->findChild<QWidget*>(QStringLiteral("frameOutline"));
    ASSERT_NE(outline, nullptr) << "the outline is not drawn inside the main window";
    EXPECT_FALSE(outline->isWindow());
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), QRect(bar->mapTo(window.get(), pointer) - grab, bar->size()));
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
    send(QEvent::MouseButtonRelease, pointer, Qt::NoButton);
    EXPECT_FALSE(bar->isDragging());
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frameOutline")), nullptr);
}

// The status bar dragged onto the picture locator lands at the drop point. The pointer is
// the test's own, in Qt's coordinates: a real one crossing from window to window is not
// something a program on Wayland can follow (it does not know where its windows are).
TEST_F(WaylandPlay, TheStatusBarDragsAsAnOutlineAndDropsOnTheLocator)
{
    find<QAction>("pictureLocatorEntry")->trigger();
    auto* locator = qobject_cast<PictureLocator*>(window->pictureLocator());
    ASSERT_NE(locator, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return locator->windowHandle()->isExposed(); }));
    QWidget* surface = locator->centralWidget();
    auto* bar = find<DraggableFrame>("statusBar");
    ASSERT_NE(bar, nullptr);
    const QPoint drop(150, 320);
    ASSERT_NO_FATAL_FAILURE(DragFrameOnto(bar, surface, drop, [&] {
        EXPECT_TRUE(bar->isDragging());
        RunEventsFor(50);
    }));
    EXPECT_FALSE(bar->isDragging());
    EXPECT_EQ(bar->pos(), drop);
}

} // namespace
} // namespace heartpost::testing
