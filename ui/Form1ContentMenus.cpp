#include "ui/Form1.h"

#include "ui/Form2.h"
#include "ui/Form5.h"
#include "ui/GameText.h"
#include "ui/QtPlatform.h"

// The Files menu's content entries, which open the content-file chooser (Form5), and the
// Options menu's picture locator (Form2).

namespace heartpost {

namespace {

// The chooser in the mode just set: created in it, or switched to its pattern.
Form5& ChooserInMode(QPointer<QWidget>& form5, GameState& state, QWidget& owner,
                     const char* pattern)
{
    if (auto* open = qobject_cast<Form5*>(form5.data())) {
        open->setFilePattern(QString::fromLatin1(pattern));
        return *open;
    }
    auto* created = new Form5(state, owner);
    form5 = created;
    return *created;
}

} // namespace

void Form1::mnuQuiz_Click()
{
    GameState& state = game_->state();
    state.chooserMode = 1;
    setAnswerFrameVisible(false);
    Form5& chooser = ChooserInMode(form5_, state, *this, kQuestionFilePattern);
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

void Form1::mnuTreasures_Click()
{
    GameState& state = game_->state();
    state.chooserMode = 2;
    setAnswerFrameVisible(false);
    Form5& chooser = ChooserInMode(form5_, state, *this, kTreasureListPattern);
    chooser.pointFileListAtFolder();
    chooser.setWindowTitle(DisplayText(state.gameTitle + kNewTreasuresSubtitle));
    chooser.show();
    chooser.raise();
    state.reloadQuestions = 1;
    state.checkHighScore = 0;
    game_->Pause(1);
    game_->EndGame();
}

void Form1::mnuNewPictures_Click()
{
    // An open locator is left as it is, list and all.
    if (form2_)
        return;
    auto* locator = new Form2(game_->state().gameTitle, platform_, *this);
    form2_ = locator;
    locator->show();
}

} // namespace heartpost
