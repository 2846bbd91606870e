// SPDX-License-Identifier: GPL-3.0-or-later
// The score file reader on any bytes: it reads at most fifteen pairs of a name line and a
// score line, and the table it reads, written back and read again, is the same table, in
// the game's own format, with nothing left beside the file.

#include "FuzzSupport.h"

#include "scores/ScoreFile.h"

#include <limits>

namespace {

namespace fuzz = heartpost::fuzz;
using heartpost::HighScoreTable;
using heartpost::kHighScoreEntries;

constexpr const char* kScoreFileName = "Hpt.scr";

// A score line as the game writes it: spaces, an optional "-", digits, spaces, and a value
// that fits 16 bits. Nothing when the line is anything else.
std::optional<int16_t> WellFormedScore(const std::string& line)
{
    size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    const bool negative = line[at] == '-';
    at += negative ? 1 : 0;
    const size_t digits = at;
    long value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at)
        value = std::min(value * 10 + (line[at] - '0'), 1L << 20);
    if (at == digits || line.find_first_not_of(' ', at) != std::string::npos)
        return std::nullopt;
    value = negative ? -value : value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

struct ExpectedEntry {
    std::string name;
    std::optional<int16_t> score; // nothing for a score line that is no 16-bit number
};

std::vector<ExpectedEntry> Read(const std::vector<std::string>& lines)
{
    std::vector<ExpectedEntry> entries;
    for (size_t at = 0; at < lines.size() && entries.size() < kHighScoreEntries;) {
        ExpectedEntry entry{lines[at++], int16_t{0}};
        // A last pair without its score line keeps its name with score 0.
        if (at < lines.size())
            entry.score = WellFormedScore(lines[at++]);
        entries.push_back(entry);
    }
    return entries;
}

bool IsDefault(const HighScoreTable& table, int n)
{
    return table.highScoreNames[n] == heartpost::kDefaultHighScoreName && table.highScores[n] == 0;
}

// The table must be what the lines give. A score line that is no 16-bit number may count as 0
// with the load going on, or may end the load there, keeping what was read: the reader
// chooses, but must hold to its choice.
void RequireReadAsGiven(const HighScoreTable& table, const std::vector<ExpectedEntry>& entries)
{
    auto readAsGiven = [&](int n) {
        if (static_cast<size_t>(n) >= entries.size())
            return IsDefault(table, n);
        return table.highScoreNames[n] == entries[n].name &&
               table.highScores[n] == entries[n].score.value_or(0);
    };
    int firstDamaged = kHighScoreEntries;
    for (size_t n = 0; n < entries.size(); ++n) {
        if (!entries[n].score) {
            firstDamaged = static_cast<int>(n);
            break;
        }
    }
    for (int n = 0; n <= firstDamaged && n < kHighScoreEntries; ++n)
        HEARTPOST_REQUIRE(readAsGiven(n));
    bool wentOn = true;
    bool endedThere = true;
    for (int n = firstDamaged + 1; n < kHighScoreEntries; ++n) {
        wentOn = wentOn && readAsGiven(n);
        endedThere = endedThere && IsDefault(table, n);
    }
    HEARTPOST_REQUIRE(wentOn || endedThere);
}

std::string FileText(const HighScoreTable& table)
{
    std::string text;
    for (int n = 0; n < kHighScoreEntries; ++n) {
        const int score = table.highScores[n];
        text += table.highScoreNames[n] + "\r\n";
        text += (score >= 0 ? " " : "") + std::to_string(score) + " \r\n";
    }
    return text;
}

bool operator==(const HighScoreTable& a, const HighScoreTable& b)
{
    return a.highScores == b.highScores && a.highScoreNames == b.highScoreNames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::instance();
    const std::string path = folder.write(kScoreFileName, data, size);

    HighScoreTable table;
    heartpost::LoadHighScores(path, table);
    RequireReadAsGiven(table, Read(fuzz::SplitLines(fuzz::Bytes(data, size))));

    heartpost::SaveHighScores(path, table);
    HEARTPOST_REQUIRE(folder.read(kScoreFileName) == FileText(table));
    HEARTPOST_REQUIRE(folder.fileNames() == std::vector<std::string>{kScoreFileName});

    HighScoreTable again;
    heartpost::LoadHighScores(path, again);
    HEARTPOST_REQUIRE(again == table);
    return 0;
}
