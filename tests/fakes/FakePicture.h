// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <memory>
#include <string>

namespace heartpost::testing {

// A picture that is only a name, so tests can say which picture a mailbox shows.
struct FakePictureData : PictureData {
    explicit FakePictureData(std::string pictureName) : name(std::move(pictureName)) {}
    std::string name;
};

inline Picture MakeFakePicture(const std::string& name)
{
    return Picture(std::make_shared<FakePictureData>(name));
}

// The name of a fake picture; "" for no picture.
inline std::string PictureName(const Picture& picture)
{
    const auto* fake = dynamic_cast<const FakePictureData*>(picture.data());
    return fake ? fake->name : std::string();
}

} // namespace heartpost::testing
