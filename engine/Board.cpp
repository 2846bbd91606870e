// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "engine/Numbers.h"

#include <array>
#include <utility>

namespace heartpost {

namespace {

// The board is on show this long before it is covered.
constexpr int16_t kBoardShowSeconds = 4;

constexpr int kEmptyMailboxes = 5;

// The picture deck has room for this many picture numbers.
constexpr int kPictureDeckRoom = 40;

} // namespace

void Game::BeginNewGame()
{
    SetAsideRunningGame();
    const int game = gameNumber_;
    // Whatever begins here that is not the practice round asked for ends a practice round.
    if (!std::exchange(practiceStarting_, false))
        EndPracticeRound();
    record_ = GameRecord{};
    recordOpen_ = false;
    ClearBoard();
    DealMailboxes();
    DealTreasures();
    ShowBoard();
    // A game begun during the show has replaced this one.
    if (gameNumber_ != game)
        return;
    CoverBoard();
    // A menu entry that ends any running game was chosen during the show: the game it would
    // have become never starts, and the window stays between games.
    if (boardShowCalledOff_) {
        window_.showBusy(false);
        return;
    }
    StartClock();
    NextQuestion();
    if (gameNumber_ != game)
        return;
    state_.secondsLeft = ToInt16(RoundHalfEven(state_.endTime - platform_.clock()));
}

void Game::ClearBoard()
{
    window_.clearBoard();
    answersOnShow_ = {};

    if (state_.reloadQuestions) {
        LoadData();
        LoadHighScores();
        state_.reloadQuestions = false;
    }
    state_.foundCount = 0;
    foundSlotsTaken_ = 0;
}

void Game::DealMailboxes()
{
    GameState& s = state_;
    // Five empty mailboxes from B to T: deck position 0 is never picked, so A always holds a
    // treasure.
    std::array<int16_t, kMailboxes> mailboxDeck{};
    for (int i = 0; i < kMailboxes; ++i) {
        s.mailboxTreasure[i] = 1;
        mailboxDeck[i] = static_cast<int16_t>(i);
    }
    int top = kMailboxes - 1;
    for (int n = 0; n < kEmptyMailboxes; ++n) {
        const int p = KeepDrawInRange(Int(top * platform_.random()) + 1, top);
        const int16_t mailbox = mailboxDeck[p];
        mailboxDeck[p] = mailboxDeck[top];
        mailboxDeck[top] = mailbox;
        s.mailboxTreasure[mailbox] = 0;
        --top;
    }
}

void Game::DealTreasures()
{
    GameState& s = state_;
    s.correctCount = 0;
    // A newly chosen treasure list is read before any picture is dealt from the set.
    if (s.reloadTreasures) {
        LoadTreasureList();
        s.reloadTreasures = false;
    }

    // Pictures 1 to pictureCount - 1 take part: the last picture of the set is never placed.
    s.pictureDeckTop =
        static_cast<int16_t>(std::clamp<int>(s.pictureCount - 1, 1, kPictureDeckRoom));
    s.chooserMode = ChooserMode::None;
    std::array<int16_t, kPictureDeckRoom + 1> pictureDeck{};
    for (int k = 1; k <= s.pictureDeckTop; ++k)
        pictureDeck[k] = static_cast<int16_t>(k);
    for (int i = 0; i < kMailboxes; ++i) {
        if (s.mailboxTreasure[i] != 1)
            continue;
        const int p =
            KeepDrawInRange(Int(platform_.random() * s.pictureDeckTop) + 1, s.pictureDeckTop);
        const int16_t picture = pictureDeck[p];
        s.mailboxTreasure[i] = picture;
        pictureDeck[p] = pictureDeck[s.pictureDeckTop];
        pictureDeck[s.pictureDeckTop] = picture;
        --s.pictureDeckTop;
    }
}

void Game::ShowBoard()
{
    window_.showBusy(true);
    window_.showMessage(Message::MakeNoteOfTheLocations{});
    std::array<MailboxContent, kMailboxes> board;
    for (int i = 0; i < kMailboxes; ++i) {
        const int16_t treasure = state_.mailboxTreasure[i];
        if (treasure != 0)
            board[i] = treasures_.picture(treasure);
    }
    window_.showBoard(board);
    boardOnShow_ = true;
    boardShowCalledOff_ = false;
    Pause(kBoardShowSeconds);
    boardOnShow_ = false;
}

void Game::CoverBoard()
{
    window_.coverBoard();
}

void Game::StartClock()
{
    GameState& s = state_;
    s.score = 0;
    s.questionsLeft = s.questionCount;
    s.turnsUsed = 0;
    window_.clockStarted();
    s.endTime = ToInt32(RoundHalfEven(platform_.clock() + s.gameSeconds));
    s.gameRunning = true;
    untimedGame_ = practiceRound_ || s.gameSeconds == kNoTimeLimit;
    record_ = GameRecord{};
    record_.practice = practiceRound_;
    record_.untimed = untimedGame_;
    recordOpen_ = true;
    LoadHighScoresInForce();
    window_.showBusy(false);
}

} // namespace heartpost
