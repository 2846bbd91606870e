// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"
#include "content/ByteSources.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace heartpost::testing {
namespace {

// Tests how a high score table is read from and written to its text file, a name line and a score
// line for each entry. The fixture gives each test its own temporary folder and a table already
// full of recognisable old entries, so a load that fails to clear or overwrite something shows up.
// Tests go through the path-based load and save for file system behaviour, and through the stream
// reader for endless or failing input. Exact bytes are compared, since the layout, CR LF endings
// included, is part of what is kept.
const std::string kTwentySpaces(20, ' ');

// A score file of `pairs` pairs, names "P1", "P2", ... and scores 1000, 999, ...
std::string PairsFile(int pairs)
{
    std::string bytes;
    for (int i = 1; i <= pairs; ++i)
        bytes += "P" + std::to_string(i) + "\r\n " + std::to_string(1001 - i) + " \r\n";
    return bytes;
}

// Scores run from 5000 down to 4986 and no name is blank, so no entry can be mistaken for a
// default one of twenty spaces and zero.
HighScoreTable FilledTable()
{
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        table.highScoreNames[i] = "old " + std::to_string(i);
        table.highScores[i] = static_cast<int16_t>(5000 - i);
    }
    return table;
}

class ScoreFileTest : public ::testing::Test {
protected:
    // Replaces the file but not the table, so a test calling this in a loop also checks that
    // nothing from the previous round survives.
    void load(const std::string& bytes) { LoadHighScores(folder.write("Hpt.scr", bytes), table); }

    TempFolder folder;
    HighScoreTable table = FilledTable();
};

TEST_F(ScoreFileTest, AMissingFileIsCreatedEmptyAndTheTableHoldsDefaults)
{
    LoadHighScores(folder.file("Hpt.scr"), table);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "Hpt.scr"));
    // Loading only creates the file; the default entries reach the disk at the first save.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "Hpt.scr"), 0u);
    for (int i = 0; i < kHighScoreEntries; ++i) {
        EXPECT_EQ(table.highScoreNames[i], kTwentySpaces);
        EXPECT_EQ(table.highScores[i], 0);
    }
}

TEST_F(ScoreFileTest, AFreshTableIsWrittenAsItsFourHundredAndFiveBytes)
{
    LoadHighScores(folder.file("Hpt.scr"), table);
    SaveHighScores(folder.file("Hpt.scr"), table);
    // One default entry is 20 spaces, CR LF, " 0 " and CR LF: 20 + 2 + 3 + 2 = 27 bytes, and 15 *
    // 27 = 405.
    EXPECT_EQ(folder.read("Hpt.scr"), Repeated(kTwentySpaces + "\r\n 0 \r\n", 15));
    EXPECT_EQ(folder.read("Hpt.scr").size(), 405u);
}

TEST_F(ScoreFileTest, ScoreLinesCarryASignPlaceAndATrailingSpace)
{
    table.highScoreNames[0] = "Ann";
    table.highScores[0] = 1250;
    table.highScoreNames[1] = "";
    table.highScores[1] = -5;
    table.highScores[2] = 32767;
    table.highScores[3] = -32768;
    const std::string text = HighScoreFileText(table);
    // A minus takes the place of the leading space, and an empty name still gets its line, or
    // every later name and score would swap roles. The five lines checked are 5 + 8 + 2 + 5 + 7 =
    // 27 characters.
    EXPECT_EQ(text.substr(0, 27), "Ann\r\n 1250 \r\n\r\n-5 \r\nold 2\r\n");
    EXPECT_NE(text.find("\r\n 32767 \r\nold 3\r\n-32768 \r\n"), std::string::npos);
}

TEST_F(ScoreFileTest, ASavedTableLoadsBackAsItWas)
{
    table.highScoreNames[4] = "  spaced  ";
    table.highScoreNames[5] = "";
    // Puts -12 above the 4993 of the next entry: saving and loading keep each entry at its index
    // and do not sort.
    table.highScores[6] = -12;
    const HighScoreTable saved = table;
    SaveHighScores(folder.file("Hpt.scr"), saved);
    LoadHighScores(folder.file("Hpt.scr"), table);
    EXPECT_EQ(table.highScoreNames, saved.highScoreNames);
    EXPECT_EQ(table.highScores, saved.highScores);
}

TEST_F(ScoreFileTest, ReadsScoreLinesAsTheWriterPutsThemAndAnythingElseAsZero)
{
    struct Case {
        std::string line;
        int16_t score;
    };
    // Accepted is an optional minus directly before digits, with spaces around them, within -32768
    // to 32767. Out of range gives 0, neither clamped nor wrapped: 32768 does not become -32768.
    // The last case passes its length, because the string would otherwise end at the zero byte.
    const Case cases[] = {
        {" 1250 ", 1250},
        {"-5 ", -5},
        {"12", 12},
        {"   7   ", 7},
        {" 32767 ", 32767},
        {"-32768", -32768},
        {" 007 ", 7},
        {" 32768 ", 0},
        {"-32769", 0},
        {"99999999999999999999", 0},
        {"abc", 0},
        {"1 2", 0},
        {"5x", 0},
        {"+5", 0},
        {"\t5", 0},
        {"-", 0},
        {"", 0},
        {"- 5", 0},
        {std::string("5\0", 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.line));
        // The pair after the odd line must still be read.
        load("First\r\n" + c.line + "\r\nSecond\r\n 300 \r\n");
        EXPECT_EQ(table.highScoreNames[0], "First");
        EXPECT_EQ(table.highScores[0], c.score);
        EXPECT_EQ(table.highScoreNames[1], "Second");
        EXPECT_EQ(table.highScores[1], 300);
    }
}

TEST_F(ScoreFileTest, ALastPairWithoutItsScoreKeepsItsNameWithZero)
{
    // The first text ends without any line end; the others show that CR LF, CR alone and LF alone
    // each end a line.
    for (const char* bytes : {"Ann\r\n 900 \r\nBob", "Ann\r\n 900 \r\nBob\r\n", "Ann\r 900 \rBob\r",
                              "Ann\n 900 \nBob\n"}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        load(bytes);
        EXPECT_EQ(table.highScores[0], 900);
        EXPECT_EQ(table.highScoreNames[1], "Bob");
        EXPECT_EQ(table.highScores[1], 0);
        EXPECT_EQ(table.highScoreNames[2], kTwentySpaces);
    }
}

TEST_F(ScoreFileTest, OnlyTheFirstFifteenPairsAreReadAndWrittenBack)
{
    // The sixteenth pair and the stray line are dropped on load, so the save writes back just the
    // first fifteen.
    load(PairsFile(16) + "extra\r\n");
    EXPECT_EQ(table.highScoreNames[14], "P15");
    EXPECT_EQ(table.highScores[14], 986);
    SaveHighScores(folder.file("Hpt.scr"), table);
    EXPECT_EQ(folder.read("Hpt.scr"), PairsFile(15));
}

TEST_F(ScoreFileTest, AnEndlessFileStopsAfterFifteenPairs)
{
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("Name\r\n 10 \r\n", served));
    ReadHighScores(file, table);
    EXPECT_EQ(table.highScores[14], 10);
    // Fifteen pairs of 12 bytes need only 180, so the limit leaves room for reading ahead in
    // blocks while still proving that reading stops.
    EXPECT_LT(*served, 64u * 1024u);
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadLeavesTheDefaults)
{
    std::filesystem::create_directory(folder.path() / "folder.scr");
    for (const std::string& path : {folder.file("folder.scr"), folder.file("no/such/Hpt.scr")}) {
        SCOPED_TRACE(path);
        // Refilled for each path, since the defaults left by the first load would let the second
        // check pass unearned.
        table = FilledTable();
        LoadHighScores(path, table);
        EXPECT_EQ(table.highScoreNames[0], kTwentySpaces);
        EXPECT_EQ(table.highScores[0], 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no"));
}

TEST_F(ScoreFileTest, AReadErrorKeepsTheEntriesReadSoFar)
{
    // Sets the defaults by hand because this test calls the reader directly; entry 1 would
    // otherwise start at 4999.
    table.highScoreNames.fill(kTwentySpaces);
    table.highScores.fill(0);
    // The error strikes in the middle of the second score, and the partial " 8" must not be taken
    // as 8.
    TextLines file(BytesThenReadError("Ann\r\n 900 \r\nBob\r\n 8"));
    ReadHighScores(file, table);
    EXPECT_EQ(table.highScoreNames[0], "Ann");
    EXPECT_EQ(table.highScores[0], 900);
    EXPECT_EQ(table.highScoreNames[1], "Bob");
    EXPECT_EQ(table.highScores[1], 0);
}

TEST_F(ScoreFileTest, SavingReplacesALongerOldFileWholeAndLeavesNoTemporaryFile)
{
    folder.write("Hpt.scr", PairsFile(15) + std::string(10000, 'x'));
    SaveHighScores(folder.file("Hpt.scr"), table);
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(table));
    // The score file is the only thing left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(ScoreFileTest, AFolderAtTheOldTemporaryNameNeitherStopsTheSaveNorIsTouched)
{
    // The game's new files have names of their own, so whatever lies at "Hpt.scr.tmp" is not
    // the game's.
    folder.write("Hpt.scr", PairsFile(15));
    std::filesystem::create_directory(folder.path() / "Hpt.scr.tmp");
    SaveHighScores(folder.file("Hpt.scr"), table);
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(table));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Hpt.scr.tmp"));
}

TEST_F(ScoreFileTest, ASaveThatCannotReplaceTheFileLeavesNoTrace)
{
    // The folder has content, so the test would notice if the save cleared it away to make room.
    std::filesystem::create_directories(folder.path() / "folder.scr" / "inside");
    SaveHighScores(folder.file("folder.scr"), table);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "folder.scr" / "inside"));
    SaveHighScores(folder.file("no/such/Hpt.scr"), table);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(ScoreFileTest, ASaveWritesTheFileThePathNamesAndKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    fs::create_directory(folder.path() / "shared");
    folder.write("shared/Hpt.scr", PairsFile(3));
    fs::permissions(folder.path() / "shared" / "Hpt.scr",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write);
    fs::create_symlink(folder.path() / "shared" / "Hpt.scr", folder.path() / "Hpt.scr");
    SaveHighScores(folder.file("Hpt.scr"), table);
    // Renaming a new file onto the link's own name would have replaced the link and left the
    // shared file old.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "Hpt.scr"));
    EXPECT_EQ(folder.read("shared/Hpt.scr"), HighScoreFileText(table));
    // A newly created file gets its mode through the umask, which often strips group write, so the
    // old mode has to be carried over.
    EXPECT_EQ(fs::status(folder.path() / "shared" / "Hpt.scr").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "shared"), {}), 1);
}

TEST_F(ScoreFileTest, AScoreFileThatIsAPipeIsNeitherReplacedNorWaitedOn)
{
    // Opening a pipe normally blocks until the other end is opened, and nobody opens it here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(folder.file("Hpt.scr").c_str(), 0600), 0);
    SaveHighScores(folder.file("Hpt.scr"), table);
    LoadHighScores(folder.file("Hpt.scr"), table);
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "Hpt.scr"));
    EXPECT_EQ(table.highScoreNames[0], kTwentySpaces);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace heartpost::testing
