// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"
#include "engine/GameRecord.h"
#include "engine/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace heartpost {

// The board's twenty mailboxes, A to T, and the fifteen slots of the found strip.
inline constexpr int kMailboxes = 20;
inline constexpr int kFoundSlots = 15;

// What a mailbox holds when it is shown: a treasure's picture, or nothing for an empty one.
using MailboxContent = std::optional<Picture>;

// The answers of a question in their order on screen, buttons 1 to 4 at 0 to 3; an empty text
// is a button not shown.
using ScreenAnswers = std::array<std::string, 4>;

// How the rules judged an answer.
enum class Verdict {
    RightFirstTime, // earns the opening of a mailbox
    RightAgain,     // right, to a question asked again after a wrong answer: no opening
    Wrong,          // the right answer is shown, and the question asked again
};

// How a game came to its end.
enum class EndedBy {
    Turns, // a question was due with every turn used
    Time,  // the clock ran out
    Menu,  // a menu command (or a quiz with nothing to ask) ended it, with no high-score offer
};

// What the clock's once-a-second tick shows.
struct ClockReading {
    int secondsLeft = 0;
    int turnsLeft = 0;
    int32_t score = 0;
    int32_t timeBonus = 0;
    friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// What the rules tell the main window, as the game's events. The window decides how each one
// looks (and what a screen reader hears of it). Mailboxes are 0 to 19 (A to T), found slots
// 0 to 14, answer buttons 1 to 4 in their order on screen.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Start-up: the game's title (the caption), the settings file's logo, and the moment the
    // one-second clock starts ticking.
    virtual void showGameTitle(const std::string& title) = 0;
    virtual void showLogo(const Picture& logo) = 0;
    virtual void readyToPlay() = 0;

    // The game is busy (the board on show, a treasure list loading): the pointer says so.
    virtual void showBusy(bool busy) = 0;

    // The message line.
    virtual void showMessage(const Message& message) = 0;

    // A new game was asked for: the begin button goes.
    virtual void gameBegun() = 0;
    // The found strip emptied and the answer panel put away, before a board is dealt.
    virtual void clearBoard() = 0;
    // Every mailbox shows what it holds, for the board show.
    virtual void showBoard(const std::array<MailboxContent, kMailboxes>& board) = 0;
    // Every mailbox covered.
    virtual void coverBoard() = 0;
    // The game's clock runs from now on.
    virtual void clockStarted() = 0;

    // A question and its answers on show; the exit button waits until it is answered.
    virtual void showQuestion(const std::string& question, const ScreenAnswers& answers) = 0;
    // The answer on button `button` was judged.
    virtual void answerJudged(int button, Verdict verdict) = 0;
    // The question and its answers put away; the letters of the keyboard open mailboxes.
    virtual void closeQuestion() = 0;

    // An opened mailbox shows what it holds, then is closed again.
    virtual void revealMailbox(int mailbox, const MailboxContent& content) = 0;
    virtual void closeMailbox(int mailbox) = 0;
    // A found treasure takes its place in the strip.
    virtual void putInFoundStrip(int slot, const Picture& treasure) = 0;
    // The treasure of a found slot shown enlarged, its slot left empty meanwhile; the
    // enlargement's time over, its slot (if any) shown again; or the enlargement dismissed by a
    // click while its time still runs, the found slots (`slotsShownAgain`) shown again.
    virtual void enlargeFoundTreasure(int slot) = 0;
    virtual void endEnlargement(std::optional<int> slotBack) = 0;
    virtual void enlargementDismissed(const std::vector<int>& slotsShownAgain) = 0;

    // The score, and the clock's reading once a second.
    virtual void showScore(int32_t score) = 0;
    virtual void showClock(const ClockReading& reading) = 0;

    // The game is over (or the window tidied between games, by a menu command): `score` is
    // the final score, time bonus added.
    virtual void gameEnded(EndedBy how, int32_t score) = 0;

    // The high-score window, opened by the rules after a new high score: shown, refilled from
    // the table and given `caption`, modeless.
    virtual void showHighScores(const Message& caption) = 0;

    // A game ended by its turns or its clock, after its high-score step: what it asked and
    // what the player missed, for the review.
    virtual void showReview(const GameRecord& record) { (void)record; }
};

} // namespace heartpost
