// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ClassroomSettings.h"

#include "content/ChooserRules.h"
#include "content/RegularFile.h"

#include <charconv>
#include <cstdlib>

namespace heartpost {

namespace {

// An administrator's file of a few lines; anything larger is no such file.
constexpr std::size_t kLargestClassroomFile = 64 * 1024;
constexpr int kSecondsPerMinute = 60;

// Takes spaces and tabs off both ends, and a carriage return off the end as well, so a file with
// Windows line endings reads the same. The result is a view into `text` and lives only as long as
// those bytes do.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be a number: "45" gives 45, while "45 min", "+45", an empty text and a
// number too large for an int give nothing.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars stops quietly at the first character it cannot use, so the end must be
    // compared too, or "45x" would pass as 45.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An empty value leaves the field unset, so a later line or a later folder's file can still fill
// it.
void KeepFirst(std::optional<std::string>& field, std::string_view value)
{
    if (!field && !value.empty())
        field = std::string(value);
}

// A relative folder is dropped before it reaches KeepFirst, so it does not block an absolute one
// that is read later.
void KeepFirstFolder(std::optional<std::string>& field, std::string_view value)
{
    if (!value.empty() && value.front() == '/')
        KeepFirst(field, value);
}

// Keys match exactly, capitals included. An unknown key or an unusable value changes nothing.
void ApplyKey(std::string_view key, std::string_view value, ClassroomSettings& settings)
{
    if (key == "scoreFolder") {
        KeepFirstFolder(settings.scoreFolder, value);
    } else if (key == "quizFolder") {
        KeepFirstFolder(settings.quizFolder, value);
    } else if (key == "playFolder") {
        KeepFirstFolder(settings.playFolder, value);
    } else if (key == "quiz") {
        KeepFirst(settings.quiz, value);
    } else if (key == "pictureList") {
        KeepFirst(settings.pictureList, value);
    } else if (key == "title") {
        KeepFirst(settings.title, value);
    } else if (key == "gameMinutes") {
        const std::optional<int> minutes = WholeNumber(value);
        // The range is checked before multiplying, so the product is at most 60 * 60 = 3600 and
        // fits int16_t; "45" gives 2700.
        if (!settings.gameSeconds && minutes && *minutes > 0 && *minutes <= 60)
            settings.gameSeconds = static_cast<int16_t>(*minutes * kSecondsPerMinute);
    } else if (key == "turns") {
        const std::optional<int> turns = WholeNumber(value);
        if (!settings.turns && turns && *turns > 0 && *turns < 100)
            settings.turns = static_cast<int16_t>(*turns);
    }
}

} // namespace

// The group is tracked afresh in each call, so keys above a file's first group header are ignored
// whatever the file before it held.
void ReadClassroomSettings(std::string_view bytes, ClassroomSettings& settings)
{
    bool inClassroom = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = Trimmed(bytes.substr(0, end));
        // The last line may lack its newline: `end` is then npos, the line is all that remains,
        // and emptying `bytes` ends the loop.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // Another group's header, or a broken one such as "[classroom", switches the flag off;
            // "[ classroom ]" switches it on, and the group may be opened more than once.
            inClassroom = line.size() >= 2 && line.back() == ']' &&
                          Trimmed(line.substr(1, line.size() - 2)) == kClassroomGroup;
            continue;
        }
        // The first "=" splits the line, so a value may contain more of them.
        const std::size_t equals = line.find('=');
        if (!inClassroom || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(line.substr(0, equals));
        std::string_view value = Trimmed(line.substr(equals + 1));
        // The quotes come off after trimming, so spaces inside them survive. A lone quote mark is
        // both front and back, and without the size check size() - 2 would wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        ApplyKey(key, value, settings);
    }
}

std::vector<std::string> ConfigurationFolders(const char* xdgConfigDirs)
{
    std::vector<std::string> folders;
    std::string_view list = xdgConfigDirs == nullptr ? "" : xdgConfigDirs;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view folder = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (!folder.empty() && folder.front() == '/')
            folders.emplace_back(folder);
    }
    // Reached also when the list held nothing but relative or empty entries, so the result has at
    // least one folder.
    if (folders.empty())
        folders.emplace_back("/etc/xdg");
    return folders;
}

ClassroomSettings LoadClassroomSettings(const std::vector<std::string>& folders)
{
    ClassroomSettings settings;
    // The order of `folders` is the precedence: each file is read over the same `settings`, and a
    // field once set stays.
    for (const std::string& folder : folders) {
        const std::optional<std::string> bytes = ReadWholeRegularFile(
            FullPath(folder, std::string(kClassroomFile)), kLargestClassroomFile);
        if (bytes)
            ReadClassroomSettings(*bytes, settings);
    }
    return settings;
}

const ClassroomSettings& ThisMachinesClassroom()
{
    // Filled on the first call and kept until the program ends, so later changes to the files or
    // to the environment are not seen.
    static const ClassroomSettings settings =
        LoadClassroomSettings(ConfigurationFolders(std::getenv("XDG_CONFIG_DIRS")));
    return settings;
}

// One pass from left to right, in which inserted text is not looked at again: "%%u" gives "%u",
// and a "%" within `user` stays as it is. A "%" before any other character, or at the end, is
// copied.
std::string ExpandUserPattern(const std::string& pattern, const std::string& user)
{
    std::string expanded;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'u') {
            expanded += user;
            ++i;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            expanded += '%';
            ++i;
        } else {
            expanded += pattern[i];
        }
    }
    return expanded;
}

std::string InQuizFolder(const ClassroomSettings& settings, const std::string& name)
{
    // A name with a separator already says where it is, so it is not moved into the quiz folder.
    if (!settings.quizFolder || name.find(kPathSeparator) != std::string::npos)
        return name;
    return FullPath(*settings.quizFolder, name);
}

} // namespace heartpost
