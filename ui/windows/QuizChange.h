// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuestionFile.h"
#include "ui/windows/QuestionEditor.h"

#include <QUndoCommand>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace heartpost {

// One change to the quiz, undone and redone as the records it changed: the run of records
// that differ between the quiz before and after it, as they were and as they became. Typing
// in a cell keeps one record twice, not the whole quiz. An import also moves the quiz off its
// file, and its undoing brings the file back.
class QuizChange : public QUndoCommand {
public:
    using QuizFile = QuestionEditor::QuizFile;

    QuizChange(QuestionEditor& editor, const QString& what,
               const std::vector<QuestionRecord>& before, const std::vector<QuestionRecord>& after,
               int rowBefore, int rowAfter, std::optional<std::pair<QuizFile, QuizFile>> files);

    void undo() override;
    void redo() override;

    // About how much memory the change holds.
    std::size_t bytes() const { return bytes_; }

private:
    void replace(const std::vector<QuestionRecord>& from, const std::vector<QuestionRecord>& to,
                 int row);

    QuestionEditor& editor_;
    std::size_t first_ = 0;
    std::vector<QuestionRecord> removed_;
    std::vector<QuestionRecord> inserted_;
    int rowBefore_;
    int rowAfter_;
    std::optional<std::pair<QuizFile, QuizFile>> files_;
    std::size_t bytes_ = 0;
};

} // namespace heartpost
