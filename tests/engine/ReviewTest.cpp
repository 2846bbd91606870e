// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"
#include "scores/GameHistory.h"

#include <set>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// The number in the question file of a question "Question number k".
int NumberOf(const std::string& question)
{
    return std::stoi(question.substr(std::string("Question number ").size()));
}

class ReviewTest : public GameTest {
protected:
    // Plays the game on show to its end: the questions of turns `wrongOnTurns` (counted from
    // 1) are answered wrong first, then right. Returns the questions answered wrong first.
    std::vector<int> playToEnd(const std::set<int>& wrongOnTurns)
    {
        std::vector<int> missed;
        for (int turn = 1; state().gameRunning; ++turn) {
            if (wrongOnTurns.count(turn)) {
                missed.push_back(NumberOf(state().currentQuestion));
                answerWrong();
                answerRight();
            } else {
                answerRight();
                if (state().gameRunning)
                    game.OnMailboxClicked(0);
            }
        }
        return missed;
    }
};

TEST_F(ReviewTest, GameWithTwoWrongFirstAnswersEndsInAReviewOfThoseTwo)
{
    start(12);
    platform.typedAnswers = {"Pat"};
    begin();
    const std::vector<int> missed = playToEnd({3, 7});

    ASSERT_EQ(window.reviews.size(), 1u);
    const GameRecord& review = window.reviews[0];
    EXPECT_EQ(review.asked.size(), 10u);
    EXPECT_EQ(review.rightFirstTimeCount(), 8);
    const std::vector<AskedQuestion> wrong = review.missed();
    ASSERT_EQ(wrong.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const AskedQuestion& question = wrong[i];
        EXPECT_EQ(question.number, missed[i]);
        EXPECT_EQ(question.question, "Question number " + std::to_string(missed[i]));
        EXPECT_EQ(question.rightAnswer(), "Right " + std::to_string(missed[i]));
        EXPECT_EQ(question.firstAnswer.rfind("Wrong " + std::to_string(missed[i]), 0), 0u);
    }
    // The review comes after the name was asked for and the table shown.
    EXPECT_EQ(review.playerName, "Pat");
    EXPECT_EQ(window.highScoreCaptions.size(), 1u);
}

TEST_F(ReviewTest, EveryFinishedGameLeavesItsLineInTheHistoryBesideTheScoreFile)
{
    start(12);
    platform.typedAnswers = {"Pat"};
    begin();
    const std::vector<int> missed = playToEnd({2, 5});
    // A game that scores too little for the table records no name.
    begin();
    playToEnd({1, 2, 3, 4, 5, 6});

    const std::vector<HistoryGame> history = ReadGameHistory("Hpt.history");
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].endedAt, "2027-01-02 09:41:05");
    EXPECT_EQ(history[0].player, "Pat");
    EXPECT_EQ(history[0].quiz, "Hpt.qtn");
    EXPECT_EQ(history[0].missed, missed);
    EXPECT_EQ(history[0].asked.size(), 10u);
    EXPECT_EQ(history[0].score, window.reviews[0].score);
    EXPECT_EQ(history[1].player, "-");
    EXPECT_EQ(history[1].missed.size(), 6u);
}

TEST_F(ReviewTest, GameEndedByTheMenuIsNeitherReviewedNorRecorded)
{
    start(12);
    begin();
    answerWrong();
    game.EndGameWithoutOffer();

    EXPECT_TRUE(window.reviews.empty());
    EXPECT_TRUE(ReadGameHistory("Hpt.history").empty());
}

TEST_F(ReviewTest, PractiseTheseAsksExactlyTheMissedQuestionsWithoutClockOrTable)
{
    start(12);
    platform.typedAnswers = {"Pat"};
    begin();
    const std::vector<int> missed = playToEnd({3, 7});
    const std::string scoresBefore = folder.read("Hpt.scr");

    platform.queueRandom(0.0, 20);
    game.BeginPractice(missed);
    EXPECT_EQ(state().turnsPerGame, 2);
    std::set<int> asked;
    while (state().gameRunning) {
        asked.insert(NumberOf(state().currentQuestion));
        answerRight();
        if (state().gameRunning)
            game.OnMailboxClicked(0);
        // However long the child takes, the clock ends nothing.
        platform.runUntil(platform.clock() + 400);
    }

    EXPECT_EQ(asked, std::set<int>(missed.begin(), missed.end()));
    ASSERT_EQ(window.reviews.size(), 2u);
    EXPECT_TRUE(window.reviews[1].practice);
    EXPECT_EQ(window.reviews[1].asked.size(), 2u);
    EXPECT_EQ(window.reviews[1].rightFirstTimeCount(), 2);
    EXPECT_EQ(window.highScoreCaptions.size(), 1u);
    EXPECT_EQ(folder.read("Hpt.scr"), scoresBefore);
    EXPECT_EQ(ReadGameHistory("Hpt.history").size(), 1u);
    // The next game is the player's own again: its turns and the whole quiz.
    EXPECT_EQ(state().turnsPerGame, kDefaultTurnsPerGame);
    begin();
    EXPECT_EQ(state().questionCount, 12);
}

TEST_F(ReviewTest, PracticeOfNumbersTheQuizNoLongerHoldsBeginsNothing)
{
    start(3);
    game.BeginPractice({0, 4, 99});
    EXPECT_FALSE(state().gameRunning);
    EXPECT_TRUE(window.beginVisible);
}

TEST_F(ReviewTest, UntimedGameEndsByItsTurnsOnlyAndEntersATableOfItsOwn)
{
    start(12);
    game.SetGameLength(kNoTimeLimit);
    platform.typedAnswers = {"Kim"};
    begin();
    letClockRun();
    while (state().gameRunning) {
        platform.runUntil(platform.clock() + 700);
        answerRight();
        if (state().gameRunning)
            game.OnMailboxClicked(0);
    }

    EXPECT_EQ(window.ends.back().first, EndedBy::Turns);
    EXPECT_GT(platform.clock() - state().endTime, 10 * 0.7);
    EXPECT_TRUE(window.reviews.back().untimed);
    EXPECT_NE(folder.read("Hpt-untimed.scr").find("Kim"), std::string::npos);
    EXPECT_EQ(folder.read("Hpt.scr").find("Kim"), std::string::npos);
    EXPECT_EQ(window.highScoreCaptions.back(),
              Message(Message::HighScoresOf{kDefaultGameTitle, "Hpt-untimed.scr"}));

    // Back on the clock, the timed table is the one in force again.
    game.SetGameLength(180);
    EXPECT_EQ(game.scoreFileInForce(), "Hpt.scr");
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], std::string(20, ' '));
}

} // namespace
} // namespace heartpost::testing
