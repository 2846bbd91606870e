// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/look/FocusRingStyle.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace heartpost::testing {
namespace {

// A key pressed and released as the windowing system delivers it, to the window that has the
// keyboard, shortcuts first.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* target = QGuiApplication::focusWindow();
    // A fatal assertion leaves only this helper: the calling test goes on with the failure
    // recorded and no key sent.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void PressCharacter(char character)
{
    QWindow* target = QGuiApplication::focusWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, character);
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double Luminance(QColor colour)
{
    const auto channel = [](double value) {
        // Dark values take the straight part of the curve and the rest the power part; 0.5 becomes
        // about 0.214.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Black and
// white give 1.05 / 0.05 = 21, equal colours give 1. The tests ask for 3, the WCAG minimum for the
// visible parts of controls.
double Contrast(QColor one, QColor other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class KeyboardPlay : public GameWindowTest {
protected:
    // The focus of the whole application, null while none of its windows is active. The checks
    // below use window->focusWidget() instead, which the main window keeps even while another
    // window is active.
    QWidget* focused() const { return QApplication::focusWidget(); }

    // What the keyboard may rest on: a control on show that takes it, or the board.
    ::testing::AssertionResult focusIsSafe() const
    {
        QWidget* widget = window->focusWidget();
        if (!widget)
            return ::testing::AssertionFailure() << "nothing has the focus";
        if (!widget->isVisible() || !widget->isEnabled())
            return ::testing::AssertionFailure()
                   << widget->objectName().toStdString() << " has the focus, hidden or disabled";
        return ::testing::AssertionSuccess() << widget->objectName().toStdString();
    }

    bool onAnswer() const
    {
        QWidget* widget = window->focusWidget();
        return widget && widget->objectName().startsWith(QStringLiteral("answer")) &&
               widget->isVisible();
    }

    struct Counts {
        int turnsUsed;
        int correct;
        int score;
        int mayOpen;
        // Lets one EXPECT_EQ compare all four numbers at once.
        bool operator==(const Counts&) const = default;
    };
    Counts counts() const
    {
        return {state().turnsUsed, state().correctCount, state().score, state().mayOpenMailbox};
    }

    // Gives 1 to 4, or 0 when no visible button carries the right answer. Callers add the result
    // to '0' to get a key, so a question must be on show, or they would type 0.
    int rightAnswerIndex()
    {
        for (int i = 1; i <= 4; ++i)
            if (button(("answer" + std::to_string(i)).c_str())->isVisible() &&
                window->answerText(i) == state().correctAnswer)
                return i;
        return 0;
    }
};

// Guards against the answer button that kept the keyboard while hidden: each Space answered
// the question again, until the turns went below zero.
TEST_F(KeyboardPlay, SpaceAfterARightAnswerChangesNothing)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(onAnswer());
    answerButton(true)->setFocus();
    Press(Qt::Key_Space);
    ASSERT_EQ(state().correctCount, 1);
    const Counts afterAnswer = counts();
    // Whichever control took over the focus gets eight more keys, so a single one that still acts
    // on the game changes the counts.
    for (int press = 0; press < 4; ++press) {
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(counts(), afterAnswer);
    EXPECT_EQ(processEnds, 0);
    EXPECT_TRUE(focusIsSafe());
}

// Guards against the exit button that took the keyboard when the begin button hid.
TEST_F(KeyboardPlay, SpaceDuringTheBoardShowNeitherEndsNorBeginsAGame)
{
    // Starts at -1 so that a timer that never fired cannot pass the check for 0.
    int gamesDuringShow = -1;
    bool focusSafeDuringShow = false;
    // Queued before the key is pressed, because the press of Space below returns only after the
    // board show is over; the timer fires in the middle of it.
    QTimer::singleShot(30, [&] {
        focusSafeDuringShow = focusIsSafe() && focused() != button("exitButton");
        const int before = window->game().gameNumber();
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
        // Only the change across the two keys counts, since the press that began this game may
        // have raised the number already.
        gamesDuringShow = window->game().gameNumber() - before;
    });
    button("beginButton")->setFocus();
    Press(Qt::Key_Space);
    EXPECT_TRUE(focusSafeDuringShow);
    EXPECT_EQ(gamesDuringShow, 0);
    EXPECT_EQ(processEnds, 0);
    EXPECT_EQ(state().gameRunning, 1);
    EXPECT_TRUE(onAnswer());
}

TEST_F(KeyboardPlay, TheFocusRestsOnAControlOnShowAfterEachStepOfAGame)
{
    closer.replies = {QStringLiteral("Kim")};
    button("beginButton")->setFocus();
    Press(Qt::Key_Return);
    ASSERT_EQ(state().gameRunning, 1);
    // Each pass plays a turn: a digit answers the question, then a letter opens a mailbox. An
    // answer that ends the game leaves no mailbox to open, hence the break in the middle.
    while (state().gameRunning) {
        SCOPED_TRACE("turn " + std::to_string(state().turnsUsed));
        ASSERT_TRUE(onAnswer());
        if (state().turnsUsed == 2) {
            // A wrong answer: the box says so and the question is asked again.
            const int wrong = rightAnswerIndex() == 1 ? 2 : 1;
            // The key is 1, or 2 when the right answer is on button 1, so it cannot hit the right
            // one by chance.
            PressCharacter(static_cast<char>('0' + wrong));
            // The box for the wrong answer took the keyboard. The next key goes to the focus
            // window, so the main window has to be active again first.
            ASSERT_TRUE(Activate(*window));
            ASSERT_TRUE(onAnswer());
        }
        // Looked up afresh, so it holds wherever the right answer stands now.
        PressCharacter(static_cast<char>('0' + rightAnswerIndex()));
        if (!state().gameRunning)
            break;
        EXPECT_TRUE(focusIsSafe());
        EXPECT_NE(focused(), button("exitButton"));
        // Mailboxes are lettered from their index: 0 is a, 3 is d.
        PressCharacter(static_cast<char>('a' + mailbox(true)));
        ASSERT_TRUE(Activate(*window));
    }
    // The high scores may open some time after the last key has returned, so this waits for them.
    ASSERT_TRUE(WaitUntil([&] { return window->highScoreWindow() != nullptr; }));
    window->highScoreWindow()->close();
    ASSERT_TRUE(Activate(*window));
    EXPECT_TRUE(focusIsSafe());
    EXPECT_EQ(window->focusWidget(), button("beginButton"));
}

TEST_F(KeyboardPlay, EnterPressesTheFocusedAnswer)
{
    ClickButton(button("beginButton"));
    answerButton(true)->setFocus();
    // Key_Enter is the one on the keypad and Key_Return the main one; this test presses an answer
    // with each.
    Press(Qt::Key_Enter);
    EXPECT_EQ(state().mayOpenMailbox, 1);
    PressCharacter(static_cast<char>('a' + mailbox(true)));
    ASSERT_TRUE(Activate(*window));
    answerButton(false)->setFocus();
    Press(Qt::Key_Return);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("WRONG!  The correct answer is:"));
}

// A question with three answers: the empty one may fall on any of the four buttons.
class ThreeAnswerKeyboardPlay : public KeyboardPlay {
protected:
    void writeContent() override
    {
        // Each record takes five lines: the question, the right answer, two wrong ones and an
        // empty line in place of the fourth answer.
        std::string file;
        for (int n = 1; n <= 12; ++n)
            file +=
                "Question number " + std::to_string(n) + "?\r\nRight\r\nWrong A\r\nWrong B\r\n\r\n";
        folder.write("Hpt.qtn", file);
    }
};

TEST_F(ThreeAnswerKeyboardPlay, DigitsAnswerOnlyTheButtonsOnShowInTheirOrder)
{
    ClickButton(button("beginButton"));
    // Stays 0 if all four buttons are on show, and the assertion below then stops the test before
    // '0' is typed as the hidden button's digit.
    int hidden = 0;
    for (int i = 1; i <= 4; ++i)
        if (!button(("answer" + std::to_string(i)).c_str())->isVisible())
            hidden = i;
    ASSERT_NE(hidden, 0);
    PressCharacter(static_cast<char>('0' + hidden));
    PressCharacter('5');
    PressCharacter('0');
    // A digit that reached the hidden button would either use a turn or open the box for a wrong
    // answer, so both are checked.
    EXPECT_EQ(state().turnsUsed, 0);
    EXPECT_TRUE(closer.seen.empty());

    PressCharacter(static_cast<char>('0' + rightAnswerIndex()));
    EXPECT_EQ(state().turnsUsed, 1);
    EXPECT_EQ(state().correctCount, 1);
    // No question on show now: every digit is refused.
    for (const char digit : {'1', '2', '3', '4'})
        PressCharacter(digit);
    EXPECT_EQ(state().turnsUsed, 1);
    EXPECT_TRUE(closer.seen.empty());
}

// Guards against Enter at start-up enlarging an empty found slot, the first control in the
// tab order, instead of beginning a game.
TEST_F(KeyboardPlay, AtStartUpEnterBeginsAndTabReachesOnlyFoundTreasures)
{
    // Goes by the focus policy and not by visibility, so it shows which slots Tab may stop at.
    // Slots are numbered from 0.
    const auto tabbable = [&] {
        std::vector<int> reachable;
        for (int k = 0; k < 15; ++k)
            if (find(("foundSlot" + std::to_string(k)).c_str())->focusPolicy() & Qt::TabFocus)
                reachable.push_back(k);
        return reachable;
    };
    EXPECT_EQ(window->focusWidget(), button("beginButton"));
    EXPECT_TRUE(tabbable().empty());
    Press(Qt::Key_Return);
    ASSERT_EQ(state().gameRunning, 1);
    EXPECT_TRUE(tabbable().empty());
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    EXPECT_EQ(tabbable(), std::vector<int>{0});
}

TEST_F(KeyboardPlay, AFoundTreasureIsEnlargedWithTabAndSpace)
{
    ClickButton(button("beginButton"));
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    ASSERT_EQ(state().foundCount, 1);
    // A widget has the focus only while its window is active, so the hasFocus checks below depend
    // on this.
    ASSERT_TRUE(Activate(*window));
    auto* slot = find<PictureBox>("foundSlot0");
    ASSERT_TRUE(slot->isVisible());
    EXPECT_TRUE(slot->focusPolicy() & Qt::TabFocus);
    // The reason is passed on in the focus event, so the slot sees what a real Tab would bring.
    slot->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(slot->hasFocus());

    // The ring that marks it stands out from the picture on either side of it.
    const QImage marked = slot->grab().toImage();
    // At half height, pixel 1 lies on the outer line of the ring and pixel 2 on the inner one,
    // while the middle of the image shows the picture.
    const QColor outer = marked.pixelColor(1, marked.height() / 2);
    const QColor inner = marked.pixelColor(2, marked.height() / 2);
    const QColor picture = marked.pixelColor(marked.width() / 2, marked.height() / 2);
    EXPECT_GE(Contrast(outer, inner), 3.0);
    EXPECT_GE(std::max(Contrast(outer, picture), Contrast(inner, picture)), 3.0);

    bool zoomedDuringWait = false;
    // Fires while the press of Space below is still waiting with the treasure enlarged; that press
    // returns once the treasure is back in the strip.
    QTimer::singleShot(30, [&] {
        // The slot that had the focus is hidden at this point, so the focus must have moved to
        // something visible.
        zoomedDuringWait = find("zoom")->isVisible() && !slot->isVisible() && focusIsSafe();
    });
    Press(Qt::Key_Space);
    EXPECT_TRUE(zoomedDuringWait);
    EXPECT_FALSE(find("zoom")->isVisible());
    EXPECT_TRUE(slot->isVisible());
    // Back in the strip, the treasure has the keyboard again.
    EXPECT_TRUE(slot->hasFocus());
}

TEST_F(KeyboardPlay, TheFocusedAnswerStandsOutFromItsNeighbours)
{
    ClickButton(button("beginButton"));
    QPushButton* answer = button("answer1");
    answer->setFocus();
    ASSERT_TRUE(answer->hasFocus());
    const QImage face = answer->grab().toImage();
    // Pixel 1 is on the button's frame, pixel 8 is past it on the face.
    const QColor frame = face.pixelColor(1, face.height() / 2);
    const QColor inside = face.pixelColor(8, face.height() / 2);
    // The colour behind the button comes from the panel's palette, as the grabbed image holds the
    // button alone. The frame has to stand out on both of its sides.
    const QColor panel = find("answerPanel")->palette().color(QPalette::Window);
    EXPECT_GE(Contrast(frame, inside), 3.0);
    EXPECT_GE(Contrast(frame, panel), 3.0);
}

// The platform's own mark on a focused button is a faint tint, under 3:1 against the face.
TEST_F(KeyboardPlay, TheFocusedButtonOfTheGameStyleIsRingedAtAContrastAboveThreeToOne)
{
    FocusRingStyle style;
    for (const char* name : {"beginButton", "exitButton"}) {
        SCOPED_TRACE(name);
        QPushButton* shown = button(name);
        shown->setStyle(&style);
        shown->setFocus();
        ASSERT_TRUE(shown->hasFocus());
        const QImage face = shown->grab().toImage();
        const QColor outer = face.pixelColor(1, face.height() / 2);
        const QColor inner = face.pixelColor(2, face.height() / 2);
        const QColor inside = face.pixelColor(8, face.height() / 2);
        EXPECT_GE(Contrast(outer, inner), 3.0);
        EXPECT_GE(std::max(Contrast(inner, inside), Contrast(outer, inside)), 3.0);
        // setStyle does not take ownership, and the buttons outlive the local style, so each must
        // let go of it before the test ends. Null brings back the application's style.
        shown->setStyle(nullptr);
    }
}

TEST_F(KeyboardPlay, EscClosesEverySecondaryWindow)
{
    std::vector<MenuWindow> cases = menuWindows();
    cases.push_back({"loadTreasuresEntry", [&] { return window->contentChooser(); }});
    for (const MenuWindow& c : cases) {
        SCOPED_TRACE(c.entry);
        action(c.entry)->trigger();
        // Looked up only after the entry has been triggered, and kept in a QPointer because Esc
        // may delete the window.
        QPointer<QWidget> opened = c.opened();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(Activate(*opened));
        Press(Qt::Key_Escape);
        // A window closed with deleteLater lives until its deferred delete event is handled. This
        // handles it now, so the pointer can be checked at once.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(opened.isNull() || !opened->isVisible());
        ASSERT_TRUE(Activate(*window));
    }
}

TEST_F(KeyboardPlay, EnterInTheOptionsWindowPressesOkAndKeepsTheChoice)
{
    action("gameLengthEntry")->trigger();
    QPointer<OptionsWindow> options = window->optionsWindow();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(Activate(*options));
    // The keyboard starts on the marked number of mailboxes.
    ASSERT_EQ(options->focusWidget(), options->option(2));
    ASSERT_TRUE(options->option(2)->isChecked());
    // Options count from 1 and kTurnChoices from 0: Up moves the mark from option 2 to option 1,
    // which stands for kTurnChoices[0].
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(options.isNull());
    EXPECT_EQ(state().turnsPerGame, kTurnChoices[0]);
}

TEST_F(KeyboardPlay, F1OpensTheHelp)
{
    Press(Qt::Key_F1);
    // Stops the test if no window came up, because the next check calls a method on it.
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
}

} // namespace
} // namespace heartpost::testing
