// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/widgets/DraggableFrame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HighScoreWindow.h"

#include <QLabel>
#include <QPaintEvent>
#include <QRegion>

#include <iterator>

namespace heartpost::testing {
namespace {

using MainWindowPlay = GameWindowTest;

// Plays the game through mouse, key and drag events and checks what the window, the game state and
// the score file make of it. The tests use the GameWindowTest fixture: state() reads the game,
// button and answerButton pick what to press, and closer answers the boxes that pop up and records
// them in seen. A click on the begin button returns only after the board show, so checks meant for
// that stretch are set on a timer beforehand. The last tests filter the whole application's events
// to see what a clock tick repaints or lays out, with game time scaled by kTestTimeScale.
TEST_F(MainWindowPlay, AGamePlayedWithMouseAndKeysEndsWithTheNamePromptAndTheHighScores)
{
    // The board on show for four seconds: every cover bordered, the empty ones white.
    bool sawBoardShow = false;
    // The timer must be started before the click below, because the click does not return until
    // the show is over. It fires from the event loop that runs during the show.
    QTimer::singleShot(30, [&] {
        int bordered = 0;
        int white = 0;
        for (int i = 0; i < 20; ++i) {
            const auto* box = static_cast<PictureBox*>(cover(i));
            // A bool adds 0 or 1, so the two sums count the boxes. The board is right with 20
            // borders and 5 white boxes, which leaves 15 boxes with another picture.
            bordered += box->hasBorder();
            white += box->picture() == window->emptyMailboxPicture();
        }
        sawBoardShow = !state().gameRunning && bordered == 20 && white == 5 &&
                       find<QLabel>("message")->text() == "Make note of the locations.";
    });
    // The reply is laid in now for the name prompt at the end of the game, and comes back below as
    // the first name in the table.
    closer.replies = {QStringLiteral("Ada")};
    ClickButton(button("beginButton"));
    EXPECT_TRUE(sawBoardShow);
    ASSERT_TRUE(state().gameRunning);
    for (int i = 0; i < 20; ++i) {
        const auto* box = static_cast<PictureBox*>(cover(i));
        EXPECT_TRUE(box->picture().isNone() && !box->hasBorder()) << "cover " << i;
    }
    EXPECT_FALSE(button("beginButton")->isVisible());
    EXPECT_FALSE(button("exitButton")->isEnabled());
    EXPECT_TRUE(find("question")->isVisible());
    EXPECT_EQ(find<QLabel>("question")->text(),
              "\n" + QString::fromStdString(state().currentQuestion));

    // A wrong first answer shows the right one, uses the turn and asks again.
    const std::string right = state().correctAnswer;
    // The right answer was copied beforehand, so the text in the box and the state after the click
    // can both be compared with what held before it.
    ClickButton(answerButton(false));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("WRONG!  The correct answer is:"));
    EXPECT_EQ(closer.seen[0].text,
              "WRONG!  The correct answer is:\n" + QString::fromStdString(right));
    // The same answer is still the right one, which shows that the question is asked again and not
    // replaced.
    EXPECT_EQ(state().correctAnswer, right);
    // A right answer on the second try opens no mailbox: the loop below starts with the answer
    // panel on show again for turn 2.
    ClickButton(answerButton(true));

    // Nine right first answers, each opening a treasure: by a click, then by its letter.
    for (int turn = 2; turn <= 10; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_TRUE(find("answerPanel")->isVisible());
        ClickButton(answerButton(true));
        EXPECT_EQ(find<QLabel>("message")->text(), QStringLiteral("Open a Mailbox."));
        EXPECT_FALSE(find("answerPanel")->isVisible());
        const int box = mailbox(true);
        // A negative index would mean that no fitting mailbox is left, and it must not be used as
        // an index into mailboxTreasure.
        ASSERT_GE(box, 0);
        const Picture treasure = window->game().treasures().picture(state().mailboxTreasure[box]);
        // Treasure and slot are read before the mailbox is opened. The count of finds so far is
        // the index of the slot that the next find fills, so with 3 found the new one goes to slot
        // 3.
        const int slot = state().foundCount;
        // Even turns click the cover. Odd turns type its letter, in lower case in turns 5 and 9
        // and in upper case in turns 3 and 7, so both cases are covered.
        if (turn % 2 == 0) {
            Click(cover(box));
        } else {
            // The box that told of the wrong answer has gone; the main window has the keys.
            ASSERT_TRUE(Activate(*window));
            Type(QGuiApplication::focusWindow(), QChar(turn % 4 == 1 ? 'a' + box : 'A' + box));
        }
        EXPECT_EQ(window->foundPicture(slot), treasure);
        // Turn 10 ends the game, so the slot's visibility is checked only while another turn
        // follows.
        if (turn < 10) {
            EXPECT_TRUE(find(("foundSlot" + std::to_string(slot)).c_str())->isVisible());
        }
    }

    // The turns are used up: the name is asked for and the table shown.
    ASSERT_TRUE(WaitUntil([&] { return window->highScoreWindow() != nullptr; }));
    // One box for the wrong answer and one for the name: the right answers brought up none.
    ASSERT_EQ(closer.seen.size(), 2u);
    // The prompt, the score window and the table must agree on this one number, so it is read from
    // the table and not worked out here.
    const int16_t best = state().highScoreTable.highScores[0];
    EXPECT_TRUE(closer.seen[1].prompt);
    EXPECT_EQ(closer.seen[1].title, QStringLiteral("High Score"));
    EXPECT_EQ(closer.seen[1].text,
              QStringLiteral("Your score of  %1 adds your name to the high score list\n"
                             "Enter your name:")
                  .arg(best));
    HighScoreWindow* scores = window->highScoreWindow();
    EXPECT_TRUE(scores->isVisible());
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("Heartpost by Orlindel Scores--Hpt.scr"));
    EXPECT_EQ(scores->nameLabel(0)->text(), QStringLiteral("Ada"));
    EXPECT_EQ(scores->scoreLabel(0)->text(), QString::number(best));
    // The name is also on disk, on a line that ends in CR LF.
    EXPECT_NE(folder.read("Hpt.scr").find("Ada\r\n"), std::string::npos);
    EXPECT_TRUE(button("beginButton")->isVisible());
    EXPECT_TRUE(button("exitButton")->isEnabled());
}

TEST_F(MainWindowPlay, LettersReachTheBoardOnlyWhileTheMainWindowIsActive)
{
    ClickButton(button("beginButton"));
    ClickButton(answerButton(true));
    ASSERT_TRUE(state().mayOpenMailbox);
    const int box = mailbox(true);

    action("aboutEntry")->trigger();
    ASSERT_TRUE(Activate(*window->aboutWindow()));
    // The letter is sent both to the main window's own handle and to whichever window has the
    // focus. With the About window active, neither may open the mailbox.
    Type(window->windowHandle(), QChar('A' + box));
    Type(QGuiApplication::focusWindow(), QChar('A' + box));
    EXPECT_TRUE(state().mayOpenMailbox);
    EXPECT_EQ(state().foundCount, 0);

    ASSERT_TRUE(Activate(*window));
    // The same mailbox letter now opens it, which shows that the keys above were turned away
    // because of the active window and not because of the letter.
    Type(QGuiApplication::focusWindow(), QChar('a' + box));
    EXPECT_EQ(state().foundCount, 1);
}

TEST_F(MainWindowPlay, BeforeTheFirstAnswerClickLettersReachTheBoardOnlyWhenNoControlHasTheFocus)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(state().gameRunning);
    // A letter that reaches the board now re-asks the question, which rewrites the message.
    const auto typedLetterReachedTheBoard = [&] {
        // The message is blanked first, so any text found after the key must have been written in
        // response to it.
        window->showMessage(Message::Nothing{});
        Type(QGuiApplication::focusWindow(), QChar('C'));
        return !find<QLabel>("message")->text().isEmpty();
    };
    button("answer1")->setFocus();
    // The focus has to have settled on the button first, or the key could go elsewhere and the
    // negative result would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return button("answer1")->hasFocus(); }));
    EXPECT_FALSE(typedLetterReachedTheBoard());
    // Once the button gives up the focus, no control takes the key and the same letter gets
    // through.
    window->focusWidget()->clearFocus();
    EXPECT_TRUE(typedLetterReachedTheBoard());
}

TEST_F(MainWindowPlay, KeysOtherThanTheTwentyLettersOpenNothing)
{
    ClickButton(button("beginButton"));
    ClickButton(answerButton(true));
    // Twenty mailboxes use A to T, so U is the first letter past the end. The others are a digit,
    // a space and an accented letter outside A to Z.
    for (const QChar key : {QChar('U'), QChar('5'), QChar(' '), QChar(0x00E9)})
        Type(QGuiApplication::focusWindow(), key);
    EXPECT_TRUE(state().mayOpenMailbox);
    EXPECT_EQ(find<QLabel>("message")->text(), QStringLiteral("Open a Mailbox."));
}

TEST_F(MainWindowPlay, AClickOnTheCoveredLowerHalfOfQReachesTheAnswerPanel)
{
    ClickButton(button("beginButton"));
    QWidget* board = find("ClientArea");
    QWidget* hit = board->childAt(120, 290);
    ASSERT_NE(hit, nullptr);
    // childAt returns the innermost widget, so the hit may be the panel itself or something inside
    // it.
    EXPECT_TRUE(hit == find("answerPanel") || find("answerPanel")->isAncestorOf(hit));
}

// A stand-alone window that accepts frames and only records what it was handed. It leaves the
// frame where it is, so the test can tell handing over from moving.
class DropSurface : public QWidget, public FrameDropTarget {
public:
    void dropFrame(QWidget& frame, QPoint point) override
    {
        dropped = &frame;
        at = point;
    }
    QWidget* dropped = nullptr;
    QPoint at;
};

// Sends a whole drag as three events, each handled before the next is sent. The start is in the
// frame's coordinates and the end in screen coordinates, and every event carries both forms.
void Drag(QWidget* frame, QPoint from, QPoint toGlobal)
{
    const QPointF start(from);
    const QPointF startGlobal = frame->mapToGlobal(start);
    QMouseEvent press(QEvent::MouseButtonPress, start, startGlobal, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    const QPointF end = frame->mapFromGlobal(QPointF(toGlobal));
    // A move has no button that caused it, but the left one counts as held. In the release below
    // it is the other way round: the left button caused it and none is held any more.
    QMouseEvent move(QEvent::MouseMove, end, QPointF(toGlobal), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, QPointF(toGlobal), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
}

TEST_F(MainWindowPlay, DraggedFramesMoveOnlyWhenDroppedOnASurfaceThatTakesThem)
{
    auto* statusBar = find<DraggableFrame>("statusBar");
    const QRect before = statusBar->geometry();

    // An outline follows the pointer; released over the main window nothing moves.
    const QPoint bare(300, 55);
    // The point must be bare frame, since a child widget there would be the one a real press goes
    // to.
    ASSERT_EQ(statusBar->childAt(bare), nullptr);
    const QPointF startGlobal = statusBar->mapToGlobal(QPointF(bare));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(bare), startGlobal, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(statusBar, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 20), statusBar->mapToGlobal(QPointF(600, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(statusBar, &move);
    // The drag is written out step by step here because this state exists only between the press
    // and the release, and Drag sends all three events in one go.
    EXPECT_TRUE(statusBar->isDragging());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(600, 20),
                        statusBar->mapToGlobal(QPointF(600, 20)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(statusBar, &release);
    EXPECT_FALSE(statusBar->isDragging());
    EXPECT_EQ(statusBar->geometry(), before);

    // A press on a label inside the frame drags nothing.
    QWidget* label = find("timeLeftCaption");
    Drag(label, QPoint(5, 5), label->mapToGlobal(QPoint(-200, -200)));
    EXPECT_FALSE(statusBar->isDragging());

    // Over a surface that takes frames, the frame is handed over with the drop point.
    DropSurface surface;
    // The surface sits 30 pixels below the main window's frame, so the two do not overlap and the
    // drop point belongs to the surface alone.
    surface.setGeometry(100, window->frameGeometry().bottom() + 30, 300, 150);
    surface.show();
    ASSERT_TRUE(WaitUntil([&] { return surface.isVisible(); }));
    const QPoint target = surface.mapToGlobal(QPoint(40, 30));
    Drag(statusBar, bare, target);
    EXPECT_EQ(surface.dropped, statusBar);
    // The point arrives in the surface's own coordinates, although the drag ended at a screen
    // position: the (40, 30) mapped out above comes back unchanged.
    EXPECT_EQ(surface.at, QPoint(40, 30));
    EXPECT_EQ(statusBar->geometry(), before);
}

// Paint events inside the main window, each as the region it covered in the window.
class PaintRecorder : public QObject {
public:
    // A filter on the application object sees the events of every widget, so no widget needs a
    // filter of its own. The destructor takes it off again, and the window must outlive the
    // recorder.
    explicit PaintRecorder(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    QRegion painted;
    QStringList widgets;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget &&
            (widget == &window_ || window_.isAncestorOf(widget))) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            // A paint region is in the widget's own coordinates. Shifting it by the widget's
            // origin in the window lets regions of different widgets be added up: for a label at
            // (50, 10), the point (2, 3) becomes (52, 13).
            painted += region.translated(widget->mapTo(&window_, QPoint(0, 0)));
            widgets.append(widget->objectName());
        }
        // False passes the event on, so the widget still paints itself as usual.
        return false;
    }

private:
    QWidget& window_;
};

// A running game must not draw its status bar again every second, changed or not, nor the
// captions beside a changed number.
TEST_F(MainWindowPlay, AClockTickRepaintsOnlyTheLabelsWhoseTextChanged)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(state().gameRunning);
    // Lets the repaints left over from starting the game finish, so they are not counted against
    // the clock ticks.
    RunEventsFor(100);
    const char* values[] = {"minutesValue", "secondsValue", "turnsLeftValue", "scoreValue",
                            "bonusValue"};
    QStringList before;
    for (const char* name : values)
        before.append(find<QLabel>(name)->text());

    PaintRecorder recorder(*window);
    // Three game seconds in real milliseconds: a scale of 50, for example, would give 60.
    RunEventsFor(static_cast<int>(3 * 1000 / kTestTimeScale));
    QRegion changed;
    QStringList changedNames;
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        const QLabel* label = find<QLabel>(values[i]);
        if (label->text() != before[i]) {
            changed += QRect(label->mapTo(window.get(), QPoint(0, 0)), label->size());
            changedNames.append(values[i]);
        }
    }
    ASSERT_TRUE(changedNames.contains("secondsValue")) << "the clock did not tick";
    // Nothing was answered in the meantime, so the score has to stand still.
    EXPECT_FALSE(changedNames.contains("scoreValue"));
    EXPECT_TRUE(changed.contains(recorder.painted.boundingRect()) ||
                (recorder.painted - changed).isEmpty())
        << "painted " << recorder.widgets.join(", ").toStdString() << " beyond "
        << changedNames.join(", ").toStdString();
    // Not even a neighbour's caption or the frame behind: each costs its text laid out again.
    for (const QString& painted : recorder.widgets)
        EXPECT_TRUE(changedNames.contains(painted)) << painted.toStdString() << " was drawn again";
}

// Layout requests that reach the main window or any widget inside it.
class LayoutRequestCounter : public QObject {
public:
    explicit LayoutRequestCounter(QWidget& window) : window_(window)
    {
        qApp->installEventFilter(this);
    }
    ~LayoutRequestCounter() override { qApp->removeEventFilter(this); }
    QStringList receivers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt sends this event to a widget whose layout must be worked out again, for example after
        // a child's size hint has changed.
        if (event->type() == QEvent::LayoutRequest && widget &&
            (widget == &window_ || window_.isAncestorOf(widget)))
            receivers.append(widget->objectName());
        return false;
    }

private:
    QWidget& window_;
};

// A new text in a status label must not ask the status bar for a new layout.
TEST_F(MainWindowPlay, AClockTickAsksForNoLayout)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(state().gameRunning);
    RunEventsFor(100);
    const QString secondsBefore = find<QLabel>("secondsValue")->text();

    LayoutRequestCounter counter(*window);
    RunEventsFor(static_cast<int>(3 * 1000 / kTestTimeScale));
    // Without a tick the empty list below would prove nothing, so the seconds must have changed
    // first.
    ASSERT_NE(find<QLabel>("secondsValue")->text(), secondsBefore) << "the clock did not tick";
    EXPECT_TRUE(counter.receivers.isEmpty()) << counter.receivers.join(", ").toStdString();
}

} // namespace
} // namespace heartpost::testing
