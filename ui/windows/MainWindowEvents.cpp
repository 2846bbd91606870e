// SPDX-License-Identifier: GPL-3.0-or-later
// The game's events as the main window shows them: each event sets the elements it stands for.
#include "ui/windows/MainWindow.h"

#include "ui/accessibility/Narrator.h"
#include "ui/look/MainWindowLayout.h"
#include "ui/widgets/PictureBox.h"
#include "ui/words/GameText.h"
#include "ui/words/MessageWords.h"

#include <string>
#include <utility>
#include <vector>

namespace heartpost {

namespace {

// The game clock is counted once a second for the whole run.
constexpr int kClockTickMilliseconds = 1000;
constexpr int kSecondsPerMinute = 60;

QString Number(int32_t value)
{
    return QString::number(value);
}

} // namespace

std::string MainWindow::answerText(int index) const
{
    return answerBytes_.at(index);
}

Picture MainWindow::foundPicture(int slot) const
{
    return found_.at(slot)->picture();
}

void MainWindow::showGameTitle(const std::string& title)
{
    setCaption(title);
}

void MainWindow::showLogo(const Picture& logo)
{
    setLogoPicture(logo);
}

void MainWindow::readyToPlay()
{
    setTimerInterval(kClockTickMilliseconds);
}

void MainWindow::showBusy(bool busy)
{
    setBusyPointer(busy);
}

void MainWindow::showMessage(const Message& message)
{
    messageWanted_ = message;
    setLabelText(Label::Message, Worded(message).text);
}

void MainWindow::gameBegun()
{
    setBeginVisible(false);
}

void MainWindow::clearBoard()
{
    for (int slot = 0; slot < kFoundSlots; ++slot) {
        setFoundPicture(slot, emptyMailboxPicture());
        setFoundVisible(slot, false);
    }
    setAnswerFrameVisible(false);
}

void MainWindow::showBoard(const std::array<MailboxContent, kMailboxes>& board)
{
    std::vector<int> empty;
    for (int i = 0; i < kMailboxes; ++i) {
        setMailboxBorder(i, true);
        setMailboxPicture(i, board[i].value_or(emptyMailboxPicture()));
        if (!board[i])
            empty.push_back(i);
    }
    // The memory half by ear: the show's message and the letters of the empty mailboxes.
    QString news = std::exchange(boardShowNews_, QString());
    const QString emptyNews = Narrator::emptyMailboxesNews(empty);
    if (!emptyNews.isEmpty())
        news += (news.isEmpty() ? QString() : QStringLiteral(" ")) + emptyNews;
    narrator_->tell(news);
}

void MainWindow::coverBoard()
{
    for (int i = 0; i < kMailboxes; ++i) {
        setMailboxPicture(i, Picture());
        setMailboxVisible(i, true);
        setMailboxBorder(i, false);
    }
}

void MainWindow::clockStarted()
{
    setTimerEnabled(true);
    // The turns of the new game are read before the clock first draws them.
    narrator_->statusChanged(Label::TurnsLeft);
}

void MainWindow::showQuestion(const std::string& question, const ScreenAnswers& answers)
{
    setExitEnabled(false);
    // The question stands a line below the top of its label.
    setLabelText(Label::Question, QLatin1Char('\r') + DisplayText(question));
    setQuestionVisible(true);
    setAnswerFrameVisible(true);
    for (int i = 1; i <= main_window_layout::kAnswerButtons; ++i) {
        const std::string& answer = answers[i - 1];
        if (answer.empty()) {
            setAnswerVisible(i, false);
        } else {
            setAnswerText(i, answer);
            setAnswerVisible(i, true);
        }
    }
}

void MainWindow::answerJudged(int button, Verdict verdict)
{
    // Nothing on the board shows a judgement: the box with the right answer or the message
    // that follows does. A screen reader's words for it hang off this event.
    (void)button;
    (void)verdict;
    // The turn is counted now; the clock draws it at its next tick, a screen reader reads it
    // at once.
    narrator_->statusChanged(Label::TurnsLeft);
}

void MainWindow::closeQuestion()
{
    setAnswerFrameVisible(false);
    for (int i = 1; i <= main_window_layout::kAnswerButtons; ++i)
        setAnswerVisible(i, false);
    setQuestionVisible(false);
    setExitEnabled(true);
    setKeyPreview(true);
}

void MainWindow::revealMailbox(int mailbox, const MailboxContent& content)
{
    setMailboxPicture(mailbox, content.value_or(emptyMailboxPicture()));
    narrator_->tell(Narrator::mailboxNews(mailbox, content.has_value()));
}

void MainWindow::closeMailbox(int mailbox)
{
    setMailboxPicture(mailbox, Picture());
}

void MainWindow::putInFoundStrip(int slot, const Picture& treasure)
{
    setFoundPicture(slot, treasure);
    setFoundVisible(slot, true);
}

void MainWindow::enlargeFoundTreasure(int slot)
{
    setFoundVisible(slot, false);
    setZoomBorder(true);
    setZoomVisible(true);
    setZoomPicture(found_.at(slot)->picture());
}

void MainWindow::endEnlargement(std::optional<int> slotBack)
{
    setZoomVisible(false);
    setZoomBorder(false);
    if (slotBack)
        setFoundVisible(*slotBack, true);
}

void MainWindow::enlargementDismissed(const std::vector<int>& slotsShownAgain)
{
    for (const int slot : slotsShownAgain)
        setFoundVisible(slot, true);
    setZoomVisible(false);
}

void MainWindow::showScore(int32_t score)
{
    setLabelText(Label::Score, Number(score));
}

void MainWindow::showClock(const ClockReading& reading)
{
    // A game without the clock shows no time running down.
    const bool untimed = game_->record().untimed;
    setLabelText(Label::Minutes,
                 untimed ? QString() : Number(reading.secondsLeft / kSecondsPerMinute));
    setLabelText(Label::Seconds,
                 untimed ? QString() : Number(reading.secondsLeft % kSecondsPerMinute));
    setLabelText(Label::Score, Number(reading.score));
    setLabelText(Label::TurnsLeft, Number(reading.turnsLeft));
    setLabelText(Label::Bonus, Number(reading.timeBonus));
}

void MainWindow::gameEnded(EndedBy how, int32_t score)
{
    // The board looks the same however the game ended; only what a screen reader is told of
    // the end differs: a clock that ran out is said with the score, and the message line that
    // says it afterwards is not told again.
    // A game ended by its turns, its clock or a menu is news; the window tidied between games
    // is not.
    const bool news = gameUnderWay_;
    setLabelText(Label::Score, Number(score));
    setLabelText(Label::Bonus, QString());
    setAnswerFrameVisible(false);
    setBeginVisible(true);
    setExitEnabled(true);
    setLabelText(Label::Minutes, QString());
    setLabelText(Label::Seconds, QString());
    setLabelText(Label::TurnsLeft, QString());
    showMessage(Message::Nothing{});
    gameUnderWay_ = false;
    if (news)
        narrator_->tell(how == EndedBy::Time ? Narrator::timeUpNews(score)
                                             : Narrator::gameOverNews(score));
}

} // namespace heartpost
