// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheckCommand.h"

#include "ui/look/AnswerPanelFit.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/platform/FailureCategories.h"
#include "ui/words/FindingWords.h"
#include "ui/words/ImportNoteWords.h"

#include <QFile>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // Measuring text needs fonts but no screen, so the checker runs in scripts and on
    // machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's own notes (a missing runtime folder and the like) are no findings; the
    // game's own categories speak when they are turned on.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg ||
                QByteArray(context.category).startsWith("heartpost."))
                std::cerr << text.toLocal8Bit().constData() << '\n';
        });
    QGuiApplication application(argc, argv);
    heartpost::RouteFailuresToCategories();

    std::vector<std::string> arguments(argv + 1, argv + argc);
    const heartpost::AnswerPanelFit fit;
    const auto readable = [](const std::string& path) {
        return heartpost::PictureFileReadable(QFile::decodeName(QByteArray::fromStdString(path)));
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
}
