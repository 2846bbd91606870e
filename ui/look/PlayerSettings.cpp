// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/PlayerSettings.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>

#include <sys/stat.h>

namespace heartpost {

namespace {

// Hands out the player's settings only after a stat of each candidate .conf file. The test has to
// come before the QSettings is made, and one refused file makes the result null.
constexpr char kOrganisation[] = "Heartpost";
constexpr char kApplication[] = "Heartpost";

bool SettingsFilesAreRegular()
{
    const QString organisation = QString::fromLatin1(kOrganisation);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // Each folder is tested for Heartpost/Heartpost.conf and for Heartpost.conf, the
        // organisation-wide file QSettings falls back to.
        for (const QString& name :
             {organisation + QLatin1Char('/') + QString::fromLatin1(kApplication), organisation}) {
            const QByteArray path =
                QFile::encodeName(folder + QLatin1Char('/') + name + QStringLiteral(".conf"));
            struct stat status {};
            // A missing file passes through ENOENT; failing for another reason, such as EACCES,
            // counts as a refusal.
            if (::stat(path.constData(), &status) == 0 ? !S_ISREG(status.st_mode) : errno != ENOENT)
                return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<QSettings> OpenPlayerSettings()
{
    if (!SettingsFilesAreRegular())
        return nullptr;
    return std::make_unique<QSettings>(QString::fromLatin1(kOrganisation),
                                       QString::fromLatin1(kApplication));
}

} // namespace heartpost
