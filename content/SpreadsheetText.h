// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// quoted cell it is part of the cell, as LF. Empty lines give no row.
std::vector<SpreadsheetRow> ReadSpreadsheetText(std::string_view text, char separator);

// The rows as text with `separator` between the cells and CR LF after each row; a cell that
// holds the separator, a quote, a line break or a space at either end is quoted.
std::string SpreadsheetText(const std::vector<SpreadsheetRow>& rows, char separator);

// Whether a row names its columns rather than holds a question: its first cell speaks of a
// question and its second of an answer, in English, French, German, Spanish or Italian, and
// the first asks nothing.
bool IsHeaderRow(const SpreadsheetRow& row);

} // namespace heartpost
