// SPDX-License-Identifier: GPL-3.0-or-later
// A class's score folder, shared by every pupil's account: the first game's file is the
// group's, and a link to the class's table is followed whoever made it.

#include "fakes/ChildProcess.h"
#include "fakes/TempFolder.h"
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kFrozenAfterSeconds = 20;

enum class MadeBy { Load, Save };

struct MadeCase {
    const char* what;
    MadeBy madeBy;
    bool groupMayWrite;
};

// The folder's group: as root, one that is not the player's own, so that taking it is seen.
gid_t FolderGroup()
{
    return ::geteuid() == 0 ? 65534 : ::getegid();
}

TEST(SharedScoreFolder, AScoreFileMadeInAFolderItsGroupMayWriteIsTheGroupsWhateverTheUmask)
{
    const MadeCase cases[] = {
        {"made by the load, shared folder", MadeBy::Load, true},
        {"made by the save, shared folder", MadeBy::Save, true},
        {"made by the load, own folder", MadeBy::Load, false},
        {"made by the save, own folder", MadeBy::Save, false},
    };
    for (const MadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path scores = folder.path() / "scores";
        fs::create_directory(scores);
        ASSERT_EQ(::chown(scores.c_str(), static_cast<uid_t>(-1), FolderGroup()), 0);
        ASSERT_EQ(::chmod(scores.c_str(), c.groupMayWrite ? 02775 : 0755), 0);
        const std::string path = (scores / "Hpt.scr").string();

        const ChildEnd end = RunInChild([&] {
            ::alarm(kFrozenAfterSeconds);
            ::umask(022);
            HighScoreTable table;
            if (c.madeBy == MadeBy::Load)
                LoadHighScores(path, table);
            else
                table.highScoreNames.fill(kDefaultHighScoreName);
            return SaveHighScores(path, HighScoreEntry{900, "Ann"}, table).saved ? 0 : 1;
        });

        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.exitCode, 0);
        struct stat made {};
        ASSERT_EQ(::stat(path.c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, c.groupMayWrite ? 0664u : 0644u);
        if (c.groupMayWrite) {
            EXPECT_EQ(made.st_gid, FolderGroup());
        }
    }
}

struct LinkCase {
    const char* what;
    bool intoScoreFolder;
    bool tableMadeYet;
    // The score folder's file is itself a link, on to a file elsewhere.
    bool leadsOn;
    bool saved;
};

TEST(SharedScoreFolder, ALinkAnotherUserMadeIsFollowedOnlyIntoTheClasssScoreFolder)
{
    // An administrator's script, as root, linked each pupil's Hpt.scr to the class's table:
    // the pupil's save was refused, and so was one to a table no game had made yet.
    const LinkCase cases[] = {
        {"into the score folder", true, true, false, true},
        {"into the score folder, no table yet", true, false, false, true},
        {"elsewhere", false, true, false, false},
        {"into the score folder and on, elsewhere", true, false, true, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path scores = folder.path() / "scores";
        const fs::path elsewhere = folder.path() / "elsewhere";
        const fs::path play = folder.path() / "play";
        for (const fs::path& made : {scores, elsewhere, play}) {
            fs::create_directory(made);
            fs::permissions(made, fs::perms::all);
        }
        const fs::path table = (c.intoScoreFolder ? scores : elsewhere) / "Class.scr";
        if (c.tableMadeYet) {
            folder.write(table.lexically_relative(folder.path()).string(), "");
            fs::permissions(table, fs::perms::all & ~fs::perms::owner_exec &
                                       ~fs::perms::group_exec & ~fs::perms::others_exec);
        }
        const fs::path elsewhereTable = elsewhere / "Victim.scr";
        if (c.leadsOn) {
            folder.write("elsewhere/Victim.scr", "");
            fs::permissions(elsewhereTable, fs::perms::all & ~fs::perms::owner_exec &
                                                ~fs::perms::group_exec & ~fs::perms::others_exec);
            fs::create_symlink(elsewhereTable, table);
        }
        const fs::path link = play / "Hpt.scr";
        fs::create_symlink(table, link);
        // Made by root and played by nobody; run as an ordinary user, the link is the
        // player's own, which is followed anywhere.
        if (::geteuid() != 0 && !c.saved)
            continue;

        const ChildEnd end = RunAsPlayer([&] {
            ::alarm(kFrozenAfterSeconds);
            HighScoreTable held;
            LoadHighScores(link.string(), held);
            const ScoreSave save =
                SaveHighScores(link.string(), HighScoreEntry{900, "Ann"}, held, scores.string());
            return save.saved ? 0 : (save.error == EPERM ? 2 : 1);
        });

        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.exitCode, c.saved ? 0 : 2);
        EXPECT_TRUE(fs::is_symlink(link));
        HighScoreTable onDisk;
        if (fs::exists(table))
            LoadHighScores(table.string(), onDisk);
        EXPECT_EQ(onDisk.highScoreNames[0] == "Ann", c.saved);
        if (c.leadsOn) {
            EXPECT_EQ(folder.read("elsewhere/Victim.scr"), "");
        }
    }
}

} // namespace
} // namespace heartpost::testing
