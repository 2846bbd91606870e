// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SettingsFile.h"

#include "content/FailureLog.h"

#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

namespace heartpost {

namespace {

// The value sits where it would if the key started the line, wherever the key was found.
std::string ValueAfter(const std::string& line, std::size_t keyLength)
{
    if (line.size() <= keyLength)
        return {};
    const std::size_t start = line.find_first_not_of(' ', keyLength);
    return start == std::string::npos ? std::string() : line.substr(start);
}

// A title or a description is shown in captions and boxes that end their text at a NUL, which
// would cut off what the game adds after the title too; a NUL is no character of either.
std::string WithoutNul(std::string text)
{
    std::erase(text, '\0');
    return text;
}

} // namespace

SettingsLine ParseSettingsLine(const std::string& line)
{
    SettingsLine parsed;
    for (const SettingsKeyText& key : kSettingsKeys) {
        const std::size_t at = line.find(key.text);
        if (at == std::string::npos)
            continue;
        parsed.key = key.key;
        parsed.keyText = key.text;
        parsed.keyPosition = at;
        parsed.value = ValueAfter(line, key.text.size());
        break;
    }
    return parsed;
}

Settings ReadSettings(const std::string& path, const PictureLoader& loadPicture)
{
    TextLines file(path);
    // No settings file is the usual case; one that is there but cannot be read is worth a line.
    if (!file.isOpen() && ::access(path.c_str(), F_OK) == 0)
        LogFailure(LogArea::Content, "the settings file " + path +
                                         " cannot be read (not a regular file, or no "
                                         "permission): the game plays with its defaults");
    return ReadSettings(file, loadPicture);
}

Settings ReadSettings(TextLines& file, const PictureLoader& loadPicture)
{
    Settings settings;
    if (!file.isOpen())
        return settings;
    std::string line;
    while (!file.atEnd()) {
        if (!file.readLine(line))
            return settings;
        SettingsLine parsed = ParseSettingsLine(line);
        if (!parsed.key)
            continue;
        std::string& value = parsed.value;
        switch (*parsed.key) {
        case SettingsKey::Logo: {
            std::optional<Picture> logo = loadPicture ? loadPicture(value) : std::nullopt;
            if (!logo)
                return settings;
            settings.logo = std::move(logo);
            break;
        }
        case SettingsKey::GameTitle:
            settings.gameTitle = WithoutNul(std::move(value));
            break;
        case SettingsKey::Quiz:
            settings.questionFile = std::move(value);
            break;
        case SettingsKey::PicList:
            settings.treasureListFile = std::move(value);
            break;
        case SettingsKey::About:
            settings.aboutText = WithoutNul(std::move(value));
            break;
        }
    }
    settings.readToEnd = !file.failed();
    return settings;
}

} // namespace heartpost
