#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>

class QPainter;
class QWidget;

namespace heartpost {

// The game's windows are laid out in twips, 15 to a pixel: the scale at which the mailbox
// covers line up with the 640 x 480 board picture.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    // Rounds to the nearest pixel, negative positions included.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

// The windows were drawn for "MS Sans Serif"; Liberation Sans stands in for it. Sizes are
// given in points at 96 dots per inch and set in pixels, so text keeps its size against the
// pixel layout whatever the screen reports.
QFont GameFont(double points, bool bold = false);

// The small font every window uses unless it says otherwise.
inline constexpr double kWindowFontPoints = 8.25;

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
