// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/ReportLines.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace heartpost::bench {

// Calls `then` once the watched window has been painted for the first time. The call is
// queued behind the paint, so the window's children are painted and the picture is on its way
// to the screen by then.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject& window, std::function<void()> then) : then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace heartpost::bench
