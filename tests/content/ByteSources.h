// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/TextLines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace heartpost::testing {

// Hands out `bytes` at most `chunk` bytes a call, so a line end can fall across two reads.
inline TextLines::ByteSource BytesInChunks(std::string bytes, std::size_t chunk)
{
    auto at = std::make_shared<std::size_t>(0);
    return [bytes = std::move(bytes), chunk, at](char* buffer,
                                                 std::size_t capacity) -> std::ptrdiff_t {
        const std::size_t count = std::min({chunk, capacity, bytes.size() - *at});
        std::memcpy(buffer, bytes.data() + *at, count);
        *at += count;
        return static_cast<std::ptrdiff_t>(count);
    };
}

// Hands out `bytes`, then fails as a disk or network file can part way through.
inline TextLines::ByteSource BytesThenReadError(std::string bytes)
{
    auto sent = std::make_shared<bool>(false);
    return [bytes = std::move(bytes), sent](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
        if (*sent || bytes.size() > capacity)
            return -1;
        *sent = true;
        std::memcpy(buffer, bytes.data(), bytes.size());
        return static_cast<std::ptrdiff_t>(bytes.size());
    };
}

// A file that never ends: `pattern` over and over. `served` counts the bytes handed out.
inline TextLines::ByteSource Endless(std::string pattern, std::shared_ptr<std::size_t> served)
{
    auto at = std::make_shared<std::size_t>(0);
    return [pattern = std::move(pattern), served, at](char* buffer,
                                                      std::size_t capacity) -> std::ptrdiff_t {
        for (std::size_t i = 0; i < capacity; ++i) {
            buffer[i] = pattern[*at];
            *at = (*at + 1) % pattern.size();
        }
        *served += capacity;
        return static_cast<std::ptrdiff_t>(capacity);
    };
}

// `count` copies of `text`.
inline std::string Repeated(const std::string& text, std::size_t count)
{
    std::string all;
    all.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        all += text;
    return all;
}

} // namespace heartpost::testing
