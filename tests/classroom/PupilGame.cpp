// SPDX-License-Identifier: GPL-3.0-or-later
// The real game program with a pupil's hands: started as the game is (through the launcher,
// in a play folder, with the machine's classroom settings), it plays one game to its end on
// a quiz whose four answers are all right, types the name given when the high score is
// asked for, closes every box it meets and reports it, and prints what the high-score window
// shows. The classroom test runs it as the pupils' real accounts.
//   PUPIL_NAME=Ann heartpost-pupil-game [game options]

#include "app/GameProgram.h"
#include "ui/windows/HighScoreWindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The mailboxes the pupil opens, one a turn.
constexpr int kTurns = 5;
constexpr int kBoxClosingMilliseconds = 50;

void Say(const char* what, const QString& text)
{
    std::printf("%s: %s\n", what, text.simplified().toLocal8Bit().constData());
    std::fflush(stdout);
}

// Answers the name prompt and closes each message box, as the pupil would.
void CloseBoxes(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* prompt = qobject_cast<QInputDialog*>(widget)) {
            Say("NAME ASKED", prompt->labelText());
            prompt->setTextValue(name);
            prompt->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Say("MESSAGE", box->text());
            box->accept();
        }
    }
}

void PrintShownTable()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* scores = qobject_cast<heartpost::HighScoreWindow*>(widget);
        if (scores == nullptr || !scores->isVisible())
            continue;
        for (int entry = 0; entry < heartpost::kHighScoreEntries; ++entry)
            if (!scores->nameLabel(entry)->text().trimmed().isEmpty())
                std::printf("SHOWN: %s %s\n",
                            scores->nameLabel(entry)->text().toLocal8Bit().constData(),
                            scores->scoreLabel(entry)->text().toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    Say("SHOWN", QStringLiteral("no high-score window"));
}

void PlayOneGame(heartpost::MainWindow& window)
{
    heartpost::Game& game = window.game();
    game.OnBeginChosen();
    for (int16_t mailbox = 0; mailbox < kTurns && game.state().gameRunning; ++mailbox) {
        game.OnAnswerClicked(1);
        game.OnMailboxClicked(mailbox);
    }
    Say("GAME ENDED", QString::number(!game.state().gameRunning));
    PrintShownTable();
    QApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    const char* typed = std::getenv("PUPIL_NAME");
    const QString name = QString::fromLocal8Bit(typed != nullptr ? typed : "Pupil");
    heartpost::ProgramHooks hooks;
    QTimer* boxes = nullptr;
    hooks.firstPaint = [&boxes, name](heartpost::MainWindow& window) {
        boxes = new QTimer(&window);
        QObject::connect(boxes, &QTimer::timeout, [name] { CloseBoxes(name); });
        boxes->start(kBoxClosingMilliseconds);
    };
    hooks.ready = [](heartpost::MainWindow& window) {
        QTimer::singleShot(0, &window, [&window] { PlayOneGame(window); });
    };
    return heartpost::RunHeartpost(argc, argv, hooks);
}
