// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/accessibility/Narrator.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/PictureLocator.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/words/Translations.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <optional>

namespace heartpost::testing {
namespace {

// Roles a screen reader may read without a name: lines, plain surfaces, a label with nothing
// in it, and the parts of a list or a scroll bar, which Qt names from their contents.
bool MayGoUnnamed(const QAccessibleInterface& node)
{
    // For the roles that share this return, the first comparison is already true, so they pass at
    // once. StaticText passes only when its name is empty. WalkTree asks for names that are blank
    // after trimming, so a label named with spaces alone is still reported, while one with no name
    // at all is let through.
    switch (node.role()) {
    case QAccessible::Separator:
    case QAccessible::Pane:
    case QAccessible::ScrollBar:
    case QAccessible::Indicator:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::StaticText:
        return node.role() != QAccessible::StaticText || node.text(QAccessible::Name).isEmpty();
    default:
        return false;
    }
}

// Turns a node into one line of a failure message. The role is printed as its number in the
// QAccessible::Role enum, to be looked up there.
std::string Describe(const QAccessibleInterface& node)
{
    // Parts without a QObject of their own, such as the cells of a table, give null here, so the
    // object name is read only after a check.
    const QObject* object = node.object();
    return (object ? object->objectName().toStdString() + " " : std::string("(no object) ")) +
           "role " + std::to_string(node.role()) + " name \"" +
           node.text(QAccessible::Name).toStdString() + "\"";
}

// Every control on show under `root`: none is a bare filler, and each has a name unless its
// role lets it go without.
void WalkTree(QAccessibleInterface* node, std::vector<std::string>& faults, int depth = 0)
{
    // A failed ASSERT leaves only this call of WalkTree, before the null node would be used; the
    // caller's loop goes on with the next child.
    ASSERT_NE(node, nullptr);
    // Levels 0 to 19 are walked. The limit ends the recursion should a node ever turn up again
    // among its own descendants.
    ASSERT_LT(depth, 20);
    // An invisible node hides its whole subtree: nothing below it is looked at.
    if (node->state().invisible)
        return;
    // Client is the role Qt gives a plain QWidget that nobody described, so it tells a listener
    // nothing. Because of the else, a node gives at most one fault: a filler without a name is
    // reported as a filler only.
    if (node->role() == QAccessible::Client || node->role() == QAccessible::NoRole)
        faults.push_back("filler: " + Describe(*node));
    else if (node->text(QAccessible::Name).trimmed().isEmpty() && !MayGoUnnamed(*node))
        faults.push_back("unnamed: " + Describe(*node));
    // The children are walked even when their parent was at fault, so that one run lists the
    // faults of the whole window.
    for (int i = 0; i < node->childCount(); ++i)
        WalkTree(node->child(i), faults, depth + 1);
}

// Collects the faults instead of failing at the first, so that a caller can report each with
// ADD_FAILURE and go on. If the window has no accessible interface, WalkTree records a failure and
// the list comes back empty.
std::vector<std::string> TreeFaults(QWidget& window)
{
    std::vector<std::string> faults;
    WalkTree(QAccessible::queryAccessibleInterface(&window), faults);
    return faults;
}

// The interface belongs to Qt's own cache: callers must not delete it, and it must not be used
// once its object is gone. It may be null, which is why several tests assert on it before use.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A screen reader listens: Qt tells the window so as an assistive technology connects.
class Accessibility : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // Switched on after the base set-up, when the window already exists, so the window learns
        // of the listener by the change and not at its construction.
        QAccessible::setActive(true);
    }
    void TearDown() override
    {
        // The switch holds for the whole process. It is put back so that a following test that
        // expects nobody to listen, such as the one on the status bar below, starts from that
        // state.
        QAccessible::setActive(false);
        GameWindowTest::TearDown();
    }
};

TEST_F(Accessibility, EveryControlOfTheMainWindowHasANameAndARole)
{
    // One right answer and one opened treasure bring the window to its fullest state: a question
    // is on show again, a treasure has been found, and one of the ten turns is used, hence the
    // "Turns left: 9" expected below.
    ClickButton(button("beginButton"));
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    ASSERT_TRUE(find("answerPanel")->isVisible());
    for (const std::string& fault : TreeFaults(*window))
        ADD_FAILURE() << fault;

    struct Expected {
        const char* object;
        QAccessible::Role role;
        const char* name;
    };
    // A null name means that only the role is checked, as the words of questions and answers
    // differ from game to game. The caption and the value of the turns are both expected to carry
    // the whole phrase, so either can be reached alone and understood.
    const Expected expected[] = {
        {"mailbox0", QAccessible::Button, "Mailbox A"},
        {"mailbox19", QAccessible::Button, "Mailbox T"},
        {"foundSlot0", QAccessible::Button, "Found treasure 1"},
        {"foundSlot14", QAccessible::Button, "Found treasure 15"},
        {"zoom", QAccessible::Graphic, "Enlarged treasure"},
        {"logo", QAccessible::Graphic, "Heartpost by Orlindel"},
        {"answer1", QAccessible::Button, nullptr},
        {"question", QAccessible::StaticText, nullptr},
        {"turnsLeftCaption", QAccessible::StaticText, "Turns left: 9"},
        {"turnsLeftValue", QAccessible::StaticText, "Turns left: 9"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.object);
        QObject* object = window->findChild<QObject*>(QString::fromLatin1(e.object));
        ASSERT_NE(object, nullptr);
        QAccessibleInterface* node = Accessible(object);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), e.role);
        if (e.name) {
            EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(e.name));
        }
    }
    EXPECT_EQ(Accessible(find("scoreValue"))->text(QAccessible::Name),
              QStringLiteral("Score: %1").arg(state().score));
    EXPECT_EQ(Accessible(cover(0))->text(QAccessible::Description), QStringLiteral("covered"));
    EXPECT_TRUE(Accessible(find("foundSlot0"))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));

    // The clock's labels are read as one phrase, whichever is reached.
    window->game().OnClockTick();
    // The exact second depends on when the tick is handled, so only the start and the end of the
    // phrase are fixed; the caption must then match the value's phrase word for word.
    const QString time = Accessible(find("secondsValue"))->text(QAccessible::Name);
    EXPECT_TRUE(time.startsWith(QStringLiteral("Time left: 2 minutes "))) << time.toStdString();
    EXPECT_TRUE(time.endsWith(QStringLiteral(" seconds"))) << time.toStdString();
    EXPECT_EQ(Accessible(find("timeLeftCaption"))->text(QAccessible::Name), time);
    // 61 seconds are 1 minute and 1 second, which puts both words in the singular at once.
    window->showClock(ClockReading{61, 10, 0, 0});
    EXPECT_EQ(Accessible(find("minutesValue"))->text(QAccessible::Name),
              QStringLiteral("Time left: 1 minute 1 second"));
}

// While nobody listens the clock's names are left as they were; a screen reader that starts
// to listen in the middle of a game hears the time as it is.
TEST_F(GameWindowTest, TheStatusBarIsNamedAsItIsWhenAScreenReaderStartsToListen)
{
    // This test uses the plain fixture on purpose: with Accessibility the listener would be there
    // from the start, and the change from unheard to heard could not be seen.
    ClickButton(button("beginButton"));
    window->showClock(ClockReading{61, 7, 0, 0});
    QAccessible::setActive(true);
    // The reading of 61 seconds was shown before anyone listened, so this name can only be right
    // if the names are brought up to date when listening starts.
    EXPECT_EQ(Accessible(find("secondsValue"))->text(QAccessible::Name),
              QStringLiteral("Time left: 1 minute 1 second"));
    // Listened to, each tick names the time again at once.
    window->showClock(ClockReading{59, 7, 0, 0});
    // 59 seconds leave 0 minutes, and English takes the plural for nought.
    EXPECT_EQ(Accessible(find("timeLeftCaption"))->text(QAccessible::Name),
              QStringLiteral("Time left: 0 minutes 59 seconds"));
    // The plain fixture does not undo this. The checks above are EXPECTs, which go on after a
    // failure, so the line is reached even when one of them fails.
    QAccessible::setActive(false);
}

TEST_F(Accessibility, EverySecondaryWindowIsADialogWithItsCaptionAndNamedControls)
{
    checkEachMenuWindow([](QWidget* opened) {
        QAccessibleInterface* root = Accessible(opened);
        EXPECT_EQ(root->role(), QAccessible::Dialog);
        // Two empty strings would be equal too; the check that follows rules out a dialog with
        // neither caption nor name.
        EXPECT_EQ(root->text(QAccessible::Name), opened->windowTitle());
        EXPECT_FALSE(opened->windowTitle().isEmpty());
        for (const std::string& fault : TreeFaults(*opened))
            ADD_FAILURE() << fault;
    });
}

TEST_F(Accessibility, TheQuestionEditorIsAWindowWithItsCaptionAndNamedControls)
{
    action("editQuestionsEntry")->trigger();
    QWidget* editor = window->questionEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return editor->isVisible(); }));
    QAccessibleInterface* root = Accessible(editor);
    // Unlike the windows of the test above, which must be dialogs, the editor has to report itself
    // as a window of its own.
    EXPECT_EQ(root->role(), QAccessible::Window);
    // The caption's "[*]" marks where Qt shows unsaved changes; it is never read out.
    EXPECT_EQ(root->text(QAccessible::Name), editor->windowTitle().remove(QStringLiteral("[*]")));
    for (const std::string& fault : TreeFaults(*editor))
        ADD_FAILURE() << fault;
}

class AccessibleHighScores : public GameWindowTest {
protected:
    void writeContent() override
    {
        // Each entry is a line with the name and a line with a space and the score, both ended by
        // CR LF. The scores fall from 1500 for Player 1 to 1486 for Player 15, so the file is
        // already in rank order and no two rows can be mixed up.
        std::string file;
        for (int i = 0; i < 15; ++i)
            file += "Player " + std::to_string(i + 1) + "\r\n " + std::to_string(1500 - i) + "\r\n";
        folder.write("Hpt.scr", file);
    }
};

TEST_F(AccessibleHighScores, TheHighScoresAreATableOfRankNameAndScore)
{
    action("highScoresEntry")->trigger();
    HighScoreWindow* scores = window->highScoreWindow();
    ASSERT_NE(scores, nullptr);
    QAccessibleInterface* table = Accessible(scores->findChild<QWidget*>("scoreTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 15);
    EXPECT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Rank"));
    EXPECT_EQ(cells->columnDescription(1), QStringLiteral("Name"));
    EXPECT_EQ(cells->columnDescription(2), QStringLiteral("Score"));
    // 15 rows of 3 cells make 45 children, so the column headers must not be counted among them.
    EXPECT_EQ(table->childCount(), 45);
    // The first, an inner and the last row are enough to catch an index that is off by one or has
    // rows and columns exchanged.
    for (const int row : {0, 2, 14}) {
        SCOPED_TRACE(row);
        QAccessibleInterface* rank = cells->cellAt(row, 0);
        QAccessibleInterface* name = cells->cellAt(row, 1);
        QAccessibleInterface* score = cells->cellAt(row, 2);
        ASSERT_TRUE(rank && name && score);
        EXPECT_EQ(rank->role(), QAccessible::Cell);
        EXPECT_FALSE(rank->state().invisible);
        EXPECT_EQ(rank->text(QAccessible::Name), QString::number(row + 1));
        EXPECT_EQ(name->text(QAccessible::Name), scores->nameLabel(row)->text());
        EXPECT_EQ(score->text(QAccessible::Name), scores->scoreLabel(row)->text());
        EXPECT_EQ(score->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(score->tableCellInterface()->columnIndex(), 2);
        // Children are numbered row by row: the score of row 2 is child 2 * 3 + 2 = 8, and that of
        // row 14 is child 44, the last of the 45.
        EXPECT_EQ(table->indexOfChild(score), row * 3 + 2);
        EXPECT_EQ(score->parent()->object(), table->object());
    }
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Player 1"));
}

// Records what a screen reader is told while a game is played. Each piece of news is also
// what the notification object is named and what the message line's accessible description
// reads at that moment, and the notification is on show for it.
class Announcements : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // The slot runs inside the window's emit, on the same thread, so its checks see the window
        // just as it is when the news goes out. The text is stored first and thus kept even if a
        // check fails; an ASSERT in here leaves only the slot, not the test.
        QObject::connect(window.get(), &MainWindow::announced, [this](const QString& text) {
            told.push_back(text);
            EXPECT_EQ(Accessible(find("message"))->text(QAccessible::Description), text);
            QAccessibleInterface* news = Accessible(find("news"));
            ASSERT_NE(news, nullptr);
            EXPECT_EQ(news->role(), QAccessible::Notification);
            EXPECT_EQ(news->text(QAccessible::Name), text);
            EXPECT_FALSE(news->state().invisible);
        });
    }

    // What was told since the last look.
    std::vector<QString> news()
    {
        std::vector<QString> seen;
        // The swap leaves `told` empty, so each call returns only what came after the one before.
        // Tests also call this and drop the result, to pass over news they are not about.
        seen.swap(told);
        return seen;
    }

    // The question on show as it must be told: the message, the question, then each answer
    // on show with the digit of its button.
    QString questionAsTold()
    {
        // Built from the state at the time of the call, so it must be called after the step under
        // test. For the question "Q?" with the answers Yes and No on show it gives "Select the
        // best answer. Q? 1: Yes. 2: No."
        QString expected = QStringLiteral("Select the best answer. ") +
                           QString::fromStdString(state().currentQuestion);
        // A hidden button is skipped without renumbering the others. The answer's text is put in
        // last, so a percent sign with a digit inside it is not taken for a place to fill.
        for (int i = 1; i <= 4; ++i)
            if (button(("answer" + std::to_string(i)).c_str())->isVisible())
                expected += QStringLiteral(" %1: %2.")
                                .arg(i)
                                .arg(QString::fromStdString(window->answerText(i)));
        return expected;
    }

    std::vector<QString> told;
};

TEST_F(Announcements, EachStepOfAGameIsTold)
{
    ClickButton(button("beginButton"));
    std::vector<QString> seen = news();
    // Only the first and the last piece of news are fixed here; others may come between them. The
    // ASSERT also keeps front() and back() from being called on an empty list.
    ASSERT_GE(seen.size(), 2u);
    // The show names the empty mailboxes, in their order on the board.
    QStringList empty;
    // A 0 in mailboxTreasure marks an empty mailbox. Index 0 is mailbox A and index 19 is T; 5
    // empty ones of the 20 leave 15 with a treasure.
    for (int i = 0; i < 20; ++i)
        if (state().mailboxTreasure[i] == 0)
            empty << QString(QChar('A' + i));
    ASSERT_EQ(empty.size(), 5);
    EXPECT_EQ(seen.front(), QStringLiteral("Make note of the locations. Empty mailboxes: %1.")
                                .arg(empty.join(QStringLiteral(", "))));
    EXPECT_EQ(seen.back(), questionAsTold());

    ClickButton(answerButton(true));
    seen = news();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("Open a Mailbox."));

    // The index is kept from before the click, since the expected letter comes from it afterwards:
    // index 3, for example, gives mailbox D.
    const int treasure = mailbox(true);
    Click(cover(treasure));
    seen = news();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], QStringLiteral("Mailbox %1 holds a treasure.").arg(QChar('A' + treasure)));
    EXPECT_EQ(seen.back(), questionAsTold());

    // A wrong answer: the box says the right one, and the question asked again is told again,
    // although the keyboard may still be on the same button.
    const std::string asked = state().currentQuestion;
    // questionAsTold reads the answers after the click, so the check holds whatever order they
    // stand in when the question is asked again.
    ClickButton(answerButton(false));
    seen = news();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(state().currentQuestion, asked);
    EXPECT_EQ(seen.back(), questionAsTold());
    ClickButton(answerButton(true));
    seen = news();
    ASSERT_FALSE(seen.empty());
    // A right answer to a question that was missed once leads straight to a different question,
    // not to opening a mailbox as after a right answer at the first try.
    EXPECT_NE(state().currentQuestion, asked);
    EXPECT_EQ(seen.back(), questionAsTold());

    // A letter typed during a question shuffles its answers again: told again.
    window->game().OnKeyTyped('Q');
    seen = news();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), questionAsTold());

    ClickButton(answerButton(true));
    // Drops the invitation to open a mailbox, so that the first item seen below is the news of the
    // opened one.
    news();
    const int empty0 = mailbox(false);
    Click(cover(empty0));
    seen = news();
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("Mailbox %1 is empty.").arg(QChar('A' + empty0)));
}

// However a game ends, its end is told with its score, bonus included.
struct GameEnd {
    const char* name;
    // Takes the base fixture because GameEndTold is declared only further down; the lambdas in the
    // list cast it back. The cast holds because the one caller, WithTheScore, passes its own
    // GameEndTold.
    std::function<void(Announcements&)> end;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of as raw
// bytes.
void PrintTo(const GameEnd& end, std::ostream* out)
{
    *out << end.name;
}

class GameEndTold : public Announcements, public ::testing::WithParamInterface<GameEnd> {
public:
    void playAllTurns()
    {
        // The state is read again after the answer, because the answer to the last turn can end
        // the game, and then there is no mailbox left to open.
        while (state().gameRunning == 1) {
            ClickButton(answerButton(true));
            if (state().gameRunning == 1)
                Click(cover(mailbox(true)));
        }
    }
    void runOutTheClock()
    {
        // A failed ASSERT leaves only this function. The test then stops at its own check of
        // gameRunning, before it looks at the news.
        ASSERT_TRUE(WaitUntil([&] { return state().gameRunning != 1; }, 15000));
    }
    void endByMenu() { window->game().EndGameWithoutOffer(); }
};

TEST_P(GameEndTold, WithTheScore)
{
    // Both limits are set before the game begins. The five turns also keep the loop of
    // playAllTurns short.
    window->game().SetTurnsPerGame(5);
    window->game().SetGameLength(60);
    ClickButton(button("beginButton"));
    news();
    GetParam().end(*this);
    ASSERT_NE(state().gameRunning, 1);
    const std::vector<QString> seen = news();
    // A clock that ran out is said with the score, once; its message line is not told over it.
    const bool byTime = std::string(GetParam().name) == "ByTime";
    // The score is taken from the label after the end, so what is told is compared with what the
    // player sees. With 120 on the label, the clock's case expects "Time is up. The game is over.
    // Score: 120".
    const QString over = (byTime ? QStringLiteral("Time is up. The game is over. Score: %1")
                                 : QStringLiteral("The game is over. Score: %1"))
                             .arg(find<QLabel>("scoreValue")->text());
    // Exactly one is asked for, so an end told twice fails just as one left out does.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), over), 1)
        << over.toStdString() << " among:\n"
        << QStringList(seen.begin(), seen.end()).join(QLatin1Char('\n')).toStdString();
    // This text differs from the one above only in its colon and small letter: it is the wording
    // of the message line, and it must stay untold in all three cases.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), QStringLiteral("Time is up: the game is over.")),
              0);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// "ByTime" is also compared in WithTheScore to choose the expected text, so the two must be
// changed together.
INSTANTIATE_TEST_SUITE_P(
    Ends, GameEndTold,
    ::testing::Values(
        GameEnd{"ByTurns", [](Announcements& t) { static_cast<GameEndTold&>(t).playAllTurns(); }},
        GameEnd{"ByTime", [](Announcements& t) { static_cast<GameEndTold&>(t).runOutTheClock(); }},
        GameEnd{"ByAMenu", [](Announcements& t) { static_cast<GameEndTold&>(t).endByMenu(); }}),
    [](const ::testing::TestParamInfo<GameEnd>& info) { return std::string(info.param.name); });

// Between games the window is tidied by a menu too: nothing ended, nothing told.
TEST_F(Announcements, NoEndIsToldWithoutAGame)
{
    // No game was begun in this test, so the same call that ends a game in endByMenu must pass in
    // silence here.
    window->game().EndGameWithoutOffer();
    EXPECT_TRUE(news().empty());
}

TEST_F(Accessibility, TheStatusBarReadsEachFactOnceAndTheTurnsAtOnce)
{
    ClickButton(button("beginButton"));
    QAccessibleInterface* bar = Accessible(find("statusBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    // Flat review of the bar: each fact once, caption and number as one phrase.
    QStringList facts;
    // Caption and number carry the same phrase, so a bar that offered both to the reader would
    // list each fact twice and give more than the four expected.
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->child(i)->role() == QAccessible::StaticText && !bar->child(i)->state().invisible)
            facts << bar->child(i)->text(QAccessible::Name);
    // The message line also lies in the bar but is no fact of the game; it is taken out by its
    // text.
    facts.removeAll(find<QLabel>("message")->text());
    // An ASSERT, because the lines below index facts[0] to facts[3].
    ASSERT_EQ(facts.size(), 4) << facts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(facts[0].startsWith(QStringLiteral("Time left: "))) << facts[0].toStdString();
    EXPECT_EQ(facts[1], QStringLiteral("Turns left: 10"));
    EXPECT_EQ(facts[2], QStringLiteral("Score: 0"));
    EXPECT_TRUE(facts[3].startsWith(QStringLiteral("Bonus: "))) << facts[3].toStdString();

    // Answered, the turn is read as used before the clock's next tick draws it.
    const QString drawn = find<QLabel>("turnsLeftValue")->text();
    ClickButton(answerButton(true));
    // The drawn number stays as it was while the name already counts one turn less: what is heard
    // runs ahead of what is drawn until the next tick.
    EXPECT_EQ(find<QLabel>("turnsLeftValue")->text(), drawn);
    EXPECT_EQ(Accessible(find("turnsLeftCaption"))->text(QAccessible::Name),
              QStringLiteral("Turns left: 9"));
}

TEST_F(Accessibility, EachAnswerIsNamedWithTheDigitThatPressesIt)
{
    ClickButton(button("beginButton"));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        QPushButton* answer = button(("answer" + std::to_string(i)).c_str());
        // answerText counts from 1, as the object names answer1 to answer4 do, so no offset is
        // needed between button, digit and text.
        EXPECT_EQ(
            Accessible(answer)->text(QAccessible::Name),
            QStringLiteral("%1: %2").arg(i).arg(QString::fromStdString(window->answerText(i))));
    }
}

// What the question editor found is read, not only coloured: the summary by its text, each
// cell's findings with the cell.
TEST_F(Accessibility, TheEditorReadsItsFindingsAndEachCellsProblems)
{
    // One question whose text is too short and whose answers repeat each other.
    const std::string quiz = folder.write("Short.qtn", "Owl?\r\nYes\r\nYes\r\nNo\r\nMaybe\r\n");
    action("editQuestionsEntry")->trigger();
    QuestionEditor* editor = window->questionEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->openFile(QString::fromStdString(quiz)));
    auto* summary = editor->findChild<QLabel*>(QStringLiteral("findingsSummary"));
    // Without this, an empty summary with an empty name would pass the next check.
    ASSERT_FALSE(summary->text().isEmpty());
    EXPECT_EQ(Accessible(summary)->text(QAccessible::Name), summary->text());

    QAccessibleTableInterface* table = Accessible(editor->table())->tableInterface();
    ASSERT_NE(table, nullptr);
    const QString question = table->cellAt(0, 0)->text(QAccessible::Description);
    // "Owl?" has 4 characters, one below the limit of 5 that the finding names.
    EXPECT_TRUE(question.contains(QStringLiteral("shorter than 5 characters")))
        << question.toStdString();
    // The tooltip puts line breaks between findings where the description has spaces. toolTip()
    // returns a copy, so the replacement does not touch the cell.
    EXPECT_EQ(question, editor->table()->item(0, 0)->toolTip().replace(QLatin1Char('\n'), ' '));
    // Findings belong to their own cell and not to the row: this cell has none, so its description
    // stays empty although others in the row have some.
    EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Description), QString());
    // Mended, the cell says nothing more.
    editor->table()->item(0, 0)->setText(QStringLiteral("Which bird hoots at night?"));
    // Read right after setText without waiting, so the edit itself must bring the findings up to
    // date.
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Description), QString());
}

TEST_F(Accessibility, TheLocatorReadsTheChosenPictureByItsPath)
{
    action("pictureLocatorEntry")->trigger();
    auto* locator = qobject_cast<PictureLocator*>(window->pictureLocator());
    ASSERT_NE(locator, nullptr);
    // The box is filled directly, without a file dialog. The path becomes the name, which is read
    // first, and what the path stands for moves to the description.
    locator->pathBox()->setText(QStringLiteral("/school/pictures/owl.png"));
    QAccessibleInterface* path = Accessible(locator->pathBox());
    EXPECT_EQ(path->text(QAccessible::Name), QStringLiteral("/school/pictures/owl.png"));
    EXPECT_EQ(path->text(QAccessible::Description), QStringLiteral("Chosen picture"));
}

// Two small help pages, the second reached by a link of the first.
class ReadableHelp : public GameWindowTest {
protected:
    void writeContent() override
    {
        folder.write("hpt.hlp", "<html><body><h1 id=\"contents\">Contents</h1>"
                                "<p>First line of the help.</p><p>Second line.</p>"
                                "<p><a href=\"more.html\">More</a></p></body></html>");
        folder.write("more.html", "<html><body><p>The page behind the link.</p></body></html>");
    }

    // A function that returns a value cannot use ASSERT, so this one only records a failure and
    // may return null; callers must assert on the result. The window is activated because focus
    // and key presses depend on it.
    HelpWindow* openHelp()
    {
        action("helpEntry")->trigger();
        HelpWindow* help = window->helpWindow();
        EXPECT_NE(help, nullptr);
        if (help) {
            EXPECT_TRUE(Activate(*help));
        }
        return help;
    }

    static QString page(const HelpWindow& help) { return help.browser()->toPlainText(); }
};

TEST_F(ReadableHelp, TheArrowsMoveACaretThroughTheHelpText)
{
    HelpWindow* help = openHelp();
    ASSERT_NE(help, nullptr);
    QTextBrowser* text = help->browser();
    EXPECT_TRUE(text->hasFocus());
    // With this flag QTextBrowser has a visible cursor that the keyboard can move; without it the
    // arrow keys would only scroll.
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QAccessibleTextInterface* caret = Accessible(text)->textInterface();
    ASSERT_NE(caret, nullptr);
    text->moveCursor(QTextCursor::Start);
    const int top = caret->cursorPosition();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent returns once the key is handled, so the new position can be read at once. From the
    // heading, one step down lands on the first paragraph.
    QApplication::sendEvent(text, &down);
    const int next = caret->cursorPosition();
    EXPECT_GT(next, top);
    int start = 0;
    int end = 0;
    // start and end must be passed but are not checked. The text is trimmed because the line may
    // come with its closing break.
    EXPECT_EQ(caret->textAtOffset(next, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("First line of the help."));
}

TEST_F(ReadableHelp, BackAndForwardReturnAlongTheLinksFollowed)
{
    HelpWindow* help = openHelp();
    ASSERT_NE(help, nullptr);
    auto* back = help->findChild<QPushButton*>(QStringLiteral("backButton"));
    auto* forward = help->findChild<QPushButton*>(QStringLiteral("forwardButton"));
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // Does what following the link would do: the address is resolved against the current page and
    // added to the browser's history.
    help->browser()->setSource(QUrl(QStringLiteral("more.html")));
    ASSERT_TRUE(page(*help).contains(QStringLiteral("behind the link")));
    EXPECT_TRUE(back->isEnabled());

    struct Step {
        const char* how;
        std::function<void()> go;
        const char* shows;
    };
    // The inner lambda keeps its own copy of k, as it runs long after this call has returned. The
    // key goes to the window with the focus, so it reaches the help only because openHelp
    // activated it.
    const auto key = [](int k) {
        return [k] {
            QKeyEvent press(QEvent::KeyPress, k, Qt::AltModifier);
            QApplication::sendEvent(QGuiApplication::focusWindow(), &press);
        };
    };
    // The order matters: each step starts from the page the one before left. Back and forward
    // alternate between the two pages, first by keys and then by buttons, ending on the second
    // page.
    const Step steps[] = {
        {"Alt+Left", key(Qt::Key_Left), "First line"},
        {"Alt+Right", key(Qt::Key_Right), "behind the link"},
        {"Back button", [&] { back->click(); }, "First line"},
        {"Forward button", [&] { forward->click(); }, "behind the link"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        step.go();
        EXPECT_TRUE(page(*help).contains(QString::fromLatin1(step.shows)))
            << page(*help).toStdString();
    }
    // On the last page of the history there is a way back but none forward.
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
}

// The help in the language the windows speak, where its page is there; else the English one.
struct HelpLanguageCase {
    const char* name;
    const char* locale;
    bool germanPageThere;
    const char* opens; // the words of the page shown
};

void PrintTo(const HelpLanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class HelpLanguage : public ReadableHelp, public ::testing::WithParamInterface<HelpLanguageCase> {
protected:
    void SetUp() override
    {
        // The translations must be in place before the base set-up builds the window, so that its
        // words and its choice of help page follow the chosen language.
        translations.emplace(QLocale(QString::fromLatin1(GetParam().locale)));
        ReadableHelp::SetUp();
    }
    void TearDown() override
    {
        ReadableHelp::TearDown();
        // Released in the reverse order of SetUp: the window goes first, while the translations it
        // was built with still exist.
        translations.reset();
    }
    void writeContent() override
    {
        ReadableHelp::writeContent();
        if (GetParam().germanPageThere)
            folder.write("hpt_de.hlp", "<html><body><p>Die deutsche Hilfe.</p></body></html>");
        // A page of another language is never taken for the windows' own.
        folder.write("hpt_es.hlp", "<html><body><p>La ayuda en espa\xc3\xb1ol.</p></body></html>");
    }
    // Held in an optional so that SetUp and TearDown, not the fixture's construction, decide how
    // long it lives.
    std::optional<GameTranslations> translations;
};

TEST_P(HelpLanguage, OpensThePageOfTheWindowsLanguage)
{
    HelpWindow* help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(page(*help).contains(QString::fromUtf8(GetParam().opens)))
        << page(*help).toStdString();
}

// de_AT opens hpt_de.hlp, so the language counts and not the country. In the French case a German
// and a Spanish page are both there, yet the English one opens, because neither is French.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpLanguage,
    ::testing::Values(HelpLanguageCase{"GermanWithItsPage", "de_DE", true, "Die deutsche Hilfe."},
                      HelpLanguageCase{"AustrianGerman", "de_AT", true, "Die deutsche Hilfe."},
                      HelpLanguageCase{"GermanWithoutItsPage", "de_DE", false, "First line"},
                      HelpLanguageCase{"FrenchWithoutItsPage", "fr_FR", true, "First line"},
                      HelpLanguageCase{"Spanish", "es_ES", false, "La ayuda en español."},
                      HelpLanguageCase{"English", "en_GB", true, "First line"}),
    [](const ::testing::TestParamInfo<HelpLanguageCase>& info) {
        return std::string(info.param.name);
    });

// The time left as each language counts it: the singular for one, and French for nought too.
struct TimeWords {
    // The numbers are strings, since the narrator is handed them as the labels would show them.
    const char* locale;
    const char* minutes;
    const char* seconds;
    const char* heard;
};

void PrintTo(const TimeWords& words, std::ostream* out)
{
    *out << words.locale << " " << words.minutes << ":" << words.seconds;
}

class TimeLeftWords : public ::testing::TestWithParam<TimeWords> {};

TEST_P(TimeLeftWords, CountEachNumberInTheLanguagesOwnForms)
{
    const TimeWords& c = GetParam();
    const GameTranslations translations{QLocale(QString::fromLatin1(c.locale))};
    // The label and the bar are children of holder but live on the stack. They are declared after
    // it and so destroyed before it, which takes them off its list of children; declared the other
    // way round, holder would delete them itself.
    QWidget holder;
    QLabel line(&holder);
    Narrator narrator(holder, line);
    QWidget bar(&holder);
    // The callback stands for the labels: it gives the minutes for Label::Minutes and the seconds
    // for whatever other label is asked.
    narrator.readStatusBar(bar, {},
                           [&c](Label label) {
                               return QString::fromLatin1(label == Label::Minutes ? c.minutes
                                                                                  : c.seconds);
                           },
                           {});
    // Asked for the minutes alone, the narrator must still give the whole phrase with both
    // numbers.
    EXPECT_EQ(narrator.statusPhrase(Label::Minutes), QString::fromUtf8(c.heard));
}

// Nought tells the languages apart: English and German say "0 seconds" and "0 Minuten" in the
// plural, French "0 minute" and "0 seconde" in the singular. The French colon is preceded by a
// narrow no-break space, U+202F.
INSTANTIATE_TEST_SUITE_P(
    Languages, TimeLeftWords,
    ::testing::Values(TimeWords{"C", "1", "0", "Time left: 1 minute 0 seconds"},
                      TimeWords{"C", "2", "1", "Time left: 2 minutes 1 second"},
                      TimeWords{"de_DE", "0", "2", "Verbleibende Zeit: 0 Minuten 2 Sekunden"},
                      TimeWords{"fr_FR", "0", "1", "Temps restant\u202f: 0 minute 1 seconde"},
                      TimeWords{"fr_FR", "2", "0", "Temps restant\u202f: 2 minutes 0 seconde"},
                      TimeWords{"es_ES", "0", "30", "Tiempo restante: 0 minutos 30 segundos"}),
    [](const ::testing::TestParamInfo<TimeWords>& info) {
        // Test names may not repeat, and a locale can occur twice, so the index is added: the
        // cases become English0, English1, de2, fr3, fr4 and es5. Cutting to two letters also
        // drops the underscore.
        return std::string(info.param.locale).substr(0, 2) == "C"
                   ? "English" + std::to_string(info.index)
                   : std::string(info.param.locale).substr(0, 2) + std::to_string(info.index);
    });

// The news of the board in each language, the letters as they are.
TEST(NewsWords, TheEmptyMailboxesAndAnOpenedOneInGerman)
{
    // Must outlive the calls below, as Narrator's static functions take their words from the
    // translations in force.
    const GameTranslations german{QLocale(QStringLiteral("de_DE"))};
    // Mailboxes are counted from 0: 1, 6 and 12 are B, G and M, and 2 in the next check is C.
    EXPECT_EQ(Narrator::emptyMailboxesNews({1, 6, 12}),
              QString::fromUtf8("Leere Briefkästen: B, G, M."));
    EXPECT_EQ(Narrator::mailboxNews(2, true),
              QStringLiteral("Briefkasten C enthält einen Schatz."));
    // The answer's number, unlike a mailbox's, is used as it is: 3 is read as "3".
    EXPECT_EQ(Narrator::answerName(3, QStringLiteral("Lehrer")), QStringLiteral("3: Lehrer"));
}

} // namespace
} // namespace heartpost::testing
