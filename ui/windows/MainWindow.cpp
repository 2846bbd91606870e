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

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Room a button's frame takes from its caption, on each side.
constexpr int kButtonCaptionMargin = 4;

// A caption longer in the player's language than in English is set smaller, so all of it
// shows on the button's fixed face.
void FitCaption(QPushButton& button)
{
    QFont font = button.font();
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    const int room = button.width() - 2 * kButtonCaptionMargin;
    while (font.pixelSize() > kSmallestQuestionPixels &&
           QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPixelSize(font.pixelSize() - 1);
    button.setFont(font);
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

void MainWindow::buildBoard()
{
    for (int i = 0; i < static_cast<int>(mailboxes_.size()); ++i) {
        auto* cover = new PictureBox(board_);
        cover->setObjectName(QStringLiteral("mailbox%1").arg(i));
        PlaceInTwips(*cover, kCoverPlaces[i]);
        SetAccessibleRole(*cover, QAccessible::Button);
        cover->setAccessibleName(tr("Mailbox %1").arg(QChar(u'A' + i)));
        connect(cover, &PictureBox::clicked, this, [this, i] {
            if (!ended())
                game_->OnMailboxClicked(static_cast<int16_t>(i));
        });
        mailboxes_[i] = cover;
        describeMailbox(i);
    }
    for (int k = 0; k < static_cast<int>(found_.size()); ++k) {
        auto* slot = new PictureBox(board_);
        slot->setObjectName(QStringLiteral("foundSlot%1").arg(k));
        PlaceInTwips(
            *slot, TwipsRect(kFoundPlaces[k].x(), kFoundPlaces[k].y(), kFoundWidth, kFoundHeight));
        SetAccessibleRole(*slot, QAccessible::Button);
        slot->setAccessibleName(tr("Found treasure %1").arg(k + 1));
        connect(slot, &PictureBox::clicked, this, [this, k] {
            if (!ended())
                game_->OnFoundSlotClicked(static_cast<int16_t>(k));
        });
        found_[k] = slot;
    }
    // Created after the strip, so the zoom is drawn above it.
    zoom_ = new PictureBox(board_);
    zoom_->setObjectName(QStringLiteral("zoom"));
    PlaceInTwips(*zoom_, kZoom);
    SetAccessibleRole(*zoom_, QAccessible::Graphic);
    zoom_->setAccessibleName(tr("Enlarged treasure"));
    zoom_->hide();
    connect(zoom_, &PictureBox::clicked, this, [this] {
        if (!ended())
            game_->OnZoomClicked();
    });

    emptyHolder_ = new PictureBox(board_);
    emptyHolder_->setObjectName(QStringLiteral("emptyPicture"));
    PlaceInTwips(*emptyHolder_, kEmptyHolder);
    SetAccessibleRole(*emptyHolder_, QAccessible::Graphic);
    emptyHolder_->setAccessibleName(tr("Empty mailbox"));
    emptyHolder_->setPicture(BuiltInEmptyPicture(platform_));
    emptyHolder_->hide();

    logo_ = new PictureBox(board_);
    logo_->setObjectName(QStringLiteral("logo"));
    PlaceInTwips(*logo_, kLogo);
    SetAccessibleRole(*logo_, QAccessible::Graphic);
    logo_->setPicture(BuiltInLogoPicture(platform_));
}

void MainWindow::buildAnswerPanel()
{
    // The frames come after every image, so they are drawn above them.
    answerFrame_ = new DraggableFrame(board_);
    answerFrame_->setObjectName(QStringLiteral("answerPanel"));
    PlaceInTwips(*answerFrame_, kAnswerFrame);
    SetAccessibleRole(*answerFrame_, QAccessible::Grouping);
    answerFrame_->setAccessibleName(tr("Question and answers"));
    answerFrame_->setFrameStyle(QFrame::NoFrame);
    SetColours(*answerFrame_, QPalette::Window, kPanelBackground, kPanelText);
    answerFrame_->setAutoFillBackground(true);

    auto* question = new QLabel(tr(texts::kQuestion), answerFrame_);
    question->setObjectName(QStringLiteral("question"));
    question->setTextFormat(Qt::PlainText);
    PlaceInTwips(*question, kQuestionLabel);
    SetGameFont(*question, kPanelPoints, true);
    question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    question->setWordWrap(true);
    SetColours(*question, QPalette::Window, kQuestionBackground, kQuestionText);
    question->setAutoFillBackground(true);
    question->hide();
    labels_[static_cast<int>(Label::Question)] = question;

    for (int i = 1; i <= kAnswerButtons; ++i) {
        answerBytes_[i] = Latin(texts::kAnswer).arg(i).toStdString();
        auto* button = new QPushButton(tr(texts::kAnswer).arg(i), answerFrame_);
        button->setObjectName(QStringLiteral("answer%1").arg(i));
        PlaceInTwips(*button, TwipsRect(kAnswerLeft, kFirstAnswerTop + kAnswerStep * (i - 1),
                                        kAnswerWidth, kAnswerHeight));
        SetGameFont(*button, kPanelPoints, true);
        button->setStyleSheet(Latin(kAnswerButtonLook));
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (!ended())
                game_->OnAnswerClicked(static_cast<int16_t>(i));
        });
        answers_[i] = button;
    }
    answerFrame_->hide();
}

void MainWindow::buildStatusBar()
{
    statusFrame_ = new DraggableFrame(board_);
    statusFrame_->setObjectName(QStringLiteral("statusBar"));
    PlaceInTwips(*statusFrame_, kStatusFrame);
    statusFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    statusFrame_->setLineWidth(1);
    // The desktop's button face, and the text the desktop draws on it.
    const QPalette desktop = QApplication::palette();
    SetColours(*statusFrame_, QPalette::Window, desktop.color(QPalette::Button),
               desktop.color(QPalette::ButtonText));
    statusFrame_->setAutoFillBackground(true);

    // The message lies under the begin button: it shows once the button is hidden.
    auto* message = new QLabel(statusFrame_);
    message->setObjectName(QStringLiteral("message"));
    message->setTextFormat(Qt::PlainText);
    PlaceInTwips(*message, kMessageLabel);
    SetGameFont(*message, kMessagePoints, true);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    labels_[static_cast<int>(Label::Message)] = message;

    for (const StatusLabel& layout : kStatusLabels) {
        // The numbers are the rules' to write; the captions are in the player's language.
        auto* label =
            new QLabel(layout.value ? Latin(layout.caption) : tr(layout.caption), statusFrame_);
        label->setObjectName(Latin(layout.name));
        label->setTextFormat(Qt::PlainText);
        PlaceInTwips(*label, layout.place);
        // Held to its place's size: a label of fixed size that is given new text asks its
        // frame for no new layout, so a clock tick costs only the labels it redraws.
        FixSizeInTwips(*label, layout.place.width, layout.place.height);
        SetGameFont(*label, kPanelPoints, true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (layout.value) {
            labels_[static_cast<int>(*layout.value)] = label;
            // A number fills its own box with the frame's face, so the frame behind it is not
            // drawn again when it changes.
            label->setAutoFillBackground(true);
        }
        statusLabels_.push_back(label);
    }
    // The status bar a screen reader reads on request, one phrase a fact; the news of the
    // game is told from the board.
    narrator_ = new Narrator(*board_, *message);
    connect(narrator_, &Narrator::told, this, &MainWindow::announced);
    // The role before the name: naming a control asks for its accessible interface.
    narrator_->readStatusBar(
        *statusFrame_, statusLabels_,
        [this](Label label) { return labels_[static_cast<int>(label)]->text(); },
        [this]() -> std::optional<int> {
            if (!game_ || !gameUnderWay_)
                return std::nullopt;
            const GameState& s = game_->state();
            return s.turnsPerGame - s.turnsUsed;
        });
    statusFrame_->setAccessibleName(tr("Game status"));
    keepNumberGaps();

    beginButton_ = new QPushButton(tr(texts::kBeginButton), statusFrame_);
    beginButton_->setObjectName(QStringLiteral("beginButton"));
    PlaceInTwips(*beginButton_, kBeginButton);
    SetGameFont(*beginButton_, kBeginPoints, true);
    beginButton_->setAutoDefault(true);
    FitCaption(*beginButton_);
    connect(beginButton_, &QPushButton::clicked, this, [this] {
        if (!ended())
            game_->OnBeginChosen();
    });

    exitButton_ = new QPushButton(tr(texts::kExitButton), statusFrame_);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    PlaceInTwips(*exitButton_, kExitButton);
    SetGameFont(*exitButton_, kExitPoints, true);
    exitButton_->setAutoDefault(true);
    FitCaption(*exitButton_);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::OnExitClicked);
}

QAction* MainWindow::addMenuEntry(QWidget* menu, const char* name, const char* caption,
                                  void (MainWindow::*handler)())
{
    auto* action = new QAction(tr(caption), this);
    action->setObjectName(Latin(name));
    connect(action, &QAction::triggered, this, [this, handler] {
        if (!ended())
            (this->*handler)();
    });
    menu->addAction(action);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setAccessibleName(tr("Menu bar"));
    QMenu* files = bar->addMenu(tr(texts::kFiles));
    files->setObjectName(QStringLiteral("filesMenu"));
    addMenuEntry(files, "beginEntry", texts::kBegin, &MainWindow::OnBeginChosen);
    addMenuEntry(files, "newQuestionsEntry", texts::kQuiz, &MainWindow::OnNewQuestionsChosen);
    addMenuEntry(files, "loadTreasuresEntry", texts::kTreasures,
                 &MainWindow::OnLoadTreasuresChosen);
    addMenuEntry(files, "editQuestionsEntry", texts::kEditQuestions,
                 &MainWindow::OnEditQuestionsChosen);
    addReviewEntry(files);
    addMenuEntry(files, "exitEntry", texts::kExit, &MainWindow::OnExitChosen);

    QMenu* options = bar->addMenu(tr(texts::kOptions));
    options->setObjectName(QStringLiteral("optionsMenu"));
    addMenuEntry(options, "gameLengthEntry", texts::kGameLength, &MainWindow::OnGameLengthChosen);
    addMenuEntry(options, "pictureLocatorEntry", texts::kNewPictures,
                 &MainWindow::OnPictureLocatorChosen);
    QMenu* zoom = options->addMenu(tr(texts::kZoom));
    zoom->setObjectName(QStringLiteral("zoomMenu"));
    zoomControl_->buildMenu(*zoom);

    // A bar entry that is itself a command.
    addMenuEntry(bar, "highScoresEntry", texts::kScores, &MainWindow::OnHighScoresChosen);

    QMenu* help = bar->addMenu(tr(texts::kHelp));
    help->setObjectName(QStringLiteral("helpMenu"));
    // F1 reaches the help in one key, whatever else shares its access key.
    addMenuEntry(help, "helpEntry", texts::kHelp, &MainWindow::OnHelpChosen)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addMenuEntry(help, "aboutEntry", texts::kAbout, &MainWindow::OnAboutChosen);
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
        setCursor(Qt::WaitCursor);
        return;
    }
    picturesLoading_ = false;
    setBeginVisible(beginWanted_);
    showMessage(messageWanted_);
    setBusyPointer(busyWanted_);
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
        auto* number = statusFrame_->findChild<QLabel*>(Latin(pair.number));
        auto* caption = statusFrame_->findChild<QLabel*>(Latin(pair.caption));
        if (number && caption)
            KeepNumberBeforeCaption(*number, *caption, Latin(pair.widest));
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
    std::vector<QSize> sizes;
    for (const PictureBox* cover : mailboxes_)
        AddOnce(sizes, cover->pictureDeviceSize(true, ratio));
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
    if (picturesLoading_)
        return;
    if (busy)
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
    if (display.isEmpty())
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
