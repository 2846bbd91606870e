// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"
#include "engine/Messages.h"

#include <optional>
#include <string>
#include <vector>

namespace heartpost {

// Everything the rules wait on or draw from. The rules never read a clock, a random source
// or the event queue in any other way, so tests can play a whole game on a scripted platform.
class Platform {
public:
    virtual ~Platform() = default;

    // Seconds with a fraction. Starts at the time of day when the program starts and then
    // runs steadily: it never jumps, and never goes back at midnight.
    virtual double clock() = 0;

    // A uniform random number r with 0 <= r < 1.
    virtual double random() = 0;

    // Handles the events that are waiting now, once, and returns.
    virtual void handlePendingEvents() = 0;

    // Handles events as they come until the clock reads `deadline` or later, or until an
    // event handler asks nothing more of it; it may return early, so callers loop on the
    // clock. Must not spin: waiting costs no processor time.
    virtual void handleEventsUntil(double deadline) = 0;

    // A modal box with a title, a text and one OK button, worded from `message`; returns when
    // it is closed.
    virtual void showMessage(const Message& message) = 0;

    // A modal one-line input box with a prompt and a title worded from `prompt`. Returns what
    // was typed, or the empty text on cancel.
    virtual std::string askText(const Message& prompt) = 0;

    // Loads the picture file at `path` (bytes of the path as the content files give them).
    // An empty path gives the empty picture. Nothing when the file is missing or unreadable.
    virtual std::optional<Picture> loadPicture(const std::string& path) = 0;

    // The picture files about to be loaded, in the order loadPicture will be asked for them:
    // the platform may decode them ahead, on other threads. Told nothing, it drops what was
    // not asked for. loadPicture still answers every path, named here or not.
    virtual void prefetchPictures(const std::vector<std::string>& paths) { (void)paths; }

    // The local date and time, "2027-01-02 09:41:05", for the game history.
    virtual std::string localDateAndTime() { return {}; }

    // A picture that shows nothing.
    virtual Picture emptyPicture() = 0;
};

} // namespace heartpost
