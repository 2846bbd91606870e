// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheckCommand.h"

#include "engine/GameSettings.h"

#include <optional>
#include <string_view>

namespace heartpost {

namespace {

// Turns the checker's command line into a list of files, each with the kind in force when it was
// named, and checks them in that order. The arguments are read to the end before a file is opened,
// so a mistake in them stops the run with no findings printed. When the kind is unknown or a quiz,
// the importer's check gets the first try; if it returns nothing, the checks for the game's own
// formats run and their findings are printed under a cap. Error counts decide the exit status,
// warnings do not.
constexpr char kUsage[] =
    "usage: heartpost-check [--kind quiz|settings|list|auto] FILE...\n"
    "Checks Heartpost question files (.qtn), settings files (hpt.ini) and picture lists\n"
    "(.lst) as the game reads them, and spreadsheets (.csv, .tsv), GIFT (.gift) and Aiken\n"
    "(.txt) course quizzes as the question editor imports them. The kind is told by the\n"
    "file's name and contents unless --kind says it for the files after it, and \"--\" ends\n"
    "the options. Exits 0 when no file has an error, 1 when one has, 2 when the command line\n"
    "is wrong or the checker itself fails (its findings could not be written).\n";

// A file's findings beyond this many are counted, not printed: a broken file of a million
// lines would otherwise print a million findings.
constexpr int kMostFindingsPrinted = 100;

struct KindName {
    const char* name;
    std::optional<ContentKind> kind;
};

constexpr KindName kKindNames[] = {
    {"quiz", ContentKind::Questions},
    {"questions", ContentKind::Questions},
    {"settings", ContentKind::Settings},
    {"ini", ContentKind::Settings},
    {"list", ContentKind::TreasureList},
    {"piclist", ContentKind::TreasureList},
    {"auto", std::nullopt},
};

// The two layers of optional mean different things: an empty outer one says the name is unknown,
// while an outer one holding an empty inner one is "auto". Returning known.kind wraps it, so
// "auto" comes back as a found value and the caller's test for an unknown name does not reject it.
std::optional<std::optional<ContentKind>> KindNamed(const std::string& name)
{
    for (const KindName& known : kKindNames)
        if (name == known.name)
            return known.kind;
    return std::nullopt;
}

// With "error" and "errors", 0 gives "no errors", 1 gives "1 error" and 2 gives "2 errors".
std::string Counted(int count, const char* one, const char* many)
{
    if (count == 0)
        return std::string("no ") + many;
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Whether the `length` bytes at `text` begin a whole UTF-8 character, and how long it is.
std::size_t Utf8Length(const unsigned char* text, std::size_t length)
{
    const unsigned char lead = text[0];
    // 0 marks bytes that cannot lead a character of several bytes: ASCII, continuation bytes,
    // 0xC0, 0xC1 and those from 0xF5 up. 0xE2 gives 3, so E2 82 AC is taken as one character of
    // three bytes.
    const std::size_t size = lead < 0xC2   ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
    // A character cut off by the end of the text counts as broken, and the bytes past the end are
    // not read.
    if (size == 0 || size > length)
        return 0;
    for (std::size_t i = 1; i < size; ++i)
        if ((text[i] & 0xC0) != 0x80)
            return 0;
    return size;
}

struct FileToCheck {
    std::string path;
    std::optional<ContentKind> kind;
};

} // namespace

std::string EscapedForTerminal(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // The step is left out of the loop header because a UTF-8 character moves i by two to four
    // bytes and the other cases by one.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = bytes[i];
        // Doubled so that a backslash and an n in a name cannot be read as a written-out newline.
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == 0x1B) {
            escaped += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            escaped += "\\x";
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        } else if (c >= 0x80) {
            const std::size_t size = Utf8Length(bytes + i, text.size() - i);
            // C1 controls (U+0080 to U+009F) act on many terminals as ESC does.
            if (size == 2 && c == 0xC2 && bytes[i + 1] < 0xA0) {
                escaped += "\\u00";
                escaped += kHex[bytes[i + 1] >> 4];
                escaped += kHex[bytes[i + 1] & 0xF];
            } else if (size > 0) {
                escaped.append(text.substr(i, size));
            } else {
                escaped += "\\x";
                escaped += kHex[c >> 4];
                escaped += kHex[c & 0xF];
            }
            // A broken byte moves on by one, so the byte after it is examined afresh and a good
            // character there is kept.
            i += size > 0 ? size : 1;
            continue;
        } else {
            escaped += static_cast<char>(c);
        }
        ++i;
    }
    return escaped;
}

namespace {

int CheckOne(const FileToCheck& file, const PanelTextFit& fit, const PictureReadable& readable,
             const FindingWording& wording, const ImportNoteWording& notes, std::ostream& out)
{
    // An empty answer covers a file that is no importable quiz as well as one that cannot be read,
    // so both go on to the checks below, where a file that cannot be opened is reported. A count
    // means the importer's check has printed its own summary.
    if (!file.kind || *file.kind == ContentKind::Questions)
        if (const std::optional<int> errors =
                CheckImportedQuiz(file.path, {&fit, kTurnChoices.back()}, wording, notes, out))
            return *errors;
    const ContentKind kind = file.kind ? *file.kind : ContentKindOf(file.path);
    CheckedFile checked;
    const char* counted = "lines";
    const char* countedOne = "line";
    switch (kind) {
    case ContentKind::Questions:
        checked = CheckQuestionFile(file.path, {&fit, kTurnChoices.back()});
        countedOne = "question to ask";
        counted = "questions to ask";
        break;
    case ContentKind::Settings:
        checked = CheckSettingsFile(file.path, readable);
        break;
    case ContentKind::TreasureList:
        checked = CheckTreasureList(file.path, readable);
        countedOne = "picture line";
        counted = "picture lines";
        break;
    }
    const std::string name = EscapedForTerminal(file.path);
    if (!checked.opened) {
        out << name << ": error: cannot be opened as a file\n";
        out << name << ": 1 error\n";
        // Counted as an error, so a missing file makes the exit status 1.
        return 1;
    }
    int errors = 0;
    int warnings = 0;
    int printed = 0;
    for (const Finding& finding : checked.findings) {
        const bool error = finding.severity == Severity::Error;
        (error ? errors : warnings) += 1;
        // Counts the findings past the cap too, since the loop must go on to get the error and
        // warning totals right. With 130 findings, 100 are printed and 130 - 100 = 30 are reported
        // as not shown.
        if (++printed > kMostFindingsPrinted)
            continue;
        out << name;
        if (finding.line > 0)
            out << ':' << finding.line;
        out << ": " << (error ? "error" : "warning") << ": "
            << EscapedForTerminal(wording(finding));
        if (finding.lastLine > finding.line)
            out << " (lines " << finding.line << " to " << finding.lastLine << ")";
        out << '\n';
    }
    if (printed > kMostFindingsPrinted)
        out << name << ": " << printed - kMostFindingsPrinted << " more findings not shown\n";
    if (checked.linesNotChecked > 0)
        out << name << ": " << checked.linesNotChecked
            << " more lines, far past what the game uses, were counted but not checked\n";
    out << name << ": " << Counted(checked.count, countedOne, counted) << ", "
        << Counted(errors, "error", "errors") << ", " << Counted(warnings, "warning", "warnings")
        << '\n';
    return errors;
}

} // namespace

CheckExit RunContentCheck(const std::vector<std::string>& arguments, const PanelTextFit& fit,
                          const PictureReadable& readable, const FindingWording& wording,
                          std::ostream& out, std::ostream& err, const ImportNoteWording& notes)
{
    std::vector<FileToCheck> files;
    std::optional<ContentKind> kind;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument and a lone "-" count as file names, as does whatever follows "--".
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back({argument, kind});
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            out << kUsage;
            return CheckExit::Clean;
        }
        std::string kindName;
        // The value is the next argument whatever it looks like; a --kind with nothing after it
        // falls through to the unknown option message.
        if (argument == "--kind" && i + 1 < arguments.size()) {
            kindName = arguments[++i];
        } else if (argument.rfind("--kind=", 0) == 0) {
            kindName = argument.substr(7);
        } else {
            err << "heartpost-check: unknown option " << EscapedForTerminal(argument) << "\n"
                << kUsage;
            return CheckExit::UsageError;
        }
        const auto named = KindNamed(kindName);
        if (!named) {
            err << "heartpost-check: unknown kind \"" << EscapedForTerminal(kindName) << "\"\n"
                << kUsage;
            return CheckExit::UsageError;
        }
        // "auto" stores an empty kind here, which cancels an earlier --kind for the files that
        // follow.
        kind = *named;
    }
    if (files.empty()) {
        err << kUsage;
        return CheckExit::UsageError;
    }
    bool anyErrors = false;
    for (const FileToCheck& file : files) {
        // CheckOne stands left of the || so that it still runs for the later files once an error
        // has been found.
        anyErrors = CheckOne(file, fit, readable, wording, notes, out) > 0 || anyErrors;
        // A script reading the findings must not take a failed write for a clean quiz.
        if (!out.flush()) {
            err << "heartpost-check: the findings could not be written\n";
            return CheckExit::UsageError;
        }
    }
    return anyErrors ? CheckExit::Errors : CheckExit::Clean;
}

} // namespace heartpost
