// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/GameHistory.h"

#include <QDockWidget>

#include <functional>
#include <string>
#include <vector>

class QTableWidget;

namespace heartpost {

class QuestionEditor;

// Beside the question editor's table: for each question of the quiz, how many games of the
// class asked it and how often it was answered wrong at the first try, from the game history
// beside the quiz's score file. Sorted by the misses, the class's hardest questions come
// first; a row chosen makes its question the editor's current one.
class EditorHistoryPanel : public QDockWidget {
    Q_OBJECT
public:
    // The game history that belongs to a quiz, by the quiz's path.
    using HistoryFileOf = std::function<std::string(const QString& quizPath)>;

    EditorHistoryPanel(QuestionEditor& editor, HistoryFileOf historyFileOf);

    QTableWidget* tallyTable() const { return tally_; }
    // Reads the history again and shows it for the quiz as the editor holds it.
    void refresh();

private:
    void fill();

    QuestionEditor& editor_;
    HistoryFileOf historyFileOf_;
    std::vector<HistoryGame> history_;
    QTableWidget* tally_ = nullptr;
};

} // namespace heartpost
