// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include <string>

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
    if (s.gameRunning != 1 || index < 0 || index >= kMailboxes)
        return;
    window_.setLabelText(Label::Message, "");
    if (s.mayOpenMailbox == 0) {
        DisplayQuestion();
        return;
    }
    // The opening is used up before the first wait, so a click during it opens nothing.
    s.mayOpenMailbox = 0;
    const int game = gameNumber_;

    const int16_t treasure = s.mailboxTreasure[index];
    if (treasure != 0) {
        const Picture picture = treasures_.picture(treasure);
        window_.setMailboxPicture(index, picture);
        Pause(kRevealSeconds);
        // Ended or replaced during the wait: leave the board as it is now.
        if (!IsStillGame(game))
            return;
        const int slot = foundSlotsTaken_;
        const bool hasSlot = slot < kFoundSlots;
        if (hasSlot) {
            ++foundSlotsTaken_;
            window_.setFoundPicture(slot, picture);
            window_.setFoundVisible(slot, true);
        }
        s.mailboxTreasure[index] = 0;
        window_.setMailboxPicture(index, Picture());
        if (hasSlot)
            ZoomTreasure(static_cast<int16_t>(slot));
        if (!IsStillGame(game))
            return;
        if (hasSlot)
            ++s.foundCount;
        s.score += kMailboxPoints;
        window_.setLabelText(Label::Score, std::to_string(s.score));
    } else {
        window_.setMailboxPicture(index, window_.emptyMailboxPicture());
        Pause(kRevealSeconds);
        if (!IsStillGame(game))
            return;
        s.score -= kMailboxPoints;
        window_.setLabelText(Label::Score, std::to_string(s.score));
        window_.setMailboxPicture(index, Picture());
    }
    NextQuestion();
}

void Game::ZoomTreasure(int16_t slot)
{
    if (slot < 0 || slot >= kFoundSlots)
        return;
    const int game = gameNumber_;
    window_.setFoundVisible(slot, false);
    window_.setZoomBorder(true);
    window_.setZoomVisible(true);
    window_.setZoomPicture(window_.foundPicture(slot));
    Pause(kZoomSeconds);
    window_.setZoomVisible(false);
    window_.setZoomBorder(false);
    // A new game has cleared the strip; the old slot stays hidden.
    if (gameNumber_ == game)
        window_.setFoundVisible(slot, true);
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
    const int found = state_.foundCount;
    for (int slot = 0; slot < found && slot < kFoundSlots; ++slot)
        window_.setFoundVisible(slot, true);
    window_.setZoomVisible(false);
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
