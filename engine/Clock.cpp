// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "engine/GameSettings.h"
#include "engine/Numbers.h"
#include "scores/ScoreFile.h"

#include <cstring>
#include <optional>
#include <string>

namespace heartpost {

namespace {

constexpr int kSecondsPerMinute = 60;

// A length changed in the options window during a game keeps that game's end time but changes
// its rate, so the bonus could outgrow the largest of any length; beyond it the final score would
// also pass the 16 bits of the high-score table.
constexpr int32_t kLargestTimeBonus = LargestTimeBonus();

} // namespace

void Game::OnClockTick()
{
    GameState& s = state_;
    if (s.gameRunning != 1)
        return;
    const double left = RoundHalfEven(s.endTime - platform_.clock());
    s.secondsLeft = left < 0 ? int16_t{0} : ToInt16(left);

    window_.setLabelText(Label::Minutes, std::to_string(s.secondsLeft / kSecondsPerMinute));
    window_.setLabelText(Label::Seconds, std::to_string(s.secondsLeft % kSecondsPerMinute));
    window_.setLabelText(Label::Score, std::to_string(s.score));
    window_.setLabelText(Label::TurnsLeft, std::to_string(s.turnsPerGame - s.turnsUsed));
    const int32_t bonus = s.secondsLeft * BonusPerSecond(s.gameSeconds);
    s.timeBonus = bonus > kLargestTimeBonus ? kLargestTimeBonus : bonus;
    window_.setLabelText(Label::Bonus, std::to_string(s.timeBonus));

    if (s.secondsLeft < 1) {
        s.checkHighScore = 1;
        EndGame();
    }
}

void Game::EndGame()
{
    GameState& s = state_;
    const int game = gameNumber_;
    platform_.handlePendingEvents();
    // A game begun by one of those events stands; the one ending here was set aside then.
    if (gameNumber_ != game) {
        s.checkHighScore = 0;
        return;
    }
    if (boardOnShow_)
        boardShowCalledOff_ = true;

    // Once only: a nested EndGame has already used the bonus up.
    s.score += s.timeBonus;
    s.timeBonus = 0;
    window_.setLabelText(Label::Score, std::to_string(s.score));
    window_.setLabelText(Label::Bonus, "");
    s.gameRunning = 0;
    s.mayOpenMailbox = 0;
    s.firstAttempt = 0;
    window_.setAnswerFrameVisible(false);
    answerOnShow_.fill(false);
    s.reloadQuestions = 1;
    window_.setBeginVisible(true);
    window_.setExitEnabled(true);
    window_.setLabelText(Label::Minutes, "");
    window_.setLabelText(Label::Seconds, "");
    window_.setLabelText(Label::TurnsLeft, "");
    window_.setLabelText(Label::Message, "");

    // A nested EndGame has made its offer and cleared the flag, so one game gets one offer.
    if (s.checkHighScore == 1) {
        RecordHighScore();
        s.checkHighScore = 0;
    }
}

void Game::EndGameWithoutOffer()
{
    state_.checkHighScore = 0;
    EndGame();
}

void Game::RecordHighScore()
{
    GameState& s = state_;
    const AskName askName = [this](const std::string& prompt, const std::string& title) {
        return platform_.askText(prompt, title);
    };
    const std::optional<HighScoreEntry> entered =
        EnterHighScore(s.highScoreTable, s.score, s.timeBonus, s.correctCount, askName);
    if (!entered)
        return;
    s.checkHighScore = 0;
    // Another game may have saved to the same file since this one loaded it: the entry goes
    // into the table the file holds now, and that merged table is the one shown.
    const std::string path = scoreFilePath();
    const ScoreSave save =
        SaveHighScores(path, *entered, s.highScoreTable, classroom_.scoreFolder.value_or(""));
    if (!save.saved) {
        // The table shown is the one the file holds, without the name that was not kept.
        platform_.showMessage("High Score", "Your score could not be saved: " +
                                                std::string(std::strerror(save.error)) + " (" +
                                                path + ")");
        heartpost::LoadHighScores(path, s.highScoreTable);
    }
    window_.showHighScores(s.gameTitle + " Scores--" + s.scoreFile);
}

} // namespace heartpost
