// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/FailureCategories.h"

#include "content/FailureLog.h"

#include <QString>

namespace heartpost {

// Only a critical message would show by default, and the game logs none: its lines are
// warnings, shown once the category is turned on.
Q_LOGGING_CATEGORY(lcScores, "heartpost.scores", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcContent, "heartpost.content", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "heartpost.pictures", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcHelp, "heartpost.help", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPrinting, "heartpost.printing", QtCriticalMsg)

namespace {

const QLoggingCategory& CategoryOf(LogArea area)
{
    switch (area) {
    case LogArea::Scores:
        return lcScores();
    case LogArea::Content:
        return lcContent();
    case LogArea::Pictures:
        return lcPictures();
    case LogArea::Help:
        return lcHelp();
    }
    return lcContent();
}

} // namespace

void RouteFailuresToCategories()
{
    SetFailureSink([](LogArea area, const std::string& line) {
        qCWarning(CategoryOf(area)).noquote() << QString::fromStdString(line);
    });
}

} // namespace heartpost
