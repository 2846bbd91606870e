// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace heartpost {

// The rules speak English; these put what they hand the windows into the player's language.
// Only the game's own words change: a question, an answer, a file name or the settings
// file's title inside such a text is shown as it is. A text the game does not know is shown
// unchanged.

// A message line ("Open a Mailbox.").
QString TranslatedMessage(const QString& english);

// A message box's title and text, and the name prompt's title and text.
QString TranslatedBoxTitle(const QString& english);
QString TranslatedBoxText(const QString& english);

// The high-score window's caption after a new high score: the game title, then the score
// file's name.
QString TranslatedScoresCaption(const QString& english, const QString& gameTitle);

} // namespace heartpost
