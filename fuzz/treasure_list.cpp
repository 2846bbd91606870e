// SPDX-License-Identifier: GPL-3.0-or-later
// The treasure list reader on any bytes, with a picture loader that refuses some names: at
// most thirty pictures change, from picture 1 upward, each the one its line names, and the
// load stops at the first picture that cannot be read. The picture locator's reader takes the
// lines that are not empty, up to the number asked for, and a list it writes reads back as the
// same paths.

#include "FuzzSupport.h"

#include "content/TreasureListFile.h"

namespace {

namespace fuzz = heartpost::fuzz;
using heartpost::kTreasurePictures;

std::string BuiltInName(int slot)
{
    return "built-in " + std::to_string(slot + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::instance().write("hearts.lst", data, size);
    heartpost::TreasureSet set;
    for (int slot = 0; slot < kTreasurePictures; ++slot)
        set.treasurePicture[slot] =
            heartpost::Picture(std::make_shared<fuzz::NamedPictureData>(BuiltInName(slot)));
    fuzz::RecordingLoader loader;
    heartpost::LoadTreasureList(path, set, loader.loader());

    const std::vector<std::string> lines = fuzz::SplitLines(fuzz::Bytes(data, size));
    std::vector<std::string> expectedAsked;
    for (size_t k = 0; k < lines.size() && k < static_cast<size_t>(kTreasurePictures); ++k) {
        expectedAsked.push_back(lines[k]);
        if (!fuzz::IsReadablePictureName(lines[k]))
            break;
    }
    HEARTPOST_REQUIRE(loader.asked.size() <= static_cast<size_t>(kTreasurePictures));
    HEARTPOST_REQUIRE(loader.asked == expectedAsked);

    // Only the pictures the list reached changed; every other one is still built in.

    for (int slot = 0; slot < kTreasurePictures; ++slot) {
        const std::string name = fuzz::NameOf(set.treasurePicture[slot]);
        const bool replaced = static_cast<size_t>(slot) < expectedAsked.size() &&
                              fuzz::IsReadablePictureName(expectedAsked[slot]);
        HEARTPOST_REQUIRE(name == (replaced ? expectedAsked[slot] : BuiltInName(slot)));
    }

    constexpr size_t kMostPaths = 8;
    std::vector<std::string> paths;
    for (const std::string& line : lines)
        if (!line.empty())
            paths.push_back(line);
    const heartpost::PicturePaths read = heartpost::ReadPicturePaths(path, kMostPaths);
    HEARTPOST_REQUIRE(read.read);
    HEARTPOST_REQUIRE(read.cutShort == (paths.size() > kMostPaths));
    if (paths.size() > kMostPaths)
        paths.resize(kMostPaths);
    HEARTPOST_REQUIRE(read.paths == paths);

    const std::string copy = fuzz::ScratchFolder::instance().write("copy.lst", nullptr, 0);
    HEARTPOST_REQUIRE(heartpost::WriteTreasureList(copy, read.paths));
    HEARTPOST_REQUIRE(heartpost::ReadPicturePaths(copy, kMostPaths).paths == read.paths);
    return 0;
}
