// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ByteSources.h"
#include "content/PictureLoaderFake.h"
#include "content/QuestionFile.h"
#include "content/SettingsFile.h"
#include "content/TreasureListFile.h"
#include "fakes/TempFolder.h"
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace heartpost::testing {
namespace {

using namespace std::string_literals;

// Bytes of no format at all, the same every run.
std::string Noise(std::size_t size)
{
    // The same seed and steps give the same bytes on each run, so a failure on this input can be
    // repeated.
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps at 2^32 by rule, which serves as the modulus here.
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly: with an
        // odd factor and an odd addend the lowest bit just alternates.
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

struct BadFile {
    const char* label;
    std::string bytes;
};

// Every reader, on every bad file, ends quietly, keeps no line longer than the kept limit, and
// does so quickly.
TEST(BadInput, EveryReaderEndsQuietlyAndQuicklyOnFilesOfNoFormat)
{
    // The s suffix keeps the NULs of the first case; as a plain literal it would end after "Q".
    const BadFile files[] = {
        {"NUL bytes", "Q\0uestion\r\n\0\0\0\r\n\0\r\n\r\n\0"s},
        {"a line of several megabytes", std::string(8 * 1024 * 1024, 'x')},
        {"a long line and then more", std::string(3 * 1024 * 1024, 'y') + "\r\nlogo: x\r\n"},
        {"a million short lines", Repeated("a\r\n", 1'000'000)},
        {"a million bare CRs", std::string(1'000'000, '\r')},
        {"binary noise", Noise(4 * 1024 * 1024)},
        {"invalid UTF-8", Repeated("\xc3\x28\xff\xfe\xed\xa0\x80\r\n", 1000)},
    };
    TempFolder folder;
    for (const BadFile& file : files) {
        SCOPED_TRACE(file.label);
        const std::string path = folder.write("bad", file.bytes);
        // The clock starts once the file is written, so the limit below covers the four readers
        // and their checks together, not the building of megabytes of input.
        const auto start = std::chrono::steady_clock::now();

        QuestionBank bank;
        // Starting from -1 makes a LoadData that leaves the count untouched fail the first check.
        int16_t count = -1;
        LoadData(path, bank, count);
        EXPECT_GE(count, 0);
        EXPECT_LE(count, kMaxQuestions);
        // An assertion, since the loop below indexes the bank up to count.
        ASSERT_GE(bank.size(), static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k)
            for (const std::string& line : bank[k].lines)
                EXPECT_LE(line.size(), kMaxKeptLineBytes);

        PictureLoaderFake pictures;
        // This is the name on the logo line of the third file.
        pictures.bad = {"x"};
        const Settings settings = ReadSettings(path, pictures.loader());
        EXPECT_LE(settings.questionFile.value_or("").size(), kMaxKeptLineBytes);

        TreasureSet set;
        // ReadSettings used the same fake, so a logo it asked for would otherwise count against
        // the limit on treasure pictures.
        pictures.asked.clear();
        LoadTreasureList(path, set, pictures.loader());
        EXPECT_LE(pictures.asked.size(), static_cast<std::size_t>(kTreasurePictures));
        for (const std::string& asked : pictures.asked)
            EXPECT_LE(asked.size(), kMaxKeptLineBytes);

        HighScoreTable table;
        LoadHighScores(path, table);
        for (const std::string& name : table.highScoreNames)
            EXPECT_LE(name.size(), kMaxKeptLineBytes);

        // Generous: only a reader that hangs or slows with the size of the file fails it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

// At five lines a record the file would give 200,000 questions, yet the count must stop exactly at
// the limit.
TEST(BadInput, AMillionShortLinesLoadOnlyWhatEachFormatUses)
{
    TempFolder folder;
    const std::string path = folder.write("many", Repeated("line\r\n", 1'000'000));
    QuestionBank bank;
    int16_t count = 0;
    LoadData(path, bank, count);
    EXPECT_EQ(count, kMaxQuestions);
    PictureLoaderFake pictures;
    TreasureSet set;
    LoadTreasureList(path, set, pictures.loader());
    EXPECT_EQ(pictures.asked.size(), static_cast<std::size_t>(kTreasurePictures));
    HighScoreTable table;
    LoadHighScores(path, table);
    EXPECT_EQ(table.highScoreNames[14], "line");
    // The text "line" is no number, so the score is 0.
    EXPECT_EQ(table.highScores[14], 0);
}

} // namespace
} // namespace heartpost::testing
