// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace heartpost {

// One question a game asked, as the player first answered it.
struct AskedQuestion {
    // Its place in the question file, counted from 1.
    int number = 0;
    std::string question;
    // The right answer first, then the wrong ones, as the file holds them.
    std::array<std::string, 4> answers;
    // What the player chose at the first try.
    std::string firstAnswer;
    bool rightFirstTime = false;

    const std::string& rightAnswer() const { return answers[0]; }
};

// What one game asked and how it went, for the review at its end and the game history.
struct GameRecord {
    // Every question answered at least once, in the order asked.
    std::vector<AskedQuestion> asked;
    // The round practised only the questions of an earlier review: no clock and no table.
    bool practice = false;
    // The game ran without its clock.
    bool untimed = false;
    int32_t score = 0;
    // The name typed at the high-score prompt; empty when the game entered no table.
    std::string playerName;

    std::vector<AskedQuestion> missed() const
    {
        std::vector<AskedQuestion> wrong;
        for (const AskedQuestion& question : asked)
            if (!question.rightFirstTime)
                wrong.push_back(question);
        return wrong;
    }
    int rightFirstTimeCount() const
    {
        int right = 0;
        for (const AskedQuestion& question : asked)
            right += question.rightFirstTime ? 1 : 0;
        return right;
    }
};

} // namespace heartpost
