#pragma once

#include "content/TextLines.h"
#include "scores/HighScoreTable.h"

#include <string>

namespace heartpost {

// Resets `table` to its default entries, creates the score file empty when it is missing,
// and reads at most fifteen pairs of a name line and a score line from it.
void LoadHighScores(const std::string& path, HighScoreTable& table);

// Reads at most fifteen pairs from a score file that is already open, over what `table`
// holds; a read that fails keeps the entries read so far.
void ReadHighScores(TextLines& file, HighScoreTable& table);

// Writes the whole table to the score file, holding the file's lock while it does. Where the
// folder allows, the file is replaced in one step, so a write that fails leaves the previous
// score file whole; a file the folder cannot replace, that belongs to someone else or that has
// other links is rewritten where it is, keeping its owner and its links. A score file that is
// no regular file or that cannot be written is left as it is.
void SaveHighScores(const std::string& path, const HighScoreTable& table);

// Enters `entered` into the table the score file holds now, under the file's lock, and
// writes that table, so that an entry another game saved since this one loaded the file is
// kept. `table` becomes the table written. When the score file cannot be written, `table` is
// left as it was.
void SaveHighScores(const std::string& path, const HighScoreEntry& entered, HighScoreTable& table);

// The score file's bytes for `table`: per entry a name line and a score line, each ended by
// CR LF.
std::string HighScoreFileText(const HighScoreTable& table);

} // namespace heartpost
