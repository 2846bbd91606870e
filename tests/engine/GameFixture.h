// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"
#include "fakes/FakePicture.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeWindow.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace heartpost::testing {

// A draw that picks the last undrawn question and leaves an answer where it is.
inline constexpr double kLast = 0.999;

// A game in a folder of its own, on the fake window and platform. The board draws are
// scripted to zero, which gives the fixed board below; every later draw comes from a seeded
// generator unless the test scripts it.
class GameTest : public ::testing::Test {
protected:
    // Empty mailboxes of the fixed board: B, Q, R, S, T.
    static constexpr int kEmptyOnBoard[] = {1, 16, 17, 18, 19};

    GameTest() { platform.followWithSeededRandom(20240214); }

    // The treasure of mailbox `mailbox` on the fixed board: A holds picture 1, C to P hold
    // 29 down to 16.
    static int TreasureOnBoard(int mailbox) { return mailbox == 0 ? 1 : 31 - mailbox; }
    static std::string TreasureName(int number) { return "treasure " + std::to_string(number); }

    static TreasureSet BuiltInTreasures()
    {
        TreasureSet set;
        for (int n = 1; n <= kTreasurePictures; ++n)
            set.treasurePicture[n - 1] = MakeFakePicture(TreasureName(n));
        return set;
    }

    // `count` records "Question number k" with the right answer "Right k" and three wrong ones.
    static std::string Questions(int count)
    {
        std::string file;
        for (int k = 1; k <= count; ++k) {
            const std::string n = std::to_string(k);
            file += "Question number " + n + "\r\nRight " + n + "\r\nWrong " + n + " a\r\nWrong " +
                    n + " b\r\nWrong " + n + " c\r\n";
        }
        return file;
    }

    void start(int questions = 12)
    {
        folder.write("Hpt.qtn", Questions(questions));
        game.StartUp();
    }

    // Begins a game on the fixed board; `laterDraws` follow the board's draws.
    void begin(std::initializer_list<double> laterDraws = {})
    {
        platform.queueRandom(0.0, 20);
        platform.queueRandom(laterDraws);
        game.OnBeginChosen();
    }

    void answerRight() { game.OnAnswerClicked(window.answerButtonWith(state().correctAnswer)); }

    void answerWrong()
    {
        for (int16_t i = 1; i <= 4; ++i)
            if (window.answerVisible[i] && window.answerTexts[i] != state().correctAnswer) {
                game.OnAnswerClicked(i);
                return;
            }
        ADD_FAILURE() << "no wrong answer on show";
    }

    // Started, begun and answered right: the player may open a mailbox.
    void playToOpening(int questions = 12)
    {
        start(questions);
        begin();
        answerRight();
    }

    // Lets the clock tick once a second, on the whole seconds, from now on.
    void letClockRun()
    {
        platform.runTimer(
            window, [this] { game.OnClockTick(); }, std::floor(platform.clock()) + 1);
    }

    const GameState& state() const { return game.state(); }

    TempFolder folder{true};
    FakeWindow window;
    FakePlatform platform;
    Game game{window, platform, BuiltInTreasures()};
};

// The same, for a table of cases.
template <class Case>
class GameTestWithCases : public GameTest, public ::testing::WithParamInterface<Case> {
};

} // namespace heartpost::testing
