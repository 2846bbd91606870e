// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "tests/ui/BrowserDriving.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/ContentChooser.h"
#include "ui/windows/PictureLocator.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>
#include <set>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Picture number n of the test's own set: one colour each.
QColor PictureColour(int number)
{
    // Numbers must stay within 1 to 30. The hue steps by 12 degrees, so thirty numbers go round
    // the circle once without repeating (30 gives 360, taken as 0), and the brightness runs from
    // 47 to 250; number 31 would give 257, above the limit of 255.
    return QColor::fromHsv((number * 12) % 360, 255, 40 + number * 7);
}

// Thirty small bitmaps named so that sorting keeps their numbers: p01.bmp is picture 1.
void WritePictures(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int n = 1; n <= 30; ++n) {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(PictureColour(n));
        char name[16];
        std::snprintf(name, sizeof name, "p%02d.bmp", n);
        // BMP keeps colours exactly, which PictureNumberOf() relies on when it compares them. A
        // failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(image.save(Q(folder / name), "BMP"));
    }
}

// Gives 0 for a picture without a pixmap, 1 to 30 for one of the test's set, and -1 for a picture
// whose colour is not in the set.
int PictureNumberOf(const Picture& picture)
{
    const QPixmap pixmap = PixmapOf(picture);
    if (pixmap.isNull())
        return 0;
    // One pixel is enough, as each test picture is filled with a single colour.
    const QRgb shown = pixmap.toImage().pixel(0, 0);
    for (int n = 1; n <= 30; ++n)
        if (PictureColour(n).rgb() == shown)
            return n;
    return -1;
}

class ContentMenus : public GameWindowTest {
protected:
    ContentChooser* chooser() const
    {
        // Null when no chooser is open, so the tests check the result before they use it.
        return qobject_cast<ContentChooser*>(window->contentChooser());
    }
    PictureLocator* locator() const
    {
        return qobject_cast<PictureLocator*>(window->pictureLocator());
    }

    // What the twenty mailbox covers show during the four-second board show of the game
    // begun now: the picture number of each, 0 for none of the test's pictures.
    std::vector<int> boardDuringTheShow()
    {
        std::vector<int> shown;
        bool looked = false;
        QTimer look;
        look.setInterval(5);
        // The look has to happen while ClickButton() is still running, since the timer is stopped
        // as soon as it returns. The message text tells that the board is open. If that text is
        // never seen, the list stays empty and the size check in expectBoardFromTheTestPictures()
        // reports it.
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (looked || find("message") == nullptr ||
                find<QLabel>("message")->text() != "Make note of the locations.")
                return;
            // Later ticks turn back at once, so the list never holds more than one look of twenty
            // entries.
            looked = true;
            for (int i = 0; i < 20; ++i)
                shown.push_back(PictureNumberOf(
                    find<PictureBox>(("mailbox" + std::to_string(i)).c_str())->picture()));
        });
        look.start();
        ClickButton(button("beginButton"));
        look.stop();
        return shown;
    }

    // Every mailbox that hides a treasure shows the picture of its number from the test's set.
    void expectBoardFromTheTestPictures(const std::vector<int>& shown)
    {
        // Fatal, because the loop below reads twenty entries and would run past the end of a
        // shorter list.
        ASSERT_EQ(shown.size(), 20u) << "the board was not seen during the show";
        int treasures = 0;
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            const int number = state().mailboxTreasure[i];
            // Zero means that the mailbox hides no treasure; what its cover showed is not
            // compared.
            if (number == 0)
                continue;
            ++treasures;
            EXPECT_EQ(shown[i], number);
        }
        // Without this count a board of nothing but empty mailboxes would pass, every one being
        // skipped above. Fifteen treasures leave five of the twenty empty.
        EXPECT_EQ(treasures, 15);
    }
};

TEST_F(ContentMenus, NewQuestionsEndsTheGameUnofferedAndTheNextGameUsesTheChosenFileAndItsScores)
{
    fs::create_directory(folder.path() / "quiz");
    folder.write("quiz/hist.qtn", "When was Hastings?\r\n1066\r\n1166\r\n966\r\n1266\r\n");
    folder.write("quiz/notes.txt", "x");
    std::string scores = "Ann\r\n900\r\n";
    // Fills the table up to fifteen entries of a name line and a score line: Ann with 900, then
    // fourteen without a name and with 0.
    for (int i = 1; i < 15; ++i)
        scores += "\r\n0\r\n";
    // Written beside Hpt.scr and not into quiz: the score file is a bare name, so it is not looked
    // for next to the questions.
    folder.write("hist.scr", scores);

    ClickButton(button("beginButton"));
    for (int i = 0; i < 5; ++i) { // a score that would enter the table
        ClickButton(answerButton(true));
        Click(cover(mailbox(true)));
    }
    const std::string scoresBefore = folder.read("Hpt.scr");
    action("newQuestionsEntry")->trigger();
    EXPECT_FALSE(state().gameRunning);
    // No dialog was shown, so the name was not asked for although the score would have entered the
    // table.
    EXPECT_TRUE(closer.seen.empty());
    EXPECT_EQ(folder.read("Hpt.scr"), scoresBefore);
    EXPECT_FALSE(find("answerPanel")->isVisible());

    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(chooser()->isVisible());
    EXPECT_EQ(chooser()->windowTitle(), "Heartpost by Orlindel--Load New Questions");
    FileBrowser& browser = chooser()->browser();
    EXPECT_EQ(Texts(*browser.fileList()), QStringList{"Hpt.qtn"});
    OpenSubFolder(browser, "quiz");
    EXPECT_EQ(Texts(*browser.fileList()), QStringList{"hist.qtn"});
    ClickFile(browser, "hist.qtn");
    EXPECT_EQ(chooser()->label()->text(), "quiz: " + Q(folder.path() / "quiz" / "hist.qtn"));
    ClickButton(chooser()->okButton());
    RunDeferredDeletes();
    EXPECT_EQ(window->contentChooser(), nullptr);

    ClickButton(button("beginButton"));
    EXPECT_EQ(state().questionFile, (folder.path() / "quiz" / "hist.qtn").string());
    EXPECT_EQ(state().scoreFile, "hist.scr");
    // The chosen file holds a single question, so the first one asked is known.
    EXPECT_EQ(state().currentQuestion, "When was Hastings?");
    EXPECT_EQ(state().highScoreTable.highScoreNames[0], "Ann");
    EXPECT_EQ(state().highScoreTable.highScores[0], 900);
}

TEST_F(ContentMenus, ChosenTreasureListFillsTheNextBoard)
{
    WritePictures(folder.path() / "pics");
    std::string list;
    for (int n = 1; n <= 30; ++n) {
        char line[64];
        // Line n names picture n, so a treasure number in the state can be compared directly with
        // the number read from a cover.
        std::snprintf(line, sizeof line, "pics/p%02d.bmp\r\n", n);
        list += line;
    }
    folder.write("mine.lst", list);
    folder.write("other.qtn", "x");

    action("loadTreasuresEntry")->trigger();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->windowTitle(), "Heartpost by Orlindel--Load New Treasures");
    EXPECT_EQ(Texts(*chooser()->browser().fileList()), QStringList{"mine.lst"});
    ClickFile(chooser()->browser(), "mine.lst");
    EXPECT_EQ(state().treasureListFile, (folder.path() / "mine.lst").string());
    EXPECT_EQ(chooser()->label()->text(), "piclist: " + Q(folder.path() / "mine.lst"));
    EXPECT_TRUE(state().reloadTreasures);

    expectBoardFromTheTestPictures(boardDuringTheShow());
    // Beginning the game has loaded the list and used up the mark that the choice had set.
    EXPECT_FALSE(state().reloadTreasures);
}

TEST_F(ContentMenus, OpenChooserSwitchesModeAndIgnoresChoicesOnceAGameBegins)
{
    folder.write("first.qtn", "x");
    folder.write("hearts.lst", "x");
    action("newQuestionsEntry")->trigger();
    // Would turn null if the second menu entry replaced the window instead of switching the open
    // one.
    QPointer<ContentChooser> opened = chooser();
    ClickFile(opened->browser(), "first.qtn");

    action("loadTreasuresEntry")->trigger();
    EXPECT_EQ(chooser(), opened.data());
    EXPECT_EQ(opened->windowTitle(), "Heartpost by Orlindel--Load New Treasures");
    EXPECT_EQ(Texts(*opened->browser().fileList()), QStringList{"hearts.lst"});
    // Switching the mode changes the caption and the list but leaves the label on the last choice.
    EXPECT_EQ(opened->label()->text(), "quiz: " + Q(folder.path() / "first.qtn"));
    ClickFile(opened->browser(), "hearts.lst");
    EXPECT_EQ(state().treasureListFile, (folder.path() / "hearts.lst").string());

    // Begun with the chooser still open: its choices count no longer.
    ClickButton(button("beginButton"));
    EXPECT_EQ(state().chooserMode, ChooserMode::None);
    action("newQuestionsEntry")->trigger(); // ends the game, sets the mode again
    ClickButton(button("beginButton"));
    // Copied after the second begin, when the mode is None again. The menu entry before it put the
    // question files back in the list, so first.qtn is there to be clicked.
    const GameState before = state();
    ClickFile(opened->browser(), "first.qtn");
    EXPECT_EQ(state().questionFile, before.questionFile);
    EXPECT_EQ(state().reloadQuestions, before.reloadQuestions);
    EXPECT_EQ(opened->label()->text(), "piclist: " + Q(folder.path() / "hearts.lst"));
}

TEST_F(ContentMenus, PictureLocatorOpensOnceLeavesTheGameRunningAndStartsAfreshAfterClosing)
{
    WritePictures(folder.path());
    ClickButton(button("beginButton"));
    // Taken before the locator opens; the wait below then proves that the clock still runs down
    // beside it.
    const int16_t secondsAtOpening = state().secondsLeft;

    action("pictureLocatorEntry")->trigger();
    QPointer<PictureLocator> opened = locator();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    ClickFile(opened->browser(), "p01.bmp");
    // The second trigger must bring up the same window with its selection kept, hence the checks
    // of the path and the Add button.
    action("pictureLocatorEntry")->trigger();
    EXPECT_EQ(locator(), opened.data());
    EXPECT_EQ(opened->pathBox()->text(), Q(folder.path() / "p01.bmp"));
    EXPECT_TRUE(opened->addButton()->isEnabled());

    EXPECT_TRUE(state().gameRunning);
    EXPECT_TRUE(WaitUntil([&] { return state().secondsLeft < secondsAtOpening; }));

    opened->exitEntry()->trigger();
    RunDeferredDeletes();
    EXPECT_TRUE(opened.isNull());
    action("pictureLocatorEntry")->trigger();
    ASSERT_NE(locator(), nullptr);
    EXPECT_EQ(locator()->pathBox()->text(), "");
    EXPECT_FALSE(locator()->addButton()->isEnabled());
    // With nothing added the total is a single space, neither empty nor "0".
    EXPECT_EQ(locator()->totalBox()->text(), " ");
}

TEST_F(ContentMenus, FrameDraggedOntoTheLocatorMovesToTheDropPointInTheMainWindow)
{
    window->move(700, 0); // clear of the locator
    action("pictureLocatorEntry")->trigger();
    ASSERT_NE(locator(), nullptr);
    QWidget* surface = locator()->centralWidget();
    QWidget* bar = find("statusBar");
    const QPoint drop(150, 320);
    // A fatal failure inside the helper would only leave the helper; the macro makes it end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(DragFrameOnto(bar, surface, drop));
    EXPECT_EQ(bar->pos(), drop);
    // The position is taken from the locator's surface, but the bar stays a child of the main
    // window.
    EXPECT_EQ(bar->parentWidget()->window(), window.get());
}

// A player's whole way from picture files to a board of them.
TEST_F(ContentMenus, ListBuiltInTheLocatorAndChosenInTheChooserShowsItsPicturesInTheMailboxes)
{
    WritePictures(folder.path() / "pics");

    action("pictureLocatorEntry")->trigger();
    // A plain pointer, valid only until the deferred deletes below destroy the locator.
    PictureLocator* built = locator();
    ASSERT_NE(built, nullptr);
    OpenSubFolder(built->browser(), "pics");
    // Added out of order: the list sorts them, so line n is picture n.
    for (int n = 30; n >= 1; --n) {
        char name[16];
        std::snprintf(name, sizeof name, "p%02d.bmp", n);
        ClickFile(built->browser(), name);
        ClickButton(built->addButton());
    }
    EXPECT_EQ(built->totalBox()->text(), "30");
    // Must come before the click: the dialog is modal and holds ClickButton() until it is
    // answered, so the answer is queued first and runs inside the dialog's event loop.
    AnswerNextFileDialog(Q(folder.path()), "valentine");
    ClickButton(built->saveButton());
    // The name was typed without an extension, and saving added .LST in capitals. The chooser
    // below has to list it in that spelling too.
    ASSERT_TRUE(fs::exists(folder.path() / "valentine.LST"));
    built->exitEntry()->trigger();
    RunDeferredDeletes();

    action("loadTreasuresEntry")->trigger();
    ASSERT_NE(chooser(), nullptr);
    ClickFile(chooser()->browser(), "valentine.LST");
    ClickButton(chooser()->okButton());
    RunDeferredDeletes();

    // The same check as for the list written by hand, so a saved list has to work just as well.
    expectBoardFromTheTestPictures(boardDuringTheShow());
}

} // namespace
} // namespace heartpost::testing
