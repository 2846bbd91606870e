// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/FindingWords.h"

#include "ui/words/GameText.h"

#include <QCoreApplication>

#include <algorithm>

namespace heartpost {

namespace {

// The wording of one finding before its parts are filled in: a count of one and a count of
// several, and a picture that stops a list's load, each have their own.
const char* SourceFor(const Finding& f)
{
    // Returns the untranslated literal, with its markers still in it. Only f.kind and, for four
    // kinds, f.number decide the result; the remaining fields are first used in Worded. There is
    // no default label, so a compiler that warns about unhandled enumerators can point out a kind
    // added without a wording.
    switch (f.kind) {
    case FindingKind::EmptyLineForQuestion:
        // The macro only marks the literal for the translation tools and returns it unchanged. Its
        // context has to equal kFindingContext, under which Worded looks the text up.
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "an empty line where question %1 should start: a blank line here "
                                 "shifts the records after it by one line, so answers become "
                                 "questions");
    case FindingKind::QuestionTooShort:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "question %1 \"%2\" is shorter than 5 characters, so the game "
                                 "never asks it");
    case FindingKind::SameQuestionAs:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "question %1 is the same as the question on line %2");
    case FindingKind::QuestionInSmallerType:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "question %1 is too long for the question line at the game's "
                                 "font and is shown in smaller type; shorten it");
    case FindingKind::QuestionCut:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "question %1 is too long to be read whole in the question line; "
                                 "shorten it");
    case FindingKind::FileEndsInsideQuestion:
        // With question 7 and number 2 this reads "the file ends inside question 7: it has 2 of
        // its 4 answer lines".
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the file ends inside question %1: it has %2 of its 4 answer "
                                 "lines");
    case FindingKind::EmptyRightAnswer:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the right answer to question %1 is empty, so it cannot be "
                                 "answered right; the game never asks it");
    case FindingKind::EmptyWrongAnswer:
        // Here %1 is the answer and %2 the question, the reverse of the wordings that start with
        // the question. The markers' order must agree with the arguments this kind gets in Worded.
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "wrong answer %1 to question %2 is empty, so its button is "
                                 "hidden");
    case FindingKind::WrongAnswerIsRight:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "wrong answer %1 to question %2 is the right answer again, so it "
                                 "is judged right too");
    case FindingKind::WrongAnswerLooksRight:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "wrong answer %1 to question %2 looks the same as the right "
                                 "answer");
    case FindingKind::WrongAnswerLooksLikeWrong:
        // %3 is the other wrong answer, which Worded takes from f.number.
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "wrong answer %1 to question %2 looks the same as wrong answer "
                                 "%3");
    case FindingKind::AnswerLikeAQuestion:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "an answer to question %1 ends in \"?\" like a question: a blank "
                                 "or missing line before it may have shifted the records");
    case FindingKind::AnswerCut:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the answer \"%1\" to question %2 is too long for its button and "
                                 "is cut off; shorten it");
    case FindingKind::ControlCharacter:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "this line of question %1 holds a control character that shows "
                                 "as a box or nothing");
    case FindingKind::NeitherUtf8NorWindows1252:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "this line of question %1 is neither UTF-8 nor Windows-1252 "
                                 "text, so some of its characters show wrong");
    case FindingKind::PastTheHundredthQuestion:
        // Only a count of exactly 1 takes the singular; 0 would take the plural, as 5 does: "the 5
        // questions from here on are never asked".
        return f.number == 1
                   ? QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the game reads only the first 100 questions; the %1 "
                                       "question from here on are never asked")
                   : QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the game reads only the first 100 questions; the %1 "
                                       "questions from here on are never asked");
    case FindingKind::NoQuestionToAsk:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the file holds no question the game can ask, so every game ends "
                                 "at once");
    case FindingKind::FewQuestions:
        // f.number counts the questions that can be asked and chooses singular or plural;
        // f.otherNumber is the turns in a game and fills both %2 markers.
        return f.number == 1
                   ? QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "only %1 question can be asked, so a game of %2 turns asks "
                                       "some of them again; %2 or more keep every game fresh")
                   : QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "only %1 questions can be asked, so a game of %2 turns "
                                       "asks some of them again; %2 or more keep every game "
                                       "fresh");
    case FindingKind::Utf16Text:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the file is UTF-16 text, which the game shows as boxes; save it "
                                 "again as UTF-8 (or \"Unicode (UTF-8)\" in the editor's save "
                                 "options)");
    case FindingKind::ReadFailed:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the file could not be read to its end");
    case FindingKind::NoKnownKey:
        // %1 is the suggested key from f.quoted, %2 the list of keys from f.otherQuoted.
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "this line starts like a setting but holds no key the game "
                                 "knows, so it is taken as a comment; did you mean \"%1\"? The "
                                 "keys are %2, in small letters at the start of a line");
    case FindingKind::KeyInsideLine:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the key \"%1\" is found inside this line, so the game takes the "
                                 "line as a \"%1\" line with the value \"%2\"; start the line "
                                 "with its own key, and keep other keys out of its text");
    case FindingKind::LogoNamesNothing:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "\"logo:\" names no picture, so the game shows no logo");
    case FindingKind::LogoUnreadable:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the logo \"%1\" cannot be read as a picture, and the game stops "
                                 "reading its settings here: no line after this one and no "
                                 "picture list take effect; put \"logo:\" last");
    case FindingKind::LogoMissing:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the logo \"%1\" does not exist, and the game stops reading its "
                                 "settings here: no line after this one and no picture list take "
                                 "effect; put \"logo:\" last");
    case FindingKind::QuizMissing:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the question file \"%1\" does not exist");
    case FindingKind::PictureListMissing:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the picture list \"%1\" does not exist");
    case FindingKind::EmptyPictureLine:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "an empty line gives picture %1 no picture: its mailbox looks "
                                 "empty but scores as a treasure");
    case FindingKind::PictureUnreadable:
        // A number above 0 is the place in a picture list where loading stopped, so 7 gives
        // "pictures 7 to 30 stay the built-in ones". With 0 there is no place to name, and the
        // shorter wording has no %2. Worded repeats this test when it fills the markers, so the
        // two must change together.
        return f.number > 0
                   ? QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the picture \"%1\" cannot be read, and the list's load "
                                       "stops here: pictures %2 to 30 stay the built-in ones")
                   : QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the picture \"%1\" cannot be read");
    case FindingKind::PictureMissing:
        // Same split as for an unreadable picture: above 0 the wording has a %2, otherwise only
        // %1.
        return f.number > 0
                   ? QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the picture \"%1\" does not exist, and the list's load "
                                       "stops here: pictures %2 to 30 stay the built-in ones")
                   : QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                       "the picture \"%1\" does not exist");
    case FindingKind::PastTheThirtiethLine:
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the game uses only the first 30 lines; the lines from here on "
                                 "are never read");
    case FindingKind::FewPictures:
        // Three markers from two numbers: %3 is f.number + 1, worked out in Worded, and %2 stands
        // in two places.
        return QT_TRANSLATE_NOOP("heartpost::FindingWords",
                                 "the list names %1 of the %2 pictures a board uses, so pictures "
                                 "%3 to %2 stay the built-in ones");
    }
    // Reached only by a value that matches no case. Without it such a value would run off the end
    // of a function that must return a pointer, which is undefined behaviour.
    return "";
}

// Makes numbers into strings because the form of QString::arg that takes several values at once
// accepts only strings. That form fills the markers in one pass, so nothing inserted is searched
// for markers again.
QString N(int number)
{
    return QString::number(number);
}

} // namespace

// Translates first and fills in afterwards: the catalogues hold the text with its markers, and a
// translation may put them in another order. Texts quoted from the user's file never go through
// the catalogue.
QString Worded(const Finding& f)
{
    const QString wording = QCoreApplication::translate(kFindingContext, SourceFor(f));
    // Decoded for any kind, though only the cases that pass it on make use of it.
    const QString quoted = DisplayText(f.quoted);
    // Each group holds kinds whose markers take the same fields in the same order. A kind moved to
    // a group with too few values leaves a marker such as %2 on screen; one with too many makes Qt
    // print a warning at run time.
    switch (f.kind) {
    case FindingKind::QuestionTooShort:
        // Question 3 with the text "Why?" gives: question 3 "Why?" is shorter than 5 characters.
        // Because both values go in together, a quoted text that itself holds "%1" or "%2" comes
        // out as written.
        return wording.arg(N(f.question), quoted);
    case FindingKind::SameQuestionAs:
    case FindingKind::FileEndsInsideQuestion:
        // f.number means different things here: the line of the earlier question for one kind, the
        // count of answer lines found for the other.
        return wording.arg(N(f.question), N(f.number));
    case FindingKind::EmptyWrongAnswer:
    case FindingKind::WrongAnswerIsRight:
    case FindingKind::WrongAnswerLooksRight:
        // Answer before question, to match these wordings: answer 2 and question 9 give "wrong
        // answer 2 to question 9".
        return wording.arg(N(f.answer), N(f.question));
    case FindingKind::WrongAnswerLooksLikeWrong:
        return wording.arg(N(f.answer), N(f.question), N(f.number));
    case FindingKind::AnswerCut:
        // The quoted answer is %1 here, unlike the too-short question, where the quoted text is
        // %2.
        return wording.arg(quoted, N(f.question));
    case FindingKind::EmptyLineForQuestion:
    case FindingKind::QuestionInSmallerType:
    case FindingKind::QuestionCut:
    case FindingKind::EmptyRightAnswer:
    case FindingKind::AnswerLikeAQuestion:
    case FindingKind::ControlCharacter:
    case FindingKind::NeitherUtf8NorWindows1252:
        return wording.arg(N(f.question));
    case FindingKind::PastTheHundredthQuestion:
    case FindingKind::EmptyPictureLine:
        return wording.arg(N(f.number));
    case FindingKind::FewQuestions:
        // With number 1 and otherNumber 20: "only 1 question can be asked, so a game of 20 turns
        // asks some of them again; 20 or more keep every game fresh".
        return wording.arg(N(f.number), N(f.otherNumber));
    case FindingKind::NoKnownKey:
    case FindingKind::KeyInsideLine:
        // The second quoted text is decoded here, since only these two kinds show it.
        return wording.arg(quoted, DisplayText(f.otherQuoted));
    case FindingKind::LogoUnreadable:
    case FindingKind::LogoMissing:
    case FindingKind::QuizMissing:
    case FindingKind::PictureListMissing:
        return wording.arg(quoted);
    case FindingKind::PictureUnreadable:
    case FindingKind::PictureMissing:
        // The same test as in SourceFor. If the two differed, the list wording would keep a bare
        // %2 or the short wording would get a value it has no marker for.
        return f.number > 0 ? wording.arg(quoted, N(f.number)) : wording.arg(quoted);
    case FindingKind::FewPictures:
        // The first picture that stays built-in is the one after the last named: 12 of 15 gives
        // "pictures 13 to 15 stay the built-in ones".
        return wording.arg(N(f.number), N(f.otherNumber), N(f.number + 1));
    // These wordings have no markers, so the translation is returned as it is. They are listed
    // rather than left to a default, so that the compiler can still report a forgotten kind.
    case FindingKind::NoQuestionToAsk:
    case FindingKind::Utf16Text:
    case FindingKind::ReadFailed:
    case FindingKind::LogoNamesNothing:
    case FindingKind::PastTheThirtiethLine:
        break;
    }
    return wording;
}

// Finds a kind's wordings by asking SourceFor with sample numbers, so no second list has to be
// kept in step with it.
std::vector<const char*> SourcesOf(FindingKind kind)
{
    std::vector<const char*> sources;
    // The three numbers reach each branch SourceFor has: 0 the picture wording without a list, 1
    // the singular, 2 the plural. A wording that came to depend on another number or field would
    // need a sample of its own here, or it would be missing from the result.
    for (const int number : {0, 1, 2}) {
        Finding finding;
        finding.kind = kind;
        finding.number = number;
        const char* source = SourceFor(finding);
        // Compares addresses, not characters, and relies on samples that reach the same return
        // getting the same literal. FewQuestions gives plural, singular, plural and keeps two;
        // PictureMissing gives short, list, list and also keeps two; a kind with a single wording
        // keeps one.
        if (std::find(sources.begin(), sources.end(), source) == sources.end())
            sources.push_back(source);
    }
    // In the order found, so for the counted kinds the plural, reached by 0, comes before the
    // singular.
    return sources;
}

} // namespace heartpost
