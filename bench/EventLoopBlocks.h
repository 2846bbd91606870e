// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace heartpost::bench {

// Measures how long the event loop is kept from its events: a timer due at once fires on every
// pass of the loop, so the longest gap between two firings is the longest block any handler
// or paint held the loop for. Reports it in milliseconds once `seconds` have passed.
class EventLoopBlocks : public QObject {
public:
    EventLoopBlocks(double seconds, std::function<void(double longestMs)> report)
        : seconds_(seconds), report_(std::move(report))
    {
        pass_.setInterval(0);
        connect(&pass_, &QTimer::timeout, this, &EventLoopBlocks::onPass);
        since_.start();
        last_ = 0;
        pass_.start();
    }

private:
    void onPass()
    {
        const qint64 now = since_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        if (now >= static_cast<qint64>(seconds_ * 1e9)) {
            pass_.stop();
            if (report_)
                std::exchange(report_, {})(static_cast<double>(longest_) / 1e6);
        }
    }

    double seconds_;
    std::function<void(double)> report_;
    QTimer pass_;
    QElapsedTimer since_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

} // namespace heartpost::bench
