// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// What a school's administrator sets for every player of a machine, in the group
// "[classroom]" of Heartpost/Heartpost.conf in the system's configuration folders. Every
// field is unset unless the file gives it a usable value.
struct ClassroomSettings {
    // Where every player's score files live, one table per quiz for the whole class.
    std::optional<std::string> scoreFolder;
    // Quizzes and picture lists for every player, offered by the content windows and read
    // where they are.
    std::optional<std::string> quizFolder;
    // Where the game plays when the player's own play folder cannot be written; "%u" stands
    // for the user name.
    std::optional<std::string> playFolder;
    // Defaults of a new run, which the play folder's hpt.ini overrides. A quiz or a picture
    // list named without a folder is one of the quiz folder's.
    std::optional<std::string> quiz;
    std::optional<std::string> pictureList;
    std::optional<std::string> title;
    std::optional<int16_t> gameSeconds;
    std::optional<int16_t> turns;
};

// The group, the keys and the file as an administrator writes them.
inline constexpr std::string_view kClassroomGroup = "classroom";
inline constexpr std::string_view kClassroomFile = "Heartpost/Heartpost.conf";

// Reads one configuration file's bytes over `settings`: a key this file gives is kept only
// where `settings` does not have it yet, so the file read first wins. Lines are
// "key=value", spaces around either ignored, a value in double quotes taken inside them;
// lines starting with ";" or "#" are comments; keys outside "[classroom]" and unknown keys
// are passed over. A folder must be absolute; the game length is given in whole minutes
// (gameMinutes). The game takes a length or turns only when the options window offers them.
void ReadClassroomSettings(std::string_view bytes, ClassroomSettings& settings);

// The configuration folders in their order of precedence: XDG_CONFIG_DIRS as given (its
// relative entries passed over), or /etc/xdg when it is unset or empty.
std::vector<std::string> ConfigurationFolders(const char* xdgConfigDirs);

// Reads the classroom settings from every configuration folder, the first folder's value of
// a key winning. A file that is missing, no regular file or larger than a few kilobytes
// gives nothing.
ClassroomSettings LoadClassroomSettings(const std::vector<std::string>& folders);

// The settings of this run, from the folders XDG_CONFIG_DIRS names; read once.
const ClassroomSettings& ThisMachinesClassroom();

// `pattern` with each "%u" replaced by `user` and "%%" by "%".
std::string ExpandUserPattern(const std::string& pattern, const std::string& user);

// Where the classroom's quiz or picture list named `name` is: in the quiz folder when the
// name has no folder and a quiz folder is set, otherwise the name as it stands.
std::string InQuizFolder(const ClassroomSettings& settings, const std::string& name);

} // namespace heartpost
