// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheckCommand.h"
#include "fakes/TempFolder.h"
#include "ui/words/FindingWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace heartpost::testing {
namespace {

using ::testing::HasSubstr;

// Runs the content check in-process on small quiz and settings files and compares its exit value
// and printed text. The fixture's run() passes the arguments on with this stub, which accepts
// every text as fitting its panel, so no finding here depends on text measurement. The two string
// streams are shared by all runs within a test, and each run starts by emptying them.
class EverythingFits : public PanelTextFit {
public:
    QuestionFit questionFit(const std::string&) const override { return QuestionFit::Whole; }
    bool answerFits(const std::string&) const override { return true; }
};

const std::string kFixture =
    std::string(HEARTPOST_SOURCE_DIR) + "/tests/content/fixtures/blank-lines-between-records.qtn";

// Each record is five lines: the question, the right answer and three wrong ones. The summary test
// expects the count 15, so the loop bound and that text change together.
std::string GoodQuiz()
{
    std::string bytes;
    for (int k = 1; k <= 15; ++k)
        bytes += "Question number " + std::to_string(k) + "\r\nRight\r\nWrong\r\nOther\r\nNone\r\n";
    return bytes;
}

class CheckCommandTest : public ::testing::Test {
protected:
    CheckExit run(std::vector<std::string> arguments)
    {
        // A test may call run() several times; without the reset, text from an earlier run could
        // satisfy a later check. Output must therefore be checked before the next run.
        out.str({});
        err.str({});
        return RunContentCheck(
            arguments, fit, [](const std::string&) { return true; },
            [](const Finding& finding) { return Worded(finding).toStdString(); }, out, err);
    }

    TempFolder folder;
    EverythingFits fit;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CheckCommandTest, CleanQuizPrintsOnlyItsSummaryAndExitsZero)
{
    const std::string quiz = folder.write("good.qtn", GoodQuiz());
    EXPECT_EQ(run({quiz}), CheckExit::Clean);
    EXPECT_EQ(out.str(), quiz + ": 15 questions to ask, no errors, no warnings\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommandTest, BlankLinesBetweenRecordsShowAsShiftedRecordsByLineAndExitOne)
{
    EXPECT_EQ(run({kFixture}), CheckExit::Errors);
    const std::string printed = out.str();
    EXPECT_THAT(printed, HasSubstr(kFixture + ":6: error: an empty line where question 2"));
    EXPECT_THAT(printed, HasSubstr(kFixture + ":7: warning: an answer to question 2 ends in"));
    EXPECT_THAT(printed, HasSubstr(kFixture + ":12: error: the right answer to question 3"));
    EXPECT_THAT(printed, HasSubstr(kFixture + ":13: warning: an answer to question 3"));
    EXPECT_THAT(printed, HasSubstr(kFixture + ":17: error: the file ends inside question 4"));
}

TEST_F(CheckCommandTest, ExitsOneWhenAnyFileHasAnErrorOrCannotBeOpened)
{
    const std::string good = folder.write("good.qtn", GoodQuiz());
    EXPECT_EQ(run({good, folder.file("missing.qtn")}), CheckExit::Errors);
    EXPECT_THAT(out.str(), HasSubstr(folder.file("missing.qtn") + ": error: cannot be opened"));
    // Warnings alone are no failure.
    EXPECT_EQ(run({folder.write("short.qtn", "Question one\r\nYes\r\nNo\r\n\r\n\r\n")}),
              CheckExit::Clean);
    EXPECT_THAT(out.str(), HasSubstr(":4: warning: wrong answer 2"));
}

TEST_F(CheckCommandTest, KindOptionHoldsForTheFilesAfterIt)
{
    // Read as a quiz, this single line ends before the first record is whole; read as settings, it
    // names a question file that was never created.
    const std::string settings = folder.write("my.txt", "quiz: nowhere.qtn\r\n");
    EXPECT_EQ(run({"--kind", "quiz", settings}), CheckExit::Errors);
    EXPECT_THAT(out.str(), HasSubstr("the file ends inside question 1"));
    EXPECT_EQ(run({"--kind=settings", settings}), CheckExit::Errors);
    EXPECT_THAT(out.str(), HasSubstr(settings + ":1: error: the question file \"nowhere.qtn\""));
    // Told by its content without the option.
    EXPECT_EQ(run({settings}), CheckExit::Errors);
    EXPECT_THAT(out.str(), HasSubstr("does not exist"));
}

TEST_F(CheckCommandTest, UsageErrorsExitTwo)
{
    // No file named, an unknown kind and an unknown option. a.qtn is never created either, yet the
    // bad arguments decide the result, not the missing file.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--kind", "poem", "a.qtn"}, {"--colour", "a.qtn"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(run(arguments), CheckExit::UsageError);
        EXPECT_THAT(err.str(), HasSubstr("usage: heartpost-check"));
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(run({"--help"}), CheckExit::Clean);
}

} // namespace
} // namespace heartpost::testing
