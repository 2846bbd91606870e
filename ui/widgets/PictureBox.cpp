// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PictureBox.h"

#include "ui/look/WindowLook.h"
#include "ui/pictures/QtPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace heartpost {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBorder(bool border)
{
    border_ = border;
    update();
}

namespace {
// The border is a pixel wide at 100 % and grows with the game's zoom, in whole device pixels.
int BorderDevicePixels(double ratio)
{
    return std::max(1, static_cast<int>(std::lround(ZoomFactor() * ratio)));
}
} // namespace

QRectF PictureBox::pictureRect(bool border, double ratio) const
{
    const double width = border ? BorderDevicePixels(ratio) / ratio : 0.0;
    return QRectF(rect()).adjusted(width, width, -width, -width);
}

QSize PictureBox::pictureDeviceSize(bool border, double ratio) const
{
    return DevicePixels(pictureRect(border, ratio).size(), ratio);
}

void PictureBox::setKeyboardClickable(bool clickable)
{
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double ratio = PaintedDeviceRatio(painter);
    const QRectF inside = pictureRect(border_, ratio);
    const QPixmap pixmap = PixmapForView(picture_, DevicePixels(inside.size(), ratio));
    if (!pixmap.isNull()) {
        DrawInto(painter, inside, pixmap, ratio);
    }
    if (border_) {
        // Filled bands rather than a stroked line: a stroke of one pixel falls between the
        // device's pixels at a ratio of 1.5.
        const double width = BorderDevicePixels(ratio) / ratio;
        const QRectF whole(rect());
        painter.fillRect(QRectF(0, 0, whole.width(), width), Qt::black);
        painter.fillRect(QRectF(0, whole.height() - width, whole.width(), width), Qt::black);
        painter.fillRect(QRectF(0, 0, width, whole.height()), Qt::black);
        painter.fillRect(QRectF(whole.width() - width, 0, width, whole.height()), Qt::black);
    }
    if (hasFocus())
        DrawFocusRing(painter, rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the same control, as with any button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const bool press =
        !event->isAutoRepeat() && (event->key() == Qt::Key_Space ||
                                   event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (focusPolicy() == Qt::NoFocus || !press) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit clicked();
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace heartpost
