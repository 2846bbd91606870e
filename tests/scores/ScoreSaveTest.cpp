// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of the score file by several games at once and in folders shared with others. A save
// enters its score into the table the file holds at that moment, under the file's lock, so
// that no game's entry is lost, and nothing found at a name the save uses redirects or stops
// it.

#include "fakes/ChildProcess.h"
#include "fakes/TempFolder.h"
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// A save that takes longer than this is frozen.
constexpr unsigned kFrozenAfterSeconds = 20;

std::string LowScoreFile()
{
    std::string bytes;
    for (int i = 0; i < kHighScoreEntries; ++i)
        bytes += "Earlier " + std::to_string(i) + "\r\n " + std::to_string(100 - i) + " \r\n";
    return bytes;
}

HighScoreTable Load(const std::string& path)
{
    HighScoreTable table;
    LoadHighScores(path, table);
    return table;
}

std::set<std::string> FileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool HasEntry(const HighScoreTable& table, const std::string& name, int16_t score)
{
    for (int i = 0; i < kHighScoreEntries; ++i)
        if (table.highScoreNames[i] == name && table.highScores[i] == score)
            return true;
    return false;
}

bool InScoreOrder(const HighScoreTable& table)
{
    for (int i = 1; i < kHighScoreEntries; ++i)
        if (table.highScores[i] > table.highScores[i - 1])
            return false;
    return true;
}

TEST(ScoreSave, AnEntrySavedByAnotherGameSinceThisOneLoadedIsKept)
{
    // Anna and Ben play at one computer from one folder: both games read the table at
    // start-up, Anna's game saves first, and Ben's save must not drop her entry.
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    HighScoreTable annasGame = Load(path);
    HighScoreTable bensGame = Load(path);

    SaveHighScores(path, HighScoreEntry{8050, "Anna"}, annasGame);
    SaveHighScores(path, HighScoreEntry{7950, "Ben"}, bensGame);

    const HighScoreTable saved = Load(path);
    EXPECT_EQ(saved.highScoreNames[0], "Anna");
    EXPECT_EQ(saved.highScores[0], 8050);
    EXPECT_EQ(saved.highScoreNames[1], "Ben");
    EXPECT_EQ(saved.highScores[1], 7950);
    EXPECT_EQ(saved.highScoreNames[2], "Earlier 0");
    // What Ben's game shows is the merged table it wrote.
    EXPECT_EQ(bensGame.highScoreNames, saved.highScoreNames);
    EXPECT_EQ(bensGame.highScores, saved.highScores);
}

TEST(ScoreSave, AnEntryTooLowForTheFreshTableLeavesTheFileAsItWas)
{
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    HighScoreTable game = Load(path);
    HighScoreTable full;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        full.highScoreNames[i] = "Better " + std::to_string(i);
        full.highScores[i] = static_cast<int16_t>(9000 - i);
    }
    SaveHighScores(path, full);

    SaveHighScores(path, HighScoreEntry{500, "Late"}, game);

    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(full));
    EXPECT_EQ(game.highScoreNames, full.highScoreNames);
}

struct SharedFile {
    const char* what;
    bool linked; // a second name makes every save rewrite the file in place
};

void PrintTo(const SharedFile& c, std::ostream* out)
{
    *out << c.what;
}

class TwoGamesAtOnce : public ::testing::TestWithParam<SharedFile> {};

TEST_P(TwoGamesAtOnce, KeepBothEntriesInScoreOrderAndEveryFileWhole)
{
    constexpr int kRounds = 100;
    TempFolder folder;
    const std::string path = folder.file("Hpt.scr");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(path);
        folder.write("Hpt.scr", LowScoreFile());
        if (GetParam().linked) {
            fs::remove(folder.path() / "other-name.scr");
            fs::create_hard_link(path, folder.path() / "other-name.scr");
        }
        // Both games have read the table before either saves; the pipe starts both saves at
        // one moment.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> games;
        for (int game = 0; game < 2; ++game) {
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::alarm(kFrozenAfterSeconds);
                HighScoreTable table = Load(path);
                ::close(start[1]);
                char go = 0;
                if (::read(start[0], &go, 1) < 0)
                    ::_exit(2);
                const HighScoreEntry entry{static_cast<int16_t>(5000 + 10 * round + game),
                                           game == 0 ? "Anna" : "Ben"};
                SaveHighScores(path, entry, table);
                ::_exit(HasEntry(table, entry.name, entry.score) ? 0 : 1);
            }
            games.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t game : games) {
            int status = 0;
            ASSERT_EQ(::waitpid(game, &status, 0), game);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        const std::string bytes = folder.read("Hpt.scr");
        const HighScoreTable saved = Load(path);
        ASSERT_EQ(bytes, HighScoreFileText(saved)) << "a torn score file";
        EXPECT_TRUE(HasEntry(saved, "Anna", static_cast<int16_t>(5000 + 10 * round)));
        EXPECT_TRUE(HasEntry(saved, "Ben", static_cast<int16_t>(5001 + 10 * round)));
        EXPECT_EQ(saved.highScoreNames[2], "Earlier 0");
        EXPECT_TRUE(InScoreOrder(saved));
        if (GetParam().linked) {
            EXPECT_EQ(folder.read("other-name.scr"), bytes);
        }
        if (HasFailure())
            return;
    }
    std::set<std::string> expected{"Hpt.scr"};
    if (GetParam().linked)
        expected.insert("other-name.scr");
    EXPECT_EQ(FileNames(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(ScoreSave, TwoGamesAtOnce,
                         ::testing::Values(SharedFile{"Replaced", false},
                                           SharedFile{"RewrittenInPlace", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_P(TwoGamesAtOnce, AGameStartingWhileAnotherSavesReadsAWholeTable)
{
    constexpr int kSaves = 200;
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    if (GetParam().linked)
        fs::create_hard_link(path, folder.path() / "other-name.scr");
    HighScoreTable first;
    HighScoreTable second;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        first.highScoreNames[i] = "First " + std::to_string(i);
        first.highScores[i] = static_cast<int16_t>(3000 - i);
        // Names of other lengths, so that a torn file cannot pass for either table.
        second.highScoreNames[i] = "The second table's entry " + std::to_string(i);
        second.highScores[i] = static_cast<int16_t>(2000 - i);
    }
    SaveHighScores(path, first);

    std::fflush(nullptr);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        ::alarm(kFrozenAfterSeconds);
        for (int save = 0; save < kSaves; ++save)
            SaveHighScores(path, save % 2 == 0 ? second : first);
        ::_exit(0);
    }
    const ChildEnd reader = RunInChild([&] {
        ::alarm(kFrozenAfterSeconds);
        for (int load = 0; load < kSaves; ++load) {
            const HighScoreTable table = Load(path);
            if (table.highScoreNames != first.highScoreNames &&
                table.highScoreNames != second.highScoreNames)
                return 1;
        }
        return 0;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(reader.exited) << "signal " << reader.signal;
    EXPECT_EQ(reader.exitCode, 0) << "a load read a torn table";
}

// Another process that takes a lock of `type` on the whole score file and keeps it until
// the test ends, as a stuck or hostile folder-mate's program could.
class LockHolder {
public:
    LockHolder(const std::string& path, short type)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0)
            return;
        std::fflush(nullptr);
        holder_ = ::fork();
        if (holder_ == 0) {
            ::alarm(kFrozenAfterSeconds * 2);
            const int file = ::open(path.c_str(), type == F_WRLCK ? O_RDWR : O_RDONLY);
            struct flock whole {};
            whole.l_type = type;
            whole.l_whence = SEEK_SET;
            const char held = ::fcntl(file, F_OFD_SETLK, &whole) == 0 ? 1 : 0;
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char end = 0;
            ::close(release_[1]);
            if (::read(release_[0], &end, 1) < 0)
                ::_exit(1);
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        held_ = holder_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(release_[0]);
    }
    ~LockHolder()
    {
        ::close(release_[1]);
        if (holder_ > 0)
            ::waitpid(holder_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }

private:
    pid_t holder_ = -1;
    int release_[2] = {-1, -1};
    bool held_ = false;
};

// A lock wait that counts its pauses instead of sleeping, so no test waits on the clock.
LockWait CountedWait(int tries, int& pauses, std::function<void()> atPause = {})
{
    return LockWait{tries, [&pauses, atPause] {
                        ++pauses;
                        if (atPause)
                            atPause();
                    }};
}

TEST(ScoreSave, ALockHeldForEverByAnotherProgramNeitherFreezesASaveNorALoad)
{
    constexpr int kTries = 4;
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    {
        const LockHolder reader(path, F_RDLCK);
        ASSERT_TRUE(reader.held());
        const ChildEnd end = RunInChild([&] {
            ::alarm(kFrozenAfterSeconds);
            int pauses = 0;
            HighScoreTable table;
            LoadHighScores(path, table, CountedWait(kTries, pauses));
            // Readers share the file: the load waits for nobody.
            if (pauses != 0)
                return 2;
            SaveHighScores(path, HighScoreEntry{4000, "Eve"}, table, CountedWait(kTries, pauses));
            // The save waits its tries out, then saves without the lock.
            if (pauses != kTries - 1)
                return 3;
            return table.highScoreNames[0] == "Eve" ? 0 : 1;
        });
        ASSERT_TRUE(end.exited) << "frozen or crashed: signal " << end.signal;
        EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(Load(path).highScoreNames[0], "Eve");

    const LockHolder writer(path, F_WRLCK);
    ASSERT_TRUE(writer.held());
    const ChildEnd end = RunInChild([&] {
        ::alarm(kFrozenAfterSeconds);
        int pauses = 0;
        HighScoreTable table;
        LoadHighScores(path, table, CountedWait(kTries, pauses));
        if (pauses != kTries - 1)
            return 2;
        return table.highScoreNames[0] == "Eve" ? 0 : 1;
    });
    ASSERT_TRUE(end.exited) << "frozen or crashed: signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0);
}

TEST(ScoreLoad, WaitsForASaveInProgressAndReadsTheWholeTableItWrites)
{
    // Another game is rewriting the file in place and holds it locked: so far it has written
    // one entry. The load must wait for the lock and read the table the save leaves.
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", "Half written\r\n");
    std::optional<LockHolder> save;
    save.emplace(path, F_WRLCK);
    ASSERT_TRUE(save->held());
    int pauses = 0;
    HighScoreTable table;
    LoadHighScores(path, table, CountedWait(10, pauses, [&] {
                       if (pauses != 1)
                           return;
                       folder.write("Hpt.scr", LowScoreFile());
                       save.reset();
                   }));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(table.highScoreNames[0], "Earlier 0");
    EXPECT_EQ(table.highScores[14], 86);
}

TEST(ScoreSave, AHardLinkedScoreFileKeepsItsLinks)
{
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    fs::create_directory(folder.path() / "teacher");
    fs::create_hard_link(path, folder.path() / "teacher" / "class.scr");
    HighScoreTable table = Load(path);

    SaveHighScores(path, HighScoreEntry{6000, "Cleo"}, table);

    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(folder.read("teacher/class.scr"), HighScoreFileText(table));
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(table));
}

TEST(ScoreSave, AScoreFileOfAnotherUserInAStickyFolderIsRewrittenInPlaceAndStaysTheirs)
{
    // A shared folder every pupil may write, the sticky kind: a pupil may not replace a file
    // that another made, but may write it when its permissions allow.
    TempFolder folder;
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    const std::string path = folder.write("shared/Hpt.scr", LowScoreFile());
    // Running as root, the file stays root's and the player is nobody; run as an ordinary
    // user, the player owns both, and the save must still find its way through the sticky
    // folder.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const ChildEnd end = RunAsPlayer([&] {
        ::alarm(kFrozenAfterSeconds);
        HighScoreTable table = Load(path);
        SaveHighScores(path, HighScoreEntry{7000, "Dora"}, table);
        return table.highScoreNames[0] == "Dora" ? 0 : 1;
    });

    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0);
    const HighScoreTable saved = Load(path);
    EXPECT_EQ(saved.highScoreNames[0], "Dora");
    EXPECT_EQ(folder.read("shared/Hpt.scr"), HighScoreFileText(saved));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(FileNames(shared), std::set<std::string>{"Hpt.scr"});
}

enum class Planted { Symlink, Pipe, Folder };

struct PlantedCase {
    const char* what;
    Planted kind;
};

// What a folder-mate leaves at `at`. A symlink points to a file of the player's that the save
// must not write.
void Plant(Planted kind, const fs::path& at, const fs::path& victim)
{
    switch (kind) {
    case Planted::Symlink:
        fs::create_symlink(victim, at);
        break;
    case Planted::Pipe:
        ::mkfifo(at.c_str(), 0666);
        break;
    case Planted::Folder:
        fs::create_directory(at);
        break;
    }
}

bool StillPlanted(Planted kind, const fs::path& at)
{
    switch (kind) {
    case Planted::Symlink:
        return fs::is_symlink(at);
    case Planted::Pipe:
        return fs::is_fifo(fs::symlink_status(at));
    case Planted::Folder:
        return fs::is_directory(fs::symlink_status(at));
    }
    return false;
}

void PrintTo(const PlantedCase& c, std::ostream* out)
{
    *out << c.what;
}

class SomethingPlanted : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(SomethingPlanted, AtEveryNameOfTheSaveNeitherRedirectsNorStopsIt)
{
    const Planted kind = GetParam().kind;
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    const std::string victim = folder.write("victim.txt", "the player's own file\n");

    // In a child, so that the temporary names it uses are known and a save that waits for
    // ever fails here instead of freezing the run.
    const ChildEnd end = RunInChild([&] {
        ::alarm(kFrozenAfterSeconds);
        const std::string self = std::to_string(::getpid());
        std::vector<std::string> names{"Hpt.scr.tmp", "Hpt.scr.lock"};
        for (int attempt = 0; attempt < 3; ++attempt)
            names.push_back("Hpt.scr.tmp-" + self + "-" + std::to_string(attempt));
        for (const std::string& name : names)
            Plant(kind, folder.path() / name, victim);
        HighScoreTable table = Load(path);
        SaveHighScores(path, HighScoreEntry{4000, "Eve"}, table);
        for (const std::string& name : names)
            if (!StillPlanted(kind, folder.path() / name))
                return 1;
        return 0;
    });

    ASSERT_TRUE(end.exited) << "the save was ended by signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0) << "something planted was removed or replaced";
    EXPECT_EQ(folder.read("victim.txt"), "the player's own file\n");
    EXPECT_FALSE(fs::is_symlink(path));
    const HighScoreTable saved = Load(path);
    EXPECT_EQ(saved.highScoreNames[0], "Eve");
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(saved));
}

INSTANTIATE_TEST_SUITE_P(ScoreSave, SomethingPlanted,
                         ::testing::Values(PlantedCase{"Symlink", Planted::Symlink},
                                           PlantedCase{"Pipe", Planted::Pipe},
                                           PlantedCase{"Folder", Planted::Folder}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ScoreSave, EveryTemporaryNameTakenStillSavesTheScoreInPlace)
{
    TempFolder folder;
    const std::string path = folder.write("Hpt.scr", LowScoreFile());
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const ChildEnd end = RunInChild([&] {
        ::alarm(kFrozenAfterSeconds);
        const std::string self = std::to_string(::getpid());
        // The save tries a hundred names of its process before it gives up on a new file.
        for (int attempt = 0; attempt < 100; ++attempt)
            fs::create_directory(folder.path() /
                                 ("Hpt.scr.tmp-" + self + "-" + std::to_string(attempt)));
        HighScoreTable table = Load(path);
        SaveHighScores(path, HighScoreEntry{4000, "Eve"}, table);
        return 0;
    });

    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    const HighScoreTable saved = Load(path);
    EXPECT_EQ(saved.highScoreNames[0], "Eve");
    EXPECT_EQ(folder.read("Hpt.scr"), HighScoreFileText(saved));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(ScoreSave, ASymlinkAnotherUserPlantedAtTheScoreFileNameIsNotWrittenThrough)
{
    // In a shared folder a folder-mate makes "Hpt.scr" a link to one of the player's files
    // before the player's first game.
    TempFolder folder;
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path home = folder.path() / "home";
    fs::create_directory(home);
    const std::string victim = folder.write("home/notes.txt", "the player's own notes\n");
    const PlayerIds player = Player();
    ASSERT_EQ(::chown(home.c_str(), player.uid, player.gid), 0);
    ASSERT_EQ(::chown(victim.c_str(), player.uid, player.gid), 0);
    const fs::path planted = shared / "Hpt.scr";
    fs::create_symlink(victim, planted);
    // The folder-mate is the test when it runs as root and the player is nobody; run as an
    // ordinary user, the test is both, and the link is the player's own, which is followed.
    const bool plantedByAnother = ::geteuid() == 0;

    const ChildEnd end = RunAsPlayer([&] {
        ::alarm(kFrozenAfterSeconds);
        HighScoreTable table = Load(planted.string());
        SaveHighScores(planted.string(), HighScoreEntry{4000, "Eve"}, table);
        return 0;
    });

    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    EXPECT_TRUE(fs::is_symlink(planted));
    if (plantedByAnother) {
        EXPECT_EQ(folder.read("home/notes.txt"), "the player's own notes\n");
    } else {
        EXPECT_EQ(Load(victim).highScoreNames[0], "Eve");
    }
}

} // namespace
} // namespace heartpost::testing
