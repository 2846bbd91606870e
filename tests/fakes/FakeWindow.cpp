// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/FakeWindow.h"

#include <gtest/gtest.h>

namespace heartpost::testing {

namespace {

// Both bounds are inclusive. A failure is recorded without stopping the test, so the caller must
// itself skip the element when this returns false.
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
    // label() reads with at(), which throws for a missing key, so the labels need their starting
    // texts here.
    labels = {{Label::Message, ""},         {Label::Score, "0"},   {Label::Bonus, "0"},
              {Label::TurnsLeft, "0"},      {Label::Minutes, "0"}, {Label::Seconds, "0"},
              {Label::Question, "Question"}};
    // Buttons count from 1 and index the five-element arrays directly; element 0 stays unused.
    for (int i = 1; i <= 4; ++i) {
        answerTexts[i] = "Answer " + std::to_string(i);
        answerVisible[i] = true;
    }
    // The header initialises these arrays to false, while the layout starts with covers and found
    // slots on show.
    mailboxVisible.fill(true);
    foundVisible.fill(true);
}

void FakeWindow::setCaption(const std::string& text)
{
    caption = text;
}

void FakeWindow::setKeyPreview(bool on)
{
    keyPreview = on;
}

void FakeWindow::setBusyPointer(bool busy)
{
    busyPointer = busy;
    // Each call is logged, repeats included, so a test can still see that the pointer was busy
    // after it has been reset.
    busyPointerChanges.push_back(busy);
}

void FakeWindow::setLabelText(Label which, const std::string& text)
{
    labels[which] = text;
}

void FakeWindow::setQuestionVisible(bool visible)
{
    questionVisible = visible;
}

void FakeWindow::setAnswerText(int index, const std::string& text)
{
    // Index 0 would fit the array but is no button, so it is refused like 5.
    if (InRange(index, 1, 4, "answer button"))
        answerTexts[index] = text;
}

std::string FakeWindow::answerText(int index) const
{
    // A bad index yields an empty text besides the recorded failure, and the calling rules carry
    // on.
    return InRange(index, 1, 4, "answer button") ? answerTexts[index] : std::string();
}

void FakeWindow::setAnswerVisible(int index, bool visible)
{
    // Hiding a button leaves its text in place, so answerText still returns it.
    if (InRange(index, 1, 4, "answer button"))
        answerVisible[index] = visible;
}

void FakeWindow::setAnswerFrameVisible(bool visible)
{
    answerFrameVisible = visible;
}

void FakeWindow::setBeginVisible(bool visible)
{
    beginVisible = visible;
}

void FakeWindow::setExitEnabled(bool enabled)
{
    exitEnabled = enabled;
}

void FakeWindow::setMailboxPicture(int index, const Picture& picture)
{
    // Covers count from 0, unlike the answer buttons, so the last valid index is kMailboxes - 1.
    if (InRange(index, 0, kMailboxes - 1, "mailbox cover"))
        mailboxPicture[index] = picture;
}

void FakeWindow::setMailboxBorder(int index, bool border)
{
    if (InRange(index, 0, kMailboxes - 1, "mailbox cover"))
        mailboxBorder[index] = border;
}

void FakeWindow::setMailboxVisible(int index, bool visible)
{
    if (InRange(index, 0, kMailboxes - 1, "mailbox cover"))
        mailboxVisible[index] = visible;
}

void FakeWindow::setFoundPicture(int slot, const Picture& picture)
{
    if (InRange(slot, 0, kFoundSlots - 1, "found slot"))
        foundPictures[slot] = picture;
}

Picture FakeWindow::foundPicture(int slot) const
{
    // An index out of range gives a default Picture.
    return InRange(slot, 0, kFoundSlots - 1, "found slot") ? foundPictures[slot] : Picture();
}

void FakeWindow::setFoundVisible(int slot, bool visible)
{
    if (InRange(slot, 0, kFoundSlots - 1, "found slot"))
        foundVisible[slot] = visible;
}

void FakeWindow::setZoomPicture(const Picture& picture)
{
    zoomPicture = picture;
}

void FakeWindow::setZoomBorder(bool border)
{
    zoomBorder = border;
}

void FakeWindow::setZoomVisible(bool visible)
{
    zoomVisible = visible;
}

Picture FakeWindow::emptyMailboxPicture() const
{
    // The same picture on every call, named kWhite, so mailboxPictureName reveals a mailbox that
    // was given it.
    return whitePicture;
}

void FakeWindow::setLogoPicture(const Picture& picture)
{
    logoPicture = picture;
}

void FakeWindow::setTimerInterval(int milliseconds)
{
    // Only stored. FakePlatform looks at it when a tick falls due and drops the tick unless it is
    // above 0; the pace comes from runTimer.
    timerInterval = milliseconds;
}

void FakeWindow::setTimerEnabled(bool enabled)
{
    timerEnabled = enabled;
}

void FakeWindow::showHighScores(const std::string& text)
{
    highScoreCaptions.push_back(text);
}

std::string FakeWindow::mailboxPictureName(int index) const
{
    // Unlike the setters, this throws on a bad index through at().
    return PictureName(mailboxPicture.at(index));
}

std::string FakeWindow::foundPictureName(int slot) const
{
    return PictureName(foundPictures.at(slot));
}

std::vector<std::string> FakeWindow::visibleAnswers() const
{
    std::vector<std::string> shown;
    // Hidden buttons leave no gap, so a position is not a button number: with button 2 hidden, the
    // second entry is button 3.
    for (int i = 1; i <= 4; ++i)
        if (answerVisible[i])
            shown.push_back(answerTexts[i]);
    return shown;
}

int16_t FakeWindow::answerButtonWith(const std::string& text) const
{
    // The lowest button wins when texts repeat, and a hidden button with the same text is passed
    // over. As buttons start at 1, 0 is free to mean none.
    for (int16_t i = 1; i <= 4; ++i)
        if (answerVisible[i] && answerTexts[i] == text)
            return i;
    return 0;
}

} // namespace heartpost::testing
