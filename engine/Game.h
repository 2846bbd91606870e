// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ClassroomSettings.h"
#include "content/TreasureSet.h"
#include "engine/GameRecord.h"
#include "engine/GameState.h"
#include "engine/GameWindow.h"
#include "engine/Platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace heartpost {

// The rules of play. Holds the state and both seams; every handler of the main window that
// belongs to the game forwards here.
class Game {
public:
    // `builtInTreasures` are the thirty pictures that ship with the game.
    Game(GameWindow& window, Platform& platform, TreasureSet builtInTreasures);

    // The windows read the state to show it; they change it only through the operations
    // below.
    const GameState& state() const { return state_; }
    // Tests arrange through this a situation that play would take long to reach.
    GameState& stateForTests() { return state_; }
    const TreasureSet& treasures() const { return treasures_; }

    // The logo and about text of the settings file, held for the windows that show them.
    // No value means the window's own.
    const std::optional<Picture>& settingsLogo() const { return settingsLogo_; }
    const std::optional<std::string>& settingsAbout() const { return settingsAbout_; }

    // Bumped by every board set-up: a procedure that resumes after a wait and finds another
    // number knows its game has been replaced.
    int gameNumber() const { return gameNumber_; }

    // What the school set for every player, taken by the next StartUp: the score folder and
    // the defaults of a run.
    void UseClassroom(ClassroomSettings classroom) { classroom_ = std::move(classroom); }

    // What the game in progress, or the last one, has asked and how it was answered.
    const GameRecord& record() const { return record_; }
    // The score file the game's table is read from and saved to: the question file's own, or
    // for a game without the clock the untimed table beside it; in the class's score folder
    // when the school has one.
    std::string scoreFileInForce() const;
    // Its name alone, as the high-score window's caption gives it.
    std::string scoreFileNameInForce() const;

    // A round of only these questions (by their number in the question file in force), one
    // turn each, without the clock; its score enters no table and no history. Numbers the file
    // no longer holds are left out; with none left nothing begins.
    void BeginPractice(const std::vector<int>& questionNumbers);

    // Start-up, and the begin button or menu entry.
    void StartUp();
    void OnBeginChosen();
    // Waits whole seconds, counted from the nearest whole second of the clock, while the
    // platform goes on handling events.
    void Pause(int16_t seconds);

    // Board set-up and the question cycle. A game still running when another is begun is set
    // aside at once: it gets no bonus and no high-score offer, and whatever of it resumes after
    // a wait leaves the new game alone.
    void BeginNewGame();
    // Returns with a question on show, or with the game ended and the player told why when the
    // bank holds no question that can be asked.
    void NextQuestion();
    void DisplayQuestion();
    void OnAnswerClicked(int16_t index);

    // Mailboxes and found treasures.
    void OpenMailbox(int16_t index);
    void ZoomTreasure(int16_t slot);
    void OnMailboxClicked(int16_t index);
    void OnFoundSlotClicked(int16_t index);
    void OnZoomClicked();
    void OnKeyTyped(int16_t keyAscii);

    // Clock and game end.
    void OnClockTick();
    // Ends the game (or tidies the window between games). A game ended by its turns or its
    // clock with `checkHighScore` set is offered the high-score table.
    void EndGame(EndedBy how);
    // Ends a running game, or tidies the window between games, with no high-score offer: what
    // the menu commands that change the game's content or options do.
    void EndGameWithoutOffer();
    void RecordHighScore();

    // What the options window sets; each counts from the next game's start. A value the window
    // does not offer (kTurnChoices, kGameLengths) is ignored.
    void SetTurnsPerGame(int16_t turns);
    void SetGameLength(int16_t seconds);

    // The two content commands of the Files menu. The chooser's mode is set before the chooser
    // window is touched; once the window is open, the game in progress ends without an offer.
    // New questions read the question file in force again at once; new treasures first wait a
    // second, handling events.
    void SetChooserMode(ChooserMode mode);
    void EndGameForQuestionChoice();
    void EndGameForTreasureChoice();

    // A file picked in the chooser, by its full path and by its name without the folder. It
    // becomes the question file, with a score file named after it in the current folder, or
    // the treasure list, as the chooser's mode says; with no mode it is ignored. The choice is
    // loaded at the next game's start.
    void ChooseContentFile(const std::string& fullPath, const std::string& fileName);
    void ChooseQuestionFile(const std::string& fullPath, const std::string& fileName);
    void ChooseTreasureList(const std::string& fullPath);

    // Content loads, as the menu handlers and the game set-up call them.
    void LoadData();
    void LoadHighScores();
    void LoadTreasureList();

private:
    // `scoreFile` where the game keeps it: in the class's score folder when the school has one.
    std::string inScoreFolder(const std::string& scoreFile) const;
    void SetAsideRunningGame();
    // The record of a game that ended by its turns or its clock: into the history, then shown.
    void CloseRecord();
    // The untimed table and the timed one are two files: the one this game needs is loaded.
    void LoadHighScoresInForce();
    // The player's own turns back, and the whole question file read again for the next game.
    void EndPracticeRound();
    // The steps of BeginNewGame, in their order.
    void ClearBoard();
    void DealMailboxes();
    void DealTreasures();
    // The board on show for a few seconds, while events go on being handled.
    void ShowBoard();
    void CoverBoard();
    void StartClock();
    bool IsStillGame(int game) const;
    PictureLoader pictureLoader();

    void ApplyClassroomDefaults();

    GameWindow& window_;
    Platform& platform_;
    ClassroomSettings classroom_;
    GameState state_;
    TreasureSet treasures_;
    std::optional<Picture> settingsLogo_;
    std::optional<std::string> settingsAbout_;
    int gameNumber_ = 0;
    // The found slots handed out in this game. It runs ahead of foundCount while a zoom waits,
    // so that a treasure found during another find's zoom gets a slot of its own.
    int foundSlotsTaken_ = 0;
    // A board is on show, and whether a game end during the show has called its game off.
    bool boardOnShow_ = false;
    bool boardShowCalledOff_ = false;
    // The answers on show, by button (1 to 4 at 0 to 3); an empty one is not on show. Only
    // these can be answered: a click or key that reaches a hidden button is refused.
    ScreenAnswers answersOnShow_{};
    // Each bank record's number in the question file, moved with the questions as they are
    // drawn, so the record names a question by where the teacher wrote it.
    std::array<int, kMaxQuestions> fileNumber_{};
    int numberOnShow_ = 0;
    GameRecord record_;
    bool recordOpen_ = false;
    // A practice round runs on the bank of its questions and the turns they need; the
    // player's own choice of turns comes back at its end.
    bool practiceRound_ = false;
    bool practiceStarting_ = false;
    int16_t chosenTurns_ = kDefaultTurnsPerGame;
    // The game ending now runs without the clock; the table loaded is this file's.
    bool untimedGame_ = false;
    std::string tableLoadedFrom_;
};

} // namespace heartpost
