// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ImportedQuiz.h"

#include "content/SpreadsheetText.h"

#include <algorithm>
#include <cctype>

namespace heartpost {

namespace {

// Turns a file's path and text into a quiz in two steps: QuizSourceOf picks the format from the
// lowercased ending, and ReadImportedQuiz runs that format's reader and moves its records and
// notes into one result. The second step takes the path again because the source alone does not
// tell a tabbed file from other spreadsheets.
std::string LowerEnding(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder, so "my.files/quiz" has no ending.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ending = path.substr(dot + 1);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

bool IsTabbed(const std::string& ending)
{
    return ending == "tsv" || ending == "tab";
}

} // namespace

std::optional<QuizSource> QuizSourceOf(const std::string& path, std::string_view text)
{
    const std::string ending = LowerEnding(path);
    if (ending == "csv" || IsTabbed(ending))
        return QuizSource::Spreadsheet;
    if (ending == "gift")
        return QuizSource::Gift;
    if (ending == "txt" && LooksLikeAikenText(text))
        return QuizSource::Aiken;
    return std::nullopt;
}

ImportedQuiz ReadImportedQuiz(QuizSource source, const std::string& path, std::string_view text)
{
    ImportedQuiz quiz;
    quiz.source = source;
    switch (source) {
    case QuizSource::Spreadsheet: {
        // A .tsv or .tab ending settles the separator; otherwise the text decides it.
        const char separator = IsTabbed(LowerEnding(path)) ? '\t' : SpreadsheetSeparator(text);
        const std::vector<SpreadsheetRow> rows = ReadSpreadsheetText(text, separator);
        quiz.layout = GuessSheetLayout(rows);
        SheetImport sheet = RecordsFromSheet(rows, quiz.layout);
        quiz.records = std::move(sheet.records);
        quiz.sheetNotes = std::move(sheet.notes);
        break;
    }
    case QuizSource::Gift:
    case QuizSource::Aiken: {
        // Both bank formats give the same result type, so they share this branch; the layout and
        // sheetNotes keep their defaults.
        BankImport bank = source == QuizSource::Gift ? ReadGiftText(text) : ReadAikenText(text);
        quiz.records = std::move(bank.records);
        quiz.bankNotes = std::move(bank.notes);
        break;
    }
    }
    return quiz;
}

} // namespace heartpost
