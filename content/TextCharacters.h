// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace heartpost {

// The game's texts are bytes, shown as UTF-8 where they are valid UTF-8 and as Windows-1252
// (one character a byte) otherwise.

// The bytes of the valid UTF-8 character that starts at `at`, or 0 when none starts there.
int Utf8CharacterLength(const std::string& text, std::size_t at);

bool IsValidUtf8(const std::string& text);

// Characters as the windows show them.
std::size_t CharacterCount(const std::string& text);

} // namespace heartpost
