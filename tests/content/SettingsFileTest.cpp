// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SettingsFile.h"
#include "content/ByteSources.h"
#include "content/PictureLoaderFake.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace heartpost::testing {
namespace {

// Feeds settings text through ReadSettings and checks which settings come out set, with what
// value, and whether the reading reached the end. Bytes go into a file in the temporary folder, or
// straight into a TextLines when a read error is wanted, and logo paths go to the fake loader,
// which notes them. An unset setting is an empty optional, which differs from one set to an empty
// string. The tests also fix how a key is found within a line, which key wins and what survives a
// failure.
class SettingsFileTest : public ::testing::Test {
protected:
    // Each call overwrites the file and returns new settings, but the loader's list of asked paths
    // keeps growing until a test clears it.
    Settings read(const std::string& bytes)
    {
        return ReadSettings(folder.write("hpt.ini", bytes), pictures.loader());
    }

    TempFolder folder;
    PictureLoaderFake pictures;
};

struct ValueCase {
    const char* line;
    // Without a value the line was not taken as a quiz line at all; an empty string means the key
    // was there with nothing after it.
    std::optional<std::string> questionFile;
};

TEST_F(SettingsFileTest, TakesTheValueFromTheKeysPositionCountedFromTheLineStart)
{
    // The key may stand anywhere in the line, but the value starts at the key's length, 5 for
    // "quiz:", counted from the line start, and then spaces are skipped. In " quiz: my.qtn" offset
    // 5 is the colon, giving ": my.qtn"; in "  quiz:" it is the z, giving "z:". Tabs are not
    // skipped, trailing spaces stay, and case matters.
    const ValueCase cases[] = {
        {"quiz: my.qtn", "my.qtn"},
        {"quiz:my.qtn", "my.qtn"},
        {"quiz:    my.qtn", "my.qtn"},
        {"quiz: my.qtn  ", "my.qtn  "},
        {" quiz: my.qtn", ": my.qtn"},
        {"quiz:\tmy.qtn", "\tmy.qtn"},
        {"quiz:", ""},
        {"quiz:   ", ""},
        {"  quiz:", "z:"},
        {"QUIZ: my.qtn", std::nullopt},
        {"Quiz: my.qtn", std::nullopt},
        {"; any other line is a comment", std::nullopt},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Settings settings = read(std::string(c.line) + "\r\n");
        EXPECT_EQ(settings.questionFile, c.questionFile);
        EXPECT_TRUE(settings.readToEnd);
    }
}

TEST_F(SettingsFileTest, EachKeySetsItsOwnSetting)
{
    for (const char* end : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(::testing::PrintToString(end));
        // Paths pile up across passes, so without this the second line end would find two entries.
        pictures.asked.clear();
        const std::string e = end;
        const Settings settings =
            read("logo: hearts.bmp" + e + "gametitle: Spring Quiz" + e + "quiz: spring.qtn" + e +
                 "piclist: spring.lst" + e + "about:  A quiz for spring  " + e);
        // The default picture stands in for an unset logo, so the check does not read an empty
        // optional.
        EXPECT_EQ(PictureName(settings.logo.value_or(Picture())), "hearts.bmp");
        EXPECT_EQ(pictures.asked, std::vector<std::string>{"hearts.bmp"});
        EXPECT_EQ(settings.gameTitle, "Spring Quiz");
        EXPECT_EQ(settings.questionFile, "spring.qtn");
        EXPECT_EQ(settings.treasureListFile, "spring.lst");
        EXPECT_EQ(settings.aboutText, "A quiz for spring  ");
        EXPECT_TRUE(settings.readToEnd);
    }
}

TEST_F(SettingsFileTest, AnAboutLineThatMentionsQuizIsAQuizLine)
{
    // "quiz:" is looked for before "about:", and its length of 5 is also that of the word "about",
    // so the value begins at the colon after it.
    const Settings settings = read("about: Take this quiz: it is fun\r\n");
    EXPECT_EQ(settings.questionFile, ": Take this quiz: it is fun");
    EXPECT_FALSE(settings.aboutText);
}

TEST_F(SettingsFileTest, TheFirstKeyInTestingOrderWinsTheLine)
{
    // The order of testing decides, not the order in the line: "logo:" comes before the other two.
    // Its 5 characters cut "gamet" off the front and leave "itle: logo: quiz:".
    const Settings settings = read("gametitle: logo: quiz:\r\n");
    EXPECT_EQ(PictureName(settings.logo.value_or(Picture())), "itle: logo: quiz:");
    EXPECT_FALSE(settings.gameTitle);
    EXPECT_FALSE(settings.questionFile);
}

TEST_F(SettingsFileTest, TheLastLineWinsForEachKey)
{
    // The final title line has no line end and still counts.
    const Settings settings =
        read("piclist: first.lst\r\ngametitle: One\r\npiclist: second.lst\r\ngametitle: Two");
    EXPECT_EQ(settings.treasureListFile, "second.lst");
    EXPECT_EQ(settings.gameTitle, "Two");
}

TEST_F(SettingsFileTest, AnEmptyPiclistNamesNoList)
{
    // The later empty value replaces "a.lst" with an empty name; it does not put the setting back
    // to unset.
    EXPECT_EQ(read("piclist: a.lst\r\npiclist:\r\n").treasureListFile, "");
}

TEST_F(SettingsFileTest, ANulInTheTitleOrTheDescriptionIsDropped)
{
    // Captions end their text at a NUL: "Spring" then nothing, the game's own " Scores--"
    // and the rest of every caption lost.
    const Settings settings =
        read(std::string("gametitle: Spring\0 Quiz\r\nabout: A\0\0B\r\n", 38));
    // The length of 38 carries the text past its three NULs. Only the NULs go: the space behind
    // the first one stays, so "Spring" and " Quiz" join with a single space.
    EXPECT_EQ(settings.gameTitle, "Spring Quiz");
    EXPECT_EQ(settings.aboutText, "AB");
}

TEST_F(SettingsFileTest, AnEmptyLogoGivesTheEmptyPicture)
{
    const Settings settings = read("logo:\r\n");
    // An empty value is still handed to the loader, and as that succeeds the reading goes on to
    // the end.
    EXPECT_EQ(pictures.asked, std::vector<std::string>{""});
    EXPECT_EQ(PictureName(settings.logo.value_or(Picture())), "empty");
    EXPECT_TRUE(settings.readToEnd);
}

TEST_F(SettingsFileTest, ABadLogoStopsTheReadingAtItsLine)
{
    pictures.bad = {"missing.bmp"};
    struct Case {
        const char* label;
        std::string bytes;
        std::optional<std::string> title;
        std::optional<std::string> list;
        std::optional<std::string> logo;
    };
    // In the second case a good logo comes before the bad one, so a failed load must also leave
    // the earlier picture in place.
    const Case cases[] = {
        {"on the first line nothing takes effect",
         "logo: missing.bmp\r\ngametitle: Later\r\npiclist: later.lst\r\n", std::nullopt,
         std::nullopt, std::nullopt},
        {"earlier lines stay, later ones do not",
         "logo: good.bmp\r\ngametitle: Before\r\npiclist: before.lst\r\nlogo: missing.bmp\r\n"
         "gametitle: After\r\n",
         "Before", "before.lst", "good.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Settings settings = read(c.bytes);
        EXPECT_FALSE(settings.readToEnd);
        EXPECT_EQ(settings.gameTitle, c.title);
        EXPECT_EQ(settings.treasureListFile, c.list);
        // Turning the picture into an optional name keeps an unset logo apart from one with the
        // wrong picture.
        EXPECT_EQ(settings.logo ? std::optional(PictureName(*settings.logo)) : std::nullopt,
                  c.logo);
    }
}

TEST_F(SettingsFileTest, AMissingFileSetsNothing)
{
    std::filesystem::create_directory(folder.path() / "folder.ini");
    // Nothing wrote hpt.ini in this test, so the first path is missing, and the second is a
    // folder.
    for (const std::string& path : {folder.file("hpt.ini"), folder.file("folder.ini")}) {
        SCOPED_TRACE(path);
        const Settings settings = ReadSettings(path, pictures.loader());
        EXPECT_FALSE(settings.gameTitle || settings.questionFile || settings.treasureListFile ||
                     settings.logo || settings.aboutText);
        EXPECT_FALSE(settings.readToEnd);
        EXPECT_TRUE(pictures.asked.empty());
    }
}

TEST_F(SettingsFileTest, AReadErrorKeepsWhatWasAppliedButNamesNoList)
{
    // Both finished lines are applied, the list name among them, while the cut "quiz: cu" is
    // dropped because half a value would name another file. A caller learns of the error only from
    // readToEnd.
    TextLines file(BytesThenReadError("gametitle: Kept\r\npiclist: kept.lst\r\nquiz: cu"));
    const Settings settings = ReadSettings(file, pictures.loader());
    EXPECT_EQ(settings.gameTitle, "Kept");
    EXPECT_EQ(settings.treasureListFile, "kept.lst");
    EXPECT_FALSE(settings.questionFile);
    EXPECT_FALSE(settings.readToEnd);
}

TEST_F(SettingsFileTest, AMillionShortLinesAreReadQuickly)
{
    const auto start = std::chrono::steady_clock::now();
    // The title stands behind three million bytes of short lines, so finding it proves that they
    // were all gone through.
    const Settings settings = read(Repeated("x\r\n", 1'000'000) + "gametitle: At the end\r\n");
    EXPECT_EQ(settings.gameTitle, "At the end");
    // Generous: a reader that slowed down with the number of lines read would take minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
} // namespace heartpost::testing
