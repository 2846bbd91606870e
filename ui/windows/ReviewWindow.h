// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameRecord.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace heartpost {

// The review of a finished game: each question answered wrong at the first try with its right
// answer and the answer given, how many were asked and how many were right at once, a
// practice round of just those questions, and a quiz of them for a teacher to keep.
class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    ReviewWindow(const std::string& gameTitle, QWidget* owner);

    void fill(const GameRecord& record);

    // Writes the missed questions as a question file at `path` (".qtn" added to a plain
    // name); says on the window's status line what became of it. The path written, or empty.
    QString saveMissedAsQuiz(const QString& path);

signals:
    // Practise These: the missed questions by their number in the question file.
    void practiseChosen(const std::vector<int>& questionNumbers);

private:
    void chooseQuizFile();

    GameRecord record_;
    QLabel* counts_ = nullptr;
    QTableWidget* missed_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* practise_ = nullptr;
    QPushButton* saveAsQuiz_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace heartpost
