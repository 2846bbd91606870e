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
ContentChooser& ChooserInMode(QPointer<QWidget>& chooser, Game& game, QWidget& owner,
                              const char* pattern)
{
    if (auto* open = qobject_cast<ContentChooser*>(chooser.data())) {
        open->setFilePattern(QString::fromLatin1(pattern));
        return *open;
    }
    auto* created = new ContentChooser(game, owner);
    chooser = created;
    return *created;
}

} // namespace

void MainWindow::OnNewQuestionsChosen()
{
    game_->SetChooserMode(ChooserMode::QuestionFile);
    setAnswerFrameVisible(false);
    ContentChooser& chooser = ChooserInMode(chooser_, *game_, *this, kQuestionFilePattern);
    chooser.setWindowTitle(DisplayText(game_->state().gameTitle + kNewQuestionsSubtitle));
    chooser.pointFileListAtFolder();
    chooser.show();
    chooser.raise();
    game_->EndGameForQuestionChoice();
}

void MainWindow::OnLoadTreasuresChosen()
{
    game_->SetChooserMode(ChooserMode::TreasureList);
    setAnswerFrameVisible(false);
    ContentChooser& chooser = ChooserInMode(chooser_, *game_, *this, kTreasureListPattern);
    chooser.pointFileListAtFolder();
    chooser.setWindowTitle(DisplayText(game_->state().gameTitle + kNewTreasuresSubtitle));
    chooser.show();
    chooser.raise();
    game_->EndGameForTreasureChoice();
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
