/*
 * Browses the disk through three linked lists: drives, the folders of the chosen drive, and the
 * files of one folder that match a pattern. The folder shown and the folder whose files are listed
 * are kept apart: setFolder changes the first and emits folderChanged, and the file list follows
 * only when setFileFolder is called. Each drive's last folder is remembered, so openChosenDrive
 * can return to it. A choice of a file, by mouse, keyboard or chooseFile, is reported through
 * fileClicked, also when the row was already current.
 */
#include "ui/FileBrowser.h"

#include "content/ChooserRules.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <set>

namespace heartpost {

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
// QComboBox::addItem stores its data under Qt::UserRole, so this role must stay equal to it for
// the drive list's roots to be found.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentPerLevel = 8;

// File systems of the kernel and of packaging that hold nothing a player would browse.
const std::set<QByteArray>& HiddenFileSystems()
{
    static const std::set<QByteArray> types = {
        "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2",     "configfs",
        "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl",     "hugetlbfs",
        "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",       "rpc_pipefs",
        "securityfs", "squashfs",    "sysfs",    "tracefs",  "fuse.portal", "fuse.gvfsd-fuse",
    };
    return types;
}

bool IsUnder(const QString& path, const QString& folder)
{
    // The closing slash keeps "/media/stick2" from counting as under "/media/stick". Note that "/"
    // counts as under itself, unlike other folders.
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool IsUserVisibleMount(const QString& root)
{
    if (root == QLatin1String("/"))
        return true;
    for (const QString& place : {QStringLiteral("/media"), QStringLiteral("/run/media"),
                                 QStringLiteral("/mnt"), QDir::homePath()})
        if (root == place || IsUnder(root, place))
            return true;
    return false;
}

// A folder the lists can show: it exists, and its names can be read.
bool CanList(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

void SortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal but for case fall back to an exact comparison, so "A" and "a" have a fixed
        // order.
        return folded != 0 ? folded < 0 : a < b;
    });
}

std::string Bytes(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

// Indents the folder list's rows by their depth, as the classic folder list does: the open
// folder's ancestors, then its sub-folders one step further in.
class FolderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        // A row at depth 3 starts 24 pixels in.
        indented.rect.adjust(index.data(kDepthRole).toInt() * kIndentPerLevel, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += index.data(kDepthRole).toInt() * kIndentPerLevel;
        return size;
    }
};

} // namespace

std::vector<Drive> SystemDrives()
{
    const QString currentRoot = QStorageInfo(QDir::currentPath()).rootPath();
    std::vector<Drive> drives;
    std::set<QString> seen;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        // The volume of the current folder is kept whatever its type or place, so that the browser
        // can start on its own drive.
        if (root != currentRoot &&
            (HiddenFileSystems().count(volume.fileSystemType()) != 0 || !IsUserVisibleMount(root)))
            continue;
        // Volumes mounted over one another share a root; the first one met is listed.
        if (!seen.insert(root).second)
            continue;
        drives.push_back({root, volume.name()});
    }
    if (seen.count(QStringLiteral("/")) == 0)
        drives.push_back({QStringLiteral("/"), QString()});
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.rootPath < b.rootPath; });
    return drives;
}

FileBrowser::FileBrowser(QWidget& window, DriveSource drives)
    : drives_(std::move(drives)), driveList_(new QComboBox(&window)),
      folderList_(new QListWidget(&window)), fileList_(new QListWidget(&window))
{
    folderList_->setItemDelegate(new FolderDelegate(folderList_));
    folderList_->setUniformItemSizes(true);
    fileList_->setUniformItemSizes(true);
    fileList_->viewport()->installEventFilter(this);

    const QString start = QDir::currentPath();
    fillDriveList();
    showDriveOf(start);
    // Recorded here as well as in setFolder, which records nothing when the folder cannot be
    // listed.
    driveFolders_[drive()] = start;
    setFolder(start);
    setFileFolder(start);

    // activated comes only from the user's choice, not from setCurrentIndex, so showDriveOf can
    // select a drive without setting off driveChanged.
    connect(driveList_, &QComboBox::activated, this, &FileBrowser::driveChanged);
    connect(folderList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openFolderItem(folderList_->row(item)); });
    connect(fileList_, &QListWidget::currentRowChanged, this, &FileBrowser::fileRowChanged);
    // A click on the row that is already current changes no row, so fileRowChanged stays silent
    // and the click is reported here. For other rows the flag is false, which avoids a second
    // report.
    connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (pressOnChosenRow_)
            emit fileClicked();
        pressOnChosenRow_ = false;
    });
}

FileBrowser::~FileBrowser() = default;

QString FileBrowser::drive() const
{
    return driveList_->currentData(kPathRole).toString();
}

// Reads the sub-folders before changing any state: a folder that cannot be listed gives false,
// with the lists and the remembered folders as they were and no signal.
bool FileBrowser::setFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (!CanList(folder))
        return false;
    QStringList subFolders =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    SortNames(subFolders);
    folder_ = folder;
    // The drive must be selected first, because drive() reads the selection and both the
    // remembered folder and fillFolderList depend on it.
    showDriveOf(folder_);
    driveFolders_[drive()] = folder_;
    fillFolderList(subFolders);
    emit folderChanged();
    return true;
}

// Tries the drive's remembered folder, then its root. If neither can be listed, as with a medium
// taken out, the selection goes back to the drive of the folder still shown.
bool FileBrowser::openChosenDrive()
{
    const QString root = drive();
    const auto remembered = driveFolders_.find(root);
    if (remembered != driveFolders_.end() && setFolder(remembered->second))
        return true;
    if (setFolder(root))
        return true;
    showDriveOf(folder_);
    return false;
}

bool FileBrowser::setFileFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (!CanList(folder))
        return false;
    fileFolder_ = folder;
    // Names of files whose patterns start with a dot ("*.lst" takes ".lst") count too.
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    const std::string patterns = Bytes(pattern_);
    QStringList names;
    names.reserve(all.size());
    for (const QString& name : all)
        if (MatchesFilePattern(Bytes(name), patterns))
            names.append(name);
    SortNames(names);
    fillFileList(names);
    return true;
}

void FileBrowser::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    // Before a file folder is set the pattern is only stored. If the folder can no longer be
    // listed, the list is emptied, so that no names chosen by the former pattern remain.
    if (!fileFolder_.isEmpty() && !setFileFolder(fileFolder_))
        fillFileList({});
}

QString FileBrowser::fileName() const
{
    // The current row, not the selection: a click makes a row current before it selects it.
    const QListWidgetItem* item = fileList_->currentItem();
    return item ? item->text() : QString();
}

QString FileBrowser::filePath() const
{
    const QString name = fileName();
    if (name.isEmpty())
        return QString();
    return QFile::decodeName(QByteArray::fromStdString(FullPath(Bytes(fileFolder_), Bytes(name))));
}

bool FileBrowser::chooseFile(const QString& name)
{
    const QList<QListWidgetItem*> found = fileList_->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    const int row = fileList_->row(found.front());
    // Setting the same row again would emit nothing, so the signal is sent directly; for another
    // row it comes through fileRowChanged. Either way there is one fileClicked.
    if (row == fileList_->currentRow()) {
        emit fileClicked();
    } else {
        fileList_->setCurrentRow(row);
    }
    return true;
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the press before the list handles it, so currentItem is still the row chosen
    // earlier. A press on empty space clears the flag.
    if (watched == fileList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QListWidgetItem* item = fileList_->itemAt(press->position().toPoint());
        pressOnChosenRow_ = item && item == fileList_->currentItem();
    }
    return QObject::eventFilter(watched, event);
}

void FileBrowser::fillDriveList()
{
    driveList_->clear();
    for (const Drive& drive : drives_()) {
        const QString text =
            drive.label.isEmpty() ? drive.rootPath : drive.rootPath + " [" + drive.label + "]";
        driveList_->addItem(text, drive.rootPath);
    }
}

int FileBrowser::driveIndexOf(const QString& path) const
{
    // The drive whose root is the longest that holds the path.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < driveList_->count(); ++i) {
        const QString root = driveList_->itemData(i, kPathRole).toString();
        // With drives "/" and "/media/stick", the path "/media/stick/a" matches both, and the
        // second wins with 12 characters against 1.
        if ((path == root || IsUnder(path, root)) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

void FileBrowser::showDriveOf(const QString& path)
{
    int index = driveIndexOf(path);
    if (index < 0) {
        // A folder on a volume the list leaves out is still browsed from "/".
        driveList_->addItem(QStringLiteral("/"), QStringLiteral("/"));
        index = driveIndexOf(path);
    }
    driveList_->setCurrentIndex(index);
}

void FileBrowser::fillFolderList(const QStringList& subFolders)
{
    const QString root = drive();
    QStringList ancestors;
    // For root "/media/stick" and folder "/media/stick/a/b" this collects "a" and "b" by their
    // full paths; the root is put in front afterwards. They get depths 0, 1 and 2, and the
    // sub-folders 3. The test against the root is needed because "/" would otherwise never end the
    // loop.
    for (QString at = folder_; at != root && IsUnder(at, root); at = QFileInfo(at).path())
        ancestors.prepend(at);
    ancestors.prepend(root);

    const QStyle* style = folderList_->style();
    const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    folderList_->clear();
    int depth = 0;
    for (const QString& path : ancestors) {
        // The root row shows its whole path, since the file name of "/" is empty.
        auto* item = new QListWidgetItem(open, depth == 0 ? path : QFileInfo(path).fileName());
        item->setData(kPathRole, path);
        item->setData(kDepthRole, depth++);
        folderList_->addItem(item);
    }
    // Done before the sub-folders are added, while the last row is still the open folder.
    folderList_->setCurrentRow(folderList_->count() - 1);
    for (const QString& name : subFolders) {
        auto* item = new QListWidgetItem(closed, name);
        item->setData(kPathRole, folder_ == QLatin1String("/") ? "/" + name : folder_ + "/" + name);
        item->setData(kDepthRole, depth);
        folderList_->addItem(item);
    }
}

void FileBrowser::fillFileList(const QStringList& names)
{
    // Clearing and filling can move the current row; the flag keeps fileRowChanged from reporting
    // that as a choice. Afterwards no row is current, so fileName is empty.
    filling_ = true;
    fileList_->clear();
    fileList_->addItems(names);
    fileList_->setCurrentRow(-1);
    filling_ = false;
}

void FileBrowser::openFolderItem(int row)
{
    const QListWidgetItem* item = folderList_->item(row);
    if (!item)
        return;
    // The path is copied out because setFolder rebuilds the list and deletes this item.
    const QString path = item->data(kPathRole).toString();
    if (path != folder_)
        setFolder(path);
}

void FileBrowser::fileRowChanged(int row)
{
    if (filling_ || row < 0)
        return;
    emit fileClicked();
}

} // namespace heartpost
