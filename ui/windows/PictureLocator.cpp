// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/PictureLocator.h"

#include "content/TreasureListFile.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/widgets/DraggableFrame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/words/GameText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace heartpost {

namespace {

namespace texts {
// Builds a window in which a person browses folders, previews a picture and gathers picture paths
// into a list that can be saved and loaded again. The browser's signals lead to the On...
// handlers; a clicked file becomes chosenPath_, which Add then puts into list_. The list view has
// list_ as its model, so the handlers change only the list and then call refreshTotal for the
// count. File dialogs, beep and messages come in as functions, and an empty one is skipped or
// counts as a cancel. LocatorSurface carries the child widgets and hands dropped frames to the
// window.
constexpr char kSubtitle[] =
    QT_TRANSLATE_NOOP("heartpost::PictureLocator", "--Picture Locator for Treasure Lists");
constexpr char kTitle[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "  PICTURE LOCATOR");
constexpr char kListTitle[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", " FILE LIST");
constexpr char kTotalFiles[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "Total Files:");
constexpr char kAdd[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "&Add Item");
constexpr char kClear[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "&Clear List");
constexpr char kRemove[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "&Remove Item");
constexpr char kSave[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "&Save List");
constexpr char kLoad[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "&Load List");
constexpr char kExit[] = QT_TRANSLATE_NOOP("heartpost::PictureLocator", "E&xit to Game");
constexpr char kLoadFilter[] =
    QT_TRANSLATE_NOOP("heartpost::PictureLocator", "Picture List files (*.lst);;All files (*.*)");
constexpr char kSaveFilter[] = "*.lst";
// Qt appends this only to a name typed without a suffix: "birds" is saved as "birds.LST", while
// "birds.txt" stays as typed.
constexpr char kDefaultSuffix[] = "LST";
// %L1 writes the number with the digit grouping of the player's language.
constexpr char kListIsFull[] = QT_TRANSLATE_NOOP(
    "heartpost::PictureLocator",
    "The list holds at most %L1 pictures, and it is full: the rest was not added.");
// The total box before the list is first counted.
constexpr char kNoTotalYet[] = " ";
} // namespace texts

constexpr TwipsBox kClientArea = TwipsRect(0, 0, 8385, 5160);
// Where the locator's client area opens on the screen.
constexpr int kClientLeftOnScreen = 630;
constexpr int kClientTopOnScreen = 1455;
constexpr double kHeadingPoints = 18;
constexpr double kTotalPoints = 9.75;
// A count too long for the total box at its usual size is drawn down to this many pixels.
constexpr int kSmallestTotalPixels = 6;
// The line stands in the gap between the two halves of the window: the path box on the left ends
// at 1800 + 2895 = 4695, and the leftmost buttons on the right start at 5040.
constexpr int kLineX = 4800;
// Lower than the client area's 5160, so the line always reaches the bottom edge; the widget clips
// the rest.
constexpr int kLineBottom = 6600;
constexpr int kLineWidth = 45;
const QColor kBackground(0xC0, 0x00, 0x00);
// The headings' white on the dark red.
const QColor kCaptionText(Qt::white);
const QColor kTotalBackground(0xC0, 0xC0, 0xC0);

// Runs a modal file dialog and returns the chosen path, or an empty string when the player
// cancels. The callers test for the empty string, so it must not come to mean anything else.
QString AskForListFile(QWidget& owner, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(&owner);
    // Set before the other properties, as Qt requires: they are handed to whichever kind of dialog
    // is in use at that time.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Loading accepts only a file that exists. Saving must use AnyFile, or a new name could not be
    // typed.
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(PictureLocator::tr(texts::kLoadFilter));
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QString::fromLatin1(texts::kSaveFilter));
        dialog.setDefaultSuffix(QString::fromLatin1(texts::kDefaultSuffix));
    }
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("LoadListDialog")
                                                         : QStringLiteral("SaveListDialog"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

// The width a one-line box has for its text: inside its frame and its text margins, less the
// small gap that a line edit keeps on either side.
int TextRoom(const QLineEdit& box)
{
    // Taken off once for each side, and one pixel more below: a content width of 41 leaves 41 - 4
    // - 1 = 36 for the digits.
    constexpr int kLineEditGap = 2;
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.rect = box.rect();
    // The style works out the content rectangle from this line width, so a box without a frame
    // must report 0 or its room would come out too small.
    panel.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
                               .marginsRemoved(box.textMargins());
    return contents.width() - 2 * kLineEditGap - 1;
}

} // namespace

// The locator's own surface, where a dragged frame of the main window may be dropped.
class LocatorSurface : public QWidget, public FrameDropTarget {
public:
    // The form is both the Qt parent, which deletes this surface, and the target of dropFrame. The
    // surface is made while the form's constructor is still running, so nothing here may use the
    // form's other members.
    explicit LocatorSurface(PictureLocator& form) : QWidget(&form), form_(form)
    {
        setObjectName(QStringLiteral("PictureLocatorSurface"));
        SetColours(*this, QPalette::Window, kBackground, kCaptionText);
        setAutoFillBackground(true);
        SetAccessibleRole(*this, QAccessible::Pane);
    }

    // PictureLocator::dropFrame is private; the friend declaration in the header is what allows
    // this call.
    void dropFrame(QWidget& frame, QPoint point) override { form_.dropFrame(frame, point); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, Pixels(kLineWidth)));
        painter.drawLine(Pixels(kLineX), 0, Pixels(kLineX), Pixels(kLineBottom));
    }

private:
    PictureLocator& form_;
};

// The functions must stand in the order of LocatorDialogs' fields. The first two have the same
// type, so swapping them would still compile and would open the save dialog for Load.
LocatorDialogs SystemLocatorDialogs()
{
    return {
        [](QWidget& owner) { return AskForListFile(owner, QFileDialog::AcceptOpen); },
        [](QWidget& owner) { return AskForListFile(owner, QFileDialog::AcceptSave); },
        [] { QApplication::beep(); },
        [](QWidget& owner, const QString& text) {
            QMessageBox::information(&owner, owner.windowTitle(), text);
        },
    };
}

// Members are built in the order the header declares them: surface_ has to come before browser_,
// which is handed the surface here. Moving browser_ above surface_ in the class would pass it a
// pointer that is not yet set.
PictureLocator::PictureLocator(const std::string& gameTitle, Platform& platform, QWidget& owner,
                               LocatorDialogs dialogs, DriveSource drives)
    : QMainWindow(&owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform), dialogs_(std::move(dialogs)), surface_(new LocatorSurface(*this)),
      browser_(*surface_, std::move(drives))
{
    setObjectName(QStringLiteral("PictureLocator"));
    // close() also deletes the window, so it must be created with new, and a pointer kept
    // elsewhere dangles after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(gameTitle) + tr(texts::kSubtitle));
    SetGameFont(*this, kWindowFontPoints);
    setCentralWidget(surface_);
    CloseOnEscape(*this);
    SetAccessibleRole(*this, QAccessible::Dialog);
    FixSizeInTwips(*surface_, kClientArea.width, kClientArea.height);

    exitEntry_ = menuBar()->addAction(tr(texts::kExit));
    exitEntry_->setObjectName(QStringLiteral("exitEntry"));
    menuBar()->setAccessibleName(tr("Menu bar"));
    connect(exitEntry_, &QAction::triggered, this, &PictureLocator::OnExitChosen);

    auto* label2 = new QLabel(tr(texts::kTitle), surface_);
    label2->setObjectName(QStringLiteral("foldersCaption"));
    // Wide enough for the longer titles of other languages; the English one ends well inside.
    PlaceInTwips(*label2, TwipsRect(360, 240, 4680, 375));
    SetGameFont(*label2, kHeadingPoints, true);
    auto* label3 = new QLabel(tr(texts::kListTitle), surface_);
    label3->setObjectName(QStringLiteral("filesCaption"));
    PlaceInTwips(*label3, TwipsRect(5520, 240, 2415, 495));
    SetGameFont(*label3, kHeadingPoints, true);

    browser_.driveList()->setObjectName(QStringLiteral("driveList"));
    PlaceInTwips(*browser_.driveList(), TwipsRect(120, 840, 1575, 315));
    browser_.folderList()->setObjectName(QStringLiteral("folderList"));
    PlaceInTwips(*browser_.folderList(), TwipsRect(120, 1320, 1575, 930));
    browser_.fileList()->setObjectName(QStringLiteral("fileList"));
    PlaceInTwips(*browser_.fileList(), TwipsRect(120, 2400, 1575, 2040));
    // A teacher may pick a whole folder of pictures for the list at once.
    browser_.fileList()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    browser_.setPattern(QString::fromLatin1(kPicturePattern));

    preview_ = new PictureBox(surface_);
    preview_->setObjectName(QStringLiteral("preview"));
    PlaceInTwips(*preview_, TwipsRect(2160, 1440, 2175, 1935));
    preview_->setBorder(true);
    SetAccessibleRole(*preview_, QAccessible::Graphic);
    preview_->setAccessibleName(tr("Preview"));
    SetColours(*preview_, QPalette::Window, Qt::white, Qt::black);
    preview_->setAutoFillBackground(true);

    pathBox_ = new QLabel(surface_);
    pathBox_->setObjectName(QStringLiteral("pathLabel"));
    PlaceInTwips(*pathBox_, TwipsRect(1800, 4080, 2895, 255));
    pathBox_->setFrameShape(QFrame::Box);
    SetColours(*pathBox_, QPalette::Window, Qt::white, Qt::black);
    pathBox_->setAutoFillBackground(true);

    listView_ = new QListView(surface_);
    listView_->setObjectName(QStringLiteral("pathList"));
    PlaceInTwips(*listView_, TwipsRect(5160, 840, 3015, 2010));
    // The view sits straight on list_ with no sorting model between, so a row in the view is the
    // same row in the list. OnRemoveClicked depends on that.
    listView_->setModel(&list_);
    listView_->setUniformItemSizes(true);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The paths can only be added and removed here, not typed over.
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* label4 = new QLabel(tr(texts::kTotalFiles), surface_);
    label4->setObjectName(QStringLiteral("totalCaption"));
    PlaceInTwips(*label4, TwipsRect(5160, 3240, 1335, 255));
    SetGameFont(*label4, kTotalPoints, true);
    SetColours(*label4, QPalette::Window, kTotalBackground, Qt::black);
    label4->setAutoFillBackground(true);

    totalBox_ = new QLineEdit(QString::fromLatin1(texts::kNoTotalYet), surface_);
    totalBox_->setObjectName(QStringLiteral("totalBox"));
    PlaceInTwips(*totalBox_, TwipsRect(6600, 3120, 615, 360));
    totalBox_->setReadOnly(true);
    SetGameFont(*totalBox_, kTotalPoints, true);
    SetColours(*totalBox_, QPalette::Base, kTotalBackground, Qt::black);

    // The list and the total are named by the captions above and beside them.
    listView_->setAccessibleName(label3->text().trimmed());
    // A label's buddy is what Qt's accessibility uses to name the field next to it.
    label4->setBuddy(totalBox_);
    // The path it shows is the box's name to a screen reader; what the box is, its description.
    pathBox_->setAccessibleDescription(tr("Chosen picture"));

    // The captions are marked with this class's name as their context, so this class's tr finds
    // their translations. The button belongs to surface_, which deletes it.
    const auto button = [this](const char* name, const char* caption, const TwipsBox& place,
                               void (PictureLocator::*handler)()) {
        auto* made = new QPushButton(tr(caption), surface_);
        made->setObjectName(QString::fromLatin1(name));
        PlaceInTwips(*made, place);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    addButton_ = button("addButton", texts::kAdd, TwipsRect(5040, 3840, 855, 375),
                        &PictureLocator::OnAddClicked);
    clearButton_ = button("clearButton", texts::kClear, TwipsRect(6000, 3840, 975, 375),
                          &PictureLocator::OnClearClicked);
    removeButton_ = button("removeButton", texts::kRemove, TwipsRect(7080, 3840, 1095, 375),
                           &PictureLocator::OnRemoveClicked);
    saveButton_ = button("saveButton", texts::kSave, TwipsRect(5040, 4320, 1335, 375),
                         &PictureLocator::OnSaveClicked);
    loadButton_ = button("loadButton", texts::kLoad, TwipsRect(6720, 4320, 1335, 375),
                         &PictureLocator::OnLoadClicked);

    // Connected after the browser's lists and pattern are set up, so no signal sent during that
    // setup reaches a handler while the buttons and boxes are still missing.
    connect(&browser_, &FileBrowser::driveChanged, this, &PictureLocator::OnDriveChanged);
    connect(&browser_, &FileBrowser::folderChanged, this, &PictureLocator::OnFolderChanged);
    connect(&browser_, &FileBrowser::fileClicked, this, &PictureLocator::OnFileClicked);

    // A new window: empty list and path box, so nothing to add or remove yet.
    addButton_->setEnabled(false);
    removeButton_->setEnabled(false);

    // The surface below the menu bar is the client area that has its place on the screen.
    // Held at the surface's size, so a change of zoom resizes the window with it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled first because setGeometry below takes it from size().
    adjustSize();
    const QPoint clientOnScreen(Pixels(kClientLeftOnScreen), Pixels(kClientTopOnScreen));
    // Moves the window up by the menu bar's height so that the surface, not the menu bar, lands on
    // the wanted spot. At 15 twips to the pixel the surface belongs at (42, 97); with a menu bar
    // 22 pixels high the window goes to (42, 75).
    setGeometry(QRect(clientOnScreen - QPoint(0, menuBar()->sizeHint().height()), size()));
}

void PictureLocator::OnDriveChanged()
{
    browser_.openChosenDrive();
}

// Brings the file list in step with the folder list; the browser leaves that to this window.
void PictureLocator::OnFolderChanged()
{
    browser_.setFileFolder(browser_.folder());
}

void PictureLocator::OnFileClicked()
{
    const QString path = browser_.filePath();
    if (path.isEmpty())
        return;
    // Kept as bytes in the system's file name encoding, the form that the platform and the list
    // take. The label gets the QString, so names in any script are shown properly.
    chosenPath_ = QFile::encodeName(path).toStdString();
    pathBox_->setText(path);
    const std::optional<Picture> picture = platform_.loadPicture(chosenPath_);
    if (!picture)
        return;
    preview_->setPicture(*picture);
    // Add starts disabled and becomes available with the first picture that loads.
    addButton_->setEnabled(true);
}

// Works in two ways. With several files selected it takes the selection; with one or none it takes
// chosenPath_, the file last clicked, whatever the selection says.
void PictureLocator::OnAddClicked()
{
    // Many pictures selected at once (a folder of photographs) are added in one step; one
    // that cannot be read as a picture is left out, since the list's load would stop at it.
    const QStringList selected = browser_.selectedFilePaths();
    if (selected.size() > 1) {
        std::vector<std::string> paths;
        bool leftOut = false;
        for (const QString& path : selected) {
            if (!PictureFileReadable(path))
                leftOut = true;
            else
                paths.push_back(QFile::encodeName(path).toStdString());
        }
        // Compared before addMany, which takes the paths away and changes the room left. With 5
        // files selected, 1 unreadable and room for 3, the count is 4 > 3, so the player is told,
        // and the beep for the unreadable one follows.
        if (paths.size() > list_.roomLeft())
            tellListIsFull();
        list_.addMany(std::move(paths));
        if (leftOut && dialogs_.beep)
            dialogs_.beep();
    } else {
        if (!list_.add(chosenPath_))
            tellListIsFull();
    }
    removeButton_->setEnabled(true);
    refreshTotal();
}

// Removes the selected path, or beeps when none is selected.
void PictureLocator::OnRemoveClicked()
{
    const QModelIndexList selected = listView_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        if (dialogs_.beep)
            dialogs_.beep();
    } else {
        list_.remove(selected.front().row());
        // In single selection mode Qt's view selects a neighbour when the selected row is removed.
        // Clearing that means a second press of Remove beeps instead of quietly taking the next
        // path as well.
        listView_->selectionModel()->clear();
    }
    // Follows the row count, so Remove goes grey together with the last path.
    removeButton_->setEnabled(list_.rowCount() > 0);
    refreshTotal();
}

void PictureLocator::OnClearClicked()
{
    list_.clear();
    removeButton_->setEnabled(false);
    refreshTotal();
}

// A missing dialog function gives an empty path, just as a cancel does, and nothing is loaded.
void PictureLocator::OnLoadClicked()
{
    const QString path = dialogs_.chooseListToLoad ? dialogs_.chooseListToLoad(*this) : QString();
    if (!path.isEmpty())
        LoadListFile(path);
}

void PictureLocator::OnSaveClicked()
{
    const QString path = dialogs_.chooseListToSave ? dialogs_.chooseListToSave(*this) : QString();
    if (!path.isEmpty())
        SaveListFile(path);
}

void PictureLocator::OnExitChosen()
{
    close();
}

// Adds to what the list already holds rather than replacing it, which is why the reader is limited
// to the room left and not to the list's full size.
void PictureLocator::LoadListFile(const QString& path)
{
    PicturePaths read = ReadPicturePaths(QFile::encodeName(path).toStdString(), list_.roomLeft());
    // Sorted into the list in one go, so a file of a million lines does not freeze the window.
    list_.addMany(std::move(read.paths));
    if (!read.read)
        return;
    refreshTotal();
    removeButton_->setEnabled(true);
    if (read.cutShort)
        tellListIsFull();
}

void PictureLocator::SaveListFile(const QString& path)
{
    WriteTreasureList(QFile::encodeName(path).toStdString(), list_.paths());
}

// Every handler that changes list_ calls this afterwards, since the box is not tied to the model.
void PictureLocator::refreshTotal()
{
    const QString total = QString::number(list_.rowCount());
    // The box is sized for a few digits: a longer count is drawn smaller rather than cut, so
    // the box always shows the whole number from its first digit.
    QFont font = GameFont(kTotalPoints, true);
    const int room = TextRoom(*totalBox_);
    // Starts from the full size on each call, so the digits grow back when the count gets shorter.
    // The loop counts in pixels and needs GameFont to give a font sized that way: Qt reports a
    // pixel size of -1 for a font sized in points, and nothing would shrink. At the smallest size
    // it stops even if the number is still too wide.
    while (font.pixelSize() > kSmallestTotalPixels &&
           QFontMetrics(font).horizontalAdvance(total) > room)
        font.setPixelSize(font.pixelSize() - 1);
    totalBox_->setFont(font);
    totalBox_->setText(total);
    // After setText the cursor stands at the end, and a number wider than the box would be
    // scrolled to its last digits.
    totalBox_->setCursorPosition(0);
}

// The number is cast because QString::arg has no overload for std::size_t itself, which can make
// the call ambiguous on some platforms.
void PictureLocator::tellListIsFull()
{
    if (dialogs_.tell)
        dialogs_.tell(
            *this,
            tr(texts::kListIsFull).arg(static_cast<qulonglong>(PicturePathList::kMostPaths)));
}

void PictureLocator::dropFrame(QWidget& frame, QPoint point)
{
    // Qt takes the point in the coordinates of the frame's own parent; the frame is not given a
    // new one.
    frame.move(point);
}

} // namespace heartpost
