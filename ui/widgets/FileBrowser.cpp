// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FileBrowser.h"

#include "content/ClassroomSettings.h"

#include "content/ChooserRules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace heartpost {

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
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

// Letter case ignored first, then as spelled. Each name is folded once, not at every
// comparison, which counts in a folder of many thousands.
void SortNames(QStringList& names)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString& name : names) {
        QString folded = name.toCaseFolded();
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto& [folded, name] : keyed)
        names.append(std::move(name));
}

// The same order for names as bytes: plain ASCII names, the usual ones, are folded and
// compared byte by byte, which gives their case-folded text's order at a fraction of the cost
// in a folder of many thousands; a list with any other name is decoded and sorted as text.
QStringList SortedNames(std::vector<std::string>& names)
{
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(names.size()));
    const bool ascii = std::all_of(names.begin(), names.end(), [](const std::string& name) {
        return std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
    });
    if (!ascii) {
        for (const std::string& name : names)
            sorted.append(QFile::decodeName(QByteArray::fromStdString(name)));
        SortNames(sorted);
        return sorted;
    }
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string folded = name;
        std::transform(folded.begin(), folded.end(), folded.begin(), FoldFileNameByte);
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    for (const auto& [folded, name] : keyed)
        sorted.append(QString::fromLatin1(name));
    return sorted;
}

struct FolderNames {
    QStringList subFolders;
    QStringList files;
};

// One pass over a folder: the sub-folders a player browses (no hidden ones) when
// `wantSubFolders`, and the files whose names match `patterns` when given, hidden ones
// included ("*.lst" takes ".lst"). A link counts as what it points to; anything that is
// neither a folder nor a file (a socket, a broken link) is left out. Sorted. A folder that
// cannot be opened gives nothing.
FolderNames ReadFolder(const QString& folder, bool wantSubFolders, const std::string* patterns)
{
    FolderNames names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()),
                                                  closedir);
    if (!dir)
        return names;
    std::vector<std::string> subFolders;
    std::vector<std::string> files;
    const int at = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            if (fstatat(at, name, &status, 0) != 0)
                continue;
            isFolder = S_ISDIR(status.st_mode);
            isFile = S_ISREG(status.st_mode);
        }
        if (isFolder && wantSubFolders && name[0] != '.') {
            subFolders.emplace_back(name);
        } else if (isFile && patterns) {
            std::string file(name);
            if (MatchesFilePattern(file, *patterns))
                files.push_back(std::move(file));
        }
    }
    names.subFolders = SortedNames(subFolders);
    names.files = SortedNames(files);
    return names;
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
        if (root != currentRoot &&
            (HiddenFileSystems().count(volume.fileSystemType()) != 0 || !IsUserVisibleMount(root)))
            continue;
        if (!seen.insert(root).second)
            continue;
        drives.push_back({root, volume.name()});
    }
    if (seen.count(QStringLiteral("/")) == 0)
        drives.push_back({QStringLiteral("/"), QString()});
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.rootPath < b.rootPath; });
    // The school's quizzes for every pupil, right after the volume the game plays on. Read
    // afresh at each opening, so a folder the administrator sets reaches a running game.
    const ClassroomSettings classroom =
        LoadClassroomSettings(ConfigurationFolders(std::getenv("XDG_CONFIG_DIRS")));
    if (classroom.quizFolder) {
        const QString folder =
            QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(*classroom.quizFolder)));
        if (QFileInfo(folder).isDir()) {
            auto at = std::find_if(drives.begin(), drives.end(), [&currentRoot](const Drive& d) {
                return d.rootPath == currentRoot;
            });
            drives.insert(at == drives.end() ? drives.end() : at + 1,
                          {folder, QCoreApplication::translate("heartpost::FileBrowser",
                                                               "quizzes for the class")});
        }
    }
    return drives;
}

FileBrowser::FileBrowser(QWidget& window, DriveSource drives)
    : drives_(std::move(drives)), driveList_(new QComboBox(&window)),
      folderList_(new QListWidget(&window)), fileList_(new QListView(&window)),
      fileNames_(new QStringListModel(fileList_))
{
    folderList_->setItemDelegate(new FolderDelegate(folderList_));
    folderList_->setUniformItemSizes(true);
    fileList_->setModel(fileNames_);
    fileList_->setUniformItemSizes(true);
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    driveList_->setAccessibleName(tr("Drives"));
    folderList_->setAccessibleName(tr("Folders"));
    fileList_->setAccessibleName(tr("Files"));
    // Whatever reaches a list that still waits for its folder finds it read first.
    for (QWidget* list : {static_cast<QWidget*>(folderList_), folderList_->viewport(),
                          static_cast<QWidget*>(fileList_), fileList_->viewport()})
        list->installEventFilter(this);

    const QString start = QDir::currentPath();
    fillDriveList();
    showDriveOf(start);
    driveFolders_[drive()] = start;
    setFolder(start);
    setFileFolder(start);

    connect(driveList_, &QComboBox::activated, this, &FileBrowser::driveChanged);
    connect(folderList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openFolderItem(folderList_->row(item)); });
    connect(fileList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { fileRowChanged(current.row()); });
    connect(fileList_, &QListView::clicked, this, [this](const QModelIndex&) {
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

QListWidget* FileBrowser::folderList()
{
    listNow();
    return folderList_;
}

QListView* FileBrowser::fileList()
{
    listNow();
    return fileList_;
}

bool FileBrowser::setFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (!CanList(folder))
        return false;
    folder_ = folder;
    showDriveOf(folder_);
    driveFolders_[drive()] = folder_;
    folderListStale_ = true;
    scheduleListing();
    emit folderChanged();
    return true;
}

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
    fileListStale_ = true;
    scheduleListing();
    return true;
}

void FileBrowser::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    if (!fileFolder_.isEmpty()) {
        fileListStale_ = true;
        scheduleListing();
    }
}

QString FileBrowser::fileName() const
{
    // A list still to be refilled has nothing chosen: refilling chooses nothing.
    if (fileListStale_)
        return QString();
    // The current row, not the selection: a click makes a row current before it selects it.
    return fileList_->currentIndex().data().toString();
}

QString FileBrowser::filePath() const
{
    const QString name = fileName();
    if (name.isEmpty())
        return QString();
    return QFile::decodeName(QByteArray::fromStdString(FullPath(Bytes(fileFolder_), Bytes(name))));
}

QStringList FileBrowser::selectedFilePaths() const
{
    QStringList paths;
    if (fileListStale_)
        return paths;
    QModelIndexList selected = fileList_->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected)
        paths << QFile::decodeName(QByteArray::fromStdString(
            FullPath(Bytes(fileFolder_), Bytes(index.data().toString()))));
    return paths;
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        listNow();
        break;
    default:
        break;
    }
    if (watched == fileList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex at = fileList_->indexAt(press->position().toPoint());
        pressOnChosenRow_ = at.isValid() && at == fileList_->currentIndex();
    }
    return QObject::eventFilter(watched, event);
}

void FileBrowser::scheduleListing()
{
    if (listingScheduled_)
        return;
    listingScheduled_ = true;
    QMetaObject::invokeMethod(this, &FileBrowser::listNow, Qt::QueuedConnection);
}

void FileBrowser::listNow()
{
    listingScheduled_ = false;
    if (!folderListStale_ && !fileListStale_)
        return;
    const std::string patterns = Bytes(pattern_);
    // A file list that follows the folder list shares its read.
    const bool together = folderListStale_ && fileListStale_ && folder_ == fileFolder_;
    if (folderListStale_) {
        folderListStale_ = false;
        FolderNames names = ReadFolder(folder_, true, together ? &patterns : nullptr);
        fillFolderList(names.subFolders);
        if (together) {
            fileListStale_ = false;
            fillFileList(std::move(names.files));
        }
    }
    if (fileListStale_) {
        fileListStale_ = false;
        // A folder gone since it was chosen shows no files.
        fillFileList(CanList(fileFolder_) ? ReadFolder(fileFolder_, false, &patterns).files
                                          : QStringList());
    }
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
    for (QString at = folder_; at != root && IsUnder(at, root); at = QFileInfo(at).path())
        ancestors.prepend(at);
    ancestors.prepend(root);

    const QStyle* style = folderList_->style();
    const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    folderList_->clear();
    int depth = 0;
    for (const QString& path : ancestors) {
        auto* item = new QListWidgetItem(open, depth == 0 ? path : QFileInfo(path).fileName());
        item->setData(kPathRole, path);
        item->setData(kDepthRole, depth++);
        folderList_->addItem(item);
    }
    folderList_->setCurrentRow(folderList_->count() - 1);
    for (const QString& name : subFolders) {
        auto* item = new QListWidgetItem(closed, name);
        item->setData(kPathRole, folder_ == QLatin1String("/") ? "/" + name : folder_ + "/" + name);
        item->setData(kDepthRole, depth);
        folderList_->addItem(item);
    }
}

void FileBrowser::fillFileList(QStringList names)
{
    filling_ = true;
    fileNames_->setStringList(std::move(names));
    fileList_->setCurrentIndex(QModelIndex());
    filling_ = false;
}

void FileBrowser::openFolderItem(int row)
{
    const QListWidgetItem* item = folderList_->item(row);
    if (!item)
        return;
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
