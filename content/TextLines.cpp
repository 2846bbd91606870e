#include "content/TextLines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace heartpost {

namespace {

constexpr std::size_t kReadChunkBytes = 16 * 1024;

TextLines::ByteSource OpenRegularFile(const std::string& path)
{
    std::error_code ignored;
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::path(path), ignored))
        return {};
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    if (raw == nullptr)
        return {};
    std::shared_ptr<std::FILE> file(raw, [](std::FILE* f) { std::fclose(f); });
    return [file](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
        const std::size_t got = std::fread(buffer, 1, capacity, file.get());
        if (got == 0 && std::ferror(file.get()))
            return -1;
        return static_cast<std::ptrdiff_t>(got);
    };
}

} // namespace

TextLines::TextLines(const std::string& path) : TextLines(OpenRegularFile(path)) {}

TextLines::TextLines(ByteSource source) : source_(std::move(source))
{
    if (source_)
        buffer_.resize(kReadChunkBytes);
    else
        exhausted_ = true;
}

bool TextLines::fill()
{
    if (exhausted_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const std::ptrdiff_t got = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (got <= 0) {
        exhausted_ = true;
        failed_ = got < 0;
        return false;
    }
    end_ += std::min(static_cast<std::size_t>(got), buffer_.size() - end_);
    return true;
}

bool TextLines::atEnd()
{
    if (begin_ == end_)
        fill();
    return begin_ == end_;
}

bool TextLines::hasFewerBytesThan(std::size_t count)
{
    count = std::min(count, kReadChunkBytes);
    while (end_ - begin_ < count && fill()) {
    }
    return end_ - begin_ < count;
}

bool TextLines::readLine(std::string& line)
{
    line.clear();
    while (begin_ < end_ || fill()) {
        const char* start = buffer_.data() + begin_;
        const char* stop = buffer_.data() + end_;
        const char* lineEnd =
            std::find_if(start, stop, [](char c) { return c == '\r' || c == '\n'; });
        const std::size_t room = kMaxKeptLineBytes - line.size();
        line.append(start, std::min(static_cast<std::size_t>(lineEnd - start), room));
        begin_ += static_cast<std::size_t>(lineEnd - start);
        if (lineEnd == stop)
            continue;
        ++begin_;
        if (*lineEnd == '\r' && (begin_ < end_ || fill()) && buffer_[begin_] == '\n')
            ++begin_;
        return true;
    }
    return !failed_;
}

} // namespace heartpost
