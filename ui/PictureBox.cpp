#include "ui/PictureBox.h"

#include "ui/QtPicture.h"
#include "ui/WindowLook.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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
// The border is a pixel wide at 100 % and grows with the game's zoom, so it stays even.
int BorderWidth()
{
    return std::max(1, Pixels(kTwipsPerPixel));
}

QRect Inside(const QRect& whole, bool border)
{
    const int width = border ? BorderWidth() : 0;
    return whole.adjusted(width, width, -width, -width);
}
} // namespace

QSize PictureBox::pictureSize(bool border) const
{
    return Inside(rect(), border).size();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = Inside(rect(), border_);
    // The painter's device, not the widget's screen: a picture drawn into an image of its own
    // ratio is drawn for that image.
    const double ratio = painter.device()->devicePixelRatioF();
    const QPixmap pixmap = PixmapForView(picture_, inside.size(), ratio);
    if (!pixmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(inside, pixmap);
    }
    if (border_) {
        // Filled bands rather than a stroked line: a stroke of one pixel falls between the
        // device's pixels at a ratio of 1.5.
        const int width = BorderWidth();
        const QRect whole = rect();
        painter.fillRect(QRect(0, 0, whole.width(), width), Qt::black);
        painter.fillRect(QRect(0, whole.height() - width, whole.width(), width), Qt::black);
        painter.fillRect(QRect(0, 0, width, whole.height()), Qt::black);
        painter.fillRect(QRect(whole.width() - width, 0, width, whole.height()), Qt::black);
    }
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

} // namespace heartpost
