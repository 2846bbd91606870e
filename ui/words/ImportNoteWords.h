// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuizFormats.h"
#include "content/SheetLayout.h"

#include <QString>

namespace heartpost {

// What an import of a spreadsheet or a course quiz left out or cut, worded for the teacher:
// "Line 12: ..." or "Row 4: ...".
QString WordedBankNote(const BankNote& note);
QString WordedSheetNote(const SheetNote& note);

} // namespace heartpost
