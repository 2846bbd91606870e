// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/MainWindow.h"

#include "content/ChooserRules.h"
#include "scores/GameHistory.h"
#include "ui/platform/QtPlatform.h"
#include "ui/platform/RememberedChoices.h"
#include "ui/windows/ContentChooser.h"
#include "ui/windows/EditorHistoryPanel.h"
#include "ui/windows/PictureLocator.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/words/GameText.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

// The Files menu's content entries, which open the content-file chooser (ContentChooser) and the
// question editor (QuestionEditor), and the Options menu's picture locator (PictureLocator).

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
    chooser.setWindowTitle(DisplayText(game_->state().gameTitle) +
                           ContentChooser::tr(kNewQuestionsSubtitle));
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
    chooser.setWindowTitle(DisplayText(game_->state().gameTitle) +
                           ContentChooser::tr(kNewTreasuresSubtitle));
    chooser.show();
    chooser.raise();
    game_->EndGameForTreasureChoice();
}

QuestionEditor* MainWindow::questionEditor() const
{
    return questionEditor_;
}

void MainWindow::OnEditQuestionsChosen()
{
    // Open, the editor comes to the front with its quiz as it is.
    if (!questionEditor_) {
        const auto current = [this] { return game_->state().questionFile; };
        // A saved quiz is chosen as the chooser chooses one, and a game on it begins.
        const auto play = [this](const std::string& fullPath, const std::string& name) {
            if (ended())
                return;
            game_->ChooseQuestionFile(fullPath, name);
            RememberQuestionFile(QFile::decodeName(QByteArray::fromStdString(fullPath)));
            setAnswerFrameVisible(false);
            game_->EndGameForQuestionChoice();
            raise();
            activateWindow();
            QTimer::singleShot(0, this, [this] {
                if (!ended())
                    OnBeginChosen();
            });
        };
        questionEditor_ = new QuestionEditor(current, play, this);
        // The class's history of a quiz lies beside the score file its games save to: the
        // game's own for the quiz in play, the chooser's name for any other.
        new EditorHistoryPanel(*questionEditor_, [this](const QString& quizPath) {
            if (QFileInfo(quizPath) == QFileInfo(QFile::decodeName(
                                           QByteArray::fromStdString(game_->state().questionFile))))
                return HistoryFileFor(game_->state().scoreFile);
            return HistoryFileFor(
                ScoreFileFor(QFile::encodeName(QFileInfo(quizPath).fileName()).toStdString()));
        });
        const QString quiz = QFile::decodeName(QByteArray::fromStdString(current()));
        if (QFileInfo(quiz).isFile())
            questionEditor_->openFile(quiz);
    }
    questionEditor_->show();
    questionEditor_->raise();
    questionEditor_->activateWindow();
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
