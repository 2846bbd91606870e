// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Utf8.h"

namespace heartpost {

// Measures UTF-8 characters by decoding and checking them, and builds whole-text validation and
// counting on that one test. A length of 0 means invalid, and callers must stop there or they
// would not advance. `at` must lie inside the text, as its byte is read unchecked.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int lowest = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    // Keeps the lead's payload bits, 0x1F for length 2. For C3 A9 that gives 3, then (3 << 6) |
    // 0x29 = 0xE9.
    unsigned int code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects E0 80 80, for example, which decodes to 0, below the 0x800 that three bytes must
    // reach.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view text)
{
    if (!IsValidUtf8(text))
        return text.size();
    std::size_t characters = 0;
    // Ends because validation above ruled out a length of 0.
    for (std::size_t at = 0; at < text.size(); at += Utf8CharacterLength(text, at))
        ++characters;
    return characters;
}

} // namespace heartpost
