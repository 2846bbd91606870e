// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <memory>

namespace heartpost {

// The player's own settings (Heartpost/Heartpost.conf in the player's configuration folder):
// the zoom, the remembered choices and the import layouts. Nothing when a file the settings
// would be read from is there but no regular file: the settings object reads its files as it
// is made, and a pipe there would hold the game for ever, so the game goes on with its
// defaults and keeps nothing, leaving the file alone.
std::unique_ptr<QSettings> OpenPlayerSettings();

} // namespace heartpost
