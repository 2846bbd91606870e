// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include "HeartpostVersion.h"
#include "content/ClassroomSettings.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace heartpost {

namespace {

// Answers the options that need no window and takes the game's own option out of argv. Both
// scanners stop at the first option they can answer, add its text to out and return a status,
// leaving the printing to the caller; an empty result tells the caller to go on starting. The play
// folder comes from the classroom settings, with the user's name handed over to fill in its
// pattern.
constexpr char kUnwritableOption[] = "--play-folder-unwritable=";

constexpr char kGameHelp[] =
    "Usage: heartpost [OPTION]\n"
    "A quiz joined to a memory game: right first answers open mailboxes that hide treasures.\n"
    "The game plays in the folder it is started in (the launcher starts it in the player's\n"
    "play folder, ~/.local/share/heartpost) and reads its quiz, hpt.ini and its help there.\n"
    "\n"
    "  --help                    show this text and stop\n"
    "  --version                 show the game's version and stop\n"
    "  --classroom-play-folder   print the play folder the classroom settings give this user\n"
    "                            (for the launcher) and stop\n"
    "\n"
    "A school sets a shared score folder, a folder of quizzes for every pupil and a play\n"
    "folder for read-only homes in the group [classroom] of Heartpost/Heartpost.conf in a\n"
    "folder of XDG_CONFIG_DIRS (/etc/xdg by default); see heartpost(6).\n";

constexpr char kCheckerHelp[] =
    "Usage: heartpost-check [--kind quiz|settings|list|auto] FILE...\n"
    "Checks Heartpost question files (.qtn), settings files (hpt.ini) and picture lists\n"
    "(.lst) as the game reads them, and prints each problem with its file and line. The kind\n"
    "is told by the file's name and contents unless --kind says it for the files after it.\n"
    "Exits 0 when no file has an error, 1 when one has, 2 when the command line is wrong.\n"
    "\n"
    "  --help      show this text and stop\n"
    "  --version   show the checker's version and stop\n";

bool Is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

// The password database is asked first, by effective user id. USER is the fallback and the id
// written as digits the last resort, so an account without an entry still gets a name.
std::string UserName()
{
    if (const passwd* user = ::getpwuid(::geteuid()))
        return user->pw_name;
    const char* name = std::getenv("USER");
    return name != nullptr ? name : std::to_string(::geteuid());
}

} // namespace

std::optional<int> AnswerGameCommandLine(int& argc, char** argv, GameOptions& options,
                                         std::string& out)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (Is(argument, "--version")) {
            out += std::string("heartpost ") + kHeartpostVersion + '\n';
            return EXIT_SUCCESS;
        }
        if (Is(argument, "--help") || Is(argument, "-h")) {
            out += kGameHelp;
            return EXIT_SUCCESS;
        }
        if (Is(argument, "--classroom-play-folder")) {
            // With no folder set nothing is printed and the status is still success, so the
            // launcher can tell the two cases apart by the output alone.
            if (const std::optional<std::string> folder = ClassroomPlayFolder())
                out += *folder + '\n';
            return EXIT_SUCCESS;
        }
        // sizeof counts the closing zero byte, so one less is the length of the option's text, 25.
        // What follows it becomes the folder, and a repeated option replaces the earlier folder.
        if (std::strncmp(argument, kUnwritableOption, sizeof kUnwritableOption - 1) == 0) {
            options.unwritablePlayFolder = std::string(argument + sizeof kUnwritableOption - 1);
            continue;
        }
        // Moves the arguments that stay down over those taken out. With heartpost,
        // --play-folder-unwritable=/x, -platform and xcb, the last two end up at places 1 and 2
        // and kept becomes 3.
        argv[kept++] = argv[i];
    }
    // Keeps the shortened argv ended by a null pointer, as the toolkit may expect of a command
    // line.
    argv[kept] = nullptr;
    argc = kept;
    return std::nullopt;
}

std::optional<int> AnswerCheckerCommandLine(int argc, char** argv, std::string& out)
{
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "--version")) {
            out += std::string("heartpost-check ") + kHeartpostVersion + '\n';
            return EXIT_SUCCESS;
        }
        if (Is(argv[i], "--help") || Is(argv[i], "-h")) {
            out += kCheckerHelp;
            return EXIT_SUCCESS;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ClassroomPlayFolder()
{
    const ClassroomSettings& classroom = ThisMachinesClassroom();
    if (!classroom.playFolder)
        return std::nullopt;
    return ExpandUserPattern(*classroom.playFolder, UserName());
}

} // namespace heartpost
