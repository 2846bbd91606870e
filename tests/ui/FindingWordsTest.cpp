// SPDX-License-Identifier: GPL-3.0-or-later
// What the content checks' findings say: the English of each kind, a wording in every
// catalogue, and a German session's question editor showing its findings in German.
#include "UiTestSupport.h"

#include "ui/windows/QuestionEditor.h"
#include "ui/words/FindingWords.h"
#include "ui/words/Translations.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTranslator>

#include <set>
#include <string>

namespace heartpost::testing {
namespace {

using K = FindingKind;

// Builds findings by hand and compares the sentence each one turns into with the expected wording.
// A table of expected sentences runs one test per row, and a further test makes sure that the
// table leaves out no kind. The catalogue tests look up the English source texts directly in each
// translation, while the last fixture has German in place before the game window exists and reads
// the findings off the editor's own widgets. Made() takes the fields in a fixed order and leaves
// the rest at zero or empty, which the wording may treat as a case of its own.
Finding Made(K kind, int question = 0, int answer = 0, int number = 0, int otherNumber = 0,
             std::string quoted = {}, std::string otherQuoted = {})
{
    Finding finding;
    finding.kind = kind;
    finding.question = question;
    finding.answer = answer;
    finding.number = number;
    finding.otherNumber = otherNumber;
    finding.quoted = std::move(quoted);
    finding.otherQuoted = std::move(otherQuoted);
    return finding;
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores; it differs from the kind's name where a kind has two rows, as
// with FewQuestions and FewQuestionsOne.
struct EnglishCase {
    const char* name;
    Finding finding;
    const char* english;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EnglishCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const EnglishCase& c, std::ostream* out)
{
    *out << c.name;
}

// The teacher's texts of every finding, byte for byte as the checker has always printed them.
const EnglishCase kEnglish[] = {
    {"EmptyLineForQuestion", Made(K::EmptyLineForQuestion, 16),
     "an empty line where question 16 should start: a blank line here shifts the records after "
     "it by one line, so answers become questions"},
    {"QuestionTooShort", Made(K::QuestionTooShort, 3, 0, 0, 0, "Hi"),
     "question 3 \"Hi\" is shorter than 5 characters, so the game never asks it"},
    {"SameQuestionAs", Made(K::SameQuestionAs, 16, 0, 11),
     "question 16 is the same as the question on line 11"},
    {"QuestionInSmallerType", Made(K::QuestionInSmallerType, 2),
     "question 2 is too long for the question line at the game's font and is shown in smaller "
     "type; shorten it"},
    {"QuestionCut", Made(K::QuestionCut, 2),
     "question 2 is too long to be read whole in the question line; shorten it"},
    {"FileEndsInsideQuestion", Made(K::FileEndsInsideQuestion, 17, 0, 1),
     "the file ends inside question 17: it has 1 of its 4 answer lines"},
    {"EmptyRightAnswer", Made(K::EmptyRightAnswer, 4),
     "the right answer to question 4 is empty, so it cannot be answered right; the game never "
     "asks it"},
    {"EmptyWrongAnswer", Made(K::EmptyWrongAnswer, 4, 2),
     "wrong answer 2 to question 4 is empty, so its button is hidden"},
    {"WrongAnswerIsRight", Made(K::WrongAnswerIsRight, 4, 3),
     "wrong answer 3 to question 4 is the right answer again, so it is judged right too"},
    {"WrongAnswerLooksRight", Made(K::WrongAnswerLooksRight, 4, 1),
     "wrong answer 1 to question 4 looks the same as the right answer"},
    {"WrongAnswerLooksLikeWrong", Made(K::WrongAnswerLooksLikeWrong, 4, 3, 1),
     "wrong answer 3 to question 4 looks the same as wrong answer 1"},
    {"AnswerLikeAQuestion", Made(K::AnswerLikeAQuestion, 5),
     "an answer to question 5 ends in \"?\" like a question: a blank or missing line before it "
     "may have shifted the records"},
    {"AnswerCut", Made(K::AnswerCut, 5, 0, 0, 0, "A very long answer"),
     "the answer \"A very long answer\" to question 5 is too long for its button and is cut off; "
     "shorten it"},
    {"ControlCharacter", Made(K::ControlCharacter, 6),
     "this line of question 6 holds a control character that shows as a box or nothing"},
    {"NeitherUtf8NorWindows1252", Made(K::NeitherUtf8NorWindows1252, 6),
     "this line of question 6 is neither UTF-8 nor Windows-1252 text, so some of its characters "
     "show wrong"},
    {"PastTheHundredthQuestion", Made(K::PastTheHundredthQuestion, 0, 0, 2),
     "the game reads only the first 100 questions; the 2 questions from here on are never asked"},
    {"PastTheHundredthQuestionOne", Made(K::PastTheHundredthQuestion, 0, 0, 1),
     "the game reads only the first 100 questions; the 1 question from here on are never asked"},
    {"NoQuestionToAsk", Made(K::NoQuestionToAsk),
     "the file holds no question the game can ask, so every game ends at once"},
    {"FewQuestions", Made(K::FewQuestions, 0, 0, 3, 15),
     "only 3 questions can be asked, so a game of 15 turns asks some of them again; 15 or more "
     "keep every game fresh"},
    {"FewQuestionsOne", Made(K::FewQuestions, 0, 0, 1, 15),
     "only 1 question can be asked, so a game of 15 turns asks some of them again; 15 or more "
     "keep every game fresh"},
    {"Utf16Text", Made(K::Utf16Text),
     "the file is UTF-16 text, which the game shows as boxes; save it again as UTF-8 (or "
     "\"Unicode (UTF-8)\" in the editor's save options)"},
    {"ReadFailed", Made(K::ReadFailed), "the file could not be read to its end"},
    {"NoKnownKey", Made(K::NoKnownKey, 0, 0, 0, 0, "quiz:", "logo:, quiz:"),
     "this line starts like a setting but holds no key the game knows, so it is taken as a "
     "comment; did you mean \"quiz:\"? The keys are logo:, quiz:, in small letters at the start "
     "of a line"},
    {"KeyInsideLine", Made(K::KeyInsideLine, 0, 0, 0, 0, "quiz:", "it is fun"),
     "the key \"quiz:\" is found inside this line, so the game takes the line as a \"quiz:\" line "
     "with the value \"it is fun\"; start the line with its own key, and keep other keys out of "
     "its text"},
    {"LogoNamesNothing", Made(K::LogoNamesNothing),
     "\"logo:\" names no picture, so the game shows no logo"},
    {"LogoUnreadable", Made(K::LogoUnreadable, 0, 0, 0, 0, "broken.png"),
     "the logo \"broken.png\" cannot be read as a picture, and the game stops reading its "
     "settings here: no line after this one and no picture list take effect; put \"logo:\" last"},
    {"LogoMissing", Made(K::LogoMissing, 0, 0, 0, 0, "nowhere.png"),
     "the logo \"nowhere.png\" does not exist, and the game stops reading its settings here: no "
     "line after this one and no picture list take effect; put \"logo:\" last"},
    {"QuizMissing", Made(K::QuizMissing, 0, 0, 0, 0, "nowhere.qtn"),
     "the question file \"nowhere.qtn\" does not exist"},
    {"PictureListMissing", Made(K::PictureListMissing, 0, 0, 0, 0, "nowhere.lst"),
     "the picture list \"nowhere.lst\" does not exist"},
    {"EmptyPictureLine", Made(K::EmptyPictureLine, 0, 0, 3),
     "an empty line gives picture 3 no picture: its mailbox looks empty but scores as a treasure"},
    {"PictureUnreadableStopsTheLoad", Made(K::PictureUnreadable, 0, 0, 5, 0, "broken.png"),
     "the picture \"broken.png\" cannot be read, and the list's load stops here: pictures 5 to 30 "
     "stay the built-in ones"},
    {"PictureUnreadable", Made(K::PictureUnreadable, 0, 0, 0, 0, "broken.png"),
     "the picture \"broken.png\" cannot be read"},
    {"PictureMissingStopsTheLoad", Made(K::PictureMissing, 0, 0, 5, 0, "nowhere.png"),
     "the picture \"nowhere.png\" does not exist, and the list's load stops here: pictures 5 to "
     "30 stay the built-in ones"},
    {"PictureMissing", Made(K::PictureMissing, 0, 0, 0, 0, "nowhere.png"),
     "the picture \"nowhere.png\" does not exist"},
    {"PastTheThirtiethLine", Made(K::PastTheThirtiethLine),
     "the game uses only the first 30 lines; the lines from here on are never read"},
    {"FewPictures", Made(K::FewPictures, 0, 0, 10, 29),
     "the list names 10 of the 29 pictures a board uses, so pictures 11 to 29 stay the built-in "
     "ones"},
};

// Some kinds change their sentence with a number. FewQuestions with 1 and 15 says "only 1
// question" in the singular and uses the 15 twice, for the turns and for the advice.
// PictureUnreadable with number 5 adds "pictures 5 to 30 stay the built-in ones", while number 0
// leaves that clause out.
class EnglishFinding : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishFinding, IsWordedByteForByte)
{
    // The comparison is exact, so a changed comma or quote mark fails; a deliberate rewording has
    // to change the table as well.
    EXPECT_EQ(Worded(GetParam().finding).toStdString(), GetParam().english);
}

// Names each test after its row, so a failure shows the finding and not just an index.
INSTANTIATE_TEST_SUITE_P(FindingWords, EnglishFinding, ::testing::ValuesIn(kEnglish),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindingWords, TheEnglishTableCoversEveryKind)
{
    // A set, because several kinds have two rows and must count once. A kind added to the checker
    // without a row in the table makes the sizes differ.
    std::set<FindingKind> covered;
    for (const EnglishCase& c : kEnglish)
        covered.insert(c.finding.kind);
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kFindingKinds));
}

TEST(FindingWords, AQuotedTextIsTheFilesOwnEvenWhereItLooksLikeAPlaceholder)
{
    // The quoted text holds "%2" and "%1" itself, and they must come out as written. Filling the
    // placeholders one after another could put the question number 7 inside the teacher's text.
    // The lone byte E9 is not valid UTF-8 but is é in Windows-1252, so the sentence must show
    // "café".
    EXPECT_EQ(Worded(Made(K::AnswerCut, 7, 0, 0, 0, "%2 of %1 caf\xE9")),
              QStringLiteral("the answer \"%2 of %1 café\" to question 7 is too long for its "
                             "button and is cut off; shorten it"));
}

// The parameter is the language code, which picks the catalogue and names the test.
class FindingCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(FindingCatalogue, WordsEveryKind)
{
    QTranslator catalogue;
    // The catalogue is loaded from the program's resources but not installed, so the lookups below
    // ask this language alone. Without it there is nothing to look up, hence the assert.
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/heartpost_%1.qm").arg(GetParam())));
    // Walks the kinds as the numbers 0 to kFindingKinds - 1, so the enumerators must run from 0
    // without gaps. A kind may have more than one source text, and each needs its own wording.
    for (int kind = 0; kind < kFindingKinds; ++kind)
        for (const char* english : SourcesOf(static_cast<FindingKind>(kind))) {
            SCOPED_TRACE(english);
            // QTranslator returns an empty string for a text it does not hold. In the running
            // program tr() would quietly fall back to English, so a missing wording would be easy
            // to overlook.
            EXPECT_FALSE(catalogue.translate(kFindingContext, english).isEmpty())
                << "finding kind " << kind << " has no wording in " << GetParam();
        }
}

// A new language has to be added here for its wordings to be checked.
INSTANTIATE_TEST_SUITE_P(FindingWords, FindingCatalogue, ::testing::Values("de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

// The question editor of a German session, opened from the game's menu on its twelve questions.
class GermanEditor : public GameWindowTest {
protected:
    void SetUp() override
    {
        // German must be in place before the base class builds the game window, because texts set
        // while a window is built keep the language of that moment.
        translations.emplace(QLocale(QStringLiteral("de_DE")));
        GameWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the window goes first, so it never outlives the translations it
        // was built with.
        GameWindowTest::TearDown();
        translations.reset();
    }
    // Optional so that SetUp() and TearDown() choose when the translations begin and end, and not
    // the fixture's own construction and destruction.
    std::optional<GameTranslations> translations;
};

TEST_F(GermanEditor, ShowsItsFindingsInGerman)
{
    // If the German words did not load, the checks below would only compare English with German,
    // so the test stops here with the real cause.
    ASSERT_TRUE(translations->gameWordsLoaded());
    action("editQuestionsEntry")->trigger();
    QuestionEditor* editor = window->questionEditor();
    // The window has an editor only once the menu entry has opened it, and everything after this
    // uses the pointer.
    ASSERT_NE(editor, nullptr);
    // Twelve questions for games of up to fifteen turns: a finding about the whole file.
    const QString summary = editor->findChild<QLabel*>(QStringLiteral("findingsSummary"))->text();
    // Looks for the sentence within the summary, which may hold other text as well. The quiz's 12
    // questions fall short of the 15 turns, so both numbers appear.
    EXPECT_TRUE(summary.contains(QStringLiteral(
        "Nur 12 Fragen können gestellt werden, darum stellt ein Spiel mit 15 Runden manche noch "
        "einmal; mit 15 oder mehr bleibt jedes Spiel neu.")))
        << summary.toStdString();

    // A question typed too short is told in German as the teacher types it.
    QTableWidget* table = editor->table();
    table->setCurrentCell(0, 0);
    // Opens the cell editor at once, without a click or a wait, so the line edit can be found by
    // its object name on the next line.
    table->editItem(table->item(0, 0));
    auto* line = table->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    ASSERT_NE(line, nullptr);
    // Everything is selected so that the first letter replaces the old question instead of adding
    // to it.
    line->selectAll();
    // "Eule" has 4 characters, one under the 5 a question needs.
    for (const QChar character : QStringLiteral("Eule")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        // Sent straight to the line edit, so this does not depend on the window being active or on
        // where the keyboard focus is.
        QApplication::sendEvent(line, &press);
    }
    // No Enter has been pressed, so the cell is still open: the finding has to follow the typing
    // itself. The text counts questions from 1, so row 0 is "Frage 1".
    const QString shorter =
        QStringLiteral("Frage 1 „Eule“ ist kürzer als 5 Zeichen, darum stellt das Spiel sie nie");
    // Compares the whole list, so this must be the only finding of the row. The row's header then
    // shows the same sentence as its tooltip.
    EXPECT_EQ(editor->rowFindings(0), QStringList{shorter});
    EXPECT_EQ(table->verticalHeaderItem(0)->toolTip(), shorter);
}

} // namespace
} // namespace heartpost::testing
