// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Utf8.h"
#include "content/ChooserRules.h"
#include "tests/fakes/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace heartpost::testing {
namespace {

// Checks the UTF-8 helpers and the file pattern matcher against one table of texts. A row gives
// the bytes, whether they are valid UTF-8 and the character count to expect, and both
// parameterized tests run over the same rows. One bad sequence makes the whole text count byte by
// byte: the bytes C3 A9 E9 give 3, not 2. A separate test steps through one string offset by
// offset.
struct TextCase {
    const char* name;
    std::string bytes;
    bool utf8;
    std::size_t characters; // as the windows show them
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextCharacters : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextCharacters, ReadAsUtf8OnlyWhenTheWholeTextIsValid)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8);
    EXPECT_EQ(CharacterCount(c.bytes), c.characters);
}

// "?" stands for one character of the name exactly as the count sees it, so a chooser pattern
// and a question's length agree on what a character is.
TEST_P(TextCharacters, OneQuestionMarkInAFilePatternPerCharacter)
{
    const TextCase& c = GetParam();
    const std::string name = c.bytes + ".qtn";
    EXPECT_TRUE(MatchesFilePattern(name, std::string(c.characters, '?') + ".qtn"));
    // One "?" too many must fail as well, which shows that "?" needs a character and cannot match
    // nothing.
    EXPECT_FALSE(MatchesFilePattern(name, std::string(c.characters + 1, '?') + ".qtn"));
    // The count is unsigned, so for the empty text 0 - 1 would wrap round to a huge string length.
    if (c.characters > 0) {
        EXPECT_FALSE(MatchesFilePattern(name, std::string(c.characters - 1, '?') + ".qtn"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, TextCharacters,
    ::testing::Values(TextCase{"Empty", "", true, 0}, TextCase{"Ascii", "Hello", true, 5},
                      TextCase{"TwoByteCharacters", "\xC3\xA9t\xC3\xA9", true, 3},
                      TextCase{"ThreeByteEuro", "\xE2\x82\xAC 5", true, 3},
                      TextCase{"FourByteHeart", "\xF0\x9F\x92\x97!", true, 2},
                      TextCase{"Windows1252Accent", "caf\xE9", false, 4},
                      TextCase{"ValidCharacterBesideAStrayByte", "\xC3\xA9\xE9", false, 3},
                      TextCase{"OverlongSlash", "\xC0\xAF", false, 2},
                      TextCase{"OverlongThreeBytes", "\xE0\x80\xAF", false, 3},
                      TextCase{"Surrogate", "\xED\xA0\x80", false, 3},
                      TextCase{"BeyondTheLastCharacter", "\xF4\x90\x80\x80", false, 4},
                      TextCase{"CutOffAtTheEnd", "ab\xE2\x82", false, 4},
                      TextCase{"StrayContinuation", "\x80x", false, 2}),
    ByCaseName());

TEST(Utf8CharacterLength, GivesTheBytesOfAValidCharacterOrNone)
{
    // Characters start at offsets 0, 1, 3 and 6; the E9 at offset 10 announces three bytes but is
    // the last one.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\x97\xE9";
    EXPECT_EQ(Utf8CharacterLength(text, 0), 1u);
    EXPECT_EQ(Utf8CharacterLength(text, 1), 2u);
    EXPECT_EQ(Utf8CharacterLength(text, 2), 0u) << "a continuation byte starts nothing";
    EXPECT_EQ(Utf8CharacterLength(text, 3), 3u);
    EXPECT_EQ(Utf8CharacterLength(text, 6), 4u);
    EXPECT_EQ(Utf8CharacterLength(text, 10), 0u) << "cut off by the end";
}

} // namespace
} // namespace heartpost::testing
