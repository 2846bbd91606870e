// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its exec to the first frame of its main window that is not blank, as
// an X server shows it: a small X client that watches the server's own record of what was
// drawn (the Damage extension), so it sees the frame when the server has it, without polling.
//   heartpost_bench_first_frame <timeout seconds> <program> [arguments...]
// Runs on $DISPLAY; the program inherits the environment. A window counts once it is mapped,
// at least kSmallestMainWindow in size, and holds more than one colour: a window cleared to
// its background is blank. Prints "first_frame_seconds=", ends the program, and prints
// "max_rss_kb=". Exits 1 when no frame came within the timeout.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Smaller windows are the program's helpers (the client leader, tooltips), not its main window.
constexpr int kSmallestMainWindow = 200;
constexpr int kMillisecondsPerSecond = 1000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A window may be gone by the time it is asked about; that is no fault here.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool HoldsAFrame(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < kSmallestMainWindow || attributes.height < kSmallestMainWindow)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool twoColours = false;
    for (int y = 0; y < attributes.height && !twoColours; ++y)
        for (int x = 0; x < attributes.width; ++x)
            if (XGetPixel(image, x, y) != first) {
                twoColours = true;
                break;
            }
    XDestroyImage(image);
    return twoColours;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: see the top of bench/first_frame.cpp\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no Damage extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Every window made on the root from now on is reported, before the program starts.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        close(ConnectionNumber(display));
        execv(argv[2], argv + 2);
        _exit(127);
    }

    std::vector<Damage> damages;
    double frame = -1;
    const int fd = ConnectionNumber(display);
    while (frame < 0 && SecondsSince(start) < timeout) {
        while (XPending(display) && frame < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                damages.push_back(
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damaged.damage, None, None);
                const double at = SecondsSince(start);
                if (HoldsAFrame(display, damaged.drawable))
                    frame = at;
            } else if (event.type == MapNotify) {
                // A window mapped with its picture already there reports no new damage.
                const double at = SecondsSince(start);
                if (HoldsAFrame(display, event.xmap.window))
                    frame = at;
            }
        }
        if (frame >= 0)
            break;
        pollfd waiting{fd, POLLIN, 0};
        poll(&waiting, 1, kMillisecondsPerSecond / 10);
        siginfo_t info{};
        // WNOWAIT leaves an ended program to be reaped below, with its memory figure.
        if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child)
            break;
    }
    if (frame >= 0)
        std::printf("first_frame_seconds=%.4f\n", frame);
    std::fflush(stdout);

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("max_rss_kb=%ld\n", usage.ru_maxrss);
    XCloseDisplay(display);
    return frame >= 0 ? 0 : 1;
}
