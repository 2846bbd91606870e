// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextLines.h"

#include "content/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace heartpost {

namespace {

// Hands out lines from a byte source through one buffer, where the bytes from begin_ up to end_
// are read but not yet consumed. The public readers call fill when they need more, and only fill
// calls the source. Once exhausted_ is set no further read is tried, so an ended or failed source
// stays ended.
constexpr std::size_t kReadChunkBytes = 16 * 1024;

TextLines::ByteSource RegularFileSource(const std::string& path)
{
    auto file = std::make_shared<FileHandle>(OpenRegularFile(path));
    if (!file->isOpen())
        return {};
    return [file](char* buffer, std::size_t capacity) { return ReadSome(*file, buffer, capacity); };
}

} // namespace

TextLines::TextLines(const std::string& path) : TextLines(RegularFileSource(path)) {}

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
    // Moving the unread bytes to the front makes room behind them; pointers taken into the buffer
    // earlier no longer point at the same bytes.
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
    // With the buffer full, fill would ask for zero bytes and take the 0 it got for the end of the
    // file.
    count = std::min(count, kReadChunkBytes);
    while (end_ - begin_ < count && fill()) {
    }
    return end_ - begin_ < count;
}

bool TextLines::readLine(std::string& line)
{
    line.clear();
    std::size_t scanned = 0;
    while (begin_ < end_ || fill()) {
        const char* start = buffer_.data() + begin_;
        const char* stop = buffer_.data() + end_;
        const char* lineEnd =
            std::find_if(start, stop, [](char c) { return c == '\r' || c == '\n'; });
        const std::size_t room = kMaxKeptLineBytes - line.size();
        line.append(start, std::min(static_cast<std::size_t>(lineEnd - start), room));
        begin_ += static_cast<std::size_t>(lineEnd - start);
        scanned += static_cast<std::size_t>(lineEnd - start);
        if (lineEnd == stop) {
            if (scanned > kMaxScannedLineBytes) {
                // No file of the game has such a line: what follows it is not read at all.
                exhausted_ = true;
                begin_ = end_;
                return true;
            }
            continue;
        }
        ++begin_;
        // A CR may be the last byte in the buffer: without the fill, its LF would read as an empty
        // line. The CR is tested first, as fill overwrites the bytes under lineEnd.
        if (*lineEnd == '\r' && (begin_ < end_ || fill()) && buffer_[begin_] == '\n')
            ++begin_;
        return true;
    }
    // The bytes ran out before a line end: a last line without one still counts, one cut by a read
    // error does not.
    return !failed_;
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
    }
    return line;
}

} // namespace heartpost
