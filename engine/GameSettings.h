// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace heartpost {

// A game length the options window offers, and what each second still left at the game's end
// is worth.
struct GameLength {
    int16_t seconds;
    int32_t bonusPerSecond;
};

// The options window's buttons, in their order; a run starts on the defaults.
inline constexpr std::array<int16_t, 3> kTurnChoices = {5, 10, 15};
// A game of no time limit, for small children: no clock, no bonus; it ends by its turns.
inline constexpr int16_t kNoTimeLimit = 0;
inline constexpr std::array<GameLength, 5> kGameLengths = {{
    {60, 500},
    {180, 50},
    {300, 25},
    {600, 10},
    {kNoTimeLimit, 0},
}};
inline constexpr int16_t kDefaultTurnsPerGame = 10;
inline constexpr int16_t kDefaultGameSeconds = 180;

// Right first answers on every turn of a game score this many points, whatever its turns.
inline constexpr int32_t kPointsForAllRightAnswers = 1500;

// The bonus of a game length, or none for a length the options window does not offer.
constexpr int32_t BonusPerSecond(int16_t gameSeconds)
{
    for (const GameLength& length : kGameLengths)
        if (length.seconds == gameSeconds)
            return length.bonusPerSecond;
    return 0;
}

constexpr bool IsTurnChoice(int16_t turns)
{
    return std::find(kTurnChoices.begin(), kTurnChoices.end(), turns) != kTurnChoices.end();
}

constexpr bool IsGameLength(int16_t seconds)
{
    for (const GameLength& length : kGameLengths)
        if (length.seconds == seconds)
            return true;
    return false;
}

// The largest bonus a game can earn: its whole length left, at its rate.
constexpr int32_t LargestTimeBonus()
{
    int32_t largest = 0;
    for (const GameLength& length : kGameLengths)
        largest = std::max(largest, length.seconds * length.bonusPerSecond);
    return largest;
}

} // namespace heartpost
