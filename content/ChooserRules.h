// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace heartpost {

// The separator between a folder and a name on this system.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The folder, then a separator unless the folder already ends with one (as a drive's root
// does), then the name.
std::string FullPath(const std::string& folder, const std::string& name);

// The score file that belongs to a chosen question file: its name without the folder, cut
// before the first "." unless that dot is its first character, then ".scr". A bare name, so
// the scores live in the current folder whatever folder the question file is in.
std::string ScoreFileFor(const std::string& questionFile);

// Whether a file name matches a pattern list such as "*.qtn;*.dat": entries separated by
// ";", spaces around them ignored, "*" any run of characters, "?" one character, letters
// compared regardless of case (A to Z) as on the system these files come from.
bool MatchesFilePattern(const std::string& name, const std::string& patternList);

// A byte of a file name as the chooser compares names: A to Z as a to z, any other as it is.
char FoldFileNameByte(char c);

} // namespace heartpost
