#pragma once

#include "engine/GameState.h"

#include <QWidget>

#include <array>

class QRadioButton;

namespace heartpost {

// The options window: turns per game and game length. A button stores its value the moment
// it is marked; there is no cancel.
class Form4 : public QWidget {
    Q_OBJECT
public:
    Form4(GameState& state, QWidget* owner);

    // Option1 to Option7.
    QRadioButton* option(int number) const { return options_.at(number - 1); }

private:
    GameState& state_;
    std::array<QRadioButton*, 7> options_{};
};

} // namespace heartpost
