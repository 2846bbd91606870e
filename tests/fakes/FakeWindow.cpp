// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/FakeWindow.h"

#include <gtest/gtest.h>

namespace heartpost {

// Turns the window events of the rules into plain fields that a test can read, and prints messages
// readably when a check fails. Board, question, zoom and clock events overwrite the current state,
// while verdicts, ends, busy changes, high score captions and reviews are appended, so their order
// survives. The events that take a button, mailbox or slot number check it with InRange before
// they write. Pictures are told apart by name: a covered mailbox holds no picture, an opened empty
// one holds the white picture.
void PrintTo(const Message& message, std::ostream* out)
{
    // One overload for each kind of message, since std::visit does not compile while a kind has
    // none.
    struct Printer {
        std::ostream& out;
        void operator()(const Message::Nothing&) { out << "Nothing"; }
        void operator()(const Message::MakeNoteOfTheLocations&) { out << "MakeNoteOfTheLocations"; }
        void operator()(const Message::SelectTheBestAnswer&) { out << "SelectTheBestAnswer"; }
        void operator()(const Message::OpenAMailbox&) { out << "OpenAMailbox"; }
        void operator()(const Message::WrongAnswer& m)
        {
            out << "WrongAnswer{\"" << m.correctAnswer << "\"}";
        }
        void operator()(const Message::TimeIsUp&) { out << "TimeIsUp"; }
        void operator()(const Message::NoQuestionToAsk& m)
        {
            out << "NoQuestionToAsk{\"" << m.gameTitle << "\", \"" << m.questionFile << "\"}";
        }
        void operator()(const Message::YourScoreAddsYourName& m)
        {
            out << "YourScoreAddsYourName{" << m.score << "}";
        }
        void operator()(const Message::HighScoresOf& m)
        {
            out << "HighScoresOf{\"" << m.gameTitle << "\", \"" << m.scoreFile << "\"}";
        }
        void operator()(const Message::ScoreNotSaved& m)
        {
            out << "ScoreNotSaved{\"" << m.scoreFile << "\", " << m.error << "}";
        }
    };
    std::visit(Printer{*out}, message.what);
}

} // namespace heartpost

namespace heartpost::testing {

namespace {

// Both ends are included. ADD_FAILURE marks the test as failed but does not stop it, so the caller
// must skip its write when this returns false, or it would write outside the array.
bool InRange(int index, int first, int last, const char* element)
{
    if (index >= first && index <= last)
        return true;
    ADD_FAILURE() << element << "(" << index << ") does not exist";
    return false;
}

} // namespace

FakeWindow::FakeWindow()
{
    // The message line has no entry here, as it is kept as a Message in its own field.
    labels = {{Label::Score, "0"},   {Label::Bonus, "0"},   {Label::TurnsLeft, "0"},
              {Label::Minutes, "0"}, {Label::Seconds, "0"}, {Label::Question, "Question"}};
    // Buttons count from 1, so element 0 of both arrays stays unused and a button's number is its
    // index.
    for (int i = 1; i <= 4; ++i) {
        answerTexts[i] = "Answer " + std::to_string(i);
        answerVisible[i] = true;
    }
    mailboxVisible.fill(true);
    foundVisible.fill(true);
}

void FakeWindow::showGameTitle(const std::string& title)
{
    caption = title;
}

void FakeWindow::showLogo(const Picture& logo)
{
    logoPicture = logo;
}

void FakeWindow::readyToPlay()
{
    // The timer is enabled from the start but has an interval of 0, and FakePlatform delivers
    // ticks only when both are set. This is what lets the first tick through.
    timerInterval = kTimerMilliseconds;
}

void FakeWindow::showBusy(bool busy)
{
    busyPointer = busy;
    // The list keeps a busy pointer that was shown and taken away within one call, which the flag
    // alone would lose.
    busyPointerChanges.push_back(busy);
}

void FakeWindow::showMessage(const Message& shown)
{
    message = shown;
}

void FakeWindow::gameBegun()
{
    beginVisible = false;
}

void FakeWindow::clearBoard()
{
    for (int slot = 0; slot < kFoundSlots; ++slot) {
        // White and hidden, not without a picture: after this foundPictureName gives the white
        // picture's name, not an empty one.
        foundPictures[slot] = whitePicture;
        foundVisible[slot] = false;
    }
    answerFrameVisible = false;
}

void FakeWindow::showBoard(const std::array<MailboxContent, kMailboxes>& board)
{
    for (int i = 0; i < kMailboxes; ++i) {
        mailboxBorder[i] = true;
        // A mailbox without content gets the white picture, so a test can tell it from a covered
        // one, whose picture name is empty.
        mailboxPicture[i] = board[i].value_or(whitePicture);
    }
}

void FakeWindow::coverBoard()
{
    for (int i = 0; i < kMailboxes; ++i) {
        mailboxPicture[i] = Picture();
        mailboxVisible[i] = true;
        mailboxBorder[i] = false;
    }
}

void FakeWindow::clockStarted()
{
    timerEnabled = true;
}

void FakeWindow::showQuestion(const std::string& question, const ScreenAnswers& answers)
{
    exitEnabled = false;
    labels[Label::Question] = question;
    questionVisible = true;
    answerFrameVisible = true;
    for (int i = 1; i <= 4; ++i) {
        const std::string& answer = answers[i - 1];
        // An empty answer hides its button but leaves the old text in place. With "Yes", "No" and
        // two empty answers, buttons 3 and 4 keep their earlier texts, so a text counts only while
        // its button is visible.
        answerVisible[i] = !answer.empty();
        if (!answer.empty())
            answerTexts[i] = answer;
    }
}

void FakeWindow::answerJudged(int button, Verdict verdict)
{
    if (InRange(button, 1, 4, "answer button"))
        judged.emplace_back(button, verdict);
}

void FakeWindow::closeQuestion()
{
    answerFrameVisible = false;
    // The texts stay, but with all four hidden visibleAnswers returns an empty list and
    // answerButtonWith returns 0.
    for (int i = 1; i <= 4; ++i)
        answerVisible[i] = false;
    questionVisible = false;
    exitEnabled = true;
    keyPreview = true;
}

void FakeWindow::revealMailbox(int mailbox, const MailboxContent& content)
{
    if (InRange(mailbox, 0, kMailboxes - 1, "mailbox cover"))
        mailboxPicture[mailbox] = content.value_or(whitePicture);
}

void FakeWindow::closeMailbox(int mailbox)
{
    if (InRange(mailbox, 0, kMailboxes - 1, "mailbox cover"))
        mailboxPicture[mailbox] = Picture();
}

void FakeWindow::putInFoundStrip(int slot, const Picture& treasure)
{
    if (!InRange(slot, 0, kFoundSlots - 1, "found slot"))
        return;
    foundPictures[slot] = treasure;
    foundVisible[slot] = true;
}

void FakeWindow::enlargeFoundTreasure(int slot)
{
    if (!InRange(slot, 0, kFoundSlots - 1, "found slot"))
        return;
    // The slot is only hidden and keeps its picture, so ending the enlargement has just to make it
    // visible again.
    foundVisible[slot] = false;
    zoomBorder = true;
    zoomVisible = true;
    zoomPicture = foundPictures[slot];
}

void FakeWindow::endEnlargement(std::optional<int> slotBack)
{
    zoomVisible = false;
    zoomBorder = false;
    // Without a slot to return to, the treasure stays hidden in the strip and no range check is
    // made.
    if (slotBack && InRange(*slotBack, 0, kFoundSlots - 1, "found slot"))
        foundVisible[*slotBack] = true;
}

void FakeWindow::enlargementDismissed(const std::vector<int>& slotsShownAgain)
{
    // Several slots can come back at once, and a wrong one fails the test without keeping the
    // others from being shown. The zoom border is left as it was, unlike in endEnlargement.
    for (const int slot : slotsShownAgain)
        if (InRange(slot, 0, kFoundSlots - 1, "found slot"))
            foundVisible[slot] = true;
    zoomVisible = false;
}

void FakeWindow::showScore(int32_t score)
{
    labels[Label::Score] = std::to_string(score);
}

void FakeWindow::showClock(const ClockReading& reading)
{
    // Whole minutes and the rest, without a leading zero: 125 seconds left shows as "2" and "5".
    labels[Label::Minutes] = std::to_string(reading.secondsLeft / 60);
    labels[Label::Seconds] = std::to_string(reading.secondsLeft % 60);
    labels[Label::Score] = std::to_string(reading.score);
    labels[Label::TurnsLeft] = std::to_string(reading.turnsLeft);
    labels[Label::Bonus] = std::to_string(reading.timeBonus);
}

void FakeWindow::gameEnded(EndedBy how, int32_t score)
{
    ends.emplace_back(how, score);
    labels[Label::Score] = std::to_string(score);
    // The final score stays readable while the other status values go blank, not back to the "0"
    // they had at the start.
    labels[Label::Bonus] = "";
    answerFrameVisible = false;
    beginVisible = true;
    exitEnabled = true;
    labels[Label::Minutes] = "";
    labels[Label::Seconds] = "";
    labels[Label::TurnsLeft] = "";
    message = Message::Nothing{};
}

void FakeWindow::showHighScores(const Message& caption)
{
    highScoreCaptions.push_back(caption);
}

void FakeWindow::showReview(const GameRecord& record)
{
    reviews.push_back(record);
}

std::string FakeWindow::mailboxPictureName(int index) const
{
    // An index outside the array throws std::out_of_range here, as a wrong index comes from the
    // test itself and not from the rules.
    return PictureName(mailboxPicture.at(index));
}

std::string FakeWindow::foundPictureName(int slot) const
{
    return PictureName(foundPictures.at(slot));
}

std::vector<std::string> FakeWindow::visibleAnswers() const
{
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i)
        if (answerVisible[i])
            shown.push_back(answerTexts[i]);
    return shown;
}

int16_t FakeWindow::answerButtonWith(const std::string& text) const
{
    // When two visible buttons have the same text, the lower number is returned. 0 can mean no
    // match because no button has that number.
    for (int16_t i = 1; i <= 4; ++i)
        if (answerVisible[i] && answerTexts[i] == text)
            return i;
    return 0;
}

} // namespace heartpost::testing
