// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// A spreadsheet's text export, as a table of cells: comma-separated values as RFC 4180 writes
// them (a cell in double quotes may hold the separator, line breaks and "" for a quote), or
// the same with tabs or semicolons between the cells, as spreadsheets in some languages write.
// The text is UTF-8 (the windows decode a Windows-1252 export first); a byte-order mark in
// front is left out.

using SpreadsheetRow = std::vector<std::string>;

// The separator of a text: the first of tab, semicolon and comma, in that order of
// preference, that stands outside quotes in its first line; a comma when none does.
char SpreadsheetSeparator(std::string_view text);

// Every row of the text. A line end (CR LF, LF or CR) outside quotes ends a row; inside a
// quoted cell it is part of the cell, as LF. Empty lines give no row. A cell that begins with
// the apostrophe SpreadsheetText puts before a formula's first character has that one
// apostrophe taken off again.
std::vector<SpreadsheetRow> ReadSpreadsheetText(std::string_view text, char separator);

// The rows of a text and where its quotes go wrong.
struct SpreadsheetTable {
    std::vector<SpreadsheetRow> rows;
    // The line (from 1) on which a quoted cell begins that is never closed, or whose closing
    // quote is followed by more of the cell: a stray quote there took in the lines after it.
    std::optional<std::size_t> strayQuoteLine;
};
SpreadsheetTable ReadSpreadsheet(std::string_view text, char separator);

// The rows as text with `separator` between the cells and CR LF after each row; a cell that
// holds the separator, a quote, a line break or a space at either end is quoted. A cell that
// begins with "=", "+", "-", "@", a tab or CR, which a spreadsheet would take for a formula,
// is written with an apostrophe in front, as a spreadsheet writes a text; so is a cell that
// begins with apostrophes before such a character, so that it reads back as it was.
std::string SpreadsheetText(const std::vector<SpreadsheetRow>& rows, char separator);

// Whether a row names its columns rather than holds a question: its first cell speaks of a
// question and its second of an answer, in English, French, German, Spanish or Italian, and
// the first asks nothing.
bool IsHeaderRow(const SpreadsheetRow& row);

} // namespace heartpost
