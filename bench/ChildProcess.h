// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace heartpost::bench {

// A program run by the benchmark: its output read line by line, its processor time read
// while it runs, and its peak memory taken from the kernel when it ends.
class ChildProcess {
public:
    struct Exit {
        int status = -1;     // the exit status; -1 when it was killed or died of a signal
        long maxRssKb = 0;   // peak resident memory, as wait4 reports it
        bool killed = false; // the benchmark had to end it
    };

    // Starts `argv` in `folder` with the benchmark's environment plus `environment`
    // ("NAME=value" each). Standard output and standard error come back to the benchmark.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& folder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Seconds from the start until a line holding `marker` arrived; nothing when the program
    // ended or `timeoutSeconds` passed first.
    std::optional<double> waitForLine(const std::string& marker, double timeoutSeconds);

    // Whether it is still running (it may have ended by itself).
    bool running() const;

    // Processor time used so far by all its threads, in seconds, to the nanosecond.
    double cpuSeconds() const;

    // Waits for it to end by itself, and ends it after `timeoutSeconds`.
    Exit waitForExit(double timeoutSeconds);
    // Ends it now.
    Exit kill();

    double secondsSinceStart() const;
    const std::string& output() const { return output_; }

private:
    // Reads what is there within `timeoutSeconds`; false at the end of its output.
    bool readSome(double timeoutSeconds);
    Exit reap(bool killed);

    pid_t pid_ = -1;
    int outputFd_ = -1;
    std::chrono::steady_clock::time_point start_;
    std::string output_;
    size_t scanned_ = 0;
    bool ended_ = false;
    std::optional<Exit> exit_;
};

} // namespace heartpost::bench
