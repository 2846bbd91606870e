// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <QWidget>

namespace heartpost {

// An image control: stretches its picture to its own size, with or without a single-line
// border, and reports a click. With no picture it is see-through, so a mailbox cover shows
// the board beneath it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    // Where the picture is drawn, with or without the border, on a screen of `ratio` device
    // pixels per pixel, and that place's size in device pixels. The border is whole device
    // pixels wide, so the picture lands on the device's pixels.
    QRectF pictureRect(bool border, double ratio) const;
    QSize pictureDeviceSize(bool border, double ratio) const;
    // Reached with Tab and pressed with Space or Enter, like a button; marked by a ring while
    // it has the keyboard.
    void setKeyboardClickable(bool clickable);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Picture picture_;
    bool border_ = false;
    bool pressed_ = false;
};

} // namespace heartpost
