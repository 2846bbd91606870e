#pragma once

#include "content/TextLines.h"

#include <array>
#include <cstdint>
#include <string>

namespace heartpost {

inline constexpr int kMaxQuestions = 100;
inline constexpr int kQuestionSlots = 201;
inline constexpr int kLinesPerQuestion = 5;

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

} // namespace heartpost
