// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Messages.h"

#include <QString>

namespace heartpost {

// The one table of what the rules' messages say, in the player's language (English when no
// catalogue is installed). The player's own parts (a file name, an answer, the game's title)
// are shown as they are.

// A message as a box or a window caption shows it: a title (empty for the message line) and
// a text.
struct MessageWording {
    QString title;
    QString text;
};
MessageWording Worded(const Message& message);

// The English of a message's wording before its parts are filled in, as the catalogues know
// it: the context, then the title and the text (null where the message has none, or where
// the part is the player's own).
struct MessageSource {
    const char* title = nullptr;
    const char* text = nullptr;
};
inline constexpr char kMessageContext[] = "heartpost::MessageWords";
MessageSource SourceOf(const Message& message);

} // namespace heartpost
