// SPDX-License-Identifier: GPL-3.0-or-later
// Question banks from learning platforms (GIFT, Aiken) read into question records and written
// back.
#include "content/QuizFormats.h"
#include "fakes/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace heartpost {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BankNote and outside the unnamed one below. Without it a failed comparison would show the note's
// raw bytes.
void PrintTo(const BankNote& note, std::ostream* out)
{
    *out << "line " << note.line << " kind " << static_cast<int>(note.kind);
}

namespace {

using Lines = std::array<std::string, kLinesPerQuestion>;

// Reduces each record to its lines, so that the result compares directly with the plain lists
// written in the cases.
std::vector<Lines> LinesOf(const BankImport& bank)
{
    std::vector<Lines> lines;
    for (const QuestionRecord& record : bank.records)
        lines.push_back(record.lines);
    return lines;
}

// Expected records use the loaded order: question, right answer, then the wrong ones, with "" for
// a place left empty. Notes are listed in file order, with lines counted from 1.
struct BankCase {
    const char* name;
    std::string text;
    std::vector<Lines> records;
    std::vector<BankNote> notes;
};

// Keeps the whole bank text out of the test listing and out of failure messages.
void PrintTo(const BankCase& c, std::ostream* out)
{
    *out << c.name;
}

class GiftBank : public ::testing::TestWithParam<BankCase> {};

// Both lists are compared whole, so a surplus record or note fails just as a missing one does.
TEST_P(GiftBank, ReadsItsMultipleChoiceQuestionsAndSaysWhichItSkips)
{
    const BankImport bank = ReadGiftText(GetParam().text);
    EXPECT_EQ(LinesOf(bank), GetParam().records);
    EXPECT_EQ(bank.notes, GetParam().notes);
}

// The right answer moves to the front and the wrong ones keep their order: ~10 =5 ~20 ~2 gives 5,
// 10, 20, 2. Text after the braces puts a blank of five underscores into the question. In the
// skipped types each question takes one line and a blank one, hence notes at 1, 3, 5, 7 and 9. A
// weight of 100 counts as right, while two of 50 leave no right answer. With four wrong answers
// the first three stay, so Comet is dropped and the question is kept with a note.
INSTANTIATE_TEST_SUITE_P(
    Gift, GiftBank,
    ::testing::Values(BankCase{"TitleCommentsAndFeedback",
                               "// Fractions, year 4\n"
                               "::Half::What is half of 10? {\n"
                               "  ~10 # No, that is all of it.\n"
                               "  =5 # Yes.\n"
                               "  ~20\n"
                               "  ~2\n"
                               "}\n",
                               {{"What is half of 10?", "5", "10", "20", "2"}},
                               {}},
                      BankCase{
                          "OneLineWithEscapesAndAFormatMark",
                          "[plain]Which sign means equal\\: \\= or \\~? {=\\= ~\\~ ~\\# ~\\{\\}}\n",
                          {{"Which sign means equal: = or ~?", "=", "~", "#", "{}"}},
                          {}},
                      BankCase{"MissingWordAndABlankLineInsideTheAnswers",
                               "Water boils at {\n~50\n\n=100 ~150} degrees.\n",
                               {{"Water boils at _____ degrees.", "100", "50", "150", ""}},
                               {}},
                      BankCase{"OtherTypesSkippedWithTheirLines",
                               "The sun is a star. {T}\n\n"
                               "Who wrote Hamlet? {=Shakespeare =William Shakespeare}\n\n"
                               "Match. {=cat -> kitten =dog -> puppy =cow -> calf}\n\n"
                               "How many legs has a spider? {#8}\n\n"
                               "Write about rain. {}\n\n"
                               "Which is a mammal? {~Shark =Whale ~Trout}\n",
                               {{"Which is a mammal?", "Whale", "Shark", "Trout", ""}},
                               {{1, BankNoteKind::NotMultipleChoice},
                                {3, BankNoteKind::NotMultipleChoice},
                                {5, BankNoteKind::NotMultipleChoice},
                                {7, BankNoteKind::NotMultipleChoice},
                                {9, BankNoteKind::NotMultipleChoice}}},
                      BankCase{"WeightsAndTooManyAnswers",
                               "$CATEGORY: year4/science\n\n"
                               "Pick the planet. {~%100%Mars ~%50%Pluto ~Moon ~Sun ~Comet}\n\n"
                               "Pick both. {~%50%Red ~%50%Blue ~Green}\n\n"
                               "Broken {=a ~b\n",
                               {{"Pick the planet.", "Mars", "Pluto", "Moon", "Sun"}},
                               {{3, BankNoteKind::MoreThanThreeWrong},
                                {5, BankNoteKind::NoRightAnswer},
                                {7, BankNoteKind::UnclosedAnswers}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own lets the same case type run through the other reader; GoogleTest ties each
// list of cases to one fixture class.
class AikenBank : public ::testing::TestWithParam<BankCase> {};

TEST_P(AikenBank, ReadsItsQuestionsAndSaysWhichItSkips)
{
    const BankImport bank = ReadAikenText(GetParam().text);
    EXPECT_EQ(LinesOf(bank), GetParam().records);
    EXPECT_EQ(bank.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Aiken, AikenBank,
    ::testing::Values(BankCase{"DotsAndBrackets",
                               "\xEF\xBB\xBFWhat falls from clouds?\r\n"
                               "A. Rain\r\nB) Sand\r\nC. Leaves\r\nANSWER: A\r\n\r\n"
                               "Which is frozen water?\nA) Steam\nB) Ice\nC) Fog\nD) Dew\n"
                               "ANSWER: B\n",
                               {{"What falls from clouds?", "Rain", "Sand", "Leaves", ""},
                                {"Which is frozen water?", "Ice", "Steam", "Fog", "Dew"}},
                               {}},
                      BankCase{"AMissingAnswerLineAndAnUnknownLetter",
                               "First?\nA. one\nB. two\n"
                               "Second?\nA. one\nB. two\nANSWER: E\n"
                               "Third?\nA. one\nB. two\nANSWER: B\n"
                               "Fourth?\nA. one\n",
                               {{"Third?", "two", "one", "", ""}},
                               {{1, BankNoteKind::NoAnswerLine},
                                {4, BankNoteKind::AnswerLetterUnknown},
                                {12, BankNoteKind::NoAnswerLine}}}),
    [](const auto& info) { return std::string(info.param.name); });

QuestionRecord Record(Lines lines)
{
    QuestionRecord record;
    record.lines = std::move(lines);
    return record;
}

// The texts are full of characters with a meaning in GIFT: braces, =, ~, #, colons, a backslash
// and a pair of double colons that could pass for a title. The third question has empty answers,
// which must come back empty and in the same places.
const std::vector<QuestionRecord> kQuiz = {
    Record({"What is 1/2 + 1/4? {tricky}", "3/4", "2/6", "1/8", "2/4"}),
    Record({"Which sign: = ~ # : \\ ?", "=", "~", "#", ":"}),
    Record({"Two answers only", "yes", "no", "", ""}),
    Record({"A question with C:\\path and ::colons::", "right", "wrong a", "wrong b", "wrong c"}),
};

TEST(QuizBanks, AQuizWrittenAsGiftOrAikenReadsBackAsItWas)
{
    // Each writer is paired with the reader of its own format, and the name tells in a failure
    // which pair it was.
    for (const auto& [name, write, read] : {std::tuple{"GIFT", &GiftText, &ReadGiftText},
                                            std::tuple{"Aiken", &AikenText, &ReadAikenText}}) {
        SCOPED_TRACE(name);
        const std::vector<QuestionRecord>& quiz = kQuiz;
        const BankImport back = read(write(quiz));
        EXPECT_TRUE(back.notes.empty());
        // This must stop the test, because the loop below uses the quiz's indexes on the records
        // read back.
        ASSERT_EQ(back.records.size(), quiz.size());
        for (std::size_t i = 0; i < quiz.size(); ++i)
            EXPECT_EQ(back.records[i].lines, quiz[i].lines) << "question " << i + 1;
    }
}

// Reading back cannot show this, since the reader moves the right answer to the front whatever its
// letter was. So the written text itself is searched for different letters.
TEST(QuizBanks, AnAikenExportDoesNotPutEveryRightAnswerFirst)
{
    const std::string text = AikenText(kQuiz);
    EXPECT_NE(text.find("ANSWER: A"), std::string::npos);
    EXPECT_NE(text.find("ANSWER: B"), std::string::npos);
    EXPECT_NE(text.find("ANSWER: D"), std::string::npos);
    // The two exports hold the same questions, so only their format can make the difference here.
    EXPECT_TRUE(LooksLikeAikenText(text));
    EXPECT_FALSE(LooksLikeAikenText(GiftText(kQuiz)));
}

} // namespace
} // namespace heartpost
