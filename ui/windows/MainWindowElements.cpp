// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's elements as the game events set them: captions, label texts, the answer
// buttons, the mailbox covers, the found strip, the zoom and the clock's timer.
#include "ui/accessibility/Accessibility.h"
#include "ui/accessibility/Narrator.h"
#include "ui/look/AnswerPanelFit.h"
#include "ui/look/MainWindowLayout.h"
#include "ui/look/StatusNumberGap.h"
#include "ui/look/WindowLook.h"
#include "ui/look/ZoomControl.h"
#include "ui/pictures/BuiltInArt.h"
#include "ui/pictures/QtPicture.h"
#include "ui/platform/QtPlatform.h"
#include "ui/widgets/DraggableFrame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/words/GameText.h"
#include "ui/words/MessageWords.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace heartpost {
using namespace main_window_layout;

void MainWindow::setCaption(const std::string& caption)
{
    setWindowTitle(DisplayText(caption));
    // The logo stands for the game's title.
    logo_->setAccessibleName(windowTitle());
}

void MainWindow::setKeyPreview(bool on)
{
    keyPreview_ = on;
}

void MainWindow::setBusyPointer(bool busy)
{
    busyWanted_ = busy;
    showPointer();
}

void MainWindow::showPointer()
{
    // Until the window is first on the screen nobody sees its pointer, and making the busy one
    // (the desktop's cursor theme read from disk) would hold up the first frame: it is set as
    // soon as that frame is drawn.
    if (!onScreen_)
        return;
    if (picturesLoading_ || busyWanted_)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::setLabelText(Label label, const QString& text)
{
    if (label == Label::Question) {
        fitQuestion(WithLineBreaks(text));
        questionUntold_ = true;
        return;
    }
    // The clock sets every label each second; only a text that changes is drawn again.
    QLabel* shown = labels_[static_cast<int>(label)];
    const QString display = WithLineBreaks(text);
    // The loading of the pictures holds the message line; the message comes back after it.
    if (label == Label::Message && picturesLoading_)
        return;
    if (shown->text() != display) {
        shown->setText(display);
        if (label != Label::Message)
            narrator_->statusChanged(label);
    }
    if (label == Label::Message)
        tellMessage(display);
}

void MainWindow::tellMessage(const QString& display)
{
    // The clock's end is told with the game's score, as the game ends.
    if (display.isEmpty() || messageWanted_.is<Message::TimeIsUp>())
        return;
    // The show's message waits for the board, to be told with the mailboxes left empty.
    if (messageWanted_.is<Message::MakeNoteOfTheLocations>()) {
        boardShowNews_ = display;
        return;
    }
    // With a question just put up, the question and its answers are told with the message.
    if (questionUntold_ && firstShownAnswer()) {
        questionUntold_ = false;
        std::array<QString, kAnswerButtons> answers;
        for (int i = 1; i <= kAnswerButtons; ++i)
            if (answers_[i]->isVisibleTo(this))
                answers[i - 1] = DisplayText(answerBytes_[i]);
        narrator_->tell(
            display + QLatin1Char(' ') +
            Narrator::questionNews(labels_[static_cast<int>(Label::Question)]->text(), answers));
        return;
    }
    narrator_->tell(display);
}

void MainWindow::describeMailbox(int index)
{
    const Picture& shown = mailboxes_.at(index)->picture();
    Narrator::MailboxLook look = Narrator::MailboxLook::Covered;
    if (!shown.isNone())
        look = emptyHolder_ && shown == emptyHolder_->picture() ? Narrator::MailboxLook::Empty
                                                                : Narrator::MailboxLook::Treasure;
    const QString state = Narrator::mailboxState(look);
    if (mailboxes_[index]->accessibleDescription() != state)
        mailboxes_[index]->setAccessibleDescription(state);
}

void MainWindow::fitQuestion(QString text)
{
    questionText_ = text;
    QLabel* question = labels_[static_cast<int>(Label::Question)];
    QuestionLayout layout = FitQuestion(std::move(text), question->size());
    question->setFont(layout.font);
    question->setText(layout.text);
}

void MainWindow::setQuestionVisible(bool visible)
{
    labels_[static_cast<int>(Label::Question)]->setVisible(visible);
}

void MainWindow::setAnswerText(int index, const std::string& text)
{
    // The rules judge an answer by the exact bytes it was given, so keep them.
    answerBytes_.at(index) = text;
    answers_.at(index)->setText(LiteralForButton(DisplayText(text)));
    // Named with the digit that presses it.
    answers_[index]->setAccessibleName(Narrator::answerName(index, DisplayText(text)));
}

void MainWindow::setAnswerVisible(int index, bool visible)
{
    QPushButton* answer = answers_.at(index);
    if (!visible)
        moveFocusOff(answer);
    answer->setVisible(visible);
    if (visible)
        focusFirstAnswer();
}

void MainWindow::setAnswerFrameVisible(bool visible)
{
    if (!visible)
        moveFocusOff(answerFrame_);
    answerFrame_->setVisible(visible);
    if (visible)
        focusFirstAnswer();
}

void MainWindow::setBeginVisible(bool visible)
{
    beginWanted_ = visible;
    if (picturesLoading_)
        return;
    if (!visible)
        moveFocusOff(beginButton_);
    beginButton_->setVisible(visible);
    if (!visible)
        gameUnderWay_ = true;
    // Between games the begin button is what the player wants next.
    if (visible && !firstShownAnswer())
        beginButton_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setExitEnabled(bool enabled)
{
    if (!enabled)
        moveFocusOff(exitButton_);
    exitButton_->setEnabled(enabled);
}

void MainWindow::setMailboxPicture(int index, const Picture& picture)
{
    mailboxes_.at(index)->setPicture(picture);
    describeMailbox(index);
}

void MainWindow::setMailboxBorder(int index, bool border)
{
    mailboxes_.at(index)->setBorder(border);
}

void MainWindow::setMailboxVisible(int index, bool visible)
{
    mailboxes_.at(index)->setVisible(visible);
}

void MainWindow::setFoundPicture(int slot, const Picture& picture)
{
    PictureBox* shown = found_.at(slot);
    // A found treasure is enlarged from the keyboard too: Tab to it, then Space. A slot with
    // nothing found in it yet is passed over.
    const bool treasure = !picture.isNone() && picture != emptyHolder_->picture();
    if (!treasure) {
        moveFocusOff(shown);
        // A new game's strip: what was enlarged in the last one gives nothing back.
        if (foundSlotToRefocus_ == shown)
            foundSlotToRefocus_ = nullptr;
    }
    shown->setKeyboardClickable(treasure);
    shown->setPicture(picture);
}

void MainWindow::setFoundVisible(int slot, bool visible)
{
    PictureBox* shown = found_.at(slot);
    if (!visible) {
        // A treasure enlarged from the keyboard gives the keyboard back when it is shown in
        // the strip again, unless something else has taken it meanwhile.
        const bool hadFocus = focusWidget() == shown;
        moveFocusOff(shown);
        if (hadFocus) {
            foundSlotToRefocus_ = shown;
            focusWhileEnlarged_ = focusWidget();
        }
    }
    shown->setVisible(visible);
    if (visible && foundSlotToRefocus_ == shown) {
        foundSlotToRefocus_ = nullptr;
        if (focusWidget() == focusWhileEnlarged_ && shown->focusPolicy() != Qt::NoFocus)
            shown->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::setZoomPicture(const Picture& picture)
{
    zoom_->setPicture(picture);
}

void MainWindow::setZoomBorder(bool border)
{
    zoom_->setBorder(border);
}

void MainWindow::setZoomVisible(bool visible)
{
    zoom_->setVisible(visible);
}

Picture MainWindow::emptyMailboxPicture() const
{
    return emptyHolder_->picture();
}

void MainWindow::setLogoPicture(const Picture& picture)
{
    logo_->setPicture(picture);
}

void MainWindow::setTimerInterval(int milliseconds)
{
    timerInterval_ = milliseconds;
    applyTimer();
}

void MainWindow::setTimerEnabled(bool enabled)
{
    timerEnabled_ = enabled;
    applyTimer();
}

void MainWindow::applyTimer()
{
    // A timer without an interval does not tick, enabled or not.
    if (!timerEnabled_ || timerInterval_ <= 0 || ended()) {
        clockTimer_.stop();
        return;
    }
    const int interval =
        std::max(1, static_cast<int>(std::lround(timerInterval_ / platform_.timeScale())));
    if (!clockTimer_.isActive() || clockTimer_.interval() != interval)
        clockTimer_.start(interval);
}

} // namespace heartpost
