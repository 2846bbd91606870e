// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"
#include "tests/fakes/CaseNames.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace heartpost::testing {
namespace {

using QuestionsTest = GameTest;

// One record: the question and its four answers, the first the right one.
std::string Record(const std::string& question, const std::array<std::string, 4>& answers)
{
    // A record always fills five lines. An empty answer still writes its own line break, so the
    // answers after a gap keep their places: {"Red", "", "Green", "Blue"} puts a blank line
    // between Red and Green.
    std::string record = question + "\r\n";
    for (const std::string& answer : answers)
        record += answer + "\r\n";
    return record;
}

TEST_F(QuestionsTest, QuestionOnShowHasItsTextAfterOneCarriageReturnAndLocksTheExitButton)
{
    // A bank of one question leaves the draw no choice, so the number 1 can be expected below
    // without queueing any random numbers.
    start(1);
    begin();

    EXPECT_EQ(window.label(Label::Question), "Question number 1");
    EXPECT_TRUE(window.questionVisible);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_FALSE(window.exitEnabled);
    EXPECT_EQ(window.message, Message(Message::SelectTheBestAnswer{}));
    EXPECT_EQ(state().correctAnswer, "Right 1");
}

// A bank with more questions than turns never finishes a pass within the game; a smaller bank has
// to start a new one before the game is over. The cases cover both.
struct PassCase {
    int bank;
    int16_t turns;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the case
// in failure reports, instead of dumping the bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* out)
{
    *out << c.bank << " questions, " << c.turns << " turns";
}

using PassTest = GameTestWithCases<PassCase>;

TEST_P(PassTest, NoQuestionComesTwiceWithinAPass)
{
    const PassCase& c = GetParam();
    start(c.bank);
    game.SetTurnsPerGame(c.turns);
    // The name typed at the high-score prompt, should the finished game lead to one.
    platform.typedAnswers = {"Pat"};
    begin();
    std::vector<std::string> shown;
    // Each turn needs both steps: the right answer earns the opening, and the click on the mailbox
    // spends it and moves on to the next question or the end of the game. Clicking mailbox 0 again
    // on later turns does for that too.
    while (state().gameRunning) {
        shown.push_back(state().currentQuestion);
        answerRight();
        game.OnMailboxClicked(0);
    }

    // This has to stop the test, because the iterator range below would run past the end of a
    // shorter list.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.turns));
    // Only the first pass is free of repeats, and it ends with the bank or with the game,
    // whichever is shorter: 10 questions for a bank of 12 and 10 turns, but 3 for a bank of 3 and
    // 5 turns.
    const int firstPass = std::min<int>(c.bank, c.turns);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + firstPass).size(),
              static_cast<std::size_t>(firstPass));
    // rfind with position 0 looks at the start of the string alone, so a result of 0 means that
    // the text begins with this prefix.
    for (const std::string& question : shown)
        EXPECT_EQ(question.rfind("Question number ", 0), 0u) << question;
}

INSTANTIATE_TEST_SUITE_P(Banks, PassTest,
                         ::testing::Values(PassCase{12, 10}, PassCase{3, 5}, PassCase{1, 5}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, hence words between the numbers, as in
                             // 12QuestionsFor10Turns.
                             return std::to_string(info.param.bank) + "QuestionsFor" +
                                    std::to_string(info.param.turns) + "Turns";
                         });

TEST_F(QuestionsTest, NewPassBeginsAfterTheLastQuestionIsShownSoItCanComeAgainAtOnce)
{
    start(3);
    // From here a draw beyond the queued ones fails the test. Together with the check that none
    // are left over, this pins the exact number of draws, not just their outcome.
    platform.failWhenRandomRunsOut();
    // Each question: its draw, then four draws that keep its answers in order.
    begin({kLast, kLast, kLast, kLast, kLast});
    std::vector<std::string> shown{state().currentQuestion};
    // kLast takes the last undrawn question and 0.0 the first. Question 3 is gone already, so
    // kLast gives 2, then 0.0 gives 1, the only one left. The last 0.0 draws from the full bank
    // again and repeats question 1.
    for (const double draw : {kLast, 0.0, 0.0}) {
        platform.queueRandom({draw, kLast, kLast, kLast, kLast});
        game.NextQuestion();
        shown.push_back(state().currentQuestion);
        // The third question empties the pass, and the count is back at 3 while that question is
        // still on show. The refill therefore doesn't wait for the next draw.
        if (shown.size() == 3) {
            EXPECT_EQ(state().questionsLeft, 3);
        }
    }

    EXPECT_EQ(shown, (std::vector<std::string>{"Question number 3", "Question number 2",
                                               "Question number 1", "Question number 1"}));
    EXPECT_EQ(platform.randomLeft(), 0u);
}

TEST_F(QuestionsTest, QuestionsShorterThanFiveCharactersAreNeverAsked)
{
    const std::array<std::string, 4> answers{"Yes", "No", "", ""};
    // The length is counted in characters, not bytes: the first accented entry has 4 characters in
    // 6 bytes and must be refused, the second has 5 in 8. The letter c is written as \x63 because
    // a plain c is a hex digit and would be read as part of the escape before it.
    folder.write("Hpt.qtn", Record("Four", answers) + Record("Five!", answers) +
                                Record("\xC3\x9Cn\xC3\xAF\x63", answers) +         // 4 in UTF-8
                                Record("\xC3\x9Cn\xC3\xAF\x63\xC3\xB6", answers) + // 5 in UTF-8
                                Record("\xDCn\xEF\x63", answers)); // 4 in Windows-1252
    game.StartUp();
    begin();
    std::map<std::string, int> asked;
    // Sixty questions are many passes over so small a bank, so an entry that could be asked at all
    // has ample chance to turn up.
    for (int draw = 0; draw < 60; ++draw) {
        ++asked[state().currentQuestion];
        game.NextQuestion();
    }
    // The size must be checked before the lookups below, since operator[] on a map adds a missing
    // key and would raise the count itself.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_GT(asked["Five!"], 0);
    EXPECT_GT(asked["\xC3\x9Cn\xC3\xAF\x63\xC3\xB6"], 0);
}

// A record that came out without its right answer took every answer as wrong and held the
// player on it until the clock ran out.
TEST_F(QuestionsTest, QuestionWithAnEmptyRightAnswerIsNeverAsked)
{
    // Unaskable records stand before and after the good one, so neither end of the bank may be
    // taken for granted. The first has wrong answers to show but no right one; the last has no
    // answers at all.
    folder.write("Hpt.qtn", Record("No right answer here", {"", "Wrong", "Wrong too", ""}) +
                                Record("Askable question", {"Yes", "No", "", ""}) +
                                Record("Another without one", {"", "", "", ""}));
    game.StartUp();
    // The count covers all the records in the file, askable or not. Skipping happens when a
    // question is drawn, not when the file is loaded.
    ASSERT_EQ(state().questionCount, 3);
    begin();
    std::map<std::string, int> asked;
    for (int draw = 0; draw < 60; ++draw) {
        ++asked[state().currentQuestion];
        // Checked before moving on, so that a failure names the question that came out without a
        // right answer.
        ASSERT_FALSE(state().correctAnswer.empty()) << state().currentQuestion;
        game.NextQuestion();
    }
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_GT(asked["Askable question"], 0);
    EXPECT_TRUE(platform.messages.empty()) << "loading stays quiet";
}

TEST_F(QuestionsTest, PassThatLeavesOnlyShortEntriesStartsOverOnTheWholeBank)
{
    const std::array<std::string, 4> answers{"Yes", "No", "", ""};
    folder.write("Hpt.qtn", Record("Hi", answers) + Record("Long question", answers));
    game.StartUp();
    platform.failWhenRandomRunsOut();
    // After the board's draws, 0.5 of two entries picks the second, "Long question". Two draws
    // then shuffle its two answers, and "Hi" is left as the whole rest of the pass.
    begin({0.5, kLast, kLast});
    ASSERT_EQ(state().currentQuestion, "Long question");
    ASSERT_EQ(state().questionsLeft, 1);

    // One draw for the question and two for its answers. No draw may be spent on finding out that
    // "Hi" can't be asked, or the queue would run dry and fail the test.
    platform.queueRandom({kLast, kLast, kLast});
    game.NextQuestion();

    EXPECT_EQ(state().currentQuestion, "Long question");
    EXPECT_TRUE(state().gameRunning);
    EXPECT_EQ(platform.randomLeft(), 0u);
}

TEST_F(QuestionsTest, RandomSourceStuckOnAShortEntryStillGetsAQuestionAndStopsDrawing)
{
    const std::array<std::string, 4> answers{"Yes", "No", "", ""};
    folder.write("Hpt.qtn", Record("Long question", answers) + Record("Hi", answers));
    game.StartUp();
    platform.failWhenRandomRunsOut();
    // The board takes these 20 draws first, so the stuck value set below begins with the choice of
    // the question.
    platform.queueRandom(0.0, 20);
    // Always the last undrawn position, which holds "Hi"; a draw without a guard would go on
    // for ever, and fails here once it passes ten times what the guard allows.
    platform.stickRandomAt(kLast, 10 * 1000);

    game.OnBeginChosen();

    EXPECT_EQ(state().currentQuestion, "Long question");
    EXPECT_EQ(window.label(Label::Question), "Long question");
    // The board's 20, the question's 1000 tries, the two answers' shuffle.
    EXPECT_EQ(platform.randomDraws(), 20u + 1000u + 2u);
}

struct NoQuestionCase {
    const char* name;
    const char* file; // nullptr: no question file at all
};

void PrintTo(const NoQuestionCase& c, std::ostream* out)
{
    *out << c.name;
}

using NoQuestionTest = GameTestWithCases<NoQuestionCase>;

TEST_P(NoQuestionTest, GameWithoutAnyQuestionToAskEndsCleanlyAfterTheBoardShow)
{
    // A null pointer leaves the folder without the file, whereas an empty string writes a file of
    // no length. The two are separate cases.
    if (GetParam().file)
        folder.write("Hpt.qtn", GetParam().file);
    game.StartUp();
    // begin() is given no draws for a question, so an attempt to draw one from a bank with nothing
    // to ask would fail here.
    platform.failWhenRandomRunsOut();

    begin();

    EXPECT_FALSE(state().gameRunning);
    EXPECT_FALSE(state().checkHighScore);
    EXPECT_TRUE(window.beginVisible);
    EXPECT_FALSE(window.answerFrameVisible);
    EXPECT_TRUE(window.exitEnabled);
    EXPECT_EQ(window.mailboxPictureName(0), "");
    // These are the prompts put to the player, such as the one for a high-score name, not quiz
    // questions. A game that asked nothing must not offer a place in the table.
    EXPECT_TRUE(platform.questions.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              Message(Message::NoQuestionToAsk{"Heartpost by Orlindel", "Hpt.qtn"}));
    // The board's draws are all used up, so the game was laid out before it found that it had
    // nothing to ask.
    EXPECT_EQ(platform.randomLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoQuestionTest,
    ::testing::Values(NoQuestionCase{"Missing", nullptr}, NoQuestionCase{"Empty", ""},
                      NoQuestionCase{"OnlyShort", "Hi\r\nA\r\n"},
                      NoQuestionCase{"OnlyWithoutRightAnswers", "Long question\r\n\r\nB\r\n"}),
    ByCaseName());

struct ShuffleCase {
    const char* name;
    std::array<std::string, 4> answers;
    // One draw for each position from the last given answer down to the first, so three answers
    // take three draws. The draw is scaled by the number of positions still open: 0.5 of 3 picks
    // the second position, 0.5 of 2 the second again.
    std::vector<double> draws;
    // Element 0 is a filler, so that an index here is the number of the button.
    std::array<std::string, 5> buttons; // 1 to 4; "" for a hidden button
};

void PrintTo(const ShuffleCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShuffleTest : public GameTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(ShuffleTest, AnswersAreShuffledFromTheLastGivenAnswerDown)
{
    const ShuffleCase& c = GetParam();
    folder.write("Hpt.qtn", Record("Which colour?", c.answers));
    game.StartUp();
    platform.failWhenRandomRunsOut();
    // The board's 20 draws and one for the question. The bank holds a single record, so that last
    // draw can't change which question comes.
    platform.queueRandom(0.0, 20 + 1);
    for (const double draw : c.draws)
        platform.queueRandom({draw});

    game.OnBeginChosen();

    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window.answerVisible[i], !c.buttons[i].empty());
        // The text of a hidden button isn't compared, because such a button may still carry an
        // earlier question's answer.
        if (!c.buttons[i].empty()) {
            EXPECT_EQ(window.answerTexts[i], c.buttons[i]);
        }
    }
    // The right answer is kept as text, taken from the first answer of the record, so it stays the
    // same wherever the shuffle puts it.
    EXPECT_EQ(state().correctAnswer, c.answers[0]);
    EXPECT_EQ(platform.randomLeft(), 0u);
}

// Traced for Red, Blue, Green with 0.0 throughout: position 3 swaps with 1, giving Green, Blue,
// Red; position 2 swaps with 1, giving Blue, Green, Red; position 1 stays. With 0.5 throughout,
// position 3 swaps with 2 and the rest stay, giving Red, Green, Blue.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShuffleTest,
    ::testing::Values(ShuffleCase{"KeptInOrder",
                                  {"Red", "Blue", "Green", ""},
                                  {kLast, kLast, kLast},
                                  {"", "Red", "Blue", "Green", ""}},
                      ShuffleCase{"EachSwappedWithTheFirst",
                                  {"Red", "Blue", "Green", ""},
                                  {0.0, 0.0, 0.0},
                                  {"", "Blue", "Green", "Red", ""}},
                      ShuffleCase{"Halves",
                                  {"Red", "Blue", "Green", ""},
                                  {0.5, 0.5, 0.5},
                                  {"", "Red", "Green", "Blue", ""}},
                      // The empty second answer takes part: its hidden button moves with it.
                      ShuffleCase{"GapMovesToTheLastButton",
                                  {"Red", "", "Green", "Blue"},
                                  {0.25, kLast, kLast, kLast},
                                  {"", "Red", "Blue", "Green", ""}},
                      // A question without any answer is never asked (see
                      // OnlyWithoutRightAnswers); one with the right answer alone shows it alone.
                      ShuffleCase{"RightAnswerAloneShowsOneButton",
                                  {"Red", "", "", ""},
                                  {0.0},
                                  {"", "Red", "", "", ""}}),
    ByCaseName());

struct ReshowCase {
    const char* name;
    std::array<std::string, 4> answers;
    // Every button found hidden at least once over the whole run. An empty fourth answer lies
    // outside the shuffle and always hides button 4; an empty second answer is shuffled along and
    // can hide any of the four.
    std::set<int> hiddenButtons;
};

void PrintTo(const ReshowCase& c, std::ostream* out)
{
    *out << c.name;
}

using ReshowTest = GameTestWithCases<ReshowCase>;

TEST_P(ReshowTest, ReshownQuestionComesInEveryOrderAndHidesOnlyTheEmptyAnswersButton)
{
    const ReshowCase& c = GetParam();
    folder.write("Hpt.qtn", Record("Which colour?", c.answers));
    game.StartUp();
    begin();
    std::set<std::vector<std::string>> orders;
    std::set<int> hidden;
    // Three visible answers have 3 * 2 * 1 = 6 orders. With an even shuffle, 400 clicks make it
    // practically impossible to miss one of them.
    for (int click = 0; click < 400; ++click) {
        // A mailbox click without an earned opening shows the question again.
        game.OnMailboxClicked(0);
        orders.insert(window.visibleAnswers());
        for (int i = 1; i <= 4; ++i)
            if (!window.answerVisible[i])
                hidden.insert(i);
    }

    EXPECT_EQ(orders.size(), 6u);
    // Taken by value, because the elements of a set are const and can't be sorted in place.
    for (std::vector<std::string> order : orders) {
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<std::string>{"Blue", "Green", "Red"}));
    }
    EXPECT_EQ(hidden, c.hiddenButtons);
    // Showing the question again is free, however often it happens.
    EXPECT_EQ(state().turnsUsed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReshowTest,
    ::testing::Values(ReshowCase{"FourthEmpty", {"Red", "Blue", "Green", ""}, {4}},
                      ReshowCase{"SecondEmpty", {"Red", "", "Green", "Blue"}, {1, 2, 3, 4}}),
    ByCaseName());

TEST_F(QuestionsTest, RightFirstAnswerSetsTheScoreAndEarnsAnOpening)
{
    start();
    begin();

    answerRight();

    EXPECT_EQ(state().turnsUsed, 1);
    EXPECT_EQ(state().correctCount, 1);
    // One right first answer out of the default ten turns: 1500 / 10 = 150.
    EXPECT_EQ(state().score, 150);
    EXPECT_EQ(window.label(Label::Score), "150");
    EXPECT_EQ(window.message, Message(Message::OpenAMailbox{}));
    EXPECT_TRUE(state().mayOpenMailbox);
    EXPECT_FALSE(window.answerFrameVisible);
    EXPECT_FALSE(window.questionVisible);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(window.answerVisible[i]) << i;
    EXPECT_TRUE(window.exitEnabled);
    EXPECT_TRUE(window.keyPreview);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(QuestionsTest, WrongAnswerShowsTheRightOneAndReasksWithoutAnotherTurn)
{
    start();
    begin();
    // Both are copied before the answer is given, since the state has moved on by the time they
    // are compared.
    const std::string question = state().currentQuestion;
    const std::string right = state().correctAnswer;

    answerWrong();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], Message(Message::WrongAnswer{right}));
    EXPECT_EQ(state().turnsUsed, 1);
    EXPECT_FALSE(state().firstAttempt);
    EXPECT_EQ(state().currentQuestion, question);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_TRUE(window.keyPreview);

    // A second wrong answer opens the box again but uses no further turn. The turn was spent by
    // the first attempt.
    answerWrong();
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(state().turnsUsed, 1);

    // Getting it right after a miss earns neither score nor an opening. The game goes straight to
    // the next question, and that one counts as a first attempt again.
    answerRight();
    EXPECT_EQ(state().turnsUsed, 1);
    EXPECT_EQ(state().correctCount, 0);
    EXPECT_EQ(state().score, 0);
    EXPECT_FALSE(state().mayOpenMailbox);
    EXPECT_TRUE(state().firstAttempt);
    EXPECT_NE(state().currentQuestion, question);
    EXPECT_TRUE(window.answerFrameVisible);
}

TEST_F(QuestionsTest, EveryButtonCarryingTheRightTextIsRight)
{
    folder.write("Hpt.qtn", Record("Is it so?", {"Yes", "Yes", "No", "Maybe"}));
    game.StartUp();
    // One game for each of the two buttons, because the first right click takes the question off
    // the screen.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        begin();
        std::vector<int16_t> yes;
        for (int16_t i = 1; i <= 4; ++i)
            if (window.answerTexts[i] == "Yes")
                yes.push_back(i);
        // Both entries are used as indexes by the two rounds, so the test must stop if there are
        // fewer.
        ASSERT_EQ(yes.size(), 2u);

        game.OnAnswerClicked(yes[which]);

        EXPECT_TRUE(state().mayOpenMailbox);
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(QuestionsTest, ScoreFollowsTheRightFirstAnswersNotTheOpenings)
{
    start();
    begin();
    const auto scoreAfter = [&](auto step) {
        step();
        return state().score;
    };
    // A right first answer sets the score to 150 times the number of such answers, and a find adds
    // 100 until the next one does so. Hence 150, 250, then 2 * 150 = 300, then 400. The missed
    // question changes nothing, and the third right first answer gives 3 * 150 = 450.
    EXPECT_EQ(scoreAfter([&] { answerRight(); }), 150);
    EXPECT_EQ(scoreAfter([&] { game.OnMailboxClicked(0); }), 250);
    EXPECT_EQ(scoreAfter([&] { answerRight(); }), 300);
    EXPECT_EQ(scoreAfter([&] { game.OnMailboxClicked(2); }), 400);
    EXPECT_EQ(scoreAfter([&] { answerWrong(); }), 400);
    EXPECT_EQ(scoreAfter([&] { answerRight(); }), 400);
    EXPECT_EQ(scoreAfter([&] { answerRight(); }), 450);
    EXPECT_EQ(window.label(Label::Score), "450");
}

// The value of a right first answer is 1500 divided by the turns per game: 300 for 5 turns, 150
// for 10 and 100 for 15.
struct ScoreCase {
    int16_t turns;
    int rights;
    int32_t score;
};

void PrintTo(const ScoreCase& c, std::ostream* out)
{
    *out << c.rights << " right of " << c.turns << " turns score " << c.score;
}

using ScoreTest = GameTestWithCases<ScoreCase>;

TEST_P(ScoreTest, ScorePerRightFirstAnswerDependsOnTheTurnsPerGame)
{
    const ScoreCase& c = GetParam();
    start(20);
    game.SetTurnsPerGame(c.turns);
    begin();
    for (int right = 1; right <= c.rights; ++right) {
        answerRight();
        // The last right answer is left without its opening, so the score is read just as that
        // answer set it. With 5 rights in 5 turns, that opening would also end the game.
        if (right < c.rights)
            game.OnMailboxClicked(
                1); // the empty mailbox B: the next right answer sets the score anyway
    }
    EXPECT_EQ(state().score, c.score);
}

INSTANTIATE_TEST_SUITE_P(Turns, ScoreTest,
                         ::testing::Values(ScoreCase{10, 1, 150}, ScoreCase{10, 2, 300},
                                           ScoreCase{5, 1, 300}, ScoreCase{5, 5, 1500},
                                           ScoreCase{15, 1, 100}, ScoreCase{15, 5, 500}),
                         [](const auto& info) {
                             return std::to_string(info.param.rights) + "RightOf" +
                                    std::to_string(info.param.turns) + "Turns";
                         });

TEST_F(QuestionsTest, WrongFirstAnswerOnTheLastTurnEndsTheGameWithAHighScoreOffer)
{
    start();
    platform.typedAnswers = {"Lee"};
    begin();
    // Nine turns of the default ten, so the wrong answer below falls on the last one.
    for (int turn = 1; turn <= 9; ++turn) {
        answerRight();
        game.OnMailboxClicked(1);
    }
    ASSERT_EQ(state().turnsUsed, 9);

    // The miss uses up the tenth turn. The box with the right answer still comes, but instead of
    // asking again the game ends and offers a place in the table.
    answerWrong();

    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(state().gameRunning);
    EXPECT_FALSE(window.answerFrameVisible);
    EXPECT_TRUE(window.beginVisible);
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Lee");
}

// A click on an answer button that is not on show, such as a Space press on a button that
// stayed focused after a right answer, must neither use a turn nor set the score again.
enum class HiddenAnswerMoment { BeforeAnyGame, AfterARightAnswer, AfterTheGameEnded, EmptyAnswer };

class HiddenAnswerTest : public GameTestWithCases<HiddenAnswerMoment> {
protected:
    // Returns void because ASSERT_EQ leaves the function with a plain return, which wouldn't
    // compile in one that returns a value.
    void reachMoment()
    {
        start();
        if (GetParam() == HiddenAnswerMoment::BeforeAnyGame)
            return;
        // This game also fills all four buttons with texts, which the EmptyAnswer case relies on.
        begin();
        switch (GetParam()) {
        case HiddenAnswerMoment::AfterARightAnswer:
            answerRight();
            break;
        case HiddenAnswerMoment::AfterTheGameEnded:
            game.EndGameWithoutOffer();
            break;
        case HiddenAnswerMoment::EmptyAnswer:
            // The missing answers' buttons still carry the last question's texts, the right
            // one among them.
            folder.write("Hpt.qtn", Record("Only two answers?", {"Yes", "No", "", ""}));
            game.EndGameWithoutOffer();
            begin({0.0, 0.0});
            ASSERT_EQ(window.visibleAnswers().size(), 2u);
            break;
        default:
            break;
        }
    }
};

TEST_P(HiddenAnswerTest, ClickOnAnAnswerNotOnShowChangesNothing)
{
    reachMoment();
    // A copy, not a reference, so the clicks below can't change what they are compared with.
    const GameState before = state();
    const std::size_t messages = platform.messages.size();

    // Buttons that are on show are passed over, since a click on them would count. In the
    // EmptyAnswer case that leaves two buttons to click, in the others all four.
    for (int16_t i = 1; i <= 4; ++i)
        if (!window.answerFrameVisible || !window.answerVisible[i])
            game.OnAnswerClicked(i);

    EXPECT_EQ(state().turnsUsed, before.turnsUsed);
    EXPECT_EQ(state().correctCount, before.correctCount);
    EXPECT_EQ(state().score, before.score);
    EXPECT_EQ(state().mayOpenMailbox, before.mayOpenMailbox);
    EXPECT_EQ(state().firstAttempt, before.firstAttempt);
    EXPECT_EQ(state().gameRunning, before.gameRunning);
    EXPECT_EQ(platform.messages.size(), messages);
}

std::string MomentName(HiddenAnswerMoment moment)
{
    switch (moment) {
    case HiddenAnswerMoment::BeforeAnyGame:
        return "BeforeAnyGame";
    case HiddenAnswerMoment::AfterARightAnswer:
        return "AfterARightAnswer";
    case HiddenAnswerMoment::AfterTheGameEnded:
        return "AfterTheGameEnded";
    case HiddenAnswerMoment::EmptyAnswer:
        return "EmptyAnswer";
    }
    // Reached only by a value outside the enumeration. Without it such a call would run off the
    // end of the function, which is undefined behaviour.
    return "Unknown";
}

void PrintTo(HiddenAnswerMoment moment, std::ostream* out)
{
    *out << MomentName(moment);
}

INSTANTIATE_TEST_SUITE_P(Moments, HiddenAnswerTest,
                         ::testing::Values(HiddenAnswerMoment::BeforeAnyGame,
                                           HiddenAnswerMoment::AfterARightAnswer,
                                           HiddenAnswerMoment::AfterTheGameEnded,
                                           HiddenAnswerMoment::EmptyAnswer),
                         [](const auto& info) { return MomentName(info.param); });

TEST_F(QuestionsTest, ClickOnAnAnswerDuringTheBoardShowChangesNothing)
{
    start();
    // The clicks have to be arranged beforehand, because begin() returns only after the board
    // show. Two seconds in is the middle of its four.
    platform.at(platform.clock() + 2, [&] {
        for (int16_t i = 1; i <= 4; ++i)
            game.OnAnswerClicked(i);
    });
    begin();

    EXPECT_EQ(state().turnsUsed, 0);
    EXPECT_EQ(state().score, 0);
    EXPECT_TRUE(state().gameRunning);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace heartpost::testing
