// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ByteSources.h"
#include "content/PictureLoaderFake.h"
#include "content/TreasureListFile.h"
#include "fakes/ChildProcess.h"
#include "fakes/FullDisk.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// A list of `count` lines naming prefix1.bmp, prefix2.bmp, ...
std::string ListOf(const std::string& prefix, int count)
{
    std::string bytes;
    // Counting from 1 makes the number in a name the number of its line, and so of the picture
    // that line replaces.
    for (int k = 1; k <= count; ++k)
        bytes += prefix + std::to_string(k) + ".bmp\r\n";
    return bytes;
}

// Gives each test a fresh set of fake pictures named "built-in 1" and up, so that a picture's name
// tells whether a list replaced it. The loader fake notes the paths it is asked for in `asked` and
// refuses those in `bad`. Both the set and `asked` carry over from one load to the next within a
// test.
class TreasureListTest : public ::testing::Test {
protected:
    TreasureListTest()
    {
        // Picture numbers start at 1 and the array at 0, hence the n - 1.
        for (int n = 1; n <= kTreasurePictures; ++n)
            set.treasurePicture[n - 1] = MakeFakePicture("built-in " + std::to_string(n));
    }

    void load(const std::string& bytes)
    {
        // Every call writes the same file name, so a second load replaces the list on disk while
        // the set keeps what the first one changed.
        LoadTreasureList(folder.write("pictures.lst", bytes), set, pictures.loader());
    }

    std::string name(int number) const { return PictureName(set.picture(number)); }

    TempFolder folder;
    PictureLoaderFake pictures;
    TreasureSet set;
};

TEST_F(TreasureListTest, ATenLineListReplacesPicturesOneToTen)
{
    load(ListOf("new", 10));
    EXPECT_EQ(name(1), "new1.bmp");
    EXPECT_EQ(name(10), "new10.bmp");
    EXPECT_EQ(name(11), "built-in 11");
    EXPECT_EQ(name(30), "built-in 30");
}

TEST_F(TreasureListTest, AFortyLineListLoadsOnlyItsFirstThirty)
{
    load(ListOf("new", 40));
    EXPECT_EQ(pictures.asked.size(), 30u);
    EXPECT_EQ(name(30), "new30.bmp");
}

TEST_F(TreasureListTest, LoadsAccumulate)
{
    load(ListOf("long", 20));
    load(ListOf("short", 5));
    // The short list takes over pictures 1 to 5 only. Those from 6 to 20 stay as the long list
    // left them and do not go back to the built-in ones.
    EXPECT_EQ(name(5), "short5.bmp");
    EXPECT_EQ(name(6), "long6.bmp");
    EXPECT_EQ(name(20), "long20.bmp");
    EXPECT_EQ(name(21), "built-in 21");
}

TEST_F(TreasureListTest, AnEmptyLineGivesTheEmptyPicture)
{
    for (const char* bytes :
         {"a.bmp\r\nb.bmp\r\n\r\nd.bmp", "a.bmp\rb.bmp\r\rd.bmp", "a.bmp\nb.bmp\n\nd.bmp"}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        // `asked` grows with every load. Left uncleared, the second round would compare eight
        // paths with four.
        pictures.asked.clear();
        load(bytes);
        // The empty line keeps its place in the count: the loader is asked for an empty path as
        // picture 3, and d.bmp lands on 4. Skipping the line would move every later picture up by
        // one.
        EXPECT_EQ(pictures.asked, (std::vector<std::string>{"a.bmp", "b.bmp", "", "d.bmp"}));
        EXPECT_EQ(name(3), "empty");
        EXPECT_EQ(name(4), "d.bmp");
    }
}

TEST_F(TreasureListTest, ABadPathStopsTheListAtItsLine)
{
    pictures.bad = {"new5.bmp"};
    load(ListOf("new", 10));
    EXPECT_EQ(name(4), "new4.bmp");
    EXPECT_EQ(name(5), "built-in 5");
    EXPECT_EQ(name(6), "built-in 6");
    // The fifth path was asked for and refused, and the sixth was not asked for. Pictures before
    // the bad line keep their new images.
    EXPECT_EQ(pictures.asked.size(), 5u);
}

TEST_F(TreasureListTest, PathsReachTheLoaderExactlyAsWritten)
{
    load(" spaced name.bmp \r\n/abs/olute.bmp\r\n");
    // Spaces at the ends of a line belong to the path, and nothing is put before a relative or an
    // absolute one.
    EXPECT_EQ(pictures.asked, (std::vector<std::string>{" spaced name.bmp ", "/abs/olute.bmp"}));
}

TEST_F(TreasureListTest, AMissingListChangesNothing)
{
    std::filesystem::create_directory(folder.path() / "folder.lst");
    for (const std::string& path :
         {folder.file("missing.lst"), folder.file("folder.lst"), std::string()}) {
        SCOPED_TRACE(path);
        LoadTreasureList(path, set, pictures.loader());
        EXPECT_TRUE(pictures.asked.empty());
        EXPECT_EQ(name(1), "built-in 1");
    }
}

TEST_F(TreasureListTest, APrefetchHearsTheListsNamesBeforeTheLoadsAndNothingAfter)
{
    // A loader that decodes ahead must be told every name the loads may ask for, in their
    // order, and then be told that the list is done, even when a bad picture stops it early.
    pictures.bad = {"new3.bmp"};
    std::vector<std::vector<std::string>> heard;
    // Holds how many loads had been asked for at each prefetch call, which places those calls
    // among the loads.
    std::vector<size_t> askedWhenHeard;
    const PicturePrefetch prefetch = [&](const std::vector<std::string>& paths) {
        heard.push_back(paths);
        askedWhenHeard.push_back(pictures.asked.size());
    };
    LoadTreasureList(folder.write("pictures.lst", ListOf("new", 40)), set, pictures.loader(),
                     prefetch);
    ASSERT_EQ(heard.size(), 2u);
    // The list has forty lines, but only the thirty that may be loaded are announced.
    ASSERT_EQ(heard[0].size(), 30u);
    EXPECT_EQ(heard[0].front(), "new1.bmp");
    EXPECT_EQ(heard[0].back(), "new30.bmp");
    EXPECT_TRUE(heard[1].empty());
    // The first call comes before any load. The second, with no paths, comes after three: two that
    // worked and new3.bmp, which stopped the list.
    EXPECT_EQ(askedWhenHeard, (std::vector<size_t>{0u, 3u}));
    EXPECT_EQ(name(2), "new2.bmp");
    EXPECT_EQ(name(3), "built-in 3");
}

TEST_F(TreasureListTest, AMissingListPrefetchesNothing)
{
    int heard = 0;
    LoadTreasureList(folder.file("missing.lst"), set, pictures.loader(),
                     [&](const std::vector<std::string>&) { ++heard; });
    // Not even the closing call with no paths is made when the list cannot be opened.
    EXPECT_EQ(heard, 0);
}

TEST_F(TreasureListTest, AnEndlessListStopsAfterThirtyPictures)
{
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("again.bmp\r\n", served));
    LoadTreasureList(file, set, pictures.loader());
    EXPECT_EQ(pictures.asked.size(), 30u);
    // Thirty lines of 11 bytes are 330 bytes. The rest of the bound leaves room for reading in
    // blocks.
    EXPECT_LT(*served, 64u * 1024u);
}

// The picture locator's side of the format: whole lists read and written.

TEST(PictureListFile, ReadsTheLinesThatAreNotEmptyUntrimmedAtEveryLineEnd)
{
    TempFolder folder;
    // Here empty lines give no path at all, whereas in LoadTreasureList an empty line uses up a
    // picture number. The 100 is the most paths to return, well above the five in the file.
    const PicturePaths read = ReadPicturePaths(
        folder.write("mixed.lst", "b.bmp\r\n\r\nA.bmp\rc.bmp\n a.bmp \r\n\n\rD.bmp"), 100);
    EXPECT_TRUE(read.read);
    EXPECT_FALSE(read.cutShort);
    EXPECT_EQ(read.paths,
              (std::vector<std::string>{"b.bmp", "A.bmp", "c.bmp", " a.bmp ", "D.bmp"}));
}

TEST(PictureListFile, ThatCannotBeOpenedOrFailsPartWayIsNotRead)
{
    TempFolder folder;
    fs::create_directory(folder.path() / "folder.lst");
    for (const std::string& path :
         {folder.file("missing.lst"), folder.file("folder.lst"), std::string()}) {
        SCOPED_TRACE(path);
        const PicturePaths read = ReadPicturePaths(path, 100);
        EXPECT_FALSE(read.read);
        EXPECT_TRUE(read.paths.empty());
    }
    // The paths before a read error stay: the locator keeps what it has listed.
    TextLines failing(BytesThenReadError("one.bmp\r\ntwo.bmp\r\nthr"));
    const PicturePaths read = ReadPicturePaths(failing, 100);
    EXPECT_FALSE(read.read);
    // The unfinished "thr" is left out, as it may be only the start of a path.
    EXPECT_EQ(read.paths, (std::vector<std::string>{"one.bmp", "two.bmp"}));
}

// Loading a list of ten million short lines once took gigabytes and left the window's total
// unreadable: the reader stops at the paths asked for and leaves the rest of the file unread.
TEST(PictureListFile, OfTenMillionLinesIsReadOnlyAsFarAsThePathsAskedFor)
{
    auto served = std::make_shared<std::size_t>(0);
    // Each round of 9 bytes gives one path and one empty line, so a million paths take about
    // 9,000,000 bytes. That leaves the bound below about a million to spare for reading ahead.
    TextLines endless(Endless("p.bmp\r\n\r\n", served));
    const PicturePaths read = ReadPicturePaths(endless, 1'000'000);
    // Stopping at the number asked for is no failure: `read` stays true, and `cutShort` alone
    // tells that more paths follow.
    EXPECT_TRUE(read.read);
    EXPECT_TRUE(read.cutShort);
    ASSERT_EQ(read.paths.size(), 1'000'000u);
    EXPECT_EQ(read.paths.back(), "p.bmp");
    EXPECT_LT(*served, 10'000'000u) << "bytes read for a million short paths";

    // Exactly as many paths as asked for, empty lines after them: nothing is cut.
    const std::string exact = Repeated("p.bmp\r\n", 3) + "\r\n\r\n";
    TextLines three(BytesInChunks(exact, 4));
    EXPECT_FALSE(ReadPicturePaths(three, 3).cutShort);
    // The fourth path comes after empty lines, so the reader must look past them before it can say
    // whether the list was cut.
    TextLines four(BytesInChunks(exact + "q.bmp", 4));
    const PicturePaths cut = ReadPicturePaths(four, 3);
    EXPECT_TRUE(cut.cutShort);
    EXPECT_EQ(cut.paths.size(), 3u);
}

TEST(PictureListFile, IsWrittenAsItsPathsThatAreNotEmptyEachEndedByCrLf)
{
    TempFolder folder;
    // Bytes that are not UTF-8 stay as they are.
    const std::vector<std::string> paths{"C:\\a.bmp", "", " b c.bmp ", "caf\xe9.bmp"};
    // An empty path is left out of the text, where it would only make an empty line. Spaces stay,
    // as they are part of the name.
    EXPECT_EQ(TreasureListText(paths), "C:\\a.bmp\r\n b c.bmp \r\ncaf\xe9.bmp\r\n");
    EXPECT_EQ(TreasureListText({}), "");

    const std::string path = folder.write("list.lst", "an older and longer list\r\n");
    ASSERT_TRUE(WriteTreasureList(path, paths));
    EXPECT_EQ(folder.read("list.lst"), TreasureListText(paths));
    EXPECT_EQ(ReadPicturePaths(path, 100).paths,
              (std::vector<std::string>{"C:\\a.bmp", " b c.bmp ", "caf\xe9.bmp"}));
    // Saving no paths is still a save: the file stays and becomes empty, and the former list does
    // not remain in it.
    ASSERT_TRUE(WriteTreasureList(path, {}));
    EXPECT_EQ(folder.read("list.lst"), "");
}

TEST(PictureListFile, SaveReplacesALinkedListWhereItLivesAndLeavesNoFileBehind)
{
    TempFolder folder;
    fs::create_directory(folder.path() / "lists");
    const std::string real = folder.write("lists/real.lst", "old.bmp\r\n");
    // Group may read and others may not, so a new file with ordinary default permissions would be
    // noticed below.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, folder.path() / "link.lst");

    // The save has to follow the link first. Renaming a new file over the link's own path would
    // turn the link into a plain file and leave real.lst with its old content.
    ASSERT_TRUE(WriteTreasureList(folder.file("link.lst"), {"new.bmp"}));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.lst"));
    EXPECT_EQ(folder.read("lists/real.lst"), "new.bmp\r\n");
    // The new list keeps who may read it.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Three entries are expected: the folder lists, real.lst in it, and link.lst.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 3) << "a temporary file was left behind";
}

TEST(PictureListFile, SaveLeavesWhatIsNoListFileAlone)
{
    TempFolder folder;
    fs::create_directory(folder.path() / "folder.lst");
    EXPECT_FALSE(WriteTreasureList(folder.file("folder.lst"), {"a.bmp"}));
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.lst"));
    // A missing folder makes the save fail and is not created on the way.
    EXPECT_FALSE(WriteTreasureList((folder.path() / "no-such-folder" / "a.lst").string(), {"a"}));
    EXPECT_FALSE(fs::exists(folder.path() / "no-such-folder"));
    EXPECT_FALSE(WriteTreasureList("", {"a.bmp"}));
}

// Runs `body` in a child process as the user nobody (or as this user when that is not root)
// and gives its exit status.
template <class Body> int AsAnOrdinaryUser(Body body)
{
    // The change of user cannot be undone, so it happens in a child and the test process keeps its
    // rights. Root passes over permission bits, and a read-only file would prove nothing to it.
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs on into the remaining tests nor flushes
    // output buffers copied from its parent.
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // The group has to change first: once setuid has given up root, setgid is no longer
            // allowed.
            if (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which none of the expected values
    // match.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PictureListFile, SaveLeavesAListMadeReadOnlyAsItWas)
{
    TempFolder folder;
    // The folder may be written by anyone, the list by no one.
    fs::permissions(folder.path(), fs::perms::all);
    const std::string path = folder.write("frozen.lst", "kept.bmp\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The folder would allow a new file to be renamed over the list, because renaming needs no
    // write permission on the file replaced. The save therefore has to respect the list's own
    // mode. The child can only answer with a number, hence 1 for replaced and 0 for refused.
    const int status =
        AsAnOrdinaryUser([&] { return WriteTreasureList(path, {"new.bmp"}) ? 1 : 0; });
    EXPECT_EQ(status, 0) << "100: could not become nobody; 1: the list was replaced";
    EXPECT_EQ(folder.read("frozen.lst"), "kept.bmp\r\n");
}

// The player's list, writable, in a folder that takes no new file (where the score file beside
// it is rewritten in place): the save once said nothing and did nothing.
TEST(PictureListFile, SaveInAFolderThatTakesNoNewFileRewritesTheListInPlace)
{
    TempFolder folder;
    const std::string path = folder.write("my.lst", "old.bmp\r\n");
    const PlayerIds player = Player();
    ASSERT_EQ(::chown(path.c_str(), player.uid, player.gid), 0);
    ::chmod(path.c_str(), 0640);
    // Group and others may pass through the folder but not write to it: my.lst can be reached by
    // its name, while a new file beside it cannot be made.
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The inode number taken here tells the two ways of saving apart: a file renamed into place
    // would bring another one.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const ChildEnd end = RunAsPlayer([&] {
        const FileWrite written = WriteTreasureList(path, {"new.bmp", "second.bmp"});
        // An exit status carries only eight bits. The remainder keeps the code between 10 and 59,
        // clear of 0 and 99, so on Linux EACCES, 13, comes out as 23.
        return written ? 0 : 10 + written.error % 50;
    });
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.exitCode, 0) << "99: could not become the player; 10+: errno";
    EXPECT_EQ(folder.read("my.lst"), "new.bmp\r\nsecond.bmp\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written where it is";
    EXPECT_EQ(after.st_uid, player.uid);
    // The mask drops the file type bits that st_mode also holds and keeps the permissions with the
    // set-id and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST(PictureListFile, ASaveThatCannotWriteAtAllSaysWhyAndLeavesTheListAlone)
{
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const std::string path = folder.write("frozen.lst", "kept.bmp\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ChildEnd end = RunAsPlayer([&] {
        const FileWrite written = WriteTreasureList(path, {"new.bmp"});
        // Three outcomes go into the exit code: 1 when the list was written, 0 when it was refused
        // with EACCES, and 2 for any other error.
        return written ? 1 : written.error == EACCES ? 0 : 2;
    });
    EXPECT_EQ(end.exitCode, 0) << "1: written, 2: another reason, 99: not the player";
    EXPECT_EQ(folder.read("frozen.lst"), "kept.bmp\r\n");
    // What is no regular file says so too.
    fs::create_directory(folder.path() / "folder.lst");
    // The caller gets the reason as an errno value, EISDIR for a folder in the list's place and
    // ENOENT for a folder that does not exist.
    EXPECT_EQ(WriteTreasureList(folder.file("folder.lst"), {"a"}).error, EISDIR);
    EXPECT_EQ(WriteTreasureList(folder.file("none/a.lst"), {"a"}).error, ENOENT);
}

TEST(PictureListFile, AFullDiskIsToldAsAFullDiskAndTheListStaysWhole)
{
    TempFolder folder;
    const ChildEnd end = RunInChild([&] {
        if (!MountSmallDisk(folder.path(), 64 * 1024))
            return 99;
        {
            // The block closes the stream before the save, so the old list is written out and not
            // waiting in a buffer.
            std::ofstream list(folder.file("my.lst"), std::ios::binary);
            list << "old.bmp\r\n";
        }
        // Each path takes 28 bytes and its CR LF, so the list needs 600,000 bytes on a disk of
        // 65,536.
        const std::vector<std::string> many(20'000, "a-long-path-to-a-picture.bmp");
        const FileWrite written = WriteTreasureList(folder.file("my.lst"), many);
        std::ifstream kept(folder.file("my.lst"), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(kept)), {});
        if (written || written.error != ENOSPC)
            return 1;
        // A single entry in the folder means that the part written before the disk filled up has
        // been removed again.
        return text == "old.bmp\r\n" && std::distance(fs::directory_iterator(folder.path()),
                                                      fs::directory_iterator{}) == 1
                   ? 0
                   : 2;
    });
    EXPECT_EQ(end.exitCode, 0) << "99: no small disk to be had, 1: not told ENOSPC, "
                               << "2: the list or a stray new file changed";
}

// A save killed part way left "my.lst.new-<process>-0" beside the list for ever.
TEST(PictureListFile, NewFilesOfSavesThatDiedAreClearedAndOthersKept)
{
    TempFolder folder;
    const std::string path = folder.write("my.lst", "old.bmp\r\n");
    // A process that is gone: a child that has ended and been waited for.
    const pid_t gone = ::fork();
    // Once the child has been waited for, its process number belongs to no process, which is what
    // makes a file with that number stale.
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = "my.lst.new-" + std::to_string(gone) + "-0";
    // The parent of the test process is still running, so a file with its number must look like a
    // save under way.
    const std::string running = "my.lst.new-" + std::to_string(::getppid()) + "-0";
    folder.write(stale, "half a li");
    folder.write(running, "being written");
    // The number is that of the ended process, but the name belongs to another list. A save clears
    // only what its own list left behind.
    folder.write("other.lst.new-" + std::to_string(gone) + "-0", "another list's");

    ASSERT_TRUE(WriteTreasureList(path, {"new.bmp"}));
    EXPECT_FALSE(fs::exists(folder.path() / stale));
    EXPECT_TRUE(fs::exists(folder.path() / running)) << "a save still running keeps its file";
    EXPECT_TRUE(fs::exists(folder.path() / ("other.lst.new-" + std::to_string(gone) + "-0")));
    EXPECT_EQ(folder.read("my.lst"), "new.bmp\r\n");
}

} // namespace
} // namespace heartpost::testing
