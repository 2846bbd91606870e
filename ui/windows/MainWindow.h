// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"
#include "engine/GameWindow.h"
#include "ui/look/MainWindowLayout.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;

namespace heartpost {

class DraggableFrame;
class OptionsWindow;
class HighScoreWindow;
class AboutWindow;
class HelpWindow;
class Narrator;
class ClientGround;
class PictureBox;
class QuestionEditor;
class ReviewWindow;
class QtPlatform;
class ZoomControl;

// The main window: the board, the answer panel, the found strip, the status bar and the
// menus. Its handlers forward to the game; the windows it opens are created on first use and
// destroyed when closed.
class MainWindow : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    // Ends the program on the spot. The game's own leaves the process at once; a test hands
    // in one that only notes the call.
    using EndProcess = std::function<void()>;

    explicit MainWindow(QtPlatform& platform, EndProcess endProcess = {});
    ~MainWindow() override;

    Game& game() { return *game_; }

    // Start-up. The game program shows the window first, so that it is painted while a large
    // treasure list is still being decoded.
    void StartUp();
    // Shows the window as the player left it: full screen or at the zoom last chosen.
    void showAsChosen();

    // The Zoom menu: the game at a fixed factor, at the largest that fits the screen, or full
    // screen (F11; Esc leaves it).
    void OnZoomChosen(double factor);
    void OnFitToScreenChosen();
    void OnFullScreenChosen();
    void OnLeaveFullScreenChosen();

    // The sizes that a treasure is shown at on the covers during the board show, and those the
    // empty picture is shown at, on the covers: drawn ahead, so Begin shows the board at once.
    // A size that only one cover has is left out of the treasures' (each of the thirty would be
    // drawn for the one treasure dealt there): Begin draws that one. The found strip and the
    // zoom show one treasure at a time and draw it when it first comes.
    // Sizes in device pixels, on a screen of `ratio` device pixels per pixel.
    std::vector<QSize> treasureViewSizes(double ratio) const;
    std::vector<QSize> emptyPictureViewSizes(double ratio) const;

    // While the game waits for treasure pictures still being decoded, the message line says so
    // in place of the begin button, under the busy pointer; what the rules set meanwhile shows
    // once the pictures are there.
    void showPicturesLoading(bool loading);
    bool picturesLoadingShown() const { return picturesLoading_; }

    // Menu entries and the exit button.
    void OnBeginChosen();
    void OnNewQuestionsChosen();
    void OnLoadTreasuresChosen();
    void OnEditQuestionsChosen();
    void OnExitChosen();
    void OnGameLengthChosen();
    void OnPictureLocatorChosen();
    void OnHighScoresChosen();
    // The review of the last game ended by its turns or clock (ReviewMenus.cpp).
    void OnReviewChosen();
    void OnHelpChosen();
    void OnAboutChosen();
    void OnExitClicked();

    // Marks the options window's buttons from the stored turns and game length, creating
    // the window first when it is not open.
    void SyncOptionButtons();

    // The one way out: closes every other window, minimises this one and ends the program.
    // Nothing of the game runs after it.
    void ExitProgram();

    // The secondary windows while they are open; null otherwise.
    OptionsWindow* optionsWindow() const;
    HighScoreWindow* highScoreWindow() const;
    AboutWindow* aboutWindow() const;
    HelpWindow* helpWindow() const;
    QWidget* pictureLocator() const { return locator_; }
    QWidget* contentChooser() const { return chooser_; }
    QuestionEditor* questionEditor() const;
    ReviewWindow* reviewWindow() const;

    // The picture that an empty mailbox shows when opened, the answer on an answer button (1
    // to 4) as the game's bytes, and what a found slot shows.
    Picture emptyMailboxPicture() const;
    std::string answerText(int index) const;
    Picture foundPicture(int slot) const;

    // The game's events (GameWindow), as this window shows them.
    void showGameTitle(const std::string& title) override;
    void showLogo(const Picture& logo) override;
    void readyToPlay() override;
    void showBusy(bool busy) override;
    void showMessage(const Message& message) override;
    void gameBegun() override;
    void clearBoard() override;
    void showBoard(const std::array<MailboxContent, kMailboxes>& board) override;
    void coverBoard() override;
    void clockStarted() override;
    void showQuestion(const std::string& question, const ScreenAnswers& answers) override;
    void answerJudged(int button, Verdict verdict) override;
    void closeQuestion() override;
    void revealMailbox(int mailbox, const MailboxContent& content) override;
    void closeMailbox(int mailbox) override;
    void putInFoundStrip(int slot, const Picture& treasure) override;
    void enlargeFoundTreasure(int slot) override;
    void endEnlargement(std::optional<int> slotBack) override;
    void enlargementDismissed(const std::vector<int>& slotsShownAgain) override;
    void showScore(int32_t score) override;
    void showClock(const ClockReading& reading) override;
    void gameEnded(EndedBy how, int32_t score) override;
    void showHighScores(const Message& caption) override;
    void showReview(const GameRecord& record) override;

signals:
    // The game's news as it is told to a screen reader, for a log or a test to follow.
    void announced(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoard();
    void buildAnswerPanel();
    void buildStatusBar();
    void buildMenus();
    void addReviewEntry(QWidget* menu);
    void openReview();
    // The quiz, picture list, turns and length the player chose last time (RememberedStart.cpp).
    void applyRememberedChoices();
    QAction* addMenuEntry(QWidget* menu, const char* name, const char* caption,
                          void (MainWindow::*handler)());
    void forwardKey(const QKeyEvent& event);
    void fitQuestion(QString text);
    // Places again at the game's new zoom, which was `previous`, what the zoom control does
    // not reach: the other windows, the loaded pictures, the question.
    void zoomEverythingElse(double previous);
    // The minutes and seconds keep their gap from their captions at every value and zoom.
    void keepNumberGaps();
    // The high-score window, shown, refilled from the table and given `caption`.
    void openHighScores(const QString& caption);
    // What the events do to the window's elements (MainWindowEvents.cpp words the events in
    // these).
    void setCaption(const std::string& caption);
    void setKeyPreview(bool on);
    void setBusyPointer(bool busy);
    // The busy pointer while the game is busy or its pictures are loading, once the window is
    // on the screen.
    void showPointer();
    void setLabelText(Label label, const QString& text);
    void setQuestionVisible(bool visible);
    void setAnswerText(int index, const std::string& text);
    void setAnswerVisible(int index, bool visible);
    void setAnswerFrameVisible(bool visible);
    void setBeginVisible(bool visible);
    void setExitEnabled(bool enabled);
    void setMailboxPicture(int index, const Picture& picture);
    void setMailboxBorder(int index, bool border);
    void setMailboxVisible(int index, bool visible);
    void setFoundPicture(int slot, const Picture& picture);
    void setFoundVisible(int slot, bool visible);
    void setZoomPicture(const Picture& picture);
    void setZoomBorder(bool border);
    void setZoomVisible(bool visible);
    void setLogoPicture(const Picture& picture);
    void setTimerInterval(int milliseconds);
    void setTimerEnabled(bool enabled);
    void applyTimer();
    // Keeps the keyboard on a control that is on show and right for the moment: off a control
    // before it hides or is disabled, on the first answer when a question appears.
    void moveFocusOff(QWidget* leaving);
    void focusFirstAnswer();
    QPushButton* firstShownAnswer(const QWidget* leaving = nullptr) const;
    // Digits 1 to 4 press the answer buttons on show, in their order on screen.
    bool answerByDigit(const QKeyEvent& event);
    // What a screen reader hears of a mailbox, and of a message: a new question is told with
    // its answers, the board show with its empty mailboxes.
    void describeMailbox(int index);
    void tellMessage(const QString& display);
    OptionsWindow& ensureOptionsWindow();
    // Events that reach the window after the program has ended are dropped.
    bool ended() const { return exited_; }

    QtPlatform& platform_;
    EndProcess endProcess_;
    std::unique_ptr<Game> game_;

    ClientGround* ground_ = nullptr;
    QWidget* board_ = nullptr;
    std::array<PictureBox*, kMailboxes> mailboxes_{};
    std::array<PictureBox*, kFoundSlots> found_{};
    PictureBox* zoom_ = nullptr;
    PictureBox* emptyHolder_ = nullptr;
    PictureBox* logo_ = nullptr;
    DraggableFrame* answerFrame_ = nullptr;
    DraggableFrame* statusFrame_ = nullptr;
    std::array<QLabel*, 7> labels_{};
    // Every label of the status bar, captions included, in the layout's order.
    std::vector<QLabel*> statusLabels_;
    // Between a begin and the game's end: the end is news.
    bool gameUnderWay_ = false;
    // The found slot that had the keyboard when its treasure was enlarged.
    QPointer<QWidget> foundSlotToRefocus_;
    QPointer<QWidget> focusWhileEnlarged_;
    // A question has been put up and not yet told.
    bool questionUntold_ = false;
    // The board show's message, told with the board's empty mailboxes.
    QString boardShowNews_;
    Narrator* narrator_ = nullptr;
    std::array<QPushButton*, 5> answers_{};
    std::array<std::string, 5> answerBytes_;
    QPushButton* beginButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;

    QTimer clockTimer_;
    int timerInterval_ = 0;
    bool timerEnabled_ = true;
    bool keyPreview_ = false;
    bool filterInstalled_ = false;
    // Exposed on the screen at least once.
    bool onScreen_ = false;
    bool exited_ = false;
    // What the rules last asked of the begin button, the message and the pointer, held while
    // the pictures' loading is on show.
    bool picturesLoading_ = false;
    bool beginWanted_ = true;
    bool busyWanted_ = false;
    Message messageWanted_ = Message::Nothing{};

    ZoomControl* zoomControl_ = nullptr;
    QString questionText_;

    // PictureLocator (picture locator) and ContentChooser (content-file chooser) belong to the
    // content menus.
    QPointer<QWidget> locator_;
    QPointer<OptionsWindow> options_;
    QPointer<QWidget> chooser_;
    QPointer<QuestionEditor> questionEditor_;
    QPointer<ReviewWindow> review_;
    std::optional<GameRecord> lastRecord_;
    QPointer<HighScoreWindow> highScores_;
    QPointer<AboutWindow> about_;
    QPointer<HelpWindow> help_;
};

} // namespace heartpost
