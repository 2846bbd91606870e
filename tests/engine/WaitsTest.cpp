// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"
#include "tests/fakes/CaseNames.h"

namespace heartpost::testing {
namespace {

// What happens when other events run inside a wait: the reveal and zoom of an opening, the
// board show, the wrong-answer box and the one event pass of EndGame.
using WaitsTest = GameTest;

// The first opening of the fixture's game begins at 36004; its reveal lasts until 36005 and
// its zoom until 36007.
constexpr double kOpened = 36004.0;

// Scores far above anything a test plays keep the high-score prompt away.
std::string UnbeatableScores()
{
    // The file holds pairs of lines, a name and then its score. With 30000 in all fifteen entries,
    // the 1500 points a test can reach find no place.
    std::string scores;
    for (int entry = 0; entry < 15; ++entry)
        scores += "Best\r\n 30000 \r\n";
    return scores;
}

TEST_F(WaitsTest, MailboxClickDuringARevealShowsTheAnsweredQuestionAgainUntilTheNextOne)
{
    // Leaves the game with a right answer given and the opening not yet spent, so the next mailbox
    // click starts a reveal.
    playToOpening();
    const std::string answered = state().currentQuestion;
    std::string questionAfterClick;
    bool frameAfterClick = false;
    // Half a second in, the reveal is still running. What the click shows is noted at once,
    // because the outer opening replaces the question before it returns.
    platform.at(kOpened + 0.5, [&] {
        game.OnMailboxClicked(2);
        questionAfterClick = state().currentQuestion;
        frameAfterClick = window.answerFrameVisible;
    });

    // Runs the whole opening, waits included, so the nested click above has happened by the time
    // this returns.
    game.OnMailboxClicked(0);

    EXPECT_EQ(questionAfterClick, answered);
    EXPECT_TRUE(frameAfterClick);
    // The first click had already spent the earned opening, so the nested one opens nothing and
    // mailbox 2 keeps its treasure. One find on top of one right answer makes 150 + 100 = 250.
    EXPECT_EQ(state().mailboxTreasure[2], TreasureOnBoard(2));
    EXPECT_EQ(state().foundCount, 1);
    EXPECT_EQ(state().score, 250);
    EXPECT_NE(state().currentQuestion, answered);
}

TEST_F(WaitsTest, GameThatRunsOutOfTimeDuringAZoomStopsTheOpening)
{
    playToOpening();
    const std::string answered = state().currentQuestion;
    // Opened two seconds before the end: the time runs out during the zoom.
    platform.setClock(state().endTime - 2);
    platform.at(state().endTime, [&] { game.OnClockTick(); });
    // No draws are queued, so an opening that went on to ask another question would fail the test.
    platform.failWhenRandomRunsOut();

    game.OnMailboxClicked(0);

    EXPECT_FALSE(state().gameRunning);
    // The 150 of the right answer stand, but the 100 for the find must not be added to a game that
    // is over.
    EXPECT_EQ(state().score, 150);
    EXPECT_EQ(window.label(Label::Score), "150");
    EXPECT_EQ(state().foundCount, 0);
    EXPECT_EQ(state().currentQuestion, answered);
    EXPECT_FALSE(window.answerFrameVisible);
    // The find itself happened before the zoom, and the zoom still ends as a zoom does.
    EXPECT_EQ(window.foundPictureName(0), TreasureName(1));
    EXPECT_TRUE(window.foundVisible[0]);
    EXPECT_FALSE(window.zoomVisible);
}

TEST_F(WaitsTest, SecondClickDuringTheLastRevealEndsTheGameAndTheOpeningAddsAndTakesNothing)
{
    // Written before start(), so that the full table is in place for the game and its end brings
    // up no prompt.
    folder.write("Hpt.scr", UnbeatableScores());
    start();
    game.SetTurnsPerGame(5);
    begin();
    // Four of the five turns. Mailbox 1 is left out because the last opening below is to be its
    // first.
    for (const int16_t mailbox : {0, 2, 3, 4}) {
        answerRight();
        game.OnMailboxClicked(mailbox);
    }
    answerRight();
    // Five right first answers at 1500 / 5 = 300 each. The finds in between don't add up, since
    // each right answer sets the score afresh.
    ASSERT_EQ(state().score, 1500);
    const double openedAt = platform.clock();
    // The fifth turn is used, so this click has no question to show again and ends the game, while
    // the reveal of mailbox 1 is still waiting.
    platform.at(openedAt + 0.5, [&] { game.OnMailboxClicked(6); });

    game.OnMailboxClicked(1);

    EXPECT_FALSE(state().gameRunning);
    EXPECT_EQ(state().score, 1500);
    EXPECT_EQ(window.label(Label::Score), "1500");
    EXPECT_EQ(window.mailboxPictureName(1), FakeWindow::kWhite);
    EXPECT_EQ(state().mailboxTreasure[6], TreasureOnBoard(6));
    EXPECT_TRUE(window.beginVisible);
}

struct NestedEndCase {
    const char* name;
    bool nestedIsATick; // otherwise a menu entry that ends the game
    // How many name prompts and how many showings of the table are expected: one when a second
    // tick comes in between, none when the menu calls the offer off.
    std::size_t offers;
};

void PrintTo(const NestedEndCase& c, std::ostream* out)
{
    *out << c.name;
}

using NestedEndTest = GameTestWithCases<NestedEndCase>;

TEST_P(NestedEndTest, EndGameInsideEndGameLeavesAtMostOneOffer)
{
    start();
    platform.typedAnswers = {"Kim"};
    begin();
    for (int turn = 0; turn < 5; ++turn) {
        answerRight();
        game.OnMailboxClicked(1);
    }
    // Moving the clock to the end doesn't end the game by itself. That takes a tick, which comes
    // only after the nested event is in place.
    platform.setClock(state().endTime);
    // Waiting when the tick below ends the game, so it runs in EndGame's event pass.
    platform.at(state().endTime, [&] {
        if (GetParam().nestedIsATick) {
            game.OnClockTick();
        } else {
            game.EndGameWithoutOffer();
        }
    });

    game.OnClockTick();

    EXPECT_EQ(platform.questions.size(), GetParam().offers);
    EXPECT_EQ(window.highScoreCaptions.size(), GetParam().offers);
    // An unused row of the table holds 20 spaces, not an empty string.
    EXPECT_EQ(state().highScoreTable.highScoreNames[0],
              GetParam().offers ? "Kim" : std::string(20, ' '));
    // A second blank row shows that the name wasn't entered twice.
    EXPECT_EQ(state().highScoreTable.highScoreNames[1], std::string(20, ' '));
    EXPECT_FALSE(state().checkHighScore);
    EXPECT_FALSE(state().gameRunning);
}

INSTANTIATE_TEST_SUITE_P(Nested, NestedEndTest,
                         ::testing::Values(NestedEndCase{"SecondTick", true, 1},
                                           NestedEndCase{"MenuEntry", false, 0}),
                         ByCaseName());

TEST_F(WaitsTest, FoundSlotClickDuringAZoomZoomsThatSlotAndBothSlotsShowAfterwards)
{
    playToOpening();
    game.OnMailboxClicked(0);
    answerRight();
    const double openedAt = platform.clock(); // 36007: reveal to 36008, zoom to 36010
    std::string zoomedDuringNested;
    // 1.5 seconds in is 36008.5, half a second into the second treasure's zoom. The look at
    // 36009.5 must then find the first slot's treasure in the zoom.
    platform.at(openedAt + 1.5, [&] { game.OnFoundSlotClicked(0); });
    platform.at(openedAt + 2.5, [&] { zoomedDuringNested = window.zoomPictureName(); });

    game.OnMailboxClicked(2);

    EXPECT_EQ(zoomedDuringNested, TreasureName(1));
    EXPECT_TRUE(window.foundVisible[0]);
    EXPECT_TRUE(window.foundVisible[1]);
    EXPECT_EQ(window.foundPictureName(1), TreasureName(TreasureOnBoard(2)));
    EXPECT_FALSE(window.zoomVisible);
    EXPECT_FALSE(window.zoomBorder);
    EXPECT_EQ(state().foundCount, 2);
    // Two right first answers set 300, and the second find adds 100.
    EXPECT_EQ(state().score, 400);
}

// Found in play: a treasure found during another find's zoom overwrote that find's slot.
TEST_F(WaitsTest, TreasureFoundDuringAnotherFindsZoomGetsASlotOfItsOwn)
{
    playToOpening();
    platform.at(kOpened + 1.2, [&] { game.OnMailboxClicked(2); }); // shows the question again
    // A right answer counts only while a question is on show, so the click before it is needed. It
    // earns the opening that the third event spends, all within the first find's zoom from 36005
    // to 36007.
    platform.at(kOpened + 1.3, [&] { answerRight(); });
    platform.at(kOpened + 1.4, [&] { game.OnMailboxClicked(3); });

    game.OnMailboxClicked(0);

    EXPECT_EQ(window.foundPictureName(0), TreasureName(1));
    // The first find must have claimed slot 0 before its zoom began, or this one would have landed
    // there as well.
    EXPECT_EQ(window.foundPictureName(1), TreasureName(TreasureOnBoard(3)));
    EXPECT_TRUE(window.foundVisible[0]);
    EXPECT_TRUE(window.foundVisible[1]);
    EXPECT_EQ(state().foundCount, 2);
}

TEST_F(WaitsTest, NewGameBegunDuringARevealIsLeftAloneByTheOldOpening)
{
    playToOpening();
    // OnBeginChosen is called directly here, so the 20 draws for the new board are queued by hand.
    platform.queueRandom(0.0, 20);
    platform.at(kOpened + 0.5, [&] { game.OnBeginChosen(); });

    game.OnMailboxClicked(0);

    EXPECT_TRUE(state().gameRunning);
    EXPECT_EQ(state().mailboxTreasure[0], TreasureOnBoard(0));
    EXPECT_EQ(state().foundCount, 0);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().turnsUsed, 0);
    // Twelve questions less the one on show. The old opening, which resumes after the new game has
    // begun, must not draw another.
    EXPECT_EQ(state().questionsLeft, 11);
    EXPECT_EQ(window.mailboxPictureName(0), "");
    EXPECT_FALSE(window.foundVisible[0]);
    EXPECT_EQ(window.foundPictureName(0), FakeWindow::kWhite);
    EXPECT_TRUE(window.answerFrameVisible);
}

TEST_F(WaitsTest, NewGameBegunDuringAZoomKeepsTheOldSlotHidden)
{
    playToOpening();
    platform.queueRandom(0.0, 20);
    // One second into the zoom. The old opening regains control only when the new game's show is
    // over and must not bring its slot back.
    platform.at(kOpened + 2.0, [&] { game.OnBeginChosen(); });

    game.OnMailboxClicked(0);

    EXPECT_FALSE(window.zoomVisible);
    EXPECT_FALSE(window.zoomBorder);
    EXPECT_FALSE(window.foundVisible[0]);
    EXPECT_EQ(state().foundCount, 0);
    EXPECT_EQ(state().score, 0);
    EXPECT_TRUE(state().gameRunning);
}

TEST_F(WaitsTest, NewGameBegunDuringABoardShowStandsAlone)
{
    start();
    platform.failWhenRandomRunsOut();
    // Both boards, then the one question of the game that stands.
    platform.queueRandom(0.0, 40);
    // One draw for the question and four for its answers. If the outer start went on to ask a
    // question too, it would find the queue empty.
    platform.queueRandom(kLast, 5);
    platform.at(36002.0, [&] { game.OnBeginChosen(); });

    game.OnBeginChosen();

    EXPECT_TRUE(state().gameRunning);
    // The second start came at 36002 and its show takes four seconds, so the 180 seconds of play
    // count from 36006.
    EXPECT_EQ(state().endTime, 36006 + 180);
    EXPECT_EQ(state().questionsLeft, 11);
    EXPECT_EQ(platform.randomLeft(), 0u);
    EXPECT_FALSE(window.busyPointer);
    EXPECT_TRUE(window.answerFrameVisible);
}

// The options entry chosen during the show must not leave the new game running under a
// visible Begin button.
TEST_F(WaitsTest, MenuEntryThatEndsTheGameDuringTheShowCallsTheNewGameOff)
{
    start();
    // Two seconds into the show. begin() then has to notice that its game was called off and must
    // neither ask a question nor start the clock.
    platform.at(36002.0, [&] { game.EndGameWithoutOffer(); });

    begin();

    EXPECT_FALSE(state().gameRunning);
    EXPECT_TRUE(window.beginVisible);
    EXPECT_FALSE(window.answerFrameVisible);
    EXPECT_FALSE(window.busyPointer);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(window.mailboxPicture[i].isNone()) << i;
        EXPECT_FALSE(window.mailboxBorder[i]) << i;
    }
    // The next game starts as usual.
    begin();
    EXPECT_TRUE(state().gameRunning);
}

TEST_F(WaitsTest, RunningGameSetAsideByANewOneCannotRunOutOfTimeDuringTheShow)
{
    playToOpening();
    // Two seconds are left to the old game, less than the four of the new show, so its end passes
    // while the board is being shown.
    platform.setClock(state().endTime - 2);
    platform.queueRandom(0.0, 20);
    // The old game's time runs out during the new game's show.
    platform.at(state().endTime + 1, [&] { game.OnClockTick(); });

    game.OnBeginChosen();

    EXPECT_TRUE(state().gameRunning);
    EXPECT_FALSE(window.beginVisible);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_FALSE(state().reloadQuestions);
    EXPECT_EQ(window.message, Message(Message::SelectTheBestAnswer{}));
}

TEST_F(WaitsTest, RunningGameSetAsideByANewOneLeavesNoBonusBehind)
{
    start();
    begin();
    answerRight();
    platform.setClock(state().endTime - 2);
    game.OnClockTick();
    // The test needs a bonus that could be carried over. Without one, the zero score below would
    // prove nothing.
    ASSERT_EQ(state().timeBonus, 100);
    platform.queueRandom(0.0, 20);
    game.OnBeginChosen();

    // Broken off before its first tick: the new game has earned no bonus.
    game.EndGameWithoutOffer();

    EXPECT_EQ(state().score, 0);
    EXPECT_TRUE(platform.questions.empty());
}

TEST_F(WaitsTest, NewGameBegunInEndGamesEventPassKeepsRunning)
{
    playToOpening();
    platform.queueRandom(0.0, 20);
    // Due at once, yet it runs only when events are next let through, which here is inside
    // EndGameWithoutOffer.
    platform.at(platform.clock(), [&] { game.OnBeginChosen(); });

    game.EndGameWithoutOffer();

    // The call that ended the old game finishes after the new one has begun, and must not hide its
    // question or bring back the Begin button.
    EXPECT_TRUE(state().gameRunning);
    EXPECT_TRUE(state().firstAttempt);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_FALSE(window.beginVisible);
    EXPECT_EQ(window.message, Message(Message::SelectTheBestAnswer{}));
}

struct WhileBoxOpenCase {
    const char* name;
    bool beginsNewGame; // otherwise the game's time runs out
};

void PrintTo(const WhileBoxOpenCase& c, std::ostream* out)
{
    *out << c.name;
}

using WrongAnswerBoxTest = GameTestWithCases<WhileBoxOpenCase>;

TEST_P(WrongAnswerBoxTest, AnswerWhoseGameEndedOrWasReplacedWhileTheBoxWasOpenAsksNothing)
{
    start();
    begin();
    platform.failWhenRandomRunsOut();
    // Runs while answerWrong() is still waiting for the box to be closed, so the answer resumes in
    // a game that has ended or been replaced.
    platform.whileMessageOpen = [&](const Message&) {
        if (GetParam().beginsNewGame) {
            platform.queueRandom(0.0, 20);
            // One question's worth of draws, for the new game. The other branch queues none, so
            // asking again after the time has run out would fail.
            platform.queueRandom(kLast, 5);
            game.OnBeginChosen();
        } else {
            platform.setClock(state().endTime);
            game.OnClockTick();
        }
    };

    answerWrong();

    EXPECT_EQ(platform.randomLeft(), 0u);
    if (GetParam().beginsNewGame) {
        EXPECT_TRUE(state().gameRunning);
        EXPECT_TRUE(state().firstAttempt);
        EXPECT_EQ(state().turnsUsed, 0);
        EXPECT_TRUE(window.answerFrameVisible);
    } else {
        EXPECT_FALSE(state().gameRunning);
        // The miss was recorded before the box opened, and the end of the game leaves it as it
        // was. A new game, in the branch above, starts with a fresh first attempt.
        EXPECT_FALSE(state().firstAttempt);
        EXPECT_FALSE(window.answerFrameVisible);
        EXPECT_TRUE(window.keyPreview);
        EXPECT_TRUE(window.exitEnabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Box, WrongAnswerBoxTest,
                         ::testing::Values(WhileBoxOpenCase{"NewGameBegun", true},
                                           WhileBoxOpenCase{"TimeRunsOut", false}),
                         ByCaseName());

} // namespace
} // namespace heartpost::testing
