// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <QDialog>

#include <string>

namespace heartpost {

class PictureBox;

// The about window: logo, version and description. Enter and Esc both close it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const std::string& gameTitle, const Picture& logo, const std::string& description,
                QWidget* owner);

    // The description the game shows when the settings file gives none.
    static const char* builtInDescription();
};

} // namespace heartpost
