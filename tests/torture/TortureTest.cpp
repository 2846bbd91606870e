// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of games played by a random player who does anything at any moment, inside every
// wait too, with the game's rules checked after every event. HEARTPOST_TORTURE_GAMES sets how
// many games (300 by default); HEARTPOST_TORTURE_SEED replays one run, event by event.

#include "torture/TortureRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace heartpost::testing {
namespace {

// Enough to keep the plain test run quick; tools/check.sh asks for many more.
constexpr long kDefaultGames = 300;
// The games are shared out over this many test cases, which CTest runs side by side.
constexpr int kShards = 4;

long GamesWanted()
{
    const char* text = std::getenv("HEARTPOST_TORTURE_GAMES");
    const long games = text ? std::atol(text) : kDefaultGames;
    return games > 0 ? games : kDefaultGames;
}

class TortureShard : public ::testing::TestWithParam<int> {};

TEST_P(TortureShard, EveryRuleHoldsAfterEveryEventOfEveryGame)
{
    const int shard = GetParam();
    const long wanted = (GamesWanted() + kShards - 1) / kShards;
    long games = 0;
    long events = 0;
    long runs = 0;
    TortureStats total;
    for (uint32_t seed = static_cast<uint32_t>(shard); games < wanted; seed += kShards) {
        TortureRun run(seed, false);
        const std::string failure = run.play();
        games += run.gamesBegun();
        events += run.events();
        ++runs;
        total.eventsInsideWaits += run.stats().eventsInsideWaits;
        total.eventsInEndGamePass += run.stats().eventsInEndGamePass;
        total.deepestNesting = std::max(total.deepestNesting, run.stats().deepestNesting);
        total.messageBoxes += run.stats().messageBoxes;
        total.treasuresFound += run.stats().treasuresFound;
        total.highScoreOffers += run.stats().highScoreOffers;
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::cout << "torture shard " << shard << ": " << games << " games, " << events << " events, "
              << runs << " runs; " << total.eventsInsideWaits << " events inside waits ("
              << total.eventsInEndGamePass << " in EndGame's pass), nested " << total.deepestNesting
              << " deep; " << total.messageBoxes << " wrong-answer boxes, " << total.treasuresFound
              << " treasures found, " << total.highScoreOffers << " high scores entered\n";
    RecordProperty("games", static_cast<int>(games));
    RecordProperty("events", static_cast<int>(events));
}

INSTANTIATE_TEST_SUITE_P(Torture, TortureShard, ::testing::Range(0, kShards));

TEST(TortureReplay, PlaysTheSeedGivenInTheEnvironmentEventByEvent)
{
    const char* seed = std::getenv("HEARTPOST_TORTURE_SEED");
    if (seed == nullptr)
        GTEST_SKIP() << "set HEARTPOST_TORTURE_SEED to replay one run";
    TortureRun run(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)), true);
    const std::string failure = run.play();
    EXPECT_TRUE(failure.empty()) << failure;
}

} // namespace
} // namespace heartpost::testing
