// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportedQuizCheck.h"

#include "content/ImportedQuiz.h"
#include "content/RegularFile.h"

namespace heartpost {

namespace {

// As large as the editor imports.
constexpr std::size_t kLargestImportBytes = 16 * 1024 * 1024;

const char* RoleName(SheetColumn column)
{
    switch (column) {
    case SheetColumn::Question:
        return "question";
    case SheetColumn::RightAnswer:
        return "right answer";
    case SheetColumn::Answer:
        return "answer";
    case SheetColumn::RightAnswerKey:
        return "key to the right answer";
    case SheetColumn::Ignored:
        break;
    }
    return "ignored";
}

// A spreadsheet of three columns with a header can give "read as a spreadsheet with a header row;
// columns: A question, B right answer, C answer".
std::string HowRead(const ImportedQuiz& quiz)
{
    switch (quiz.source) {
    case QuizSource::Gift:
        return "read as a GIFT course quiz";
    case QuizSource::Aiken:
        return "read as an Aiken course quiz";
    case QuizSource::Spreadsheet:
        break;
    }
    std::string how = "read as a spreadsheet";
    how += quiz.layout.headerRow ? " with a header row; columns: " : "; columns: ";
    for (std::size_t c = 0; c < quiz.layout.columns.size(); ++c) {
        if (c > 0)
            how += ", ";
        how += static_cast<char>('A' + static_cast<int>(c % 26));
        how += " ";
        how += RoleName(quiz.layout.columns[c]);
    }
    return how;
}

std::string Counted(int count, const char* one, const char* many)
{
    if (count == 0)
        return std::string("no ") + many;
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

// Reads the file whole, finds its format, builds the quiz and checks its records. The ways to
// return nothing come before the first output, so the caller can check the file another way
// without a half-written report standing above it. The wording must hold a function once there is
// a finding, while either part of notes may be empty.
std::optional<int> CheckImportedQuiz(const std::string& path, const QuizMeasures& measures,
                                     const std::function<std::string(const Finding&)>& wording,
                                     const ImportNoteWording& notes, std::ostream& out)
{
    const FileHandle file = OpenRegularFile(path);
    if (!file.isOpen())
        return std::nullopt;
    const std::optional<std::string> text = ReadWholeRegularFile(file, kLargestImportBytes);
    if (!text)
        return std::nullopt;
    const std::optional<QuizSource> source = QuizSourceOf(path, *text);
    if (!source)
        return std::nullopt;
    const ImportedQuiz quiz = ReadImportedQuiz(*source, path, *text);
    out << path << ": " << HowRead(quiz) << '\n';
    // Import notes count here together with the warnings among the findings: two notes and one
    // such finding make "3 warnings".
    int warnings = 0;
    for (const BankNote& note : quiz.bankNotes) {
        ++warnings;
        // Calling an empty std::function throws, so an unset wording is tested for and leaves the
        // text of the note blank.
        out << path << ':' << note.line << ": warning: " << (notes.bank ? notes.bank(note) : "")
            << '\n';
    }
    for (const SheetNote& note : quiz.sheetNotes) {
        ++warnings;
        out << path << ": warning: " << (notes.sheet ? notes.sheet(note) : "") << '\n';
    }
    // The findings stand on the lines of the quiz the import makes: named by question here.
    int errors = 0;
    for (const Finding& finding : CheckQuestionRecords(quiz.records, measures)) {
        const bool error = finding.severity == Severity::Error;
        (error ? errors : warnings) += 1;
        out << path << ": " << (error ? "error" : "warning") << ": " << wording(finding) << '\n';
    }
    // Without records there is no question to find fault with, so the empty import itself is
    // counted as an error and the exit status becomes 1.
    if (quiz.records.empty()) {
        ++errors;
        out << path << ": error: gives no question\n";
    }
    out << path << ": "
        << Counted(AskableQuestionCount(quiz.records), "question to ask", "questions to ask")
        << ", " << Counted(errors, "error", "errors") << ", "
        << Counted(warnings, "warning", "warnings") << '\n';
    // Zero is a result too: it tells the caller that the file was checked here, which an empty
    // optional does not.
    return errors;
}

} // namespace heartpost
