/*
 * Lets a frame be dragged by its bare surface and dropped on another widget. A left press records
 * the grabbed point; once the pointer has travelled far enough, an outline window follows it, and
 * the release removes that outline and offers the frame to the widget beneath if it is a
 * FrameDropTarget. The frame stays put meanwhile: any move is left to the target's dropFrame.
 */
#include "ui/DraggableFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace heartpost {

namespace {

constexpr int kOutlineWidth = 2;

// The dragged frame's outline: a window of the frame's size that is only its rim, so the
// windows beneath stay in sight while it moves.
class FrameOutline : public QWidget {
public:
    FrameOutline()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // A 100 by 60 outline loses its inner 96 by 56, so only the two-pixel rim is painted.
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
        // The travel is measured only until the outline exists, so moving back towards the grabbed
        // point does not end the drag.
        if ((event->position().toPoint() - grabOffset_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        outline_ = std::make_unique<FrameOutline>();
    }
    moveOutline(pointer);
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
    // Outside the program's own windows widgetAt gives null, the cast stays null and nothing is
    // dropped.
    if (auto* target = dynamic_cast<FrameDropTarget*>(under))
        target->dropFrame(*this, under->mapFromGlobal(pointer));
}

void DraggableFrame::moveOutline(QPoint globalPointer)
{
    outline_->setGeometry(QRect(globalPointer - grabOffset_, size()));
}

} // namespace heartpost
