// SPDX-License-Identifier: GPL-3.0-or-later
// A school's settings at a game's start, and a score that a class's score folder cannot keep.

#include "engine/GameFixture.h"
#include "scores/ScoreFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace heartpost::testing {
namespace {

// Checks how a school's settings combine with the game's own defaults and with the play folder's
// hpt.ini, and where the scores of a class end up. UseClassroom() has to come before StartUp(),
// which applies the settings. The score tests then play a full game through playQualifyingGame()
// and compare the table in memory with the file on disk.
class ClassroomTest : public GameTest {
protected:
    // Five right answers and five treasures: a score that enters the table.
    void playQualifyingGame(const std::string& name)
    {
        // Five treasure mailboxes use up five turns, so the last click ends the game and takes the
        // queued name. No tick sets a bonus, which leaves 1500 for the answers and 100 for the
        // last treasure.
        game.SetTurnsPerGame(5);
        platform.typedAnswers = {name};
        begin();
        for (const int16_t mailbox : {0, 2, 3, 4, 5}) {
            answerRight();
            game.OnMailboxClicked(mailbox);
        }
    }

    // Searches the table in memory, not the file, for an exact match.
    bool tableHolds(const std::string& name) const
    {
        for (const std::string& held : state().highScoreTable.highScoreNames)
            if (held == name)
                return true;
        return false;
    }
};

TEST_F(ClassroomTest, TheSchoolsDefaultsStartTheRunAndThePlayFoldersSettingsGoOverThem)
{
    TempFolder quizzes;
    quizzes.write("Animals.qtn", Questions(12));
    ClassroomSettings classroom;
    classroom.quizFolder = quizzes.path().string();
    classroom.quiz = "Animals.qtn";
    classroom.title = "Class 4b";
    classroom.turns = 15;
    classroom.gameSeconds = 300;
    game.UseClassroom(classroom);

    game.StartUp();
    EXPECT_EQ(state().gameTitle, "Class 4b");
    EXPECT_EQ(state().questionFile, quizzes.file("Animals.qtn"));
    EXPECT_EQ(state().questionCount, 12);
    // The score file is named after the school's quiz but lies in the current folder, since no
    // score folder was given.
    EXPECT_EQ(state().scoreFile, "Animals.scr");
    EXPECT_EQ(state().turnsPerGame, 15);
    EXPECT_EQ(state().gameSeconds, 300);
    EXPECT_TRUE(std::filesystem::exists("Animals.scr"));

    folder.write("Mine.qtn", Questions(6));
    // The file names a title and a quiz but no turns, so the second start-up should still take 15
    // turns from the school.
    folder.write("hpt.ini", "gametitle: My own\r\nquiz: Mine.qtn\r\n");
    game.StartUp();
    EXPECT_EQ(state().gameTitle, "My own");
    EXPECT_EQ(state().questionFile, "Mine.qtn");
    // A quiz named in hpt.ini does not rename the score file as the school's quiz does; it goes
    // back to the standard name.
    EXPECT_EQ(state().scoreFile, "Hpt.scr");
    EXPECT_EQ(state().turnsPerGame, 15);
}

TEST_F(ClassroomTest, LengthsAndTurnsTheOptionsWindowDoesNotOfferAreLeftAtTheGamesOwn)
{
    ClassroomSettings classroom;
    classroom.turns = 7;
    classroom.gameSeconds = 120;
    game.UseClassroom(classroom);
    start();
    EXPECT_EQ(state().turnsPerGame, 10);
    EXPECT_EQ(state().gameSeconds, 180);
}

TEST_F(ClassroomTest, ScoresAreKeptInTheClassesScoreFolder)
{
    TempFolder scores;
    ClassroomSettings classroom;
    classroom.scoreFolder = scores.path().string();
    game.UseClassroom(classroom);
    start();
    // Start-up must not leave a score file in the play folder once the class has its own.
    EXPECT_FALSE(std::filesystem::exists("Hpt.scr"));

    playQualifyingGame("Ann");

    EXPECT_TRUE(platform.messages.empty());
    // A fresh table filled from disk shows that the name was written and not just held in memory.
    HighScoreTable saved;
    LoadHighScores(scores.file("Hpt.scr"), saved);
    EXPECT_EQ(saved.highScoreNames[0], "Ann");
    EXPECT_EQ(window.highScoreCaptions,
              (std::vector<Message>{Message::HighScoresOf{"Heartpost by Orlindel", "Hpt.scr"}}));
}

TEST_F(ClassroomTest, AScoreThatCannotBeSavedIsSaidAndTheTableShownIsTheFilesOwn)
{
    // The name was once shown in the table although no file held it.
    ClassroomSettings classroom;
    // The folder is not created, so opening a file in it fails with ENOENT.
    const std::string gone = folder.file("no such folder");
    classroom.scoreFolder = gone;
    game.UseClassroom(classroom);
    start();

    playQualifyingGame("Ann");

    // One message in all, so start-up said nothing about the missing folder. The check must stop
    // the test here, because the next line reads the first message.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], Message(Message::ScoreNotSaved{gone + "/Hpt.scr", ENOENT}));
    EXPECT_FALSE(tableHolds("Ann"));
    EXPECT_EQ(state().highScoreTable.highScores[0], 0);
    // The table is still shown once after the failed save, without the new name.
    EXPECT_EQ(window.highScoreCaptions.size(), 1u);
}

} // namespace
} // namespace heartpost::testing
