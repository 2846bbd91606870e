// SPDX-License-Identifier: GPL-3.0-or-later
// The question file reader on any bytes: it must not crash, must keep to 100 questions and
// must read the records the file holds, five lines each, a last record cut short included.

#include "FuzzSupport.h"

#include "content/QuestionFile.h"

namespace {

using heartpost::kLinesPerQuestion;
using heartpost::kMaxQuestions;
using heartpost::kQuestionSlots;

// What an earlier load left in the bank; places the new file does not reach must keep it.
const std::string kEarlierLoad = "\x01 from an earlier load";

// An empty file, or one of a single byte, holds no question.
constexpr size_t kShortestQuestionFileBytes = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fuzz = heartpost::fuzz;
    const std::string path = fuzz::ScratchFolder::instance().write("Hpt.qtn", data, size);

    static heartpost::QuestionBank bank;
    for (int j = 0; j < kQuestionSlots; ++j) {
        bank.questionText[j] = kEarlierLoad;
        bank.answerText[j].fill(kEarlierLoad);
    }
    int16_t questionCount = -1;
    heartpost::LoadData(path, bank, questionCount);

    HEARTPOST_REQUIRE(questionCount >= 0 && questionCount <= kMaxQuestions);
    if (size < kShortestQuestionFileBytes) {
        HEARTPOST_REQUIRE(questionCount == 0);
        return 0;
    }

    const std::vector<std::string> lines = fuzz::SplitLines(fuzz::Bytes(data, size));
    const size_t records = (lines.size() + kLinesPerQuestion - 1) / kLinesPerQuestion;
    HEARTPOST_REQUIRE(questionCount ==
                      static_cast<int16_t>(std::min<size_t>(records, kMaxQuestions)));

    size_t next = 0;
    for (int j = 1; j <= questionCount; ++j) {
        HEARTPOST_REQUIRE(bank.questionText[j] == lines[next++]);
        for (int i = 1; i < kLinesPerQuestion; ++i) {
            const std::string expected = next < lines.size() ? lines[next++] : std::string();
            HEARTPOST_REQUIRE(bank.answerText[j][i] == expected);
        }
    }
    // Slot 0, answer column 0 and the slots above the count are no questions of this file.
    HEARTPOST_REQUIRE(bank.questionText[0] == kEarlierLoad);
    for (int j = 0; j < kQuestionSlots; ++j) {
        HEARTPOST_REQUIRE(bank.answerText[j][0] == kEarlierLoad);
        if (j > questionCount) {
            HEARTPOST_REQUIRE(bank.questionText[j] == kEarlierLoad);
            for (int i = 1; i < kLinesPerQuestion; ++i)
                HEARTPOST_REQUIRE(bank.answerText[j][i] == kEarlierLoad);
        }
    }
    return 0;
}
