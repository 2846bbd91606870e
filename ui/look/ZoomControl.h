// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/look/ZoomChoice.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QScreen;

namespace heartpost {

// The main window's Zoom menu: the game at a fixed factor, at the largest factor whose window
// fits the screen ("Fit to Screen"), or full screen (F11; Esc leaves it). Only the factors
// whose window fits the available area of the window's screen are offered, and a remembered
// factor that this screen cannot hold opens at the largest that fits, without forgetting
// what the player chose.
class ZoomControl : public QObject {
    Q_OBJECT
public:
    // What the main window does for a zoom that the control cannot do itself.
    struct Hooks {
        // Everything of the window is to be placed again at the game's new zoom, which was
        // `previous`: the other windows it opened, its pictures, its question.
        std::function<void(double previous)> zoomed;
        // Full screen shows the client area centred on white; a window at its top left.
        std::function<void(bool centred)> centreClientArea;
        // Menu entries chosen after the program has ended do nothing.
        std::function<bool()> ended;
    };

    // Reads the player's last choice and sets the game's zoom from it, so that the window's
    // layout is built at that factor.
    ZoomControl(QMainWindow& window, Hooks hooks);

    // Adds the factors, "Fit to Screen" and "Full Screen" to `zoomMenu`, and Esc to the window.
    void buildMenu(QMenu& zoomMenu);
    // Once the menus are built: a remembered factor that does not fit the screen gives way to
    // the largest that does.
    void settle();
    // Shows the window as the player left it: full screen, or at the factor chosen.
    void showAsChosen();

    void OnZoomChosen(double factor);
    void OnFitToScreenChosen();
    void OnFullScreenChosen();
    void OnLeaveFullScreenChosen();

    // The menus keep the desktop's face and grow with the game.
    void scaleMenus();

    // Whether the window at `factor`, its menu bar and frame included, fits the available
    // area of its screen; and the largest whole per cent at which it does.
    bool fits(double factor) const;
    double fittingFactor() const;
    // The factor the window shows at when it does not fill the screen.
    double windowedFactor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScreen* shownOn() const;
    QRect availableArea() const;
    // The window manager's title bar and borders, or a typical desktop's before the window
    // is first shown.
    QSize frameExtent() const;
    int menuHeightAtHundred() const;
    QSize windowSize(double factor) const;
    void applyZoomFactor(double factor);
    void applyWindowedFactor();
    void enterFullScreen();
    void leaveFullScreen();
    void store();
    void offerFittingFactors();
    void markChoice();
    // A window that grew past an edge of its screen comes back inside it.
    void keepOnScreen();
    void onScreenChanged();

    QMainWindow& window_;
    Hooks hooks_;
    ZoomChoice chosen_;
    bool startFullScreen_ = false;
    std::array<QAction*, 3> factorEntries_{};
    QAction* fitEntry_ = nullptr;
    QAction* fullScreenEntry_ = nullptr;
    QAction* leaveFullScreenEntry_ = nullptr;
    QPointer<QScreen> watchedScreen_;
    // The frame the window had when it last moved.
    QSize lastFrame_;
    bool watchingWindow_ = false;
};

} // namespace heartpost
