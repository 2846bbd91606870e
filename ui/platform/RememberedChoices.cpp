// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/RememberedChoices.h"

#include "ui/look/PlayerSettings.h"

#include <QSettings>
#include <QVariant>

namespace heartpost {

namespace {
// Reads and writes the player's choices under fixed keys in the settings that OpenPlayerSettings
// opens. Loading takes each key on its own, so one missing or unusable value leaves the others
// intact. Each Remember function writes its single key through Store, which opens the settings
// afresh, so no state is shared between calls.
constexpr char kQuestionFileKey[] = "choices/questionFile";
constexpr char kTreasureListKey[] = "choices/treasureList";
constexpr char kTurnsKey[] = "choices/turnsPerGame";
constexpr char kSecondsKey[] = "choices/gameSeconds";
constexpr char kReviewKey[] = "choices/reviewAtGameEnd";

// A value that is missing, not a number or outside int16_t counts as nothing kept: 70000 converts
// to int but exceeds 32767, so it is dropped rather than wrapped by the cast.
std::optional<int16_t> Number(const QSettings& settings, const char* key)
{
    bool number = false;
    const int value = settings.value(QString::fromLatin1(key)).toInt(&number);
    if (!number || value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::optional<QString> Path(const QSettings& settings, const char* key)
{
    const QString path = settings.value(QString::fromLatin1(key)).toString();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void Store(const char* key, const QVariant& value)
{
    // Without settings to open, the choice is silently not kept.
    if (const std::unique_ptr<QSettings> settings = OpenPlayerSettings())
        settings->setValue(QString::fromLatin1(key), value);
}

} // namespace

RememberedChoices LoadRememberedChoices()
{
    RememberedChoices choices;
    const std::unique_ptr<QSettings> opened = OpenPlayerSettings();
    if (!opened)
        return choices;
    const QSettings& settings = *opened;
    choices.questionFile = Path(settings, kQuestionFileKey);
    choices.treasureList = Path(settings, kTreasureListKey);
    choices.turnsPerGame = Number(settings, kTurnsKey);
    choices.gameSeconds = Number(settings, kSecondsKey);
    // A missing key must read as true, matching the struct's default.
    choices.reviewAtGameEnd = settings.value(QString::fromLatin1(kReviewKey), true).toBool();
    return choices;
}

// An empty path loads back as no choice, because Path rejects it.
void RememberQuestionFile(const QString& fullPath)
{
    Store(kQuestionFileKey, fullPath);
}

void RememberTreasureList(const QString& fullPath)
{
    Store(kTreasureListKey, fullPath);
}

// No range check here: zero and negative turns are stored and load back unchanged.
void RememberTurnsPerGame(int16_t turns)
{
    Store(kTurnsKey, static_cast<int>(turns));
}

void RememberGameSeconds(int16_t seconds)
{
    Store(kSecondsKey, static_cast<int>(seconds));
}

void RememberReviewAtGameEnd(bool open)
{
    Store(kReviewKey, open);
}

} // namespace heartpost
