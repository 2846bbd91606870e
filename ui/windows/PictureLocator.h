// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"
#include "ui/widgets/FileBrowser.h"
#include "ui/widgets/PicturePathList.h"

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace heartpost {

class LocatorSurface;
class PictureBox;

// The picture files the locator lists: the bitmaps and icons of old, and the pictures that
// cameras and drawing programs make today, all of which the game loads.
inline constexpr char kPicturePattern[] =
    "*.bmp;*.rle;*.ico;*.ccc;*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp;*.tif;*.tiff";

// What the locator asks of the desktop: the list file to load or to save (empty when the
// player cancels), the system beep and a message for the player. Tests answer these without a
// modal box.
struct LocatorDialogs {
    std::function<QString(QWidget& owner)> chooseListToLoad;
    std::function<QString(QWidget& owner)> chooseListToSave;
    std::function<void()> beep;
    std::function<void(QWidget& owner, const QString& text)> tell;
};

// Qt's own file dialogs and beep.
LocatorDialogs SystemLocatorDialogs();

// The picture locator: browses picture files, previews them and builds treasure lists.
class PictureLocator : public QMainWindow {
    Q_OBJECT
public:
    PictureLocator(const std::string& gameTitle, Platform& platform, QWidget& owner,
                   LocatorDialogs dialogs = SystemLocatorDialogs(),
                   DriveSource drives = SystemDrives);

    FileBrowser& browser() { return browser_; }
    const PicturePathList& list() const { return list_; }
    QListView* listView() const { return listView_; }
    QLabel* pathBox() const { return pathBox_; }
    PictureBox* preview() const { return preview_; }
    QLineEdit* totalBox() const { return totalBox_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* loadButton() const { return loadButton_; }
    QAction* exitEntry() const { return exitEntry_; }

    void OnDriveChanged();
    void OnFolderChanged();
    void OnFileClicked();
    void OnAddClicked();
    void OnRemoveClicked();
    void OnClearClicked();
    void OnLoadClicked();
    void OnSaveClicked();
    void OnExitChosen();

    // Adds the file's lines that are not empty to the list. A file that cannot be read
    // leaves the window as it was. Lines that would not fit in the full list are left unread,
    // and the player is told so.
    void LoadListFile(const QString& path);
    // Writes the list as a treasure list file. The file is replaced in one step, so a write
    // that fails leaves an earlier list of that name whole.
    void SaveListFile(const QString& path);

private:
    void refreshTotal();
    void tellListIsFull();
    // A frame of the main window dropped on this window's surface moves there, within the
    // main window.
    void dropFrame(QWidget& frame, QPoint point);

    friend class LocatorSurface;

    Platform& platform_;
    LocatorDialogs dialogs_;
    PicturePathList list_;
    LocatorSurface* surface_ = nullptr;
    FileBrowser browser_;
    std::string chosenPath_;
    QLabel* pathBox_ = nullptr;
    PictureBox* preview_ = nullptr;
    QListView* listView_ = nullptr;
    QLineEdit* totalBox_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QAction* exitEntry_ = nullptr;
};

} // namespace heartpost
