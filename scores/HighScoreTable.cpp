// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/HighScoreTable.h"

#include "content/TextLines.h"

#include <algorithm>
#include <cstdlib>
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

std::optional<EnteredHighScore> EnterHighScore(HighScoreTable& table, int32_t& score,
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
    EnteredHighScore result;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        if (table.highScoreNames[i] != kNewEntryMark)
            continue;
        // A name is one line of the score file.
        table.highScoreNames[i] = OneLine(askName ? askName(table.highScores[i]) : "");
        if (i != place && table.highScoreNames[i] != kNewEntryMark)
            result.renamed.push_back(
                {i > place ? i - 1 : i, table.highScores[i], table.highScoreNames[i]});
    }
    result.score = entered;
    result.name = table.highScoreNames[place];
    return result;
}

void NameRenamedEntries(HighScoreTable& table, const std::vector<RenamedHighScore>& renamed)
{
    // Entries of one score keep their order: each takes the nearest marked entry below the one
    // the entry above it took.
    std::vector<RenamedHighScore> byPlace = renamed;
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const auto& a, const auto& b) { return a.place < b.place; });
    int lastTaken = -1;
    int16_t lastScore = 0;
    for (const RenamedHighScore& entry : byPlace) {
        const int from = entry.score == lastScore ? lastTaken + 1 : 0;
        int nearest = -1;
        for (int i = from; i < kHighScoreEntries; ++i) {
            const bool marked =
                table.highScoreNames[i] == kNewEntryMark && table.highScores[i] == entry.score;
            if (marked &&
                (nearest < 0 || std::abs(i - entry.place) < std::abs(nearest - entry.place)))
                nearest = i;
        }
        if (nearest < 0)
            continue;
        lastTaken = nearest;
        lastScore = entry.score;
        table.highScoreNames[nearest] = entry.name;
    }
}

} // namespace heartpost
