#include "content/TreasureSet.h"

#include <vector>

namespace heartpost {

void LoadTreasureList(const std::string& path, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch)
{
    TextLines file(path);
    LoadTreasureList(file, set, loadPicture, prefetch);
}

void LoadTreasureList(TextLines& file, TreasureSet& set, const PictureLoader& loadPicture,
                      const PicturePrefetch& prefetch)
{
    if (!loadPicture)
        return;
    // The names are read first, so a loader told of them all can decode ahead; the loads
    // still come one by one, in the list's order, and the first failure stops them.
    std::vector<std::string> names;
    names.reserve(set.treasurePicture.size());
    std::string line;
    while (names.size() < set.treasurePicture.size() && !file.atEnd() && file.readLine(line))
        names.push_back(line);
    if (names.empty())
        return;
    if (prefetch)
        prefetch(names);
    for (size_t slot = 0; slot < names.size(); ++slot) {
        std::optional<Picture> picture = loadPicture(names[slot]);
        if (!picture)
            break;
        set.treasurePicture[slot] = std::move(*picture);
    }
    if (prefetch)
        prefetch({});
}

} // namespace heartpost
