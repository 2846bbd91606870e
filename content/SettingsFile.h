#pragma once

#include "content/Picture.h"
#include "content/TextLines.h"

#include <functional>
#include <optional>
#include <string>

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

// Reads the settings file at `path`, loading the "logo:" picture as it goes. A line applies
// the first of "logo:", "gametitle:", "quiz:", "piclist:", "about:" that occurs anywhere in
// it; its value starts at the character after the key's length, counted from the start of
// the line, without leading spaces. For each key the last line wins.
Settings ReadSettings(const std::string& path, const PictureLoader& loadPicture);

// The same on a file that is already open.
Settings ReadSettings(TextLines& file, const PictureLoader& loadPicture);

} // namespace heartpost
