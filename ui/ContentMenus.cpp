#include "ui/MainWindow.h"

#include "ui/ContentChooser.h"
#include "ui/GameText.h"
#include "ui/PictureLocator.h"
#include "ui/QtPlatform.h"

// The Files menu's content entries, which open the content-file chooser (ContentChooser), and the
// Options menu's picture locator (PictureLocator).

namespace heartpost {

namespace {

// The chooser in the mode just set: created in it, or switched to its pattern.
ContentChooser& ChooserInMode(QPointer<QWidget>& form5, GameState& state, QWidget& owner,
                              const char* pattern)
{
    if (auto* open = qobject_cast<ContentChooser*>(form5.data())) {
        open->setFilePattern(QString::fromLatin1(pattern));
        return *open;
    }
    auto* created = new ContentChooser(state, owner);
    form5 = created;
    return *created;
}

} // namespace

void MainWindow::OnNewQuestionsChosen()
{
    GameState& state = game_->state();
    state.chooserMode = 1;
    setAnswerFrameVisible(false);
    ContentChooser& chooser = ChooserInMode(chooser_, state, *this, kQuestionFilePattern);
    chooser.setWindowTitle(DisplayText(state.gameTitle + kNewQuestionsSubtitle));
    chooser.pointFileListAtFolder();
    chooser.show();
    chooser.raise();
    state.reloadQuestions = 1;
    state.checkHighScore = 0;
    game_->EndGame();
    // The choice counts from the next game; until then the questions in force are read again.
    game_->LoadData();
}

void MainWindow::OnLoadTreasuresChosen()
{
    GameState& state = game_->state();
    state.chooserMode = 2;
    setAnswerFrameVisible(false);
    ContentChooser& chooser = ChooserInMode(chooser_, state, *this, kTreasureListPattern);
    chooser.pointFileListAtFolder();
    chooser.setWindowTitle(DisplayText(state.gameTitle + kNewTreasuresSubtitle));
    chooser.show();
    chooser.raise();
    state.reloadQuestions = 1;
    state.checkHighScore = 0;
    game_->Pause(1);
    game_->EndGame();
}

void MainWindow::OnPictureLocatorChosen()
{
    // An open locator is left as it is, list and all.
    if (locator_)
        return;
    auto* locator = new PictureLocator(game_->state().gameTitle, platform_, *this);
    locator_ = locator;
    locator->show();
}

} // namespace heartpost
