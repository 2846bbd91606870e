// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "engine/GameSettings.h"
#include "engine/Numbers.h"
#include "scores/ScoreFile.h"

#include <optional>
#include <string>

namespace heartpost {

namespace {

// A length changed in the options window during a game keeps that game's end time but changes
// its rate, so the bonus could outgrow the largest of any length; beyond it the final score would
// also pass the 16 bits of the high-score table.
constexpr int32_t kLargestTimeBonus = LargestTimeBonus();

} // namespace

void Game::OnClockTick()
{
    GameState& s = state_;
    if (!s.gameRunning)
        return;
    // A game without the clock counts no time down: it ends by its turns.
    if (untimedGame_) {
        s.secondsLeft = 0;
        s.timeBonus = 0;
        window_.showClock(ClockReading{0, s.turnsPerGame - s.turnsUsed, s.score, 0});
        return;
    }
    const double left = RoundHalfEven(s.endTime - platform_.clock());
    s.secondsLeft = left < 0 ? int16_t{0} : ToInt16(left);

    const int32_t bonus = s.secondsLeft * BonusPerSecond(s.gameSeconds);
    s.timeBonus = bonus > kLargestTimeBonus ? kLargestTimeBonus : bonus;
    window_.showClock(
        ClockReading{s.secondsLeft, s.turnsPerGame - s.turnsUsed, s.score, s.timeBonus});

    if (s.secondsLeft < 1) {
        s.checkHighScore = true;
        EndGame(EndedBy::Time);
    }
}

void Game::EndGame(EndedBy how)
{
    GameState& s = state_;
    const int game = gameNumber_;
    platform_.handlePendingEvents();
    // A game begun by one of those events stands; the one ending here was set aside then.
    if (gameNumber_ != game) {
        s.checkHighScore = false;
        return;
    }
    if (boardOnShow_)
        boardShowCalledOff_ = true;

    // Once only: a nested EndGame has already used the bonus up.
    s.score += s.timeBonus;
    s.timeBonus = 0;
    s.gameRunning = false;
    s.mayOpenMailbox = false;
    s.firstAttempt = false;
    answersOnShow_ = {};
    s.reloadQuestions = true;
    window_.gameEnded(how, s.score);
    if (how == EndedBy::Time)
        window_.showMessage(Message::TimeIsUp{});
    record_.score = s.score;

    // A nested EndGame has made its offer and cleared the flag, so one game gets one offer. A
    // practice round enters no table.
    if (s.checkHighScore) {
        if (!practiceRound_)
            RecordHighScore();
        s.checkHighScore = false;
    }
    // A game begun while the name was asked for has a record of its own.
    if (gameNumber_ != game)
        return;
    if (how != EndedBy::Menu)
        CloseRecord();
    EndPracticeRound();
}

void Game::EndGameWithoutOffer()
{
    state_.checkHighScore = false;
    EndGame(EndedBy::Menu);
}

void Game::RecordHighScore()
{
    GameState& s = state_;
    const AskName askName = [this](int16_t score) {
        return platform_.askText(Message::YourScoreAddsYourName{score});
    };
    const std::optional<HighScoreEntry> entered =
        EnterHighScore(s.highScoreTable, s.score, s.timeBonus, s.correctCount, askName);
    if (!entered)
        return;
    s.checkHighScore = false;
    record_.playerName = entered->name;
    // Another game may have saved to the same file since this one loaded it: the entry goes
    // into the table the file holds now, and that merged table is the one shown.
    const std::string path = scoreFileInForce();
    const ScoreSave save =
        SaveHighScores(path, *entered, s.highScoreTable, classroom_.scoreFolder.value_or(""));
    if (!save.saved) {
        // The table shown is the one the file holds, without the name that was not kept.
        platform_.showMessage(Message::ScoreNotSaved{path, save.error});
        heartpost::LoadHighScores(path, s.highScoreTable);
    }
    window_.showHighScores(Message::HighScoresOf{s.gameTitle, scoreFileNameInForce()});
}

} // namespace heartpost
