// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DraggableFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace heartpost {

namespace {

constexpr int kOutlineWidth = 2;

// Wayland lets no program place a window of its own at a point of the screen, nor know where
// its windows are: there the outline is drawn inside the dragged frame's window instead.
bool WindowsCanBePlaced()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The dragged frame's outline, of the frame's size and only its rim, so that what lies
// beneath stays in sight while it moves: a window of its own above every other, or, given the
// window it is drawn in, a child of that window above its contents.
class FrameOutline : public QWidget {
public:
    explicit FrameOutline(QWidget* drawnIn)
        : QWidget(drawnIn, drawnIn ? Qt::Widget
                                   : Qt::ToolTip | Qt::FramelessWindowHint |
                                         Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
    {
        setObjectName(QStringLiteral("frameOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const QRegion whole(rect());
        setMask(whole.subtracted(QRegion(
            rect().adjusted(kOutlineWidth, kOutlineWidth, -kOutlineWidth, -kOutlineWidth))));
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGray);
    }
};

} // namespace

DraggableFrame::DraggableFrame(QWidget* parent) : QFrame(parent) {}

DraggableFrame::~DraggableFrame() = default;

void DraggableFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A press on a label inside the frame reaches the frame too; only its bare surface drags.
    if (event->button() != Qt::LeftButton || childAt(at) != nullptr) {
        event->ignore();
        return;
    }
    pressed_ = true;
    grabOffset_ = at;
}

void DraggableFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const QPoint pointer = event->globalPosition().toPoint();
    if (!outline_) {
        if ((event->position().toPoint() - grabOffset_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        outline_ = std::make_unique<FrameOutline>(WindowsCanBePlaced() ? nullptr : window());
    }
    moveOutline(pointer);
    outline_->raise();
    outline_->show();
}

void DraggableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    if (!outline_)
        return;
    outline_.reset();
    const QPoint pointer = event->globalPosition().toPoint();
    QWidget* under = QApplication::widgetAt(pointer);
    if (auto* target = dynamic_cast<FrameDropTarget*>(under))
        target->dropFrame(*this, under->mapFromGlobal(pointer));
}

void DraggableFrame::moveOutline(QPoint globalPointer)
{
    QPoint pointer = globalPointer;
    if (!outline_->isWindow())
        pointer = outline_->parentWidget()->mapFromGlobal(globalPointer);
    outline_->setGeometry(QRect(pointer - grabOffset_, size()));
}

} // namespace heartpost
