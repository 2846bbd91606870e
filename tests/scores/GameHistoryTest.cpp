// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/GameHistory.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

// Checks the game history kept beside a score file: its file name, the text form of a line,
// reading past damage, the tally per question, and appending. Played builds a game with a fixed
// time, so whole lines can be compared as text. Appending takes the score file's path and works
// out the history's path from it, while reading takes the history's own path; tests that do both
// therefore name both files in one TempFolder.
HistoryGame Played(const std::string& player, int32_t score, std::vector<int> asked,
                   std::vector<int> missed, const std::string& quiz = "Hpt.qtn")
{
    return HistoryGame{"2027-01-02 09:41:05", player, quiz, score, asked, missed};
}

// An ending of .scr in either case is replaced, while any other ending counts as part of the stem
// and is kept, so "odd.name" becomes "odd.name.history".
TEST(GameHistory, SitsBesideTheScoreFileUnderItsStem)
{
    const struct {
        const char* scoreFile;
        const char* history;
        const char* untimed;
    } cases[] = {
        {"Hpt.scr", "Hpt.history", "Hpt-untimed.scr"},
        {"/srv/class 4b/Kids.SCR", "/srv/class 4b/Kids.history", "/srv/class 4b/Kids-untimed.scr"},
        {"scores/odd.name", "scores/odd.name.history", "scores/odd.name-untimed.scr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreFile);
        EXPECT_EQ(HistoryFileFor(c.scoreFile), c.history);
        EXPECT_EQ(UntimedScoreFileFor(c.scoreFile), c.untimed);
    }
}

TEST(GameHistory, LineHoldsSixTabbedFieldsAndReadsBackAsItWasWritten)
{
    const HistoryGame game = Played("Pat", 1250, {3, 7, 12, 1}, {7});
    EXPECT_EQ(HistoryLine(game), "2027-01-02 09:41:05\tPat\tHpt.qtn\t1250\t3 7 12 1\t7");
    EXPECT_EQ(ParseHistoryLine(HistoryLine(game)), game);

    // A game with no name and nothing missed writes "-" for both.
    EXPECT_EQ(HistoryLine(Played("", 0, {2}, {})), "2027-01-02 09:41:05\t-\tHpt.qtn\t0\t2\t-");
    // A name typed with a tab or a line break cannot cut the line in two.
    EXPECT_EQ(HistoryLine(Played("Al\tex\r\nB", -5, {}, {})),
              "2027-01-02 09:41:05\tAl ex  B\tHpt.qtn\t-5\t-\t-");
}

// Only the first and last lines are whole. The others have too few fields, a score that is no
// number, and a question list with an "x" in it. Both kinds of line break are accepted, and the
// last line counts although no break ends it.
TEST(GameHistory, DamagedLinesAreSkippedAndTheRestIsRead)
{
    TempFolder folder;
    const std::string path =
        folder.write("Hpt.history", "2027-01-01 10:00:00\tAnn\tHpt.qtn\t900\t1 2\t2\r\n"
                                    "not a history line\r\n"
                                    "2027-01-01 10:05:00\tBo\tHpt.qtn\tlots\t1\t-\r\n"
                                    "2027-01-01 10:06:00\tCy\tHpt.qtn\t10\t1 x\t-\n"
                                    "2027-01-01 10:07:00\tDi\tHpt.qtn\t300\t4\t4");
    const std::vector<HistoryGame> games = ReadGameHistory(path);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].player, "Ann");
    EXPECT_EQ(games[1].player, "Di");
    EXPECT_EQ(games[1].missed, std::vector<int>{4});
}

// Quizzes are matched by file name alone, ignoring folder and case, so Bo's game counts and Cy's
// does not. Each pair is times asked, then times missed: question 2 was asked and missed by both
// Ann and Bo, giving {2, 2}, while question 3 was missed by Bo alone, giving {2, 1}.
TEST(GameHistory, TallyCountsEachQuestionOfItsOwnQuizOnly)
{
    const std::vector<HistoryGame> history = {
        Played("Ann", 900, {1, 2, 3}, {2}),
        Played("Bo", 600, {2, 3, 4}, {2, 3}, "/home/teacher/quizzes/hpt.QTN"),
        Played("Cy", 300, {1, 2}, {1, 2}, "Kids.qtn"),
    };
    const std::map<int, QuestionTally> tally = TallyByQuestion(history, "/play/Hpt.qtn");
    const std::map<int, QuestionTally> expected = {
        {1, {1, 0}}, {2, {2, 2}}, {3, {2, 1}}, {4, {1, 0}}};
    EXPECT_EQ(tally, expected);
}

TEST(GameHistory, AppendMakesTheFileAndKeepsOnlyTheNewestGames)
{
    TempFolder folder;
    const std::string scoreFile = folder.file("Hpt.scr");
    std::string old;
    // Fills the history exactly to its limit, oldest game first, so that one more game must push
    // out "old1".
    for (std::size_t n = 1; n <= kHistoryGamesKept; ++n)
        old += HistoryLine(Played("old" + std::to_string(n), 1, {1}, {})) + "\r\n";
    folder.write("Hpt.history", old);

    ASSERT_TRUE(AppendGameHistory(scoreFile, Played("new", 2, {1}, {1})));

    const std::vector<HistoryGame> games = ReadGameHistory(folder.file("Hpt.history"));
    ASSERT_EQ(games.size(), kHistoryGamesKept);
    EXPECT_EQ(games.front().player, "old2");
    EXPECT_EQ(games.back().player, "new");
    // The 19 characters of the time and a tab: the trimmed file still starts at the beginning of a
    // line.
    EXPECT_EQ(folder.read("Hpt.history").substr(0, 20), "2027-01-02 09:41:05\t");
}

// Two games of one class, on two computers, ending at the same moment: under the score file's
// lock each reads the history the other just wrote, so no game's line is lost.
TEST(GameHistory, GamesEndingAtOnceInTwoProgramsKeepEveryLine)
{
    TempFolder folder;
    const std::string scoreFile = folder.file("Hpt.scr");
    // The two programs write 120 lines together, so kHistoryGamesKept must be at least that, or
    // trimming would look like lost lines.
    constexpr int kGamesEach = 60;
    std::vector<pid_t> games;
    for (int program = 0; program < 2; ++program) {
        // Empties the output buffers before the fork, so the child does not inherit pending text
        // and print it a second time.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            bool all = true;
            // The append stands left of && so that it still runs after an earlier one has failed.
            for (int n = 0; n < kGamesEach; ++n)
                all = AppendGameHistory(
                          scoreFile, Played("p" + std::to_string(program) + "-" + std::to_string(n),
                                            n, {1, 2}, {2})) &&
                      all;
            ::_exit(all ? 0 : 1);
        }
        games.push_back(child);
    }
    // Waiting starts only after both children have been forked, so that their appends can overlap.
    for (const pid_t child : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Every game has its own player name, such as "p1-59", so a lost line leaves the set short of
    // 120.
    std::set<std::string> players;
    for (const HistoryGame& game : ReadGameHistory(folder.file("Hpt.history")))
        players.insert(game.player);
    EXPECT_EQ(players.size(), 2u * kGamesEach);
}

// A folder stands where the history should be: appending reports failure, and reading gives no
// games rather than an error.
TEST(GameHistory, HistoryThatIsNoRegularFileIsLeftAlone)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "Hpt.history");
    EXPECT_FALSE(AppendGameHistory(folder.file("Hpt.scr"), Played("Ann", 1, {1}, {})));
    EXPECT_TRUE(ReadGameHistory(folder.file("Hpt.history")).empty());
}

} // namespace
} // namespace heartpost::testing
