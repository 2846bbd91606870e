// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace heartpost {

// Why a file could not be written, from the system's reason (an errno value), in the words a
// teacher acts on: a full disk says the disk is full.
QString SaveFailureReason(int error);

} // namespace heartpost
