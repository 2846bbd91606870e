// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace heartpost {

// The game's logging categories: heartpost.scores, heartpost.content, heartpost.pictures,
// heartpost.help and heartpost.printing. Each is silent unless turned on, as with
// QT_LOGGING_RULES="heartpost.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcScores)
Q_DECLARE_LOGGING_CATEGORY(lcContent)
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
Q_DECLARE_LOGGING_CATEGORY(lcHelp)
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)

// Sends what the rules and the file readers log to those categories.
void RouteFailuresToCategories();

} // namespace heartpost
