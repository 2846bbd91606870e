// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"
#include "fakes/FakePicture.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace heartpost::testing {

class FakeWindow;

// A platform whose clock moves only when the test or the event pump moves it, whose random
// source plays a given sequence, and whose pump runs events scripted for given clock times.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(double startClock = 36000.25) : clock_(startClock) {}

    double clock() override { return clock_; }
    double random() override;
    void handlePendingEvents() override;
    void handleEventsUntil(double deadline) override;
    void showMessage(const Message& message) override;
    std::string askText(const Message& prompt) override;
    std::optional<Picture> loadPicture(const std::string& path) override;
    Picture emptyPicture() override { return emptyPicture_; }
    std::string localDateAndTime() override { return dateAndTime; }
    void prefetchPictures(const std::vector<std::string>& paths) override
    {
        prefetched.push_back({paths, loadedPaths.size()});
    }

    // The clock. `runUntil` lets it run as the event loop would, handling the events due.
    void setClock(double seconds) { clock_ = seconds; }
    void runUntil(double deadline) { handleEventsUntil(deadline); }
    void runFor(double seconds) { handleEventsUntil(clock_ + seconds); }

    // The random sequence. When it runs out the test fails and r is 0, unless a seeded
    // generator has been asked for to follow it.
    void queueRandom(std::initializer_list<double> values);
    void queueRandom(double value, int times);
    void followWithSeededRandom(unsigned int seed) { generator_.emplace(seed); }
    void failWhenRandomRunsOut() { generator_.reset(); }
    std::size_t randomLeft() const { return randoms_.size(); }
    // A broken source: once the sequence runs out it gives `value` for ever, and after
    // `mostDraws` of those it throws, so that rules that would draw without end fail the test
    // instead of hanging it.
    void stickRandomAt(double value, std::size_t mostDraws) { stuck_ = Stuck{value, mostDraws}; }
    // How many numbers the rules have drawn.
    std::size_t randomDraws() const { return draws_; }

    // An event the pump runs once the clock reaches `time`; events of one time run in the
    // order they were scripted.
    void at(double time, std::function<void()> event);
    bool hasEventsLeft() const { return !events_.empty(); }

    // Timer ticks every `interval` seconds from `firstTick` on, delivered to `tick` while the
    // window's timer is enabled and has an interval.
    void runTimer(const FakeWindow& window, std::function<void()> tick, double firstTick,
                  double interval = 1.0);
    void stopTimer() { tick_ = nullptr; }

    // The boxes shown and the input boxes' prompts, as the rules' messages.
    std::vector<Message> messages;
    std::vector<Message> questions;
    // Runs while a message box is open, before it is closed.
    std::function<void(const Message&)> whileMessageOpen;

    // The answers typed into input boxes, in order. Running out fails the test.
    std::deque<std::string> typedAnswers;
    // What the platform gives as the date and time of day.
    std::string dateAndTime = "2027-01-02 09:41:05";

    // Pictures: a fake named by its path; these paths fail to load.
    std::set<std::string> unreadablePictures;
    std::vector<std::string> loadedPaths;
    std::function<void(const std::string& path)> onLoadPicture;
    // Each list of paths the rules said they were about to load, with how many pictures had
    // been loaded by then.
    struct Prefetch {
        std::vector<std::string> paths;
        size_t loadedBefore = 0;
        bool operator==(const Prefetch&) const = default;
    };
    std::vector<Prefetch> prefetched;

    static constexpr const char* kEmptyPictureName = "(empty)";

private:
    bool runNextEventDueBy(double deadline);

    double clock_;
    std::deque<double> randoms_;
    std::optional<std::mt19937> generator_;
    struct Stuck {
        double value;
        std::size_t left;
    };
    std::optional<Stuck> stuck_;
    std::size_t draws_ = 0;
    std::multimap<double, std::function<void()>> events_;
    const FakeWindow* timerWindow_ = nullptr;
    std::function<void()> tick_;
    double nextTick_ = 0;
    double tickInterval_ = 1.0;
    Picture emptyPicture_ = MakeFakePicture(kEmptyPictureName);
};

} // namespace heartpost::testing
