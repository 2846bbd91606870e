// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets, built once with the window: the board, the answer panel, the
// status bar and the menus.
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

namespace {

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

} // namespace heartpost
