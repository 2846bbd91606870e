// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include <optional>
#include <vector>

namespace heartpost {

namespace {

// An opened mailbox shows what it holds this long.
constexpr int16_t kRevealSeconds = 1;

// A found treasure is shown enlarged this long.
constexpr int16_t kZoomSeconds = 2;

constexpr int32_t kMailboxPoints = 100;

// Typed letters "A" to "T" name the mailboxes.
constexpr int kFirstMailboxLetter = 'A';

} // namespace

void Game::OpenMailbox(int16_t index)
{
    GameState& s = state_;
    if (!s.gameRunning || index < 0 || index >= kMailboxes)
        return;
    window_.showMessage(Message::Nothing{});
    if (!s.mayOpenMailbox) {
        DisplayQuestion();
        return;
    }
    // The opening is used up before the first wait, so a click during it opens nothing.
    s.mayOpenMailbox = false;
    const int game = gameNumber_;

    const int16_t treasure = s.mailboxTreasure[index];
    if (treasure != 0) {
        const Picture picture = treasures_.picture(treasure);
        window_.revealMailbox(index, picture);
        Pause(kRevealSeconds);
        // Ended or replaced during the wait: leave the board as it is now.
        if (!IsStillGame(game))
            return;
        const int slot = foundSlotsTaken_;
        const bool hasSlot = slot < kFoundSlots;
        if (hasSlot) {
            ++foundSlotsTaken_;
            window_.putInFoundStrip(slot, picture);
        }
        s.mailboxTreasure[index] = 0;
        window_.closeMailbox(index);
        if (hasSlot)
            ZoomTreasure(static_cast<int16_t>(slot));
        if (!IsStillGame(game))
            return;
        if (hasSlot)
            ++s.foundCount;
        s.score += kMailboxPoints;
        window_.showScore(s.score);
    } else {
        window_.revealMailbox(index, std::nullopt);
        Pause(kRevealSeconds);
        if (!IsStillGame(game))
            return;
        s.score -= kMailboxPoints;
        window_.showScore(s.score);
        window_.closeMailbox(index);
    }
    NextQuestion();
}

void Game::ZoomTreasure(int16_t slot)
{
    if (slot < 0 || slot >= kFoundSlots)
        return;
    const int game = gameNumber_;
    window_.enlargeFoundTreasure(slot);
    Pause(kZoomSeconds);
    // A new game has cleared the strip; the old slot stays hidden.
    window_.endEnlargement(gameNumber_ == game ? std::optional<int>(slot) : std::nullopt);
}

void Game::OnMailboxClicked(int16_t index)
{
    OpenMailbox(index);
}

void Game::OnFoundSlotClicked(int16_t index)
{
    ZoomTreasure(index);
}

void Game::OnZoomClicked()
{
    std::vector<int> found;
    for (int slot = 0; slot < state_.foundCount && slot < kFoundSlots; ++slot)
        found.push_back(slot);
    window_.enlargementDismissed(found);
}

void Game::OnKeyTyped(int16_t keyAscii)
{
    // Upper-casing by the code page's rules: no letter but "a" to "z" becomes one of "A" to
    // "T", so the plain ASCII rule is all that matters here.
    int code = keyAscii;
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    const int16_t mailbox = static_cast<int16_t>(code - kFirstMailboxLetter);
    if (mailbox >= 0 && mailbox < kMailboxes)
        OpenMailbox(mailbox);
}

} // namespace heartpost
