// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"
#include "scores/ScoreFile.h"
#include "tests/fakes/CaseNames.h"

namespace heartpost::testing {
namespace {

using ClockTest = GameTest;

// One tick at a chosen distance from the end time, and what the window should then show. Where
// `ends` is true the label texts and the bonus are not compared, so those rows leave them empty or
// zero.
struct TickCase {
    const char* name;
    int16_t gameSeconds;
    double beforeEnd; // seconds from the tick to the end time
    const char* minutes;
    const char* seconds;
    int32_t bonus;
    bool ends;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TickCase. Without it a failure would print the bytes of the struct.
void PrintTo(const TickCase& c, std::ostream* out)
{
    *out << c.name;
}

using TickTest = GameTestWithCases<TickCase>;

TEST_P(TickTest, TickCountsTheSecondsLeftAndTheirBonus)
{
    const TickCase& c = GetParam();
    start();
    game.SetGameLength(c.gameSeconds);
    begin();
    // Moving the clock directly, with no timer running, makes the tick below the first of the
    // game.
    platform.setClock(state().endTime - c.beforeEnd);

    game.OnClockTick();

    if (c.ends) {
        // A late tick also gives 0, not a negative count.
        EXPECT_EQ(state().secondsLeft, 0);
        EXPECT_FALSE(state().gameRunning);
        // The bonus must not be added to the score until the game ends, and a game ended by time
        // has none left to add.
        EXPECT_EQ(state().score, 0);
        EXPECT_EQ(window.label(Label::Minutes), "");
        EXPECT_EQ(window.label(Label::Bonus), "");
        EXPECT_TRUE(window.beginVisible);
    } else {
        EXPECT_TRUE(state().gameRunning);
        EXPECT_EQ(window.label(Label::Minutes), c.minutes);
        EXPECT_EQ(window.label(Label::Seconds), c.seconds);
        EXPECT_EQ(state().timeBonus, c.bonus);
        EXPECT_EQ(window.label(Label::Bonus), std::to_string(c.bonus));
        EXPECT_EQ(window.label(Label::Score), "0");
        EXPECT_EQ(window.label(Label::TurnsLeft), "10");
    }
}

// A shorter game pays more for each second: 500 at 60 seconds, 50 at 180, 25 at 300 and 10 at 600.
// So 37 seconds left of 180 give 1850. The half-second rows fix the rounding: 1.5 and 2.5 both
// count as 2, while 0.5 counts as 0 and ends the game. Seconds are shown without a leading zero,
// and 100 seconds become "1" and "40".
INSTANTIATE_TEST_SUITE_P(
    Ticks, TickTest,
    ::testing::Values(TickCase{"OneMinuteAtTheStart", 60, 60, "1", "0", 30000, false},
                      TickCase{"OneMinute59Left", 60, 59, "0", "59", 29500, false},
                      TickCase{"OneAndAHalfRoundsUpToEven", 60, 1.5, "0", "2", 1000, false},
                      TickCase{"TwoAndAHalfRoundsDownToEven", 60, 2.5, "0", "2", 1000, false},
                      TickCase{"PointSixBeforeCountsOne", 60, 0.6, "0", "1", 500, false},
                      TickCase{"HalfASecondBeforeEnds", 60, 0.5, "", "", 0, true},
                      TickCase{"LateTickEnds", 60, -1.6, "", "", 0, true},
                      TickCase{"ThreeMinutes", 180, 37, "0", "37", 1850, false},
                      TickCase{"FiveMinutes", 300, 100, "1", "40", 2500, false},
                      TickCase{"TenMinutes", 600, 600, "10", "0", 6000, false}),
    ByCaseName());

TEST_F(ClockTest, LengthShortenedDuringAGameCannotRaiseTheBonusBeyondItsLargest)
{
    start();
    game.SetGameLength(600);
    begin();
    // The options window changes the length of a running game: its end time stays.
    game.SetGameLength(60);
    // With 300 seconds left at the 60-second rate of 500, the bonus would be 150000. It is held at
    // 30000, the most a 60-second game can earn.
    platform.setClock(state().endTime - 300);

    game.OnClockTick();

    EXPECT_EQ(state().secondsLeft, 300);
    EXPECT_EQ(state().timeBonus, 30000);
}

TEST_F(ClockTest, GameRunsOutOfTimeAtTheFirstTickWithHalfASecondOrLessLeft)
{
    start();
    begin();
    letClockRun();
    std::string secondsTenBeforeEnd;
    // Halfway between two ticks, the label still shows what the tick at ten seconds wrote.
    platform.at(state().endTime - 9.5, [&] { secondsTenBeforeEnd = window.label(Label::Seconds); });

    // The tick one second before the end must leave the game running; the next one, at the end
    // time itself, ends it.
    platform.runUntil(state().endTime - 1);
    EXPECT_TRUE(state().gameRunning);
    platform.runUntil(state().endTime + 5);

    EXPECT_EQ(secondsTenBeforeEnd, "10");
    EXPECT_FALSE(state().gameRunning);
    EXPECT_TRUE(state().reloadQuestions);
    EXPECT_TRUE(window.beginVisible);
    EXPECT_TRUE(window.exitEnabled);
    EXPECT_FALSE(window.answerFrameVisible);
    for (const Label label : {Label::Minutes, Label::Seconds, Label::TurnsLeft, Label::Bonus})
        EXPECT_EQ(window.label(label), "");
    // The player is told why the questions stopped.
    EXPECT_EQ(window.message, Message(Message::TimeIsUp{}));
    // The clock ran on for five seconds past the end, yet the end is told once, so later ticks do
    // nothing.
    EXPECT_EQ(window.ends, (std::vector<std::pair<EndedBy, int32_t>>{{EndedBy::Time, 0}}));
    EXPECT_EQ(window.label(Label::Score), "0");
}

TEST_F(ClockTest, BrokenOffGameGetsItsBonusOnceAndNoOffer)
{
    start();
    game.SetGameLength(300);
    begin();
    answerRight();
    // A 300-second game pays 25 a second, so 100 seconds left give 2500, on top of 150 for one
    // right first answer out of ten turns.
    platform.setClock(state().endTime - 100);
    game.OnClockTick();

    // The second round ends a game that is already over. The score stays at 2650 because the bonus
    // is set to zero once it has been added.
    for (int menuChoice = 0; menuChoice < 2; ++menuChoice) {
        SCOPED_TRACE(menuChoice);
        game.EndGameWithoutOffer();
        EXPECT_EQ(state().score, 150 + 2500);
        EXPECT_EQ(window.label(Label::Score), "2650");
        EXPECT_EQ(state().timeBonus, 0);
        EXPECT_FALSE(state().checkHighScore);
    }
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(window.highScoreCaptions.empty());
}

TEST_F(ClockTest, EndGameFromAMenuBetweenGamesOffersNothing)
{
    start();

    game.EndGameWithoutOffer();

    EXPECT_FALSE(state().checkHighScore);
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(window.highScoreCaptions.empty());
    EXPECT_EQ(window.label(Label::Score), "0");
    EXPECT_EQ(window.label(Label::Bonus), "");
    EXPECT_TRUE(window.beginVisible);
    // The questions are marked for reading again even though no game was running.
    EXPECT_TRUE(state().reloadQuestions);
    // No table is saved when nothing was played.
    EXPECT_EQ(folder.read("Hpt.scr"), "");
}

TEST_F(ClockTest, GameEndedByTurnsAddsTheLastTicksBonusAndRecordsTheTypedName)
{
    start();
    game.SetTurnsPerGame(5);
    platform.typedAnswers = {"Ann"};
    begin();
    for (const int16_t mailbox : {0, 2, 3, 4}) {
        answerRight();
        game.OnMailboxClicked(mailbox);
    }
    // Four right answers at 300 make 1200, and the last treasure adds 100. A right answer sets the
    // score afresh from the answers given, so the 100 of an earlier treasure does not last beyond
    // it.
    ASSERT_EQ(state().score, 1300);
    platform.setClock(state().endTime - 37);
    game.OnClockTick();
    ASSERT_EQ(state().timeBonus, 1850);
    answerRight();

    // The fifth mailbox uses the last turn and ends the game. The answer before it brings the
    // score to 1500, the treasure adds 100 and the last tick's bonus 1850, which makes 3450.
    game.OnMailboxClicked(5);

    EXPECT_FALSE(state().gameRunning);
    EXPECT_EQ(window.label(Label::Score), "3450");
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0], Message(Message::YourScoreAddsYourName{3450}));
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Ann");
    EXPECT_EQ(state().highScoreTable.highScores[0], 3450);
    // The score in the state is cleared after the offer, while the label goes on showing the final
    // 3450.
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().timeBonus, 0);
    EXPECT_FALSE(state().checkHighScore);
    EXPECT_EQ(window.highScoreCaptions,
              (std::vector<Message>{Message::HighScoresOf{"Heartpost by Orlindel", "Hpt.scr"}}));
    // Each entry is a name line and a score line with a space on either side of the number. The
    // fourteen unused places are written as twenty blanks and a zero, so the file holds fifteen
    // entries.
    std::string expected = "Ann\r\n 3450 \r\n";
    for (int entry = 1; entry < 15; ++entry)
        expected += std::string(20, ' ') + "\r\n 0 \r\n";
    EXPECT_EQ(folder.read("Hpt.scr"), expected);
}

TEST_F(ClockTest, AScoreAnotherGameSavedMeanwhileIsKeptAndShown)
{
    // Two games started from one folder: the other game's entry, saved while this one was
    // played, must survive this game writing the table it read at start-up.
    start();
    game.SetTurnsPerGame(5);
    platform.typedAnswers = {"Ben"};
    begin();
    // Written after start-up has read the table, so Anna can appear in the result only if the file
    // is read again before saving.
    folder.write("Hpt.scr", "Anna\r\n 8050 \r\n");
    for (const int16_t mailbox : {0, 2, 3, 4}) {
        answerRight();
        game.OnMailboxClicked(mailbox);
    }
    answerRight();
    game.OnMailboxClicked(5);

    ASSERT_EQ(window.highScoreCaptions.size(), 1u);
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Anna");
    EXPECT_EQ(state().highScoreTable.highScores[0], 8050);
    // Ben's 1600 falls below Anna's 8050 and takes second place.
    EXPECT_EQ(state().highScoreTable.highScoreNames[1], "Ben");
    EXPECT_GT(state().highScoreTable.highScores[1], 0);
    HighScoreTable saved;
    LoadHighScores(folder.file("Hpt.scr"), saved);
    // What is shown and what was saved must be the same table, so that the next start-up brings no
    // surprise.
    EXPECT_EQ(saved.highScoreNames, state().highScoreTable.highScoreNames);
    EXPECT_EQ(saved.highScores, state().highScoreTable.highScores);
}

} // namespace
} // namespace heartpost::testing
