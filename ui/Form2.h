#pragma once

#include "engine/Platform.h"
#include "ui/FileBrowser.h"

#include <QAbstractListModel>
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
inline constexpr char kPicturePattern[] = "*.bmp;*.rle;*.ico;*.ccc;*.png;*.jpg;*.jpeg;*.gif;*.svg";

// What the locator asks of the desktop: the list file to load or to save (empty when the
// player cancels) and the system beep. Tests answer these without a modal box.
struct LocatorDialogs {
    std::function<QString(QWidget& owner)> chooseListToLoad;
    std::function<QString(QWidget& owner)> chooseListToSave;
    std::function<void()> beep;
};

// Qt's own file dialogs and beep.
LocatorDialogs SystemLocatorDialogs();

// The locator's list: picture paths as the bytes a treasure list holds, kept in alphabetical
// order with letter case ignored. Equal paths may occur more than once; a path added after an
// equal one goes after it.
class PicturePathList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<std::string>& paths() const { return paths_; }
    void add(const std::string& path);
    // Adds many paths at once: a list file of a million lines is sorted once, not placed
    // line by line.
    void addMany(std::vector<std::string> paths);
    void remove(int row);
    void clear();

private:
    std::vector<std::string> paths_;
};

// The picture locator: browses picture files, previews them and builds treasure lists.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    Form2(const std::string& gameTitle, Platform& platform, QWidget& owner,
          LocatorDialogs dialogs = SystemLocatorDialogs(), DriveSource drives = SystemDrives);

    FileBrowser& browser() { return browser_; }
    const PicturePathList& list() const { return list_; }
    QListView* listView() const { return list1_; }
    QLabel* pathBox() const { return label1_; }
    PictureBox* preview() const { return image1_; }
    QLineEdit* totalBox() const { return txtFileTotal_; }
    QPushButton* addButton() const { return cmdAdd_; }
    QPushButton* removeButton() const { return cmdRemove_; }
    QPushButton* clearButton() const { return cmdClearList_; }
    QPushButton* saveButton() const { return cmdSave_; }
    QPushButton* loadButton() const { return cmdLoad_; }
    QAction* exitEntry() const { return mnuExit_; }

    void Drive1_Change();
    void Dir1_Change();
    void filFile1_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClearList_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void mnuExit_Click();

    // Adds the file's lines that are not empty to the list. A file that cannot be read
    // leaves the window as it was.
    void LoadListFile(const QString& path);
    // Writes the list as a treasure list file. The file is replaced in one step, so a write
    // that fails leaves an earlier list of that name whole.
    void SaveListFile(const QString& path);

private:
    void refreshTotal();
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
    QLabel* label1_ = nullptr;
    PictureBox* image1_ = nullptr;
    QListView* list1_ = nullptr;
    QLineEdit* txtFileTotal_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdClearList_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdLoad_ = nullptr;
    QAction* mnuExit_ = nullptr;
};

} // namespace heartpost
