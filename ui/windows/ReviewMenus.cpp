// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the review: opened after a game's high-score step (unless the
// player turned that off in the options) and from the Files menu, and the practice round it
// begins.
#include "ui/look/WindowLook.h"
#include "ui/platform/RememberedChoices.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReviewWindow.h"

#include <QAction>
#include <QCoreApplication>

namespace heartpost {

namespace {
constexpr char kReviewEntry[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Review...");
} // namespace

void MainWindow::addReviewEntry(QWidget* menu)
{
    QAction* entry = addMenuEntry(menu, "reviewEntry", kReviewEntry, &MainWindow::OnReviewChosen);
    entry->setEnabled(false);
}

ReviewWindow* MainWindow::reviewWindow() const
{
    return review_;
}

void MainWindow::showReview(const GameRecord& record)
{
    lastRecord_ = record;
    if (auto* entry = findChild<QAction*>(QStringLiteral("reviewEntry")))
        entry->setEnabled(true);
    // A review already open follows the newest game.
    if (review_ || LoadRememberedChoices().reviewAtGameEnd)
        openReview();
}

void MainWindow::OnReviewChosen()
{
    if (lastRecord_)
        openReview();
}

void MainWindow::openReview()
{
    const bool opening = !review_;
    if (opening) {
        review_ = new ReviewWindow(game_->state().gameTitle, this);
        connect(review_, &ReviewWindow::practiseChosen, this,
                [this](const std::vector<int>& numbers) {
                    if (!ended())
                        game_->BeginPractice(numbers);
                });
        CentreOn(*review_, *this);
    }
    review_->fill(*lastRecord_);
    review_->show();
    review_->raise();
    review_->activateWindow();
}

} // namespace heartpost
