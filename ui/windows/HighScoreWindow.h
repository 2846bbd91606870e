// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreFile.h"

#include <QWidget>

#include <array>

class QLabel;

namespace heartpost {

// The high-score window: the fifteen entries of the table, name beside score, best first.
class HighScoreWindow : public QWidget {
    Q_OBJECT
public:
    explicit HighScoreWindow(QWidget* owner);

    // Shows the table as it is now; called on every show, also while the window is open.
    void fill(const HighScoreTable& table);

    QLabel* nameLabel(int entry) const { return names_.at(entry); }
    QLabel* scoreLabel(int entry) const { return scores_.at(entry); }

private:
    std::array<QLabel*, kHighScoreEntries> names_{};
    std::array<QLabel*, kHighScoreEntries> scores_{};
};

} // namespace heartpost
