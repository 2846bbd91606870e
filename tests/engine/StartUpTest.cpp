// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"
#include "fakes/CaseNames.h"

#include <filesystem>

namespace heartpost::testing {
namespace {

using StartUpTest = GameTest;

// Missing files are no error: title, turns, time and question file fall back to defaults without a
// message, and the score file is created. An unused name in the table is 20 blanks, not an empty
// string. The pointer stays untouched because no treasure list is named.
TEST_F(StartUpTest, WithoutAnyFileStartsOnTheDefaultsAndCreatesAnEmptyScoreFile)
{
    game.StartUp();

    EXPECT_EQ(window.caption, "Heartpost by Orlindel");
    EXPECT_EQ(state().turnsPerGame, 10);
    EXPECT_EQ(state().gameSeconds, 180);
    EXPECT_EQ(state().questionCount, 0);
    EXPECT_EQ(state().questionFile, "Hpt.qtn");
    EXPECT_EQ(state().scoreFile, "Hpt.scr");
    EXPECT_TRUE(std::filesystem::exists(folder.file("Hpt.scr")));
    EXPECT_EQ(folder.read("Hpt.scr"), "");
    EXPECT_EQ(state().highScoreTable.highScores[0], 0);
    EXPECT_EQ(state().highScoreTable.highScoreNames[14], std::string(20, ' '));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(window.timerInterval, 1000);
    EXPECT_TRUE(window.beginVisible);
    EXPECT_FALSE(window.answerFrameVisible);
    EXPECT_FALSE(game.settingsLogo().has_value());
    EXPECT_FALSE(game.settingsAbout().has_value());
    EXPECT_TRUE(window.busyPointerChanges.empty());
}

// The logo loads as its line is reached, although the list is named above it. The list waits until
// the whole file is read, hence the load order and a busy pointer for two of the three loads. Its
// two entries replace treasures 1 and 2, and number 3 keeps its built-in picture.
TEST_F(StartUpTest, SettingsFileGivesTitleQuizLogoAboutAndLoadsTheListUnderTheBusyPointer)
{
    folder.write("hpt.ini", "gametitle: Fun Quiz\r\nquiz: fun.qtn\r\npiclist: fun.lst\r\n"
                            "logo: heart.bmp\r\nabout: All about fun\r\n");
    folder.write("fun.qtn", Questions(3));
    folder.write("fun.lst", "first.bmp\r\nsecond.bmp\r\n");
    // Filled from the load hook, because once StartUp returns the pointer is back to normal and
    // its state during a load can't be read.
    std::vector<bool> busyWhileLoading;
    platform.onLoadPicture = [&](const std::string&) {
        busyWhileLoading.push_back(window.busyPointer);
    };

    game.StartUp();

    EXPECT_EQ(window.caption, "Fun Quiz");
    EXPECT_EQ(state().gameTitle, "Fun Quiz");
    EXPECT_EQ(state().questionFile, "fun.qtn");
    EXPECT_EQ(state().questionCount, 3);
    EXPECT_EQ(state().scoreFile, "Hpt.scr");
    EXPECT_EQ(window.logoPictureName(), "heart.bmp");
    // Fatal, since the next line dereferences the optional. The about text needs no such guard, as
    // an empty optional simply compares unequal to a string.
    ASSERT_TRUE(game.settingsLogo().has_value());
    EXPECT_EQ(PictureName(*game.settingsLogo()), "heart.bmp");
    EXPECT_EQ(game.settingsAbout(), "All about fun");
    EXPECT_EQ(PictureName(game.treasures().picture(1)), "first.bmp");
    EXPECT_EQ(PictureName(game.treasures().picture(2)), "second.bmp");
    EXPECT_EQ(PictureName(game.treasures().picture(3)), TreasureName(3));
    // The logo loads first, the list after the whole file, with the pointer busy.
    EXPECT_EQ(platform.loadedPaths,
              (std::vector<std::string>{"heart.bmp", "first.bmp", "second.bmp"}));
    EXPECT_EQ(busyWhileLoading, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(window.busyPointerChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(platform.messages.empty());
    // The platform hears the list's pictures before their loads, so it can decode them ahead,
    // and hears when the list is done.
    using Prefetch = FakePlatform::Prefetch;
    EXPECT_EQ(platform.prefetched,
              (std::vector<Prefetch>{{{"first.bmp", "second.bmp"}, 1}, {{}, 3}}));
}

// Reading stops at the logo that can't be loaded, so the title after it has no effect. The list is
// named before the logo yet isn't loaded either, because it waits for the file to be read to its
// end.
TEST_F(StartUpTest, SettingsFileStoppedByAnUnreadableLogoLoadsNoTreasureList)
{
    folder.write("hpt.ini", "piclist: fun.lst\r\nlogo: missing.bmp\r\ngametitle: Never\r\n");
    folder.write("fun.lst", "first.bmp\r\n");
    platform.unreadablePictures = {"missing.bmp"};

    game.StartUp();

    EXPECT_EQ(window.caption, "Heartpost by Orlindel");
    EXPECT_EQ(window.logoPictureName(), "(logo)");
    EXPECT_EQ(PictureName(game.treasures().picture(1)), TreasureName(1));
    EXPECT_TRUE(window.busyPointerChanges.empty());
}

struct PauseCase {
    const char* name;
    double start;
    int16_t seconds;
    double end;
};

void PrintTo(const PauseCase& c, std::ostream* out)
{
    *out << c.name << ": Pause(" << c.seconds << ") at " << c.start << " ends at " << c.end;
}

class PauseTest : public GameTest, public ::testing::WithParamInterface<PauseCase> {};

// A pause ends at the start rounded to a whole second plus the seconds asked for, but at least
// one. From 100.7 one second ends at 101 + 1 = 102; 0 and -5 from 100.3 both end at 101. A
// one-second pause therefore lasts between 0.5 and 1.5 seconds.
TEST_P(PauseTest, WaitsFromTheNearestWholeSecondAndHandlesEventsMeanwhile)
{
    const PauseCase& c = GetParam();
    platform.setClock(c.start);
    double clickedAt = 0;
    // A quarter second falls inside even the shortest wait here, from 100.5 to 101. The event must
    // run at its own time, not once the wait is over.
    platform.at(c.start + 0.25, [&] { clickedAt = platform.clock(); });

    game.Pause(c.seconds);

    EXPECT_DOUBLE_EQ(platform.clock(), c.end);
    EXPECT_DOUBLE_EQ(clickedAt, c.start + 0.25);
}

INSTANTIATE_TEST_SUITE_P(Waits, PauseTest,
                         ::testing::Values(PauseCase{"NearestSecondBelow", 100.3, 1, 101.0},
                                           PauseCase{"NearestSecondAbove", 100.7, 1, 102.0},
                                           // a half goes to the even second
                                           PauseCase{"HalfToTheEvenBelow", 100.5, 1, 101.0},
                                           PauseCase{"HalfToTheEvenAbove", 101.5, 1, 103.0},
                                           PauseCase{"FourSeconds", 100.3, 4, 104.0},
                                           PauseCase{"NoSeconds", 100.3, 0, 101.0},
                                           PauseCase{"NegativeSeconds", 100.3, -5, 101.0},
                                           // across midnight the clock runs on past 86400
                                           PauseCase{"AcrossMidnight", 86399.8, 1, 86401.0}),
                         ByCaseName());

} // namespace
} // namespace heartpost::testing
