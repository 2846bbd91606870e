// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/RegularFile.h"
#include "content/TextLines.h"
#include "scores/HighScoreTable.h"

#include <functional>
#include <string>

namespace heartpost {

// Resets `table` to its default entries, creates the score file empty when it is missing,
// and reads at most fifteen pairs of a name line and a score line from it. Only a regular
// file is read, opened without waiting; a save in progress is waited for, a few seconds at
// most.
void LoadHighScores(const std::string& path, HighScoreTable& table,
                    const LockWait& wait = GameLockWait());

// Reads at most fifteen pairs from a score file that is already open, over what `table`
// holds; a read that fails keeps the entries read so far.
void ReadHighScores(TextLines& file, HighScoreTable& table);

// Writes the whole table to the score file, holding the file's lock while it does. Where it
// may, the save writes a new file under a name of its own beside the old one and renames it
// over it, so a write that fails leaves the previous score file whole. A file in a folder that
// takes no new file, that belongs to someone else or that has other links is rewritten where
// it is, keeping its owner and its links. A score file that is no regular file, cannot be
// written, or is a symlink another user made is left as it is. A lock that another program
// holds for more than a few seconds is not waited for.
void SaveHighScores(const std::string& path, const HighScoreTable& table,
                    const LockWait& wait = GameLockWait());

// Whether a save wrote the score file, and the system's error number when it did not.
struct ScoreSave {
    bool saved = true;
    int error = 0;
};

// Enters `entered` into the table the score file holds now, under the file's lock, and
// writes that table as above, so that an entry another game saved since this one loaded the
// file is kept. `table` becomes the table written. When the score file cannot be written,
// `table` is left as it was. A link named by the path that leads into `sharedFolder` (the
// class's score folder) is followed whoever made it.
//
// A score file the game makes in a folder its group may write gets the folder's group and
// is writable by that group, whatever the umask.
ScoreSave SaveHighScores(const std::string& path, const HighScoreEntry& entered,
                         HighScoreTable& table, const std::string& sharedFolder = {},
                         const LockWait& wait = GameLockWait());

// The same for a game's entry with the marked entries its player named: each is named in the
// table the file holds now, matched by its score and its place, before the entry goes in.
ScoreSave SaveHighScores(const std::string& path, const EnteredHighScore& entered,
                         HighScoreTable& table, const std::string& sharedFolder = {},
                         const LockWait& wait = GameLockWait());

// Runs `work` holding the lock a save of the score file at `path` holds, so that what a file
// beside the score file (its game history) is given stays in step with other games' saves.
// False, with `work` not run, when the score file cannot be opened for writing.
bool WhileScoreFileLocked(const std::string& path, const std::function<void()>& work);

// The score file's bytes for `table`: per entry a name line and a score line, each ended by
// CR LF.
std::string HighScoreFileText(const HighScoreTable& table);

} // namespace heartpost
