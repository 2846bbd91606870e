// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include "content/TextLines.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace heartpost {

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
            // A name is one line of the score file.
            table.highScoreNames[i] = OneLine(askName ? askName(table.highScores[i]) : "");
    }
    return HighScoreEntry{entered, table.highScoreNames[place]};
}

} // namespace heartpost
