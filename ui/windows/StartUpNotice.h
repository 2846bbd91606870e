// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;
class QMessageBox;

namespace heartpost {

// Tells the player, once, in a box over the main window that does not hold up the game, that
// the play folder `playFolder` could not be written, so this run keeps no settings, and no
// scores unless the class's `scoreFolder` takes them. Returns the box, which closes itself.
QMessageBox* SayNothingWillBeKept(QWidget& owner, const std::string& playFolder,
                                  const std::optional<std::string>& scoreFolder);

} // namespace heartpost
