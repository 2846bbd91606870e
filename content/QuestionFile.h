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
inline constexpr int kQuestionSlots = 201;
inline constexpr int kLinesPerQuestion = 5;
// Shorter question texts (an empty last record, for one) are never asked; characters are
// counted as the windows show them.
inline constexpr std::size_t kShortestAskedQuestion = 5;

// Whether a question can be asked: long enough, and with a right answer (a question without
// one would take every answer as wrong and hold the player there until the clock runs out).
bool IsAskableQuestion(std::string_view question, std::string_view rightAnswer);

// The loaded questions. Question j (1 to questionCount) is questionText[j] with its answers
// answerText[j][1..4], answer 1 being the right one; index 0 and column 0 are never used.
struct QuestionBank {
    std::array<std::string, kQuestionSlots> questionText;
    std::array<std::array<std::string, 5>, kQuestionSlots> answerText;
};

// Reads the question file at `path` into `bank` in file order: five lines a question, at most
// 100 questions. On success sets `questionCount`; a file that cannot be opened changes
// nothing, and a read that fails part way keeps what it read but not the new count.
void LoadData(const std::string& path, QuestionBank& bank, int16_t& questionCount);

// The same on a file that is already open (an unopened one changes nothing).
void LoadData(TextLines& file, QuestionBank& bank, int16_t& questionCount);

// One record of a question file as it stands in the file: the question, the right answer and
// three wrong answers. Record k starts on line 5 (k - 1) + 1.
struct QuestionRecord {
    std::array<std::string, kLinesPerQuestion> lines;
    // How many of the five lines the file holds: fewer only in a last record that the end of
    // the file cuts short. Writing the record writes just these, so a file read and written
    // again keeps its lines.
    int linesInFile = kLinesPerQuestion;

    const std::string& question() const { return lines[0]; }
    const std::string& rightAnswer() const { return lines[1]; }
};

// An empty file, or one of a single byte, holds no question.
inline constexpr std::size_t kShortestQuestionFileBytes = 2;

// Every record of a question file, cut into records exactly as LoadData cuts it, but also
// past the 100th that the game reads. Empty when the file could not be opened or holds fewer
// than 2 bytes; `readFailed` tells a read error from a short file.
struct QuestionRecords {
    bool opened = false;
    bool readFailed = false;
    std::vector<QuestionRecord> records;
};
QuestionRecords ReadQuestionRecords(TextLines& file);

// The bytes of a question file holding `records`, each line ended by CR LF.
std::string QuestionFileText(const std::vector<QuestionRecord>& records);

} // namespace heartpost
