// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"
#include "content/TextLines.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace heartpost {

// Loads a picture by path; nothing when it cannot be read.
using PictureLoader = std::function<std::optional<Picture>(const std::string& path)>;

// What "hpt.ini" asked for. A field is set only when a line applied its key.
struct Settings {
    std::optional<std::string> gameTitle;
    std::optional<std::string> questionFile;
    std::optional<std::string> treasureListFile;
    std::optional<Picture> logo;
    std::optional<std::string> aboutText;
    // False when reading stopped early (a logo that could not be loaded, a read error) or the
    // file could not be opened: then no treasure list may be loaded, even one named before
    // the failing line.
    bool readToEnd = false;
};

enum class SettingsKey { Logo, GameTitle, Quiz, PicList, About };

struct SettingsKeyText {
    SettingsKey key;
    std::string_view text;
};

// The order a line is tested in: an "about:" text that mentions "quiz:" is a quiz line.
inline constexpr std::array<SettingsKeyText, 5> kSettingsKeys{{
    {SettingsKey::Logo, "logo:"},
    {SettingsKey::GameTitle, "gametitle:"},
    {SettingsKey::Quiz, "quiz:"},
    {SettingsKey::PicList, "piclist:"},
    {SettingsKey::About, "about:"},
}};

// What one line of the settings file says: the first key it holds, in the order "logo:",
// "gametitle:", "quiz:", "piclist:", "about:", found anywhere in the line; its value starts at
// the character after the key's length, counted from the start of the line, without leading
// spaces. No key: the line is a comment.
struct SettingsLine {
    std::optional<SettingsKey> key;
    std::string keyText;
    std::size_t keyPosition = 0;
    std::string value;
};
SettingsLine ParseSettingsLine(const std::string& line);

// Reads the settings file at `path`, line by line as ParseSettingsLine reads a line, loading
// the "logo:" picture as it goes. For each key the last line wins.
Settings ReadSettings(const std::string& path, const PictureLoader& loadPicture);

// The same on a file that is already open.
Settings ReadSettings(TextLines& file, const PictureLoader& loadPicture);

} // namespace heartpost
