// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace heartpost {

// The game's files are bytes. A text that is valid UTF-8 is shown as UTF-8; anything else is
// taken to be Windows-1252, the code page the game's content files were first written in.
QString DisplayText(const std::string& bytes);

// What the player types is kept as UTF-8.
std::string StoredText(const QString& typed);

// A lone carriage return (the game puts one in front of each question and inside the name
// prompt) and CR LF both become a line break on screen.
QString WithLineBreaks(QString text);

// Buttons read "&" as an access-key mark; a content text must show it as it is.
QString LiteralForButton(QString text);

// The Windows-1252 code of a typed character, as the key handler of the board expects it;
// nothing for a character that code page cannot hold.
std::optional<int> Windows1252Code(char32_t character);

} // namespace heartpost
