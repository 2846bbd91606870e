// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuestionFile.h"
#include "content/TreasureSet.h"
#include "engine/GameSettings.h"
#include "engine/GameWindow.h"
#include "scores/HighScoreTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace heartpost {

// What the content-file chooser takes a picked file for.
enum class ChooserMode { None, QuestionFile, TreasureList };

// The names a run starts with, before the settings file is read.
inline constexpr char kDefaultGameTitle[] = "Heartpost by Orlindel";
inline constexpr char kDefaultQuestionFile[] = "Hpt.qtn";
inline constexpr char kDefaultScoreFile[] = "Hpt.scr";

// The whole program's state, one instance for the run, starting on the defaults.
struct GameState {
    // A right first answer has earned an opening not yet used.
    bool mayOpenMailbox = false;
    ChooserMode chooserMode = ChooserMode::None;
    // The question file and the high scores are read again, or the treasure list, at the next
    // game's start.
    bool reloadQuestions = false;
    bool reloadTreasures = false;
    std::string gameTitle = kDefaultGameTitle;
    std::string treasureListFile;
    std::string questionFile = kDefaultQuestionFile;
    std::string scoreFile = kDefaultScoreFile;
    // The questions in force; the first questionCount of them are asked.
    QuestionBank questions;
    int16_t questionCount = 0;
    // The undrawn part of this pass over the bank: its first questionsLeft questions. The
    // draws count positions from 1; drawnIndex is the position drawn last.
    int16_t questionsLeft = 0;
    int16_t drawnIndex = 0;
    int16_t correctCount = 0;
    int16_t foundCount = 0;
    int16_t turnsUsed = 0;
    // The question on show has not been answered wrong yet.
    bool firstAttempt = false;
    int32_t score = 0;
    int32_t timeBonus = 0;
    int16_t pictureDeckTop = 0;
    // The game ending now is offered the high-score table.
    bool checkHighScore = false;
    int16_t turnsPerGame = kDefaultTurnsPerGame;
    int16_t pictureCount = kTreasurePictures;
    std::array<int16_t, kMailboxes> mailboxTreasure{};
    std::string correctAnswer;
    std::string currentQuestion;
    // The question on show's answers as the file gives them, the right one first.
    std::array<std::string, kAnswersPerQuestion> currentAnswers;
    int16_t gameSeconds = kDefaultGameSeconds;
    int16_t secondsLeft = 0;
    int32_t endTime = 0;
    bool gameRunning = false;
    HighScoreTable highScoreTable;
};

} // namespace heartpost
