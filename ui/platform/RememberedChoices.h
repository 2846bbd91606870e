// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace heartpost {

// What a player chose, kept in their own settings from one start of the game to the next: the
// quiz and the picture list they last picked, the turns and the length of a game, and whether
// the review opens by itself at a game's end. Nothing kept means the game's own first choice.
struct RememberedChoices {
    std::optional<QString> questionFile;
    std::optional<QString> treasureList;
    std::optional<int16_t> turnsPerGame;
    std::optional<int16_t> gameSeconds;
    bool reviewAtGameEnd = true;
};

RememberedChoices LoadRememberedChoices();

void RememberQuestionFile(const QString& fullPath);
void RememberTreasureList(const QString& fullPath);
void RememberTurnsPerGame(int16_t turns);
void RememberGameSeconds(int16_t seconds);
void RememberReviewAtGameEnd(bool open);

} // namespace heartpost
