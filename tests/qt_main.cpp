// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchHome.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests need one application object for the whole run; with no display they run on
// Qt's offscreen platform, and with a home folder of their own.
int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
