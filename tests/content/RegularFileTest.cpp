// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/RegularFile.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// A bare name gives "." because an empty path cannot be opened as a folder, and a file in the root
// keeps the "/" that would otherwise be cut off with the name.
TEST(RegularFile, FolderOfAPathIsOneThatCanBeOpenedEvenForABareName)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    for (const Case& c :
         {Case{"Hpt.scr", "."}, Case{"class/Hpt.scr", "class"}, Case{"/Hpt.scr", "/"},
          Case{"/home/ann/quiz/Kids.qtn", "/home/ann/quiz"}, Case{"./hpt.ini", "."}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderOf(c.path), c.folder);
    }
}

// The limit itself is allowed: 1000 bytes pass and 1001 give no value at all, not a shortened
// text. An empty file gives an empty string, which differs from no value.
TEST(RegularFile, AWholeFileIsReadUpToItsLimitAndNotAByteBeyond)
{
    TempFolder folder;
    const std::string exact = folder.write("exact.hlp", std::string(1000, 'h'));
    const std::string over = folder.write("over.hlp", std::string(1001, 'h'));
    const std::string empty = folder.write("empty.hlp", "");
    EXPECT_EQ(ReadWholeRegularFile(exact, 1000), std::string(1000, 'h'));
    EXPECT_FALSE(ReadWholeRegularFile(over, 1000));
    EXPECT_EQ(ReadWholeRegularFile(empty, 1000), std::string());
}

TEST(RegularFile, ASparseFileOfGigabytesIsRefusedWithoutBeingRead)
{
    TempFolder folder;
    const std::string path = folder.write("sparse.hlp", "x");
    // Growing the file this way sets its size to 3 GiB without writing the data, on file systems
    // that support holes.
    fs::resize_file(path, 3ull * 1024 * 1024 * 1024);
    EXPECT_FALSE(ReadWholeRegularFile(path, 4 * 1024 * 1024));
}

TEST(RegularFile, OnlyARegularFileOpensAndALinkToOneIsFollowed)
{
    TempFolder folder;
    const std::string file = folder.write("file.txt", "text");
    fs::create_symlink(file, folder.file("link.txt"));
    // If the pipe were missing, the checks below would pass for the wrong reason. A plain blocking
    // open for reading would wait here for a writer, so a hanging test points to this case.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    fs::create_symlink(folder.file("pipe"), folder.file("pipeLink"));
    // A link to itself never resolves to a file.
    fs::create_symlink(folder.file("loop"), folder.file("loop"));
    fs::create_directory(folder.path() / "folder");
    EXPECT_TRUE(OpenRegularFile(file).isOpen());
    EXPECT_TRUE(OpenRegularFile(folder.file("link.txt")).isOpen());
    // The length 15 keeps the zero byte and the text after it in the string; as a C string the
    // path would end at "file.txt".
    for (const std::string& path :
         {folder.file("pipe"), folder.file("pipeLink"), folder.file("loop"), folder.file("folder"),
          folder.file("missing"), std::string("/dev/zero"), std::string("/dev/null"),
          std::string("file.txt\0hidden", 15), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(OpenRegularFile(path).isOpen());
        EXPECT_FALSE(OpenRegularFile(path, FileAccess::ReadWrite).isOpen());
    }
}

} // namespace
} // namespace heartpost::testing
