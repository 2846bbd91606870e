// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"

#include <QWidget>

#include <array>

class QRadioButton;

class QCheckBox;

namespace heartpost {

// The options window: turns per game and game length. A button hands its value to the game the
// moment it is marked; there is no cancel.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    OptionsWindow(Game& game, QWidget* owner);

    // The option buttons: three turn counts, then the game lengths.
    QRadioButton* option(int number) const { return options_.at(number - 1); }
    QRadioButton* turnsOption(std::size_t choice) const { return options_.at(choice); }
    QRadioButton* lengthOption(std::size_t choice) const
    {
        return options_.at(kTurnChoices.size() + choice);
    }

    // Marks the buttons of the game's turns and length.
    void markStoredChoices();
    QCheckBox* reviewAtEndOption() const { return reviewAtEnd_; }

private:
    Game& game_;
    QCheckBox* reviewAtEnd_ = nullptr;
    std::array<QRadioButton*, kTurnChoices.size() + kGameLengths.size()> options_{};
};

} // namespace heartpost
