// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPoint>

#include <memory>

namespace heartpost {

// A window surface that takes a dragged frame: the picture locator's, which moves the frame
// to the drop point.
class FrameDropTarget {
public:
    virtual ~FrameDropTarget() = default;
    // `frame` was dropped at `point`, in this target's own coordinates.
    virtual void dropFrame(QWidget& frame, QPoint point) = 0;
};

// A frame that drags as an outline when pressed on its own surface (not on a control inside
// it). It never moves itself: a release over a widget that is a FrameDropTarget hands the
// frame over; a release anywhere else does nothing.
class DraggableFrame : public QFrame {
    Q_OBJECT
public:
    explicit DraggableFrame(QWidget* parent = nullptr);
    ~DraggableFrame() override;

    bool isDragging() const { return outline_ != nullptr; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveOutline(QPoint globalPointer);

    bool pressed_ = false;
    QPoint grabOffset_;
    std::unique_ptr<QWidget> outline_;
};

} // namespace heartpost
