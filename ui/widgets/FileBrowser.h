// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QListView;
class QListWidget;
class QStringListModel;
class QWidget;

namespace heartpost {

// A volume the player can browse, as the drive list shows it.
struct Drive {
    QString rootPath; // "/" or a mount point, without a trailing separator except for "/"
    QString label;    // the volume's name; may be empty
};

// Lists the drives. The system's by default; tests give their own, with drives that cannot
// be read among them.
using DriveSource = std::function<std::vector<Drive>()>;

// The mounted volumes a player sees: the root, removable media and other mounts under
// /media, /run/media, /mnt and the home folder, and the volume of the current folder.
std::vector<Drive> SystemDrives();

// The drive, folder and file lists of the content windows, linked by path the way their
// windows link them. The three lists are children of the window given at construction,
// which places them; the browser itself belongs to that window. Browsing never changes the
// program's current folder.
//
// A folder is read once for whatever its lists ask of it by the time the event loop next
// runs (or the lists are looked at): opening a folder whose file list follows it, or setting
// a pattern right after construction, costs one read of the folder, filtered as it is read.
class FileBrowser : public QObject {
    Q_OBJECT
public:
    explicit FileBrowser(QWidget& window, DriveSource drives = SystemDrives);
    ~FileBrowser() override;

    // The lists, brought up to date first.
    QComboBox* driveList() const { return driveList_; }
    QListWidget* folderList();
    QListView* fileList();

    // The drive list: the root of the drive on show.
    QString drive() const;

    // The folder list. A folder that cannot be read leaves the list where it was and gives
    // false.
    QString folder() const { return folder_; }
    bool setFolder(const QString& path);

    // Moves the folder list to the drive now chosen in the drive list, to the folder last
    // shown on that drive. A drive that cannot be read puts the drive list back on the
    // folder's drive and gives false.
    bool openChosenDrive();

    // The file list: the folder it lists and the pattern list ("*.qtn;*.dat") its names
    // match, letter case ignored. A folder that cannot be read leaves the list as it was.
    QString fileFolder() const { return fileFolder_; }
    bool setFileFolder(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);

    // The chosen file: its name, and its full path (the file list's folder, a separator
    // unless the folder ends with one, the name). Empty when no file is chosen.
    QString fileName() const;
    QString filePath() const;
    // The full paths of every file selected in the list, in the list's order.
    QStringList selectedFilePaths() const;

signals:
    // A drive was chosen in the drive list, by mouse or keyboard.
    void driveChanged();
    // The folder list moved to another folder.
    void folderChanged();
    // A file was chosen in the file list, by mouse or keyboard.
    void fileClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDriveList();
    void showDriveOf(const QString& path);
    int driveIndexOf(const QString& path) const;
    // Reads what the lists still wait for: one read of a folder both lists show.
    void listNow();
    void scheduleListing();
    void fillFolderList(const QStringList& subFolders);
    void fillFileList(QStringList names);
    void openFolderItem(int row);
    void fileRowChanged(int row);

    DriveSource drives_;
    // Owned by the window, which also owns this browser.
    QComboBox* driveList_;
    QListWidget* folderList_;
    QListView* fileList_;
    QStringListModel* fileNames_;
    QString folder_;
    QString fileFolder_;
    QString pattern_ = QStringLiteral("*");
    // The folder last shown on each drive, by the drive's root.
    std::map<QString, QString> driveFolders_;
    // The folder list waits for folder_'s sub-folders, the file list for fileFolder_'s files
    // that match pattern_; a listing is on its way from the event loop.
    bool folderListStale_ = false;
    bool fileListStale_ = false;
    bool listingScheduled_ = false;
    // Set while the file list is refilled, so that no file counts as chosen by it.
    bool filling_ = false;
    // Whether the row under the last mouse press was already the chosen one: clicking it
    // again chooses it again.
    bool pressOnChosenRow_ = false;
};

} // namespace heartpost
