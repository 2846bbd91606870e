// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ChooserRules.h"

#include "content/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace heartpost {

namespace {

// Plain string rules that tie file names to folders, patterns and score files; nothing here
// touches the disk. A pattern list is cut at its semicolons, each entry is trimmed and then tried
// against the whole name, and the first match decides. Letters are compared through one
// byte-folding function, which changes ASCII capitals only and so leaves the bytes of longer UTF-8
// characters intact.
constexpr std::string_view kScoreFileExtension = ".scr";

bool IsSeparator(char c)
{
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == kPathSeparator;
#endif
}

// Wildcard match that backtracks only to the last "*", so no pattern costs more than
// name length times pattern length. "?" stands for one character as the player sees it.
bool MatchesOnePattern(std::string_view name, std::string_view pattern)
{
    // The usual pattern, "*.qtn": a star, then plain ASCII text that begins with no part of a
    // longer character. It matches where the name ends in that text, whatever comes before.
    const std::string_view tail = pattern.substr(1);
    if (pattern.size() > 1 && pattern[0] == '*' &&
        std::all_of(tail.begin(), tail.end(),
                    [](char c) { return c != '*' && c != '?' && (c & 0x80) == 0; })) {
        // Without this check the subtraction below would wrap around for a name shorter than the
        // tail.
        if (name.size() < tail.size())
            return false;
        const std::string_view end = name.substr(name.size() - tail.size());
        return std::equal(end.begin(), end.end(), tail.begin(), [](char a, char b) {
            return FoldFileNameByte(a) == FoldFileNameByte(b);
        });
    }
    const bool nameIsUtf8 = IsValidUtf8(name);
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, so a "*" that is itself part of a name
        // cannot use up the wildcard.
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += CharacterLength(name, n, nameIsUtf8);
        } else if (p < pattern.size() &&
                   FoldFileNameByte(pattern[p]) == FoldFileNameByte(name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            // The latest star takes one more character and matching restarts behind it. With
            // "a*bc" on "abbc", the first "b" matches but "c" fails at index 2; resumeAt moves
            // from 1 to 2, and "bc" then fits.
            p = starAt + 1;
            resumeAt += CharacterLength(name, resumeAt, nameIsUtf8);
            n = resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which may stand for nothing, can remain: "a*" matches
    // "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

char FoldFileNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FullPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && IsSeparator(folder.back()))
        return folder + name;
    return folder + kPathSeparator + name;
}

std::string ScoreFileFor(const std::string& questionFile)
{
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < questionFile.size(); ++i)
        if (IsSeparator(questionFile[i]))
            nameStart = i + 1;
    // The folder goes first, so that a dot in a folder's name cannot be taken for the extension:
    // "/quiz.d/birds.v2.qtn" gives "birds.scr".
    std::string name = questionFile.substr(nameStart);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name + std::string(kScoreFileExtension);
}

bool MatchesFilePattern(const std::string& name, const std::string& patternList)
{
    std::string_view rest(patternList);
    while (true) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view pattern = TrimSpaces(rest.substr(0, semicolon));
        // Empty entries, as after a trailing ";", must be skipped here, because MatchesOnePattern
        // calls substr(1), which throws on an empty view.
        if (!pattern.empty() && MatchesOnePattern(name, pattern))
            return true;
        if (semicolon == std::string_view::npos)
            return false;
        rest.remove_prefix(semicolon + 1);
    }
}

} // namespace heartpost
