// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heartpost {

inline constexpr int kHighScoreEntries = 15;
// Fewer right first answers than this never enter the table, whatever the score.
inline constexpr int16_t kMinCorrectForHighScore = 5;

// The name every entry holds before a load: twenty spaces.
inline const std::string kDefaultHighScoreName(20, ' ');
// Marks the entry just entered until the player has named it.
inline constexpr const char* kNewEntryMark = "***";

// The fifteen best scores of one question file, entry 0 the best.
struct HighScoreTable {
    std::array<int16_t, kHighScoreEntries> highScores{};
    std::array<std::string, kHighScoreEntries> highScoreNames;
};

// One player's place in the table.
struct HighScoreEntry {
    int16_t score = 0;
    std::string name;
};

// A score with its sign place: " 1250", " 0", "-5".
std::string ScoreWithSignPlace(int score);

// Puts `entry` into the table by carrying: each entry it passes with a strictly lower score
// is carried on below it, so a new score goes below all its equals, and the entry carried
// past the last place is dropped. Returns the place `entry` took, kHighScoreEntries when it
// scored too low for any.
int InsertHighScore(HighScoreTable& table, HighScoreEntry entry);

// Asks for the name of the new entry with `score`; returns the typed text.
using AskName = std::function<std::string(int16_t score)>;

// An entry that held the new-entry mark when the game ended, named by this game's player.
struct RenamedHighScore {
    // Its place in the table before the new entry went in, from 0.
    int place = 0;
    int16_t score = 0;
    std::string name;
};

// A new entry as named, with the marked entries of earlier games named with it.
struct EnteredHighScore : HighScoreEntry {
    std::vector<RenamedHighScore> renamed;
};

// Enters a finished game's score into the table when it qualifies, asking for the name of
// the new entry and of every entry still marked from an earlier game. Returns the new entry
// as named, with those names, when it did; `score` and `timeBonus` are then 0.
std::optional<EnteredHighScore> EnterHighScore(HighScoreTable& table, int32_t& score,
                                               int32_t& timeBonus, int16_t correctCount,
                                               const AskName& askName);

// Gives each renamed entry its name in `table`, a table read again since: the entry still
// marked with the same score, the one nearest its place where several are. An entry no longer
// marked there was named by another game and keeps that name.
void NameRenamedEntries(HighScoreTable& table, const std::vector<RenamedHighScore>& renamed);

} // namespace heartpost
