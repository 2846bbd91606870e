// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace heartpost {

// The characters of a text as the windows show it: a text that is valid UTF-8 as a whole reads
// as UTF-8, any other text as Windows-1252, one character a byte.

// The bytes of the valid UTF-8 character that starts at `at`, or 0 when none starts there
// (a stray byte, an overlong form, a surrogate, a character cut off by the end).
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// The bytes of the character that starts at `at`, for a text that `IsValidUtf8` has judged.
inline std::size_t CharacterLength(std::string_view text, std::size_t at, bool textIsUtf8)
{
    return textIsUtf8 ? Utf8CharacterLength(text, at) : 1;
}

std::size_t CharacterCount(std::string_view text);

} // namespace heartpost
