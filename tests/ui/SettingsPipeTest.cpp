// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own settings file (the zoom they chose) is read only when it is a regular
// file: a pipe at its name held the start of the game in the pipe's open, with no window.

#include "UiTestSupport.h"

#include "ui/look/WindowLook.h"
#include "ui/look/ZoomChoice.h"

#include <QStandardPaths>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// A start that takes longer than this is frozen.
constexpr unsigned kFrozenAfterSeconds = 30;

class SettingsFileIsAPipe : public GameWindowTest {
protected:
    void writeContent() override
    {
        // The scratch home's folder: the real user's settings are never touched.
        const fs::path config = std::getenv("XDG_CONFIG_HOME");
        settings = config / "Heartpost" / "Heartpost.conf";
        fs::create_directories(settings.parent_path());
        fs::remove(settings);
        ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
        ::alarm(kFrozenAfterSeconds);
    }
    void TearDown() override
    {
        ::alarm(0);
        GameWindowTest::TearDown();
        fs::remove(settings);
        SetZoomFactor(1.0);
    }

    fs::path settings;
};

TEST_F(SettingsFileIsAPipe, TheGameStartsWithTheDefaultsAndLeavesThePipeAlone)
{
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(ZoomFactor(), 1.0);
    QAction* zoom = action("zoom150Entry");
    ASSERT_NE(zoom, nullptr);
    zoom->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ZoomFactor(), 1.5) << "the zoom still changes for this game";
    // Nothing is kept: the next start reads the defaults again, and the pipe is still a pipe.
    struct stat status {};
    ASSERT_EQ(::lstat(settings.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(LoadZoomChoice().factor, 1.0);
}

} // namespace
} // namespace heartpost::testing
