// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets laid out as teachers lay them out import with the right answers.
#include "content/SheetLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace heartpost {

// Has to stay in the namespace of SheetNote for GoogleTest to find it.
void PrintTo(const SheetNote& note, std::ostream* out)
{
    *out << "row " << note.row << " kind " << static_cast<int>(note.kind);
}

namespace {

using Lines = std::array<std::string, kLinesPerQuestion>;
using C = SheetColumn;

// The layout holds the header flag and one role for each column. Expected records have the right
// answer directly after the question, wherever the sheet had it.
struct SheetCase {
    const char* name;
    std::string csv;
    SheetLayout layout;
    std::vector<Lines> records;
    std::vector<SheetNote> notes;
};

void PrintTo(const SheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class TeachersSheet : public ::testing::TestWithParam<SheetCase> {};

// The import uses the guessed layout, not the expected one, so a wrong guess also spoils the
// records. Checking the layout first shows which of the two steps went wrong.
TEST_P(TeachersSheet, IsGuessedAndImportedWithItsRightAnswers)
{
    const std::vector<SpreadsheetRow> rows = ReadSpreadsheetText(GetParam().csv, ',');
    const SheetLayout layout = GuessSheetLayout(rows);
    EXPECT_EQ(layout.headerRow, GetParam().layout.headerRow);
    EXPECT_EQ(layout.columns, GetParam().layout.columns);
    const SheetImport sheet = RecordsFromSheet(rows, layout);
    std::vector<Lines> records;
    for (const QuestionRecord& record : sheet.records)
        records.push_back(record.lines);
    EXPECT_EQ(records, GetParam().records);
    EXPECT_EQ(sheet.notes, GetParam().notes);
}

// A key may be a letter in either case, a number from 1 or the answer's own text. B in the first
// row picks 5, the second answer, and the others follow in sheet order: 10, 20, 2. The key 2 picks
// Regen. "Gefrorenes Wasser" matches despite its capital, and the record keeps the spelling of the
// answer column. Without a header, the D in row 2 points to an empty cell, so that row gives a
// note and no record, while row 3 is still imported. With no key column, the first answer column
// is the right one, and columns beyond the answers are ignored.
INSTANTIATE_TEST_SUITE_P(
    Sheets, TeachersSheet,
    ::testing::Values(
        SheetCase{
            "LetteredAnswersWithACorrectColumn",
            "Question,A,B,C,D,Correct\n"
            "What is half of 10?,10,5,20,2,B\n"
            "What is 1 - 1/3?,1/2,1/3,2/3,3/4,c\n",
            {true, {C::Question, C::Answer, C::Answer, C::Answer, C::Answer, C::RightAnswerKey}},
            {{"What is half of 10?", "5", "10", "20", "2"},
             {"What is 1 - 1/3?", "2/3", "1/2", "1/3", "3/4"}},
            {}},
        SheetCase{
            "LettersInTheLastColumnWithoutAHeader",
            "What is half of 10?,10,5,20,2,B\n"
            "Which is a fraction?,7,1/2,9,,D\n"
            "Which is more than 5?,2,3,8,4,C\n",
            {false, {C::Question, C::Answer, C::Answer, C::Answer, C::Answer, C::RightAnswerKey}},
            {{"What is half of 10?", "5", "10", "20", "2"},
             {"Which is more than 5?", "8", "2", "3", "4"}},
            {{2, SheetNoteKind::KeyNamesNoAnswer}}},
        SheetCase{"NumberAndTextKeys",
                  "Frage,Antwort 1,Antwort 2,Antwort 3,Richtig\n"
                  "Was fällt aus Wolken?,Sand,Regen,Laub,2\n"
                  "Was ist Eis?,Dampf,gefrorenes Wasser,Nebel,Gefrorenes Wasser\n",
                  {true, {C::Question, C::Answer, C::Answer, C::Answer, C::RightAnswerKey}},
                  {{"Was fällt aus Wolken?", "Regen", "Sand", "Laub", ""},
                   {"Was ist Eis?", "gefrorenes Wasser", "Dampf", "Nebel", ""}},
                  {}},
        SheetCase{
            "AHeaderAndAnExtraColumn",
            "Question,Right answer,Wrong answer 1,Wrong answer 2,Wrong answer 3,Topic\n"
            "What do we call water falling from clouds?,Rain,Snowman,Steam,Sand,water\n",
            {true, {C::Question, C::RightAnswer, C::Answer, C::Answer, C::Answer, C::Ignored}},
            {{"What do we call water falling from clouds?", "Rain", "Snowman", "Steam", "Sand"}},
            {}},
        // An unnamed right answer, then three wrong ones: all three are kept.
        SheetCase{"AnAnswerColumnThenThreeWrongOnes",
                  "Question,Answer,Wrong,Wrong,Wrong\n"
                  "How much is 1 + 1?,2,3,4,0\n",
                  {true, {C::Question, C::RightAnswer, C::Answer, C::Answer, C::Answer}},
                  {{"How much is 1 + 1?", "2", "3", "4", "0"}},
                  {}},
        SheetCase{
            "TheGamesOwnOrderWithoutAHeader",
            "Which planet is red?,Mars,Venus,Earth,Jupiter,extra\n",
            {false, {C::Question, C::RightAnswer, C::Answer, C::Answer, C::Answer, C::Ignored}},
            {{"Which planet is red?", "Mars", "Venus", "Earth", "Jupiter"}},
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The key has to be the same for the next sheet of the same shape, so it is built without the
// questions themselves. Header cells are trimmed, put in lower case and joined, which turns " A "
// into "a".
TEST(SheetLayout, ALayoutIsRememberedUnderItsHeadersOrItsWidth)
{
    const std::vector<SpreadsheetRow> rows = {{"Question", " A ", "Correct"}, {"Q?", "x", "A"}};
    EXPECT_EQ(SheetLayoutKey(rows, true), "question|a|correct");
    // The same rows without a header have no names to go by, so only the width of three cells is
    // left.
    EXPECT_EQ(SheetLayoutKey(rows, false), "3 columns");
}

} // namespace
} // namespace heartpost
