#pragma once

#include "engine/GameState.h"

#include <QWidget>

#include <array>

class QRadioButton;

namespace heartpost {

// The options window: turns per game and game length. A button stores its value the moment
// it is marked; there is no cancel.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    OptionsWindow(GameState& state, QWidget* owner);

    // The seven option buttons: three turn counts, then four game lengths.
    QRadioButton* option(int number) const { return options_.at(number - 1); }

private:
    GameState& state_;
    std::array<QRadioButton*, 7> options_{};
};

} // namespace heartpost
