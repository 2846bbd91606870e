#pragma once

namespace heartpost::bench {

// What the programs under measurement print on their standard output, each on a line of its
// own, for the benchmark to time them by.

// The main window has been painted for the first time (HEARTPOST_QUIT_AFTER_FIRST_PAINT=1);
// the program quits right after.
inline constexpr char kFirstPaintLine[] = "heartpost: first paint";
// The main window has been painted and Begin is about to be clicked (HEARTPOST_BENCH=begin).
inline constexpr char kBeginLine[] = "heartpost: begin";

} // namespace heartpost::bench
