// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <QDialog>

#include <optional>
#include <string>

namespace heartpost {

class PictureBox;

// The about window: logo, version and description. Enter and Esc both close it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // `description` is the settings file's, shown as written; without one the game's own
    // description is shown in the player's language.
    AboutWindow(const std::string& gameTitle, const Picture& logo,
                const std::optional<std::string>& description, QWidget* owner);
};

} // namespace heartpost
