// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace heartpost::bench {

// What the programs under measurement print on their standard output, each on a line of its
// own, for the benchmark to time them by.

// The main window has been painted for the first time (HEARTPOST_QUIT_AFTER_FIRST_PAINT=1);
// the program quits soon after.
inline constexpr char kFirstPaintLine[] = "heartpost: first paint";
// The game is as a player finds it and Begin is about to be clicked (HEARTPOST_BENCH=begin).
inline constexpr char kBeginLine[] = "heartpost: begin";

// Figures a program measures on itself, as "name=value" lines:
// its proportional set size once it is as a player finds it, in kB;
inline constexpr char kPssFigure[] = "pss_kb";
// the processor time of the board show, from before the click on Begin is delivered;
inline constexpr char kBoardShowFigure[] = "board_show_cpu_ms";
// the longest the event loop was kept from its events in the first second after the paint.
inline constexpr char kLongestBlockFigure[] = "longest_block_ms";

// A line on standard output, there at once for the benchmark reading it.
inline void PrintLine(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

inline void PrintFigure(const char* name, double value)
{
    std::printf("%s=%.4f\n", name, value);
    std::fflush(stdout);
}

// The processor time of this process, all its threads, to the nanosecond.
inline double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A field in kB of a file of /proc/self: "smaps_rollup" ("Pss", "Rss") or "status" ("VmRSS"
// now, "VmHWM" the peak so far); -1 when the kernel has none.
inline long ProcSelfKb(const char* file, const char* field)
{
    std::ifstream fields(std::string("/proc/self/") + file);
    const std::string wanted = std::string(field) + ":";
    for (std::string line; std::getline(fields, line);)
        if (line.rfind(wanted, 0) == 0)
            return std::strtol(line.c_str() + wanted.size(), nullptr, 10);
    return -1;
}

inline void PrintPss()
{
    PrintFigure(kPssFigure, static_cast<double>(ProcSelfKb("smaps_rollup", "Pss")));
}

} // namespace heartpost::bench
