// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules' messages say: the English of each one, a wording in every catalogue, and the
// player's own parts shown as they are in every language.
#include "ui/words/MessageWords.h"
#include "ui/words/Translations.h"

#include <gtest/gtest.h>

#include <QTranslator>

#include <cerrno>
#include <set>

#include <string>
#include <utility>
#include <variant>

namespace heartpost::testing {
namespace {

// One row of the table below. `name` becomes the last part of a test's name, so GoogleTest needs
// it to be unique and made only of letters, digits and underscores.
struct EnglishCase {
    const char* name;
    Message message;
    const char* title;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EnglishCase. Without it a failure would print the row as raw bytes.
void PrintTo(const EnglishCase& c, std::ostream* out)
{
    *out << c.name;
}

// The texts the game has always shown, byte for byte: a school's instructions quote them.
const EnglishCase kEnglish[] = {
    {"Nothing", Message::Nothing{}, "", ""},
    {"MakeNoteOfTheLocations", Message::MakeNoteOfTheLocations{}, "",
     "Make note of the locations."},
    {"SelectTheBestAnswer", Message::SelectTheBestAnswer{}, "", "Select the best answer."},
    {"OpenAMailbox", Message::OpenAMailbox{}, "", "Open a Mailbox."},
    {"WrongAnswer", Message::WrongAnswer{"Saint Valentine"},
     "WRONG!  The correct answer is:", "WRONG!  The correct answer is:\nSaint Valentine"},
    {"TimeIsUp", Message::TimeIsUp{}, "", "Time is up: the game is over."},
    {"NoQuestionToAsk", Message::NoQuestionToAsk{"Fun Quiz", "quiz/Empty.qtn"}, "Fun Quiz",
     "The question file quiz/Empty.qtn holds no question to ask."},
    {"YourScoreAddsYourName", Message::YourScoreAddsYourName{1250}, "High Score",
     "Your score of  1250 adds your name to the high score list\rEnter your name:"},
    {"YourNegativeScoreAddsYourName", Message::YourScoreAddsYourName{-5}, "High Score",
     "Your score of -5 adds your name to the high score list\rEnter your name:"},
    {"HighScoresOf", Message::HighScoresOf{"Heartpost by Orlindel", "Hpt.scr"}, "",
     "Heartpost by Orlindel Scores--Hpt.scr"},
    {"ScoreNotSaved", Message::ScoreNotSaved{"/srv/heartpost/scores/Hpt.scr", EACCES}, "High Score",
     "Your score could not be saved: Permission denied (/srv/heartpost/scores/Hpt.scr)"},
};

class EnglishWording : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishWording, IsTheGamesOwnTextByteForByte)
{
    const MessageWording worded = Worded(GetParam().message);
    // The left side is a std::string, so the two are compared by content, not by pointer, and a
    // "\r" where "\n" is wanted fails.
    EXPECT_EQ(worded.title.toStdString(), GetParam().title);
    EXPECT_EQ(worded.text.toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(MessageWords, EnglishWording, ::testing::ValuesIn(kEnglish),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageWords, TheEnglishTableCoversEveryMessage)
{
    // A set of variant indices counts a kind once however many rows it has: the positive and the
    // negative score share an index, so eleven rows give ten entries.
    std::set<std::size_t> covered;
    for (const EnglishCase& c : kEnglish)
        covered.insert(c.message.what.index());
    // Every index lies below the variant's size, so equal counts mean that no kind is left out. A
    // kind added to Message::Any fails here until kEnglish has a row for it.
    EXPECT_EQ(covered.size(), std::variant_size_v<Message::Any>);
}

// One message of each kind, its parts left empty.
template <std::size_t... Kind> std::vector<Message> EveryKind(std::index_sequence<Kind...>)
{
    // The pack expands once per index, so the list comes out in the variant's order. Each kind has
    // to be constructible from `{}`, or this does not compile.
    return {Message(std::variant_alternative_t<Kind, Message::Any>{})...};
}

std::vector<Message> EveryKindOfMessage()
{
    return EveryKind(std::make_index_sequence<std::variant_size_v<Message::Any>>{});
}

class MessageCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(MessageCatalogue, WordsEveryMessage)
{
    // The translator is loaded but not installed, so the lookups below ask this one language
    // directly.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/heartpost_%1.qm").arg(GetParam())));
    for (const Message& message : EveryKindOfMessage()) {
        const MessageSource source = SourceOf(message);
        for (const char* english : {source.title, source.text}) {
            if (!english)
                continue;
            SCOPED_TRACE(english);
            // QTranslator gives an empty string for a text it does not know. The key is the
            // English from SourceOf, not the finished wording from Worded.
            EXPECT_FALSE(catalogue.translate(kMessageContext, english).isEmpty())
                << "message kind " << message.what.index() << " has no wording in " << GetParam();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MessageWords, MessageCatalogue, ::testing::Values("de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

// The file name "%1.scr" is there to catch wording built in steps: if the title went in first and
// the file name were then searched for markers, its own "%1" could be replaced.
TEST(MessageWords, GermanWordsTheGameAndKeepsThePlayersPartsAsTheyAre)
{
    // Worded takes no language, so the German has to come from this object. It is a named local
    // because a temporary would be gone before the first wording is asked for.
    const GameTranslations german{QLocale(QStringLiteral("de_DE"))};
    ASSERT_TRUE(german.gameWordsLoaded());
    EXPECT_EQ(Worded(Message::OpenAMailbox{}).text, QStringLiteral("Öffne einen Briefkasten."));
    // A file name in UTF-8 or in Windows-1252 shows as the player wrote it.
    EXPECT_EQ(Worded(Message::NoQuestionToAsk{"Fun Quiz", "\xDCnits.qtn"}).text,
              QStringLiteral("Die Fragendatei Ünits.qtn enthält keine Frage, die gestellt "
                             "werden kann."));
    EXPECT_EQ(Worded(Message::NoQuestionToAsk{"Fun Quiz", "x.qtn"}).title,
              QStringLiteral("Fun Quiz"));
    const MessageWording prompt = Worded(Message::YourScoreAddsYourName{1200});
    EXPECT_EQ(prompt.title, QStringLiteral("Neuer Rekord"));
    EXPECT_EQ(prompt.text, QStringLiteral("Mit deinem Ergebnis von 1200 kommt dein Name in die "
                                          "Bestenliste\rGib deinen Namen ein:"));
    // A title or an answer that reads like one of the game's texts is still the player's.
    EXPECT_EQ(Worded(Message::HighScoresOf{"Open a Mailbox.", "%1.scr"}).text,
              QStringLiteral("Open a Mailbox. Bestenliste--%1.scr"));
    // The answer is itself an English text of the game, so looking it up in the catalogue would
    // turn it into German and fail here.
    EXPECT_EQ(Worded(Message::WrongAnswer{"Select the best answer."}).text,
              QStringLiteral("FALSCH!  Die richtige Antwort ist:\nSelect the best answer."));
}

} // namespace
} // namespace heartpost::testing
