// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the files a process opens while a picture is drawn: the program that includes this
// header (once, in one source file) takes the C library's open calls, passes each on, and
// while recording keeps the name of every file that is neither one allowed nor a library, a
// font or the font configuration the picture is drawn with. Such a file is not opened at all, so
// a pipe waiting to be opened cannot stop the program that records it.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>

namespace heartpost::testing {

class OpenRecorder {
public:
    // Starts recording; the files named `allowed` (the last part of a path) may be opened.
    static void start(const std::vector<std::string>& allowed)
    {
        const std::lock_guard lock(state().mutex);
        state().allowed = allowed;
        state().foreign.clear();
        state().recording = true;
    }

    // Stops recording and returns the names of the other files asked for.
    static std::vector<std::string> stop()
    {
        const std::lock_guard lock(state().mutex);
        state().recording = false;
        return state().foreign;
    }

    // Whether the file `path` may be opened now; remembers it when not.
    static bool admit(const char* path)
    {
        if (!state().recording || path == nullptr)
            return true;
        const std::lock_guard lock(state().mutex);
        if (!state().recording || IsFontFile(path))
            return true;
        const std::string_view name = LastPart(path);
        for (const std::string& allowed : state().allowed)
            if (name == allowed)
                return true;
        state().foreign.emplace_back(path);
        return false;
    }

private:
    struct State {
        std::mutex mutex;
        std::atomic<bool> recording{false};
        std::vector<std::string> allowed;
        std::vector<std::string> foreign;
    };

    static State& state()
    {
        static State shared;
        return shared;
    }

    static std::string_view LastPart(std::string_view path)
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }

    static bool EndsWith(std::string_view text, std::string_view end)
    {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    }

    // What drawing reads of the system: the libraries a reader loads, the font files and
    // fontconfig's configuration and caches.
    static bool IsFontFile(std::string_view path)
    {
        if ((path.starts_with("/usr/lib/") || path.starts_with("/lib/")) &&
            path.find(".so") != std::string_view::npos)
            return true;
        for (const char* ending : {".ttf", ".otf", ".ttc", ".pfb", ".pfa", ".pcf", ".pcf.gz",
                                   ".woff", ".woff2", ".cache-8", ".cache-7", ".conf"})
            if (EndsWith(path, ending))
                return path.find("font") != std::string_view::npos;
        return path.starts_with("/etc/fonts") || path.find("fontconfig") != std::string_view::npos;
    }
};

} // namespace heartpost::testing

namespace heartpost::testing::open_recorder {

inline int Refused()
{
    errno = EACCES;
    return -1;
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

inline bool TakesMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace heartpost::testing::open_recorder

#define HEARTPOST_OPEN_RECORDER_FORWARD(symbol)                                                    \
    extern "C" int symbol(const char* path, int flags, ...)                                        \
    {                                                                                              \
        namespace r = heartpost::testing::open_recorder;                                           \
        mode_t mode = 0;                                                                           \
        if (r::TakesMode(flags)) {                                                                 \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = static_cast<mode_t>(va_arg(arguments, int));                                    \
            va_end(arguments);                                                                     \
        }                                                                                          \
        if (!heartpost::testing::OpenRecorder::admit(path))                                        \
            return r::Refused();                                                                   \
        static const auto next = r::Next<int (*)(const char*, int, ...)>(#symbol);                 \
        return next(path, flags, mode);                                                            \
    }

#define HEARTPOST_OPENAT_RECORDER_FORWARD(symbol)                                                  \
    extern "C" int symbol(int folder, const char* path, int flags, ...)                            \
    {                                                                                              \
        namespace r = heartpost::testing::open_recorder;                                           \
        mode_t mode = 0;                                                                           \
        if (r::TakesMode(flags)) {                                                                 \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = static_cast<mode_t>(va_arg(arguments, int));                                    \
            va_end(arguments);                                                                     \
        }                                                                                          \
        if (!heartpost::testing::OpenRecorder::admit(path))                                        \
            return r::Refused();                                                                   \
        static const auto next = r::Next<int (*)(int, const char*, int, ...)>(#symbol);            \
        return next(folder, path, flags, mode);                                                    \
    }

// Each of the C library's ways to open a file by name.
#define HEARTPOST_RECORD_OPENS                                                                     \
    HEARTPOST_OPEN_RECORDER_FORWARD(open)                                                          \
    HEARTPOST_OPEN_RECORDER_FORWARD(open64)                                                        \
    HEARTPOST_OPENAT_RECORDER_FORWARD(openat)                                                      \
    HEARTPOST_OPENAT_RECORDER_FORWARD(openat64)
