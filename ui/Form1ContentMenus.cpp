#include "ui/Form1.h"

// The Files menu's content entries and the picture locator. The content-file chooser
// (Form5) and the picture locator (Form2) are still to come: until then the entries do
// everything around the window.

namespace heartpost {

void Form1::mnuQuiz_Click()
{
    GameState& state = game_->state();
    state.chooserMode = 1;
    setAnswerFrameVisible(false);
    state.reloadQuestions = 1;
    state.checkHighScore = 0;
    game_->EndGame();
    game_->LoadData();
}

void Form1::mnuTreasures_Click()
{
    GameState& state = game_->state();
    state.chooserMode = 2;
    setAnswerFrameVisible(false);
    state.reloadQuestions = 1;
    state.checkHighScore = 0;
    game_->Pause(1);
    game_->EndGame();
}

void Form1::mnuNewPictures_Click() {}

} // namespace heartpost
