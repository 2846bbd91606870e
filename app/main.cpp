// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameProgram.h"

// Leaves the hooks at their empty default, so GameProgram calls none.
int main(int argc, char** argv)
{
    return heartpost::RunHeartpost(argc, argv);
}
