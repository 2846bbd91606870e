// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ImportedQuizCheck.h"
#include "content/ContentChecks.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace heartpost {

// What heartpost-check ends with.
enum class CheckExit : int {
    Clean = 0,      // no file has an error
    Errors = 1,     // some file has an error, or could not be opened
    UsageError = 2, // the command line was not understood
};

// What a finding says, as the windows word it (UTF-8).
using FindingWording = std::function<std::string(const Finding& finding)>;

// The checker's command: heartpost-check [--kind quiz|settings|list|auto] FILE...
// Spreadsheets (.csv, .tsv), GIFT (.gift) and Aiken (.txt) files are checked as the quiz the
// editor's import makes of them. Prints each finding as "FILE:LINE: error|warning: text" ("FILE:
// ..." for the file as a whole) and a summary line for each file on `out`; usage on `err`. A --kind
// holds for the files named after it.
CheckExit RunContentCheck(const std::vector<std::string>& arguments, const PanelTextFit& fit,
                          const PictureReadable& readable, const FindingWording& wording,
                          std::ostream& out, std::ostream& err,
                          const ImportNoteWording& notes = {});

} // namespace heartpost
