// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SheetLayout.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace heartpost {

namespace {

// Turns spreadsheet rows into quiz question records, in two steps joined by a SheetLayout.
// GuessSheetLayout gives each column a role, from the words in the first row and from whether a
// column holds keys that point at the right answer. RecordsFromSheet then walks the data rows by
// those roles, building one record per usable row and noting rows whose key names no answer or
// that hold too many wrong ones. SheetLayoutKey reduces a sheet to a short text describing its
// columns. No state is kept between calls: the layout carries everything from the first step to
// the second.
constexpr int kWrongAnswers = kLinesPerQuestion - 2;
// A key column of letters alone is believed only over this many rows: one row of "A" may be an
// answer.
constexpr std::size_t kFewestRowsForALetterKey = 2;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of accented letters can be where char is signed.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Takes off spaces and tabs at both ends only, so a cell of nothing but blanks becomes empty.
std::string Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

bool HoldsAny(std::string_view cell, std::initializer_list<std::string_view> words)
{
    const std::string lower = Lower(cell);
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
        return lower.find(word) != std::string::npos;
    });
}

// What a header cell's words say of its column.
std::optional<SheetColumn> ColumnNamed(std::string_view cell)
{
    // The order of these tests matters because words are found inside other words. "Incorrect"
    // contains "correct", and "Wrong answer" contains "answer", so the wrong ones are tested
    // first. "Correct answer" must meet the test for right answers before the one for plain
    // answers.
    if (HoldsAny(cell, {"wrong", "false", "incorrect", "falsch", "faux", "fausse", "incorrecta",
                        "errónea", "erronea", "sbagliata"}))
        return SheetColumn::Answer;
    if (HoldsAny(cell, {"question", "frage", "pregunta", "domanda"}))
        return SheetColumn::Question;
    if (HoldsAny(cell, {"correct", "right", "key", "solution", "richtig", "korrekt", "lösung",
                        "losung", "bonne", "juste", "correcta", "solución", "giusta"}))
        return SheetColumn::RightAnswer;
    if (HoldsAny(cell, {"answer", "option", "choice", "antwort", "réponse", "reponse", "respuesta",
                        "risposta", "choix", "opción", "opcion"}))
        return SheetColumn::Answer;
    const std::string trimmed = Trimmed(cell);
    // Columns named "A" to "D" or "1" to "4" hold the answers of a lettered sheet.
    if (trimmed.size() == 1 && std::isalnum(static_cast<unsigned char>(trimmed[0])))
        return SheetColumn::Answer;
    return std::nullopt;
}

bool IsLetterKey(std::string_view cell)
{
    const std::string trimmed = Lower(Trimmed(cell));
    return trimmed.size() == 1 && trimmed[0] >= 'a' && trimmed[0] <= 'd';
}

bool IsKey(std::string_view cell)
{
    const std::string trimmed = Trimmed(cell);
    return IsLetterKey(trimmed) || (trimmed.size() == 1 && trimmed[0] >= '1' && trimmed[0] <= '4');
}

// A row with no cells at all counts as empty too. A cell holding only spaces does not, as nothing
// is trimmed here.
bool IsEmptyRow(const SpreadsheetRow& row)
{
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
}

std::size_t WidestRow(const std::vector<SpreadsheetRow>& rows)
{
    std::size_t widest = 0;
    for (const SpreadsheetRow& row : rows)
        widest = std::max(widest, row.size());
    return widest;
}

// Rows may differ in length: a column past the end of a short row reads as an empty cell, so
// callers can go up to the widest row without checking.
std::string CellOf(const SpreadsheetRow& row, std::size_t column)
{
    return column < row.size() ? row[column] : std::string();
}

// Whether `cell` repeats another cell of its row: a key that names the answer by its text.
bool RepeatsAnotherCell(const SpreadsheetRow& row, std::size_t column)
{
    const std::string cell = Lower(Trimmed(CellOf(row, column)));
    // Starts at column 1 because column 0 is the question, which a key cannot name. An empty cell
    // never counts as a repeat.
    for (std::size_t c = 1; c < row.size(); ++c)
        if (c != column && !cell.empty() && Lower(Trimmed(row[c])) == cell)
            return true;
    return false;
}

// Whether every non-empty data row holds a key in `column`: a letter, or with `anyKey` also a
// number or the text of one of the row's answers.
bool ColumnOfKeys(const std::vector<SpreadsheetRow>& rows, std::size_t firstData,
                  std::size_t column, bool anyKey)
{
    std::size_t keys = 0;
    for (std::size_t r = firstData; r < rows.size(); ++r) {
        if (IsEmptyRow(rows[r]))
            continue;
        const std::string cell = CellOf(rows[r], column);
        // One row without a key rules out the whole column, and that includes a row with other
        // text whose key cell is blank.
        if (!(anyKey ? IsKey(cell) || RepeatsAnotherCell(rows[r], column) : IsLetterKey(cell)))
            return false;
        ++keys;
    }
    // With no data rows there is nothing to judge by, so a header standing alone does not make a
    // key column.
    return keys > 0;
}

// The answer a key names among `answers`: by letter, by number or by its own text.
std::optional<std::size_t> KeyedAnswer(const std::string& key,
                                       const std::vector<std::string>& answers)
{
    const std::string trimmed = Trimmed(key);
    std::optional<std::size_t> index;
    if (IsLetterKey(trimmed) ||
        (trimmed.size() == 1 && std::isalpha(static_cast<unsigned char>(trimmed[0]))))
        index =
            static_cast<std::size_t>(std::tolower(static_cast<unsigned char>(trimmed[0])) - 'a');
    else if (trimmed.size() == 1 && trimmed[0] >= '1' && trimmed[0] <= '9')
        index = static_cast<std::size_t>(trimmed[0] - '1');
    // A position counts only if a non-empty answer stands there; otherwise the key is compared as
    // text. With the answers "5", "7", "9" and "11", the key "7" gives index 6, which is out of
    // range, and the text search then finds index 1.
    if (index && *index < answers.size() && !answers[*index].empty())
        return index;
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].empty() && Lower(Trimmed(answers[i])) == Lower(trimmed))
            return i;
    return std::nullopt;
}

} // namespace

SheetLayout GuessSheetLayout(const std::vector<SpreadsheetRow>& rows)
{
    SheetLayout layout;
    const std::size_t widest = WidestRow(rows);
    if (rows.empty() || widest == 0)
        return layout;
    const SpreadsheetRow& first = rows.front();

    // A header: the words of the game's own export, or a row of column names over a key column
    // (its own cell, "Correct", being no key).
    std::vector<std::optional<SheetColumn>> named(widest);
    bool anyQuestionName = false;
    for (std::size_t c = 0; c < widest; ++c) {
        named[c] = ColumnNamed(CellOf(first, c));
        anyQuestionName = anyQuestionName || named[c] == SheetColumn::Question;
    }
    // A first cell with a question mark is taken for a real question, so a first row such as
    // "Which question comes first?" is kept as data although it contains a header word.
    const bool asks = CellOf(first, 0).find('?') != std::string::npos;
    std::optional<std::size_t> key;
    if (!asks && anyQuestionName) {
        // A column named as the right one becomes the key only if its data rows hold keys. If it
        // holds answer texts found nowhere else in their rows, it stays a plain right-answer
        // column and is dealt with further down.
        for (std::size_t c = 1; c < widest && !key; ++c)
            if (named[c] == SheetColumn::RightAnswer && !IsKey(CellOf(first, c)) &&
                ColumnOfKeys(rows, 1, c, true))
                key = c;
        layout.headerRow = key || IsHeaderRow(first) ||
                           std::count(named.begin(), named.end(), std::nullopt) <
                               static_cast<std::ptrdiff_t>(widest);
    }
    // Without a header, a last column of nothing but letters names the right answer.
    if (!key && !layout.headerRow && widest > 2 && rows.size() >= kFewestRowsForALetterKey &&
        ColumnOfKeys(rows, 0, widest - 1, false))
        key = widest - 1;

    // Columns start as ignored, so one that no later step claims adds nothing to a record.
    layout.columns.assign(widest, SheetColumn::Ignored);
    layout.columns[0] = SheetColumn::Question;
    if (key) {
        layout.columns[*key] = SheetColumn::RightAnswerKey;
        int answers = 0;
        // The right answer is still among these columns, so one more is allowed than there are
        // wrong answers. With a header only columns named as answers are taken; without one, each
        // column but the question and the key will do.
        for (std::size_t c = 1; c < widest; ++c)
            if (c != *key && answers < kLinesPerQuestion - 1 &&
                (!layout.headerRow || named[c] == SheetColumn::Answer)) {
                layout.columns[c] = SheetColumn::Answer;
                ++answers;
            }
        return layout;
    }
    if (layout.headerRow) {
        // The column named as the right one; else, "Question, Answer 1, Answer 2...", the
        // first answer is the right one, as in the game's own files. It is no wrong answer,
        // so three wrong ones still follow it.
        std::optional<std::size_t> right;
        for (std::size_t c = 1; c < widest && !right; ++c)
            if (named[c] == SheetColumn::RightAnswer)
                right = c;
        for (std::size_t c = 1; c < widest && !right; ++c)
            if (named[c] == SheetColumn::Answer)
                right = c;
        int wrong = 0;
        // For "Question, Wrong 1, Correct, Wrong 2", column 2 becomes the right answer and columns
        // 1 and 3 the wrong ones. A second column named as right stays ignored.
        for (std::size_t c = 1; c < widest; ++c) {
            if (c == right) {
                layout.columns[c] = SheetColumn::RightAnswer;
            } else if (named[c] == SheetColumn::Answer && wrong < kWrongAnswers) {
                layout.columns[c] = SheetColumn::Answer;
                ++wrong;
            }
        }
        return layout;
    }
    // With neither header nor key the order decides: question, right answer, then wrong answers,
    // up to as many columns as a record has lines.
    for (std::size_t c = 1; c < widest && c < static_cast<std::size_t>(kLinesPerQuestion); ++c)
        layout.columns[c] = c == 1 ? SheetColumn::RightAnswer : SheetColumn::Answer;
    return layout;
}

SheetImport RecordsFromSheet(const std::vector<SpreadsheetRow>& rows, const SheetLayout& layout)
{
    SheetImport sheet;
    const auto has = [&](SheetColumn role) {
        return std::find(layout.columns.begin(), layout.columns.end(), role) !=
               layout.columns.end();
    };
    const bool keyed = has(SheetColumn::RightAnswerKey);
    for (std::size_t r = layout.headerRow ? 1 : 0; r < rows.size(); ++r) {
        const SpreadsheetRow& row = rows[r];
        if (IsEmptyRow(row))
            continue;
        // Rows are counted from 1, with the header and empty rows included: the first row under a
        // header is row 2.
        const int sheetRow = static_cast<int>(r) + 1;
        std::string question, key;
        std::vector<std::string> rights, answers;
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
            const std::string cell = CellOf(row, c);
            switch (layout.columns[c]) {
            case SheetColumn::Question:
                // Several question columns are joined by single spaces, and empty cells add none:
                // "Capital of", "" and "France?" give "Capital of France?".
                question += (question.empty() || cell.empty() ? "" : " ") + cell;
                break;
            case SheetColumn::RightAnswer:
                (keyed ? answers : rights).push_back(cell);
                break;
            case SheetColumn::Answer:
                // Empty cells are kept for now, because a key counts positions: "C" must mean the
                // third answer column even when the second is blank.
                answers.push_back(cell);
                break;
            case SheetColumn::RightAnswerKey:
                key = cell;
                break;
            case SheetColumn::Ignored:
                break;
            }
        }
        std::string right;
        if (keyed) {
            const std::optional<std::size_t> named = KeyedAnswer(key, answers);
            if (!named) {
                sheet.notes.push_back({sheetRow, SheetNoteKind::KeyNamesNoAnswer});
                // The row gives a note and no record, so there can be fewer records than data
                // rows.
                continue;
            }
            right = answers[*named];
            // The right answer is copied out first and then removed, so that it does not turn up
            // among the wrong ones as well.
            answers.erase(answers.begin() + static_cast<std::ptrdiff_t>(*named));
        } else if (!rights.empty()) {
            right = rights.front();
        }
        std::vector<std::string> wrong;
        for (std::string& answer : answers)
            if (!answer.empty())
                wrong.push_back(std::move(answer));
        // The record is still made, with the surplus answers left out. Layouts from
        // GuessSheetLayout stay within the limit, so this concerns layouts set up in another way.
        if (wrong.size() > static_cast<std::size_t>(kWrongAnswers))
            sheet.notes.push_back({sheetRow, SheetNoteKind::MoreThanThreeWrong});
        QuestionRecord& record = sheet.records.emplace_back();
        record.lines[0] = question;
        record.lines[1] = right;
        for (std::size_t i = 0; i < wrong.size() && i < static_cast<std::size_t>(kWrongAnswers);
             ++i)
            record.lines[2 + i] = wrong[i];
    }
    return sheet;
}

std::string SheetLayoutKey(const std::vector<SpreadsheetRow>& rows, bool headerRow)
{
    if (rows.empty())
        return "0 columns";
    // Without a header only the width describes the sheet: rows of 3, 5 and 4 cells give "5
    // columns".
    if (!headerRow)
        return std::to_string(WidestRow(rows)) + " columns";
    std::string key;
    // Case and outer blanks are evened out, so " Question" and "A " give "question|a", just as
    // "question" and "a" do.
    for (const std::string& cell : rows.front())
        key += (key.empty() ? "" : "|") + Lower(Trimmed(cell));
    return key;
}

} // namespace heartpost
