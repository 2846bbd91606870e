// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "content/QuestionFile.h"
#include "scores/GameHistory.h"

// What a game leaves for learning: its record in the game history and the review, and the
// practice round of the questions the player missed.

namespace heartpost {

// Closing a game's record writes its asked and missed question numbers to the history, unless it
// was practice, and then shows the review. A practice round swaps the loaded bank for the chosen
// questions and starts a new game; ending it restores the turn count and requests a reload.
std::string Game::scoreFileNameInForce() const
{
    return untimedGame_ ? UntimedScoreFileFor(state_.scoreFile) : state_.scoreFile;
}

std::string Game::scoreFileInForce() const
{
    return inScoreFolder(scoreFileNameInForce());
}

void Game::LoadHighScoresInForce()
{
    if (!practiceRound_ && tableLoadedFrom_ != scoreFileInForce())
        LoadHighScores();
}

void Game::CloseRecord()
{
    if (!recordOpen_)
        return;
    // Cleared first, so a second call adds no duplicate history entry.
    recordOpen_ = false;
    if (!record_.practice) {
        HistoryGame played;
        played.endedAt = platform_.localDateAndTime();
        played.player = record_.playerName;
        played.quiz = state_.questionFile;
        played.score = record_.score;
        for (const AskedQuestion& question : record_.asked) {
            played.asked.push_back(question.number);
            if (!question.rightFirstTime)
                played.missed.push_back(question.number);
        }
        // Timed and untimed games share one history, named after the plain score file.
        AppendGameHistory(inScoreFolder(state_.scoreFile), played);
    }
    window_.showReview(record_);
}

void Game::EndPracticeRound()
{
    if (!practiceRound_)
        return;
    practiceRound_ = false;
    state_.turnsPerGame = chosenTurns_;
    state_.reloadQuestions = true;
}

void Game::BeginPractice(const std::vector<int>& questionNumbers)
{
    GameState& s = state_;
    // The questions as the file holds them now, in its order.
    LoadData();
    QuestionBank practice;
    std::array<int, kMaxQuestions> numbers{};
    for (const int n : questionNumbers) {
        // Numbers count from 1; those outside the loaded file are skipped.
        if (n < 1 || n > s.questionCount || practice.size() >= kMaxQuestions)
            continue;
        const QuestionRecord& record = s.questions[static_cast<std::size_t>(n - 1)];
        if (!IsAskableQuestion(record.question(), record.rightAnswer()))
            continue;
        // The size before the push is the new record's index: 7 then 3 gives numbers[0] = 7,
        // numbers[1] = 3.
        numbers[practice.size()] = n;
        practice.push_back(record);
    }
    const int count = static_cast<int>(practice.size());
    if (count == 0) {
        s.reloadQuestions = true;
        return;
    }
    // With 20 turns chosen, a 3-question round followed directly by another must still restore 20,
    // not 3.
    if (!practiceRound_)
        chosenTurns_ = s.turnsPerGame;
    s.questions = practice;
    s.questionCount = static_cast<int16_t>(count);
    fileNumber_ = numbers;
    s.turnsPerGame = static_cast<int16_t>(count);
    // A reload would replace the practice bank with the whole file.
    s.reloadQuestions = false;
    practiceRound_ = true;
    practiceStarting_ = true;
    window_.gameBegun();
    BeginNewGame();
}

} // namespace heartpost
