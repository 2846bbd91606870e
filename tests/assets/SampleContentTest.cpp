// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentChecks.h"
#include "content/QuestionFile.h"
#include "content/Utf8.h"
#include "engine/GameSettings.h"
#include "ui/look/AnswerPanelFit.h"
#include "ui/words/FindingWords.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSizeF>
#include <QString>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

const std::string kSourceDir = HEARTPOST_SOURCE_DIR;
// The quizzes that come with the game: the first one for older players, the second for
// children of about seven to ten.
const std::vector<std::string> kSampleQuizzes = {kSourceDir + "/assets/content/Hpt.qtn",
                                                 kSourceDir + "/assets/content/Kids.qtn"};

// The sample fills the bank, and every question offers all four answers.
constexpr int kSampleQuestions = 100;
constexpr int kSampleLines = kSampleQuestions * kLinesPerQuestion;
constexpr std::size_t kShortestAskedQuestion = 5;

// The answer panel's face and sizes: a bold 9.75-point sans at 96 dots per inch, in a question
// label and answer buttons 6375 twips wide. The label puts a line break before the question
// and has room for two lines, so a question that wraps loses its end.
const QString kPanelFamily = QStringLiteral("Liberation Sans");
constexpr int kPanelPixelSize = 13;
constexpr int kPanelWidth = 6375 / 15;
// A little air on each side, so that no text touches an edge; the buttons also have a
// 2-pixel border.
constexpr int kAir = 4;
constexpr int kQuestionTextWidth = kPanelWidth - 2 * kAir;
constexpr int kAnswerTextWidth = kPanelWidth - 2 * 2 - 2 * kAir;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct LoadedQuiz {
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>();
    int16_t questionCount = 0;
};

LoadedQuiz LoadSampleQuiz(const std::string& path)
{
    LoadedQuiz quiz;
    LoadData(path, *quiz.bank, quiz.questionCount);
    return quiz;
}

class SampleQuiz : public ::testing::TestWithParam<std::string> {};

std::string QuizName(const ::testing::TestParamInfo<std::string>& info)
{
    const std::string name = info.param.substr(info.param.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

TEST_P(SampleQuiz, LoadsAHundredAskableQuestionsEachWithFourDifferentAnswers)
{
    const LoadedQuiz quiz = LoadSampleQuiz(GetParam());
    ASSERT_EQ(quiz.questionCount, kSampleQuestions);

    std::set<std::string> questions;
    for (int k = 0; k < quiz.questionCount; ++k) {
        const std::string& question = quiz.bank->at(k).question();
        SCOPED_TRACE("question " + std::to_string(k + 1) + ": " + question);
        EXPECT_GE(CharacterCount(question), kShortestAskedQuestion);
        EXPECT_TRUE(questions.insert(question).second) << "asked twice";
        // A wrong answer equal to the right one would be judged right too, and an empty one
        // hides its button.
        std::set<std::string> answers;
        for (int a = 0; a < kAnswersPerQuestion; ++a) {
            EXPECT_FALSE(quiz.bank->at(k).answer(a).empty()) << "answer " << a + 1;
            answers.insert(quiz.bank->at(k).answer(a));
        }
        EXPECT_EQ(answers.size(), 4u) << "two answers alike";
    }
}

// A stray blank line would shift every later record by one, turning answers into questions.
TEST_P(SampleQuiz, EveryLineIsUtf8TextEndedByCrLfWithNoBlankLine)
{
    const std::string bytes = ReadBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line has no CR LF";

    int lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " has no CR LF";
        const std::string line = bytes.substr(start, end - start);
        ++lines;
        SCOPED_TRACE("line " + std::to_string(lines) + ": " + line);
        EXPECT_FALSE(line.empty()) << "blank line";
        // The names keep their accents, so the file is UTF-8; no control character is there.
        EXPECT_TRUE(IsValidUtf8(line)) << "not UTF-8";
        for (const char c : line)
            EXPECT_FALSE(c >= 0 && c < ' ') << "control character: byte " << int(c);
        start = end + 2;
    }
    EXPECT_EQ(lines, kSampleLines);
}

TEST_P(SampleQuiz, EachQuestionFitsOneLineOfTheLabelAndEachAnswerItsButton)
{
    QFont font(kPanelFamily);
    font.setPixelSize(kPanelPixelSize);
    font.setBold(true);
    if (QFontInfo(font).family() != kPanelFamily)
        GTEST_SKIP() << "the panel's face is not installed, so its widths cannot be measured";
    const QFontMetrics metrics(font);

    const LoadedQuiz quiz = LoadSampleQuiz(GetParam());
    ASSERT_EQ(quiz.questionCount, kSampleQuestions);
    for (int k = 0; k < quiz.questionCount; ++k) {
        const std::string& question = quiz.bank->at(k).question();
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(question)), kQuestionTextWidth)
            << question;
        for (int a = 0; a < kAnswersPerQuestion; ++a) {
            const std::string& answer = quiz.bank->at(k).answer(a);
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(answer)), kAnswerTextWidth)
                << question << " / " << answer;
        }
    }
}

// What a teacher's quiz is held to, the bundled ones are too: the content checks, measuring
// in the game's own fonts, find nothing.
TEST_P(SampleQuiz, ContentChecksFindNothing)
{
    const AnswerPanelFit fit;
    const CheckedFile checked = CheckQuestionFile(GetParam(), {&fit, kTurnChoices.back()});
    ASSERT_TRUE(checked.opened);
    EXPECT_EQ(checked.count, kSampleQuestions);
    for (const Finding& finding : checked.findings)
        ADD_FAILURE() << "line " << finding.line << ": " << Worded(finding).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bundled, SampleQuiz, ::testing::ValuesIn(kSampleQuizzes), QuizName);

} // namespace
} // namespace heartpost::testing
