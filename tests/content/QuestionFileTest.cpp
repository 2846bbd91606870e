// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/QuestionFile.h"
#include "content/ByteSources.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// The question and four answers of question j (from 1), as loaded.
std::vector<std::string> Record(const QuestionBank& bank, int j)
{
    // Question 1 sits at index 0. The checked `at` throws when the bank holds fewer records than a
    // test expects, so a short bank fails that test instead of reading past the end.
    const auto& lines = bank.at(static_cast<std::size_t>(j - 1)).lines;
    return {lines.begin(), lines.end()};
}

// The last line gets its end mark too, so {"a", "b"} becomes "a\r\nb\r\n", and an empty string in
// the list becomes a blank line.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

// Each line carries its record's number, so a check can tell which record a loaded line came from:
// record 2 is "Question 2", "right 2" and three times "wrong 2".
std::string FullRecords(int count)
{
    std::string bytes;
    for (int r = 1; r <= count; ++r) {
        const std::string n = std::to_string(r);
        bytes += Lines({"Question " + n, "right " + n, "wrong " + n, "wrong " + n, "wrong " + n});
    }
    return bytes;
}

class QuestionFileTest : public ::testing::Test {
protected:
    // Bank and count carry over from one call to the next within a test; the tests that load twice
    // depend on that.
    int16_t load(const std::string& bytes)
    {
        LoadData(folder.write("quiz.qtn", bytes), bank, count);
        return count;
    }

    TempFolder folder;
    QuestionBank bank;
    int16_t count = 42; // what an earlier load left
};

// Twelve lines are 5 + 5 + 2, so the third question has its text and right answer, and its three
// missing lines must come out empty.
TEST_F(QuestionFileTest, TwelveLinesLoadTwoFullQuestionsAndOneCutShort)
{
    for (const char* end : {"\r\n", "\r", "\n"}) {
        // PrintToString shows the line end as an escape; the raw characters would be invisible in
        // a failure message.
        SCOPED_TRACE(::testing::PrintToString(end));
        EXPECT_EQ(load(Lines({"Q one", "a1", "b1", "c1", "d1", "Q two", "a2", "b2", "c2", "d2",
                              "Q three", "a3"},
                             end)),
                  3);
        EXPECT_EQ(Record(bank, 1), (std::vector<std::string>{"Q one", "a1", "b1", "c1", "d1"}));
        EXPECT_EQ(Record(bank, 2), (std::vector<std::string>{"Q two", "a2", "b2", "c2", "d2"}));
        EXPECT_EQ(Record(bank, 3), (std::vector<std::string>{"Q three", "a3", "", "", ""}));
    }
}

TEST_F(QuestionFileTest, OneFullRecordIsOneQuestionWithItsSecondLineRight)
{
    EXPECT_EQ(load("What is red?\r\nA heart\r\nA lake\r\nGrass\r\nSnow\r\n"), 1);
    EXPECT_EQ(bank.at(0).rightAnswer(), "A heart");
}

TEST_F(QuestionFileTest, FilesShorterThanTwoBytesHoldNoQuestion)
{
    for (const char* bytes : {"", "x", "\r"}) {
        SCOPED_TRACE(bytes);
        // Without this reset, the 0 from the pass before could hide a load that leaves the count
        // alone.
        count = 42;
        EXPECT_EQ(load(bytes), 0);
    }
}

TEST_F(QuestionFileTest, TwoLettersWithoutALineEndAreOneQuestionWithoutAnswers)
{
    EXPECT_EQ(load("ab"), 1);
    EXPECT_EQ(Record(bank, 1), (std::vector<std::string>{"ab", "", "", "", ""}));
}

// FullRecords(2) already ends its tenth line, so the extra line end makes an eleventh, blank line,
// which starts record 3.
TEST_F(QuestionFileTest, ABlankLineAfterTheLastRecordIsOneMoreEmptyQuestion)
{
    EXPECT_EQ(load(FullRecords(2) + "\r\n"), 3);
    EXPECT_EQ(Record(bank, 3), (std::vector<std::string>{"", "", "", "", ""}));
}

TEST_F(QuestionFileTest, SpacesAtEitherEndStayPartOfTheText)
{
    load(Lines({"  Which?  ", " yes", "no ", "", "  "}));
    EXPECT_EQ(Record(bank, 1), (std::vector<std::string>{"  Which?  ", " yes", "no ", "", "  "}));
}

TEST_F(QuestionFileTest, ACutLastRecordEmptiesTheAnswersAnEarlierLoadLeftThere)
{
    // The second load has 5 + 3 lines. Its record 2 ends after "wrong", where this first load left
    // "wrong 2" in the last two places.
    load(FullRecords(3));
    EXPECT_EQ(load(FullRecords(1) + Lines({"Short one", "right", "wrong"})), 2);
    EXPECT_EQ(Record(bank, 2), (std::vector<std::string>{"Short one", "right", "wrong", "", ""}));
    // Beyond the new count nothing is touched.
    EXPECT_EQ(Record(bank, 3)[0], "Question 3");
}

TEST_F(QuestionFileTest, ReadsAtMostOneHundredRecords)
{
    // One record more than the limit makes room for a marker at index 100, which shows a write
    // beyond the hundredth record.
    bank.resize(101);
    bank[100].lines[0] = "untouched";
    EXPECT_EQ(load(FullRecords(505)), 100);
    EXPECT_EQ(Record(bank, 100)[0], "Question 100");
    EXPECT_EQ(bank[100].question(), "untouched");
}

TEST_F(QuestionFileTest, AnEndlessFileStopsAfterOneHundredRecords)
{
    // The counter is shared so that the test can still read it after the byte source has gone into
    // the reader.
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("Is this the end?\r\nno\r\nyes\r\nmaybe\r\nnever\r\n", served));
    LoadData(file, bank, count);
    EXPECT_EQ(count, 100);
    // One record takes 41 bytes, so a hundred take 4100; the larger bound leaves room for reading
    // ahead in blocks.
    EXPECT_LT(*served, 64u * 1024u);
}

TEST_F(QuestionFileTest, AFileOfOneEndlessLineIsReadOnlyAsFarAsTheScanLimit)
{
    // The repeated text has no line end, so only the scan limit can stop the reading.
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("a very long question ", served));
    LoadData(file, bank, count);
    EXPECT_LE(*served, kMaxScannedLineBytes + 64 * 1024);
}

TEST_F(QuestionFileTest, AFileThatCannotBeOpenedChangesNothing)
{
    load(FullRecords(2));
    // A folder with a quiz file's name exists on disk but is no file to read, unlike the missing
    // paths beside it.
    std::filesystem::create_directory(folder.path() / "folder.qtn");
    for (const std::string& path : {folder.file("missing.qtn"), folder.file("folder.qtn"),
                                    folder.file("no/such/quiz.qtn"), std::string()}) {
        SCOPED_TRACE(path);
        LoadData(path, bank, count);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(Record(bank, 2)[0], "Question 2");
    }
}

TEST_F(QuestionFileTest, AReadErrorKeepsTheLinesReadButNotTheNewCount)
{
    TextLines file(BytesThenReadError(FullRecords(2) + "Question 3\r\nright"));
    LoadData(file, bank, count);
    // The 42 is the fixture's starting value. Lines go into the bank as they are read, while the
    // count is set only when the reading ends without an error.
    EXPECT_EQ(count, 42);
    EXPECT_EQ(Record(bank, 2)[4], "wrong 2");
    EXPECT_EQ(Record(bank, 3)[0], "Question 3");
}

} // namespace
} // namespace heartpost::testing
