// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/QuestionEditor.h"

#include <QAccessible>
#include <QLabel>

namespace heartpost::testing {
namespace {

// Roles a screen reader may read without a name: lines, plain surfaces, a label with nothing
// in it, and the parts of a list or a scroll bar, which Qt names from their contents.
bool MayGoUnnamed(const QAccessibleInterface& node)
{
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

std::string Describe(const QAccessibleInterface& node)
{
    const QObject* object = node.object();
    return (object ? object->objectName().toStdString() + " " : std::string("(no object) ")) +
           "role " + std::to_string(node.role()) + " name \"" +
           node.text(QAccessible::Name).toStdString() + "\"";
}

// Every control on show under `root`: none is a bare filler, and each has a name unless its
// role lets it go without.
void WalkTree(QAccessibleInterface* node, std::vector<std::string>& faults, int depth = 0)
{
    ASSERT_NE(node, nullptr);
    ASSERT_LT(depth, 20);
    if (node->state().invisible)
        return;
    if (node->role() == QAccessible::Client || node->role() == QAccessible::NoRole)
        faults.push_back("filler: " + Describe(*node));
    else if (node->text(QAccessible::Name).trimmed().isEmpty() && !MayGoUnnamed(*node))
        faults.push_back("unnamed: " + Describe(*node));
    for (int i = 0; i < node->childCount(); ++i)
        WalkTree(node->child(i), faults, depth + 1);
}

std::vector<std::string> TreeFaults(QWidget& window)
{
    std::vector<std::string> faults;
    WalkTree(QAccessible::queryAccessibleInterface(&window), faults);
    return faults;
}

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

using Accessibility = GameWindowTest;

TEST_F(Accessibility, EveryControlOfTheMainWindowHasANameAndARole)
{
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
    const QString time = Accessible(find("secondsValue"))->text(QAccessible::Name);
    EXPECT_TRUE(time.startsWith(QStringLiteral("Time left: 2 minutes "))) << time.toStdString();
    EXPECT_TRUE(time.endsWith(QStringLiteral(" seconds"))) << time.toStdString();
    EXPECT_EQ(Accessible(find("timeLeftCaption"))->text(QAccessible::Name), time);
    window->showClock(ClockReading{61, 10, 0, 0});
    EXPECT_EQ(Accessible(find("minutesValue"))->text(QAccessible::Name),
              QStringLiteral("Time left: 1 minute 1 second"));
}

TEST_F(Accessibility, EverySecondaryWindowIsADialogWithItsCaptionAndNamedControls)
{
    checkEachMenuWindow([](QWidget* opened) {
        QAccessibleInterface* root = Accessible(opened);
        EXPECT_EQ(root->role(), QAccessible::Dialog);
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
    EXPECT_EQ(table->childCount(), 45);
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
        EXPECT_EQ(table->indexOfChild(score), row * 3 + 2);
        EXPECT_EQ(score->parent()->object(), table->object());
    }
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Player 1"));
}

// Records what the message line tells a screen reader while a game is played. Each piece of
// news is also what the line's accessible description reads at that moment.
class Announcements : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        QObject::connect(window.get(), &MainWindow::announced, [this](const QString& text) {
            told.push_back(text);
            EXPECT_EQ(Accessible(find("message"))->text(QAccessible::Description), text);
        });
    }

    // What was told since the last look.
    std::vector<QString> news()
    {
        std::vector<QString> seen;
        seen.swap(told);
        return seen;
    }

    std::vector<QString> told;
};

TEST_F(Announcements, EachStepOfAGameIsTold)
{
    ClickButton(button("beginButton"));
    std::vector<QString> seen = news();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), QStringLiteral("Make note of the locations."));
    // The question and every answer on show, with the keys that answer them.
    const QString question = seen.back();
    EXPECT_TRUE(question.startsWith(QStringLiteral("Select the best answer. Question number ")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("1: "))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("4: "))) << question.toStdString();
    EXPECT_TRUE(question.contains(QString::fromStdString(state().correctAnswer)));

    ClickButton(answerButton(true));
    seen = news();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("Open a Mailbox."));

    const int treasure = mailbox(true);
    Click(cover(treasure));
    seen = news();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], QStringLiteral("Mailbox %1 holds a treasure.").arg(QChar('A' + treasure)));
    EXPECT_TRUE(seen.back().startsWith(QStringLiteral("Select the best answer.")));

    ClickButton(answerButton(true));
    news();
    const int empty = mailbox(false);
    Click(cover(empty));
    seen = news();
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("Mailbox %1 is empty.").arg(QChar('A' + empty)));

    window->game().EndGameWithoutOffer();
    seen = news();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("The game is over. Score: %1").arg(state().score));
}

} // namespace
} // namespace heartpost::testing
