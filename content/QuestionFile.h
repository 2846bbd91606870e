// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/TextLines.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

inline constexpr int kMaxQuestions = 100;
inline constexpr int kLinesPerQuestion = 5;
// A question's answers: the right one first, then three wrong ones.
inline constexpr int kAnswersPerQuestion = kLinesPerQuestion - 1;
// Shorter question texts (an empty last record, for one) are never asked; characters are
// counted as the windows show them.
inline constexpr std::size_t kShortestAskedQuestion = 5;

// Whether a question can be asked: long enough, and with a right answer (a question without
// one would take every answer as wrong and hold the player there until the clock runs out).
bool IsAskableQuestion(std::string_view question, std::string_view rightAnswer);

// One record of a question file as it stands in the file: the question, the right answer and
// three wrong answers. Record k (from 0) starts on line 5 k + 1.
struct QuestionRecord {
    std::array<std::string, kLinesPerQuestion> lines;
    // How many of the five lines the file holds: fewer only in a last record that the end of
    // the file cuts short (or that a read error broke off). Writing the record writes just
    // these, so a file read and written again keeps its lines.
    int linesInFile = kLinesPerQuestion;

    const std::string& question() const { return lines[0]; }
    const std::string& rightAnswer() const { return lines[1]; }
    // Answer a (0 the right one, 1 to 3 the wrong ones).
    const std::string& answer(int a) const { return lines[a + 1]; }

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// The game's questions in file order, question k + 1 at k.
using QuestionBank = std::vector<QuestionRecord>;

// The records of a question file, cut five lines a record. None when the file could not be
// opened or holds fewer than 2 bytes; `readFailed` tells a read error from a short file, and
// a record a read error broke off keeps the lines read before it.
struct QuestionRecords {
    bool opened = false;
    bool readFailed = false;
    std::vector<QuestionRecord> records;
};

// The one reader of question files: the game, the editor and the content checks all read
// through it. It reads at most `mostRecords` records and nothing after them.
QuestionRecords ReadQuestionRecords(TextLines& file,
                                    std::size_t mostRecords = static_cast<std::size_t>(-1));

// The game's load of the question file at `path` into `bank`: at most 100 questions. On
// success sets `questionCount`; a file that cannot be opened changes nothing, and a read that
// fails part way keeps the lines it read but not the new count. A record cut short by the end
// of the file has no answers past its last line, whatever an earlier load left there; the bank
// beyond the questions read is left as it was.
void LoadData(const std::string& path, QuestionBank& bank, int16_t& questionCount);

// The same on a file that is already open (an unopened one changes nothing).
void LoadData(TextLines& file, QuestionBank& bank, int16_t& questionCount);

// The bytes of a question file holding `records`, each line ended by CR LF.
std::string QuestionFileText(const std::vector<QuestionRecord>& records);

} // namespace heartpost
