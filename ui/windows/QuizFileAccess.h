// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question editor's files: how it reads a quiz and a spreadsheet, and how it writes them,
// so that a teacher's text is never cut, garbled or taken from its owner. The editor's own
// open, save, import and export are in QuizFileAccess.cpp.

#include "content/QuestionFile.h"
#include "content/TextLines.h"
#include "engine/GameSettings.h"

#include <QAbstractItemView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>
#include <time.h>

namespace heartpost {

// The largest question file or spreadsheet the editor reads: a quiz of the game's hundred
// questions is a few tens of kilobytes, and this bound keeps every line the game reads whole.
inline constexpr std::size_t kLargestQuizFileBytes = 16 * 1024 * 1024;
// Ten times what the game reads: a file with more is no quiz, and a table of it would only
// make the window slow.
inline constexpr std::size_t kMostQuizRows = 10 * kMaxQuestions;
// The longest cell: a line as the game reads it, whatever its characters.
inline constexpr int kLongestCellCharacters = static_cast<int>(kMaxKeptLineBytes);

// How a cell is opened for typing; none while a quiz is shown to be read only.
// A click on the selected cell opens no editor a moment later on its own: the letters typed
// meanwhile open it, every one of them kept, as in a spreadsheet.
inline constexpr QAbstractItemView::EditTriggers kCellEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
    QAbstractItemView::AnyKeyPressed;

// What a file on disk was when the editor read or wrote it: another size, time or file means
// someone changed it since.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
};
bool operator==(const FileStamp& a, const FileStamp& b);
std::optional<FileStamp> StampOf(const QString& path);

// A line of the question file cannot hold a line break: one typed or pasted into a cell
// becomes a space.
std::string CellBytes(QString text);

// The table's column titles, as the export writes them.
QStringList ColumnTitles();

} // namespace heartpost
