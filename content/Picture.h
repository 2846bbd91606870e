// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace heartpost {

// What a picture is made of is the platform's business; the rules only hold on to it.
class PictureData {
public:
    virtual ~PictureData() = default;
};

// A picture as the rules see it: stored, copied and compared with "no picture", never looked
// into. A default-constructed Picture is "no picture" (a cover showing the board through);
// the platform's empty picture is a real picture that happens to show nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    bool isNone() const { return data_ == nullptr; }
    const PictureData* data() const { return data_.get(); }

    // Two pictures are the same when they share one decoded image.
    friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const PictureData> data_;
};

} // namespace heartpost
