// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/ImportNoteWords.h"

#include <QCoreApplication>

namespace heartpost {

namespace {

// Words the notes an import leaves behind, for course quizzes by line and for spreadsheets by row.
// Both public functions work alike: the note's kind picks an English source text, the file's own
// helper translates it under this context, and the line or row number then replaces %1. The
// context must match the one written in the QT_TRANSLATE_NOOP calls.
constexpr char kContext[] = "heartpost::ImportNoteWords";

// Returns the translation with %1 still in it; the caller fills it in.
QString Worded(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

QString WordedBankNote(const BankNote& note)
{
    // Has no text until a case sets it, so a kind added to BankNoteKind needs a case here before
    // the text is translated.
    const char* text = nullptr;
    switch (note.kind) {
    case BankNoteKind::NotMultipleChoice:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: not a multiple-choice question, left out.");
        break;
    case BankNoteKind::NoRightAnswer:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: no answer is marked right, the question is left out.");
        break;
    case BankNoteKind::SeveralRightAnswers:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: several answers are right; the first is taken.");
        break;
    case BankNoteKind::MoreThanThreeWrong:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: more than three wrong answers; the first three are "
                                 "taken.");
        break;
    case BankNoteKind::NoAnswerLine:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: the answers end without an ANSWER: line, the "
                                 "question is left out.");
        break;
    case BankNoteKind::AnswerLetterUnknown:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: ANSWER: names no answer of the question, it is left "
                                 "out.");
        break;
    case BankNoteKind::UnclosedAnswers:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Line %1: the answers' { has no closing }, the question is left "
                                 "out.");
        break;
    }
    return Worded(text).arg(note.line);
}

QString WordedSheetNote(const SheetNote& note)
{
    // As above, a new SheetNoteKind needs its own case.
    const char* text = nullptr;
    switch (note.kind) {
    case SheetNoteKind::KeyNamesNoAnswer:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Row %1: the key names none of the row's answers, the row is "
                                 "left out.");
        break;
    case SheetNoteKind::MoreThanThreeWrong:
        text = QT_TRANSLATE_NOOP("heartpost::ImportNoteWords",
                                 "Row %1: more than three wrong answers; the first three are "
                                 "taken.");
        break;
    }
    // Row 4 gives "Row 4: the key names none ...".
    return Worded(text).arg(note.row);
}

} // namespace heartpost
