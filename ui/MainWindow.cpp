/*
 * Builds the game's main window and joins it to the rules: clicks, menu choices, typed keys and
 * clock ticks travel from the widgets to game_, and the rules change the window through the
 * setters near the end. The constructor sets the zoom factor before it builds a widget and creates
 * the Game last, because the Game is handed this window. Places are given in twips and turned into
 * pixels at one shared zoom factor, so a new factor has to go through applyZoomFactor.
 * windowedFactor_ keeps the player's factor while full screen uses one fitted to the screen.
 * ExitProgram is where the exit button, the exit entry and the close box all end.
 */
#include "ui/MainWindow.h"

#include "ui/AboutWindow.h"
#include "ui/BuiltInArt.h"
#include "ui/DraggableFrame.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/HighScoreWindow.h"
#include "ui/MainWindowLayout.h"
#include "ui/OptionsWindow.h"
#include "ui/PictureBox.h"
#include "ui/QtPicture.h"
#include "ui/QtPlatform.h"
#include "ui/WindowLook.h"
#include "ui/ZoomChoice.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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
        // paintEvent covers the whole of rect() itself, so a fill by Qt beforehand would be
        // painted over at once.
        setAutoFillBackground(false);
    }
    QSize sizeHint() const override { return Pixels(kClientArea).size(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kClientBackground);
        // Worked out at each paint, not stored, so the picture follows a change of zoom without
        // being told.
        const QRect place = Pixels(kBoardPicture);
        const double ratio = PaintedDeviceRatio(painter);
        // The pixmap is asked for in the screen's device pixels but drawn into a place in logical
        // ones; both use the painter's own ratio, so they agree when the window moves to a screen
        // with another scale.
        const QPixmap board = PixmapForView(board_, DevicePixels(place.size(), ratio));
        if (!board.isNull())
            DrawInto(painter, QRectF(place), board, ratio);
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
        SetColours(*this, QPalette::Window, kClientBackground, Qt::black);
        setAutoFillBackground(true);
    }

    // Only remembers the widget. The caller has to call placeClientArea afterwards, or the client
    // area stays where it was until the next resize.
    void setClientArea(QWidget* client) { client_ = client; }
    void setCentred(bool centred)
    {
        centred_ = centred;
        placeClientArea();
    }
    // Gives the client area its size at the current zoom factor, then its corner. It runs on each
    // resize, when centring is switched and after a change of zoom, since each of these can make
    // the old geometry wrong.
    void placeClientArea()
    {
        if (!client_)
            return;
        const QSize size = Pixels(kClientArea).size();
        // Centred, a ground 1920 wide with a client area 1000 wide puts the corner at (1920 -
        // 1000) / 2 = 460. If the ground is the smaller of the two the corner turns negative and
        // both sides are cut alike.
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

// The default way to end the process when the constructor is given no other. _Exit runs no
// destructors and no atexit handlers, so neither the window nor the game is torn down.
void EndProcessNow()
{
    // _Exit need not write out buffered output, so all open C output streams are flushed first.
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

} // namespace

MainWindow::MainWindow(QtPlatform& platform, EndProcess endProcess)
    : platform_(platform), endProcess_(endProcess ? std::move(endProcess) : EndProcessNow)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(GameIcon());
    // The layout is built at the factor the player chose last; full screen waits for the show.
    const ZoomChoice chosen = LoadZoomChoice();
    // Kept apart from the shared factor, which full screen replaces, so the player's own choice is
    // there to return to.
    windowedFactor_ = chosen.factor;
    SetZoomFactor(windowedFactor_);
    ground_ = new ClientGround(this);
    setCentralWidget(ground_);
    board_ = new BoardView(BuiltInBoardPicture(platform_), ground_);
    board_->setObjectName(QStringLiteral("ClientArea"));
    ground_->setClientArea(board_);
    ground_->placeClientArea();
    buildBoard();
    buildAnswerPanel();
    buildStatusBar();
    buildMenus();
    // The bar's height depends on its style and font; polishing applies them now, so the height
    // measured below is the one the bar will have when shown.
    menuBar()->ensurePolished();
    const QSize client = Pixels(kClientArea).size();
    // The menu bar takes its height from the window, and a narrow bar may wrap onto more rows.
    // Adding its height for this width leaves the full client area below it.
    resize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
    // A coarse timer may be off by about five percent of its interval; a precise one keeps to the
    // millisecond where the system can.
    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (!ended())
            game_->OnClockTick();
    });

    platform_.setDialogOwner(this);
    game_ = std::make_unique<Game>(*this, platform_, BuiltInTreasures(platform_));
}

MainWindow::~MainWindow() = default;

// Creates the pictures on the board. Siblings created later are drawn above earlier ones, so the
// order of the blocks here is also the stacking order and must not be changed lightly.
void MainWindow::buildBoard()
{
    for (int i = 0; i < static_cast<int>(mailboxes_.size()); ++i) {
        auto* cover = new PictureBox(board_);
        cover->setObjectName(QStringLiteral("mailbox%1").arg(i));
        PlaceInTwips(*cover, kCoverPlaces[i]);
        // The index is captured by value, so each cover reports its own number, counted from 0,
        // long after the loop has ended.
        connect(cover, &PictureBox::clicked, this, [this, i] {
            if (!ended())
                game_->OnMailboxClicked(static_cast<int16_t>(i));
        });
        mailboxes_[i] = cover;
    }
    for (int k = 0; k < static_cast<int>(found_.size()); ++k) {
        auto* slot = new PictureBox(board_);
        slot->setObjectName(QStringLiteral("foundSlot%1").arg(k));
        PlaceInTwips(
            *slot, TwipsRect(kFoundPlaces[k].x(), kFoundPlaces[k].y(), kFoundWidth, kFoundHeight));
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
    zoom_->hide();
    connect(zoom_, &PictureBox::clicked, this, [this] {
        if (!ended())
            game_->OnZoomClicked();
    });

    // Never shown by this code: it only holds the picture that emptyMailboxPicture hands back to
    // the rules.
    emptyHolder_ = new PictureBox(board_);
    emptyHolder_->setObjectName(QStringLiteral("emptyPicture"));
    PlaceInTwips(*emptyHolder_, kEmptyHolder);
    emptyHolder_->setPicture(BuiltInEmptyPicture(platform_));
    emptyHolder_->hide();

    logo_ = new PictureBox(board_);
    logo_->setObjectName(QStringLiteral("logo"));
    PlaceInTwips(*logo_, kLogo);
    logo_->setPicture(BuiltInLogoPicture(platform_));
}

// Builds the frame with the question and the answer buttons. Frame and question are hidden
// separately, so showing the frame alone does not bring up the question; setQuestionVisible has to
// do that.
void MainWindow::buildAnswerPanel()
{
    // The frames come after every image, so they are drawn above them.
    answerFrame_ = new DraggableFrame(board_);
    answerFrame_->setObjectName(QStringLiteral("answerPanel"));
    PlaceInTwips(*answerFrame_, kAnswerFrame);
    answerFrame_->setFrameStyle(QFrame::NoFrame);
    SetColours(*answerFrame_, QPalette::Window, kPanelBackground, kPanelText);
    answerFrame_->setAutoFillBackground(true);

    auto* question = new QLabel(Latin(texts::kQuestion), answerFrame_);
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

    // Answers count from 1, as the rules do in OnAnswerClicked, so entry 0 of answers_ gets no
    // button and must not be passed to the answer setters.
    for (int i = 1; i <= kAnswerButtons; ++i) {
        // The caption doubles as the first stored answer, so answerText gives sensible bytes even
        // before the rules have set a text.
        answerBytes_[i] = Latin(texts::kAnswer).arg(i).toStdString();
        auto* button = new QPushButton(Latin(texts::kAnswer).arg(i), answerFrame_);
        button->setObjectName(QStringLiteral("answer%1").arg(i));
        // Button 1 stands at kFirstAnswerTop, button 3 two steps below it, because the factor is i
        // - 1.
        PlaceInTwips(*button, TwipsRect(kAnswerLeft, kFirstAnswerTop + kAnswerStep * (i - 1),
                                        kAnswerWidth, kAnswerHeight));
        SetGameFont(*button, kPanelPoints, true);
        button->setStyleSheet(Latin(kAnswerButtonLook));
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

    // Each row of the table becomes a label. Only a row with a value is entered in labels_, where
    // setLabelText can reach it; the others keep their caption for good.
    for (const StatusLabel& layout : kStatusLabels) {
        auto* label = new QLabel(Latin(layout.caption), statusFrame_);
        label->setObjectName(Latin(layout.name));
        label->setTextFormat(Qt::PlainText);
        PlaceInTwips(*label, layout.place);
        SetGameFont(*label, kPanelPoints, true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (layout.value)
            labels_[static_cast<int>(*layout.value)] = label;
    }

    beginButton_ = new QPushButton(Latin(texts::kBeginButton), statusFrame_);
    beginButton_->setObjectName(QStringLiteral("beginButton"));
    PlaceInTwips(*beginButton_, kBeginButton);
    SetGameFont(*beginButton_, kBeginPoints, true);
    connect(beginButton_, &QPushButton::clicked, this, [this] {
        if (!ended())
            game_->OnBeginClicked();
    });

    exitButton_ = new QPushButton(Latin(texts::kExitButton), statusFrame_);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    PlaceInTwips(*exitButton_, kExitButton);
    SetGameFont(*exitButton_, kExitPoints, true);
    // Connected straight to the handler, unlike the other buttons, so the check of ended() sits in
    // OnExitClicked itself.
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::OnExitClicked);
}

// Makes an action that runs a member function unless the program has ended, so the handlers need
// no check of their own. The menu parameter is a plain QWidget because the target can be a menu,
// the menu bar or this window. The action belongs to the window, not to the menu it is added to.
QAction* MainWindow::addMenuEntry(QWidget* menu, const char* name, const char* caption,
                                  void (MainWindow::*handler)())
{
    auto* action = new QAction(Latin(caption), this);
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
    QMenu* files = bar->addMenu(Latin(texts::kFiles));
    files->setObjectName(QStringLiteral("filesMenu"));
    addMenuEntry(files, "beginEntry", texts::kBegin, &MainWindow::OnBeginChosen);
    addMenuEntry(files, "newQuestionsEntry", texts::kQuiz, &MainWindow::OnNewQuestionsChosen);
    addMenuEntry(files, "loadTreasuresEntry", texts::kTreasures,
                 &MainWindow::OnLoadTreasuresChosen);
    addMenuEntry(files, "exitEntry", texts::kExit, &MainWindow::OnExitChosen);

    QMenu* options = bar->addMenu(Latin(texts::kOptions));
    options->setObjectName(QStringLiteral("optionsMenu"));
    addMenuEntry(options, "gameLengthEntry", texts::kGameLength, &MainWindow::OnGameLengthChosen);
    addMenuEntry(options, "pictureLocatorEntry", texts::kNewPictures,
                 &MainWindow::OnPictureLocatorChosen);
    QMenu* zoom = options->addMenu(Latin(texts::kZoom));
    zoom->setObjectName(QStringLiteral("zoomMenu"));
    // An action group is exclusive by default: choosing one factor takes the mark off the previous
    // one.
    auto* factors = new QActionGroup(this);
    for (std::size_t i = 0; i < kZoomEntries.size(); ++i) {
        const ZoomEntry& entry = kZoomEntries[i];
        auto* action = new QAction(Latin(entry.caption), factors);
        action->setObjectName(Latin(entry.name));
        action->setCheckable(true);
        // Factors are compared with a tolerance because a stored double need not come back bit for
        // bit. A stored factor that matches no entry leaves them all unmarked.
        action->setChecked(std::abs(entry.factor - windowedFactor_) < 1e-9);
        // Listens to triggered, not toggled: setChecked in storeZoomChoice emits only toggled, so
        // updating the marks does not start another change of zoom.
        connect(action, &QAction::triggered, this, [this, factor = entry.factor] {
            if (!ended())
                OnZoomChosen(factor);
        });
        zoom->addAction(action);
        zoomEntries_[i] = action;
    }
    zoom->addSeparator();
    fullScreenEntry_ =
        addMenuEntry(zoom, "fullScreenEntry", texts::kFullScreen, &MainWindow::OnFullScreenChosen);
    fullScreenEntry_->setCheckable(true);
    fullScreenEntry_->setShortcut(QKeySequence(Qt::Key_F11));
    // Esc leaves full screen and is the window's own only while it is full screen, so the
    // game and the windows it opens hear it otherwise.
    leaveFullScreenEntry_ =
        addMenuEntry(this, "leaveFullScreenEntry", "", &MainWindow::OnLeaveFullScreenChosen);
    leaveFullScreenEntry_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreenEntry_->setEnabled(false);

    // A bar entry that is itself a command.
    addMenuEntry(bar, "highScoresEntry", texts::kScores, &MainWindow::OnHighScoresChosen);

    QMenu* help = bar->addMenu(Latin(texts::kHelp));
    help->setObjectName(QStringLiteral("helpMenu"));
    addMenuEntry(help, "helpEntry", texts::kLovecardHelp, &MainWindow::OnHelpChosen);
    addMenuEntry(help, "aboutEntry", texts::kAbout, &MainWindow::OnAboutChosen);
}

void MainWindow::StartUp()
{
    game_->StartUp();
}

// The first show. The constructor has already applied the stored factor, so only the choice
// between window and full screen is left, and nothing is stored here.
void MainWindow::showAsChosen()
{
    if (LoadZoomChoice().fullScreen)
        enterFullScreen();
    else
        show();
}

// Picking a factor in full screen also leaves full screen.
void MainWindow::OnZoomChosen(double factor)
{
    // Set before the branch, since leaveFullScreen applies windowedFactor_ and would otherwise go
    // back to the old factor.
    windowedFactor_ = factor;
    if (isFullScreen())
        leaveFullScreen();
    else
        applyZoomFactor(factor);
    storeZoomChoice();
}

void MainWindow::OnFullScreenChosen()
{
    // Goes by the window's real state, not by the entry's mark: Qt has already flipped the mark of
    // a checkable action by the time its handler runs.
    if (isFullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
    storeZoomChoice();
}

// The handler for Esc. The state is tested again here, so a call outside full screen neither
// resizes the window nor stores anything.
void MainWindow::OnLeaveFullScreenChosen()
{
    if (!isFullScreen())
        return;
    leaveFullScreen();
    storeZoomChoice();
}

// Scales the client area to the screen, then shows the window full screen. windowedFactor_ is left
// alone, so the fitted factor is neither stored nor kept after leaving.
void MainWindow::enterFullScreen()
{
    // Falls back to the primary screen, and to the window's present size if there is no screen at
    // all.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = shownOn ? shownOn->geometry().size() : size();
    const int menuHeight = menuBar()->heightForWidth(room.width());
    // The client area is measured at factor 1.0, not at the current one, so the result does not
    // depend on the zoom in force before. On a screen 1080 high with a bar of 24, 1056 remain for
    // the client area. heightForWidth can return -1, hence the floor at 0.
    const double factor = FittingZoomFactor(Pixels(kClientArea, 1.0).size(),
                                            room - QSize(0, std::max(0, menuHeight)));
    applyZoomFactor(factor);
    ground_->setCentred(true);
    // Set by hand because this is also reached from showAsChosen, where no click has flipped the
    // mark.
    fullScreenEntry_->setChecked(true);
    leaveFullScreenEntry_->setEnabled(true);
    showFullScreen();
}

void MainWindow::leaveFullScreen()
{
    ground_->setCentred(false);
    fullScreenEntry_->setChecked(false);
    leaveFullScreenEntry_->setEnabled(false);
    // Has to come before applyZoomFactor, which resizes the window only when it is no longer full
    // screen.
    showNormal();
    applyZoomFactor(windowedFactor_);
}

// Moves the shared factor and all that was laid out with it: this window, the listed windows that
// are open, the client area, the question's font and, outside full screen, the window's size.
void MainWindow::applyZoomFactor(double factor)
{
    // Read before SetZoomFactor overwrites it; ApplyZoom needs the old factor as well to rescale
    // what is already placed.
    const double previous = ZoomFactor();
    SetZoomFactor(factor);
    ApplyZoom(*this, previous);
    for (QWidget* window : {static_cast<QWidget*>(locator_), static_cast<QWidget*>(options_),
                            static_cast<QWidget*>(chooser_), static_cast<QWidget*>(highScores_),
                            static_cast<QWidget*>(about_)})
        if (window)
            ApplyZoom(*window, previous);
    ground_->placeClientArea();
    // The font was chosen to fit the label at its old size, so the question is fitted again from
    // its full text. questionText_ is null until a question has been set.
    if (!questionText_.isNull())
        showQuestion(questionText_);
    if (!isFullScreen()) {
        const QSize client = Pixels(kClientArea).size();
        resize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
    }
    update();
}

// Saves the windowed factor and the full-screen state, then brings the marks in the zoom menu into
// line. Call it after the window has changed over, since it reads the state it finds.
void MainWindow::storeZoomChoice()
{
    ZoomChoice choice;
    choice.factor = windowedFactor_;
    choice.fullScreen = isFullScreen() || fullScreenEntry_->isChecked();
    StoreZoomChoice(choice);
    for (std::size_t i = 0; i < kZoomEntries.size(); ++i)
        zoomEntries_[i]->setChecked(std::abs(kZoomEntries[i].factor - windowedFactor_) < 1e-9);
}

namespace {
void AddOnce(std::vector<QSize>& sizes, QSize size)
{
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
        sizes.push_back(size);
}
} // namespace

// Lists the sizes, in device pixels for the given ratio, at which treasure pictures can be seen in
// mailboxes and found slots. Boxes that share a size add it once, so a caller can prepare one copy
// for each entry.
std::vector<QSize> MainWindow::treasureViewSizes(double ratio) const
{
    std::vector<QSize> sizes;
    for (const PictureBox* cover : mailboxes_)
        AddOnce(sizes, cover->pictureDeviceSize(true, ratio));
    for (const PictureBox* slot : found_)
        AddOnce(sizes, slot->pictureDeviceSize(false, ratio));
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

// Returns the options window, creating it on first need. A window that already exists is neither
// moved nor does it hide the answer frame again.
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

// Choosing this entry also ends the running game. SyncOptionButtons has to come first, because it
// makes sure that options_ points to a window.
void MainWindow::OnGameLengthChosen()
{
    SyncOptionButtons();
    options_->show();
    game_->EndGameWithoutOffer();
}

void MainWindow::OnHighScoresChosen()
{
    const GameState& state = game_->state();
    showHighScores(state.gameTitle + texts::kScoresCaption + state.scoreFile);
}

void MainWindow::OnHelpChosen()
{
    if (!help_) {
        help_ = new HelpWindow(game_->state().gameTitle, this);
        CentreOn(*help_, *this);
    }
    // Runs at each opening, so the help starts from its contents even if it was left on another
    // page.
    help_->showContents();
    help_->show();
    // The window may already be open behind this one; show alone would then change nothing the
    // player can see.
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
    const std::string description =
        game_->settingsAbout().value_or(AboutWindow::builtInDescription());
    about_ = new AboutWindow(game_->state().gameTitle, logo, description, this);
    CentreOnScreen(*about_, *this);
    about_->show();
}

// Stops the clock, closes the other windows and ends the process through endProcess_. That
// function can be supplied from outside and may return, so the code has to hold up if control
// comes back.
void MainWindow::ExitProgram()
{
    if (exited_)
        return;
    // Set before anything closes, so a second request that arrives meanwhile, such as a close
    // event for this window, returns at the test above.
    exited_ = true;
    clockTimer_.stop();
    CloseIfOpen(locator_);
    // The treasure pictures have no window of their own here: the game keeps them.
    CloseIfOpen(options_);
    CloseIfOpen(chooser_);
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

// A widget has no windowHandle until its native window exists, which is why the filter goes in at
// the first show and not in the constructor. The flag keeps later shows from installing it again.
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

// Passes a key to the rules without consuming it: the base class's answer is returned, so the
// focused control still receives the key.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::KeyPress && keyPreview_ &&
        isActiveWindow())
        forwardKey(static_cast<const QKeyEvent&>(*event));
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Without key preview the board hears only keys that no control has taken.
    const QWidget* focused = focusWidget();
    // With key preview on, eventFilter has already forwarded this key; the test keeps the rules
    // from hearing it twice.
    if (!keyPreview_ && (!focused || focused == this))
        forwardKey(*event);
    QMainWindow::keyPressEvent(event);
}

// Turns a key press into a character code for the rules. Keys without text, such as arrows and
// Shift, are dropped, and so are Alt combinations, which belong to the menus.
void MainWindow::forwardKey(const QKeyEvent& event)
{
    if (ended() || event.text().isEmpty() || (event.modifiers() & Qt::AltModifier))
        return;
    // UCS-4 gives one whole character per entry, where QString would split some into two units.
    // Only the first is used: typing A sends 65, and a character without a Windows-1252 code sends
    // nothing.
    const QList<uint> characters = event.text().toUcs4();
    if (characters.isEmpty())
        return;
    if (const auto code = Windows1252Code(characters.front()))
        game_->OnKeyTyped(static_cast<int16_t>(*code));
}

// What the rules do to this window.

void MainWindow::setCaption(const std::string& caption)
{
    setWindowTitle(DisplayText(caption));
}

void MainWindow::setKeyPreview(bool on)
{
    keyPreview_ = on;
}

void MainWindow::setBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::setLabelText(Label label, const std::string& text)
{
    if (label == Label::Question) {
        showQuestion(WithLineBreaks(DisplayText(text)));
        return;
    }
    // The clock sets every label each second; only a text that changes is drawn again.
    QLabel* shown = labels_[static_cast<int>(label)];
    const QString display = WithLineBreaks(DisplayText(text));
    if (shown->text() != display)
        shown->setText(display);
}

void MainWindow::showQuestion(QString text)
{
    // The question sits below a blank line. One too long for a single line takes the blank
    // line as well and, if it must, a smaller font, so the player always reads all of it.
    questionText_ = text;
    QLabel* question = labels_[static_cast<int>(Label::Question)];
    QFont font = GameFont(kPanelPoints, true);
    // Captures font and text by reference, so each call measures them as they are at that moment.
    const auto fits = [&] {
        // The width is the label's, but the height is left practically open, so the rectangle
        // reports how tall the wrapped text really is.
        const QRect room(0, 0, question->width(), QWIDGETSIZE_MAX);
        return QFontMetrics(font)
                   .boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, text)
                   .height() <= question->height();
    };
    if (!fits())
        while (text.startsWith(QLatin1Char('\n')))
            text.remove(0, 1);
    // The floor grows with the zoom: a minimum of 8 pixels would become 12 at factor 1.5.
    // Shrinking stops there even if the text is still too tall.
    const int smallest = static_cast<int>(std::lround(kSmallestQuestionPixels * ZoomFactor()));
    while (!fits() && font.pixelSize() > smallest)
        font.setPixelSize(font.pixelSize() - 1);
    question->setFont(font);
    question->setText(text);
}

void MainWindow::setQuestionVisible(bool visible)
{
    labels_[static_cast<int>(Label::Question)]->setVisible(visible);
}

// A button's caption is no substitute for the stored bytes: the text has been converted for
// display, and Qt treats an ampersand in it as a shortcut mark. at() throws on an index out of
// range.
void MainWindow::setAnswerText(int index, const std::string& text)
{
    // The rules judge an answer by the exact bytes it was given, so keep them.
    answerBytes_.at(index) = text;
    answers_.at(index)->setText(LiteralForButton(DisplayText(text)));
}

std::string MainWindow::answerText(int index) const
{
    return answerBytes_.at(index);
}

void MainWindow::setAnswerVisible(int index, bool visible)
{
    answers_.at(index)->setVisible(visible);
}

void MainWindow::setAnswerFrameVisible(bool visible)
{
    answerFrame_->setVisible(visible);
}

void MainWindow::setBeginVisible(bool visible)
{
    beginButton_->setVisible(visible);
}

void MainWindow::setExitEnabled(bool enabled)
{
    exitButton_->setEnabled(enabled);
}

void MainWindow::setMailboxPicture(int index, const Picture& picture)
{
    mailboxes_.at(index)->setPicture(picture);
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
    found_.at(slot)->setPicture(picture);
}

Picture MainWindow::foundPicture(int slot) const
{
    return found_.at(slot)->picture();
}

void MainWindow::setFoundVisible(int slot, bool visible)
{
    found_.at(slot)->setVisible(visible);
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

// Brings the Qt timer into line with the interval and the enabled flag. Both setters end here, so
// the rules may call them in either order.
void MainWindow::applyTimer()
{
    // A timer without an interval does not tick, enabled or not.
    if (!timerEnabled_ || timerInterval_ <= 0 || ended()) {
        clockTimer_.stop();
        return;
    }
    // The time scale divides the interval: 1000 ms at a scale of 10 becomes 100 ms. At a scale of
    // 4000 the 0.25 rounds to 0 and is raised to 1, since a QTimer at 0 fires as fast as the event
    // loop allows.
    const int interval =
        std::max(1, static_cast<int>(std::lround(timerInterval_ / platform_.timeScale())));
    // Starting a running timer begins its interval anew. Without this test, repeated calls with
    // the same values could keep putting off the next tick.
    if (!clockTimer_.isActive() || clockTimer_.interval() != interval)
        clockTimer_.start(interval);
}

void MainWindow::showHighScores(const std::string& caption)
{
    // Noted before the window is created, as highScores_ is set after that. Only a new window is
    // centred; one that is already open stays where the player put it.
    const bool opening = !highScores_;
    if (opening)
        highScores_ = new HighScoreWindow(this);
    // Filled at each call, so an open window shows the table as it stands now.
    highScores_->fill(game_->state().highScoreTable);
    highScores_->setWindowTitle(DisplayText(caption));
    if (opening)
        CentreOn(*highScores_, *this);
    highScores_->show();
    highScores_->raise();
}

} // namespace heartpost
