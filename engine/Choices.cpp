// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "content/ChooserRules.h"
#include "engine/GameSettings.h"

// What the player chooses for the games to come: turns and length in the options window,
// another question file or treasure list in the content-file chooser.

namespace heartpost {

void Game::SetTurnsPerGame(int16_t turns)
{
    if (!IsTurnChoice(turns))
        return;
    // A practice round keeps the turns its questions need; the choice counts from the next
    // game.
    if (practiceRound_)
        chosenTurns_ = turns;
    else
        state_.turnsPerGame = turns;
}

void Game::SetGameLength(int16_t seconds)
{
    if (!IsGameLength(seconds))
        return;
    state_.gameSeconds = seconds;
    // Between games the high-score window shows the table the next game enters.
    if (!state_.gameRunning) {
        untimedGame_ = seconds == kNoTimeLimit;
        LoadHighScoresInForce();
    }
}

void Game::SetChooserMode(ChooserMode mode)
{
    state_.chooserMode = mode;
}

void Game::EndGameForQuestionChoice()
{
    state_.reloadQuestions = true;
    EndGameWithoutOffer();
    // The choice counts from the next game; until then the questions in force are read again.
    LoadData();
}

void Game::EndGameForTreasureChoice()
{
    state_.reloadQuestions = true;
    Pause(1);
    EndGameWithoutOffer();
}

void Game::ChooseContentFile(const std::string& fullPath, const std::string& fileName)
{
    switch (state_.chooserMode) {
    case ChooserMode::QuestionFile:
        ChooseQuestionFile(fullPath, fileName);
        break;
    case ChooserMode::TreasureList:
        ChooseTreasureList(fullPath);
        break;
    case ChooserMode::None:
        break;
    }
}

void Game::ChooseQuestionFile(const std::string& fullPath, const std::string& fileName)
{
    state_.questionFile = fullPath;
    state_.reloadQuestions = true;
    // A bare name: every question file keeps its scores in the current folder.
    state_.scoreFile = ScoreFileFor(fileName);
}

void Game::ChooseTreasureList(const std::string& fullPath)
{
    state_.treasureListFile = fullPath;
    state_.reloadTreasures = true;
}

} // namespace heartpost
