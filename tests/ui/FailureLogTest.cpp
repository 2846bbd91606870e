// SPDX-License-Identifier: GPL-3.0-or-later
// What fails while the game goes on reaches the game's logging categories when they are
// turned on, and nothing is said while they are off.
#include "fakes/TempFolder.h"
#include "scores/ScoreFile.h"
#include "ui/platform/FailureCategories.h"
#include "ui/platform/QtPlatform.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <string>

namespace heartpost {
namespace {

QStringList* heard = nullptr;

void Hear(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (heard && QByteArray(context.category).startsWith("heartpost."))
        heard->append(QString::fromLatin1(context.category) + QStringLiteral(": ") + text);
}

// Runs `fail` with the game's categories on or off and returns what they said.
template <typename Failure> QStringList LoggedWhile(bool on, Failure fail)
{
    QStringList lines;
    heard = &lines;
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    QLoggingCategory::setFilterRules(on ? QStringLiteral("heartpost.*=true") : QStringLiteral(""));
    RouteFailuresToCategories();
    fail();
    QLoggingCategory::setFilterRules(QStringLiteral(""));
    qInstallMessageHandler(before);
    heard = nullptr;
    return lines;
}

TEST(FailureLog, ARefusedPictureAndAnUnsavedScoreAreLoggedOnlyWhenAskedFor)
{
    const testing::TempFolder folder;
    const std::string missingPicture = (folder.path() / "no such picture.png").string();
    const std::string scoreInNoFolder = (folder.path() / "no such folder" / "Hpt.scr").string();
    const auto fail = [&] {
        QtPlatform platform;
        EXPECT_FALSE(platform.loadPicture(missingPicture));
        HighScoreTable table;
        LoadHighScores(scoreInNoFolder, table);
        SaveHighScores(scoreInNoFolder, table);
    };

    const QStringList on = LoggedWhile(true, fail);
    ASSERT_EQ(on.size(), 2) << on.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(on[0].startsWith(QStringLiteral("heartpost.pictures: ")));
    EXPECT_TRUE(on[0].contains(QString::fromStdString(missingPicture)));
    EXPECT_TRUE(on[1].startsWith(QStringLiteral("heartpost.scores: ")));
    EXPECT_TRUE(on[1].contains(QStringLiteral("the score is not saved")));

    EXPECT_TRUE(LoggedWhile(false, fail).isEmpty());
}

} // namespace
} // namespace heartpost
