// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextLines.h"
#include "content/ByteSources.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

using namespace std::string_literals;

// Checks how a stream of bytes is cut into lines, both from real files and from sources in memory
// that give small pieces, endless text or a read error. AllLines drains a TextLines by asking
// atEnd before each readLine. The table of line ends runs once through files and once a byte at a
// time, and both ways must give the same lines. Further tests cover the limits on long lines,
// paths that must not be opened, and OneLine, which has to agree with the reader on what a line
// break is.
std::vector<std::string> AllLines(TextLines& file)
{
    std::vector<std::string> lines;
    std::string line;
    // Either answer ends the loop. When a read error cuts a line, readLine gives false and that
    // line is not added.
    while (!file.atEnd() && file.readLine(line))
        lines.push_back(line);
    return lines;
}

struct LineEndCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

// An end closes a line and does not open another, so "a\r\n" is one line. A CR takes a directly
// following LF with it, which makes "a\r\r\nb" a, an empty line and b, but an LF takes no CR. The
// s suffix keeps the bytes after the NUL, where a plain literal would stop.
const LineEndCase kLineEndCases[] = {
    {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
    {"CR alone", "one\rtwo\r", {"one", "two"}},
    {"LF alone", "one\ntwo\n", {"one", "two"}},
    {"last line without an end", "one\r\ntwo", {"one", "two"}},
    {"one line and its end is one line", "a\r\n", {"a"}},
    {"CR CR LF is a line and an empty line", "a\r\r\nb", {"a", "", "b"}},
    {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
    {"empty lines count", "\r\n\r\n", {"", ""}},
    {"an empty file has no line", "", {}},
    {"spaces, tabs and NUL bytes are text", "  a\tb\0c  \r\n"s, {"  a\tb\0c  "s}},
    {"invalid UTF-8 is text", "\xff\xfe\xc3(\r\n", {"\xff\xfe\xc3("}},
};

TEST(TextLines, SplitsRealFilesAtEveryKindOfLineEnd)
{
    TempFolder folder;
    for (const LineEndCase& c : kLineEndCases) {
        SCOPED_TRACE(c.label);
        TextLines file(folder.write("lines.txt", c.bytes));
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(AllLines(file), c.lines);
        EXPECT_TRUE(file.atEnd());
        EXPECT_FALSE(file.failed());
    }
}

TEST(TextLines, ALineEndSplitAcrossTwoReadsIsStillOneEnd)
{
    for (const LineEndCase& c : kLineEndCases) {
        SCOPED_TRACE(c.label);
        // With one byte to a read, CR and LF arrive apart, so the reader has to remember the CR
        // until it sees the next byte.
        TextLines file(BytesInChunks(c.bytes, 1));
        EXPECT_EQ(AllLines(file), c.lines);
    }
}

TEST(TextLines, KeepsTheFirst64KiBOfAnOverlongLineAndSkipsTheRest)
{
    TempFolder folder;
    // The x's and the y fill the kept length exactly, and z is the first byte to be dropped. The
    // w's must still be scanned, or "next" would not be found as the following line.
    const std::string longLine =
        std::string(kMaxKeptLineBytes - 1, 'x') + "yz" + std::string(3 * 1024 * 1024, 'w');
    TextLines file(folder.write("long.txt", longLine + "\r\nnext\rlast"));
    const std::vector<std::string> lines = AllLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longLine.substr(0, kMaxKeptLineBytes));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(lines[2], "last");
}

TEST(TextLines, ALineLongerThanAnyFileUsesEndsTheFileAfterBoundedScanning)
{
    // A question file of one line of a gigabyte was read to its end at start-up and again at
    // every new game.
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("x", served));
    std::string line;
    ASSERT_FALSE(file.atEnd());
    // The line has no end, yet its kept beginning is handed out as a good line. Only after that
    // does the file count as ended.
    EXPECT_TRUE(file.readLine(line));
    EXPECT_EQ(line, std::string(kMaxKeptLineBytes, 'x'));
    EXPECT_TRUE(file.atEnd());
    // The extra 64 KiB leave room for bytes fetched in a block beyond the limit.
    EXPECT_LE(*served, kMaxScannedLineBytes + 64 * 1024);
}

TEST(TextLines, ALineJustUnderTheScanLimitIsFollowedByTheNextLine)
{
    // With its CR LF the line comes to 14 bytes under the limit.
    TextLines file(
        BytesInChunks(std::string(kMaxScannedLineBytes - 16, 'x') + "\r\nnext", 1 << 16));
    const std::vector<std::string> lines = AllLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "next");
}

TEST(TextLines, AnythingButARegularFileIsNotOpened)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "folder.qtn");
    // A pipe would block the game on opening it, waiting for a writer that never comes.
    ASSERT_EQ(::mkfifo(folder.file("pipe.qtn").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.file("pipe.qtn"), folder.file("link.qtn"));
    // This link points to itself, so following it ends in an error and finds no file.
    std::filesystem::create_symlink(folder.file("loop.qtn"), folder.file("loop.qtn"));
    // The device /dev/zero would open and then give bytes without end. The link to the pipe must
    // be judged by what it leads to.
    for (const std::string& path :
         {folder.file("missing.qtn"), folder.file("folder.qtn"), folder.file("pipe.qtn"),
          folder.file("link.qtn"), folder.file("loop.qtn"), folder.file("no/such/folder.qtn"),
          std::string("/dev/zero"), std::string()}) {
        SCOPED_TRACE(path);
        TextLines file(path);
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(file.atEnd());
        EXPECT_TRUE(AllLines(file).empty());
    }
}

TEST(TextLines, AReadErrorCutsTheLineAndEndsTheFile)
{
    TextLines file(BytesThenReadError("whole\r\ncut"));
    std::string line;
    ASSERT_FALSE(file.atEnd());
    EXPECT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "whole");
    // The bytes "cut" came before the error but are not given out as a line, since nothing shows
    // that the line was whole.
    EXPECT_FALSE(file.readLine(line));
    EXPECT_TRUE(file.failed());
    EXPECT_TRUE(file.atEnd());
}

TEST(TextLines, CountsBytesOnlyAsFarAsAsked)
{
    struct Case {
        std::string bytes;
        bool fewerThanTwo;
    };
    for (const Case& c :
         {Case{"", true}, Case{"x", true}, Case{"xy", false}, Case{"\r\n", false}}) {
        SCOPED_TRACE(c.bytes);
        TextLines file(BytesInChunks(c.bytes, 1));
        // Counting must not use up the bytes: AllLines still finds the line afterwards. "\r\n" has
        // two bytes although its one line is empty.
        EXPECT_EQ(file.hasFewerBytesThan(2), c.fewerThanTwo);
        EXPECT_EQ(AllLines(file).size(), c.bytes.empty() ? 0u : 1u);
    }
}

TEST(OneLine, EachLineBreakAsAFileWouldEndALineBecomesOneSpace)
{
    struct Case {
        std::string typed;
        std::string line;
    };
    // LF CR gives two spaces because it is two line ends, and so does CR CR LF, a lone CR followed
    // by a pair.
    for (const Case& c :
         {Case{"Ann\r\nBob", "Ann Bob"}, Case{"Ann\rBob", "Ann Bob"}, Case{"Ann\nBob", "Ann Bob"},
          Case{"Ann\n\rBob", "Ann  Bob"}, Case{"Ann\r\r\nBob", "Ann  Bob"}, Case{"\r\n", " "},
          Case{"Zo\xC3\xAB\n", "Zo\xC3\xAB "}, Case{"no break", "no break"}}) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        EXPECT_EQ(OneLine(c.typed), c.line);
        // One line it is: read back as a file, it is the one line.
        TextLines file(BytesInChunks(OneLine(c.typed), 3));
        EXPECT_EQ(AllLines(file), std::vector<std::string>{c.line});
    }
}

} // namespace
} // namespace heartpost::testing
