// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader on any bytes, with a logo loader that refuses some names: the keys it
// applies, the logos it asks for and where it stops must be those the file's lines give.

#include "FuzzSupport.h"

#include "content/SettingsFile.h"

#include <array>
#include <string_view>

namespace {

namespace fuzz = heartpost::fuzz;

// The keys in the order a line is tested for them.
constexpr std::array<std::string_view, 5> kKeys{
    "logo:", "gametitle:", "quiz:", "piclist:", "about:"};

std::string ValueOf(const std::string& line, size_t keyLength)
{
    std::string value = line.size() > keyLength ? line.substr(keyLength) : std::string();
    const size_t firstKept = value.find_first_not_of(' ');
    value.erase(0, firstKept == std::string::npos ? value.size() : firstKept);
    return value;
}

// The settings as the file's lines give them, read apart from the reader.
struct Expected {
    std::array<std::optional<std::string>, kKeys.size()> values;
    std::vector<std::string> logosAsked;
    bool readToEnd = true;
};

Expected Read(const std::vector<std::string>& lines)
{
    Expected expected;
    for (const std::string& line : lines) {
        for (size_t k = 0; k < kKeys.size(); ++k) {
            if (line.find(kKeys[k]) == std::string::npos)
                continue;
            const std::string value = ValueOf(line, kKeys[k].size());
            if (k == 0) {
                expected.logosAsked.push_back(value);
                if (!fuzz::IsReadablePictureName(value)) {
                    expected.readToEnd = false;
                    return expected;
                }
            }
            expected.values[k] = value;
            // The title and the description are shown as text, which holds no NUL.
            if (k == 1 || k == 4)
                std::erase(*expected.values[k], '\0');
            break;
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::instance().write("hpt.ini", data, size);
    fuzz::RecordingLoader loader;
    const heartpost::Settings settings = heartpost::ReadSettings(path, loader.loader());

    const Expected expected = Read(fuzz::SplitLines(fuzz::Bytes(data, size)));
    HEARTPOST_REQUIRE(settings.readToEnd == expected.readToEnd);
    // No logo is asked for after one that cannot be read: reading stops at that line.
    HEARTPOST_REQUIRE(loader.asked == expected.logosAsked);

    const std::optional<std::string> logoName =
        settings.logo ? std::optional<std::string>(fuzz::NameOf(*settings.logo)) : std::nullopt;
    HEARTPOST_REQUIRE(logoName == expected.values[0]);
    HEARTPOST_REQUIRE(settings.gameTitle == expected.values[1]);
    HEARTPOST_REQUIRE(settings.questionFile == expected.values[2]);
    HEARTPOST_REQUIRE(settings.treasureListFile == expected.values[3]);
    HEARTPOST_REQUIRE(settings.aboutText == expected.values[4]);
    return 0;
}
