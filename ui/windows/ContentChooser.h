// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"
#include "ui/widgets/FileBrowser.h"

#include <QCoreApplication>
#include <QWidget>

class QLabel;
class QPushButton;

namespace heartpost {

// What the chooser lists in each of its modes.
inline constexpr char kQuestionFilePattern[] = "*.qtn;*.dat";
inline constexpr char kTreasureListPattern[] = "*.lst";

// Captions the menu commands give the chooser, after the game title.
inline constexpr char kNewQuestionsSubtitle[] =
    QT_TRANSLATE_NOOP("heartpost::ContentChooser", "--Load New Questions");
inline constexpr char kNewTreasuresSubtitle[] =
    QT_TRANSLATE_NOOP("heartpost::ContentChooser", "--Load New Treasures");

// The content-file chooser: picks another question file or treasure list for the next game.
// A file chosen in its file list is handed to the game at once; OK only closes the window. It
// works in the game's chooser mode at the moment of the choice, and the game ignores choices
// made with no mode set.
class ContentChooser : public QWidget {
    Q_OBJECT
public:
    ContentChooser(Game& game, QWidget& owner, DriveSource drives = SystemDrives);

    FileBrowser& browser() { return browser_; }
    QLabel* label() const { return pathLabel_; }
    QPushButton* okButton() const { return chooseButton_; }

    // The file list's pattern, and the file list pointed at the folder list's folder, as the
    // menu commands set them.
    void setFilePattern(const QString& pattern);
    void pointFileListAtFolder();

    void StartUp();
    void OnDriveChanged();
    void OnFolderChanged();
    void OnFileClicked();
    void OnChooseClicked();

private:
    Game& game_;
    FileBrowser browser_;
    QLabel* pathLabel_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
};

} // namespace heartpost
