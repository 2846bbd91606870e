// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"

#include "engine/GameSettings.h"

namespace heartpost::testing {
namespace {

// Checks that choices made between or during games take effect at the right moment. The setters
// and the chooser change the game's state, and the next begin() acts on it; a file choice also
// needs the chooser mode set first, since the mode decides whether the picked file is a question
// file or a treasure list. Tests that break off a game call playToTheLastTurn() first, so that a
// score worth a name is at stake and an unwanted offer would show up in platform.questions.
class ChoicesTest : public GameTest {
protected:
    // A five-turn game one right answer away from its end, with a score that enters the empty
    // table; a name typed for it would be "Asked".
    void playToTheLastTurn()
    {
        // The turn count must be set before begin(), because a choice counts from the next game.
        start();
        game.SetTurnsPerGame(5);
        platform.typedAnswers = {"Asked"};
        begin();
        // These four mailboxes hold treasures on the fixed board; mailbox 1 is left out because it
        // is empty and would cost 100. Four of the five turns are used, so the game is still
        // running afterwards.
        for (const int16_t mailbox : {0, 2, 3, 4}) {
            answerRight();
            game.OnMailboxClicked(mailbox);
        }
    }
};

TEST_F(ChoicesTest, EveryOfferedTurnsAndLengthCountsFromTheNextGame)
{
    start(20);
    for (const int16_t turns : kTurnChoices)
        for (const GameLength& length : kGameLengths) {
            SCOPED_TRACE(std::to_string(turns) + " turns, " + std::to_string(length.seconds) +
                         " seconds");
            // Both choices are made while no game runs, so the begin() below is the first to use
            // them.
            game.SetTurnsPerGame(turns);
            game.SetGameLength(length.seconds);
            begin();
            // One tick by hand at the very start of the game fills in the time bonus while the
            // full length is still left. With 60 seconds at 500 a second that is 30000.
            game.OnClockTick();

            EXPECT_EQ(state().turnsPerGame, turns);
            EXPECT_EQ(window.label(Label::TurnsLeft), std::to_string(turns));
            // The clock is rounded because the end time is reckoned from a whole second.
            EXPECT_EQ(state().endTime - std::lround(platform.clock()), length.seconds);
            EXPECT_EQ(state().timeBonus, length.seconds * length.bonusPerSecond);
            // Ending without an offer lets the next pair begin without a name having to be typed.
            game.EndGameWithoutOffer();
        }
}

TEST_F(ChoicesTest, TurnsAndLengthsTheOptionsWindowDoesNotOfferAreIgnored)
{
    // No game is begun, so the values compared are the ones set at start-up. An unoffered number
    // is dropped, not moved to the nearest choice: 7 does not become 5.
    start();
    for (const int16_t unoffered : {0, -5, 7, 100}) {
        SCOPED_TRACE(unoffered);
        game.SetTurnsPerGame(unoffered);
        EXPECT_EQ(state().turnsPerGame, kDefaultTurnsPerGame);
    }
    for (const int16_t unoffered : {-60, 1, 120, 32767}) {
        SCOPED_TRACE(unoffered);
        game.SetGameLength(unoffered);
        EXPECT_EQ(state().gameSeconds, kDefaultGameSeconds);
    }
}

TEST_F(ChoicesTest, QuestionFileChosenInQuestionModeIsLoadedWithItsScoresAtTheNextGame)
{
    start();
    // One full record: the question, its right answer and three wrong ones, so the count goes from
    // 12 to 1 once the file is read.
    folder.write("history.qtn", "When was it?\r\nThen\r\nNow\r\nNever\r\nLater\r\n");
    folder.write("history.scr", "Ida\r\n 700 \r\n");
    game.SetChooserMode(ChooserMode::QuestionFile);
    game.EndGameForQuestionChoice();

    game.ChooseContentFile(folder.file("history.qtn"), "history.qtn");

    EXPECT_EQ(state().questionFile, folder.file("history.qtn"));
    // The score file takes its name from the display name, with .scr in place of .qtn, while the
    // question file keeps the whole path.
    EXPECT_EQ(state().scoreFile, "history.scr");
    EXPECT_TRUE(state().reloadQuestions);
    EXPECT_FALSE(state().reloadTreasures);
    EXPECT_EQ(state().questionCount, 12) << "the choice waits for the next game";
    begin();
    EXPECT_EQ(state().questionCount, 1);
    EXPECT_EQ(state().currentQuestion, "When was it?");
    // Ida comes from history.scr, so the reload replaced the score table along with the questions.
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Ida");
    EXPECT_EQ(state().chooserMode, ChooserMode::None);
}

TEST_F(ChoicesTest, TreasureListChosenInTreasureModeKeepsTheQuestionAndScoreFiles)
{
    start();
    folder.write("hearts.lst", "heart.bmp\r\n");
    game.SetChooserMode(ChooserMode::TreasureList);

    game.ChooseContentFile(folder.file("hearts.lst"), "hearts.lst");

    EXPECT_EQ(state().treasureListFile, folder.file("hearts.lst"));
    EXPECT_TRUE(state().reloadTreasures);
    EXPECT_EQ(state().questionFile, "Hpt.qtn");
    EXPECT_EQ(state().scoreFile, "Hpt.scr");
    // Beginning the game reads the chosen list and clears the reload flag, so a later game does
    // not read it again.
    begin();
    EXPECT_EQ(PictureName(game.treasures().picture(1)), "heart.bmp");
    EXPECT_FALSE(state().reloadTreasures);
}

TEST_F(ChoicesTest, FileChosenWithNoModeChangesNothing)
{
    start();
    game.SetChooserMode(ChooserMode::QuestionFile);
    begin(); // a game begun with the chooser open takes its mode away
    // A copy, taken after begin(), because state() returns a reference that would follow later
    // changes and begin() itself clears reload flags.
    const GameState before = state();

    game.ChooseContentFile("elsewhere/other.qtn", "other.qtn");

    EXPECT_EQ(state().questionFile, before.questionFile);
    EXPECT_EQ(state().scoreFile, before.scoreFile);
    EXPECT_EQ(state().treasureListFile, before.treasureListFile);
    EXPECT_EQ(state().reloadQuestions, before.reloadQuestions);
    EXPECT_EQ(state().reloadTreasures, before.reloadTreasures);
}

TEST_F(ChoicesTest, NewQuestionsEndTheGameWithoutAnOfferAndReadTheQuestionsInForceAgain)
{
    playToTheLastTurn();
    // The file in force is rewritten under its own name, so a count of 3 can come only from
    // reading it again.
    folder.write("Hpt.qtn", Questions(3));
    game.SetChooserMode(ChooserMode::QuestionFile);

    game.EndGameForQuestionChoice();

    EXPECT_FALSE(state().gameRunning);
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(state().questionCount, 3);
    // The flag stays set although the file was just read, and the mode below survives too, so a
    // file picked next is still taken as a question file.
    EXPECT_TRUE(state().reloadQuestions);
    EXPECT_EQ(state().chooserMode, ChooserMode::QuestionFile);
}

TEST_F(ChoicesTest, NewTreasuresWaitASecondHandlingEventsThenEndTheGameWithoutAnOffer)
{
    playToTheLastTurn();
    folder.write("hearts.lst", "heart.bmp\r\n");
    game.SetChooserMode(ChooserMode::TreasureList);
    const double chosenAt = platform.clock();
    // The player picks a list in the chooser while the game waits.
    bool runningWhenPicked = false;
    // Scheduled before the call below, which does not return until its wait is over. The callback
    // runs inside that wait, so the locals it captures are still alive.
    platform.at(chosenAt + 0.5, [&] {
        runningWhenPicked = state().gameRunning;
        game.ChooseContentFile("hearts.lst", "hearts.lst");
    });

    game.EndGameForTreasureChoice();

    EXPECT_TRUE(runningWhenPicked);
    EXPECT_GE(platform.clock(), chosenAt + 0.5);
    EXPECT_FALSE(state().gameRunning);
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(state().treasureListFile, "hearts.lst");
    EXPECT_TRUE(state().reloadTreasures);
    // Ending a game asks for the questions again, whatever kind of file was being chosen.
    EXPECT_TRUE(state().reloadQuestions);
}

} // namespace
} // namespace heartpost::testing
