// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/QuestionFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heartpost {

// What a teacher is told about a content file: the game reads every file quietly, so these
// checks are the one place where a mistake in one shows.

enum class Severity {
    Warning, // the game uses it, but probably not as meant
    Error,   // the game cannot use it as meant
};

// What a finding is about. The windows and the checker word each kind from its numbers and
// quoted texts; the arguments a kind uses are named beside it.
enum class FindingKind {
    // A question file's records (`question` is the record's number, from 1).
    EmptyLineForQuestion,      // question
    QuestionTooShort,          // question, quoted: the question
    SameQuestionAs,            // question, number: the line of the question it repeats
    QuestionInSmallerType,     // question
    QuestionCut,               // question
    FileEndsInsideQuestion,    // question, number: the answer lines it has
    EmptyRightAnswer,          // question
    EmptyWrongAnswer,          // question, answer
    WrongAnswerIsRight,        // question, answer
    WrongAnswerLooksRight,     // question, answer
    WrongAnswerLooksLikeWrong, // question, answer, number: the other wrong answer
    AnswerLikeAQuestion,       // question
    AnswerCut,                 // question, quoted: the answer
    ControlCharacter,          // question
    NeitherUtf8NorWindows1252, // question
    PastTheHundredthQuestion,  // number: the questions never asked
    NoQuestionToAsk,           //
    FewQuestions,              // number: the questions that can be asked, otherNumber: turns
    // Any file.
    Utf16Text,  //
    ReadFailed, //
    // A settings file.
    NoKnownKey,         // quoted: the key meant, otherQuoted: the keys the game knows
    KeyInsideLine,      // quoted: the key, otherQuoted: the value the game takes
    LogoNamesNothing,   //
    LogoUnreadable,     // quoted: the logo's name
    LogoMissing,        // quoted: the logo's name
    QuizMissing,        // quoted: the question file's name
    PictureListMissing, // quoted: the picture list's name
    // A treasure list.
    EmptyPictureLine,     // number: the picture's number
    PictureUnreadable,    // quoted: the picture's name, number: first picture left built in (0:
                          // the load stopped earlier)
    PictureMissing,       // the same
    PastTheThirtiethLine, //
    FewPictures,          // number: the pictures named, otherNumber: the pictures a board uses
};

inline constexpr int kFindingKinds = static_cast<int>(FindingKind::FewPictures) + 1;

struct Finding {
    int line = 0;     // 1-based; 0 for the file as a whole
    int lastLine = 0; // the last line of a run of lines the finding is about; 0 for one line
    Severity severity = Severity::Warning;
    FindingKind kind = FindingKind::ReadFailed;
    int question = 0;
    int answer = 0; // a wrong answer, 1 to 3
    int number = 0;
    int otherNumber = 0;
    std::string quoted; // the file's own text, as bytes
    std::string otherQuoted;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// How the answer panel shows a text. The checks have no fonts; the windows, which do, fill
// this in with the panel's own.
class PanelTextFit {
public:
    enum class QuestionFit {
        Whole,       // at the panel's font
        SmallerType, // whole only in the smaller type the game falls back to
        Cut,         // not whole even then
    };
    virtual ~PanelTextFit() = default;
    virtual QuestionFit questionFit(const std::string& question) const = 0;
    virtual bool answerFits(const std::string& answer) const = 0;
};

// What a quiz is judged by that its file does not say, from the game: how its answer panel
// shows a text, and the most turns a game can have.
struct QuizMeasures {
    const PanelTextFit* fit = nullptr; // null: the lengths are not judged
    int longestGameTurns = 0;          // 0: the number of questions is not judged
};

// The findings about the records of a question file, by the lines they would stand on.
std::vector<Finding> CheckQuestionRecords(const std::vector<QuestionRecord>& records,
                                          const QuizMeasures& measures);

// The number of records among the first 100 that the game can ask.
int AskableQuestionCount(const std::vector<QuestionRecord>& records);

struct CheckedFile {
    bool opened = false;
    std::vector<Finding> findings;
    // Questions the game can ask, for a question file; lines, for the others.
    int count = 0;
};

CheckedFile CheckQuestionFile(const std::string& path, const QuizMeasures& measures);

// Whether the game's picture loader can read the picture file at `path`.
using PictureReadable = std::function<bool(const std::string& path)>;

// A settings file and a treasure list name files relative to the game's folder: the checks
// look for them from the checked file's own folder, where the game reads "hpt.ini".
CheckedFile CheckSettingsFile(const std::string& path, const PictureReadable& readable);
CheckedFile CheckTreasureList(const std::string& path, const PictureReadable& readable);

enum class ContentKind { Questions, Settings, TreasureList };

// The kind a file's name says: ".qtn" and ".dat" question files, "hpt.ini" and other ".ini"
// settings, ".lst" treasure lists (letters in any case).
std::optional<ContentKind> ContentKindByName(const std::string& path);

// The kind by name, else by what the file holds: lines that start with a settings key make a
// settings file, lines that name picture files a treasure list, anything else questions.
ContentKind ContentKindOf(const std::string& path);

} // namespace heartpost
