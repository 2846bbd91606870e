// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace heartpost::testing {
namespace {

// Checks what happens to the high score table when a game ends: which scores qualify, where the
// new entry lands, what moves or drops out, and whose names are asked for. TableOf builds the
// starting table, a NameBox answers in place of the player, and Top cuts out the upper entries to
// compare with an expected list. EnterHighScore changes the table, score and time bonus it is
// handed, so these are built afresh rather than shared between tests.
struct Entry {
    int16_t score;
    std::string name;
    friend bool operator==(const Entry&, const Entry&) = default;
    // GoogleTest finds this by its name and argument, so a failed comparison prints "800 new"
    // instead of raw bytes.
    friend void PrintTo(const Entry& e, std::ostream* out) { *out << e.score << " " << e.name; }
};

// A table whose first entries are `top` and whose others score `rest`.
HighScoreTable TableOf(const std::vector<Entry>& top, int16_t rest = 0)
{
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        const bool given = i < static_cast<int>(top.size());
        table.highScores[i] = given ? top[i].score : rest;
        // The name records the slot a filler started in, so a test can tell whether it moved.
        table.highScoreNames[i] = given ? top[i].name : "rest " + std::to_string(i);
    }
    return table;
}

// Reads slots 0 to count - 1 without a check, so `count` must not exceed kHighScoreEntries.
std::vector<Entry> Top(const HighScoreTable& table, int count)
{
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({table.highScores[i], table.highScoreNames[i]});
    return entries;
}

// The input box: answers in turn, and notes the score of each entry it asked a name for.
struct NameBox {
    std::vector<std::string> answers;
    std::vector<int16_t> shown{};

    AskName asker()
    {
        // The callback holds a pointer to this box, so the box must outlive every call made
        // through it.
        return [this](int16_t score) {
            shown.push_back(score);
            // The score is noted first, so the size is the number of this question: the first
            // reads answers[0]. Once the answers run out the reply is empty, as when the player
            // cancels.
            const std::string answer =
                shown.size() <= answers.size() ? answers[shown.size() - 1] : "";
            return answer;
        };
    }
};

// The defaults just qualify on right answers and carry a bonus that is not zero, so a test can see
// it being cleared.
struct Game {
    int32_t score;
    int32_t timeBonus = 250;
    int16_t correctCount = 5;
};

// 800 takes B's slot; B, now displaced, goes below its equal C and takes D's slot, and D moves
// down one. The bonus of 250 is not added to the entry, yet it is cleared along with the score.
TEST(EnterHighScore, ANewScoreCarriesTheEntriesItDisplacesPastTheirEquals)
{
    HighScoreTable table = TableOf({{900, "A"}, {700, "B"}, {700, "C"}, {500, "D"}});
    NameBox box{{"new"}};
    Game game{800};
    EXPECT_TRUE(EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker()));
    EXPECT_EQ(Top(table, 5),
              (std::vector<Entry>{{900, "A"}, {800, "new"}, {700, "C"}, {700, "B"}, {500, "D"}}));
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.timeBonus, 0);
}

TEST(EnterHighScore, AnEqualScoreGoesBelowAllItsEquals)
{
    HighScoreTable table = TableOf({{900, "A"}, {700, "B"}, {700, "C"}, {500, "D"}});
    NameBox box{{"new"}};
    Game game{700};
    EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker());
    EXPECT_EQ(Top(table, 5),
              (std::vector<Entry>{{900, "A"}, {700, "B"}, {700, "C"}, {700, "new"}, {500, "D"}}));
}

TEST(EnterHighScore, AFreshTableTakesAnyPositiveScoreAtTheTop)
{
    HighScoreTable table = TableOf({});
    NameBox box{{"first"}};
    Game game{1};
    EXPECT_TRUE(EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker()));
    // The displaced default passes all its equals and falls off the end.
    EXPECT_EQ(Top(table, 2), (std::vector<Entry>{{1, "first"}, {0, "rest 1"}}));
    // Only "rest 0" left the table; the other fillers did not shift.
    EXPECT_EQ(table.highScoreNames[14], "rest 14");
}

// Both conditions must hold: a score strictly above the last entry and at least five right
// answers. A game that fails either asks for no name and leaves the table, score and bonus as they
// were.
TEST(EnterHighScore, OnlyAScoreAboveTheLastEntryWithFiveRightAnswersQualifies)
{
    struct Case {
        const char* label;
        Game game;
        bool qualifies;
    };
    const Case cases[] = {
        {"equal to entry 14", {400}, false},           {"one point more", {401}, true},
        {"four right answers", {5000, 250, 4}, false}, {"no right answer", {5000, 250, 0}, false},
        {"five right answers", {5000, 250, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HighScoreTable table = TableOf({}, 400);
        const HighScoreTable before = table;
        NameBox box{{"new"}};
        // A copy, because the call may clear the score and bonus, which are compared with the
        // case's own values below.
        Game game = c.game;
        EXPECT_EQ(EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker())
                      .has_value(),
                  c.qualifies);
        EXPECT_EQ(box.shown.size(), c.qualifies ? 1u : 0u);
        if (!c.qualifies) {
            EXPECT_EQ(table.highScores, before.highScores);
            EXPECT_EQ(table.highScoreNames, before.highScoreNames);
            EXPECT_EQ(game.score, c.game.score);
            EXPECT_EQ(game.timeBonus, c.game.timeBonus);
        }
    }
}

TEST(EnterHighScore, AsksForTheNameOfTheEntryWithItsScore)
{
    HighScoreTable table = TableOf({});
    NameBox box{{"Ann"}};
    Game game{1600};
    EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker());
    EXPECT_EQ(box.shown, (std::vector<int16_t>{1600}));
}

TEST(ScoreWithSignPlace, KeepsAPlaceForTheSign)
{
    EXPECT_EQ(ScoreWithSignPlace(1600), " 1600");
    EXPECT_EQ(ScoreWithSignPlace(0), " 0");
    EXPECT_EQ(ScoreWithSignPlace(-5), "-5");
}

TEST(EnterHighScore, CancellingTheNameLeavesTheScoreWithAnEmptyName)
{
    HighScoreTable table = TableOf({});
    NameBox box{{""}};
    Game game{1600};
    EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker());
    EXPECT_EQ(Top(table, 1), (std::vector<Entry>{{1600, ""}}));
}

// The mark is stored like any other name, and the next entry asks for each marked name from the
// top down. Here the second game asks for 1000 first, then for the 900 left from the first game.
TEST(EnterHighScore, ANameTypedAsTheMarkIsAskedForAgainNextTime)
{
    HighScoreTable table = TableOf({});
    NameBox box{{"***", "Bob", "Ann"}};
    Game first{900};
    EnterHighScore(table, first.score, first.timeBonus, first.correctCount, box.asker());
    Game second{1000};
    EnterHighScore(table, second.score, second.timeBonus, second.correctCount, box.asker());
    ASSERT_EQ(box.shown.size(), 3u);
    EXPECT_EQ(box.shown[1], 1000);
    EXPECT_EQ(box.shown[2], 900);
    EXPECT_EQ(Top(table, 2), (std::vector<Entry>{{1000, "Bob"}, {900, "Ann"}}));
}

// 1450 fits between 1500 and 1400, so e1 to e13 each move down one slot. e13, with 1500 - 1300 =
// 200, ends in slot 14 and e14 is dropped.
TEST(EnterHighScore, EntriesBelowTheNewOneMoveDownAndTheLastIsDropped)
{
    std::vector<Entry> descending;
    for (int i = 0; i < kHighScoreEntries; ++i)
        descending.push_back({static_cast<int16_t>(1500 - 100 * i), "e" + std::to_string(i)});
    HighScoreTable table = TableOf(descending);
    NameBox box{{"new"}};
    Game game{1450};
    EnterHighScore(table, game.score, game.timeBonus, game.correctCount, box.asker());
    EXPECT_EQ(Top(table, 3), (std::vector<Entry>{{1500, "e0"}, {1450, "new"}, {1400, "e1"}}));
    EXPECT_EQ((Entry{table.highScores[14], table.highScoreNames[14]}), (Entry{200, "e13"}));
}

} // namespace
} // namespace heartpost::testing
