#pragma once

#include "content/TextLines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace heartpost {

inline constexpr int kHighScoreEntries = 15;
// Fewer right first answers than this never enter the table, whatever the score.
inline constexpr int16_t kMinCorrectForHighScore = 5;

// The name every entry holds before a load: twenty spaces.
inline const std::string kDefaultHighScoreName(20, ' ');
// Marks the entry just entered until the player has named it.
inline constexpr const char* kNewEntryMark = "***";
inline constexpr const char* kHighScoreTitle = "High Score";

// The fifteen best scores of one question file, entry 0 the best.
struct HighScoreTable {
    std::array<int16_t, kHighScoreEntries> highScores{};
    std::array<std::string, kHighScoreEntries> highScoreNames;
};

// Resets `table` to its default entries, creates the score file empty when it is missing,
// and reads at most fifteen pairs of a name line and a score line from it.
void LoadHighScores(const std::string& path, HighScoreTable& table);

// Reads at most fifteen pairs from a score file that is already open, over what `table`
// holds; a read that fails keeps the entries read so far.
void ReadHighScores(TextLines& file, HighScoreTable& table);

// Writes the whole table to the score file. The file is replaced in one step, so a write
// that fails leaves the previous score file whole.
void SaveHighScores(const std::string& path, const HighScoreTable& table);

// The score file's bytes for `table`: per entry a name line and a score line, each ended by
// CR LF.
std::string HighScoreFileText(const HighScoreTable& table);

// A score with its sign place: " 1250", " 0", "-5".
std::string ScoreWithSignPlace(int score);

// The text of the name prompt for a new entry with `score`.
std::string HighScorePrompt(int score);

// Asks for a name: the prompt and the title of the input box; returns the typed text.
using AskName = std::function<std::string(const std::string& prompt, const std::string& title)>;

// Enters a finished game's score into the table when it qualifies, asking for the name of
// the new entry. Returns whether it did; when it did, `score` and `timeBonus` are 0.
bool EnterHighScore(HighScoreTable& table, int32_t& score, int32_t& timeBonus, int16_t correctCount,
                    const AskName& askName);

} // namespace heartpost
