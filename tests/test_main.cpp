// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchHome.h"

#include <gtest/gtest.h>

// Moves to the scratch home before GoogleTest starts and any test runs.
int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
