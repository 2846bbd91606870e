// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ChildProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace heartpost::bench {

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr int kMillisecondsPerSecond = 1000;
constexpr size_t kReadChunk = 4096;
// A program that ignores its end of output is given this long to leave before it is killed.
constexpr double kExitGraceSeconds = 5.0;

// The first field of /proc/<pid>/task/<tid>/schedstat is the thread's time on a processor
// in nanoseconds; /proc/<pid>/stat counts only in ticks of 10 ms, too coarse here.
double TaskCpuSeconds(const std::string& schedstat)
{
    std::ifstream file(schedstat);
    long long nanoseconds = 0;
    if (!(file >> nanoseconds))
        return 0;
    return static_cast<double>(nanoseconds) / kNanosecondsPerSecond;
}

} // namespace

// Starts argv[0] in `folder`, with its output and error streams sharing one pipe that this object
// reads and owns. argv must not be empty, and argv[0] must be a path, since execve does not search
// PATH; a relative one is looked up from `folder`. Entries of `environment` have the form
// NAME=value and replace inherited ones.
ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment, const std::string& folder)
{
    int pipeFds[2];
    // The flag closes both ends at exec. The copies dup2 makes do not carry it, so the child's two
    // streams stay open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));

    // Everything exec needs is built before fork, so the child only calls what is safe there.
    std::vector<std::string> environmentText;
    for (char** entry = environ; *entry; ++entry)
        environmentText.emplace_back(*entry);
    for (const std::string& added : environment) {
        // The name keeps its '=', so adding "LANG=C" removes "LANG=..." but leaves "LANGUAGE=..."
        // in place.
        const std::string name = added.substr(0, added.find('=') + 1);
        std::erase_if(environmentText,
                      [&](const std::string& entry) { return entry.rfind(name, 0) == 0; });
        environmentText.push_back(added);
    }
    std::vector<char*> environmentPointers;
    // Pointers are taken only once the list is complete, as a growing vector may move its strings.
    for (std::string& entry : environmentText)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::vector<std::string> argvText = argv;
    std::vector<char*> argvPointers;
    for (std::string& argument : argvText)
        argvPointers.push_back(argument.data());
    argvPointers.push_back(nullptr);

    // Taken before fork, so the times measured include creating the process and loading the
    // program.
    start_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        // _exit leaves the parent's buffered output and exit handlers, copied by fork, untouched.
        // Status 126 means the folder could not be entered, 127 that the program could not be run.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
        _exit(127);
    }
    // While the parent held a write end open, reading would never reach the end of the output.
    close(pipeFds[1]);
    outputFd_ = pipeFds[0];
}

// A child not yet reaped is killed and waited for, so none outlives this object.
ChildProcess::~ChildProcess()
{
    if (!exit_)
        kill();
    if (outputFd_ >= 0)
        close(outputFd_);
}

double ChildProcess::secondsSinceStart() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Returns false only once the output has ended. A timeout or an interrupted poll gives true as
// well, so callers check their own deadline.
bool ChildProcess::readSome(double timeoutSeconds)
{
    if (ended_)
        return false;
    pollfd waiting{outputFd_, POLLIN, 0};
    // Rounded up, so 0.4 ms left waits 1 ms instead of polling in a tight loop with 0.
    const int milliseconds =
        static_cast<int>(std::ceil(std::max(0.0, timeoutSeconds) * kMillisecondsPerSecond));
    const int ready = poll(&waiting, 1, milliseconds);
    if (ready <= 0)
        return true;
    char chunk[kReadChunk];
    const ssize_t count = read(outputFd_, chunk, sizeof chunk);
    if (count <= 0) {
        ended_ = true;
        return false;
    }
    output_.append(chunk, static_cast<size_t>(count));
    return true;
}

// Returns the time since the start at which the line was seen. scanned_ moves past each line
// looked at, so the next call carries on behind the match, and lines skipped here are not searched
// again.
std::optional<double> ChildProcess::waitForLine(const std::string& marker, double timeoutSeconds)
{
    const double deadline = secondsSinceStart() + timeoutSeconds;
    for (;;) {
        // Whole lines only, so a marker split across two reads is still seen once.
        for (size_t end; (end = output_.find('\n', scanned_)) != std::string::npos;) {
            const std::string line = output_.substr(scanned_, end - scanned_);
            scanned_ = end + 1;
            if (line.find(marker) != std::string::npos)
                return secondsSinceStart();
        }
        const double left = deadline - secondsSinceStart();
        if (left <= 0 || !readSome(left))
            return std::nullopt;
    }
}

bool ChildProcess::running() const
{
    if (exit_)
        return false;
    // Zeroed because si_pid staying 0 is the sign that no child has ended yet.
    siginfo_t info{};
    // WNOWAIT leaves an ended child to be reaped later, with its memory figures.
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

// Adds up the threads alive now. One that has ended drops out of the folder, so the total can fall
// between two calls.
double ChildProcess::cpuSeconds() const
{
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return 0;
    double total = 0;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.')
            total += TaskCpuSeconds(tasks + "/" + entry->d_name + "/schedstat");
    closedir(folder);
    return total;
}

// Reads the output to its end before waiting, since a child blocked on a full pipe could never
// exit. Passing the deadline kills it.
ChildProcess::Exit ChildProcess::waitForExit(double timeoutSeconds)
{
    if (exit_)
        return *exit_;
    const double deadline = secondsSinceStart() + timeoutSeconds;
    while (readSome(deadline - secondsSinceStart()))
        if (secondsSinceStart() >= deadline)
            return kill();
    // Its output has ended, so it is on its way out.
    const double graceDeadline = secondsSinceStart() + kExitGraceSeconds;
    while (secondsSinceStart() < graceDeadline) {
        int status = 0;
        rusage usage{};
        const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
        if (done == pid_) {
            // An exit code of -1 stands for an end by signal.
            exit_ = Exit{WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, false};
            return *exit_;
        }
        // usleep counts microseconds, so this pause is 1 ms.
        usleep(kMillisecondsPerSecond);
    }
    return kill();
}

ChildProcess::Exit ChildProcess::kill()
{
    // Once reaped, the process id may belong to another process and must not be signalled.
    if (exit_)
        return *exit_;
    ::kill(pid_, SIGKILL);
    return reap(true);
}

ChildProcess::Exit ChildProcess::reap(bool killed)
{
    int status = 0;
    rusage usage{};
    // A signal to this process can interrupt the wait, which is then taken up again.
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    exit_ = Exit{WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, killed};
    return *exit_;
}

} // namespace heartpost::bench
