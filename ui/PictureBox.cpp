/*
 * Shows one picture scaled to the widget, with an optional black border, and reports clicks from
 * the mouse or the keyboard. The setters store a value and ask for a repaint; paintEvent then
 * draws picture, border and focus ring in that order. Keyboard clicks work only while the focus
 * policy allows focus.
 */
#include "ui/PictureBox.h"

#include "ui/QtPlatform.h"
#include "ui/WindowLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

void PictureBox::setKeyboardClickable(bool clickable)
{
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border takes one pixel on each side, so a box of 100 by 80 leaves 98 by 78 for the
    // picture.
    const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    const QPixmap pixmap = PixmapOf(picture_);
    if (!pixmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(inside, pixmap);
    }
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // With a pen one pixel wide, drawRect paints one pixel beyond the given width and height;
        // without the adjustment the right and bottom edges would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
        // The base class ignores the event, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    emit clicked();
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus ring is part of paintEvent, so gaining focus needs a repaint.
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace heartpost
