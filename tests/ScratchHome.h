// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace heartpost::testing {

// Points the home folder and the XDG folders at a fresh folder of the test run's own, removed
// when the run ends, so that nothing a test does (a file dialog's history, Qt's caches)
// reaches the settings of the user who runs the tests. Call first thing in main, before any
// toolkit object exists.
inline void UseScratchHome()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "heartpost-home.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort(); // a run that cannot keep away from the user's settings does not start
    static const std::string home = pattern;
    ::setenv("HOME", home.c_str(), 1);
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const std::string folder = home + "/" + variable;
        std::filesystem::create_directory(folder);
        ::setenv(variable, folder.c_str(), 1);
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
}

} // namespace heartpost::testing
