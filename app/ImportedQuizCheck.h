// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentChecks.h"
#include "content/QuizFormats.h"
#include "content/SheetLayout.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace heartpost {

// How the checker words what an import leaves out or cuts (UTF-8).
struct ImportNoteWording {
    std::function<std::string(const BankNote& note)> bank;
    std::function<std::string(const SheetNote& note)> sheet;
};

// Checks a spreadsheet, GIFT or Aiken file as the questions its import would give: says how
// it is read, each note of the import and each finding by its question, and a summary.
// Returns the errors found, or nothing when the file is none of those kinds.
std::optional<int> CheckImportedQuiz(const std::string& path, const QuizMeasures& measures,
                                     const std::function<std::string(const Finding&)>& wording,
                                     const ImportNoteWording& notes, std::ostream& out);

} // namespace heartpost
