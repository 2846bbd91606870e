// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuestionFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// The question banks that learning platforms export, read into question records and written
// from them: GIFT (Moodle's text format: `::title:: question {=right ~wrong ~wrong}`) and
// Aiken (a question line, lettered answers "A. ..." or "A) ...", then "ANSWER: B"). The text is
// UTF-8; a byte-order mark in front is left out. A record holds one line a field, so a line
// break inside a text becomes a space.

// Why a question of the bank is not taken, or not taken whole.
enum class BankNoteKind {
    NotMultipleChoice,   // a true/false, short-answer, matching, numerical or essay question
    NoRightAnswer,       // every answer is wrong (or only partly right)
    SeveralRightAnswers, // more than one answer is right: the first is taken
    MoreThanThreeWrong,  // only the first three wrong answers are taken
    NoAnswerLine,        // Aiken: the lettered answers end without "ANSWER:"
    AnswerLetterUnknown, // Aiken: "ANSWER:" names no answer of the question
    UnclosedAnswers,     // GIFT: "{" without its "}"
};

struct BankNote {
    int line = 0; // the line the question begins on, counted from 1
    BankNoteKind kind = BankNoteKind::NotMultipleChoice;

    bool operator==(const BankNote&) const = default;
};

struct BankImport {
    std::vector<QuestionRecord> records;
    std::vector<BankNote> notes;
};

BankImport ReadGiftText(std::string_view text);
// Every record as a multiple-choice question, its title the question's number.
std::string GiftText(const std::vector<QuestionRecord>& records);

BankImport ReadAikenText(std::string_view text);
// The right answer stands at A, B, C and D in turn, so a printed bank does not give it away;
// read again, every record comes back as it was.
std::string AikenText(const std::vector<QuestionRecord>& records);

// Whether a text looks like an Aiken bank: some line of its first lines is "ANSWER: X".
bool LooksLikeAikenText(std::string_view text);

} // namespace heartpost
