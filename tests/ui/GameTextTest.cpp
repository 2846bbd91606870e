// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/GameText.h"

#include <gtest/gtest.h>

namespace heartpost {
namespace {

// Checks the conversions between stored bytes, Qt strings and Windows-1252 codes. The decoding
// test walks a table whose rows pair raw bytes with the text expected on screen, while the other
// tests hand literals straight to the functions and compare the results. No state is shared, so
// the tests can run in any order.
struct DecodeCase {
    const char* what;
    // Built from a literal, so it ends at the first NUL; bytes with a NUL inside would need an
    // explicit length.
    std::string bytes;
    QString shown;
};

TEST(GameText, ShowsUtf8AsUtf8AndAnythingElseAsWindows1252)
{
    const DecodeCase cases[] = {
        {"plain ASCII", "Romeo & Juliet", QStringLiteral("Romeo & Juliet")},
        {"valid UTF-8", "Caf\xC3\xA9 cr\xC3\xA8me", QStringLiteral("Caf\u00E9 cr\u00E8me")},
        {"Latin-1 letter", "Caf\xE9", QStringLiteral("Caf\u00E9")},
        {"euro and curly quotes", "\x80 \x93hi\x94", QStringLiteral("\u20AC \u201Chi\u201D")},
        {"the last extra", "\x9F", QStringLiteral("\u0178")},
        {"unassigned code", "\x81", QString(QChar(0x81))},
        // One bad byte makes the whole text Windows-1252, so nothing is half decoded.
        {"UTF-8 mixed with a stray byte", "\xC3\xA9\xE9", QStringLiteral("\u00C3\u00A9\u00E9")},
        {"empty", "", QString()},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DisplayText(c.bytes), c.shown);
    }
}

TEST(GameText, KeepsTypedTextAsUtf8)
{
    // The literal is split because a hex escape swallows every hex digit after it: \xB6e would be
    // read as B6E.
    EXPECT_EQ(StoredText(QStringLiteral("Z\u00F6e \u20AC")), "Z\xC3\xB6"
                                                             "e \xE2\x82\xAC");
    EXPECT_EQ(DisplayText(StoredText(QStringLiteral("Z\u00F6e"))), QStringLiteral("Z\u00F6e"));
}

TEST(GameText, TurnsCarriageReturnsIntoLineBreaks)
{
    EXPECT_EQ(WithLineBreaks(QStringLiteral("\rWho?")), QStringLiteral("\nWho?"));
    EXPECT_EQ(WithLineBreaks(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

TEST(GameText, ButtonTextsShowTheirAmpersands)
{
    EXPECT_EQ(LiteralForButton(QStringLiteral("Tom & Jerry")), QStringLiteral("Tom && Jerry"));
}

TEST(GameText, TypedCharactersGetTheirWindows1252Codes)
{
    EXPECT_EQ(Windows1252Code(U'c'), 99);
    EXPECT_EQ(Windows1252Code(U'\u00E9'), 0xE9);
    EXPECT_EQ(Windows1252Code(U'\u20AC'), 0x80);
    EXPECT_EQ(Windows1252Code(U'\u4E2D'), std::nullopt);
    // Byte 0x80 belongs to the euro sign, so the control character U+0080 has no code.
    EXPECT_EQ(Windows1252Code(U'\u0080'), std::nullopt);
}

} // namespace
} // namespace heartpost
