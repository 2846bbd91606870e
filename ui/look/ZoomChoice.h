// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace heartpost {

// How large the player has chosen to see the game: a fixed factor for the window, or the
// largest factor at which the window fits the screen, and whether the main window fills the
// screen. Kept per user in the desktop's settings folder, so the next start opens as the last
// one was left.
struct ZoomChoice {
    double factor = 1.0;
    bool fitToScreen = false;
    bool fullScreen = false;
};

// The factors the zoom menu offers; a stored factor that is not one of them is read as 1.
bool IsOfferedZoomFactor(double factor);

ZoomChoice LoadZoomChoice();
void StoreZoomChoice(const ZoomChoice& choice);

// The largest factor at which a client area of `client` pixels at 100 % fits into `room`
// pixels, and never less than 1 % of it.
double FittingZoomFactor(QSize client, QSize room);

// The largest whole per cent at which a window fits into `room` pixels: its client area of
// `client` pixels at 100 % and its menu bar of `menuHeight` pixels at 100 % both grow with the
// factor, its frame of `frame` pixels (the window manager's title bar and borders) does not.
// Never less than 1 %.
double FittingWindowFactor(QSize client, int menuHeight, QSize frame, QSize room);

} // namespace heartpost
