// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/QuizChange.h"

#include <algorithm>

namespace heartpost {

namespace {

// A record whose text is the same but whose linesInFile differs still counts as changed.
bool SameRecord(const QuestionRecord& a, const QuestionRecord& b)
{
    return a.linesInFile == b.linesInFile && a.lines == b.lines;
}

std::size_t BytesOf(const std::vector<QuestionRecord>& records)
{
    // Capacity is counted rather than size, since unused room is held in memory too.
    std::size_t bytes = records.capacity() * sizeof(QuestionRecord);
    for (const QuestionRecord& record : records)
        for (const std::string& line : record.lines)
            bytes += line.capacity();
    return bytes;
}

} // namespace

QuizChange::QuizChange(QuestionEditor& editor, const QString& what,
                       const std::vector<QuestionRecord>& before,
                       const std::vector<QuestionRecord>& after, int rowBefore, int rowAfter,
                       std::optional<std::pair<QuizFile, QuizFile>> files)
    : QUndoCommand(what), editor_(editor), rowBefore_(rowBefore), rowAfter_(rowAfter),
      files_(std::move(files))
{
    const std::size_t shorter = std::min(before.size(), after.size());
    while (first_ < shorter && SameRecord(before[first_], after[first_]))
        ++first_;
    // The common tail may not reach into the common head: going from A A to A A A, first_ is 2 and
    // same stays 0, so one A is inserted at index 2.
    std::size_t same = 0;
    while (same < shorter - first_ &&
           SameRecord(before[before.size() - 1 - same], after[after.size() - 1 - same]))
        ++same;
    removed_.assign(before.begin() + static_cast<std::ptrdiff_t>(first_),
                    before.end() - static_cast<std::ptrdiff_t>(same));
    inserted_.assign(after.begin() + static_cast<std::ptrdiff_t>(first_),
                     after.end() - static_cast<std::ptrdiff_t>(same));
    bytes_ = sizeof(*this) + BytesOf(removed_) + BytesOf(inserted_);
}

void QuizChange::replace(const std::vector<QuestionRecord>& from,
                         const std::vector<QuestionRecord>& to, int row)
{
    // Only the length of `from` is used, so the editor must hold the records just as this change's
    // last undo or redo left them.
    std::vector<QuestionRecord> records = editor_.records();
    const auto at = records.begin() + static_cast<std::ptrdiff_t>(first_);
    records.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    // The position is worked out anew because erase invalidates `at`.
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(first_), to.begin(), to.end());
    editor_.setRecords(std::move(records), row);
}

void QuizChange::undo()
{
    replace(inserted_, removed_, rowBefore_);
    if (files_)
        editor_.changeQuizFile(files_->second, files_->first);
}

void QuizChange::redo()
{
    // Pushing a command on a QUndoStack calls redo(), so this also makes the change the first
    // time; the constructor only records it.
    replace(removed_, inserted_, rowAfter_);
    if (files_)
        editor_.changeQuizFile(files_->first, files_->second);
}

} // namespace heartpost
