// SPDX-License-Identifier: GPL-3.0-or-later
// The question file reader on any bytes: it must not crash, must keep to 100 questions and
// must read the records the file holds, five lines each, a last record cut short included.

#include "FuzzSupport.h"

#include "content/QuestionFile.h"

namespace {

using heartpost::kLinesPerQuestion;
using heartpost::kMaxQuestions;

// Room for more than the game reads, so a load that strays past 100 questions shows.
constexpr int kEarlierQuestions = 2 * heartpost::kMaxQuestions;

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
    bank.assign(kEarlierQuestions, heartpost::QuestionRecord{});
    for (heartpost::QuestionRecord& record : bank)
        record.lines.fill(kEarlierLoad);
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
    HEARTPOST_REQUIRE(bank.size() == static_cast<size_t>(kEarlierQuestions));
    for (int k = 0; k < questionCount; ++k)
        for (int i = 0; i < kLinesPerQuestion; ++i) {
            const std::string expected = next < lines.size() ? lines[next] : std::string();
            ++next;
            HEARTPOST_REQUIRE(bank[k].lines[i] == expected);
        }
    // The records above the count are no questions of this file.
    for (int k = questionCount; k < kEarlierQuestions; ++k)
        for (const std::string& line : bank[k].lines)
            HEARTPOST_REQUIRE(line == kEarlierLoad);
    return 0;
}
