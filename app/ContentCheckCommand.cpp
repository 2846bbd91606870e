// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheckCommand.h"

#include "engine/GameSettings.h"

#include <optional>

namespace heartpost {

namespace {

constexpr char kUsage[] =
    "usage: heartpost-check [--kind quiz|settings|list|auto] FILE...\n"
    "Checks Heartpost question files (.qtn), settings files (hpt.ini) and picture lists\n"
    "(.lst) as the game reads them, and spreadsheets (.csv, .tsv), GIFT (.gift) and Aiken\n"
    "(.txt) course quizzes as the question editor imports them. The kind is told by the\n"
    "file's name and contents unless --kind says it for the files after it. Exits 0 when\n"
    "no file has an error, 1 when one has, 2 when the command line is wrong.\n";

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

std::optional<std::optional<ContentKind>> KindNamed(const std::string& name)
{
    for (const KindName& known : kKindNames)
        if (name == known.name)
            return known.kind;
    return std::nullopt;
}

std::string Counted(int count, const char* one, const char* many)
{
    if (count == 0)
        return std::string("no ") + many;
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

struct FileToCheck {
    std::string path;
    std::optional<ContentKind> kind;
};

int CheckOne(const FileToCheck& file, const PanelTextFit& fit, const PictureReadable& readable,
             const FindingWording& wording, const ImportNoteWording& notes, std::ostream& out)
{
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
    if (!checked.opened) {
        out << file.path << ": error: cannot be opened as a file\n";
        out << file.path << ": 1 error\n";
        return 1;
    }
    int errors = 0;
    int warnings = 0;
    for (const Finding& finding : checked.findings) {
        const bool error = finding.severity == Severity::Error;
        (error ? errors : warnings) += 1;
        out << file.path;
        if (finding.line > 0)
            out << ':' << finding.line;
        out << ": " << (error ? "error" : "warning") << ": " << wording(finding);
        if (finding.lastLine > finding.line)
            out << " (lines " << finding.line << " to " << finding.lastLine << ")";
        out << '\n';
    }
    out << file.path << ": " << Counted(checked.count, countedOne, counted) << ", "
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
        if (argument == "--kind" && i + 1 < arguments.size()) {
            kindName = arguments[++i];
        } else if (argument.rfind("--kind=", 0) == 0) {
            kindName = argument.substr(7);
        } else {
            err << "heartpost-check: unknown option " << argument << "\n" << kUsage;
            return CheckExit::UsageError;
        }
        const auto named = KindNamed(kindName);
        if (!named) {
            err << "heartpost-check: unknown kind \"" << kindName << "\"\n" << kUsage;
            return CheckExit::UsageError;
        }
        kind = *named;
    }
    if (files.empty()) {
        err << kUsage;
        return CheckExit::UsageError;
    }
    bool anyErrors = false;
    for (const FileToCheck& file : files)
        anyErrors = CheckOne(file, fit, readable, wording, notes, out) > 0 || anyErrors;
    return anyErrors ? CheckExit::Errors : CheckExit::Clean;
}

} // namespace heartpost
