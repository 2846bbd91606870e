// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/MainWindow.h"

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

namespace {

// The client area: white, with the board picture at its top left, drawn for its size on
// this screen.
class BoardView : public QWidget {
public:
    BoardView(Picture board, QWidget* parent) : QWidget(parent), board_(std::move(board))
    {
        setAutoFillBackground(false);
    }
    QSize sizeHint() const override { return Pixels(kClientArea).size(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kClientBackground);
        const QRect place = Pixels(kBoardPicture);
        const double ratio = PaintedDeviceRatio(painter);
        const QPixmap board = PixmapForView(board_, DevicePixels(place.size(), ratio));
        if (!board.isNull())
            DrawInto(painter, QRectF(place), board, ratio);
        // The keyboard rests here between a right answer and the opening of a mailbox: the
        // ring says the letters are heard.
        if (hasFocus())
            DrawFocusRing(painter, rect());
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    Picture board_;
};

} // namespace

// What lies below the menu bar: the game's white, with the client area at its top left, or
// centred on it when the window fills the screen.
class ClientGround : public QWidget {
public:
    explicit ClientGround(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ClientGround"));
        // Only a ground: a screen reader passes through it to the board.
        SetAccessibleRole(*this, QAccessible::Pane);
        SetColours(*this, QPalette::Window, kClientBackground, Qt::black);
        setAutoFillBackground(true);
    }

    void setClientArea(QWidget* client) { client_ = client; }
    void setCentred(bool centred)
    {
        centred_ = centred;
        placeClientArea();
    }
    void placeClientArea()
    {
        if (!client_)
            return;
        const QSize size = Pixels(kClientArea).size();
        const QPoint corner =
            centred_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                     : QPoint(0, 0);
        client_->setGeometry(QRect(corner, size));
    }
    QSize sizeHint() const override { return Pixels(kClientArea).size(); }

protected:
    void resizeEvent(QResizeEvent*) override { placeClientArea(); }

private:
    QWidget* client_ = nullptr;
    bool centred_ = false;
};

namespace {

void EndProcessNow()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void CloseIfOpen(QWidget* window)
{
    if (window)
        window->close();
}

} // namespace

MainWindow::MainWindow(QtPlatform& platform, EndProcess endProcess)
    : platform_(platform), endProcess_(endProcess ? std::move(endProcess) : EndProcessNow)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(GameIcon());
    // The layout is built at the factor the player chose last; full screen waits for the show.
    zoomControl_ =
        new ZoomControl(*this, {[this](double previous) { zoomEverythingElse(previous); },
                                [this](bool centred) { ground_->setCentred(centred); },
                                [this] { return ended(); }});
    ground_ = new ClientGround(this);
    setCentralWidget(ground_);
    const Picture board = BuiltInBoardPicture(platform_);
    board_ = new BoardView(board, ground_);
    board_->setObjectName(QStringLiteral("ClientArea"));
    ground_->setClientArea(board_);
    ground_->placeClientArea();
    // Where the keyboard rests while no control on show is right for the moment: letters
    // reach the board from here, and Space or Enter press nothing.
    board_->setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*board_, QAccessible::Pane);
    board_->setAccessibleName(tr("Board"));
    buildBoard();
    // The board and the logo are the slowest part of the first paint: they are drawn for their
    // views on a thread of their own while the rest of the window is built.
    const double ratio = devicePixelRatioF();
    DrawAhead({{board, DevicePixels(QSizeF(Pixels(kBoardPicture).size()), ratio)},
               {logo_->picture(), logo_->pictureDeviceSize(logo_->hasBorder(), ratio)}});
    buildAnswerPanel();
    buildStatusBar();
    buildMenus();
    OpenMenusOnF10(*this);
    zoomControl_->scaleMenus();
    menuBar()->ensurePolished();
    const QSize client = Pixels(kClientArea).size();
    resize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
    zoomControl_->settle();
    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (!ended())
            game_->OnClockTick();
    });

    platform_.setDialogOwner(this);
    platform_.setPicturesLoadingView([this](bool loading) { showPicturesLoading(loading); });
    game_ = std::make_unique<Game>(*this, platform_, BuiltInTreasures(platform_));
}

MainWindow::~MainWindow()
{
    platform_.setPicturesLoadingView({});
}

void MainWindow::StartUp()
{
    game_->StartUp();
    applyRememberedChoices();
    // The first thing a player does is begin a game.
    beginButton_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showPicturesLoading(bool loading)
{
    if (loading == picturesLoading_)
        return;
    QLabel* message = labels_[static_cast<int>(Label::Message)];
    if (loading) {
        moveFocusOff(beginButton_);
        beginButton_->setVisible(false);
        picturesLoading_ = true;
        message->setText(tr(texts::kPicturesLoading));
        narrator_->tell(message->text());
        showPointer();
        return;
    }
    picturesLoading_ = false;
    setBeginVisible(beginWanted_);
    showMessage(messageWanted_);
    showPointer();
}

void MainWindow::showAsChosen()
{
    zoomControl_->showAsChosen();
}

void MainWindow::OnZoomChosen(double factor)
{
    zoomControl_->OnZoomChosen(factor);
}

void MainWindow::OnFitToScreenChosen()
{
    zoomControl_->OnFitToScreenChosen();
}

void MainWindow::OnFullScreenChosen()
{
    zoomControl_->OnFullScreenChosen();
}

void MainWindow::OnLeaveFullScreenChosen()
{
    zoomControl_->OnLeaveFullScreenChosen();
}

void MainWindow::keepNumberGaps()
{
    for (const NumberBeforeCaption& pair : kNumbersBeforeCaptions) {
        auto* number = statusFrame_->findChild<QLabel*>(QString::fromLatin1(pair.number));
        auto* caption = statusFrame_->findChild<QLabel*>(QString::fromLatin1(pair.caption));
        if (number && caption)
            KeepNumberBeforeCaption(*number, *caption, QString::fromLatin1(pair.widest));
    }
}

void MainWindow::zoomEverythingElse(double previous)
{
    for (QWidget* window : {static_cast<QWidget*>(locator_), static_cast<QWidget*>(options_),
                            static_cast<QWidget*>(chooser_), static_cast<QWidget*>(highScores_),
                            static_cast<QWidget*>(about_)})
        if (window)
            ApplyZoom(*window, previous);
    if (help_)
        help_->applyZoom(previous);
    keepNumberGaps();
    platform_.sharpenLoadedPictures();
    ground_->placeClientArea();
    if (!questionText_.isNull())
        fitQuestion(questionText_);
}

namespace {
void AddOnce(std::vector<QSize>& sizes, QSize size)
{
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
        sizes.push_back(size);
}
} // namespace

std::vector<QSize> MainWindow::treasureViewSizes(double ratio) const
{
    std::vector<QSize> covers;
    for (const PictureBox* cover : mailboxes_)
        covers.push_back(cover->pictureDeviceSize(true, ratio));
    std::vector<QSize> sizes;
    for (const QSize size : covers)
        if (std::count(covers.begin(), covers.end(), size) > 1)
            AddOnce(sizes, size);
    return sizes;
}

std::vector<QSize> MainWindow::emptyPictureViewSizes(double ratio) const
{
    std::vector<QSize> sizes;
    for (const PictureBox* cover : mailboxes_) {
        AddOnce(sizes, cover->pictureDeviceSize(false, ratio));
        AddOnce(sizes, cover->pictureDeviceSize(true, ratio));
    }
    return sizes;
}

OptionsWindow* MainWindow::optionsWindow() const
{
    return options_;
}

HighScoreWindow* MainWindow::highScoreWindow() const
{
    return highScores_;
}

AboutWindow* MainWindow::aboutWindow() const
{
    return about_;
}

HelpWindow* MainWindow::helpWindow() const
{
    return help_;
}

void MainWindow::OnBeginChosen()
{
    game_->OnBeginChosen();
}

void MainWindow::OnExitChosen()
{
    ExitProgram();
}

void MainWindow::OnExitClicked()
{
    if (!ended())
        ExitProgram();
}

OptionsWindow& MainWindow::ensureOptionsWindow()
{
    if (!options_) {
        options_ = new OptionsWindow(*game_, this);
        // Loading the options window puts away the question on show.
        setAnswerFrameVisible(false);
        CentreOn(*options_, *this);
    }
    return *options_;
}

void MainWindow::SyncOptionButtons()
{
    ensureOptionsWindow().markStoredChoices();
}

void MainWindow::OnGameLengthChosen()
{
    SyncOptionButtons();
    options_->show();
    game_->EndGameWithoutOffer();
}

void MainWindow::OnHighScoresChosen()
{
    const GameState& state = game_->state();
    openHighScores(DisplayText(state.gameTitle) + QLatin1String(texts::kScoresCaption) +
                   DisplayText(game_->scoreFileNameInForce()));
}

void MainWindow::OnHelpChosen()
{
    if (!help_) {
        help_ = new HelpWindow(game_->state().gameTitle, this);
        CentreOn(*help_, *this);
    }
    help_->showContents();
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::OnAboutChosen()
{
    if (about_) {
        about_->show();
        return;
    }
    // The settings file's logo and description hold for every opening.
    const Picture logo = game_->settingsLogo().value_or(BuiltInLogoPicture(platform_));
    about_ = new AboutWindow(game_->state().gameTitle, logo, game_->settingsAbout(), this);
    CentreOnScreen(*about_, *this);
    about_->show();
}

void MainWindow::ExitProgram()
{
    if (exited_)
        return;
    // The teacher's unsaved quiz is settled before anything closes: a Cancel there, or a save
    // that fails, keeps the game and every window as they are.
    if (questionEditor_ && !questionEditor_->settleUnsavedChanges())
        return;
    exited_ = true;
    clockTimer_.stop();
    CloseIfOpen(locator_);
    // The treasure pictures have no window of their own here: the game keeps them.
    CloseIfOpen(options_);
    CloseIfOpen(chooser_);
    CloseIfOpen(questionEditor_);
    CloseIfOpen(highScores_);
    CloseIfOpen(about_);
    CloseIfOpen(help_);
    showMinimized();
    endProcess_();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box leaves the program like the exit button; no window outlives this one.
    event->ignore();
    ExitProgram();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!filterInstalled_ && windowHandle()) {
        // Watching the window itself sees each typed character once, before the focused
        // control, and only while this window has the keyboard.
        windowHandle()->installEventFilter(this);
        filterInstalled_ = true;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !onScreen_) {
        onScreen_ = true;
        // Queued behind the expose, which draws the window's first frame.
        QTimer::singleShot(0, this, &MainWindow::showPointer);
    }
    if (watched == windowHandle() && event->type() == QEvent::KeyPress && isActiveWindow()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (answerByDigit(key))
            return true;
        if (keyPreview_)
            forwardKey(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Without key preview the board hears only keys that no control has taken.
    const QWidget* focused = focusWidget();
    if (!keyPreview_ && (!focused || focused == this || focused == board_))
        forwardKey(*event);
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::answerByDigit(const QKeyEvent& event)
{
    if (ended() || (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) ||
        event.text().size() != 1)
        return false;
    const int digit = event.text().front().digitValue();
    if (digit < 1 || digit > kAnswerButtons)
        return false;
    QPushButton* answer = answers_[digit];
    if (!answer->isVisible() || !answer->isEnabled())
        return false;
    answer->click();
    return true;
}

QPushButton* MainWindow::firstShownAnswer(const QWidget* leaving) const
{
    if (!answerFrame_->isVisibleTo(this) || answerFrame_ == leaving)
        return nullptr;
    for (int i = 1; i <= kAnswerButtons; ++i)
        if (answers_[i] != leaving && answers_[i]->isVisibleTo(this))
            return answers_[i];
    return nullptr;
}

void MainWindow::moveFocusOff(QWidget* leaving)
{
    const QWidget* focused = focusWidget();
    if (!focused || (focused != leaving && !leaving->isAncestorOf(focused)))
        return;
    // Qt would hand the keyboard to the next control in the tab order, which may be the exit
    // button during the board show: it goes to a question's answer or rests on the board.
    if (QPushButton* answer = firstShownAnswer(leaving))
        answer->setFocus(Qt::OtherFocusReason);
    else
        board_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusFirstAnswer()
{
    QPushButton* first = firstShownAnswer();
    if (!first)
        return;
    for (int i = 1; i <= kAnswerButtons; ++i)
        if (answers_[i]->hasFocus() || focusWidget() == answers_[i])
            if (answers_[i]->isVisibleTo(this))
                return;
    first->setFocus(Qt::OtherFocusReason);
}

void MainWindow::forwardKey(const QKeyEvent& event)
{
    if (ended() || event.text().isEmpty() || (event.modifiers() & Qt::AltModifier))
        return;
    const QList<uint> characters = event.text().toUcs4();
    if (characters.isEmpty())
        return;
    if (const auto code = Windows1252Code(characters.front()))
        game_->OnKeyTyped(static_cast<int16_t>(*code));
}

// What the game's events do to this window's elements.

void MainWindow::showHighScores(const Message& caption)
{
    openHighScores(Worded(caption).text);
}

void MainWindow::openHighScores(const QString& caption)
{
    const bool opening = !highScores_;
    if (opening)
        highScores_ = new HighScoreWindow(this);
    highScores_->fill(game_->state().highScoreTable);
    highScores_->setWindowTitle(caption);
    if (opening)
        CentreOn(*highScores_, *this);
    highScores_->show();
    highScores_->raise();
}

} // namespace heartpost
