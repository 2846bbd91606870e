// SPDX-License-Identifier: GPL-3.0-or-later
// What a player who uses only the keyboard reaches in each window, and sees reached.
#include "BrowserDriving.h"
#include "UiTestSupport.h"

#include "ui/look/FocusRingStyle.h"
#include "ui/widgets/FileBrowser.h"
#include "ui/windows/ContentChooser.h"
#include "ui/windows/PictureLocator.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/words/Translations.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>

#include <map>
#include <set>

namespace heartpost::testing {
namespace {

// A key as the windowing system delivers it: to the window that has the keyboard, which
// hands it to its shortcuts and then to the control that has the keyboard.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(window, &release);
}

std::string FocusName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName().toStdString() : std::string("(nothing)");
}

// The control drawn with the keyboard on it and drawn without: the two must differ, or a
// player who sees cannot tell where the keys go.
void ExpectFocusSeen(QWidget* control, QWidget* elsewhere)
{
    ASSERT_TRUE(control && elsewhere);
    FocusRingStyle style;
    control->setStyle(&style);
    elsewhere->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(control->hasFocus());
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();
    EXPECT_NE(focused, unfocused) << control->objectName().toStdString();
    control->setStyle(nullptr);
}

using KeyboardReach = GameWindowTest;

TEST_F(KeyboardReach, TabIntoEachFrameOfTheOptionsLandsOnItsMarkedChoice)
{
    window->game().SetGameLength(300);
    action("gameLengthEntry")->trigger();
    OptionsWindow* options = window->optionsWindow();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(Activate(*options));
    ASSERT_EQ(options->focusWidget(), options->option(2));
    // " 5 minutes" is the length's marked choice, not its first.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), options->option(6)) << FocusName();
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), options->option(6)) << FocusName();
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), options->option(2)) << FocusName();

    // A choice moved by the arrows is where Tab comes back to.
    Press(Qt::Key_Down);
    ASSERT_TRUE(options->option(3)->isChecked());
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), options->option(3)) << FocusName();

    // Each frame's access key leads to its marked choice.
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), options->option(6)) << FocusName();
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), options->option(3)) << FocusName();
}

TEST_F(KeyboardReach, F10OpensTheFirstMenuOfTheMainWindowAndOfTheEditor)
{
    Press(Qt::Key_F10);
    auto* files = find<QMenu>("filesMenu");
    ASSERT_TRUE(WaitUntil([&] { return files->isVisible(); }));
    EXPECT_EQ(QApplication::activePopupWidget(), files);
    files->close();
    ASSERT_TRUE(WaitUntil([&] { return !files->isVisible(); }));

    action("editQuestionsEntry")->trigger();
    QuestionEditor* editor = window->questionEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Activate(*editor));
    Press(Qt::Key_F10);
    auto* quiz = editor->findChild<QMenu*>(QStringLiteral("quizMenu"));
    ASSERT_TRUE(WaitUntil([&] { return quiz->isVisible(); }));
    quiz->close();
    ASSERT_TRUE(WaitUntil([&] { return !quiz->isVisible(); }));
}

class ChooserKeys : public GameWindowTest {
protected:
    void writeContent() override { folder.write("Other.qtn", TwelveQuestions()); }

    ContentChooser* openChooser()
    {
        action("newQuestionsEntry")->trigger();
        auto* chooser = qobject_cast<ContentChooser*>(window->contentChooser());
        EXPECT_NE(chooser, nullptr);
        if (chooser) {
            EXPECT_TRUE(Activate(*chooser));
        }
        return chooser;
    }
};

TEST_F(ChooserKeys, EnterOnAFileChoosesItAndClosesTheChooser)
{
    QPointer<ContentChooser> chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    QListView* files = chooser->browser().fileList();
    const int row = RowNamed(*files, QStringLiteral("Other.qtn"));
    ASSERT_GE(row, 0);
    files->setFocus(Qt::TabFocusReason);
    files->setCurrentIndex(files->model()->index(row, 0));
    Press(Qt::Key_Return);
    RunDeferredDeletes();
    EXPECT_TRUE(chooser.isNull() || !chooser->isVisible());
    EXPECT_EQ(state().questionFile, folder.file("Other.qtn"));
}

TEST_F(ChooserKeys, EnterOnOkClosesTheChooser)
{
    QPointer<ContentChooser> chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    auto* ok = chooser->findChild<QPushButton*>(QStringLiteral("chooseButton"));
    ok->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    RunDeferredDeletes();
    EXPECT_TRUE(chooser.isNull() || !chooser->isVisible());
}

TEST_F(ChooserKeys, TheKeyboardIsSeenOnEachListOfTheChooserAndTheLocator)
{
    ContentChooser* chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    FileBrowser& browser = chooser->browser();
    auto* ok = chooser->findChild<QPushButton*>(QStringLiteral("chooseButton"));
    ExpectFocusSeen(browser.fileList(), ok);
    ExpectFocusSeen(browser.folderList(), ok);
    ExpectFocusSeen(browser.driveList(), ok);
    chooser->close();

    action("pictureLocatorEntry")->trigger();
    auto* locator = qobject_cast<PictureLocator*>(window->pictureLocator());
    ASSERT_NE(locator, nullptr);
    ASSERT_TRUE(Activate(*locator));
    QWidget* elsewhere = locator->browser().driveList();
    ExpectFocusSeen(locator->browser().fileList(), elsewhere);
    ExpectFocusSeen(locator->browser().folderList(), elsewhere);
    ExpectFocusSeen(locator->listView(), elsewhere);
}

// The buttons' access keys against each other and the menu bar's, in every language: a clash
// makes Alt+key only move between the two.
class EditorAccessKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(EditorAccessKeys, EachButtonOfTheEditorHasAnAccessKeyOfItsOwn)
{
    const GameTranslations translations{QLocale(QString::fromLatin1(GetParam()))};
    QuestionEditor editor([] { return std::string("Hpt.qtn"); },
                          [](const std::string&, const std::string&) {}, nullptr);
    std::map<QChar, QString> taken;
    const auto take = [&](const QString& caption) {
        const int marker = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(marker, 0) << caption.toStdString() << " has no access key";
        const QChar key = caption.at(marker + 1).toLower();
        const auto [place, fresh] = taken.emplace(key, caption);
        EXPECT_TRUE(fresh) << caption.toStdString() << " and " << place->second.toStdString();
    };
    for (QAction* entry : editor.menuBar()->actions())
        take(entry->text());
    for (const char* name : {"addButton", "insertButton", "deleteButton", "moveUpButton",
                             "moveDownButton", "playButton"}) {
        SCOPED_TRACE(name);
        take(editor.findChild<QPushButton*>(QString::fromLatin1(name))->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorAccessKeys,
                         ::testing::Values("C", "de_DE", "fr_FR", "es_ES"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2) == "C"
                                        ? std::string("English")
                                        : std::string(info.param).substr(0, 2);
                         });

TEST_F(KeyboardReach, TabLeavesTheEditorsTableAndTheArrowsMoveInsideIt)
{
    action("editQuestionsEntry")->trigger();
    QuestionEditor* editor = window->questionEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Activate(*editor));
    QTableWidget* table = editor->table();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(0, 0);
    Press(Qt::Key_Right);
    EXPECT_EQ(table->currentColumn(), 1);
    ASSERT_TRUE(table->hasFocus());
    std::set<std::string> reached;
    for (int i = 0; i < 8 && reached.count("addButton") == 0; ++i) {
        Press(Qt::Key_Tab);
        reached.insert(FocusName());
    }
    EXPECT_EQ(reached.count("addButton"), 1u);
    EXPECT_EQ(table->currentColumn(), 1) << "Tab moved in the table";
    // Alt and a button's key presses it: Add makes a second question.
    const int rows = table->rowCount();
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return table->rowCount() == rows + 1; }));
}

class HighScoreKeys : public GameWindowTest {
protected:
    void writeContent() override
    {
        // Two named entries, then an entry whose player cancelled the name prompt, then the
        // unused rest as a fresh score file holds them.
        std::string file = "Ann\r\n 900\r\nBen\r\n 800\r\n" + std::string(20, ' ') + "\r\n 700\r\n";
        for (int i = 3; i < 15; ++i)
            file += std::string(20, ' ') + "\r\n 0\r\n";
        folder.write("Hpt.scr", file);
    }
};

TEST_F(HighScoreKeys, TheTableTakesTheKeyboardAndTheArrowsLeadThroughItsEntries)
{
    action("highScoresEntry")->trigger();
    HighScoreWindow* scores = window->highScoreWindow();
    ASSERT_NE(scores, nullptr);
    ASSERT_TRUE(Activate(*scores));
    auto* table = scores->findChild<QWidget*>(QStringLiteral("scoreTable"));
    ASSERT_EQ(FocusName(), "okButton");
    const QImage unfocused = table->grab().toImage();
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table) << FocusName();
    EXPECT_NE(table->grab().toImage(), unfocused) << "the keyboard is not seen on the table";

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(node->focusChild(), nullptr);
    EXPECT_EQ(node->focusChild()->text(QAccessible::Name), QStringLiteral("Ann"));
    Press(Qt::Key_Down);
    EXPECT_EQ(node->focusChild()->text(QAccessible::Name), QStringLiteral("Ben"));
    Press(Qt::Key_End);
    EXPECT_EQ(node->focusChild()->tableCellInterface()->rowIndex(), 14);
    Press(Qt::Key_Home);
    EXPECT_EQ(node->focusChild()->tableCellInterface()->rowIndex(), 0);
}

TEST_F(HighScoreKeys, EachCellNamesItsColumnAndAnUnusedEntryReadsEmpty)
{
    action("highScoresEntry")->trigger();
    HighScoreWindow* scores = window->highScoreWindow();
    ASSERT_NE(scores, nullptr);
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(scores->findChild<QWidget*>("scoreTable"));
    QAccessibleTableInterface* cells = table->tableInterface();
    const QString headers[] = {QStringLiteral("Rank"), QStringLiteral("Name"),
                               QStringLiteral("Score")};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const QList<QAccessibleInterface*> header =
            cells->cellAt(4, column)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(header.size(), 1);
        EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(header[0]->text(QAccessible::Name), headers[column]);
    }
    struct Row {
        int row;
        const char* name;
        const char* score;
    };
    const Row rows[] = {{0, "Ann", "900"}, {2, "", "700"}, {3, "", ""}, {14, "", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cells->cellAt(r.row, 1)->text(QAccessible::Name), QString::fromLatin1(r.name));
        EXPECT_EQ(cells->cellAt(r.row, 2)->text(QAccessible::Name), QString::fromLatin1(r.score));
        // What is drawn stays as the score file has it.
        EXPECT_FALSE(scores->scoreLabel(r.row)->text().isEmpty());
    }
}

} // namespace
} // namespace heartpost::testing
