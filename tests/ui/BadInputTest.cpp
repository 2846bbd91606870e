// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/pictures/BuiltInArt.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/HighScoreWindow.h"

#include <QLabel>

#include <filesystem>
#include <set>

namespace heartpost::testing {
namespace {

// A platform whose picture loader can read nothing, as in a build without its artwork.
class NoPicturesPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    // The path is ignored and every request fails, so what the tests below see of the artwork
    // comes from the fallbacks alone.
    std::optional<Picture> loadPicture(const std::string&) override { return std::nullopt; }
};

TEST(BuiltInArt, PicturesThatCannotBeLoadedGiveStandInsOfTheirSize)
{
    NoPicturesPlatform platform;
    const TreasureSet treasures = BuiltInTreasures(platform);
    // Compared by address, not by look: two numbers sharing one PictureData would leave the set
    // smaller than kTreasurePictures.
    std::set<const PictureData*> distinct;
    for (int number = 1; number <= kTreasurePictures; ++number) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(PixmapOf(treasures.picture(number)).isNull());
        distinct.insert(treasures.picture(number).data());
    }
    EXPECT_EQ(distinct.size(), std::size_t(kTreasurePictures));
    EXPECT_EQ(PixmapOf(treasures.picture(1)).size(), QSize(250, 160));
    EXPECT_EQ(PixmapOf(BuiltInBoardPicture(platform)).size(), QSize(640, 480));
    EXPECT_EQ(PixmapOf(BuiltInLogoPicture(platform)).size(), QSize(263, 100));
    EXPECT_EQ(PixmapOf(BuiltInEmptyPicture(platform)).size(), QSize(63, 70));
    // A missing treasure must not pass for an empty mailbox.
    EXPECT_NE(PixmapOf(treasures.picture(1)).toImage().pixel(0, 0),
              PixmapOf(BuiltInEmptyPicture(platform)).toImage().pixel(0, 0));
}

TEST(BuiltInArt, TheShippedPicturesLoadAtTheirSizes)
{
    QtPlatform platform;
    EXPECT_EQ(PixmapOf(BuiltInBoardPicture(platform)).size(), QSize(640, 480));
    EXPECT_EQ(PixmapOf(BuiltInLogoPicture(platform)).size(), QSize(263, 100));
    EXPECT_EQ(PixmapOf(BuiltInEmptyPicture(platform)).size(), QSize(63, 70));
    EXPECT_EQ(BuiltInIconPixmap().size(), QSize(32, 32));
    EXPECT_EQ(PixmapOf(BuiltInTreasures(platform).picture(6)).size(), QSize(200, 150));
}

TEST(BadInput, AGameWithoutAnyPictureStillPlays)
{
    TempFolder folder(true);
    // The questions are there, so the pictures are the only thing this game lacks.
    folder.write("Hpt.qtn", TwelveQuestions());
    // Declared before the window that uses it, so it is destroyed after it.
    NoPicturesPlatform platform(kTestTimeScale);
    MainWindow window(platform, [] {});
    window.StartUp();
    // isVisible() is true only when all parents are shown too; without this the panel check at the
    // end would fail however the game went.
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("beginButton"))->click();
    EXPECT_TRUE(window.game().state().gameRunning);
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("answerPanel"))->isVisible());
}

class UnwritableScores : public GameWindowTest {
protected:
    // A folder where the score file should be: it can be neither read nor written.
    void writeContent() override { std::filesystem::create_directory(folder.path() / "Hpt.scr"); }
};

TEST_F(UnwritableScores, AScoreFileThatCannotBeWrittenStillAsksTheNameAndShowsTheTable)
{
    // Five turns, matching the five right answers below, bring the game to its end and so to the
    // question for the name.
    window->game().SetTurnsPerGame(5);
    closer.replies = {QStringLiteral("Ada")};
    ClickButton(button("beginButton"));
    playRightAnswers(5);
    // Fatal, because the next line goes through this pointer.
    ASSERT_NE(window->highScoreWindow(), nullptr);
    EXPECT_EQ(window->highScoreWindow()->nameLabel(0)->text(), QStringLiteral("Ada"));
    // Exactly one dialog, the prompt for the name: a message about the failed write would count as
    // a second.
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_TRUE(closer.seen[0].prompt);

    // The window goes on: the next game begins as usual.
    ClickButton(button("beginButton"));
    EXPECT_TRUE(state().gameRunning);
}

} // namespace
} // namespace heartpost::testing
