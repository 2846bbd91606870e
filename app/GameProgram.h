// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramOptions.h"
#include "ui/platform/QtPlatform.h"
#include "ui/windows/MainWindow.h"

#include <QObject>

#include <QSize>

#include <cstddef>
#include <functional>
#include <vector>

namespace heartpost {

// What a caller may add to the game program without the game reading anything more: the
// benchmark times the program's own start-up through these. The game passes none.
struct ProgramHooks {
    // Called once, from the event loop, right after the main window's first paint.
    std::function<void(MainWindow& window)> firstPaint;
    // Called once after that, when the work put off past the first paint is done: the game
    // is then as a player finds it.
    std::function<void(MainWindow& window)> ready;
};

// The game's main window as the program starts it, on an application object that exists
// already: the platform, the window loaded and shown, and the treasures and the empty picture
// drawn right after the first paint, so that neither start-up nor the first board show waits
// for them.
class GameProgram : public QObject {
public:
    explicit GameProgram(ProgramHooks hooks = {}, MainWindow::EndProcess endProcess = {},
                         GameOptions options = {});

    MainWindow& window() { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterFirstPaint();
    void drawPutOffPictures();
    void drawNextPutOffPicture();

    struct PutOffDrawing {
        Picture picture;
        QSize deviceSize;
    };
    std::vector<PutOffDrawing> putOff_;
    std::size_t next_ = 0;

    ProgramHooks hooks_;
    GameOptions options_;
    QtPlatform platform_;
    MainWindow window_;
    bool startedUp_ = false;
    bool putOffPicturesDue_ = false;
};

// The game program: the application object, the game and its event loop. Returns the exit
// status.
int RunHeartpost(int argc, char** argv, const ProgramHooks& hooks = {});

} // namespace heartpost
