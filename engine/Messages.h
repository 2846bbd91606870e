// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace heartpost {

// What the rules tell the player, by what it means, with the player's own parts (a file name,
// an answer, a score) as arguments. The windows word each one in the player's language; the
// rules never hold a sentence.
struct Message {
    // The message line, empty.
    struct Nothing {
        friend bool operator==(const Nothing&, const Nothing&) = default;
    };
    // The message line during the board show.
    struct MakeNoteOfTheLocations {
        friend bool operator==(const MakeNoteOfTheLocations&,
                               const MakeNoteOfTheLocations&) = default;
    };
    // The message line while a question is on show.
    struct SelectTheBestAnswer {
        friend bool operator==(const SelectTheBestAnswer&, const SelectTheBestAnswer&) = default;
    };
    // The message line after a right first answer.
    struct OpenAMailbox {
        friend bool operator==(const OpenAMailbox&, const OpenAMailbox&) = default;
    };
    // The box after a wrong answer: it shows the right one.
    struct WrongAnswer {
        std::string correctAnswer;
        friend bool operator==(const WrongAnswer&, const WrongAnswer&) = default;
    };
    // The message line when the clock has ended the game.
    struct TimeIsUp {
        friend bool operator==(const TimeIsUp&, const TimeIsUp&) = default;
    };
    // The box when the question file in force holds nothing the game can ask; titled with the
    // game's title.
    struct NoQuestionToAsk {
        std::string gameTitle;
        std::string questionFile;
        friend bool operator==(const NoQuestionToAsk&, const NoQuestionToAsk&) = default;
    };
    // The name prompt for a new entry in the high-score table.
    struct YourScoreAddsYourName {
        int16_t score = 0;
        friend bool operator==(const YourScoreAddsYourName&,
                               const YourScoreAddsYourName&) = default;
    };
    // The high-score window's caption after a new high score.
    struct HighScoresOf {
        std::string gameTitle;
        std::string scoreFile;
        friend bool operator==(const HighScoresOf&, const HighScoresOf&) = default;
    };

    // The box after the name was typed when the score file could not be written: the
    // system's error number and the file.
    struct ScoreNotSaved {
        std::string scoreFile;
        int error = 0;
        friend bool operator==(const ScoreNotSaved&, const ScoreNotSaved&) = default;
    };

    using Any = std::variant<Nothing, MakeNoteOfTheLocations, SelectTheBestAnswer, OpenAMailbox,
                             WrongAnswer, TimeIsUp, NoQuestionToAsk, YourScoreAddsYourName,
                             HighScoresOf, ScoreNotSaved>;

    template <class Kind>
    requires(!std::is_same_v<std::decay_t<Kind>, Message> && std::is_constructible_v<Any, Kind>)
        Message(Kind kind)
        : what(std::move(kind))
    {
    }

    template <class Kind> bool is() const { return std::holds_alternative<Kind>(what); }

    Any what;
    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace heartpost
