// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/CaseNames.h"
#include "tests/fakes/FakePlatform.h"
#include "tests/fakes/FakeWindow.h"
#include "tests/fakes/TempFolder.h"
#include "tests/ui/BrowserDriving.h"
#include "ui/windows/ContentChooser.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// fromStdString() takes the bytes as UTF-8; the names these tests add to the folder are plain
// ASCII.
QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The chooser on its own, over a main window stand-in, opened in the current folder for a game
// on the fakes.
struct Chooser {
    explicit Chooser(ChooserMode mode)
    {
        // The mode goes into the game first: the chooser is not handed one and can learn it only
        // from the game.
        game.SetChooserMode(mode);
        owner.resize(724, 542);
        window = new ContentChooser(game, owner);
        window->show();
        // Lets the show and layout events run, so that clicks aimed at the centre of a row find
        // the lists in place.
        QApplication::processEvents();
    }
    const GameState& state() const { return game.state(); }
    FakeWindow fakeWindow;
    FakePlatform platform;
    Game game{fakeWindow, platform, TreasureSet()};
    QWidget owner;
    // Turns null when the window is destroyed, which is how the closing test below sees that it is
    // gone. A plain pointer would dangle there.
    QPointer<ContentChooser> window;
};

struct ScoreFileCase {
    const char* fileName;
    const char* scoreFile;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it, so it has
// to stay in the namespace of ScoreFileCase.
void PrintTo(const ScoreFileCase& c, std::ostream* out)
{
    *out << c.fileName << " keeps its scores in " << c.scoreFile;
}

class ChoosingAQuestionFile : public ::testing::TestWithParam<ScoreFileCase> {};

// The question file is kept as a full path but the score file as a bare name: hist.qtn in the
// folder quiz gives hist.scr, without the folder.
TEST_P(ChoosingAQuestionFile, GivesItsFullPathTheLabelAndTheScoreFileOfItsName)
{
    TempFolder folder(true);
    fs::create_directory(folder.path() / "quiz");
    folder.write(std::string("quiz/") + GetParam().fileName, "Q\nA\nB\nC\nD\n");
    Chooser chooser(ChooserMode::QuestionFile);
    FileBrowser& browser = chooser.window->browser();
    OpenSubFolder(browser, "quiz");
    // A name without a dot is listed only when the player widens the pattern.
    browser.setPattern(fs::path(GetParam().fileName).has_extension() ? kQuestionFilePattern : "*");
    // The file must be listed by now. has_extension() is false for "quiz" and also for ".qtn",
    // whose only dot comes first, so both are clicked under the pattern "*".
    ClickFile(browser, GetParam().fileName);

    const fs::path chosen = folder.path() / "quiz" / GetParam().fileName;
    EXPECT_EQ(chooser.state().questionFile, chosen.string());
    EXPECT_EQ(chooser.state().scoreFile, GetParam().scoreFile);
    EXPECT_TRUE(chooser.state().reloadQuestions);
    EXPECT_FALSE(chooser.state().reloadTreasures);
    EXPECT_EQ(chooser.window->label()->text(), "quiz: " + Q(chosen));
}

// The score file's name is cut at the first dot, not the last: my.quiz.qtn gives my.scr. With no
// dot the whole name stays, and so it does when the dot comes first, where a cut would leave
// nothing: .qtn gives .qtn.scr.
INSTANTIATE_TEST_SUITE_P(Chooser, ChoosingAQuestionFile,
                         ::testing::Values(ScoreFileCase{"hist.qtn", "hist.scr"},
                                           ScoreFileCase{"my.quiz.qtn", "my.scr"},
                                           ScoreFileCase{"quiz", "quiz.scr"},
                                           ScoreFileCase{".qtn", ".qtn.scr"},
                                           ScoreFileCase{"Old.DAT", "Old.scr"}),
                         [](const auto& info) { return TestNameOf(info.param.fileName); });

TEST(Chooser, OpensInTheModeItIsCreatedFor)
{
    TempFolder folder(true);
    // d.txt belongs to none of the modes; it is there to be left out of all three lists.
    for (const char* name : {"a.qtn", "b.dat", "c.lst", "d.txt"})
        folder.write(name, "x");
    struct Case {
        ChooserMode mode;
        const char* caption;
        QStringList listed;
    };
    const Case cases[] = {
        {ChooserMode::QuestionFile,
         "Heartpost by Orlindel--Load Question File",
         {"a.qtn", "b.dat"}},
        {ChooserMode::TreasureList, "Heartpost by Orlindel--Load Treasure List", {"c.lst"}},
        {ChooserMode::None, "", {"a.qtn", "b.dat", "c.lst"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Chooser chooser(c.mode);
        EXPECT_EQ(chooser.window->windowTitle(), c.caption);
        EXPECT_EQ(Texts(*chooser.window->browser().fileList()), c.listed);
        // Before a choice the label holds this text, leading space included.
        EXPECT_EQ(chooser.window->label()->text(), " filename");
        EXPECT_EQ(chooser.window->okButton()->text(), "OK");
        EXPECT_EQ(chooser.window->size(), QSize(345, 236));
    }
}

// Only a question file brings a score file of its own. Hpt.qtn and Hpt.scr are the names the state
// holds when no question file has been chosen.
TEST(Chooser, TreasureListChoiceMarksTheTreasuresForReloadAndKeepsTheScoreFile)
{
    TempFolder folder(true);
    folder.write("hearts.lst", "a.bmp\r\n");
    Chooser chooser(ChooserMode::TreasureList);
    ClickFile(chooser.window->browser(), "hearts.lst");

    const fs::path chosen = folder.path() / "hearts.lst";
    EXPECT_EQ(chooser.state().treasureListFile, chosen.string());
    EXPECT_TRUE(chooser.state().reloadTreasures);
    EXPECT_EQ(chooser.state().questionFile, "Hpt.qtn");
    EXPECT_EQ(chooser.state().scoreFile, "Hpt.scr");
    EXPECT_EQ(chooser.window->label()->text(), "piclist: " + Q(chosen));
}

TEST(Chooser, IgnoresChoicesWhileNoModeIsSet)
{
    TempFolder folder(true);
    folder.write("hist.qtn", "x");
    folder.write("other.qtn", "x");
    Chooser chooser(ChooserMode::QuestionFile);
    ClickFile(chooser.window->browser(), "hist.qtn");
    // A copy, since state() returns a reference that would follow later changes and make the
    // comparisons below compare a value with itself.
    const GameState before = chooser.state();

    // A game was begun while the chooser stayed open.
    chooser.game.SetChooserMode(ChooserMode::None);
    // The first click has set this flag. Cleared here, it could become true again only through the
    // second click.
    chooser.game.stateForTests().reloadQuestions = false;
    ClickFile(chooser.window->browser(), "other.qtn");
    EXPECT_EQ(chooser.state().questionFile, before.questionFile);
    EXPECT_EQ(chooser.state().scoreFile, before.scoreFile);
    EXPECT_FALSE(chooser.state().reloadQuestions);
    EXPECT_EQ(chooser.window->label()->text(), "quiz: " + Q(folder.path() / "hist.qtn"));
}

TEST(Chooser, OkAndTheCloseBoxDestroyTheWindowAndKeepTheLastChoice)
{
    TempFolder folder(true);
    folder.write("first.qtn", "x");
    folder.write("second.qtn", "x");
    // Both ways out must end alike: neither takes the choice back, and of two choices the later
    // one counts.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "OK");
        Chooser chooser(ChooserMode::QuestionFile);
        ClickFile(chooser.window->browser(), "first.qtn");
        ClickFile(chooser.window->browser(), "second.qtn");
        if (closeBox)
            chooser.window->close();
        else
            chooser.window->okButton()->click();
        // Closing only posts the deletion; until it is delivered here, the pointer checked next
        // would still be set.
        RunDeferredDeletes();
        EXPECT_TRUE(chooser.window.isNull());
        // The choice lives in the game's state, so it can be read after the window is gone.
        EXPECT_EQ(chooser.state().questionFile, (folder.path() / "second.qtn").string());
        EXPECT_EQ(chooser.state().scoreFile, "second.scr");
    }
}

TEST(Chooser, FolderListLeadsTheFileList)
{
    TempFolder folder(true);
    fs::create_directory(folder.path() / "more");
    folder.write("more/deep.qtn", "x");
    Chooser chooser(ChooserMode::QuestionFile);
    FileBrowser& browser = chooser.window->browser();
    OpenSubFolder(browser, "more");
    EXPECT_EQ(browser.fileFolder(), Q(folder.path() / "more"));
    // deep.qtn lies only in the subfolder, so its being listed shows that the file list moved
    // along with the folder list.
    EXPECT_EQ(Texts(*browser.fileList()), QStringList{"deep.qtn"});
}

} // namespace
} // namespace heartpost::testing
