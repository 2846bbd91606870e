// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window is told of a game beyond what it shows: how each answer was judged,
// and how and with what score the game ended. A screen reader speaks from these.
#include "engine/GameFixture.h"

namespace heartpost::testing {
namespace {

using GameEventsTest = GameTest;
using Ends = std::vector<std::pair<EndedBy, int32_t>>;
using Judged = std::vector<std::pair<int, Verdict>>;

// The first button on show that holds a wrong answer.
int16_t WrongButton(const FakeWindow& window, const std::string& correct)
{
    for (int16_t i = 1; i <= 4; ++i)
        if (window.answerVisible[i] && window.answerTexts[i] != correct)
            return i;
    return 0;
}

TEST_F(GameEventsTest, EachAnswerIsJudgedOnTheButtonThatWasClicked)
{
    start();
    begin();
    const int16_t wrong = WrongButton(window, state().correctAnswer);
    ASSERT_NE(wrong, 0);
    game.OnAnswerClicked(wrong);
    const int16_t right = window.answerButtonWith(state().correctAnswer);
    game.OnAnswerClicked(right);
    EXPECT_EQ(window.judged, (Judged{{wrong, Verdict::Wrong}, {right, Verdict::RightAgain}}));

    const int16_t rightFirstTime = window.answerButtonWith(state().correctAnswer);
    game.OnAnswerClicked(rightFirstTime);
    EXPECT_EQ(window.judged.back(), std::make_pair(int(rightFirstTime), Verdict::RightFirstTime));
    // A click that reaches no answer on show is judged not at all.
    game.OnAnswerClicked(rightFirstTime);
    EXPECT_EQ(window.judged.size(), 3u);
}

TEST_F(GameEventsTest, AGameEndedByItsTurnsIsToldSoWithTheFinalScore)
{
    start();
    game.SetTurnsPerGame(5);
    platform.typedAnswers = {"Ann"};
    begin();
    for (const int16_t mailbox : {0, 2, 3, 4, 5}) {
        answerRight();
        game.OnMailboxClicked(mailbox);
    }
    // Five right answers of five (1500) and the fifth treasure found after them (100).
    EXPECT_EQ(window.ends, (Ends{{EndedBy::Turns, 1600}}));
    EXPECT_EQ(platform.questions, std::vector<Message>{Message::YourScoreAddsYourName{1600}});
}

TEST_F(GameEventsTest, AGameEndedByItsClockIsToldSoWithItsScore)
{
    start();
    begin();
    answerRight();
    letClockRun();
    platform.runUntil(state().endTime + 1);
    // One right first answer of ten turns, and no second left for a bonus.
    EXPECT_EQ(window.ends, (Ends{{EndedBy::Time, 150}}));
}

TEST_F(GameEventsTest, AGameEndedFromAMenuIsToldSoAndNoHighScoreIsOffered)
{
    start();
    begin();
    answerRight();
    game.EndGameWithoutOffer();
    EXPECT_EQ(window.ends, (Ends{{EndedBy::Menu, 150}}));
    EXPECT_TRUE(platform.questions.empty());
}

TEST_F(GameEventsTest, TheBoardShowTellsWhichMailboxesAreEmpty)
{
    start();
    std::vector<int> emptyDuringShow;
    platform.at(36002.0, [&] {
        for (int i = 0; i < kMailboxes; ++i)
            if (window.mailboxPictureName(i) == FakeWindow::kWhite)
                emptyDuringShow.push_back(i);
    });
    begin();
    EXPECT_EQ(emptyDuringShow,
              std::vector<int>(std::begin(kEmptyOnBoard), std::end(kEmptyOnBoard)));
}

} // namespace
} // namespace heartpost::testing
