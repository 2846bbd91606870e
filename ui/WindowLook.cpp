/*
 * Gives windows their shared look and place: font, icon, focus ring, Esc shortcut and two ways of
 * centring. The helpers keep no state between calls. Both centring functions read the window's
 * frame size as it stands, so its size must be settled before they are called.
 */
#include "ui/WindowLook.h"

#include "ui/BuiltInArt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <cmath>

namespace heartpost {

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
} // namespace

QFont GameFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points come to exactly 11 pixels; other sizes round to the nearest.
    font.setPixelSize(static_cast<int>(std::lround(points * kPixelsPerPoint)));
    font.setBold(bold);
    return font;
}

QIcon GameIcon()
{
    // Made afresh for each window: a static icon would outlive the application object.
    return QIcon(BuiltInIconPixmap());
}

void DrawFocusRing(QPainter& painter, const QRect& area)
{
    constexpr int kRingWidth = 2;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < 2 * kRingWidth; ++line) {
        painter.setPen(QPen(line < kRingWidth ? Qt::white : Qt::black, 1));
        painter.drawRect(area.adjusted(line, line, -1 - line, -1 - line));
    }
    painter.restore();
}

void CloseOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void CentreOn(QWidget& window, const QWidget& owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(ownerFrame.center());
    window.move(placed.topLeft());
}

void CentreOnScreen(QWidget& window, const QWidget& owner)
{
    const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
}

} // namespace heartpost
