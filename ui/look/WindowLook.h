// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;
class QColor;

namespace heartpost {

// The game's windows are laid out in twips, 15 to a pixel at 100 %: the scale at which the
// mailbox covers line up with the 640 x 480 board picture.
inline constexpr int kTwipsPerPixel = 15;

// A place in a window's layout, in twips.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr TwipsBox TwipsRect(int left, int top, int width, int height)
{
    return TwipsBox{left, top, width, height};
}

// The factor every window, font and picture of the game is shown at: 1 is 100 %. The one
// place that turns twips into pixels reads it.
double ZoomFactor();
void SetZoomFactor(double factor);

// Twips as device-independent pixels at `factor`, rounded to the nearest pixel (negative
// positions too); each side of a box is rounded on its own, as the layout was drawn.
int Pixels(int twips, double factor);
QRect Pixels(const TwipsBox& box, double factor);
// The same at the game's zoom.
int Pixels(int twips);
QRect Pixels(const TwipsBox& box);

// The windows were drawn for "MS Sans Serif"; Liberation Sans, which the set-up installs,
// stands in for it. Sizes are given in points at 96 dots per inch and set in pixels at the
// game's zoom, so text keeps its size against the pixel layout whatever the screen reports.
inline constexpr char kGameFontFamily[] = "Liberation Sans";
QFont GameFont(double points, bool bold = false);

// The small font every window uses unless it says otherwise.
inline constexpr double kWindowFontPoints = 8.25;

// Places a widget, sizes a window or sets a font from the layout, and keeps the layout on the
// widget, so ApplyZoom can place it again at another factor.
void PlaceInTwips(QWidget& widget, const TwipsBox& box);
void FixSizeInTwips(QWidget& window, int width, int height);
void SetGameFont(QWidget& widget, double points, bool bold = false);

// Places `window` and everything in it again from their layouts at the game's zoom, which
// was `previousFactor`. A widget that the player moved (a dragged frame) keeps its place on
// the layout rather than going back to where the layout first put it.
void ApplyZoom(QWidget& window, double previousFactor);

// Gives `widget` one of the game's own background colours together with the text colour
// that reads on it, so no text colour of the desktop's theme lands on a colour the game
// chose. `background` is Window (labels, frames), Base (fields, lists) or Button; the text
// role set is the one Qt draws on it. Children take both.
void SetColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour,
                const QColor& text);

// When the desktop's default font is a fixed-pitch face (a minimal system's "sans-serif" may
// resolve to one), the menus, message boxes and help take a proportional face the set-up
// installs instead, at the desktop's size. Asked once, at start-up.
inline constexpr char kProportionalFallbackFamily[] = "DejaVu Sans";
void UseProportionalDefaultFont();

// The desktop's font for `widget` grown by the game's zoom, for the text that keeps the
// desktop's face (menus, help): an unset font at 100 %, so it stays the desktop's own.
QFont DesktopFontAtZoom(const QWidget& widget);

// The game icon, shared by every window.
QIcon GameIcon();

// Marks the control that has the keyboard: a ring of white outside black just inside `area`,
// so one of the two stands out from whatever colour lies beside it.
void DrawFocusRing(QPainter& painter, const QRect& area);

// Esc closes the window, as its OK or close box would.
void CloseOnEscape(QWidget& window);

// Places a window that is about to be shown centred on `owner`, or on the owner's screen.
void CentreOn(QWidget& window, const QWidget& owner);
void CentreOnScreen(QWidget& window, const QWidget& owner);

} // namespace heartpost
