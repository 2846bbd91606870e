// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/RulesTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace heartpost {

namespace {

// Turns the rules' English texts into the installed language at the moment they are shown. Fixed
// texts are looked up by exact match in a list, while texts with a variable part are matched
// against patterns that carry that part over into the translation. Whatever matches nothing comes
// back unchanged. The context here must equal the literal one in the QT_TRANSLATE_NOOP marks, or
// lookups would miss their catalogue entries.
constexpr char kContext[] = "heartpost::RulesTexts";

QString Translate(const char* english)
{
    return QCoreApplication::translate(kContext, english);
}

// The texts the rules show whole, as they write them.
constexpr std::array kMessages = {
    QT_TRANSLATE_NOOP("heartpost::RulesTexts", "Make note of the locations."),
    QT_TRANSLATE_NOOP("heartpost::RulesTexts", "Select the best answer."),
    QT_TRANSLATE_NOOP("heartpost::RulesTexts", "Open a Mailbox."),
};
constexpr std::array kBoxTitles = {
    QT_TRANSLATE_NOOP("heartpost::RulesTexts", "WRONG!  The correct answer is:"),
    QT_TRANSLATE_NOOP("heartpost::RulesTexts", "High Score"),
};

// The comparison is exact, so a difference in case or spacing, such as one space after "WRONG!",
// leaves the text in English.
template <std::size_t N>
QString FromList(const std::array<const char*, N>& known, const QString& english)
{
    for (const char* text : known)
        if (english == QLatin1String(text))
            return Translate(text);
    return english;
}

// A text with one part of the player's own (a file name, a score) between the game's words.
struct Pattern {
    const char* english; // the game's words with %1 where the other part goes
    QRegularExpression matcher;
};

Pattern MakePattern(const char* english)
{
    const QStringList words = QString::fromLatin1(english).split(QStringLiteral("%1"));
    QStringList escaped;
    // Escaping each piece keeps punctuation such as the final full stop literal instead of a regex
    // wildcard.
    for (const QString& part : words)
        escaped << QRegularExpression::escape(part);
    const QString pattern = escaped.join(QStringLiteral("(.*)"));
    // The anchors reject a text that merely contains the wording, and the option lets the captured
    // part span line breaks.
    return {english, QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                        QRegularExpression::DotMatchesEverythingOption)};
}

const std::array<Pattern, 2>& BoxTextPatterns()
{
    // Built on the first call and then reused; only the English is kept, so translation still
    // happens per lookup.
    static const std::array<Pattern, 2> patterns = {
        MakePattern(QT_TRANSLATE_NOOP("heartpost::RulesTexts",
                                      "The question file %1 holds no question to ask.")),
        MakePattern(QT_TRANSLATE_NOOP(
            "heartpost::RulesTexts",
            "Your score of %1 adds your name to the high score list\rEnter your name:")),
    };
    return patterns;
}

} // namespace

QString TranslatedMessage(const QString& english)
{
    return FromList(kMessages, english);
}

QString TranslatedBoxTitle(const QString& english)
{
    return FromList(kBoxTitles, english);
}

QString TranslatedBoxText(const QString& english)
{
    for (const Pattern& pattern : BoxTextPatterns()) {
        const QRegularExpressionMatch match = pattern.matcher.match(english);
        // With "Your score of 300 adds...", group 1 is "300" and replaces %1 wherever the
        // translation places it.
        if (match.hasMatch())
            return Translate(pattern.english).arg(match.captured(1));
    }
    return english;
}

QString TranslatedScoresCaption(const QString& english, const QString& gameTitle)
{
    const QString separator = QStringLiteral(" Scores--");
    if (!english.startsWith(gameTitle + separator))
        return english;
    // For title "Quiz" and caption "Quiz Scores--a.txt", 4 + 9 characters are skipped, leaving
    // "a.txt". The offset uses the English separator's length, since the translated one may
    // differ.
    return gameTitle + QCoreApplication::translate("heartpost::RulesTexts", " Scores--") +
           english.mid(gameTitle.size() + separator.size());
}

} // namespace heartpost
