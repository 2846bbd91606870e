// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "content/QuestionFile.h"
#include "content/SettingsFile.h"
#include "content/TreasureListFile.h"
#include "engine/Numbers.h"
#include "scores/ScoreFile.h"

#include <utility>
#include <vector>

namespace heartpost {

namespace {

// The files of start-up, by their names in the current folder.
constexpr const char* kSettingsFile = "hpt.ini";

} // namespace

Game::Game(GameWindow& window, Platform& platform, TreasureSet builtInTreasures)
    : window_(window), platform_(platform), treasures_(std::move(builtInTreasures))
{
}

void Game::StartUp()
{
    state_ = GameState();

    const Settings settings = ReadSettings(kSettingsFile, pictureLoader());
    if (settings.gameTitle) {
        state_.gameTitle = *settings.gameTitle;
        window_.showGameTitle(state_.gameTitle);
    }
    if (settings.questionFile)
        state_.questionFile = *settings.questionFile;
    if (settings.treasureListFile)
        state_.treasureListFile = *settings.treasureListFile;
    if (settings.logo) {
        settingsLogo_ = settings.logo;
        window_.showLogo(*settings.logo);
    }
    if (settings.aboutText)
        settingsAbout_ = settings.aboutText;
    // A settings file that stopped early (a logo it could not load) names no list to load.
    if (settings.readToEnd && !state_.treasureListFile.empty())
        LoadTreasureList();

    LoadData();
    LoadHighScores();
    window_.showGameTitle(state_.gameTitle);
    state_.mayOpenMailbox = false;
    window_.readyToPlay();
}

void Game::OnBeginChosen()
{
    window_.gameBegun();
    BeginNewGame();
}

void Game::Pause(int16_t seconds)
{
    const int wait = seconds > 0 ? seconds : 1;
    const double deadline = RoundHalfEven(platform_.clock()) + wait;
    while (platform_.clock() < deadline)
        platform_.handleEventsUntil(deadline);
}

void Game::LoadData()
{
    heartpost::LoadData(state_.questionFile, state_.questions, state_.questionCount);
    for (int k = 0; k < kMaxQuestions; ++k)
        fileNumber_[k] = k + 1;
}

void Game::LoadHighScores()
{
    tableLoadedFrom_ = scoreFileInForce();
    heartpost::LoadHighScores(tableLoadedFrom_, state_.highScoreTable);
}

void Game::LoadTreasureList()
{
    window_.showBusy(true);
    heartpost::LoadTreasureList(
        state_.treasureListFile, treasures_, pictureLoader(),
        [this](const std::vector<std::string>& paths) { platform_.prefetchPictures(paths); });
    window_.showBusy(false);
}

void Game::SetAsideRunningGame()
{
    ++gameNumber_;
    state_.gameRunning = false;
    state_.mayOpenMailbox = false;
    state_.firstAttempt = false;
    state_.timeBonus = 0;
}

bool Game::IsStillGame(int game) const
{
    return state_.gameRunning && gameNumber_ == game;
}

PictureLoader Game::pictureLoader()
{
    return [this](const std::string& path) { return platform_.loadPicture(path); };
}

} // namespace heartpost
