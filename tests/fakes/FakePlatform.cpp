// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/FakePlatform.h"

#include "fakes/FakeWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace heartpost::testing {

// Replaces real time, chance and dialogs with scripts, so the rules run the same way every time. A
// draw takes the queued numbers first, then the stuck value, then the seeded generator, and fails
// the test when none is left. Both pumps go through runNextEventDueBy, which runs one scripted
// event or timer tick per call and never moves the clock back. Message boxes, questions and
// picture loads are recorded before their hooks or answers are used.
double FakePlatform::random()
{
    ++draws_;
    if (!randoms_.empty()) {
        const double r = randoms_.front();
        randoms_.pop_front();
        return r;
    }
    // With value 0.5 and 3 draws left, three calls return 0.5 and the fourth throws.
    if (stuck_) {
        if (stuck_->left == 0)
            throw std::runtime_error("the rules go on drawing from a stuck random source");
        --stuck_->left;
        return stuck_->value;
    }
    if (generator_)
        return std::uniform_real_distribution<double>(0.0, 1.0)(*generator_);
    ADD_FAILURE() << "the game drew more random numbers than the test gave";
    return 0.0;
}

void FakePlatform::queueRandom(std::initializer_list<double> values)
{
    randoms_.insert(randoms_.end(), values);
}

void FakePlatform::queueRandom(double value, int times)
{
    randoms_.insert(randoms_.end(), times, value);
}

void FakePlatform::at(double time, std::function<void()> event)
{
    events_.emplace(time, std::move(event));
}

void FakePlatform::runTimer(const FakeWindow& window, std::function<void()> tick, double firstTick,
                            double interval)
{
    timerWindow_ = &window;
    tick_ = std::move(tick);
    nextTick_ = firstTick;
    tickInterval_ = interval;
}

bool FakePlatform::runNextEventDueBy(double deadline)
{
    const bool eventDue = !events_.empty() && events_.begin()->first <= deadline;
    const bool tickDue = tick_ && nextTick_ <= deadline;
    if (!eventDue && !tickDue)
        return false;
    // A scripted event and a tick of the same time: the scripted event first.
    if (eventDue && (!tickDue || events_.begin()->first <= nextTick_)) {
        auto due = events_.begin();
        // An event scripted for 7 when the clock is already at 10 runs at 10.
        clock_ = std::max(clock_, due->first);
        auto event = std::move(due->second);
        // Erased before it runs, so an event that pumps again cannot start itself a second time.
        events_.erase(due);
        event();
    } else {
        clock_ = std::max(clock_, nextTick_);
        // Moved on even while the window's timer is off, so missed ticks are dropped and not
        // delivered later in a burst.
        nextTick_ += tickInterval_;
        if (timerWindow_->timerEnabled && timerWindow_->timerInterval > 0) {
            // A copy, because the tick may call stopTimer or runTimer and so replace the function
            // being run.
            auto tick = tick_;
            tick();
        }
    }
    return true;
}

void FakePlatform::handlePendingEvents()
{
    // Fixed at the start: if an event moves the clock on, what falls due after this time waits for
    // the next pump.
    const double now = clock_;
    while (runNextEventDueBy(now)) {
    }
}

void FakePlatform::handleEventsUntil(double deadline)
{
    while (runNextEventDueBy(deadline)) {
    }
    clock_ = std::max(clock_, deadline);
}

void FakePlatform::showMessage(const Message& message)
{
    messages.push_back(message);
    // A copy, because the hook may show another message and the growing vector would move its
    // elements.
    const Message shown = messages.back();
    if (whileMessageOpen)
        whileMessageOpen(shown);
}

std::string FakePlatform::askText(const Message& prompt)
{
    questions.push_back(prompt);
    if (typedAnswers.empty()) {
        ADD_FAILURE() << "an input box asked for a name and the test typed nothing";
        return std::string();
    }
    std::string answer = typedAnswers.front();
    typedAnswers.pop_front();
    return answer;
}

std::optional<Picture> FakePlatform::loadPicture(const std::string& path)
{
    loadedPaths.push_back(path);
    if (onLoadPicture)
        onLoadPicture(path);
    if (unreadablePictures.count(path))
        return std::nullopt;
    if (path.empty())
        return emptyPicture_;
    return MakeFakePicture(path);
}

} // namespace heartpost::testing
