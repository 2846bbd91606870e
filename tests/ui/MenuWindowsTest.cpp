// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>

namespace heartpost::testing {
namespace {

using MenuWindows = GameWindowTest;

// Opens the windows behind the menu entries and checks their captions, contents, closing and
// effect on a game in progress. Entries are triggered as actions, and the main window's accessors
// return the open window, or null when there is none. A closed window goes away only when its
// deferred delete is delivered, so the tests deliver it by hand before they look again. Fixtures
// that override writeContent supply the settings files the window starts with. The last test runs
// the real program end in a separate process, where the exit tests before it count ends in
// processEnds.
TEST_F(MenuWindows, OptionsWindowEndsARunningGameWithoutAScoreOfferAndKeepsTheChoices)
{
    ClickButton(button("beginButton"));
    // Five right first answers: a score that would enter the table.
    playRightAnswers(5);
    ASSERT_TRUE(state().gameRunning);
    const std::string scoresBefore = folder.read("Hpt.scr");

    action("gameLengthEntry")->trigger();
    OptionsWindow* options = window->optionsWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Heartpost by Orlindel--Options"));
    EXPECT_FALSE(state().gameRunning);
    // No box came up, so the name was not asked for although the score would have earned a place.
    EXPECT_TRUE(closer.seen.empty());
    EXPECT_EQ(folder.read("Hpt.scr"), scoresBefore);
    EXPECT_FALSE(find("answerPanel")->isVisible());
    EXPECT_TRUE(button("beginButton")->isVisible());

    // The stored values are marked; the captions keep their leading spaces.
    const char* captions[] = {" 5 Mailboxes", "10 Mailboxes", "15 Mailboxes", " 1 minute",
                              " 3 minutes",   " 5 minutes",   "10 minutes"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Options are numbered from 1 and the array from 0. Options 1 to 3 set the number of
        // mailboxes and 4 to 7 the time, so one of each group is marked: 2 for 10 mailboxes and 5
        // for 3 minutes.
        EXPECT_EQ(options->option(n)->text(), QString::fromLatin1(captions[n - 1]));
        EXPECT_EQ(options->option(n)->isChecked(), n == 2 || n == 5);
    }

    options->option(3)->click();
    options->option(7)->click();
    EXPECT_EQ(state().turnsPerGame, 15);
    // Option 7 is 10 minutes, kept as 10 * 60 = 600 seconds.
    EXPECT_EQ(state().gameSeconds, 600);
    options->close();
    // The closed window is deleted through a posted event. Delivering it here saves a return to
    // the event loop, and without it the accessor below could still find the old window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->optionsWindow(), nullptr);

    action("gameLengthEntry")->trigger();
    options = window->optionsWindow();
    ASSERT_NE(options, nullptr);
    // This is a new window, so the marks can only come from the stored choices.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(options->option(n)->isChecked(), n == 3 || n == 7) << n;

    // Chosen again while open: the same window, marked again.
    action("gameLengthEntry")->trigger();
    EXPECT_EQ(window->optionsWindow(), options);
    EXPECT_EQ(window->findChildren<OptionsWindow*>().size(), 1);
}

TEST_F(MenuWindows, HighScoreWindowFromTheMenuShowsTheTableAndIsRefilledWhenShownAgain)
{
    action("highScoresEntry")->trigger();
    HighScoreWindow* scores = window->highScoreWindow();
    ASSERT_NE(scores, nullptr);
    EXPECT_TRUE(scores->isVisible());
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("Heartpost by Orlindel--Hpt.scr"));
    for (int i = 0; i < 15; ++i) {
        // Names are trimmed before the comparison, so an unused row may hold blanks as well as
        // nothing.
        EXPECT_EQ(scores->nameLabel(i)->text().trimmed(), QString()) << i;
        EXPECT_EQ(scores->scoreLabel(i)->text(), QStringLiteral("0")) << i;
    }

    GameState& arranged = window->game().stateForTests();
    // The name holds the single byte E9, which must show as one accented letter. Read as UTF-8,
    // that byte alone would be invalid.
    arranged.highScoreTable.highScoreNames[0] = "Bo\xE9";
    arranged.highScoreTable.highScores[0] = -100;
    arranged.scoreFile = "quiz.scr";
    action("highScoresEntry")->trigger();
    // The open window is filled again and not replaced, so the pointer taken earlier stays good
    // and shows the new values.
    EXPECT_EQ(window->highScoreWindow(), scores);
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("Heartpost by Orlindel--quiz.scr"));
    EXPECT_EQ(scores->nameLabel(0)->text(), QStringLiteral("Bo\u00E9"));
    EXPECT_EQ(scores->scoreLabel(0)->text(), QStringLiteral("-100"));

    // The rules' own call after a record gives the other caption.
    window->showHighScores(Message::HighScoresOf{"Heartpost by Orlindel", "quiz.scr"});
    // This caption has " Scores" before the dashes, where the one from the menu entry has only the
    // title.
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("Heartpost by Orlindel Scores--quiz.scr"));
    EXPECT_EQ(window->findChildren<HighScoreWindow*>().size(), 1);

    scores->findChild<QPushButton*>("okButton")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->highScoreWindow(), nullptr);
}

// Sends the key press straight to the widget, without a release and without going through the
// window system.
void SendKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST_F(MenuWindows, AboutWindowClosesOnEnterAndOnEscAndOpensOnlyOnce)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        action("aboutEntry")->trigger();
        // The second trigger finds the window already open and must not create another, as the
        // count below shows.
        action("aboutEntry")->trigger();
        EXPECT_EQ(window->findChildren<AboutWindow*>().size(), 1);
        AboutWindow* about = window->aboutWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Heartpost by Orlindel"));
        EXPECT_EQ(about->findChild<QLabel*>("version")->text(),
                  QStringLiteral("Version 2.0    by Orlindel"));
        EXPECT_EQ(about->findChild<QLabel*>("description")->text(),
                  QStringLiteral("Answer mutliple-choice questions about Lovecards and love in "
                                 "order to seek lovecards in mailboxes."));
        EXPECT_EQ(about->findChild<PictureBox*>("logo")->picture().isNone(), false);
        ASSERT_TRUE(Activate(*about));
        // The key goes where a real one would: to the focused widget, or to the window itself if
        // none has the focus. A key press that the widget ignores travels up to its parent.
        SendKey(about->focusWidget() ? about->focusWidget() : about, key);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->aboutWindow(), nullptr);
    }
}

class SettingsMenuWindows : public GameWindowTest {
protected:
    void writeContent() override
    {
        // The file is named hpt.ini, with one setting to a line. The title replaces the built-in
        // one in every caption, and the about line replaces the description.
        folder.write("hpt.ini", "gametitle: Fun Quiz\r\nabout: Our own words\r\n");
    }
};

TEST_F(SettingsMenuWindows, WindowsTakeTheSettingsTitleAndTheAboutTextAtEveryOpening)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fun Quiz"));
    // The first window is deleted at the end of its round, so the second opening builds a new one
    // and must find the settings again.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        action("aboutEntry")->trigger();
        AboutWindow* about = window->aboutWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Fun Quiz"));
        EXPECT_EQ(about->findChild<QLabel*>("description")->text(),
                  QStringLiteral("Our own words"));
        about->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    action("highScoresEntry")->trigger();
    EXPECT_EQ(window->highScoreWindow()->windowTitle(), QStringLiteral("Fun Quiz--Hpt.scr"));
    action("gameLengthEntry")->trigger();
    EXPECT_EQ(window->optionsWindow()->windowTitle(), QStringLiteral("Fun Quiz--Options"));
}

class BrokenLogoMenuWindows : public GameWindowTest {
protected:
    void writeContent() override
    {
        folder.write("broken.bmp", "no picture at all");
        // The order of the lines matters: the title stands after the logo that fails to load, so
        // it shows whether reading goes on past the failure.
        folder.write("hpt.ini", "logo: broken.bmp\r\ngametitle: Never Read\r\n");
    }
};

TEST_F(BrokenLogoMenuWindows, ALogoThatCannotBeLoadedLeavesTheBuiltInOne)
{
    // The built-in title is still there, so the settings after the bad logo line were not taken
    // over.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Heartpost by Orlindel"));
    EXPECT_FALSE(find<PictureBox>("logo")->picture().isNone());
    action("aboutEntry")->trigger();
    EXPECT_FALSE(window->aboutWindow()->findChild<PictureBox*>("logo")->picture().isNone());
}

TEST_F(MenuWindows, HelpWindowSaysWhenTheHelpFileIsMissingAndShowsItWhenThere)
{
    action("helpEntry")->trigger();
    HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Heartpost by Orlindel--Help"));
    // A missing file is reported inside the help window, which opens all the same.
    EXPECT_TRUE(help->browser()->toPlainText().contains("\"hpt.hlp\" could not be found"));

    // The file is written while the window is open, and choosing the entry again must read it
    // afresh into that same window. The byte E9 has to come out as an accented letter here too.
    folder.write("hpt.hlp", "<html><body><h1>Heartpost help</h1><p>Caf\xE9</p></body></html>");
    action("helpEntry")->trigger();
    EXPECT_EQ(window->helpWindow(), help);
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Heartpost help")));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Caf\u00E9")));
}

// One run of the clock test: the object name of the menu action to trigger, and the object name
// under which the window it opens is then found.
struct OpenWindowCase {
    const char* entry;
    const char* windowName;
    bool endsTheGame; // then the game is begun with the window open
};

// Lets GoogleTest print a case by its window name in messages, where it would otherwise dump the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OpenWindowCase& open)
{
    return out << open.windowName;
}

class ClockWhileOpen : public GameWindowTest,
                       public ::testing::WithParamInterface<OpenWindowCase> {};

TEST_P(ClockWhileOpen, GameClockKeepsTickingWhileTheWindowIsOpen)
{
    const OpenWindowCase& open = GetParam();
    // Opening the options window ends a running game, so that case opens it first and begins the
    // game afterwards. The others open their window in the middle of the game.
    if (open.endsTheGame)
        action(open.entry)->trigger();
    ClickButton(button("beginButton"));
    if (!open.endsTheGame)
        action(open.entry)->trigger();
    ASSERT_TRUE(state().gameRunning);
    QWidget* opened = window->findChild<QWidget*>(open.windowName);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    const int16_t before = state().secondsLeft;
    const QString shownBefore = find<QLabel>("secondsValue")->text();
    // Three game seconds, plus 40 real milliseconds so that a late timer still gets its turn.
    RunEventsFor(int(3 * 1000 / kTestTimeScale) + 40);
    EXPECT_TRUE(state().gameRunning);
    // Two of the three ticks are enough, which leaves room for where in a second the waiting
    // began.
    EXPECT_LE(state().secondsLeft, before - 2);
    EXPECT_NE(find<QLabel>("secondsValue")->text(), shownBefore);
}

// The last argument names each case after its window. GoogleTest needs such names to be unique and
// made of letters, digits or underscores, which these are.
INSTANTIATE_TEST_SUITE_P(Windows, ClockWhileOpen,
                         ::testing::Values(OpenWindowCase{"aboutEntry", "AboutWindow", false},
                                           OpenWindowCase{"helpEntry", "HelpWindow", false},
                                           OpenWindowCase{"gameLengthEntry", "OptionsWindow", true},
                                           OpenWindowCase{"highScoresEntry", "HighScoreWindow",
                                                          false}),
                         [](const auto& info) { return std::string(info.param.windowName); });

TEST_F(MenuWindows, AMenuEntryChosenDuringTheBoardShowActsAtOnce)
{
    bool shownDuringTheShow = false;
    // Set before the click, because the click returns only when the board show is over. The result
    // is kept in a variable and checked afterwards, and a timer that never fired would leave it
    // false.
    QTimer::singleShot(20, [&] {
        action("highScoresEntry")->trigger();
        shownDuringTheShow = !state().gameRunning && window->highScoreWindow() &&
                             window->highScoreWindow()->isVisible();
    });
    ClickButton(button("beginButton"));
    EXPECT_TRUE(shownDuringTheShow);
    // The window opened during the show did not stop the set-up, which went on to start the game.
    EXPECT_TRUE(state().gameRunning);
}

TEST_F(MenuWindows, ExitClosesEveryWindowInItsOrderMinimisesAndWritesNoScore)
{
    action("pictureLocatorEntry")->trigger();
    action("gameLengthEntry")->trigger();
    action("newQuestionsEntry")->trigger();
    action("highScoresEntry")->trigger();
    action("aboutEntry")->trigger();
    action("helpEntry")->trigger();
    // The game is begun after the windows are open because choosing the game length would have
    // ended it.
    ClickButton(button("beginButton"));
    // A score that would enter the table, were the game to end.
    playRightAnswers(5);

    std::vector<QString> closed;
    class CloseRecorder : public QObject {
    public:
        // Keeps a reference to the list declared just above it, so the list must outlive the
        // recorder.
        CloseRecorder(std::vector<QString>& closed) : closed_(closed) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                closed_.push_back(watched->objectName());
            // False lets the close go ahead; the recorder only takes down the order.
            return false;
        }

    private:
        std::vector<QString>& closed_;
    } recorder(closed);
    // The windows are watched one by one, so the main window's own close is not recorded. Each
    // must be open at this point, since a null pointer here would mean an entry that did nothing.
    for (QWidget* open : std::initializer_list<QWidget*>{
             window->helpWindow(), window->aboutWindow(), window->highScoreWindow(),
             window->contentChooser(), window->optionsWindow(), window->pictureLocator()}) {
        ASSERT_NE(open, nullptr);
        open->installEventFilter(&recorder);
    }

    const std::string scoresBefore = folder.read("Hpt.scr");
    action("exitEntry")->trigger();
    EXPECT_EQ(processEnds, 1);
    // Comparing whole lists checks the order and also that each window was closed just once.
    EXPECT_EQ(closed, (std::vector<QString>{"PictureLocator", "OptionsWindow", "ContentChooser",
                                            "HighScoreWindow", "AboutWindow", "HelpWindow"}));
    EXPECT_TRUE(window->isMinimized() || window->windowState() & Qt::WindowMinimized);

    // Nothing of the game goes on: no tick, no click, no offer, no score written.
    const int16_t secondsLeft = state().secondsLeft;
    // Waits as long as three ticks would take; a clock still running would change the seconds
    // compared below.
    RunEventsFor(int(3 * 1000 / kTestTimeScale));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state().secondsLeft, secondsLeft);
    // Goes through all the top-level windows of the application, so a window without an accessor
    // is covered too. Only the main window may still be on show.
    for (const QWidget* open : QApplication::topLevelWidgets())
        EXPECT_TRUE(open == window.get() || !open->isVisible())
            << open->objectName().toStdString() << " stays open";
    EXPECT_EQ(window->optionsWindow(), nullptr);
    EXPECT_EQ(window->aboutWindow(), nullptr);
    EXPECT_EQ(window->pictureLocator(), nullptr);
    // Answering and closing again after the end must have no effect: the count of ends stays at 1
    // and no box appears.
    button("answer1")->click();
    window->close();
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(closer.seen.empty());
    EXPECT_EQ(folder.read("Hpt.scr"), scoresBefore);
}

TEST_F(MenuWindows, TheCloseBoxAndTheExitButtonLeaveTheProgram)
{
    window->close();
    EXPECT_EQ(processEnds, 1);

    // The first window has already been through its end, so the exit button is tried on a new one.
    startWindow();
    ClickButton(button("exitButton"));
    EXPECT_EQ(processEnds, 1);
}

// The real end of the program: chosen during the board show, the set-up never resumes. The
// statement runs in a fresh copy of the test program, which the exit ends.
TEST(ExitProgram, ExitDuringTheBoardShowEndsTheProcessBeforeTheSetUpGoesOn)
{
    // In this style GoogleTest starts the test program anew for the child and does not just fork
    // it, which matters because threads do not survive a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Works without the fixture, whose processEnds only counts ends while the test runs on. Here
    // the platform object is the real one and the process has to exit with code 0. The timer is
    // set before the click, so the exit entry is chosen while the click is still busy with the
    // board show.
    EXPECT_EXIT(
        {
            QtPlatform platform(kTestTimeScale);
            MainWindow window(platform);
            {
                // The game has read its files by the end of start-up; the folder can go, so
                // the ended process leaves nothing behind.
                TempFolder folder(true);
                folder.write("Hpt.qtn", TwelveQuestions());
                window.StartUp();
            }
            window.show();
            QTimer::singleShot(
                20, [&] { window.findChild<QAction*>(QStringLiteral("exitEntry"))->trigger(); });
            // Returning from the click at all would fail the test.
            window.findChild<QPushButton*>(QStringLiteral("beginButton"))->click();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace heartpost::testing
