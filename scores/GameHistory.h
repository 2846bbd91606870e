// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// The game history beside a score file: one line a finished game, so that a teacher can see
// which questions a class gets wrong. A line holds six fields separated by a tab:
//
//   2027-01-02 09:41:05<TAB>Pat<TAB>Hpt.qtn<TAB>1250<TAB>3 7 12 1<TAB>7
//
// the local date and time the game ended, the name typed at the high-score prompt ("-" when
// the game entered no table), the question file, the final score, the questions asked by
// their number in that file (counted from 1, in the order asked) and those answered wrong at
// the first try ("-" for none). Lines end with CR LF; a line that does not read this way is
// skipped. Only the newest kHistoryGamesKept games are kept.
inline constexpr std::size_t kHistoryGamesKept = 2000;
inline constexpr const char* kHistorySuffix = ".history";

struct HistoryGame {
    std::string endedAt;
    std::string player;
    std::string quiz;
    int32_t score = 0;
    std::vector<int> asked;
    std::vector<int> missed;
    friend bool operator==(const HistoryGame&, const HistoryGame&) = default;
};

// "Hpt.scr" gives "Hpt.history", "class/Kids.scr" "class/Kids.history".
std::string HistoryFileFor(const std::string& scoreFile);
// The table of games played without the clock: "Hpt.scr" gives "Hpt-untimed.scr".
std::string UntimedScoreFileFor(const std::string& scoreFile);

// One line of the file, without its line end; tabs and line breaks in the name and the quiz
// become spaces, so each game stays one line of six fields.
std::string HistoryLine(const HistoryGame& game);
std::optional<HistoryGame> ParseHistoryLine(std::string_view line);

// Every game the file holds, oldest first; nothing when there is no such regular file.
std::vector<HistoryGame> ReadGameHistory(const std::string& historyFile);

// Adds `game` to the history of the score file at `scoreFile`, holding the score file's lock
// while the history is read and written, so that two games ending at once both keep their
// line. The oldest lines go past kHistoryGamesKept. False when the history could not be
// written (it is then as it was).
bool AppendGameHistory(const std::string& scoreFile, const HistoryGame& game);

// How often each question of a quiz was asked and answered wrong at the first try.
struct QuestionTally {
    int asked = 0;
    int missed = 0;
    friend bool operator==(const QuestionTally&, const QuestionTally&) = default;
};
// The games of `history` played on the quiz named `quizFile` (matched by its file name
// without the folder, in any letter case), tallied by question number.
std::map<int, QuestionTally> TallyByQuestion(const std::vector<HistoryGame>& history,
                                             const std::string& quizFile);

} // namespace heartpost
