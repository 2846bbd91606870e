// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFixture.h"

#include <cctype>

namespace heartpost::testing {
namespace {

using MailboxesTest = GameTest;

// The opening begins at 36004, when the board show of the fixture's first game ends.
constexpr double kOpened = 36004.0;

// What the window shows of a zoom at one moment, copied so that it can be checked after the call
// that ran the zoom has returned. The defaults differ from what the tests expect in at least one
// field, so a callback that did not run makes them fail.
struct ZoomOnShow {
    bool visible = false;
    bool border = false;
    std::string picture;
    bool slotVisible = true;
};

// `slot` is a place in the strip of found treasures, counted from 0 in the order of finding, not a
// mailbox number.
ZoomOnShow ZoomState(const FakeWindow& window, int slot)
{
    return {window.zoomVisible, window.zoomBorder, window.zoomPictureName(),
            window.foundVisible[slot]};
}

TEST_F(MailboxesTest, TreasureIsRevealedForASecondThenMovesToTheStripAndIsZoomedForTwo)
{
    playToOpening();
    std::string coverDuringReveal;
    ZoomOnShow duringZoom;
    // Both looks are scheduled first, because the click below returns only when reveal and zoom
    // are over. The reveal lasts from 36004 to 36005 and the zoom to 36007, so the looks fall at
    // 36004.5 and 36006.
    platform.at(kOpened + 0.5, [&] { coverDuringReveal = window.mailboxPictureName(0); });
    platform.at(kOpened + 2.0, [&] { duringZoom = ZoomState(window, 0); });

    game.OnMailboxClicked(0);

    EXPECT_EQ(coverDuringReveal, TreasureName(1));
    EXPECT_TRUE(duringZoom.visible);
    EXPECT_TRUE(duringZoom.border);
    EXPECT_EQ(duringZoom.picture, TreasureName(1));
    // The slot stays hidden while its treasure is enlarged, and is shown when the zoom ends.
    EXPECT_FALSE(duringZoom.slotVisible);

    EXPECT_DOUBLE_EQ(platform.clock(), kOpened + 3.0);
    EXPECT_FALSE(window.zoomVisible);
    EXPECT_FALSE(window.zoomBorder);
    EXPECT_EQ(window.foundPictureName(0), TreasureName(1));
    EXPECT_TRUE(window.foundVisible[0]);
    EXPECT_EQ(window.mailboxPictureName(0), "");
    EXPECT_TRUE(window.mailboxVisible[0]);
    // Zero marks a mailbox with no treasure, so opening this one again counts as opening an empty
    // one.
    EXPECT_EQ(state().mailboxTreasure[0], 0);
    EXPECT_EQ(state().foundCount, 1);
    // 150 for the right answer and 100 for the treasure.
    EXPECT_EQ(state().score, 250);
    EXPECT_EQ(window.label(Label::Score), "250");
    EXPECT_FALSE(state().mayOpenMailbox);
    EXPECT_TRUE(window.answerFrameVisible);
    EXPECT_EQ(window.message, Message(Message::SelectTheBestAnswer{}));
}

TEST_F(MailboxesTest, EmptyOrAlreadyOpenedMailboxShowsWhiteForASecondAndCostsAHundred)
{
    playToOpening();
    game.OnMailboxClicked(0);
    answerRight(); // 300

    // Mailbox 1 is empty from the start, and mailbox 0 was emptied by the click above. Both must
    // be treated alike.
    for (const int mailbox : {1, 0}) {
        SCOPED_TRACE(mailbox);
        // Read anew in each round, because the right answer at the end of a round changes the
        // score. The first round goes from 300 to 200.
        const int32_t before = state().score;
        const double openedAt = platform.clock();
        std::string coverDuringReveal;
        platform.at(openedAt + 0.5,
                    [&] { coverDuringReveal = window.mailboxPictureName(mailbox); });

        game.OnMailboxClicked(static_cast<int16_t>(mailbox));

        EXPECT_EQ(coverDuringReveal, FakeWindow::kWhite);
        // One second for the reveal and none for a zoom, since nothing was found.
        EXPECT_DOUBLE_EQ(platform.clock(), openedAt + 1.0);
        EXPECT_EQ(state().score, before - 100);
        EXPECT_EQ(window.label(Label::Score), std::to_string(before - 100));
        EXPECT_EQ(window.mailboxPictureName(mailbox), "");
        EXPECT_EQ(state().foundCount, 1);
        EXPECT_TRUE(window.answerFrameVisible);
        // Earns the opening that the next round needs; without it the click would just show the
        // question again.
        answerRight();
    }
}

// A typed key and its effect after one right answer worth 150: a treasure makes it 250, an empty
// mailbox 50, and a key that opens nothing leaves 150.
struct KeyCase {
    char key;
    int mailbox; // -1: the key opens nothing
    int32_t score;
};

// Prints the key as its code, so that a blank or a character outside ASCII can be read in a
// failure. The cast through unsigned char keeps '\xE1' at 225 where char is signed.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << "key " << static_cast<int>(static_cast<unsigned char>(c.key)) << " opens "
         << (c.mailbox < 0 ? std::string("nothing") : std::string(1, char('A' + c.mailbox)));
}

using KeyTest = GameTestWithCases<KeyCase>;

TEST_P(KeyTest, LettersAToTOpenTheirMailboxWhateverTheirCase)
{
    const KeyCase& c = GetParam();
    playToOpening();

    // Without the inner cast, '\xE1' would arrive as a negative number where char is signed.
    game.OnKeyTyped(static_cast<int16_t>(static_cast<unsigned char>(c.key)));

    EXPECT_EQ(state().score, c.score);
    if (c.mailbox < 0) {
        // A key that opens nothing must not use up the earned opening.
        EXPECT_TRUE(state().mayOpenMailbox);
        EXPECT_EQ(window.message, Message(Message::OpenAMailbox{}));
    } else {
        EXPECT_FALSE(state().mayOpenMailbox);
        EXPECT_EQ(state().mailboxTreasure[c.mailbox], 0);
    }
}

// The rows include the neighbours of the valid range: '@' comes just before 'A', and 'U' just
// after 'T'. Mailbox 19 is empty on the fixed board, hence the 50 for both forms of T.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTest,
                         ::testing::Values(KeyCase{'c', 2, 250}, KeyCase{'C', 2, 250},
                                           KeyCase{'a', 0, 250}, KeyCase{'T', 19, 50},
                                           KeyCase{'t', 19, 50}, KeyCase{'U', -1, 150},
                                           KeyCase{'u', -1, 150}, KeyCase{'5', -1, 150},
                                           KeyCase{' ', -1, 150}, KeyCase{'@', -1, 150},
                                           KeyCase{'\xE1', -1, 150}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be different. Other keys are therefore
                             // named by their code, as in code32 for the space.
                             const char key = info.param.key;
                             return std::isalnum(static_cast<unsigned char>(key))
                                        ? std::string(1, key)
                                        : "code" + std::to_string(static_cast<unsigned char>(key));
                         });

TEST_F(MailboxesTest, ClickWithoutAnEarnedOpeningShowsTheSameQuestionReshuffled)
{
    start();
    begin();
    const std::string question = state().currentQuestion;
    // Exactly four draws are supplied, enough to shuffle the four answers. Drawing a new question
    // as well would need a fifth and fail the test.
    platform.failWhenRandomRunsOut();
    platform.queueRandom({0.0, 0.0, 0.0, 0.0});

    game.OnMailboxClicked(0);

    EXPECT_EQ(state().currentQuestion, question);
    EXPECT_EQ(platform.randomLeft(), 0u);
    EXPECT_EQ(window.message, Message(Message::SelectTheBestAnswer{}));
    EXPECT_EQ(state().mailboxTreasure[0], 1);
    EXPECT_EQ(window.mailboxPictureName(0), "");
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().turnsUsed, 0);
    // The clock has not moved since the board show, so no mailbox was revealed.
    EXPECT_DOUBLE_EQ(platform.clock(), 36004.0);
}

TEST_F(MailboxesTest, ClicksAndTicksBetweenGamesChangeNothing)
{
    start();
    // With no draws queued, anything that picks a question or shuffles answers would fail here.
    platform.failWhenRandomRunsOut();
    const FakeWindow before = window;

    game.OnMailboxClicked(0);
    game.OnKeyTyped('A');
    game.OnClockTick();

    EXPECT_EQ(window.labels, before.labels);
    EXPECT_EQ(window.mailboxPicture, before.mailboxPicture);
    EXPECT_EQ(window.answerFrameVisible, before.answerFrameVisible);
    EXPECT_DOUBLE_EQ(platform.clock(), 36000.25);
}

TEST_F(MailboxesTest, FoundTreasureClickedAfterTheGameIsEnlargedForTwoSeconds)
{
    playToOpening();
    game.OnMailboxClicked(0);
    game.EndGameWithoutOffer();
    const double clickedAt = platform.clock();
    ZoomOnShow duringZoom;
    platform.at(clickedAt + 1.0, [&] { duringZoom = ZoomState(window, 0); });

    game.OnFoundSlotClicked(0);

    EXPECT_TRUE(duringZoom.visible);
    EXPECT_TRUE(duringZoom.border);
    EXPECT_EQ(duringZoom.picture, TreasureName(1));
    EXPECT_FALSE(duringZoom.slotVisible);
    // The two seconds count from the click time rounded to a whole second.
    EXPECT_DOUBLE_EQ(platform.clock(), std::round(clickedAt) + 2.0);
    EXPECT_FALSE(window.zoomVisible);
    EXPECT_FALSE(window.zoomBorder);
    EXPECT_TRUE(window.foundVisible[0]);
}

TEST_F(MailboxesTest, DismissingTheZoomOfANewFindLeavesItsSlotHiddenUntilTheZoomEnds)
{
    playToOpening();
    game.OnMailboxClicked(0);
    answerRight();
    const double openedAt = platform.clock(); // a whole second: 36007
    ZoomOnShow afterDismiss;
    // The reveal takes the first second, so 1.5 seconds after the click is half a second into the
    // zoom. Mailbox 2 is the second find and goes to slot 1.
    platform.at(openedAt + 1.5, [&] {
        game.OnZoomClicked();
        afterDismiss = ZoomState(window, 1);
    });

    game.OnMailboxClicked(2);

    EXPECT_FALSE(afterDismiss.visible);
    // The dismissal hides the picture at once, but the border stays until the zoom's own time is
    // up.
    EXPECT_TRUE(afterDismiss.border);
    EXPECT_FALSE(afterDismiss.slotVisible);
    EXPECT_TRUE(window.foundVisible[0]);
    EXPECT_TRUE(window.foundVisible[1]);
    EXPECT_FALSE(window.zoomBorder);
    EXPECT_EQ(state().foundCount, 2);
}

TEST_F(MailboxesTest, DismissingTheZoomOfAnOlderFindShowsItsSlotAtOnce)
{
    playToOpening();
    game.OnMailboxClicked(0);
    const double clickedAt = platform.clock();
    bool slotVisibleAfterDismiss = false;
    // The slot is read inside the callback because it would be visible after the zoom in any case;
    // this shows that the dismissal itself brought it back.
    platform.at(clickedAt + 0.5, [&] {
        game.OnZoomClicked();
        slotVisibleAfterDismiss = window.foundVisible[0];
    });

    game.OnFoundSlotClicked(0);

    EXPECT_TRUE(slotVisibleAfterDismiss);
    EXPECT_FALSE(window.zoomVisible);
}

TEST_F(MailboxesTest, FifteenthTreasureGoesToTheLastSlot)
{
    // Twenty questions leave enough for the fifteen turns set below.
    start(20);
    game.SetTurnsPerGame(15);
    // The fifteenth find also ends the game with a score for the table, so a name must be ready.
    platform.typedAnswers = {"Max"};
    begin();
    // Mailbox 0 and mailboxes 2 to 15 make fifteen treasures; mailbox 1 is skipped because it is
    // empty.
    std::vector<int> treasureMailboxes{0};
    for (int mailbox = 2; mailbox <= 15; ++mailbox)
        treasureMailboxes.push_back(mailbox);

    for (const int mailbox : treasureMailboxes) {
        answerRight();
        game.OnMailboxClicked(static_cast<int16_t>(mailbox));
    }

    EXPECT_EQ(state().foundCount, 15);
    for (int slot = 0; slot < kFoundSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Slots fill in the order of finding: slot 0 shows picture 1 from mailbox 0, slot 1 shows
        // 29 from mailbox 2, and slot 14 shows 16 from mailbox 15.
        EXPECT_EQ(window.foundPictureName(slot),
                  TreasureName(TreasureOnBoard(treasureMailboxes[slot])));
        EXPECT_TRUE(window.foundVisible[slot]);
    }
    EXPECT_FALSE(state().gameRunning);
}

} // namespace
} // namespace heartpost::testing
