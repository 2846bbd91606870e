// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the disk and the file system around the score file. Whatever goes wrong while the
// table is written, the score file that was there before survives byte for byte, and nothing
// the game leaves behind stops the next save.

#include "fakes/ChildProcess.h"
#include "fakes/TempFolder.h"
#include "scores/ScoreFile.h"
#include "tests/fakes/CaseNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// A load that takes longer than this is frozen.
constexpr unsigned kFrozenAfterSeconds = 10;

// A full table whose file is `nameLength` bytes a name longer than a fresh one's.
HighScoreTable FullTable(const std::string& who, std::size_t nameLength)
{
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        table.highScoreNames[i] = who + " " + std::to_string(i) + std::string(nameLength, '.');
        table.highScores[i] = static_cast<int16_t>(9000 - 100 * i);
    }
    return table;
}

// The score file the last good game wrote, as its bytes.
std::string PreviousScoreFile()
{
    std::string bytes;
    for (int i = 0; i < kHighScoreEntries; ++i)
        bytes +=
            "Previous player " + std::to_string(i) + "\r\n " + std::to_string(800 - i) + " \r\n";
    return bytes;
}

// Ann's 5000 points entered in the table loaded from `path`, as a game's end enters them;
// nothing when they earn no place.
std::optional<HighScoreEntry> EnterAnnsScore(const std::string& path, HighScoreTable& table)
{
    LoadHighScores(path, table);
    int32_t score = 5000;
    int32_t timeBonus = 0;
    return EnterHighScore(table, score, timeBonus, kMinCorrectForHighScore,
                          [](int16_t) { return "Ann"; });
}

std::set<std::string> FileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The disk holds only `bytes` more of any file this process writes. With `killed`, going past
// it ends the process as a power cut would; otherwise the write fails as on a full disk.
void FillDiskAfter(rlim_t bytes, bool killed)
{
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

struct DiskFull {
    const char* what;
    std::size_t nameLength; // a long one makes the new file outgrow the write buffer
    long roomBytes;         // below 0: this many bytes short of the whole new file
};

void PrintTo(const DiskFull& c, std::ostream* out)
{
    *out << c.what;
}

class DiskFillsDuringSave : public ::testing::TestWithParam<DiskFull> {};

TEST_P(DiskFillsDuringSave, LeavesThePreviousScoreFileWholeAndNoTemporaryFile)
{
    const DiskFull& fault = GetParam();
    TempFolder folder;
    const std::string previous = PreviousScoreFile();
    const std::string path = folder.write("Hpt.scr", previous);
    const HighScoreTable table = FullTable("New", fault.nameLength);
    const long wholeFile = static_cast<long>(HighScoreFileText(table).size());
    const long room = fault.roomBytes < 0 ? wholeFile + fault.roomBytes : fault.roomBytes;
    ASSERT_LT(room, wholeFile);

    const ChildEnd end = RunInChild([&] {
        FillDiskAfter(static_cast<rlim_t>(room), false);
        SaveHighScores(path, table);
        return 0;
    });

    EXPECT_TRUE(end.exited) << "the save died of signal " << end.signal;
    EXPECT_EQ(folder.read("Hpt.scr"), previous);
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"Hpt.scr"});
}

INSTANTIATE_TEST_SUITE_P(ScoreFileFault, DiskFillsDuringSave,
                         ::testing::Values(DiskFull{"before the first byte", 0, 0},
                                           DiskFull{"after one byte", 0, 1},
                                           DiskFull{"inside the fifth pair", 0, 200},
                                           DiskFull{"one byte short", 0, -1},
                                           DiskFull{"inside a long file", 1000, 8 * 1024}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

TEST(ScoreFileFault, TheSameSaveWithRoomEnoughReplacesTheFile)
{
    // Shows that the disk-full cases fail for the fault, not for the way they are run.
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", PreviousScoreFile());
    const HighScoreTable table = FullTable("New", 0);
    const std::string expected = HighScoreFileText(table);

    const ChildEnd end = RunInChild([&] {
        FillDiskAfter(expected.size(), false);
        SaveHighScores(path, table);
        return 0;
    });

    EXPECT_TRUE(end.exited);
    EXPECT_EQ(folder.read("Hpt.scr"), expected);
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"Hpt.scr"});
}

TEST(ScoreFileFault, ASaveCutOffByAPowerCutLeavesThePreviousFileAndTheNextSaveSucceeds)
{
    TempFolder folder;
    const std::string previous = PreviousScoreFile();
    const std::string path = folder.write("Hpt.scr", previous);
    const HighScoreTable table = FullTable("New", 0);

    const ChildEnd end = RunInChild([&] {
        FillDiskAfter(100, true);
        SaveHighScores(path, table);
        return 0;
    });
    ASSERT_EQ(end.signal, SIGXFSZ);
    EXPECT_EQ(folder.read("Hpt.scr"), previous);

    // What the cut left lying about is no score file, and does not stand in the way.
    HighScoreTable loaded;
    LoadHighScores(path, loaded);
    EXPECT_EQ(loaded.highScoreNames[14], "Previous player 14");
    SaveHighScores(path, table);
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(table));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"Hpt.scr"});
}

TEST(ScoreFileFault, ARewriteInPlaceThatFindsTheDiskFullLeavesThePreviousFileWhole)
{
    // A score file with a second name is rewritten where it is, and its new table is longer
    // than the old one.
    TempFolder folder;
    const std::string previous = "Ann\r\n 900 \r\n";
    const std::string path = folder.write("Hpt.scr", previous);
    fs::create_hard_link(path, folder.path() / "class.scr");
    const HighScoreTable table = FullTable("New", 0);
    ASSERT_GT(HighScoreFileText(table).size(), 200u);

    const ChildEnd end = RunInChild([&] {
        FillDiskAfter(200, false);
        SaveHighScores(path, table);
        return 0;
    });

    EXPECT_TRUE(end.exited) << "the save died of signal " << end.signal;
    EXPECT_EQ(folder.read("Hpt.scr"), previous);
    EXPECT_EQ(folder.read("class.scr"), previous);
}

TEST(ScoreFileFault, AnEntryWhoseSaveFindsTheDiskFullStaysInTheGamesTable)
{
    TempFolder folder;
    const std::string previous = PreviousScoreFile();
    const std::string path = folder.write("Hpt.scr", previous);

    const ChildEnd end = RunInChild([&] {
        HighScoreTable table;
        const auto entered = EnterAnnsScore(path, table);
        if (!entered)
            return 1;
        FillDiskAfter(0, false);
        SaveHighScores(path, *entered, table);
        return table.highScoreNames[0] == "Ann" && table.highScores[0] == 5000 ? 0 : 2;
    });

    EXPECT_TRUE(end.exited) << "the save died of signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(folder.read("Hpt.scr"), previous);
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"Hpt.scr"});
}

struct NotAFile {
    const char* what;
    std::function<std::string(const TempFolder&)> make; // returns the score file's path
    std::function<bool(const TempFolder&)> untouched;
};

void PrintTo(const NotAFile& c, std::ostream* out)
{
    *out << c.what;
}

class ScoreFileThatIsNoFile : public ::testing::TestWithParam<NotAFile> {};

TEST_P(ScoreFileThatIsNoFile, LoadsAsDefaultsAtOnceAndIsLeftAsItWas)
{
    const NotAFile& fault = GetParam();
    TempFolder folder;
    const std::string path = fault.make(folder);

    // In a child, so that a load that waits for ever fails here instead of freezing the run.
    const ChildEnd end = RunInChild([&] {
        ::alarm(kFrozenAfterSeconds);
        HighScoreTable table = FullTable("Old", 0);
        LoadHighScores(path, table);
        const bool defaults = table.highScoreNames[0] == kDefaultHighScoreName &&
                              table.highScores[0] == 0 &&
                              table.highScoreNames[14] == kDefaultHighScoreName;
        return defaults ? 0 : 1;
    });
    EXPECT_TRUE(end.exited) << "the load was ended by signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0) << "the table does not hold the defaults";
    EXPECT_TRUE(fault.untouched(folder));
}

INSTANTIATE_TEST_SUITE_P(
    ScoreFileFault, ScoreFileThatIsNoFile,
    ::testing::Values(
        NotAFile{"Folder",
                 [](const TempFolder& folder) {
                     fs::create_directories(folder.path() / "Hpt.scr" / "kept");
                     return folder.file("Hpt.scr");
                 },
                 [](const TempFolder& folder) {
                     return fs::is_directory(folder.path() / "Hpt.scr" / "kept");
                 }},
        NotAFile{"Pipe",
                 [](const TempFolder& folder) {
                     ::mkfifo(folder.file("Hpt.scr").c_str(), 0600);
                     return folder.file("Hpt.scr");
                 },
                 [](const TempFolder& folder) { return fs::is_fifo(folder.path() / "Hpt.scr"); }},
        NotAFile{"InsideAPlainFile",
                 [](const TempFolder& folder) {
                     folder.write("quiz", "not a folder");
                     return folder.file("quiz/Hpt.scr");
                 },
                 [](const TempFolder& folder) { return folder.read("quiz") == "not a folder"; }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ScoreFileFault, SavingOverAFolderLeavesTheFolderAndNoTemporaryFile)
{
    TempFolder folder;
    fs::create_directories(folder.path() / "Hpt.scr" / "kept");
    SaveHighScores(folder.file("Hpt.scr"), FullTable("New", 0));
    EXPECT_TRUE(fs::is_directory(folder.path() / "Hpt.scr" / "kept"));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"Hpt.scr"});
}

// Hands `path` to the player, who is someone else than the test when it runs as root.
void GiveToPlayer(const fs::path& path)
{
    const PlayerIds player = Player();
    ASSERT_EQ(::lchown(path.c_str(), player.uid, player.gid), 0) << path;
}

TEST(ScoreFileFault, AFolderThatCannotBeWrittenHasItsScoreFileRewrittenInPlace)
{
    // A classroom share: the player may write the score file but make no new file beside it.
    TempFolder folder;
    fs::create_directory(folder.path() / "class");
    const std::string path = folder.write("class/Hpt.scr", PreviousScoreFile());
    GiveToPlayer(folder.path() / "class");
    GiveToPlayer(path);
    fs::permissions(folder.path() / "class", fs::perms::owner_read | fs::perms::owner_exec);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const ChildEnd end = RunAsPlayer([&] {
        HighScoreTable table;
        const auto entered = EnterAnnsScore(path, table);
        if (!entered)
            return 1;
        SaveHighScores(path, *entered, table);
        return table.highScoreNames[0] == "Ann" ? 0 : 2;
    });
    fs::permissions(folder.path() / "class", fs::perms::owner_all);

    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0);
    HighScoreTable saved;
    LoadHighScores(path, saved);
    EXPECT_EQ(saved.highScoreNames[0], "Ann");
    EXPECT_EQ(saved.highScores[0], 5000);
    EXPECT_EQ(saved.highScoreNames[1], "Previous player 0");
    EXPECT_EQ(folder.read("class/Hpt.scr").size(), HighScoreFileText(saved).size());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FileNames(folder.path() / "class"), std::set<std::string>{"Hpt.scr"});
}

TEST(ScoreFileFault, AScoreFileMadeReadOnlyIsNotReplaced)
{
    // A teacher who freezes a class's table by taking away its write permission finds it
    // unchanged: a score file that cannot be written is not written.
    TempFolder folder;
    fs::create_directory(folder.path() / "class");
    const std::string previous = PreviousScoreFile();
    const std::string path = folder.write("class/Hpt.scr", previous);
    GiveToPlayer(folder.path() / "class");
    GiveToPlayer(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const ChildEnd end = RunAsPlayer([&] {
        SaveHighScores(path, FullTable("New", 0));
        return 0;
    });

    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(folder.read("class/Hpt.scr"), previous);
    EXPECT_EQ(FileNames(folder.path() / "class"), std::set<std::string>{"Hpt.scr"});
}

class NameWithALineBreak : public ::testing::TestWithParam<const char*> {};

TEST_P(NameWithALineBreak, DoesNotShiftTheRestOfTheTableOutOfPlace)
{
    // The name box is one line, but a name pasted into it keeps the pasted line breaks.
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", PreviousScoreFile());
    HighScoreTable table;
    LoadHighScores(path, table);
    int32_t score = 5000;
    int32_t timeBonus = 0;
    const std::string pasted = std::string("Ann") + GetParam() + "Bob";
    ASSERT_TRUE(EnterHighScore(table, score, timeBonus, kMinCorrectForHighScore,
                               [&](int16_t) { return pasted; }));

    SaveHighScores(path, table);
    HighScoreTable reloaded;
    LoadHighScores(path, reloaded);

    // The new entry is the best: its name is entry 0, one line, each break a space.
    EXPECT_EQ(table.highScoreNames[0], "Ann Bob");
    EXPECT_EQ(reloaded.highScores, table.highScores);
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_EQ(reloaded.highScoreNames[i], table.highScoreNames[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(ScoreFileFault, NameWithALineBreak, ::testing::Values("\r\n", "\n", "\r"),
                         [](const auto& info) {
                             return std::string(info.index == 0   ? "CrLf"
                                                : info.index == 1 ? "Lf"
                                                                  : "Cr");
                         });

} // namespace
} // namespace heartpost::testing
