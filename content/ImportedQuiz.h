// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuizFormats.h"
#include "content/SheetLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// Files a quiz is imported from rather than played: spreadsheet text (.csv, .tsv, .tab),
// GIFT (.gift) and Aiken (.txt that reads as Aiken), told by the name and, for .txt, the
// text. Letters of the ending in any case.
enum class QuizSource { Spreadsheet, Gift, Aiken };
std::optional<QuizSource> QuizSourceOf(const std::string& path, std::string_view text);

// The questions such a file gives, read as the question editor's import reads it: a
// spreadsheet in the layout it seems to have.
struct ImportedQuiz {
    QuizSource source = QuizSource::Spreadsheet;
    SheetLayout layout;
    std::vector<QuestionRecord> records;
    std::vector<BankNote> bankNotes;
    std::vector<SheetNote> sheetNotes;
};
ImportedQuiz ReadImportedQuiz(QuizSource source, const std::string& path, std::string_view text);

} // namespace heartpost
