// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace heartpost {

namespace {

// A name is one line of the score file: a line break pasted into the name box would push
// every later entry out of its place, so each break becomes a space.
std::string OneLineName(const std::string& typed)
{
    std::string name;
    name.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n')
            continue;
        name += (typed[i] == '\r' || typed[i] == '\n') ? ' ' : typed[i];
    }
    return name;
}

} // namespace

std::string ScoreWithSignPlace(int score)
{
    return (score >= 0 ? " " : "") + std::to_string(score);
}

int InsertHighScore(HighScoreTable& table, HighScoreEntry entry)
{
    int place = kHighScoreEntries;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        if (entry.score > table.highScores[i]) {
            place = std::min(place, i);
            std::swap(entry.score, table.highScores[i]);
            std::swap(entry.name, table.highScoreNames[i]);
        }
    }
    return place;
}

std::optional<HighScoreEntry> EnterHighScore(HighScoreTable& table, int32_t& score,
                                             int32_t& timeBonus, int16_t correctCount,
                                             const AskName& askName)
{
    if (score <= table.highScores[kHighScoreEntries - 1] || correctCount < kMinCorrectForHighScore)
        return std::nullopt;

    // A final score fits in 16 bits; the clamp only keeps a larger one from wrapping.
    const auto entered =
        static_cast<int16_t>(std::min<int32_t>(score, std::numeric_limits<int16_t>::max()));
    const int place = InsertHighScore(table, {entered, kNewEntryMark});
    score = 0;
    timeBonus = 0;

    // A mark typed as a name in an earlier game is asked for again too.
    for (int i = 0; i < kHighScoreEntries; ++i) {
        if (table.highScoreNames[i] == kNewEntryMark)
            table.highScoreNames[i] = OneLineName(askName ? askName(table.highScores[i]) : "");
    }
    return HighScoreEntry{entered, table.highScoreNames[place]};
}

} // namespace heartpost
