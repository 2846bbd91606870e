#include "content/SettingsFile.h"

#include <array>
#include <string>
#include <string_view>

namespace heartpost {

namespace {

enum class SettingsKey { Logo, GameTitle, Quiz, PicList, About };

struct KeyText {
    SettingsKey key;
    std::string_view text;
};

// The order a line is tested in: an "about:" text that mentions "quiz:" is a quiz line.
constexpr std::array<KeyText, 5> kKeys{{
    {SettingsKey::Logo, "logo:"},
    {SettingsKey::GameTitle, "gametitle:"},
    {SettingsKey::Quiz, "quiz:"},
    {SettingsKey::PicList, "piclist:"},
    {SettingsKey::About, "about:"},
}};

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

Settings ReadSettings(const std::string& path, const PictureLoader& loadPicture)
{
    TextLines file(path);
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
        for (const KeyText& key : kKeys) {
            if (line.find(key.text) == std::string::npos)
                continue;
            std::string value = ValueAfter(line, key.text.size());
            switch (key.key) {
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
            break;
        }
    }
    settings.readToEnd = !file.failed();
    return settings;
}

} // namespace heartpost
