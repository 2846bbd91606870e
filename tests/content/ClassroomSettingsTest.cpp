// SPDX-License-Identifier: GPL-3.0-or-later
// The school's settings for every player of a machine, as an administrator writes them.

#include "content/ClassroomSettings.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// Each call starts from an object with nothing set, which matters because a value already there is
// kept, as the test of two folders shows.
ClassroomSettings Read(const std::string& bytes)
{
    ClassroomSettings settings;
    ReadClassroomSettings(bytes, settings);
    return settings;
}

struct FolderCase {
    const char* name;
    std::string bytes;
    // An empty optional means that the line was passed over, which is not the same as an empty
    // path.
    std::optional<std::string> scoreFolder;
};

TEST(ClassroomSettingsTest, TakesTheScoreFolderOnlyFromTheClassroomGroupAndOnlyAbsolute)
{
    // A line counts only while [classroom] is the latest group header, so one before it or after
    // [other] is ignored. Group, key and value lose the spaces around them, and a value loses its
    // quotes, but the key must match in case. The last line may lack its line end.
    const FolderCase cases[] = {
        {"plain", "[classroom]\nscoreFolder=/srv/scores\n", "/srv/scores"},
        {"spaces and CR LF", "[ classroom ]\r\n  scoreFolder =  /srv/scores \r\n", "/srv/scores"},
        {"quoted", "[classroom]\nscoreFolder=\"/srv/class scores\"\n", "/srv/class scores"},
        {"other group", "[zoom]\nscoreFolder=/srv/scores\n", std::nullopt},
        {"before any group", "scoreFolder=/srv/scores\n[classroom]\n", std::nullopt},
        {"group left", "[classroom]\n[other]\nscoreFolder=/srv/scores\n", std::nullopt},
        {"relative", "[classroom]\nscoreFolder=scores\n", std::nullopt},
        {"empty", "[classroom]\nscoreFolder=\n", std::nullopt},
        {"comment", "[classroom]\n;scoreFolder=/srv/scores\n#scoreFolder=/x\n", std::nullopt},
        {"key case counts", "[classroom]\nscorefolder=/srv/scores\n", std::nullopt},
        {"no line end", "[classroom]\nscoreFolder=/srv/scores", "/srv/scores"},
        {"first line wins", "[classroom]\nscoreFolder=/a\nscoreFolder=/b\n", "/a"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.bytes).scoreFolder, c.scoreFolder);
    }
}

TEST(ClassroomSettingsTest, ReadsEveryKeyOfAWholeFile)
{
    // The unknown key at the end must neither stop the reading nor disturb the keys before it.
    const ClassroomSettings settings = Read("# The class of 4b\n"
                                            "[classroom]\n"
                                            "scoreFolder=/srv/heartpost/scores\n"
                                            "quizFolder=/srv/heartpost/quizzes\n"
                                            "playFolder=/tmp/heartpost-%u\n"
                                            "quiz=Animals.qtn\n"
                                            "pictureList=animals.lst\n"
                                            "title=Class 4b's quiz\n"
                                            "gameMinutes=5\n"
                                            "turns=15\n"
                                            "unknown=whatever\n");
    EXPECT_EQ(settings.scoreFolder, "/srv/heartpost/scores");
    EXPECT_EQ(settings.quizFolder, "/srv/heartpost/quizzes");
    // The %u is kept as written here; ExpandUserPattern puts the user name in as a separate step.
    EXPECT_EQ(settings.playFolder, "/tmp/heartpost-%u");
    EXPECT_EQ(settings.quiz, "Animals.qtn");
    EXPECT_EQ(settings.pictureList, "animals.lst");
    EXPECT_EQ(settings.title, "Class 4b's quiz");
    // The file gives minutes and the setting holds seconds: 5 * 60 = 300. An int16_t has room for
    // 546 whole minutes, which is 32,760 seconds.
    EXPECT_EQ(settings.gameSeconds, 300);
    EXPECT_EQ(settings.turns, 15);
}

// One text is tried under both keys, so each row gives what it means as a length, in seconds, and
// as a number of turns.
struct NumberCase {
    const char* value;
    std::optional<int16_t> gameSeconds;
    std::optional<int16_t> turns;
};

TEST(ClassroomSettingsTest, TakesOnlyWholeNumbersForTheLengthAndTheTurns)
{
    // Zero and negative numbers are refused like text, and 3.5 is not cut down to 3. The
    // eleven-digit number must give no value at all, not one wrapped round to fit the type.
    const NumberCase cases[] = {
        {"10", 600, 10},
        {"1", 60, 1},
        {"0", std::nullopt, std::nullopt},
        {"-5", std::nullopt, std::nullopt},
        {"3.5", std::nullopt, std::nullopt},
        {"five", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.value);
        const ClassroomSettings settings =
            Read(std::string("[classroom]\ngameMinutes=") + c.value + "\nturns=" + c.value + "\n");
        EXPECT_EQ(settings.gameSeconds, c.gameSeconds);
        EXPECT_EQ(settings.turns, c.turns);
    }
}

// Folders are read in the order given, and a later file fills only the keys that are still unset.
// So scoreFolder stays /first, while quizFolder, which the first file does not name, comes from
// the second.
TEST(ClassroomSettingsTest, TheFirstConfigurationFolderWinsKeyByKey)
{
    TempFolder first;
    TempFolder second;
    std::filesystem::create_directories(first.path() / "Heartpost");
    std::filesystem::create_directories(second.path() / "Heartpost");
    first.write("Heartpost/Heartpost.conf", "[classroom]\nscoreFolder=/first\n");
    second.write("Heartpost/Heartpost.conf",
                 "[classroom]\nscoreFolder=/second\nquizFolder=/second/quizzes\n");
    // It holds no Heartpost.conf and stands first in the list, so the search has to go on past a
    // folder that has nothing to give.
    TempFolder missing;

    const ClassroomSettings settings = LoadClassroomSettings(
        {missing.path().string(), first.path().string(), second.path().string()});

    EXPECT_EQ(settings.scoreFolder, "/first");
    EXPECT_EQ(settings.quizFolder, "/second/quizzes");
}

// On Linux a directory can be opened for reading and fails only when it is read, so a successful
// open does not prove that there is a file. The result must still be empty settings.
TEST(ClassroomSettingsTest, AFolderNamedAsTheFileGivesNothing)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Heartpost" / "Heartpost.conf");
    const ClassroomSettings settings = LoadClassroomSettings({folder.path().string()});
    EXPECT_FALSE(settings.scoreFolder);
}

// An unset variable and an empty one both mean /etc/xdg. Relative and empty entries are dropped,
// and if that leaves none, as with "relative" alone, the default is used again.
TEST(ClassroomSettingsTest, ConfigurationFoldersFollowXdgConfigDirs)
{
    struct Case {
        const char* value;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {nullptr, {"/etc/xdg"}},
        {"", {"/etc/xdg"}},
        {"/school/xdg:/etc/xdg", {"/school/xdg", "/etc/xdg"}},
        {"relative:/etc/xdg::", {"/etc/xdg"}},
        {"relative", {"/etc/xdg"}},
    };
    for (const Case& c : cases) {
        // A null value stands for the unset variable and cannot be shown as text, so the trace
        // gets a word for it.
        SCOPED_TRACE(c.value ? c.value : "unset");
        EXPECT_EQ(ConfigurationFolders(c.value), c.folders);
    }
}

// Every %u is replaced, and %% becomes a single percent sign. Any other percent sign stays as it
// is, even the last character: "/p/100%%/%x%" gives "/p/100%/%x%".
TEST(ClassroomSettingsTest, ThePlayFolderPatternTakesTheUserName)
{
    EXPECT_EQ(ExpandUserPattern("/tmp/heartpost-%u", "ann"), "/tmp/heartpost-ann");
    EXPECT_EQ(ExpandUserPattern("/p/%u/%u", "ben"), "/p/ben/ben");
    EXPECT_EQ(ExpandUserPattern("/p/100%%/%x%", "ben"), "/p/100%/%x%");
}

// The quiz folder is put in front only if one is set and the name has no separator. A path,
// absolute or relative, is taken as the user wrote it.
TEST(ClassroomSettingsTest, ABareQuizNameIsOneOfTheQuizFolders)
{
    ClassroomSettings settings;
    EXPECT_EQ(InQuizFolder(settings, "Animals.qtn"), "Animals.qtn");
    settings.quizFolder = "/srv/quizzes";
    EXPECT_EQ(InQuizFolder(settings, "Animals.qtn"), "/srv/quizzes/Animals.qtn");
    EXPECT_EQ(InQuizFolder(settings, "/home/t/Mine.qtn"), "/home/t/Mine.qtn");
    EXPECT_EQ(InQuizFolder(settings, "sub/Mine.qtn"), "sub/Mine.qtn");
}

} // namespace
} // namespace heartpost::testing
