// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ImportedQuizCheck.h"
#include "content/ContentChecks.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// What heartpost-check ends with.
enum class CheckExit : int {
    Clean = 0,      // no file has an error
    Errors = 1,     // some file has an error, or could not be opened
    UsageError = 2, // the command line was not understood, or the checker itself failed
};

// `text` as it may go to a terminal: control characters written out (\e, \x07, \n, C1 ones
// as \u009b), bytes that are no UTF-8 as \xff, a backslash doubled. A file name or a quoted
// answer then cannot move the cursor, retitle the window or forge a line of findings.
std::string EscapedForTerminal(std::string_view text);

// What a finding says, as the windows word it (UTF-8).
using FindingWording = std::function<std::string(const Finding& finding)>;

// The checker's command: heartpost-check [--kind quiz|settings|list|auto] FILE...
// Spreadsheets (.csv, .tsv), GIFT (.gift) and Aiken (.txt) files are checked as the quiz the
// editor's import makes of them. Prints each finding as "FILE:LINE: error|warning: text"
// ("FILE: ..." for the file as a whole) and a summary line for each file on `out`; usage on
// `err`. A --kind holds for the files named after it, and "--" ends the options. At most 100
// findings are printed a file, with a count of the rest. Names and texts are printed escaped.
// A failed write of the findings ends the check with UsageError.
CheckExit RunContentCheck(const std::vector<std::string>& arguments, const PanelTextFit& fit,
                          const PictureReadable& readable, const FindingWording& wording,
                          std::ostream& out, std::ostream& err,
                          const ImportNoteWording& notes = {});

} // namespace heartpost
