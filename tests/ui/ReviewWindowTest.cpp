// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserDriving.h"
#include "UiTestSupport.h"

#include "content/QuestionFile.h"
#include "scores/GameHistory.h"
#include "ui/platform/RememberedChoices.h"
#include "ui/widgets/FileBrowser.h"
#include "ui/windows/ContentChooser.h"
#include "ui/windows/EditorHistoryPanel.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/windows/ReviewWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>

#include <cstdlib>
#include <set>

namespace heartpost::testing {
namespace {

// The number n of "Question number n?".
int NumberOf(const std::string& question)
{
    // std::stoi stops at the first character that is not a digit, so "Question number 12?" leaves
    // "12?" and gives 12. A text with no number in that place makes it throw.
    return std::stoi(question.substr(std::string("Question number ").size()));
}

class ReviewWindowTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // Each test starts as a player's first start: nothing remembered.
        QSettings(QStringLiteral("Heartpost"), QStringLiteral("Heartpost")).clear();
        GameWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The settings are cleared after the base class has finished, so that anything remembered
        // while the window goes away is removed too and does not reach the next test.
        GameWindowTest::TearDown();
        QSettings(QStringLiteral("Heartpost"), QStringLiteral("Heartpost")).clear();
    }

    // Plays the game begun to its end through the answer buttons and the covers: the turns in
    // `wrongOnTurns` (from 1) are answered wrong first. The numbers missed, in order.
    std::vector<int> playToEnd(const std::set<int>& wrongOnTurns)
    {
        std::vector<int> missed;
        // The limit of 20 turns ends the loop even if the game does not; the games played here ask
        // 10 questions.
        for (int turn = 1; state().gameRunning && turn <= 20; ++turn) {
            // If the answers do not appear in time the play stops here, and the caller sees fewer
            // missed numbers than it asked for.
            if (!WaitUntil([&] { return find("answerPanel")->isVisible(); }))
                break;
            if (wrongOnTurns.count(turn)) {
                // The number is read before the clicks, while the question missed is still the
                // current one. Both answers belong to the same turn: the wrong one makes it a
                // miss, the right one ends it, and no cover is clicked after it. With {3, 7} the
                // result holds two numbers, those of the third and the seventh question.
                missed.push_back(NumberOf(state().currentQuestion));
                ClickButton(answerButton(false));
                ClickButton(answerButton(true));
                continue;
            }
            ClickButton(answerButton(true));
            // The last right answer may end the game, and then there is no cover to choose. A
            // negative index from mailbox(true) means it found none, and mailbox(false) is used
            // instead.
            if (state().gameRunning)
                Click(cover(mailbox(true) >= 0 ? mailbox(true) : mailbox(false)));
        }
        return missed;
    }

    QWidget* cover(int index) const { return find(("mailbox" + std::to_string(index)).c_str()); }

    // Saves a picture of `widget` where HEARTPOST_SCREENSHOTS names a folder.
    static void keepScreenshot(QWidget& widget, const char* name)
    {
        if (const char* folder = std::getenv("HEARTPOST_SCREENSHOTS"))
            widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
};

TEST_F(ReviewWindowTest, GameWithTwoWrongFirstAnswersEndsInTheReviewAndPractiseThesePlaysThem)
{
    // The reply is laid ready before the game starts, because the name prompt comes up at its end
    // without the test doing anything more.
    closer.replies = {QStringLiteral("Ada")};
    ClickButton(button("beginButton"));
    const std::vector<int> missed = playToEnd({3, 7});
    ASSERT_EQ(missed.size(), 2u);

    // After the name prompt and the table, the review.
    ASSERT_TRUE(WaitUntil([&] { return window->reviewWindow() != nullptr; }));
    ReviewWindow* review = window->reviewWindow();
    ASSERT_TRUE(WaitUntil([&] { return review->isVisible(); }));
    EXPECT_NE(window->highScoreWindow(), nullptr);
    EXPECT_EQ(review->windowTitle(), QStringLiteral("Heartpost by Orlindel--Review"));
    // Ten questions with two missed leave 8 right at the first try, although both missed ones were
    // answered right in the end.
    EXPECT_EQ(review->findChild<QLabel*>("reviewCounts")->text(),
              QStringLiteral("Questions asked: 10    Right at the first try: 8"));
    auto* table = review->findChild<QTableWidget*>("missedQuestions");
    ASSERT_EQ(table->rowCount(), 2);
    // The rows follow the order in which the questions were missed, so row 0 is the question of
    // turn 3 and row 1 that of turn 7.
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QString n = QString::number(missed[row]);
        EXPECT_EQ(table->item(row, 0)->text(), "Question number " + n + "?");
        EXPECT_EQ(table->item(row, 1)->text(), "Right " + n);
        EXPECT_TRUE(table->item(row, 2)->text().startsWith(QStringLiteral("Wrong ")));
    }
    keepScreenshot(*review, "review");

    // The game's line in the history beside the score file.
    const std::vector<HistoryGame> history = ReadGameHistory(folder.file("Hpt.history"));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].player, "Ada");
    EXPECT_EQ(history[0].missed, missed);
    // Kept as it stands after the real game, to show below that the practice round leaves the
    // score file unchanged.
    const std::string scores = folder.read("Hpt.scr");

    // Practise These: exactly those two, one turn each, no clock, no name asked, no table.
    const std::size_t boxesBefore = closer.seen.size();
    ClickButton(review->findChild<QPushButton*>("practiseButton"));
    std::set<int> asked;
    // Two turns are expected; the limit of 5 lets a round that goes on too long fail at the
    // gameRunning check rather than loop on.
    for (int turn = 0; turn < 5 && state().gameRunning; ++turn) {
        ASSERT_TRUE(WaitUntil([&] { return find("answerPanel")->isVisible(); }));
        asked.insert(NumberOf(state().currentQuestion));
        ClickButton(answerButton(true));
        if (state().gameRunning)
            Click(cover(mailbox(true)));
    }
    EXPECT_FALSE(state().gameRunning);
    // Compared as sets, so the round may ask the questions in either order. A set would hide a
    // question asked twice; the count of 2 in the review's label below covers that.
    EXPECT_EQ(asked, std::set<int>(missed.begin(), missed.end()));
    // The window is asked for its review again, as the earlier pointer need not be the one now on
    // show.
    ASSERT_TRUE(
        WaitUntil([&] { return window->reviewWindow() && window->reviewWindow()->isVisible(); }));
    EXPECT_EQ(window->reviewWindow()->findChild<QLabel*>("reviewCounts")->text(),
              QStringLiteral("Practice round. Questions asked: 2    Right at the first try: 2"));
    // No further message box, the same score file and still one game in the history: practice
    // leaves no record. The last check shows that the two-question round did not change the length
    // of later games.
    EXPECT_EQ(closer.seen.size(), boxesBefore);
    EXPECT_EQ(folder.read("Hpt.scr"), scores);
    EXPECT_EQ(ReadGameHistory(folder.file("Hpt.history")).size(), 1u);
    EXPECT_EQ(state().turnsPerGame, kDefaultTurnsPerGame);
}

TEST_F(ReviewWindowTest, SaveAsQuizWritesTheMissedQuestionsAsAQuizUnderAPlainName)
{
    ClickButton(button("beginButton"));
    const std::vector<int> missed = playToEnd({1, 2});
    ASSERT_TRUE(WaitUntil([&] { return window->reviewWindow() != nullptr; }));
    ReviewWindow* review = window->reviewWindow();

    // The answer to the file dialog has to be in place before the click that opens it. The name is
    // given without an extension, and the file is looked for below with .qtn added.
    AnswerNextFileDialog(QString::fromStdString(folder.path().string()),
                         QStringLiteral("to practise"));
    ClickButton(review->findChild<QPushButton*>("saveAsQuizButton"));

    TextLines lines(folder.file("to practise.qtn"));
    const QuestionRecords saved = ReadQuestionRecords(lines);
    ASSERT_EQ(saved.records.size(), 2u);
    // The quiz keeps the questions in the order they were missed, so record i goes with missed[i].
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(saved.records[i].question(),
                  "Question number " + std::to_string(missed[i]) + "?");
        EXPECT_EQ(saved.records[i].rightAnswer(), "Right " + std::to_string(missed[i]));
    }
    EXPECT_EQ(review->findChild<QLabel*>("reviewStatus")->text(),
              "Saved as " + QString::fromStdString(folder.file("to practise.qtn")) + ".");
}

TEST_F(ReviewWindowTest, ReviewTurnedOffInTheOptionsOpensOnlyFromTheMenu)
{
    // Before a game has been played there is nothing to review, so the menu entry is off.
    EXPECT_FALSE(action("reviewEntry")->isEnabled());
    action("gameLengthEntry")->trigger();
    ASSERT_NE(window->optionsWindow(), nullptr);
    QCheckBox* reviewOption = window->optionsWindow()->reviewAtEndOption();
    // The fixture cleared the settings, so this is the default, and the click below turns the
    // option off.
    EXPECT_TRUE(reviewOption->isChecked());
    reviewOption->click();
    window->optionsWindow()->close();

    ClickButton(button("beginButton"));
    playToEnd({4});
    EXPECT_FALSE(state().gameRunning);
    // A window that must not appear cannot be waited for, so events are run for a while to give a
    // late one its chance.
    RunEventsFor(50);
    EXPECT_EQ(window->reviewWindow(), nullptr);

    ASSERT_TRUE(action("reviewEntry")->isEnabled());
    action("reviewEntry")->trigger();
    ASSERT_NE(window->reviewWindow(), nullptr);
    EXPECT_EQ(window->reviewWindow()->findChild<QTableWidget*>("missedQuestions")->rowCount(), 1);

    // The choice is the player's from one start to the next.
    startWindow();
    // The stored choice and the check box are both looked at, since either could be right without
    // the other.
    EXPECT_FALSE(LoadRememberedChoices().reviewAtGameEnd);
    action("gameLengthEntry")->trigger();
    EXPECT_FALSE(window->optionsWindow()->reviewAtEndOption()->isChecked());
}

TEST_F(ReviewWindowTest, NoTimeLimitGameEntersItsOwnTableAndTheChoiceSurvivesARestart)
{
    action("gameLengthEntry")->trigger();
    // The untimed game is the last entry of kGameLengths; the text is checked so that a changed
    // order shows up here.
    auto* untimed = window->optionsWindow()->lengthOption(kGameLengths.size() - 1);
    EXPECT_EQ(untimed->text(), QStringLiteral("No time limit"));
    untimed->click();
    keepScreenshot(*window->optionsWindow(), "options");
    window->optionsWindow()->close();

    closer.replies = {QStringLiteral("Kim")};
    ClickButton(button("beginButton"));
    playToEnd({});
    ASSERT_TRUE(WaitUntil([&] { return window->highScoreWindow() != nullptr; }));
    EXPECT_EQ(window->highScoreWindow()->windowTitle(),
              QStringLiteral("Heartpost by Orlindel Scores--Hpt-untimed.scr"));
    // The name must be in the untimed table and absent from the usual one, so a game without a
    // clock does not compete with timed ones.
    EXPECT_NE(folder.read("Hpt-untimed.scr").find("Kim\r\n"), std::string::npos);
    EXPECT_EQ(folder.read("Hpt.scr").find("Kim"), std::string::npos);

    startWindow();
    EXPECT_EQ(state().gameSeconds, kNoTimeLimit);
    // The restarted window has read the untimed table too, with Kim in first place.
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Kim");
}

TEST_F(ReviewWindowTest, QuizChosenInTheChooserIsTheQuizOfTheNextStartWithItsOwnScores)
{
    folder.write("Kids.qtn", TwelveQuestions());
    folder.write("hpt.ini", "quiz:Kids.qtn\r\n");
    action("newQuestionsEntry")->trigger();
    auto* chooser = qobject_cast<ContentChooser*>(window->contentChooser());
    ASSERT_NE(chooser, nullptr);
    // The browser is pointed at the test's own folder, since ClickFile can only choose a file
    // listed there.
    chooser->browser().setFileFolder(QString::fromStdString(folder.path().string()));
    ClickFile(chooser->browser(), QStringLiteral("Kids.qtn"));
    chooser->close();

    startWindow();
    EXPECT_EQ(state().questionFile, folder.file("Kids.qtn"));
    // The settings file names the same quiz, and its scores stay in its own file.
    EXPECT_EQ(state().scoreFile, "Kids.scr");
}

} // namespace
} // namespace heartpost::testing

namespace heartpost::testing {
namespace {

// A class's games on the quiz in play, and one on another quiz that must not count.
class EditorHistoryTest : public GameWindowTest {
protected:
    void writeContent() override
    {
        // The fields are parted by tabs; the last two hold the numbers of the questions asked and
        // of those missed. For question 3, the three Hpt.qtn games each list it in both fields,
        // which gives asked 3, missed 3.
        folder.write("Hpt.history", "2027-01-05 09:00:00\tAnn\tHpt.qtn\t900\t1 2 3 4\t3\r\n"
                                    "2027-01-05 09:10:00\tBo\tHpt.qtn\t600\t3 4 5\t3 5\r\n"
                                    "2027-01-05 09:20:00\t-\tHpt.qtn\t300\t2 3 5\t3 5 2\r\n"
                                    "2027-01-05 09:30:00\tCy\tKids.qtn\t0\t1\t1\r\n");
    }
};

TEST_F(EditorHistoryTest, EditorShowsHowOftenTheClassWasAskedAndMissedEachQuestionHardestFirst)
{
    action("editQuestionsEntry")->trigger();
    QuestionEditor* editor = window->questionEditor();
    ASSERT_NE(editor, nullptr);
    auto* panel = editor->findChild<EditorHistoryPanel*>("classHistory");
    ASSERT_NE(panel, nullptr);
    QTableWidget* tally = panel->tallyTable();
    // All twelve questions have a row, also those the class was never asked.
    ASSERT_EQ(tally->rowCount(), 12);

    // The teacher sorts by the misses, most first.
    tally->sortByColumn(2, Qt::DescendingOrder);
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << tally->item(r, c)->text();
        return cells;
    };
    // The cells are the question's number, times asked, times missed and its text. Question 2 was
    // asked in the first and third games and missed in the third alone, hence 2 and 1.
    EXPECT_EQ(row(0), (QStringList{"3", "3", "3", "Question number 3?"}));
    EXPECT_EQ(row(1), (QStringList{"5", "2", "2", "Question number 5?"}));
    EXPECT_EQ(row(2), (QStringList{"2", "2", "1", "Question number 2?"}));
    // Kids.qtn's game does not count for question 1 of this quiz.
    for (int r = 0; r < tally->rowCount(); ++r) {
        // Question 1 is looked up by its number because several questions have no misses, and the
        // sort does not settle their order. Counting the Kids.qtn game would make it 2 asked and 1
        // missed.
        if (tally->item(r, 0)->text() == "1") {
            EXPECT_EQ(row(r), (QStringList{"1", "1", "0", "Question number 1?"}));
        }
    }
    editor->resize(1200, 560);
    if (const char* shots = std::getenv("HEARTPOST_SCREENSHOTS"))
        editor->grab().save(QString::fromLocal8Bit(shots) + "/history.png");

    // The hardest question chosen is the editor's current row.
    emit tally->cellActivated(0, 1);
    EXPECT_EQ(editor->table()->currentRow(), 2);

    editor->close();
    // Deletions put off with deleteLater are carried out here, before the fixture is taken down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace heartpost::testing
