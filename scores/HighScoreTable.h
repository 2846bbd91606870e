// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

// Enters a finished game's score into the table when it qualifies, asking for the name of
// the new entry. Returns the new entry as named when it did; `score` and `timeBonus` are then
// 0.
std::optional<HighScoreEntry> EnterHighScore(HighScoreTable& table, int32_t& score,
                                             int32_t& timeBonus, int16_t correctCount,
                                             const AskName& askName);

} // namespace heartpost
