// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "content/ChooserRules.h"
#include "content/QuestionFile.h"
#include "content/SettingsFile.h"
#include "content/TreasureListFile.h"
#include "engine/Numbers.h"
#include "scores/ScoreFile.h"

#include <filesystem>
#include <system_error>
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

std::string Game::inScoreFolder(const std::string& scoreFile) const
{
    if (!classroom_.scoreFolder)
        return scoreFile;
    return FullPath(*classroom_.scoreFolder, scoreFile);
}

// Runs on a freshly reset state, where no game is running, so SetGameLength also loads a
// high-score table at once. The score file must therefore be settled before the length. Turns or a
// length the options window does not offer are ignored by the setters.
void Game::ApplyClassroomDefaults()
{
    if (classroom_.title)
        state_.gameTitle = *classroom_.title;
    if (classroom_.quiz) {
        state_.questionFile = InQuizFolder(classroom_, *classroom_.quiz);
        state_.scoreFile = ScoreFileFor(*classroom_.quiz);
    }
    if (classroom_.pictureList)
        state_.treasureListFile = InQuizFolder(classroom_, *classroom_.pictureList);
    if (classroom_.turns)
        SetTurnsPerGame(*classroom_.turns);
    if (classroom_.gameSeconds)
        SetGameLength(*classroom_.gameSeconds);
}

void Game::StartUp()
{
    // Each layer of defaults goes over the one before: the game's own, then the school's,
    // then the play folder's settings file. A player's own remembered choice would come last.
    state_ = GameState();
    ApplyClassroomDefaults();

    const Settings settings = ReadSettings(kSettingsFile, pictureLoader());
    if (settings.gameTitle) {
        state_.gameTitle = *settings.gameTitle;
        window_.showGameTitle(state_.gameTitle);
    }
    if (settings.questionFile) {
        state_.questionFile = *settings.questionFile;
        // A question file named here displaces the school's quiz, so the score file derived from
        // that quiz's name must go too.
        state_.scoreFile = kDefaultScoreFile;
    }
    if (settings.treasureListFile)
        state_.treasureListFile = *settings.treasureListFile;
    if (settings.logo) {
        settingsLogo_ = settings.logo;
        window_.showLogo(*settings.logo);
    }
    if (settings.aboutText)
        settingsAbout_ = settings.aboutText;
    // A settings file that stopped early (a logo it could not load) names no list to load; with
    // no settings file at all, the school's list is loaded.
    std::error_code noSettingsFile;
    const bool settingsWhole =
        settings.readToEnd || !std::filesystem::exists(kSettingsFile, noSettingsFile);
    if (settingsWhole && !state_.treasureListFile.empty())
        LoadTreasureList();

    LoadData();
    // Needs the final score file name, which the settings above may have changed.
    LoadHighScores();
    // A built-in or school title reaches the window only through this call.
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
    // Zero or less still waits as one second. With a wait of 1, a clock at 10.4 gives the deadline
    // 11, and one at 10.6 gives 12, so the real wait can be half a second shorter or longer.
    const int wait = seconds > 0 ? seconds : 1;
    const double deadline = RoundHalfEven(platform_.clock()) + wait;
    // Events handled here can end or replace the game, so callers compare the game number
    // afterwards.
    while (platform_.clock() < deadline)
        platform_.handleEventsUntil(deadline);
}

void Game::LoadData()
{
    heartpost::LoadData(state_.questionFile, state_.questions, state_.questionCount);
    // Drawing questions shuffles these numbers along with the bank, so each fresh read must
    // restore 1, 2, 3 and so on.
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
    // The new number makes IsStillGame fail for whatever of the old game is still waiting.
    ++gameNumber_;
    state_.gameRunning = false;
    state_.mayOpenMailbox = false;
    state_.firstAttempt = false;
    // EndGame adds any bonus left here to the score.
    state_.timeBonus = 0;
}

bool Game::IsStillGame(int game) const
{
    // Both tests are needed: an ended game keeps its number, and a replaced one may find its
    // successor running.
    return state_.gameRunning && gameNumber_ == game;
}

PictureLoader Game::pictureLoader()
{
    // The loader captures this object, so it must not outlive it.
    return [this](const std::string& path) { return platform_.loadPicture(path); };
}

} // namespace heartpost
