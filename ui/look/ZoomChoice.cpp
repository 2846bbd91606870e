// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/ZoomChoice.h"

#include "content/FailureLog.h"

#include "ui/look/MainWindowLayout.h"
#include "ui/look/PlayerSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

#include <sys/stat.h>

namespace heartpost {

namespace {
// Turns the player's zoom choice into stored settings and back, and reckons which factor fills a
// given space. Factors are fractions in memory, 1.0 being 100 %, but whole per cents on disk, so
// loading divides by 100 and storing multiplies. The load and the store each open the settings
// anew and share no state. The two fitting functions are plain arithmetic on the sizes given.
constexpr char kFactorKey[] = "view/zoomPercent";
constexpr char kFitToScreenKey[] = "view/fitToScreen";
constexpr char kFullScreenKey[] = "view/fullScreen";
// Keeps a fitted factor above zero, since callers such as ZoomControl divide by the factor in use.
constexpr double kSmallestFactor = 0.01;
} // namespace

bool IsOfferedZoomFactor(double factor)
{
    const auto& entries = main_window_layout::kZoomEntries;
    return std::any_of(entries.begin(), entries.end(), [factor](const auto& entry) {
        // The factor may come from a division by 100, so it is compared within a tolerance, not
        // for equality.
        return std::abs(entry.factor - factor) < 1e-9;
    });
}

ZoomChoice LoadZoomChoice()
{
    const std::unique_ptr<QSettings> opened = OpenPlayerSettings();
    if (!opened) {
        LogFailure(LogArea::Content, "a player's settings file is not a regular file: the window "
                                     "opens at 100 % and no choice is kept");
        return {};
    }
    const QSettings& settings = *opened;
    // An unreadable file is only logged: the reads below still run, and a value that is missing
    // keeps its default.
    if (settings.status() != QSettings::NoError)
        LogFailure(LogArea::Content, "the player's settings " +
                                         QFile::encodeName(settings.fileName()).toStdString() +
                                         " cannot be read: the window opens at 100 %");
    ZoomChoice choice;
    bool number = false;
    // A missing or non-numeric entry leaves number false, and choice.factor stays at 1.0.
    const double percent = settings.value(QString::fromLatin1(kFactorKey)).toInt(&number);
    if (number && IsOfferedZoomFactor(percent / 100))
        choice.factor = percent / 100;
    choice.fitToScreen = settings.value(QString::fromLatin1(kFitToScreenKey), false).toBool();
    choice.fullScreen = settings.value(QString::fromLatin1(kFullScreenKey), false).toBool();
    return choice;
}

void StoreZoomChoice(const ZoomChoice& choice)
{
    const std::unique_ptr<QSettings> settings = OpenPlayerSettings();
    if (!settings)
        return;
    // Rounded, not cut: a product such as 0.29 * 100 lies just under 29 as a double.
    settings->setValue(QString::fromLatin1(kFactorKey),
                       static_cast<int>(std::lround(choice.factor * 100)));
    settings->setValue(QString::fromLatin1(kFitToScreenKey), choice.fitToScreen);
    settings->setValue(QString::fromLatin1(kFullScreenKey), choice.fullScreen);
}

double FittingZoomFactor(QSize client, QSize room)
{
    if (client.isEmpty() || room.isEmpty())
        return 1.0;
    const double across = static_cast<double>(room.width()) / client.width();
    const double down = static_cast<double>(room.height()) / client.height();
    // The tighter side decides: 640x480 in 1920x1080 gives 3 and 2.25, so 2.25.
    return std::max(kSmallestFactor, std::min(across, down));
}

double FittingWindowFactor(QSize client, int menuHeight, QSize frame, QSize room)
{
    if (client.isEmpty())
        return 1.0;
    // A frame larger than the room makes this negative; the last line then lifts the result to 1
    // %.
    const QSize inner = room - frame;
    const double across = static_cast<double>(inner.width()) / client.width();
    // For a 640x480 client, a menu of 20, a frame of 8x40 and a room of 1280x1024, across is
    // 1.9875 and down 984 / 500 = 1.968, which becomes 1.96.
    const double down = static_cast<double>(inner.height()) / (client.height() + menuHeight);
    // Whole per cents, rounded down, so the window's rounded pixels stay inside the room.
    const double percent = std::floor(std::min(across, down) * 100 + 1e-9);
    return std::max(kSmallestFactor, percent / 100);
}

} // namespace heartpost
