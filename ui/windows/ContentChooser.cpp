// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ContentChooser.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/platform/RememberedChoices.h"
#include "ui/words/GameText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

namespace heartpost {

namespace {

namespace texts {
// Lets the player browse drives, folders and files, and passes a clicked file to the game. The
// signals of the FileBrowser drive the window: a new drive is opened, a new folder is shown in the
// file list, and a clicked file goes through Game::ChooseContentFile before the label is updated
// from the game's state. The game's chooser mode, not a copy kept here, decides the caption, the
// pattern, the label and which choice is remembered. It therefore has to be set before the window
// is created.
constexpr char kQuestionFileSubtitle[] =
    QT_TRANSLATE_NOOP("heartpost::ContentChooser", "--Load Question File");
constexpr char kTreasureListSubtitle[] =
    QT_TRANSLATE_NOOP("heartpost::ContentChooser", "--Load Treasure List");
// Shown in the path label until a file is chosen in one of the two content modes.
constexpr char kNoChoiceYet[] = QT_TRANSLATE_NOOP("heartpost::ContentChooser", " filename");
constexpr char kQuestionFileLabel[] = QT_TRANSLATE_NOOP("heartpost::ContentChooser", "quiz: ");
constexpr char kTreasureListLabel[] = QT_TRANSLATE_NOOP("heartpost::ContentChooser", "piclist: ");
constexpr char kOk[] = QT_TRANSLATE_NOOP("heartpost::ContentChooser", "OK");
// What the file list shows until the window's load picks its mode.
constexpr char kAnyContentPattern[] = "*.qtn; *.dat; *.lst";
} // namespace texts

constexpr TwipsBox kClientArea = TwipsRect(0, 0, 5175, 3540);
// A fixed layout has nothing to minimise or maximise, and without those buttons the
// caption has room in a window this narrow.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Turns a Qt path into the byte string the game takes, in the encoding Qt uses for file names on
// this system. The label goes the other way, through DisplayText.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

ContentChooser::ContentChooser(Game& game, QWidget& owner, DriveSource drives)
    : QWidget(&owner, kFrame), game_(game), browser_(*this, std::move(drives))
{
    setObjectName(QStringLiteral("ContentChooser"));
    // OK, Esc and the caption's button all end in a close, which destroys the chooser. Whoever
    // keeps a pointer to it needs one that clears itself, such as the QPointer the menu commands
    // use.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    CloseOnEscape(*this);
    SetAccessibleRole(*this, QAccessible::Dialog);

    browser_.fileList()->setObjectName(QStringLiteral("fileList"));
    PlaceInTwips(*browser_.fileList(), TwipsRect(240, 120, 2295, 2430));
    browser_.driveList()->setObjectName(QStringLiteral("driveList"));
    PlaceInTwips(*browser_.driveList(), TwipsRect(2760, 120, 2295, 315));
    browser_.folderList()->setObjectName(QStringLiteral("folderList"));
    PlaceInTwips(*browser_.folderList(), TwipsRect(2760, 480, 2295, 2340));
    // Stays in force when the game has no chooser mode, since StartUp then sets no pattern.
    browser_.setPattern(QString::fromLatin1(texts::kAnyContentPattern));

    pathLabel_ = new QLabel(tr(texts::kNoChoiceYet), this);
    pathLabel_->setObjectName(QStringLiteral("pathLabel"));
    PlaceInTwips(*pathLabel_, TwipsRect(240, 2880, 3135, 375));
    pathLabel_->setAccessibleDescription(tr("Chosen file"));

    chooseButton_ = new QPushButton(tr(texts::kOk), this);
    chooseButton_->setObjectName(QStringLiteral("chooseButton"));
    PlaceInTwips(*chooseButton_, TwipsRect(3720, 3000, 1095, 375));

    connect(&browser_, &FileBrowser::driveChanged, this, &ContentChooser::OnDriveChanged);
    connect(&browser_, &FileBrowser::folderChanged, this, &ContentChooser::OnFolderChanged);
    connect(&browser_, &FileBrowser::fileClicked, this, &ContentChooser::OnFileClicked);
    connect(chooseButton_, &QPushButton::clicked, this, &ContentChooser::OnChooseClicked);
    // Enter chooses: on a file, that file, as OK does; on the OK button, the button.
    chooseButton_->setAutoDefault(true);
    // The order matters: the file reaches the game before the window closes. With no file name to
    // choose, OnFileClicked returns early and the window closes all the same.
    connect(browser_.fileList(), &QListView::activated, this, [this] {
        OnFileClicked();
        OnChooseClicked();
    });

    // Comes after the widgets and connections are in place, as it sets the browser's pattern.
    StartUp();
    CentreOn(*this, owner);
}

// Changes neither the caption nor the game's mode. A command that reuses an open chooser sets the
// mode before this call and the caption after it.
void ContentChooser::setFilePattern(const QString& pattern)
{
    browser_.setPattern(pattern);
}

// Does what OnFolderChanged does, but for a caller that has had no folder signal, such as a menu
// command reopening the chooser.
void ContentChooser::pointFileListAtFolder()
{
    browser_.setFileFolder(browser_.folder());
}

// Reads the mode once, at creation. A later change of mode does not reach the pattern or caption
// by itself; the menu commands set both on an open chooser.
void ContentChooser::StartUp()
{
    const GameState& state = game_.state();
    switch (state.chooserMode) {
    case ChooserMode::QuestionFile:
        setFilePattern(QString::fromLatin1(kQuestionFilePattern));
        setWindowTitle(DisplayText(state.gameTitle) + tr(texts::kQuestionFileSubtitle));
        break;
    case ChooserMode::TreasureList:
        setFilePattern(QString::fromLatin1(kTreasureListPattern));
        setWindowTitle(DisplayText(state.gameTitle) + tr(texts::kTreasureListSubtitle));
        break;
    case ChooserMode::None:
        break;
    }
}

void ContentChooser::OnDriveChanged()
{
    browser_.openChosenDrive();
}

void ContentChooser::OnFolderChanged()
{
    browser_.setFileFolder(browser_.folder());
}

void ContentChooser::OnFileClicked()
{
    const QString name = browser_.fileName();
    if (name.isEmpty())
        return;
    // Goes first, because the label below is written from what the game has stored rather than
    // from the path clicked.
    game_.ChooseContentFile(Bytes(browser_.filePath()), Bytes(name));
    const GameState& state = game_.state();
    switch (state.chooserMode) {
    case ChooserMode::QuestionFile:
        pathLabel_->setText(tr(texts::kQuestionFileLabel) + DisplayText(state.questionFile));
        RememberQuestionFile(browser_.filePath());
        break;
    case ChooserMode::TreasureList:
        pathLabel_->setText(tr(texts::kTreasureListLabel) + DisplayText(state.treasureListFile));
        // The remembered choice is the browser's full path as a QString, not the game's byte
        // string.
        RememberTreasureList(browser_.filePath());
        break;
    case ChooserMode::None:
        break;
    }
}

void ContentChooser::OnChooseClicked()
{
    // This also destroys the chooser, so it must stay the last step of anything that calls it.
    close();
}

} // namespace heartpost
