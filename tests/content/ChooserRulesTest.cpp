// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ChooserRules.h"

#include <gtest/gtest.h>

#include <string>

namespace heartpost::testing {
namespace {

// The three cases are a folder without a closing separator, one with it, and the root, which is
// nothing but a separator; a separator is added only in the first.
TEST(ChooserRules, FullPathPutsOneSeparatorBetweenFolderAndName)
{
    struct Case {
        std::string folder;
        std::string expected;
    };
    const std::string sep(1, kPathSeparator);
    const Case cases[] = {
        {sep + "home" + sep + "quiz", sep + "home" + sep + "quiz" + sep + "hist.qtn"},
        {sep + "home" + sep + "quiz" + sep, sep + "home" + sep + "quiz" + sep + "hist.qtn"},
        {sep, sep + "hist.qtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(FullPath(c.folder, "hist.qtn"), c.expected);
    }
}

TEST(ChooserRules, ScoreFileIsTheNameCutBeforeItsFirstDotPlusScr)
{
    struct Case {
        std::string chosen;
        std::string scoreFile;
    };
    const std::string sep(1, kPathSeparator);
    const Case cases[] = {
        {"hist.qtn", "hist.scr"},
        {sep + "mnt" + sep + "quiz" + sep + "hist.qtn", "hist.scr"},
        {sep + "odd.folder" + sep + "quiz", "quiz.scr"},
        {"my.quiz.qtn", "my.scr"},
        {"quiz", "quiz.scr"},
        {".qtn", ".qtn.scr"},
        {"a.qtn", "a.scr"},
        {"..hidden.qtn", "..hidden.qtn.scr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(ScoreFileFor(c.chosen), c.scoreFile);
    }
}

TEST(ChooserRules, FilePatternsMatchWithWildcardsRegardlessOfCase)
{
    struct Case {
        const char* name;
        const char* patterns;
        bool matches;
    };
    // Patterns are split at semicolons, trimmed, and skipped when empty. A question mark takes one
    // character, not one byte: the two-byte \xc3\xa9 matches a single one. Case is ignored for
    // ASCII letters only. In "abcabd" the star must try again after "ab" fails at c, and the long
    // row of stars would take a matcher that tries every split far too long.
    const Case cases[] = {
        {"hist.qtn", "*.qtn;*.dat", true},
        {"HIST.QTN", "*.qtn;*.dat", true},
        {"old.Dat", "*.qtn;*.dat", true},
        {"pictures.lst", "*.qtn;*.dat", false},
        {"hist.qtn.bak", "*.qtn;*.dat", false},
        {"x.qtnx", "*.qtn", false},
        {"pictures.lst", "*.qtn; *.dat; *.lst", true},
        {"a.dat", " *.qtn ;  *.dat ", true},
        {"a.qtn", ";;*.qtn;", true},
        {"ab.qtn", "?b.qtn", true},
        {"b.qtn", "?b.qtn", false},
        {"\xc3\xa9t\xc3\xa9.qtn", "??t?.qtn", false},
        {"\xc3\xa9t\xc3\xa9.qtn", "?t?.qtn", true},
        {"abcabd", "*abd", true},
        {"anything", "*", true},
        {"anything", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*ac", false},
        {".qtn", "*.qtn", true},
        {"qtn", "*.qtn", false},
        {"\xc3\xa9t\xc3\xa9.QtN", "*.qtn", true},
        {"bad\xff\xfe.qtn", "*.qtn", true},
        {"\xc3\xa9t\xc3\xa9", "*\xc3\xa9", true},
        {"\xc3\xa9t\xc3\x89", "*\xc3\xa9", false},
        {"a.qtn", "*?qtn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " against " + c.patterns);
        EXPECT_EQ(MatchesFilePattern(c.name, c.patterns), c.matches);
    }
}

} // namespace
} // namespace heartpost::testing
