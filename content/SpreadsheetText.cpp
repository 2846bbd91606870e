// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SpreadsheetText.h"

#include <cctype>

namespace heartpost {

namespace {

// Turns delimited text into rows of cells and back, and recognises a row of column names. Reading
// is one pass over the bytes with two states, inside and outside quotes; the caller supplies the
// separator, which can first be picked from the text's opening line. Picking and reading both drop
// a leading byte-order mark, so it does not become part of the first cell. Writing quotes the
// cells that hold characters the reader treats specially.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

bool NeedsQuotes(const std::string& cell, char separator)
{
    // Tested first because front() and back() below need at least one character.
    if (cell.empty())
        return false;
    // A cell that starts with the mark would lose it, as the mark in front of a text.
    if (cell.front() == ' ' || cell.back() == ' ' ||
        std::string_view(cell).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        return true;
    return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

std::string Lowered(std::string text)
{
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, for which it is
    // undefined.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Matches substrings, so "Right answer" is found by "right" as well as by "answer". The words must
// be given in lower case, since only the cell is lowered.
bool HoldsAny(const std::string& cell, std::initializer_list<std::string_view> words)
{
    const std::string lowered = Lowered(cell);
    for (const std::string_view word : words)
        if (lowered.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace

char SpreadsheetSeparator(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    bool quoted = false;
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged: in "a""b";c the
        // semicolon still counts as outside.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\r' || c == '\n'))
            break;
        else if (!quoted) {
            tab = tab || c == '\t';
            semicolon = semicolon || c == ';';
            comma = comma || c == ',';
        }
    }
    if (tab)
        return '\t';
    if (semicolon && !comma)
        return ';';
    return ',';
}

std::vector<SpreadsheetRow> ReadSpreadsheetText(std::string_view text, char separator)
{
    text = WithoutByteOrderMark(text);
    std::vector<SpreadsheetRow> rows;
    SpreadsheetRow row;
    std::string cell;
    bool quoted = false;
    bool rowStarted = false;
    // Ends the current row, adding its last cell. Without rowStarted a blank line would give a row
    // of one empty cell. The clears put the moved-from strings and vectors back to a known empty
    // state.
    const auto endRow = [&] {
        if (rowStarted) {
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        rowStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Must be tested before the closing quote: "a""b" reads as a"b, and the extra step
            // skips the second quote of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else if (c == '\r') {
                cell += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
            continue;
        }
        // Set before the separator is looked at, so a line holding just a comma gives a row of two
        // empty cells.
        rowStarted = true;
        if (c == separator) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '"' && cell.empty()) {
            quoted = true;
        } else {
            // A quote inside an unquoted cell is kept, as spreadsheets read it.
            cell += c;
        }
    }
    if (quoted)
        rowStarted = true;
    // The last row may have no line end; after a final line end this adds nothing.
    endRow();
    return rows;
}

std::string SpreadsheetText(const std::vector<SpreadsheetRow>& rows, char separator)
{
    std::string text;
    for (const SpreadsheetRow& row : rows) {
        // A row of one empty cell is no empty line, which would give no row.
        if (row.size() == 1 && row.front().empty())
            text += "\"\"";
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            const std::string& cell = row[i];
            if (!NeedsQuotes(cell, separator)) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char c : cell)
                text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

bool IsHeaderRow(const SpreadsheetRow& row)
{
    // A question asks; a column's name does not.
    if (row.size() < 2 || row[0].find('?') != std::string::npos)
        return false;
    return HoldsAny(row[0], {"question", "frage", "pregunta", "domanda"}) &&
           HoldsAny(row[1], {"answer", "right", "correct", "antwort", "richtig", "respuesta",
                             "réponse", "risposta", "reponse"});
}

} // namespace heartpost
