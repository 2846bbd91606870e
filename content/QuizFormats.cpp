// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/QuizFormats.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace heartpost {

namespace {

// Converts question banks between GIFT or Aiken text and question records. Both readers cut the
// text into numbered lines with LinesOf, gather the lines of one question, and then add a record,
// a note saying why the question was refused or trimmed, or both. GIFT is collected in blocks that
// ReadGiftQuestion takes apart, while Aiken is read line by line with the open question kept in
// local state. RecordOf builds the records for both readers. The writers escape or order their
// output so that the readers can recover the answers.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kWrongAnswers = kLinesPerQuestion - 2;
// How far into a text LooksLikeAikenText looks.
constexpr int kAikenSniffLines = 200;

struct Line {
    int number = 0;
    std::string text;
};

std::vector<Line> LinesOf(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines;
    int number = 1;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back({number++, current});
            current.clear();
            // CR LF is one break; taken as two, it would put a blank line after every line and cut
            // GIFT questions apart.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back({number, current});
    return lines;
}

std::string Trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// A record's field is one line of the question file.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return Trimmed(text);
}

QuestionRecord RecordOf(std::string question, std::string right, std::vector<std::string> wrong)
{
    QuestionRecord record;
    record.lines[0] = OneLine(std::move(question));
    record.lines[1] = OneLine(std::move(right));
    // An empty answer is no answer: the ones there move up, as the game's files keep them.
    int line = 2;
    for (std::string& answer : wrong)
        if (std::string text = OneLine(std::move(answer));
            !text.empty() && line < kLinesPerQuestion)
            record.lines[line++] = std::move(text);
    return record;
}

// --- GIFT -------------------------------------------------------------------------------------

constexpr std::string_view kGiftSpecials = "~=#{}:\\";

// Backslashes pair up from the left, so only an odd run escapes what follows it: one or three
// before "{" make it plain text, while two are an escaped backslash and leave the brace active.
bool EscapedAt(std::string_view text, std::size_t at)
{
    std::size_t backslashes = 0;
    while (at > backslashes && text[at - backslashes - 1] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// The first `wanted` at or after `from` that no backslash escapes.
std::size_t FindUnescaped(std::string_view text, std::string_view wanted, std::size_t from = 0)
{
    for (std::size_t at = text.find(wanted, from); at != std::string_view::npos;
         at = text.find(wanted, at + 1))
        if (!EscapedAt(text, at))
            return at;
    return std::string_view::npos;
}

// Drops the backslash and keeps the character after it, except that "\n" becomes a line break,
// which OneLine later turns into a space. A lone backslash at the end stays.
std::string GiftUnescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            plain += next == 'n' ? '\n' : next;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The backslash is itself among the specials, so GiftUnescaped gives the text back: a backslash
// followed by "n" is written with two backslashes and is not read as a line break.
std::string GiftEscaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (kGiftSpecials.find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// An answer that begins with "%" would read as a weight ("~%50%half right").
std::string GiftAnswerEscaped(std::string_view text)
{
    const std::string escaped = GiftEscaped(text);
    // GiftAnswers looks for "%" directly after the mark, so a backslash in between is enough to
    // stop it, and GiftUnescaped removes it again.
    return escaped.rfind('%', 0) == 0 ? "\\" + escaped : escaped;
}

struct GiftAnswer {
    bool right = false;
    // Empty when no weight is written, which is not the same as zero: an unweighted "=" answer
    // counts as 100 percent.
    std::optional<int> percent;
    std::string text;
};

// The answers between the braces, each with its mark; feedback after "#" is left out.
std::vector<GiftAnswer> GiftAnswers(std::string_view inside, bool& matching)
{
    std::vector<GiftAnswer> answers;
    bool inFeedback = false;
    std::string current;
    // An answer's text ends where its feedback or the next answer begins.
    const auto finish = [&] {
        // Text before the first mark belongs to no answer and is dropped. When feedback ends, the
        // answer's text was already stored at its "#", so storing again would overwrite it with an
        // empty string.
        if (!answers.empty() && !inFeedback)
            answers.back().text = Trimmed(GiftUnescaped(current));
        current.clear();
    };
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        // An escaped pair is copied with its backslash, which finish resolves later, and both
        // characters are skipped so that the second is never taken for a mark.
        if (c == '\\' && i + 1 < inside.size()) {
            if (!inFeedback)
                current.append(inside.substr(i, 2));
            ++i;
            continue;
        }
        if (c == '=' || c == '~') {
            finish();
            inFeedback = false;
            GiftAnswer answer;
            answer.right = c == '=';
            // A weight: "~%50%answer".
            if (i + 1 < inside.size() && inside[i + 1] == '%') {
                const std::size_t end = inside.find('%', i + 2);
                if (end != std::string_view::npos) {
                    try {
                        // Reads the leading whole number only, so "33.333" gives 33 and "-50"
                        // gives -50. Text that is no number, or one too large for an int, throws
                        // and counts as 0.
                        answer.percent = std::stoi(std::string(inside.substr(i + 2, end - i - 2)));
                    } catch (...) {
                        answer.percent = 0;
                    }
                    // Moves to the closing "%", so that the loop goes on with the answer itself:
                    // in "~%50%half" the weight is 50 and the text starts at "h".
                    i = end;
                }
            }
            // Added with its text still empty; the next finish fills it in.
            answers.push_back(answer);
            continue;
        }
        if (c == '#') {
            finish();
            inFeedback = true;
            continue;
        }
        // Matching questions pair their answers, as in "=cat -> animal"; an arrow in feedback does
        // not count.
        if (c == '-' && i + 1 < inside.size() && inside[i + 1] == '>' && !inFeedback)
            matching = true;
        if (!inFeedback)
            current += c;
    }
    finish();
    return answers;
}

// Strips the title and format mark, finds the braces, sorts the answers into right and wrong, and
// adds at most one record. A question that cannot be taken gets one note and an early return,
// while the notes about several right or too many wrong answers go along with a record. Notes
// carry the number of the block's first line.
void ReadGiftQuestion(const std::vector<Line>& block, BankImport& bank)
{
    const int line = block.front().number;
    std::string joined;
    for (const Line& each : block) {
        if (!joined.empty())
            joined += '\n';
        joined += each.text;
    }
    std::string_view text = joined;
    // "::title::" names the question in the platform; the game has no place for it.
    if (const std::string trimmed = Trimmed(text); trimmed.rfind("::", 0) == 0) {
        const std::size_t start = text.find("::");
        const std::size_t end = FindUnescaped(text, "::", start + 2);
        if (end != std::string_view::npos)
            text.remove_prefix(end + 2);
    }
    // A format mark ("[html]", "[plain]"...) in front of the text.
    if (const std::size_t open = text.find_first_not_of(" \t\n");
        open != std::string_view::npos && text[open] == '[') {
        // A bracket with a space in it is part of the question: "[html]" is removed, but "[the
        // capital]" stays. A bracket never closed stays too.
        const std::size_t close = text.find(']', open);
        if (close != std::string_view::npos &&
            text.substr(open, close - open + 1).find(' ') == std::string_view::npos)
            text.remove_prefix(close + 1);
    }
    const std::size_t open = FindUnescaped(text, "{");
    if (open == std::string_view::npos) {
        bank.notes.push_back({line, BankNoteKind::NotMultipleChoice});
        return;
    }
    const std::size_t close = FindUnescaped(text, "}", open + 1);
    if (close == std::string_view::npos) {
        bank.notes.push_back({line, BankNoteKind::UnclosedAnswers});
        return;
    }
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::string plainInside = Trimmed(inside);
    std::string upper = plainInside;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool matching = false;
    // Empty braces, a leading "#" and true/false words hold no choices. They get an empty list,
    // which the check below turns into NotMultipleChoice.
    const std::vector<GiftAnswer> answers = plainInside.empty() || plainInside.front() == '#' ||
                                                    upper == "T" || upper == "F" ||
                                                    upper == "TRUE" || upper == "FALSE"
                                                ? std::vector<GiftAnswer>{}
                                                : GiftAnswers(inside, matching);
    // Without a single "~" the answers are alternative spellings for a question answered in words,
    // even if there are several.
    const bool anyWrongMark =
        std::any_of(answers.begin(), answers.end(), [](const GiftAnswer& a) { return !a.right; });
    if (answers.empty() || matching || !anyWrongMark) {
        bank.notes.push_back({line, BankNoteKind::NotMultipleChoice});
        return;
    }
    std::vector<std::string> right, wrong;
    for (const GiftAnswer& answer : answers) {
        // Only full marks make an answer right, whichever sign it has: "=" alone and "~%100%" are
        // right, while "~", "~%50%" and "=%50%" are wrong.
        const bool isRight =
            answer.right ? answer.percent.value_or(100) == 100 : answer.percent.value_or(0) == 100;
        (isRight ? right : wrong).push_back(answer.text);
    }
    // Done before the counts below, so that blank answers cause no MoreThanThreeWrong note.
    std::erase_if(wrong, [](const std::string& answer) { return answer.empty(); });
    if (right.empty()) {
        bank.notes.push_back({line, BankNoteKind::NoRightAnswer});
        return;
    }
    // A right answer alone is a question to answer in words, which the game cannot ask.
    if (wrong.empty()) {
        bank.notes.push_back({line, BankNoteKind::NotMultipleChoice});
        return;
    }
    // The other right answers are dropped, not added to the wrong ones, where a correct choice
    // would be marked as a mistake.
    if (right.size() > 1)
        bank.notes.push_back({line, BankNoteKind::SeveralRightAnswers});
    if (wrong.size() > static_cast<std::size_t>(kWrongAnswers))
        bank.notes.push_back({line, BankNoteKind::MoreThanThreeWrong});
    // A gap in the sentence ("Water boils at {...} degrees.") is shown as a blank to fill.
    std::string question = Trimmed(GiftUnescaped(text.substr(0, open)));
    if (const std::string after = Trimmed(GiftUnescaped(text.substr(close + 1))); !after.empty())
        question += " _____ " + after;
    bank.records.push_back(RecordOf(std::move(question), right.front(), std::move(wrong)));
}

// --- Aiken ------------------------------------------------------------------------------------

// "A. text" or "A) text": the letter and the text.
std::optional<std::pair<char, std::string>> AikenOption(const std::string& line)
{
    // The separator after the letter needs a space or tab behind it, so "A.M. or P.M.?" is no
    // option, while "B) Rome" gives 'B' and "Rome".
    if (line.size() < 3 || line[0] < 'A' || line[0] > 'Z' || (line[1] != '.' && line[1] != ')') ||
        (line[2] != ' ' && line[2] != '\t'))
        return std::nullopt;
    return std::make_pair(line[0], Trimmed(std::string_view(line).substr(3)));
}

// Has three results: nothing for a line that is no answer line, the letter for "ANSWER: B", and
// '\0' for an answer line that does not name exactly one character. Options have letters A to Z,
// so '\0' matches none and the reader notes AnswerLetterUnknown.
std::optional<char> AikenAnswer(const std::string& line)
{
    constexpr std::string_view kAnswer = "ANSWER:";
    if (line.rfind(kAnswer, 0) != 0)
        return std::nullopt;
    const std::string letter = Trimmed(std::string_view(line).substr(kAnswer.size()));
    if (letter.size() != 1)
        return '\0';
    return letter[0];
}

} // namespace

// Gathers lines into a block and hands it to ReadGiftQuestion at a blank line outside braces or at
// the end of the text. The depth of open braces carries over from line to line, so answers may
// contain blank lines, and a block whose braces never close runs to the end.
BankImport ReadGiftText(std::string_view text)
{
    BankImport bank;
    std::vector<Line> block;
    int depth = 0;
    const auto flush = [&] {
        if (!block.empty())
            ReadGiftQuestion(block, bank);
        block.clear();
        depth = 0;
    };
    // The lines are taken by non-const reference so that they can be moved into the block below.
    for (Line& line : LinesOf(text)) {
        const std::string trimmed = Trimmed(line.text);
        // Comments and categories stand on lines of their own, outside a question's answers.
        if (depth == 0 && (trimmed.rfind("//", 0) == 0 || trimmed.rfind("$CATEGORY:", 0) == 0))
            continue;
        // A blank line ends a question, unless it stands inside the question's answers.
        if (trimmed.empty() && depth == 0) {
            flush();
            continue;
        }
        for (std::size_t at = 0; at < line.text.size(); ++at) {
            if (EscapedAt(line.text, at))
                continue;
            // The comparisons add or subtract 0 or 1. A stray "}" must not take the depth below
            // zero, or blank lines would no longer end a question.
            depth += line.text[at] == '{';
            depth -= line.text[at] == '}' && depth > 0;
        }
        block.push_back(std::move(line));
    }
    // The last question may have no blank line after it.
    flush();
    return bank;
}

std::string GiftText(const std::vector<QuestionRecord>& records)
{
    std::string text;
    int number = 0;
    for (const QuestionRecord& record : records) {
        // A question that begins with "[" would read as a format mark: it is given one.
        const std::string mark = record.question().rfind('[', 0) == 0 ? "[plain]" : "";
        text += "::Q" + std::to_string(++number) + ":: " + mark + GiftEscaped(record.question()) +
                " {\r\n";
        text += "\t=" + GiftAnswerEscaped(record.rightAnswer()) + "\r\n";
        for (int i = 2; i < kLinesPerQuestion; ++i)
            if (!record.lines[i].empty())
                text += "\t~" + GiftAnswerEscaped(record.lines[i]) + "\r\n";
        text += "}\r\n\r\n";
    }
    return text;
}

// Keeps one question open at a time, and startLine is 0 while there is none. Text lines build the
// question, lettered lines add options, and the answer line turns both into a record or a note.
// Blank lines are skipped, so they do not end a question.
BankImport ReadAikenText(std::string_view text)
{
    BankImport bank;
    int startLine = 0;
    std::string question;
    std::vector<std::pair<char, std::string>> options;
    const auto reset = [&] {
        question.clear();
        options.clear();
        startLine = 0;
    };
    for (const Line& line : LinesOf(text)) {
        const std::string trimmed = Trimmed(line.text);
        if (trimmed.empty())
            continue;
        // An answer line closes a question only if one has begun.
        if (const std::optional<char> letter = AikenAnswer(trimmed); letter && startLine) {
            const auto right =
                std::find_if(options.begin(), options.end(),
                             [&](const auto& option) { return option.first == *letter; });
            if (right == options.end()) {
                bank.notes.push_back({startLine, BankNoteKind::AnswerLetterUnknown});
            } else {
                std::vector<std::string> wrong;
                for (const auto& option : options)
                    if (option.first != *letter)
                        wrong.push_back(option.second);
                if (wrong.size() > static_cast<std::size_t>(kWrongAnswers))
                    bank.notes.push_back({startLine, BankNoteKind::MoreThanThreeWrong});
                bank.records.push_back(RecordOf(question, right->second, std::move(wrong)));
            }
            reset();
            continue;
        }
        // A lettered line is an option only after some question text, so a question may itself
        // begin with "A. ".
        if (const auto option = AikenOption(trimmed); option && !question.empty()) {
            options.push_back(*option);
            continue;
        }
        // A text line after the answers begins the next question: this one had no answer line.
        if (!options.empty()) {
            bank.notes.push_back({startLine, BankNoteKind::NoAnswerLine});
            reset();
        }
        // Set by the first text line only, so that notes point to where the question begins;
        // further lines are joined to it with a space.
        if (!startLine)
            startLine = line.number;
        question += (question.empty() ? "" : " ") + trimmed;
    }
    // The text ended with a question still open.
    if (startLine)
        bank.notes.push_back({startLine, BankNoteKind::NoAnswerLine});
    return bank;
}

std::string AikenText(const std::vector<QuestionRecord>& records)
{
    std::string text;
    int number = 0;
    for (const QuestionRecord& record : records) {
        std::vector<std::string> answers;
        for (int i = 2; i < kLinesPerQuestion; ++i)
            if (!record.lines[i].empty())
                answers.push_back(record.lines[i]);
        // Moves the right answer one place on with each record, within the answers there are: with
        // three wrong ones, records 0 to 4 get A, B, C, D and A; with one, A and B take turns.
        // Record 1 with right answer "Paris" and wrong "Rome", "Oslo", "Bonn" lists Rome, Paris,
        // Oslo, Bonn and "ANSWER: B". The wrong ones keep their order, which the reader relies on
        // to rebuild the record.
        const std::size_t rightAt = number++ % (answers.size() + 1);
        answers.insert(answers.begin() + static_cast<std::ptrdiff_t>(rightAt),
                       record.rightAnswer());
        text += record.question() + "\r\n";
        for (std::size_t i = 0; i < answers.size(); ++i)
            text += std::string(1, static_cast<char>('A' + i)) + ". " + answers[i] + "\r\n";
        text += std::string("ANSWER: ") + static_cast<char>('A' + rightAt) + "\r\n\r\n";
    }
    return text;
}

bool LooksLikeAikenText(std::string_view text)
{
    int looked = 0;
    for (const Line& line : LinesOf(text)) {
        if (++looked > kAikenSniffLines)
            break;
        // The range check leaves out the '\0' that AikenAnswer gives for lines such as "ANSWER:
        // none", so ordinary prose is less likely to pass as a bank.
        if (const std::optional<char> letter = AikenAnswer(Trimmed(line.text));
            letter && *letter >= 'A' && *letter <= 'Z')
            return true;
    }
    return false;
}

} // namespace heartpost
