// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/GameHistory.h"

#include "content/FailureLog.h"
#include "content/RegularFile.h"
#include "scores/ScoreFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr char kField = '\t';
// Stands for an empty player name and for an empty number list, so those fields are never blank in
// a written line.
constexpr const char* kNone = "-";
constexpr const char* kScoreSuffix = ".scr";
constexpr const char* kUntimedMark = "-untimed";
// A history of kHistoryGamesKept long lines stays far below this; a bigger file is no history.
constexpr std::size_t kLargestHistory = 16u << 20;

bool EndsWithNoCase(const std::string& text, std::string_view end)
{
    // Without this test the start position, counted back from the end of text, would lie before
    // its beginning.
    if (text.size() < end.size())
        return false;
    return std::equal(end.begin(), end.end(), text.end() - end.size(), [](char a, char b) {
        // The casts matter: tolower takes no negative value other than EOF, and a plain char above
        // 127 can be negative.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The score file's name without its ".scr", or the whole name when it has another ending.
std::string StemOf(const std::string& scoreFile)
{
    const std::size_t slash = scoreFile.rfind('/');
    const std::string name = slash == std::string::npos ? scoreFile : scoreFile.substr(slash + 1);
    // Only the last path part is tested, and a name that is nothing but the suffix stays whole:
    // "/s/Hpt.SCR" gives "/s/Hpt", while "/s/.scr" comes back unchanged.
    if (EndsWithNoCase(name, kScoreSuffix) && name.size() > std::string_view(kScoreSuffix).size())
        return scoreFile.substr(0, scoreFile.size() - std::string_view(kScoreSuffix).size());
    return scoreFile;
}

// Tabs part the fields and line ends part the games, so free text must lose both before it goes
// into a history line.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

std::string Numbers(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return kNone;
    std::string text;
    for (const int n : numbers) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(n);
    }
    return text;
}

// Nothing means a damaged list, which is different from an empty one. Each piece between spaces
// must be a whole number from 1 up, so "3 x", "0" or two spaces in a row refuse the entire list.
std::optional<std::vector<int>> ParseNumbers(std::string_view text)
{
    std::vector<int> numbers;
    if (text == kNone)
        return numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        // The smaller of the two turns "no space found" into the end of the text, so the last
        // number is read like the others. For "3 12" the pieces end at 1 and 4, and the loop ends
        // with at being 5.
        const std::size_t space = std::min(text.find(' ', at), text.size());
        int n = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + space, n);
        if (error != std::errc() || end != text.data() + space || n < 1)
            return std::nullopt;
        numbers.push_back(n);
        at = space + 1;
    }
    return numbers;
}

// Empty fields are kept, so a line with five tabs always gives six fields. The views point into
// the caller's line and last only as long as it does.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find(kField, at);
        fields.push_back(line.substr(at, tab == std::string_view::npos ? line.npos : tab - at));
        if (tab == std::string_view::npos)
            return fields;
        at = tab + 1;
    }
}

// The file's lines, any line end taken as one.
std::deque<std::string> LinesOf(const std::string& bytes)
{
    std::deque<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // A "\r\n" pair must count once; otherwise each written line would be followed by an
            // empty one, which would use up places among the games kept.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it is emptied before the next line
            // is gathered.
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without its line end still counts, but a final line end adds no empty line.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string NameOnly(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Opens the history for a rewrite: made when missing, never through a link another user
// planted, never a pipe or a device.
FileHandle OpenHistoryForWrite(const std::string& path)
{
    // O_EXCL makes this succeed only when nothing stands at the path, not even a dangling link;
    // anything already there goes on to the checks below.
    FileHandle created(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (created.isOpen())
        return created;
    struct stat link {};
    // lstat looks at the link itself, so the owner compared is whoever made the link, not the
    // owner of its target.
    if (::lstat(path.c_str(), &link) != 0 || (S_ISLNK(link.st_mode) && link.st_uid != ::geteuid()))
        return {};
    return OpenRegularFile(path, FileAccess::ReadWrite);
}

} // namespace

std::string HistoryFileFor(const std::string& scoreFile)
{
    return StemOf(scoreFile) + kHistorySuffix;
}

// The folder is kept: "/s/Hpt.scr" gives "/s/Hpt-untimed.scr".
std::string UntimedScoreFileFor(const std::string& scoreFile)
{
    return StemOf(scoreFile) + kUntimedMark + kScoreSuffix;
}

// The order of the six fields must match ParseHistoryLine. No line end is added here;
// AppendGameHistory puts it on.
std::string HistoryLine(const HistoryGame& game)
{
    const std::string player = OneLine(game.player);
    return OneLine(game.endedAt) + kField + (player.empty() ? std::string(kNone) : player) +
           kField + OneLine(game.quiz) + kField + std::to_string(game.score) + kField +
           Numbers(game.asked) + kField + Numbers(game.missed);
}

std::optional<HistoryGame> ParseHistoryLine(std::string_view line)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 6)
        return std::nullopt;
    HistoryGame game;
    game.endedAt = fields[0];
    game.player = fields[1];
    game.quiz = fields[2];
    const auto [end, error] =
        std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), game.score);
    // from_chars stops at the first character that is no digit, so the end is compared too;
    // otherwise "12x" would pass as 12.
    if (error != std::errc() || end != fields[3].data() + fields[3].size())
        return std::nullopt;
    const auto asked = ParseNumbers(fields[4]);
    const auto missed = ParseNumbers(fields[5]);
    if (!asked || !missed)
        return std::nullopt;
    game.asked = *asked;
    game.missed = *missed;
    return game;
}

// Games come in file order, oldest first. A line that does not parse is skipped without losing the
// others, and a file that cannot be read gives an empty history.
std::vector<HistoryGame> ReadGameHistory(const std::string& historyFile)
{
    std::vector<HistoryGame> games;
    const std::optional<std::string> bytes = ReadWholeRegularFile(historyFile, kLargestHistory);
    if (!bytes)
        return games;
    for (const std::string& line : LinesOf(*bytes))
        if (auto game = ParseHistoryLine(line))
            games.push_back(std::move(*game));
    return games;
}

bool AppendGameHistory(const std::string& scoreFile, const HistoryGame& game)
{
    const std::string path = HistoryFileFor(scoreFile);
    // The lock is the score file's: one missing is made empty first, as the game's load makes
    // it, so that two games ending at once both find it to lock.
    FileHandle(::open(scoreFile.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    // Set only by the last step under the lock, so leaving the lambda early counts as a failure.
    bool written = false;
    const bool locked = WhileScoreFileLocked(scoreFile, [&] {
        const FileHandle file = OpenHistoryForWrite(path);
        if (!file.isOpen())
            return;
        // Read under the lock: a copy read earlier could miss a game another process has just
        // added, and the rewrite would drop it. The old lines are carried over unparsed, so a
        // damaged one is kept as it stands.
        const std::optional<std::string> old = ReadWholeRegularFile(file, kLargestHistory);
        std::deque<std::string> lines = old ? LinesOf(*old) : std::deque<std::string>{};
        lines.push_back(HistoryLine(game));
        // Trimming comes after the new line is added, so the newest game stays and the oldest go,
        // however far over the limit the file was.
        while (lines.size() > kHistoryGamesKept)
            lines.pop_front();
        std::string text;
        for (const std::string& line : lines)
            text += line + kLineEnd;
        // The file only grows, unless the oldest lines went: a rewrite in place under the lock
        // is seen whole by every game that takes the lock to read it.
        written = WriteWhole(file, text) &&
                  ::ftruncate(file.get(), static_cast<off_t>(text.size())) == 0 &&
                  ::fsync(file.get()) == 0;
    });
    if (!locked || !written)
        LogFailure(LogArea::Scores, "the game history " + path + " cannot be written");
    return locked && written;
}

std::map<int, QuestionTally> TallyByQuestion(const std::vector<HistoryGame>& history,
                                             const std::string& quizFile)
{
    std::map<int, QuestionTally> tally;
    const std::string quiz = NameOnly(quizFile);
    for (const HistoryGame& game : history) {
        // Folder and letter case are ignored, so a quiz that was moved keeps its tally, and
        // quizzes of the same name in two folders share one.
        if (NameOnly(game.quiz) != quiz)
            continue;
        // A number not met before starts from zero counts. Two games that asked 1 2 and 2, with 2
        // missed once, give question 2 two asked and one missed.
        for (const int n : game.asked)
            ++tally[n].asked;
        for (const int n : game.missed)
            ++tally[n].missed;
    }
    return tally;
}

} // namespace heartpost
