// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace heartpost {

// What the game's command line asks for beyond Qt's own options.
struct GameOptions {
    // Set by the launcher when no play folder could be written: the folder it tried.
    std::optional<std::string> unwritablePlayFolder;
};

// Answers --version, --help and --classroom-play-folder in `out`, the text for standard output,
// and gives the exit status,
// before anything of the toolkit starts; nothing for any other command line. The game's own
// options are taken out of argv, so Qt sees only its own.
std::optional<int> AnswerGameCommandLine(int& argc, char** argv, GameOptions& options,
                                         std::string& out);

// The same for the content checker: --version and --help.
std::optional<int> AnswerCheckerCommandLine(int argc, char** argv, std::string& out);

// Where this user plays when the home folder cannot be written: the classroom settings'
// play folder with the user's name, or nothing when the school gives none.
std::optional<std::string> ClassroomPlayFolder();

} // namespace heartpost
