// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeWindow.h"
#include "fakes/TempFolder.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace heartpost::testing {

// The main window, also telling when the high-score window is opened.
class TortureWindow : public FakeWindow {
public:
    void showHighScores(const Message& caption) override
    {
        FakeWindow::showHighScores(caption);
        if (onHighScores)
            onHighScores();
    }
    std::function<void()> onHighScores;
};

// The platform, with an input box that the player answers or cancels at random.
class TorturePlatform : public FakePlatform {
public:
    std::string askText(const Message& prompt) override
    {
        questions.push_back(prompt);
        return onAsk ? onAsk() : std::string();
    }
    std::function<std::string()> onAsk;

    // Only EndGame asks for one pass over the pending events.
    void handlePendingEvents() override
    {
        ++inEndGamePass;
        FakePlatform::handlePendingEvents();
        --inEndGamePass;
    }
    int inEndGamePass = 0;
};

// What a run went through, to show that the player reached the corners it is meant to.
struct TortureStats {
    long eventsInsideWaits = 0;
    long eventsInEndGamePass = 0;
    int deepestNesting = 0;
    long messageBoxes = 0;
    long treasuresFound = 0;
    long highScoreOffers = 0;
};

// One run of the program, from start-up on, played by a random player whose every move, and
// every move of the clock, comes from one seed: clicks, keys, menu entries, ticks and jumps of
// the clock, at the top level and inside every wait the game makes. After every event the
// rules that must always hold are checked; the first one broken ends the run.
class TortureRun {
public:
    TortureRun(uint32_t seed, bool narrate);

    // Plays the run to its end. Empty when every rule held, otherwise the rule broken, with
    // the seed and the event that replay it and the events that led there.
    std::string play();

    int gamesBegun() const { return game_.gameNumber(); }
    long events() const { return eventIndex_; }
    const TortureStats& stats() const { return stats_; }

private:
    enum class Move {
        RightAnswer,
        WrongAnswer,
        Mailbox,
        MailboxLetter,
        OtherKey,
        FoundSlot,
        ZoomView,
        BeginButton,
        BeginMenu,
        GameLengthMenu,
        TurnsOption,
        LengthOption,
        CloseOptions,
        QuizMenu,
        TreasuresMenu,
        ChooseFile,
        CloseChooser,
        TickNow,
        ClockJumps,
        TimePasses,
        LongTimePasses,
    };

    void writeContent();
    Move pickMove(bool topLevel);
    void perform(Move move);
    void scriptedMove();
    void scheduleMovesInside();
    void insideModalBox(const char* box);
    std::string typedName();
    void startTimer();
    void tick();
    void highScoresShown();

    // Runs an engine handler; events that arrive while it waits are not at a quiet moment.
    void engine(const std::function<void()>& handler);
    void note(const std::string& what);
    void checkAlways();
    void checkQuietMoment();
    void checkIdleAtTheEnd();
    void require(bool holds, const std::string& rule);

    int filledFoundSlots() const;

    uint32_t seed_;
    bool narrate_;
    TempFolder folder_{true};
    TortureWindow window_;
    TorturePlatform platform_;
    Game game_;
    std::mt19937 player_;

    long eventIndex_ = 0;
    long movesMade_ = 0;
    int inEngine_ = 0;
    int scriptedDepth_ = 0;
    int modalBoxesOpen_ = 0;
    bool stopped_ = false;
    std::string failure_;
    std::deque<std::string> recent_;
    TortureStats stats_;
    int lastFilled_ = 0;

    // How often this player uses the menus and begins games afresh.
    double restlessness_ = 1.0;
    bool optionsOpen_ = false;
    bool chooserOpen_ = false;
    // High-score windows opened per game number, and the lowest turn count each game had.
    std::map<int, int> offers_;
    std::map<int, int16_t> fewestTurns_;
};

} // namespace heartpost::testing
