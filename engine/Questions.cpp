// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include "engine/GameSettings.h"
#include "engine/Numbers.h"

#include <array>
#include <string>
#include <utility>

namespace heartpost {

namespace {

// A random source that keeps landing on short entries gives up drawing after this many tries,
// and the first askable question left is taken instead.
constexpr int kMostQuestionDraws = 1000;

// The draws count bank positions from 1, as the question counters do: position p is the
// bank's record p - 1.
const QuestionRecord& AtPosition(const QuestionBank& bank, int position)
{
    return bank.at(static_cast<std::size_t>(position - 1));
}

bool IsAskable(const QuestionBank& bank, int position)
{
    const QuestionRecord& record = AtPosition(bank, position);
    return IsAskableQuestion(record.question(), record.rightAnswer());
}

// The first bank position from 1 to `last` that holds a question that can be asked, or 0.
int FirstAskable(const QuestionBank& bank, int last)
{
    for (int p = 1; p <= last; ++p)
        if (IsAskable(bank, p))
            return p;
    return 0;
}

} // namespace

void Game::NextQuestion()
{
    GameState& s = state_;
    QuestionBank& bank = s.questions;
    const int game = gameNumber_;

    // The undrawn part must lie inside the bank and hold something to ask; when only short
    // entries are left undrawn, a new pass over the whole bank begins.
    if (s.questionsLeft > s.questionCount)
        s.questionsLeft = s.questionCount;
    if (s.questionsLeft < 1 || FirstAskable(bank, s.questionsLeft) == 0) {
        if (FirstAskable(bank, s.questionCount) == 0) {
            EndGameWithoutOffer();
            if (gameNumber_ == game)
                platform_.showMessage(Message::NoQuestionToAsk{s.gameTitle, s.questionFile});
            return;
        }
        s.questionsLeft = s.questionCount;
    }

    for (int draws = 1;; ++draws) {
        int d = KeepDrawInRange(Int(s.questionsLeft * platform_.random() + 1), s.questionsLeft);
        if (draws >= kMostQuestionDraws && !IsAskable(bank, d))
            d = FirstAskable(bank, s.questionsLeft);
        s.drawnIndex = static_cast<int16_t>(d);
        // The drawn record goes to the end of the undrawn part, out of this pass's draws.
        std::swap(bank[d - 1], bank[s.questionsLeft - 1]);
        std::swap(fileNumber_[d - 1], fileNumber_[s.questionsLeft - 1]);
        s.currentQuestion = AtPosition(bank, s.questionsLeft).question();
        if (IsAskable(bank, s.questionsLeft))
            break;
    }
    for (int a = 0; a < kAnswersPerQuestion; ++a)
        s.currentAnswers[a] = AtPosition(bank, s.questionsLeft).answer(a);
    numberOnShow_ = fileNumber_[s.questionsLeft - 1];
    --s.questionsLeft;
    s.firstAttempt = true;
    DisplayQuestion();

    // The refill comes after the question is shown, so that question takes part in the next
    // pass.
    if (s.questionsLeft < 1)
        s.questionsLeft = s.questionCount;
    if (s.questionsLeft > s.questionCount)
        s.questionsLeft = s.questionCount;
}

void Game::DisplayQuestion()
{
    GameState& s = state_;
    if (s.turnsUsed >= s.turnsPerGame) {
        s.checkHighScore = true;
        EndGame(EndedBy::Turns);
        return;
    }

    ScreenAnswers shown = s.currentAnswers;
    int shuffled = 0;
    for (int i = 1; i <= kAnswersPerQuestion; ++i)
        if (!shown[i - 1].empty())
            shuffled = i;
    // Empty answers at or below the last answer given take part in the shuffle, so the missing
    // button may be any of them. Button i swaps with a button drawn from 1 to i.
    for (int i = shuffled; i >= 1; --i) {
        const int j = KeepDrawInRange(Int(i * platform_.random() + 1), i);
        std::swap(shown[i - 1], shown[j - 1]);
    }

    answersOnShow_ = shown;
    window_.showQuestion(s.currentQuestion, answersOnShow_);
    s.correctAnswer = s.currentAnswers[0];
    window_.showMessage(Message::SelectTheBestAnswer{});
}

void Game::OnAnswerClicked(int16_t index)
{
    GameState& s = state_;
    if (index < 1 || index > 4 || answersOnShow_[index - 1].empty())
        return;
    const int game = gameNumber_;
    if (s.firstAttempt) {
        ++s.turnsUsed;
        if (recordOpen_)
            record_.asked.push_back(AskedQuestion{numberOnShow_, s.currentQuestion,
                                                  s.currentAnswers, answersOnShow_[index - 1],
                                                  answersOnShow_[index - 1] == s.correctAnswer});
    }

    if (answersOnShow_[index - 1] != s.correctAnswer) {
        window_.answerJudged(index, Verdict::Wrong);
        platform_.showMessage(Message::WrongAnswer{s.correctAnswer});
        // An answer to a game replaced while the box was open has nothing more to do.
        if (gameNumber_ != game)
            return;
        s.mayOpenMailbox = false;
        s.firstAttempt = false;
    } else if (s.firstAttempt) {
        window_.answerJudged(index, Verdict::RightFirstTime);
        ++s.correctCount;
        // Set, not added: what the openings added so far is replaced.
        s.score = s.correctCount * kPointsForAllRightAnswers / s.turnsPerGame;
        window_.showScore(s.score);
        s.mayOpenMailbox = true;
        window_.showMessage(Message::OpenAMailbox{});
    } else {
        window_.answerJudged(index, Verdict::RightAgain);
        s.firstAttempt = true;
        if (s.turnsUsed >= s.turnsPerGame) {
            s.checkHighScore = true;
            EndGame(EndedBy::Turns);
            if (gameNumber_ != game)
                return;
        }
    }

    answersOnShow_ = {};
    window_.closeQuestion();

    if (!s.gameRunning)
        return;
    if (!s.firstAttempt)
        DisplayQuestion();
    else if (!s.mayOpenMailbox)
        NextQuestion();
}

} // namespace heartpost
