// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace heartpost {

// The most of one line that any content or score file keeps; the rest of a longer line is
// skipped. No line the game uses comes near it, and a broken or hostile file then costs a
// bounded amount of memory however long its lines are.
inline constexpr std::size_t kMaxKeptLineBytes = 64 * 1024;
// A line longer than this ends the file: a reader never scans much more of a file than its
// format uses, however often it reads it.
inline constexpr std::size_t kMaxScannedLineBytes = 16 * 1024 * 1024;

// One text file read line by line, as bytes. A line ends at CR LF, at CR alone or at LF alone
// (CR LF is one end); the last line needs no end; nothing else is stripped. Every reader of
// the game's files tests `atEnd()` before each line it reads, so "a\r\n" is one line and then
// the end, and a file stops being read as soon as its reader has what it uses.
class TextLines {
public:
    // Fills `buffer` with up to `capacity` bytes; returns how many, 0 at the end, -1 on error.
    using ByteSource = std::function<std::ptrdiff_t(char* buffer, std::size_t capacity)>;

    // Opens the regular file at `path` (the bytes of the path as given), checked once open.
    // Anything else (a missing file, a folder, a device or pipe that could block or never
    // end) is not opened.
    explicit TextLines(const std::string& path);
    // Reads from `source`; an empty source is a file that could not be opened.
    explicit TextLines(ByteSource source);

    bool isOpen() const { return static_cast<bool>(source_); }
    // True once a read has failed; the file then reads as ended.
    bool failed() const { return failed_; }

    // True when no byte is left (or the file is not open, or a read failed).
    bool atEnd();
    // True when the whole file, from where reading stands, holds fewer than `count` bytes.
    bool hasFewerBytesThan(std::size_t count);
    // Reads the next line into `line`, without its end. False when a read error cut it short.
    bool readLine(std::string& line);

private:
    bool fill();

    ByteSource source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
    bool failed_ = false;
};

// `text` as one line of a file: each line break in it (CR LF, CR alone, LF alone, as a line
// ends) becomes one space. A name or a cell typed or pasted with breaks would otherwise split
// into lines and push every later line of its file out of place.
std::string OneLine(std::string_view text);

} // namespace heartpost
