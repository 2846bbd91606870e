#include "scores/ScoreFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace heartpost {

namespace {

constexpr const char* kLineEnd = "\r\n";
// The new score file is written beside the old one under this suffix, then renamed over it.
constexpr const char* kTemporarySuffix = ".tmp";

// A score line as the game writes it: spaces, an optional "-", digits, spaces.
std::optional<int16_t> ParseScoreLine(const std::string& line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    const bool negative = line[at] == '-';
    if (negative)
        ++at;
    const std::size_t digitsStart = at;
    long value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        value = value * 10 + (line[at] - '0');
        if (value > std::numeric_limits<int16_t>::max() + 1L)
            return std::nullopt;
    }
    if (at == digitsStart || line.find_first_not_of(' ', at) != std::string::npos)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

bool WriteAndFlush(std::FILE* file, const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return false;
    if (std::fflush(file) != 0)
        return false;
#ifndef _WIN32
    if (::fsync(::fileno(file)) != 0)
        return false;
#endif
    return true;
}

// Opens for writing without emptying it, only to ask whether the file may be written.
bool CanWriteExisting(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

void LoadHighScores(const std::string& path, HighScoreTable& table)
{
    table.highScoreNames.fill(kDefaultHighScoreName);
    table.highScores.fill(0);
    if (path.empty())
        return;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(std::filesystem::path(path), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // "a" creates the file without emptying one that appeared meanwhile.
        if (std::FILE* created = std::fopen(path.c_str(), "ab"))
            std::fclose(created);
    }
    TextLines file(path);
    ReadHighScores(file, table);
}

void ReadHighScores(TextLines& file, HighScoreTable& table)
{
    std::string line;
    for (int n = 0; n < kHighScoreEntries && !file.atEnd(); ++n) {
        if (!file.readLine(line))
            return;
        table.highScoreNames[n] = line;
        // A last pair without its score line keeps its name with score 0.
        if (file.atEnd() || !file.readLine(line))
            return;
        // A score line that is not a whole number of 16 bits counts as 0 and the load goes on:
        // one damaged line costs one score, not the rest of the table.
        table.highScores[n] = ParseScoreLine(line).value_or(0);
    }
}

std::string HighScoreFileText(const HighScoreTable& table)
{
    std::string text;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        text += table.highScoreNames[i];
        text += kLineEnd;
        text += ScoreWithSignPlace(table.highScores[i]);
        text += ' ';
        text += kLineEnd;
    }
    return text;
}

void SaveHighScores(const std::string& path, const HighScoreTable& table)
{
    if (path.empty())
        return;
    try {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::file_status previous = fs::status(fs::path(path), error);
        const bool hadFile = fs::exists(previous);
        // Replacing needs only the folder's permission, so the old file's own rules are
        // checked first: a score file made read-only (a table frozen on purpose) stays as it
        // is, and something that is no file (a pipe, a device) is never replaced.
        if (hadFile && (!fs::is_regular_file(previous) || !CanWriteExisting(path)))
            return;
        // A linked score file is replaced where it lives, so the link goes on naming it.
        fs::path target(path);
        if (hadFile) {
            target = fs::canonical(target, error);
            if (error)
                return;
        }

        const std::string text = HighScoreFileText(table);
        const std::string temporary = target.string() + kTemporarySuffix;
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        if (file == nullptr)
            return;
        const bool written = WriteAndFlush(file, text);
        const bool closed = std::fclose(file) == 0;
        if (written && closed) {
            // The new file keeps who may read and write the old one, as an overwrite would.
            if (hadFile)
                fs::permissions(temporary, previous.permissions(), error);
            fs::rename(temporary, target, error);
            if (!error)
                return;
        }
        fs::remove(temporary, error);
    } catch (...) {
        // Saving is quiet: out of memory here leaves the previous file as it was.
    }
}

} // namespace heartpost
