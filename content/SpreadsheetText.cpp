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

// The first characters by which a spreadsheet takes a cell for a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kTextMark = '\'';

// Whether the cell, after any apostrophes in front, begins as a formula does.
bool StartsAsFormulaAfterMarks(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(kTextMark);
    return first != std::string_view::npos &&
           kFormulaStarts.find(cell[first]) != std::string_view::npos;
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

SpreadsheetTable ReadSpreadsheet(std::string_view text, char separator)
{
    text = WithoutByteOrderMark(text);
    SpreadsheetTable table;
    std::vector<SpreadsheetRow>& rows = table.rows;
    SpreadsheetRow row;
    std::string cell;
    bool quoted = false;
    bool rowStarted = false;
    // Where the quoted cell being read began, and whether its closing quote has come.
    std::size_t line = 1;
    std::size_t quoteLine = 0;
    bool closedQuote = false;
    const auto endCell = [&] {
        if (cell.size() > 1 && cell.front() == kTextMark && StartsAsFormulaAfterMarks(cell))
            cell.erase(0, 1);
        row.push_back(std::move(cell));
        cell.clear();
        closedQuote = false;
    };
    const auto endRow = [&] {
        if (rowStarted) {
            endCell();
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        rowStarted = false;
        closedQuote = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                closedQuote = true;
            } else if (c == '\r' || c == '\n') {
                cell += '\n';
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                ++line;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
            ++line;
            continue;
        }
        rowStarted = true;
        if (c == separator) {
            endCell();
        } else if (c == '"' && cell.empty() && !closedQuote) {
            quoted = true;
            quoteLine = line;
        } else {
            // More after a closing quote: the quote that opened the cell was not meant as one.
            if (closedQuote && !table.strayQuoteLine)
                table.strayQuoteLine = quoteLine;
            // A quote inside an unquoted cell is kept, as spreadsheets read it.
            cell += c;
        }
    }
    if (quoted) {
        rowStarted = true;
        if (!table.strayQuoteLine)
            table.strayQuoteLine = quoteLine;
    }
    endRow();
    return table;
}

std::vector<SpreadsheetRow> ReadSpreadsheetText(std::string_view text, char separator)
{
    return ReadSpreadsheet(text, separator).rows;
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
            const std::string cell =
                StartsAsFormulaAfterMarks(row[i]) ? kTextMark + row[i] : row[i];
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
