#pragma once

#include "engine/GameState.h"
#include "ui/FileBrowser.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace heartpost {

// What the chooser lists in each of its modes.
inline constexpr char kQuestionFilePattern[] = "*.qtn;*.dat";
inline constexpr char kTreasureListPattern[] = "*.lst";

// Captions the menu commands give the chooser, after the game title.
inline constexpr char kNewQuestionsSubtitle[] = "--Load New Questions";
inline constexpr char kNewTreasuresSubtitle[] = "--Load New Treasures";

// The content-file chooser: picks another question file or treasure list for the next game.
// A file chosen in its file list is taken at once; OK only closes the window. It works in the
// mode of `chooserMode` at the moment of the choice, and ignores choices while that is 0.
class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5(GameState& state, QWidget& owner, DriveSource drives = SystemDrives);

    FileBrowser& browser() { return browser_; }
    QLabel* label() const { return label1_; }
    QPushButton* okButton() const { return command1_; }

    // File1.Pattern, and File1.Path = Dir1.Path, as the menu commands set them.
    void setFilePattern(const QString& pattern);
    void pointFileListAtFolder();

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();

private:
    GameState& state_;
    FileBrowser browser_;
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace heartpost
