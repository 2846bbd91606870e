// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentChecks.h"

#include "content/ChooserRules.h"
#include "content/RegularFile.h"
#include "content/SettingsFile.h"
#include "content/TextLines.h"
#include "content/TreasureSet.h"
#include "content/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

namespace heartpost {

namespace {

// The board places pictures 1 to 29; the 30th is held but never placed.
constexpr int kPicturesABoardUses = kTreasurePictures - 1;

// Bytes that Windows-1252 leaves unassigned, and control characters, which no content text
// holds on purpose.
bool IsOddByte(unsigned char byte, bool utf8)
{
    // The tab is the one character below 0x20 that content may hold, so it must be let through
    // before the range test.
    if (byte == '\t')
        return false;
    if (byte < 0x20 || byte == 0x7F)
        return true;
    // In valid UTF-8 the bytes listed below are ordinary parts of longer characters, such as the
    // 0x81 in C3 81, so they are odd only in text taken as Windows-1252.
    if (utf8)
        return false;
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// What is wrong with the characters of one line, if anything.
std::optional<FindingKind> CharacterProblem(const std::string& line)
{
    // The encoding is settled for the whole line before any byte is judged. The first odd byte
    // then decides the answer, so a line has at most one problem.
    const bool utf8 = IsValidUtf8(line);
    for (const char c : line)
        if (IsOddByte(static_cast<unsigned char>(c), utf8))
            return utf8 ? FindingKind::ControlCharacter : FindingKind::NeitherUtf8NorWindows1252;
    return std::nullopt;
}

// UTF-16 text, as some editors save it, is told by its byte-order mark or by a NUL beside
// every plain letter: the lines are given one by one, the file's first line first.
class Utf16Signs {
public:
    // The counter tells the first line from the rest, so lines must come in file order and one
    // object must serve one file only.
    void add(const std::string& line)
    {
        if (lines_++ == 0 && (line.rfind("\xFF\xFE", 0) == 0 || line.rfind("\xFE\xFF", 0) == 0))
            marked_ = true;
        bytes_ += line.size();
        nuls_ += static_cast<std::size_t>(std::count(line.begin(), line.end(), '\0'));
    }
    // Plain letters in UTF-16 make about half the bytes NUL; a quarter is enough here, which
    // leaves room for other characters. Of 200 bytes, 50 NULs are enough and 49 are not. The test
    // for bytes_ keeps an empty file from counting as 0 >= 0.
    bool found() const { return marked_ || (bytes_ > 0 && nuls_ * 4 >= bytes_); }

private:
    std::size_t lines_ = 0;
    std::size_t bytes_ = 0;
    std::size_t nuls_ = 0;
    bool marked_ = false;
};

bool LooksLikeUtf16(const std::vector<std::string>& lines)
{
    Utf16Signs signs;
    for (const std::string& line : lines)
        signs.add(line);
    return signs.found();
}

// Spaces at the ends gone, runs of spaces made one, letters A to Z made small: answers that
// are alike in this form look the same on their buttons.
std::string Looks(const std::string& text)
{
    // A space is skipped when nothing or another space stands before it, so "  New   York "
    // becomes "new york"; the one space that may remain at the end goes last. The text is for
    // comparing only and is not shown.
    std::string looks;
    for (const char c : text) {
        if (c == ' ' && (looks.empty() || looks.back() == ' '))
            continue;
        looks += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!looks.empty() && looks.back() == ' ')
        looks.pop_back();
    return looks;
}

bool EndsWithQuestionMark(const std::string& text)
{
    // Spaces after the mark do not hide it, and a text that is empty or all spaces gives npos and
    // so false.
    const std::size_t last = text.find_last_not_of(' ');
    return last != std::string::npos && text[last] == '?';
}

bool IsEmptyRecord(const QuestionRecord& record)
{
    // Looks only at lines the file really has.
    for (int i = 0; i < record.linesInFile; ++i)
        if (!record.lines[i].empty())
            return false;
    return true;
}

bool IsAskable(const QuestionRecord& record)
{
    return IsAskableQuestion(record.question(), record.rightAnswer());
}

int FirstLineOf(std::size_t recordIndex)
{
    return static_cast<int>(recordIndex) * kLinesPerQuestion + 1;
}

// The reference points into the vector, so fill in the remaining fields before the next Add, which
// may move the findings elsewhere.
Finding& Add(std::vector<Finding>& findings, int line, Severity severity, FindingKind kind,
             int question = 0)
{
    Finding& added = findings.emplace_back();
    added.line = line;
    added.severity = severity;
    added.kind = kind;
    added.question = question;
    return added;
}

// Adds the findings of one record, grouped by check and not by line; the caller sorts them
// afterwards. `questionLines` is shared by the whole file and holds the line where each question
// text first stood.
void CheckRecord(const std::vector<QuestionRecord>& records, std::size_t index,
                 const PanelTextFit* fit, std::map<std::string, int>& questionLines,
                 std::vector<Finding>& findings)
{
    const QuestionRecord& record = records[index];
    const int first = FirstLineOf(index);
    const int q = static_cast<int>(index) + 1;
    const bool last = index + 1 == records.size();
    // Blank lines at the end of a file load as one more empty record, which does no harm.
    if (last && IsEmptyRecord(record))
        return;

    const std::string& question = record.question();
    // These cases exclude each other, so a question gets at most one of them, and an empty or too
    // short question never enters `questionLines` to be reported as a repeat.
    if (question.empty()) {
        Add(findings, first, Severity::Error, FindingKind::EmptyLineForQuestion, q);
    } else if (CharacterCount(question) < kShortestAskedQuestion) {
        Add(findings, first, Severity::Error, FindingKind::QuestionTooShort, q).quoted = question;
    } else if (const auto [seen, isNew] = questionLines.emplace(question, first); !isNew) {
        // emplace leaves an existing entry alone, so a third copy also points to the first one and
        // not to the second.
        Add(findings, first, Severity::Warning, FindingKind::SameQuestionAs, q).number =
            seen->second;
    }
    // Judged apart from the cases above: a repeated question can also be too long for the panel.
    // Without `fit` there is nothing to measure with.
    if (fit && !question.empty()) {
        switch (fit->questionFit(question)) {
        case PanelTextFit::QuestionFit::Whole:
            break;
        case PanelTextFit::QuestionFit::SmallerType:
            Add(findings, first, Severity::Warning, FindingKind::QuestionInSmallerType, q);
            break;
        case PanelTextFit::QuestionFit::Cut:
            Add(findings, first, Severity::Error, FindingKind::QuestionCut, q);
            break;
        }
    }

    if (record.linesInFile < kLinesPerQuestion) {
        Add(findings, first + record.linesInFile - 1, Severity::Error,
            FindingKind::FileEndsInsideQuestion, q)
            .number = record.linesInFile - 1;
    }
    // An answer line the file lacks is already covered by FileEndsInsideQuestion, so only a line
    // that exists can be called empty.
    if (record.linesInFile >= 2 && record.rightAnswer().empty())
        Add(findings, first + 1, Severity::Error, FindingKind::EmptyRightAnswer, q);
    for (int i = 2; i < kLinesPerQuestion; ++i) {
        const std::string& answer = record.lines[i];
        const int line = first + i;
        if (i >= record.linesInFile)
            break;
        if (answer.empty()) {
            Add(findings, line, Severity::Warning, FindingKind::EmptyWrongAnswer, q).answer = i - 1;
            continue;
        }
        // An exact copy of the right answer is an error, and the continue keeps the looser
        // comparison below from reporting it again as a warning.
        if (answer == record.rightAnswer()) {
            Add(findings, line, Severity::Error, FindingKind::WrongAnswerIsRight, q).answer = i - 1;
            continue;
        }
        // Compares with the right answer first, then with the wrong answers above, and stops at
        // the first match, so an answer gets one such finding. If index 4 looks like index 2,
        // `answer` is 3 and `number` is 1.
        for (int j = 1; j < i; ++j)
            if (!record.lines[j].empty() && Looks(record.lines[j]) == Looks(answer)) {
                Finding& alike = Add(findings, line, Severity::Warning,
                                     j == 1 ? FindingKind::WrongAnswerLooksRight
                                            : FindingKind::WrongAnswerLooksLikeWrong,
                                     q);
                alike.answer = i - 1;
                alike.number = j == 1 ? 0 : j - 1;
                break;
            }
    }
    // A second pass, because it takes in the right answer as well, and the wrong answers that the
    // loop above left early with continue.
    for (int i = 1; i < record.linesInFile; ++i) {
        const std::string& answer = record.lines[i];
        if (answer.empty())
            continue;
        const int line = first + i;
        if (EndsWithQuestionMark(answer))
            Add(findings, line, Severity::Warning, FindingKind::AnswerLikeAQuestion, q);
        if (fit && !fit->answerFits(answer))
            Add(findings, line, Severity::Error, FindingKind::AnswerCut, q).quoted = answer;
    }
    // Starts at 0 so that the question line is checked too.
    for (int i = 0; i < record.linesInFile; ++i)
        if (const auto problem = CharacterProblem(record.lines[i]))
            Add(findings, first + i, Severity::Error, *problem, q);
}

// A name as the game would open it, looked for from the checked file's folder (FolderOf: "."
// for a file named without one).
std::string Resolved(const std::string& folder, const std::string& name)
{
    // An absolute name is returned as written; any other is joined to the checked file's folder
    // and not to the program's current one.
    const std::filesystem::path named(name);
    if (named.is_absolute())
        return name;
    return (std::filesystem::path(folder) / named).string();
}

bool IsRegularFile(const std::string& path)
{
    // With an error code, is_regular_file returns false instead of throwing, so a path that cannot
    // be looked up counts as no file.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ignored);
}

// The key a line seems meant for when it starts like a key but is none: a key in capitals,
// or a word a teacher might guess for one. Other lines are comments.
std::optional<std::string> MeantKey(const std::string& line)
{
    // Without a colon a line cannot be meant as a key, so it stays a comment.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    // Capitals, spaces, "_" and "-" are dropped from the part before the colon, and the colon is
    // put back because the keys are compared with theirs. "Picture List: a.lst" becomes
    // "picturelist:", which the guesses below turn into "piclist:".
    std::string word;
    for (const char c : line.substr(0, colon))
        if (c != ' ' && c != '_' && c != '-')
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    word += ':';
    // The real keys are tried before the guesses, so a known key that was only spelled loosely is
    // suggested as itself.
    for (const SettingsKeyText& key : kSettingsKeys)
        if (word == key.text)
            return std::string(key.text);
    static const std::map<std::string, std::string> kGuesses = {
        {"title:", "gametitle:"},   {"name:", "gametitle:"},    {"quizfile:", "quiz:"},
        {"questions:", "quiz:"},    {"questionfile:", "quiz:"}, {"picturelist:", "piclist:"},
        {"pictures:", "piclist:"},  {"treasures:", "piclist:"}, {"treasurelist:", "piclist:"},
        {"list:", "piclist:"},      {"image:", "logo:"},        {"picture:", "logo:"},
        {"description:", "about:"},
    };
    if (const auto guess = kGuesses.find(word); guess != kGuesses.end())
        return guess->second;
    return std::nullopt;
}

std::string KeyList()
{
    std::string list;
    for (const SettingsKeyText& key : kSettingsKeys)
        list += (list.empty() ? "" : ", ") + std::string(key.text);
    return list;
}

// Returns the lines read so far even when reading breaks off; `failed` tells the caller that they
// may not be all.
std::vector<std::string> ReadAllLines(TextLines& file, bool& failed)
{
    std::vector<std::string> lines;
    std::string line;
    while (!file.atEnd()) {
        // A failed read need not bring the file to its end, so the loop must leave here or it
        // could run forever.
        if (!file.readLine(line))
            break;
        lines.push_back(line);
    }
    failed = file.failed();
    return lines;
}

// Finds the faults of a file's lines; says whether it looked at them all, for a file that could
// not be read to its end is told only then.
using LineChecks =
    std::function<bool(const std::vector<std::string>& lines, std::vector<Finding>& findings)>;

// Reads a settings file or a picture list whole, counts its lines and has `check` find their
// faults.
CheckedFile CheckLines(const std::string& path, const LineChecks& check)
{
    CheckedFile checked;
    TextLines file(path);
    // A file that does not open is told by `opened` alone, with no finding and a count of 0.
    checked.opened = file.isOpen();
    if (!checked.opened)
        return checked;
    bool failed = false;
    const std::vector<std::string> lines = ReadAllLines(file, failed);
    checked.count = static_cast<int>(lines.size());
    // `check` must stand on the left of &&: it fills the findings, and with `failed` first it
    // would be skipped for every file that was read without trouble.
    if (check(lines, checked.findings) && failed)
        Add(checked.findings, 0, Severity::Error, FindingKind::ReadFailed);
    return checked;
}

// Goes by the name's ending alone; the picture need not exist.
bool NamesAPicture(const std::string& line)
{
    return MatchesFilePattern(line, "*.bmp;*.rle;*.dib;*.ico;*.cur;*.png;*.jpg;*.jpeg;*.gif;"
                                    "*.svg;*.svgz;*.wmf;*.emf;*.webp;*.tif;*.tiff");
}

} // namespace

int AskableQuestionCount(const std::vector<QuestionRecord>& records)
{
    // Records past kMaxQuestions do not count, however good they are. Taking the smaller number
    // also keeps the end of the range inside a shorter vector.
    const std::size_t read = std::min<std::size_t>(records.size(), kMaxQuestions);
    return static_cast<int>(std::count_if(records.begin(), records.begin() + read,
                                          [](const QuestionRecord& r) { return IsAskable(r); }));
}

std::vector<Finding> CheckQuestionRecords(const std::vector<QuestionRecord>& records,
                                          const QuizMeasures& measures)
{
    std::vector<Finding> findings;
    Utf16Signs signs;
    // All lines go through the UTF-16 test before any record is checked, since such text would
    // bring up findings on nearly every line; it gets a single finding instead.
    for (const QuestionRecord& record : records)
        for (int line = 0; line < record.linesInFile; ++line)
            signs.add(record.lines[line]);
    if (signs.found()) {
        Add(findings, 1, Severity::Error, FindingKind::Utf16Text);
        return findings;
    }

    // Lives across all records, so a repeat is found however far apart the two questions are.
    std::map<std::string, int> questionLines;
    for (std::size_t index = 0; index < records.size(); ++index)
        CheckRecord(records, index, measures.fit, questionLines, findings);

    // With a limit of 100, a file of 103 records gives `number` 3, and the run starts at the 101st
    // record's first line. The last record may be short, so the end is counted from its own
    // linesInFile.
    if (records.size() > static_cast<std::size_t>(kMaxQuestions)) {
        Finding& unread = Add(findings, FirstLineOf(kMaxQuestions), Severity::Error,
                              FindingKind::PastTheHundredthQuestion);
        unread.lastLine = FirstLineOf(records.size() - 1) + records.back().linesInFile - 1;
        unread.number = static_cast<int>(records.size()) - kMaxQuestions;
    }

    // No askable question is an error of its own and hides the warning about too few. When
    // longestGameTurns is 0 the second test cannot hold, which turns that warning off.
    const int askable = AskableQuestionCount(records);
    if (askable == 0) {
        Add(findings, 0, Severity::Error, FindingKind::NoQuestionToAsk);
    } else if (askable < measures.longestGameTurns) {
        // A quiz with fewer questions than the turns of the longest game repeats some in it.
        Finding& few = Add(findings, 0, Severity::Warning, FindingKind::FewQuestions);
        few.number = askable;
        few.otherNumber = measures.longestGameTurns;
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return findings;
}

CheckedFile CheckQuestionFile(const std::string& path, const QuizMeasures& measures)
{
    CheckedFile checked;
    TextLines file(path);
    const QuestionRecords read = ReadQuestionRecords(file);
    checked.opened = read.opened;
    if (!read.opened)
        return checked;
    checked.findings = CheckQuestionRecords(read.records, measures);
    // Added after the sorting, so this finding stands last although its line is 0. The records
    // read before the failure are still checked and counted.
    if (read.readFailed)
        Add(checked.findings, 0, Severity::Error, FindingKind::ReadFailed);
    checked.count = AskableQuestionCount(read.records);
    return checked;
}

CheckedFile CheckSettingsFile(const std::string& path, const PictureReadable& readable)
{
    return CheckLines(path, [&](const std::vector<std::string>& lines,
                                std::vector<Finding>& findings) {
        // Returning false also keeps CheckLines from adding ReadFailed to this one finding.
        if (LooksLikeUtf16(lines)) {
            Add(findings, 1, Severity::Error, FindingKind::Utf16Text);
            return false;
        }

        const std::string folder = FolderOf(path);
        // Set by a logo that cannot be read. Lines after it are still checked for unknown or
        // misplaced keys, but the files they name are no longer looked for.
        bool stopped = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const int number = static_cast<int>(i) + 1;
            const SettingsLine parsed = ParseSettingsLine(line);
            if (!parsed.key) {
                // A line without a key is normally a comment and passes in silence; it is reported
                // only when it resembles a key.
                if (const auto meant = MeantKey(line)) {
                    Finding& found =
                        Add(findings, number, Severity::Warning, FindingKind::NoKnownKey);
                    found.quoted = *meant;
                    found.otherQuoted = KeyList();
                }
                continue;
            }
            // The key was found further along the line. The finding shows the value that would be
            // taken, and the continue leaves the file it names unchecked.
            if (parsed.keyPosition != 0) {
                Finding& inside =
                    Add(findings, number, Severity::Error, FindingKind::KeyInsideLine);
                inside.quoted = parsed.keyText;
                inside.otherQuoted = parsed.value;
                continue;
            }
            if (stopped)
                continue;
            const std::string resolved = Resolved(folder, parsed.value);
            switch (*parsed.key) {
            case SettingsKey::Logo:
                if (parsed.value.empty()) {
                    Add(findings, number, Severity::Warning, FindingKind::LogoNamesNothing);
                } else if (!readable || !readable(resolved)) {
                    Add(findings, number, Severity::Error,
                        IsRegularFile(resolved) ? FindingKind::LogoUnreadable
                                                : FindingKind::LogoMissing)
                        .quoted = parsed.value;
                    stopped = true;
                }
                break;
            case SettingsKey::Quiz:
                // An empty name resolves to the folder itself, which is no regular file, so a quiz
                // key without a value is reported as missing. An empty picture list, below, is
                // accepted.
                if (!IsRegularFile(resolved))
                    Add(findings, number, Severity::Error, FindingKind::QuizMissing).quoted =
                        parsed.value;
                break;
            case SettingsKey::PicList:
                if (!parsed.value.empty() && !IsRegularFile(resolved))
                    Add(findings, number, Severity::Error, FindingKind::PictureListMissing).quoted =
                        parsed.value;
                break;
            // These values are plain text and name no file, so there is nothing to look for.
            case SettingsKey::GameTitle:
            case SettingsKey::About:
                break;
            }
        }
        return true;
    });
}

CheckedFile CheckTreasureList(const std::string& path, const PictureReadable& readable)
{
    return CheckLines(
        path, [&](const std::vector<std::string>& lines, std::vector<Finding>& findings) {
            const std::string folder = FolderOf(path);
            // Lines past the last picture are not opened; they get one joint finding after the
            // loop.
            const std::size_t used = std::min<std::size_t>(lines.size(), kTreasurePictures);
            bool stopped = false;
            for (std::size_t i = 0; i < used; ++i) {
                const std::string& line = lines[i];
                const int number = static_cast<int>(i) + 1;
                // An empty line is a warning and does not set `stopped`, so a bad picture after it
                // can still be the first the load stops at.
                if (line.empty()) {
                    Add(findings, number, Severity::Warning, FindingKind::EmptyPictureLine).number =
                        number;
                    continue;
                }
                const std::string resolved = Resolved(folder, line);
                if (readable && readable(resolved))
                    continue;
                Finding& unread = Add(findings, number, Severity::Error,
                                      IsRegularFile(resolved) ? FindingKind::PictureUnreadable
                                                              : FindingKind::PictureMissing);
                unread.quoted = line;
                // The first picture the load stops at leaves the rest built in.
                if (!stopped)
                    unread.number = number;
                stopped = true;
            }
            // A list of 29 or 30 lines passes both tests: 30 is the most that is held and 29 what
            // a board uses. Empty lines count as lines here.
            if (lines.size() > static_cast<std::size_t>(kTreasurePictures)) {
                Add(findings, kTreasurePictures + 1, Severity::Warning,
                    FindingKind::PastTheThirtiethLine)
                    .lastLine = static_cast<int>(lines.size());
            } else if (lines.size() < static_cast<std::size_t>(kPicturesABoardUses)) {
                Finding& few = Add(findings, 0, Severity::Warning, FindingKind::FewPictures);
                few.number = static_cast<int>(lines.size());
                few.otherNumber = kPicturesABoardUses;
            }
            return true;
        });
}

std::optional<ContentKind> ContentKindByName(const std::string& path)
{
    // Only the last part of the path is matched, so the folder names play no part.
    const std::string name = std::filesystem::path(path).filename().string();
    if (MatchesFilePattern(name, "*.qtn;*.dat"))
        return ContentKind::Questions;
    if (MatchesFilePattern(name, "*.ini"))
        return ContentKind::Settings;
    if (MatchesFilePattern(name, "*.lst"))
        return ContentKind::TreasureList;
    return std::nullopt;
}

ContentKind ContentKindOf(const std::string& path)
{
    // A known ending decides without opening the file, even if its contents look like another
    // kind.
    if (const auto byName = ContentKindByName(path))
        return *byName;
    TextLines file(path);
    bool failed = false;
    std::vector<std::string> lines = ReadAllLines(file, failed);
    // Blank lines are dropped because one of them would make the test that all lines name pictures
    // fail.
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    // Also the answer for a file that cannot be read. Without this return, std::all_of, which is
    // true for an empty range, would call an empty file a treasure list.
    if (lines.empty())
        return ContentKind::Questions;
    const auto keyed = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        const SettingsLine parsed = ParseSettingsLine(line);
        return parsed.key && parsed.keyPosition == 0;
    });
    // One line that starts with a key is enough, and this is asked before the pictures, so a
    // settings file may hold comments and other lines.
    if (keyed > 0)
        return ContentKind::Settings;
    if (std::all_of(lines.begin(), lines.end(), NamesAPicture))
        return ContentKind::TreasureList;
    return ContentKind::Questions;
}

} // namespace heartpost
