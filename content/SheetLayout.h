// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuestionFile.h"
#include "content/SpreadsheetText.h"

#include <string>
#include <vector>

namespace heartpost {

// What a spreadsheet's columns hold, so that a sheet laid out as teachers lay them out imports
// with the right answers: the question; the right answer, or the answers in their order with a
// column that names the right one ("B", "2" or the answer's own text); the wrong answers; and
// columns the quiz has no place for.
enum class SheetColumn {
    Ignored,
    Question,
    RightAnswer,    // the right answer itself
    Answer,         // a wrong answer, or with a key column one of the answers the key names
    RightAnswerKey, // the letter (A-D), number (1-4) or text of the right one of the answers
};

struct SheetLayout {
    bool headerRow = false; // row 1 names the columns and holds no question
    std::vector<SheetColumn> columns;

    bool operator==(const SheetLayout&) const = default;
};

// The layout the sheet's rows most likely have: a header row told by its words (in English,
// French, German, Spanish or Italian) or by a key column whose first cell is no key; a key
// column told by its header or, without one, by a last column of letters only; else the
// question first, the right answer next and the wrong answers after, as the game's files
// keep them. Columns past those are ignored.
SheetLayout GuessSheetLayout(const std::vector<SpreadsheetRow>& rows);

enum class SheetNoteKind {
    KeyNamesNoAnswer,   // the key column names no answer of its row: the row is left out
    MoreThanThreeWrong, // only the first three wrong answers are taken
};

struct SheetNote {
    int row = 0; // the row of the sheet, counted from 1 as a spreadsheet counts
    SheetNoteKind kind = SheetNoteKind::KeyNamesNoAnswer;

    bool operator==(const SheetNote&) const = default;
};

struct SheetImport {
    std::vector<QuestionRecord> records;
    std::vector<SheetNote> notes;
};

// The questions of the rows laid out as `layout` says; empty rows give none.
SheetImport RecordsFromSheet(const std::vector<SpreadsheetRow>& rows, const SheetLayout& layout);

// A name for the sheet's columns (its header's cells, or how many columns it has), under
// which the editor remembers the layout a teacher chose for sheets like it.
std::string SheetLayoutKey(const std::vector<SpreadsheetRow>& rows, bool headerRow);

} // namespace heartpost
