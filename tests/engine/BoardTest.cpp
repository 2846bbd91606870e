// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"

#include <algorithm>
#include <set>

namespace heartpost::testing {
namespace {

using BoardTest = GameTest;

// Plays games on a fake clock, random source and window, and checks which treasures a new board
// hides, what the window shows and when. The board is covered again by the time begin() returns,
// so tests that look at the show plant a callback with platform.at beforehand. Snapshot copies
// window and state into a BoardOnShow at that moment for checking afterwards. One test goes
// through 300 boards for rules that hold on each, and another queues its random draws to fix the
// exact board.
struct BoardOnShow {
    std::array<std::string, kMailboxes> pictures;
    std::array<bool, kMailboxes> borders{};
    Message message = Message::Nothing{};
    bool busy = false;
    // The -1 counts as true, so the EXPECT_FALSE on it fails if the snapshot was never taken.
    int16_t gameRunning = -1;
};

BoardOnShow Snapshot(const FakeWindow& window, const GameState& state)
{
    BoardOnShow shown;
    for (int i = 0; i < kMailboxes; ++i) {
        shown.pictures[i] = window.mailboxPictureName(i);
        shown.borders[i] = window.mailboxBorder[i];
    }
    shown.message = window.message;
    shown.busy = window.busyPointer;
    shown.gameRunning = state.gameRunning;
    return shown;
}

TEST_F(BoardTest, BoardIsShownFourSecondsWithWhiteEmptiesAndBordersThenCovered)
{
    start();
    BoardOnShow duringShow;
    // A tenth of a second before the end of the show. It has to be set before begin(), which runs
    // the clock through the whole show.
    platform.at(36003.9, [&] { duringShow = Snapshot(window, state()); });

    begin();

    for (int i = 0; i < kMailboxes; ++i) {
        SCOPED_TRACE(i);
        const bool empty = std::count(std::begin(kEmptyOnBoard), std::end(kEmptyOnBoard), i) > 0;
        EXPECT_EQ(duringShow.pictures[i],
                  empty ? FakeWindow::kWhite : TreasureName(TreasureOnBoard(i)));
        EXPECT_EQ(state().mailboxTreasure[i], empty ? 0 : TreasureOnBoard(i));
        EXPECT_TRUE(duringShow.borders[i]);
        EXPECT_EQ(window.mailboxPictureName(i), "");
        EXPECT_FALSE(window.mailboxBorder[i]);
        EXPECT_TRUE(window.mailboxVisible[i]);
    }
    EXPECT_EQ(duringShow.message, Message(Message::MakeNoteOfTheLocations{}));
    EXPECT_TRUE(duringShow.busy);
    EXPECT_FALSE(duringShow.gameRunning);

    // Begun at 36000.25: the show ends at 36004, and the clock runs from there.
    EXPECT_DOUBLE_EQ(platform.clock(), 36004.0);
    EXPECT_FALSE(window.busyPointer);
    EXPECT_TRUE(window.timerEnabled);
    EXPECT_FALSE(window.beginVisible);
    EXPECT_TRUE(state().gameRunning);
    // The 180 seconds run from the end of the show: 36004 + 180 = 36184. Counted from the click,
    // the player would lose the time spent looking.
    EXPECT_EQ(state().endTime, 36184);
    EXPECT_EQ(state().secondsLeft, 180);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().turnsUsed, 0);
    EXPECT_EQ(state().questionsLeft, 11);
    EXPECT_TRUE(state().firstAttempt);
}

TEST_F(BoardTest, EveryBoardHidesFifteenDifferentTreasuresOfOneToTwentyNineAndNeverEmptiesA)
{
    start();
    std::set<int> everEmpty;
    std::set<int> everPlaced;
    // With five empty mailboxes a round, 300 rounds give each of the 19 that may be empty many
    // chances to be so.
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        game.BeginNewGame();
        std::set<int> placed;
        int empties = 0;
        for (int i = 0; i < kMailboxes; ++i) {
            const int treasure = state().mailboxTreasure[i];
            if (treasure == 0) {
                ++empties;
                everEmpty.insert(i);
            } else {
                placed.insert(treasure);
            }
        }
        EXPECT_EQ(empties, 5);
        // A set drops repeats, so 15 entries also prove that no treasure was placed twice on this
        // board.
        EXPECT_EQ(placed.size(), 15u);
        EXPECT_NE(state().mailboxTreasure[0], 0);
        everPlaced.insert(placed.begin(), placed.end());
    }
    EXPECT_EQ(everEmpty.size(), 19u);
    EXPECT_EQ(everEmpty.count(0), 0u);
    // Numbers 1 to 29 all turn up in the end, and 30 does not, although the set has a picture for
    // it.
    EXPECT_EQ(everPlaced.size(), 29u);
    EXPECT_EQ(*everPlaced.begin(), 1);
    EXPECT_EQ(*everPlaced.rbegin(), 29);
}

TEST_F(BoardTest, BoardFollowsTheDrawsEmptiesFirstThenPicturesFromAToT)
{
    start();
    platform.failWhenRandomRunsOut();
    // The expected empties follow when draw r picks entry r * n, rounded down, of the n left, and
    // the last entry moves into its place. From mailboxes 1 to 19, 0.06 takes 2, 0.5 of 18 takes
    // 10, kLast of 17 takes 17, 0.0 takes 1 and 0.3 of 15 takes 5.
    platform.queueRandom({0.06, 0.5, kLast, 0.0, 0.3});
    // Treasures go the same way: 0.5 of 29 takes 15, whose place 29 fills, so 0.5 of 28 takes 29
    // and 0.5 of 27 takes 14. They land in 0, 3 and 4, the first mailboxes not empty.
    platform.queueRandom(0.5, 15);
    platform.queueRandom(kLast, 5);

    game.OnBeginChosen();

    const std::array<int16_t, kMailboxes> expected{15, 0,  0,  29, 14, 0,  27, 13, 25, 12,
                                                   0,  23, 11, 21, 10, 19, 9,  0,  17, 8};
    EXPECT_EQ(state().mailboxTreasure, expected);
    // Together with failWhenRandomRunsOut this pins the count: starting a game uses exactly 25
    // draws.
    EXPECT_EQ(platform.randomLeft(), 0u);
}

TEST_F(BoardTest, NextGameClearsTheFoundStripAndReloadsQuestionsAndScores)
{
    playToOpening();
    // Mailbox 0 is never empty, so this click is sure to put a picture on the found strip.
    game.OnMailboxClicked(0);
    ASSERT_TRUE(window.foundVisible[0]);
    game.EndGameWithoutOffer();
    // Both files change between the games, so the new values can only come from reading them
    // again. A single question also makes currentQuestion certain whatever is drawn.
    folder.write("Hpt.qtn", "Another question\r\nYes\r\nNo\r\n\r\n\r\n");
    folder.write("Hpt.scr", "Zoe\r\n 900 \r\n");

    begin();

    for (int slot = 0; slot < kFoundSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(window.foundVisible[slot]);
        EXPECT_EQ(window.foundPictureName(slot), FakeWindow::kWhite);
    }
    EXPECT_EQ(state().foundCount, 0);
    EXPECT_EQ(state().questionCount, 1);
    EXPECT_EQ(state().currentQuestion, "Another question");
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Zoe");
    EXPECT_EQ(state().highScoreTable.highScores[0], 900);
    EXPECT_FALSE(state().reloadQuestions);
}

TEST_F(BoardTest, ChosenTreasureListIsLoadedBeforeTheBoardIsDrawn)
{
    start();
    // One line replaces treasure 1 only, which this board hides in mailbox 0.
    folder.write("new.lst", "new one.bmp\r\n");
    game.SetChooserMode(ChooserMode::TreasureList);
    game.ChooseContentFile("new.lst", "new.lst");
    std::string mailboxAOnShow;
    // Looks in the middle of the show, as the picture is covered again once begin() returns.
    platform.at(36002, [&] { mailboxAOnShow = window.mailboxPictureName(0); });

    begin();

    EXPECT_EQ(mailboxAOnShow, "new one.bmp");
    EXPECT_FALSE(state().reloadTreasures);
    EXPECT_EQ(state().chooserMode, ChooserMode::None);
    // On for the list, then on for the show; off after each.
    EXPECT_EQ(window.busyPointerChanges, (std::vector<bool>{true, false, true, false}));
}

} // namespace
} // namespace heartpost::testing
