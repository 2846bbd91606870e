// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace heartpost {

// Where something failed that the game goes on after, so that whoever looks into a player's
// machine can tell what happened: the program routes each area to a logging category of its
// own, off unless asked for.
enum class LogArea { Scores, Content, Pictures, Help };

using FailureSink = std::function<void(LogArea area, const std::string& line)>;

// Set once, before any other thread starts; without a sink the lines go nowhere.
void SetFailureSink(FailureSink sink);

// Says what failed and what the game does instead, in one line. Safe from any thread.
void LogFailure(LogArea area, const std::string& line);

} // namespace heartpost
