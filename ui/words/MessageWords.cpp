// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/MessageWords.h"

#include "scores/HighScoreTable.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>

#include <cstring>

#include <type_traits>

namespace heartpost {

namespace {

// Gives a game message its title and text in the player's language. SourceOf maps the message's
// variant to two English source texts, either of which may be null; Worded translates them through
// this helper, which makes a null an empty string, and then fills in the names, scores and reasons
// the message carries. Some parts left null in SourceOf are supplied in that last step, so the two
// functions have to be changed together.
QString Translated(const char* source)
{
    return source ? QCoreApplication::translate(kMessageContext, source) : QString();
}

// Joins several lambdas into one callable for std::visit. The using declaration puts their call
// operators into one overload set; without it the call would be ambiguous between the bases.
template <class... Ways> struct Cases : Ways... {
    using Ways::operator()...;
};
// Lets Cases{...} work out its types from the lambdas; C++17 needs this guide, C++20 can do
// without it for an aggregate.
template <class... Ways> Cases(Ways...) -> Cases<Ways...>;

} // namespace

MessageSource SourceOf(const Message& message)
{
    // std::visit must be able to call the set with each alternative, so a message kind added
    // without a lambda here does not compile.
    return std::visit(
        Cases{
            [](const Message::Nothing&) { return MessageSource{}; },
            [](const Message::MakeNoteOfTheLocations&) {
                return MessageSource{nullptr, QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                                                "Make note of the locations.")};
            },
            [](const Message::SelectTheBestAnswer&) {
                return MessageSource{nullptr, QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                                                "Select the best answer.")};
            },
            [](const Message::OpenAMailbox&) {
                return MessageSource{
                    nullptr, QT_TRANSLATE_NOOP("heartpost::MessageWords", "Open a Mailbox.")};
            },
            // The title's words open the text too, above the right answer, for a player (or a
            // screen reader) that does not read titles.
            [](const Message::WrongAnswer&) {
                // The text stays null because Worded builds it from the translated title and the
                // right answer.
                return MessageSource{
                    QT_TRANSLATE_NOOP("heartpost::MessageWords", "WRONG!  The correct answer is:"),
                    nullptr};
            },
            [](const Message::TimeIsUp&) {
                return MessageSource{nullptr, QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                                                "Time is up: the game is over.")};
            },
            // The title is the game's own.
            [](const Message::NoQuestionToAsk&) {
                return MessageSource{
                    nullptr, QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                               "The question file %1 holds no question to ask.")};
            },
            [](const Message::YourScoreAddsYourName&) {
                // The \r belongs to the source text the catalogues are searched by, so changing it
                // here loses the translation. Nothing in these functions turns it into a line
                // break.
                return MessageSource{QT_TRANSLATE_NOOP("heartpost::MessageWords", "High Score"),
                                     QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                                       "Your score of %1 adds your name to the "
                                                       "high score list\rEnter your name:")};
            },
            [](const Message::HighScoresOf&) {
                return MessageSource{nullptr,
                                     QT_TRANSLATE_NOOP("heartpost::MessageWords", "%1 Scores--%2")};
            },
            // The reason is the system's own words for the error.
            [](const Message::ScoreNotSaved&) {
                return MessageSource{QT_TRANSLATE_NOOP("heartpost::MessageWords", "High Score"),
                                     QT_TRANSLATE_NOOP("heartpost::MessageWords",
                                                       "Your score could not be saved: %1 (%2)")};
            },
        },
        message.what);
}

MessageWording Worded(const Message& message)
{
    const MessageSource source = SourceOf(message);
    MessageWording worded{Translated(source.title), Translated(source.text)};
    // The generic lambda is compiled once per alternative, and if constexpr drops the branches
    // that do not apply, so each branch may use fields only its own kind has. Kinds without a
    // branch keep the plain translation.
    std::visit(
        [&worded](const auto& what) {
            using Kind = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<Kind, Message::WrongAnswer>) {
                // Replaces the empty text: the title's words, a line break, then the right answer.
                worded.text = worded.title + QLatin1Char('\n') + DisplayText(what.correctAnswer);
            } else if constexpr (std::is_same_v<Kind, Message::NoQuestionToAsk>) {
                worded.title = DisplayText(what.gameTitle);
                worded.text = worded.text.arg(DisplayText(what.questionFile));
            } else if constexpr (std::is_same_v<Kind, Message::YourScoreAddsYourName>) {
                // The score keeps a place for its sign: " 1250", "-5".
                worded.text =
                    worded.text.arg(QString::fromStdString(ScoreWithSignPlace(what.score)));
            } else if constexpr (std::is_same_v<Kind, Message::HighScoresOf>) {
                // Both names go in with one call, so a "%2" inside the game's title is not taken
                // for the marker of the score file.
                worded.text =
                    worded.text.arg(DisplayText(what.gameTitle), DisplayText(what.scoreFile));
            } else if constexpr (std::is_same_v<Kind, Message::ScoreNotSaved>) {
                // fromLocal8Bit copies the message at once, which matters because a later strerror
                // call may overwrite its buffer.
                worded.text = worded.text.arg(QString::fromLocal8Bit(std::strerror(what.error)),
                                              DisplayText(what.scoreFile));
            }
        },
        message.what);
    return worded;
}

} // namespace heartpost
