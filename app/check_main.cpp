// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheckCommand.h"
#include "app/ProgramOptions.h"

#include "ui/look/AnswerPanelFit.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/platform/FailureCategories.h"
#include "ui/words/FindingWords.h"
#include "ui/words/ImportNoteWords.h"

#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    // "--version" and "--help" are answered before anything else is looked at.
    std::string said;
    if (const std::optional<int> answered = heartpost::AnswerCheckerCommandLine(argc, argv, said)) {
        std::cout << said;
        return *answered;
    }
    // The file arguments are the checker's alone: taken before the toolkit sees the command
    // line, which it would search for options of its own ("-platform", "-reverse", even after
    // "--").
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A reader that has gone (a closed pipe) is a failed write, told by the exit status, not a
    // signal that ends the checker unseen.
    std::signal(SIGPIPE, SIG_IGN);
    // Measuring text needs fonts but no screen, so the checker runs in scripts and on
    // machines without a display, whatever display the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's own notes (a missing runtime folder and the like) are no findings; the
    // game's own categories speak when they are turned on.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg ||
                QByteArray(context.category).startsWith("heartpost."))
                std::cerr << text.toLocal8Bit().constData() << '\n';
        });
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    try {
        QGuiApplication application(toolkitArgc, toolkitArgv);
        heartpost::RouteFailuresToCategories();
        const heartpost::AnswerPanelFit fit;
        const auto readable = [](const std::string& path) {
            return heartpost::PictureFileReadable(
                QFile::decodeName(QByteArray::fromStdString(path)));
        };
        // No catalogue is installed: the checker speaks the game's English, from the windows'
        // own wording of each finding.
        const auto wording = [](const heartpost::Finding& finding) {
            return heartpost::Worded(finding).toStdString();
        };
        return static_cast<int>(
            heartpost::RunContentCheck(arguments, fit, readable, wording, std::cout, std::cerr,
                                       {[](const heartpost::BankNote& note) {
                                            return heartpost::WordedBankNote(note).toStdString();
                                        },
                                        [](const heartpost::SheetNote& note) {
                                            return heartpost::WordedSheetNote(note).toStdString();
                                        }}));
    } catch (const std::bad_alloc&) {
        std::fputs("heartpost-check: out of memory\n", stderr);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "heartpost-check: %s\n",
                     heartpost::EscapedForTerminal(failure.what()).c_str());
    }
    return static_cast<int>(heartpost::CheckExit::UsageError);
}
