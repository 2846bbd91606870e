// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchHome.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#ifndef HEARTPOST_TEST_SCREEN_WIDTH
// A desktop screen that holds the game's window at every factor of the zoom menu.
#define HEARTPOST_TEST_SCREEN_WIDTH 1920
#define HEARTPOST_TEST_SCREEN_HEIGHT 1200
#endif

namespace {

// Qt's offscreen platform shows one screen of 800 x 800 unless a configuration file names
// another: written into the run's scratch home, so the windows meet the same screen however
// the tests are started.
std::string OffscreenWithTestScreen()
{
    const std::string config = std::string(std::getenv("HOME")) + "/offscreen-screen.json";
    std::ofstream(config) << "{ \"screens\": [ { \"name\": \"test-screen\", \"x\": 0, \"y\": 0,"
                          << " \"width\": " << HEARTPOST_TEST_SCREEN_WIDTH
                          << ", \"height\": " << HEARTPOST_TEST_SCREEN_HEIGHT
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    return "offscreen:configfile=" + config;
}

} // namespace

// Window tests need one application object for the whole run; with no display they run on
// Qt's offscreen platform, and with a home folder of their own.
int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", OffscreenWithTestScreen().c_str());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
