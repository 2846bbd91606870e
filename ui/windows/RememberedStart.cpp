// SPDX-License-Identifier: GPL-3.0-or-later
// A start of the game on the player's own last choices. A first start, with nothing kept,
// plays on the settings file's choices and the game's own.
#include "ui/windows/MainWindow.h"

#include "ui/platform/RememberedChoices.h"

#include <QFile>
#include <QFileInfo>

namespace heartpost {

namespace {

std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

void MainWindow::applyRememberedChoices()
{
    const RememberedChoices choices = LoadRememberedChoices();
    if (choices.turnsPerGame)
        game_->SetTurnsPerGame(*choices.turnsPerGame);
    if (choices.gameSeconds)
        game_->SetGameLength(*choices.gameSeconds);
    // A quiz kept by the player's choice keeps the score file the choice gave it, also when
    // the settings file names the same quiz; one that is gone leaves the start as it was.
    if (choices.questionFile && QFileInfo(*choices.questionFile).isFile()) {
        game_->ChooseQuestionFile(Bytes(*choices.questionFile),
                                  Bytes(QFileInfo(*choices.questionFile).fileName()));
        game_->LoadData();
        game_->LoadHighScores();
    }
    if (choices.treasureList && QFileInfo(*choices.treasureList).isFile())
        game_->ChooseTreasureList(Bytes(*choices.treasureList));
}

} // namespace heartpost
