// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Game.h"

#include <QWidget>

#include <array>

class QRadioButton;

namespace heartpost {

// The options window: turns per game and game length. A button hands its value to the game the
// moment it is marked; there is no cancel.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    OptionsWindow(Game& game, QWidget* owner);

    // The seven option buttons: three turn counts, then four game lengths.
    QRadioButton* option(int number) const { return options_.at(number - 1); }
    QRadioButton* turnsOption(std::size_t choice) const { return options_.at(choice); }
    QRadioButton* lengthOption(std::size_t choice) const
    {
        return options_.at(kTurnChoices.size() + choice);
    }

    // Marks the buttons of the game's turns and length.
    void markStoredChoices();

private:
    Game& game_;
    std::array<QRadioButton*, kTurnChoices.size() + kGameLengths.size()> options_{};
};

} // namespace heartpost
