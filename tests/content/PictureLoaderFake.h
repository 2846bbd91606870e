// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/SettingsFile.h"
#include "fakes/FakePicture.h"

#include <set>
#include <string>
#include <vector>

namespace heartpost::testing {

// A picture loader that gives a fake picture named by the path, the empty picture ("empty")
// for "", and fails for the paths in `bad`. It notes every path it was asked for.
struct PictureLoaderFake {
    std::set<std::string> bad;
    std::vector<std::string> asked;

    PictureLoader loader()
    {
        return [this](const std::string& path) -> std::optional<Picture> {
            asked.push_back(path);
            if (bad.count(path))
                return std::nullopt;
            return MakeFakePicture(path.empty() ? "empty" : path);
        };
    }
};

} // namespace heartpost::testing
