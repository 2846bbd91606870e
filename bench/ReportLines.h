#pragma once

#include <cstdio>

namespace heartpost::bench {

// What the programs under measurement print on their standard output, each on a line of its
// own, for the benchmark to time them by.

// The main window has been painted for the first time (HEARTPOST_QUIT_AFTER_FIRST_PAINT=1);
// the program quits soon after.
inline constexpr char kFirstPaintLine[] = "heartpost: first paint";
// The game is as a player finds it and Begin is about to be clicked (HEARTPOST_BENCH=begin).
inline constexpr char kBeginLine[] = "heartpost: begin";

// A line on standard output, there at once for the benchmark reading it.
inline void PrintLine(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace heartpost::bench
