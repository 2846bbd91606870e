#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace heartpost {

inline constexpr int kHighScoreEntries = 15;

// The fifteen best scores of one question file, entry 0 the best.
struct HighScoreTable {
    std::array<int16_t, kHighScoreEntries> highScores{};
    std::array<std::string, kHighScoreEntries> highScoreNames;
};

// Resets `table` to its default entries, creates the score file empty when it is missing,
// and reads at most fifteen pairs of a name line and a score line from it.
void LoadHighScores(const std::string& path, HighScoreTable& table);

// Writes the whole table to the score file. The file is replaced in one step, so a write
// that fails leaves the previous score file whole.
void SaveHighScores(const std::string& path, const HighScoreTable& table);

// Asks for a name: the prompt and the title of the input box; returns the typed text.
using AskName = std::function<std::string(const std::string& prompt, const std::string& title)>;

// Enters a finished game's score into the table when it qualifies, asking for the name of
// the new entry. Returns whether it did; when it did, `score` and `timeBonus` are 0.
bool EnterHighScore(HighScoreTable& table, int32_t& score, int32_t& timeBonus,
                    int16_t correctCount, const AskName& askName);

} // namespace heartpost
