#include "content/TreasureSet.h"

namespace heartpost {

void LoadTreasureList(const std::string& path, TreasureSet& set, const PictureLoader& loadPicture)
{
    TextLines file(path);
    LoadTreasureList(file, set, loadPicture);
}

void LoadTreasureList(TextLines& file, TreasureSet& set, const PictureLoader& loadPicture)
{
    if (!loadPicture)
        return;
    std::string line;
    for (Picture& slot : set.treasurePicture) {
        if (file.atEnd() || !file.readLine(line))
            return;
        std::optional<Picture> picture = loadPicture(line);
        if (!picture)
            return;
        slot = std::move(*picture);
    }
}

} // namespace heartpost
