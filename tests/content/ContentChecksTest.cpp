// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentChecks.h"
#include "content/ByteSources.h"
#include "engine/GameSettings.h"
#include "fakes/TempFolder.h"
#include "tests/fakes/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// Measures by characters: a question of up to 40 fits the line, up to 80 fits in smaller type;
// an answer of up to 30 fits its button.
class CharacterCountFit : public PanelTextFit {
public:
    // The limits are inclusive: 40 is whole, 41 needs smaller type, 80 still fits in it and 81 is
    // cut. The size is in bytes, which equals characters only for ASCII text, so cases that test
    // the length use plain letters.
    QuestionFit questionFit(const std::string& question) const override
    {
        if (question.size() <= 40)
            return QuestionFit::Whole;
        return question.size() <= 80 ? QuestionFit::SmallerType : QuestionFit::Cut;
    }
    bool answerFits(const std::string& answer) const override { return answer.size() <= 30; }
};

// The default answers differ from one another and stay well under 30 characters, so a case that
// sets one field gets findings for that field alone. Each record takes exactly five lines, and the
// expected line numbers rest on that.
std::string Record(const std::string& question, const std::string& right = "Right answer",
                   const std::string& wrong1 = "Wrong one", const std::string& wrong2 = "Wrong two",
                   const std::string& wrong3 = "Wrong three")
{
    return question + "\r\n" + right + "\r\n" + wrong1 + "\r\n" + wrong2 + "\r\n" + wrong3 + "\r\n";
}

// Fifteen good records, so that a case's own record is the only one with findings.
std::string GoodRecords(int count = 15)
{
    std::string bytes;
    for (int k = 1; k <= count; ++k)
        bytes += Record("Good question number " + std::to_string(k));
    return bytes;
}

// What a finding must be: its line, severity and kind, and where given the question it is
// about, the number it tells and the text it quotes.
struct Expected {
    // Lines count from 1; 0 marks a finding about the file as a whole, such as too few questions.
    int line;
    Severity severity;
    FindingKind kind;
    int question = 0; // 0: not checked
    // The mark is -1 and not 0 because 0 is a real number to expect, as in FileEndsInsideQuestion.
    int number = -1;  // -1: not checked
    const char* quoted = nullptr;
};

using K = FindingKind;

// Writes one line for each finding, with the kind as its enum number, to be read beside a failed
// comparison.
std::string Described(const std::vector<Finding>& findings)
{
    std::string all;
    for (const Finding& f : findings)
        all += std::to_string(f.line) + (f.severity == Severity::Error ? " error " : " warning ") +
               std::to_string(static_cast<int>(f.kind)) + " q" + std::to_string(f.question) + " n" +
               std::to_string(f.number) + " \"" + f.quoted + "\"\n";
    return all;
}

// Compares by position, so the order of the findings is part of what is tested.
void ExpectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expected)
{
    SCOPED_TRACE(Described(found));
    // The sizes must agree before the loop indexes both lists. The assertion leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].line, expected[i].line) << i;
        EXPECT_EQ(found[i].severity, expected[i].severity) << i;
        EXPECT_EQ(found[i].kind, expected[i].kind) << i;
        // The optional fields are compared only where a case sets them, so a table row can stay
        // short and name just what matters to it.
        if (expected[i].question != 0) {
            EXPECT_EQ(found[i].question, expected[i].question) << i;
        }
        if (expected[i].number != -1) {
            EXPECT_EQ(found[i].number, expected[i].number) << i;
        }
        if (expected[i].quoted) {
            EXPECT_EQ(found[i].quoted, expected[i].quoted) << i;
        }
    }
}

struct QuestionCase {
    const char* name;
    // The whole file, byte for byte, so a case can hold any encoding. The UTF-16 cases pass their
    // length, 14 and 20, because a string made from the bare literal would end at its first NUL.
    std::string bytes;
    std::vector<Expected> findings;
};

// GoogleTest finds this by the argument's type, so it must stay in the type's namespace. Without
// it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const QuestionCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
// The first line of the record after the fifteen good ones.
constexpr int kCase = 15 * 5 + 1;

// GoogleTest builds a new fixture for each case, so no case sees a file that another one wrote.
class QuestionChecksTest : public ::testing::TestWithParam<QuestionCase> {
protected:
    TempFolder folder;
    CharacterCountFit fit;
};

TEST_P(QuestionChecksTest, FindsWhatTheGameWouldDoWithTheFile)
{
    const QuestionCase& c = GetParam();
    // The last turn choice is the longest game the bank has to serve: 15 questions pass with it,
    // while 3 give the FewQuestions warning.
    const CheckedFile checked =
        CheckQuestionFile(folder.write("quiz.qtn", c.bytes), {&fit, kTurnChoices.back()});
    ASSERT_TRUE(checked.opened);
    ExpectFindings(checked.findings, c.findings);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuestionChecksTest,
    ::testing::Values(
        QuestionCase{"Clean", GoodRecords(), {}},
        // Blank lines at the end load as one more empty record, which does no harm.
        QuestionCase{"TrailingBlankLinesAreHarmless", GoodRecords() + "\r\n\r\n", {}},
        QuestionCase{"ShortQuestion",
                     GoodRecords() + Record("Why?"),
                     {{kCase, E, K::QuestionTooShort, 16, -1, "Why?"}}},
        QuestionCase{"FiveCharactersInUtf8AreEnough",
                     GoodRecords() + Record("\xC3\x9Cn\xC3\xAF\x63\xC3\xB6"),
                     {}},
        QuestionCase{"EmptyRightAnswer",
                     GoodRecords() + Record("Which colour is the sky?", ""),
                     {{kCase + 1, E, K::EmptyRightAnswer, 16}}},
        QuestionCase{
            "EmptyWrongAnswerHidesItsButton",
            GoodRecords() + Record("Is the sun a star?", "Yes", "No", "", ""),
            {{kCase + 3, W, K::EmptyWrongAnswer, 16}, {kCase + 4, W, K::EmptyWrongAnswer, 16}}},
        QuestionCase{"WrongAnswerSameAsRight",
                     GoodRecords() + Record("What is two and two?", "Four", "Five", "Four"),
                     {{kCase + 3, E, K::WrongAnswerIsRight, 16}}},
        QuestionCase{"AnswersAlikeButForCaseAndSpaces",
                     GoodRecords() + Record("What is two and two?", "Four", "Five", " five "),
                     {{kCase + 3, W, K::WrongAnswerLooksLikeWrong, 16, 1}}},
        QuestionCase{"DuplicateQuestion",
                     GoodRecords() + Record("Good question number 3"),
                     {{kCase, W, K::SameQuestionAs, 16, 11}}},
        QuestionCase{"QuestionInSmallerType",
                     GoodRecords() + Record(std::string(50, 'q')),
                     {{kCase, W, K::QuestionInSmallerType, 16}}},
        QuestionCase{"QuestionCut",
                     GoodRecords() + Record(std::string(90, 'q')),
                     {{kCase, E, K::QuestionCut, 16}}},
        QuestionCase{"AnswerCut",
                     GoodRecords() + Record("Long answer?", std::string(31, 'a')),
                     {{kCase + 1, E, K::AnswerCut, 16, -1, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}},
        // The way a new teacher types it: a blank line between records.
        QuestionCase{"BlankLineBetweenRecords",
                     GoodRecords() + "\r\n" +
                         Record("How many legs does a spider have?", "Eight", "Six", "Ten", "Four"),
                     {{kCase, E, K::EmptyLineForQuestion, 16},
                      {kCase + 1, W, K::AnswerLikeAQuestion, 16},
                      {kCase + 1, E, K::AnswerCut, 16},
                      {kCase + 5, E, K::QuestionTooShort, 17, -1, "Four"},
                      {kCase + 5, E, K::FileEndsInsideQuestion, 17, 0}}},
        QuestionCase{
            "PastTheHundredth", GoodRecords(102), {{501, E, K::PastTheHundredthQuestion, 0, 2}}},
        QuestionCase{
            "FewerQuestionsThanALongGame", GoodRecords(3), {{0, W, K::FewQuestions, 0, 3}}},
        QuestionCase{"NoQuestionToAsk",
                     Record("Hi"),
                     {{0, E, K::NoQuestionToAsk}, {1, E, K::QuestionTooShort, 1, -1, "Hi"}}},
        QuestionCase{"NeitherUtf8NorWindows1252",
                     GoodRecords() + Record("Caf\x81 question"),
                     {{kCase, E, K::NeitherUtf8NorWindows1252, 16}}},
        QuestionCase{"Windows1252IsFine", GoodRecords() + Record("Caf\xE9 cr\xE8me question"), {}},
        QuestionCase{"Utf16ByItsByteOrderMark",
                     std::string("\xFF\xFEQ\0u\0i\0z\0\r\0\n\0", 14),
                     {{1, E, K::Utf16Text}}},
        QuestionCase{"Utf16WithoutAByteOrderMark",
                     std::string("Q\0u\0i\0z\0z\0\r\0\n\0R\0\r\0\n\0", 20),
                     {{1, E, K::Utf16Text}}}),
    ByCaseName());

// Reads the same bytes with ReadQuestionRecords and with LoadData and compares the records, then
// checks the text written back. The checks are only of use if they cut a file into records just
// where the game does.
TEST(QuestionRecordsTest, CutTheFileAsTheGameLoadsItAndWriteItBackLineForLine)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        // PrintToString shows the line end as an escape, which would be invisible in the trace if
        // printed as it is.
        SCOPED_TRACE(::testing::PrintToString(end));
        std::string bytes;
        for (int k = 1; k <= 103; ++k)
            for (const char* line : {"Q", "a", "b", "c", "d"})
                bytes += std::string(line) + std::to_string(k) + end;
        // Record 104 has two of its five lines, and the last has no line end.
        bytes += std::string("Cut short") + end + "right";
        // With CR LF the first seven bytes are Q1, CR, LF, a1, CR, so the first read already ends
        // between a CR and its LF.
        TextLines file(BytesInChunks(bytes, 7));
        const QuestionRecords read = ReadQuestionRecords(file);
        ASSERT_TRUE(read.opened);
        EXPECT_FALSE(read.readFailed);
        // The records past the hundredth are kept here, 103 whole ones and the cut one, while
        // LoadData below stops at 100.
        ASSERT_EQ(read.records.size(), 104u);

        QuestionBank bank;
        int16_t count = 0;
        // The first source has been read to its end, so the loader needs a new one over the same
        // bytes.
        TextLines again(BytesInChunks(bytes, 7));
        LoadData(again, bank, count);
        ASSERT_EQ(count, 100);
        ASSERT_EQ(bank.size(), 100u);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(read.records[k].lines, bank[k].lines);
        EXPECT_EQ(read.records.back().linesInFile, 2);

        std::string crlf = bytes;
        // Text that has CR LF already must skip this step: replacing its CR by CR LF would leave
        // the old LF behind as an extra line end.
        if (std::string(end) != "\r\n") {
            crlf.clear();
            for (const char c : bytes)
                crlf += c == end[0] ? std::string("\r\n") : std::string(1, c);
        }
        // The writer uses CR LF whatever the source had. It also ends the last line, hence the
        // extra pair, but adds no empty lines for the three that the cut record lacks.
        EXPECT_EQ(QuestionFileText(read.records), crlf + "\r\n");
    }
}

// A single byte is not even taken as a question cut short, unlike the two lines left over in the
// test above.
TEST(QuestionRecordsTest, FileOfOneByteHoldsNoRecord)
{
    TextLines file(BytesInChunks("Q", 4));
    EXPECT_TRUE(ReadQuestionRecords(file).records.empty());
}

// Serves both the settings cases and the picture list cases, which differ only in the check they
// call.
struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<Expected> findings;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Pictures named "good*" can be read; "broken.png" exists but cannot.
class NamedFileChecksTest : public ::testing::TestWithParam<FileCase> {
protected:
    // Runs before each case. The cases name these files without a folder, so the file under test
    // must be written into this same folder for the names to be found.
    void SetUp() override
    {
        folder.write("good.png", "picture");
        folder.write("good2.bmp", "picture");
        folder.write("broken.png", "not a picture");
        folder.write("quiz.qtn", GoodRecords());
        folder.write("pics.lst", "good.png\r\n");
    }
    static void Expect(const CheckedFile& checked, const std::vector<Expected>& expected)
    {
        ASSERT_TRUE(checked.opened);
        ExpectFindings(checked.findings, expected);
    }

    TempFolder folder;
    const PictureReadable readable = [](const std::string& path) {
        // A search by rfind from position 0 can match only at the start, so this asks whether the
        // name begins with "good". The result is false for broken.png and for a file that is not
        // there, so the checks must tell unreadable from missing by themselves.
        return std::filesystem::path(path).filename().string().rfind("good", 0) == 0 &&
               std::filesystem::exists(path);
    };
};

using SettingsChecksTest = NamedFileChecksTest;

TEST_P(SettingsChecksTest, FindsWhatTheGameWouldDoWithTheFile)
{
    // The file is written beside those from SetUp, where the names in it are looked up.
    Expect(CheckSettingsFile(folder.write("hpt.ini", GetParam().bytes), readable),
           GetParam().findings);
}

// For a key that is not known, the finding quotes the one probably meant: "Quiz:" leads to "quiz:"
// and "title:" to "gametitle:". MissingLogoStopsTheRest names two files that do not exist but
// expects one finding, as nothing after a bad logo is reported. A single space before a key is
// already an error, not a warning.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsChecksTest,
    ::testing::Values(
        FileCase{"Clean",
                 "A comment line\r\ngametitle: Spring Quiz\r\nquiz: quiz.qtn\r\n"
                 "piclist: pics.lst\r\nabout: Made for class 3\r\nlogo: good.png\r\n",
                 {}},
        FileCase{"KeyInCapitals", "Quiz: quiz.qtn\r\n", {{1, W, K::NoKnownKey, 0, -1, "quiz:"}}},
        FileCase{
            "GuessedKey", "title: Spring Quiz\r\n", {{1, W, K::NoKnownKey, 0, -1, "gametitle:"}}},
        FileCase{"MissingQuestionFile",
                 "quiz: nowhere.qtn\r\n",
                 {{1, E, K::QuizMissing, 0, -1, "nowhere.qtn"}}},
        FileCase{"MissingList",
                 "piclist: nowhere.lst\r\n",
                 {{1, E, K::PictureListMissing, 0, -1, "nowhere.lst"}}},
        FileCase{"MissingLogoStopsTheRest",
                 "logo: nowhere.png\r\nquiz: nowhere.qtn\r\n",
                 {{1, E, K::LogoMissing, 0, -1, "nowhere.png"}}},
        FileCase{"UnreadableLogo",
                 "logo: broken.png\r\n",
                 {{1, E, K::LogoUnreadable, 0, -1, "broken.png"}}},
        // "quiz:" is tested before "about:", so this line names a question file.
        FileCase{"KeyInsideAnotherLinesText",
                 "about: Take the quiz: it is fun\r\n",
                 {{1, E, K::KeyInsideLine, 0, -1, "quiz:"}}},
        FileCase{
            "KeyAfterASpace", " quiz: quiz.qtn\r\n", {{1, E, K::KeyInsideLine, 0, -1, "quiz:"}}}),
    ByCaseName());

TEST(SettingsChecks, ASettingsFileNamedWithoutAFolderFindsItsFilesInTheCurrentOne)
{
    // As heartpost-check is run in a game's folder: "heartpost-check hpt.ini".
    TempFolder folder(true);
    folder.write("quiz.qtn", GoodRecords());
    folder.write("pics.lst", "good.png\r\n");
    folder.write("good.png", "picture");
    folder.write("hpt.ini", "quiz: quiz.qtn\r\npiclist: pics.lst\r\nlogo: good.png\r\n");
    // Records each path handed to the picture check, so the test can see how the folder was put
    // together with the name.
    std::vector<std::string> asked;
    const CheckedFile checked = CheckSettingsFile("hpt.ini", [&](const std::string& path) {
        asked.push_back(path);
        return std::filesystem::exists(path);
    });
    ASSERT_TRUE(checked.opened);
    EXPECT_EQ(checked.findings, std::vector<Finding>{}) << Described(checked.findings);
    // A bare file name stands for the folder "./". The single entry also shows that only the logo
    // is tried: pics.lst names good.png too, but its pictures are not asked for when the settings
    // are checked.
    EXPECT_EQ(asked, std::vector<std::string>{"./good.png"});
}

using TreasureListChecksTest = NamedFileChecksTest;

std::string Lines(const std::string& line, int count)
{
    return Repeated(line + "\r\n", static_cast<std::size_t>(count));
}

TEST_P(TreasureListChecksTest, FindsWhatTheGameWouldDoWithTheList)
{
    // The case's list takes the place of the one-line pics.lst from SetUp.
    Expect(CheckTreasureList(folder.write("pics.lst", GetParam().bytes), readable),
           GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TreasureListChecksTest,
    ::testing::Values(
        FileCase{"ThirtyPictures", Lines("good.png", 30), {}},
        FileCase{"TwentyNineAreAllABoardUses", Lines("good2.bmp", 29), {}},
        FileCase{"FewerThanABoardUses", Lines("good.png", 10), {{0, W, K::FewPictures, 0, 10}}},
        FileCase{"MoreThanThirty", Lines("good.png", 32), {{31, W, K::PastTheThirtiethLine}}},
        FileCase{"EmptyLine",
                 Lines("good.png", 2) + "\r\n" + Lines("good.png", 27),
                 {{3, W, K::EmptyPictureLine, 0, 3}}},
        // The first bad line is where the load stops; a later one is only named.
        FileCase{"MissingAndUnreadablePictures",
                 Lines("good.png", 4) + "nowhere.png\r\n" + Lines("good.png", 5) +
                     "broken.png\r\n" + Lines("good.png", 19),
                 {{5, E, K::PictureMissing, 0, 5, "nowhere.png"},
                  {11, E, K::PictureUnreadable, 0, 0, "broken.png"}}}),
    ByCaseName());

// A known ending decides whatever its case and whatever the file holds: Quiz.QTN is a question
// file despite its odd text, and empty files are told by name alone. Without such an ending, a
// line with a settings key means settings, even after a comment line, and lines that are picture
// names mean a list. Text that is neither counts as questions.
TEST(ContentKindTest, ToldByNameThenByWhatTheFileHolds)
{
    TempFolder folder;
    EXPECT_EQ(ContentKindOf(folder.write("Quiz.QTN", "lst: x")), ContentKind::Questions);
    EXPECT_EQ(ContentKindOf(folder.write("old.dat", "")), ContentKind::Questions);
    EXPECT_EQ(ContentKindOf(folder.write("HPT.INI", "")), ContentKind::Settings);
    EXPECT_EQ(ContentKindOf(folder.write("pics.LST", "")), ContentKind::TreasureList);
    EXPECT_EQ(ContentKindOf(folder.write("settings", "# mine\r\nquiz: a.qtn\r\n")),
              ContentKind::Settings);
    EXPECT_EQ(ContentKindOf(folder.write("pictures", "a.png\r\nB.JPG\r\n")),
              ContentKind::TreasureList);
    EXPECT_EQ(ContentKindOf(folder.write("questions", Record("What is it?"))),
              ContentKind::Questions);
}

} // namespace
} // namespace heartpost::testing
