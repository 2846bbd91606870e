// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentChecks.h"

#include <QString>

#include <vector>

namespace heartpost {

// The one table of what the content checks' findings say, in the player's language (English
// when no catalogue is installed), for the question editor and the checker alike. The file's
// own texts a finding quotes are shown as they are.
QString Worded(const Finding& finding);

// The English wordings a kind of finding can take, before their parts are filled in, as the
// catalogues know them under kFindingContext.
inline constexpr char kFindingContext[] = "heartpost::FindingWords";
std::vector<const char*> SourcesOf(FindingKind kind);

} // namespace heartpost
