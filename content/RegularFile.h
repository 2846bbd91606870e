// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace heartpost {

// An open file descriptor, closed when its owner goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : descriptor_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            descriptor_ = other.release();
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // Hands the descriptor over to a new owner.
    int release()
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }
    void reset();

private:
    int descriptor_ = -1;
};

enum class FileAccess { Read, ReadWrite };

// Opens `path` (its bytes as given) only if what it names, once open, is a regular file. The
// open never waits: a pipe, a device, a folder, a symlink loop or a missing file give a handle
// that is not open. A symlink to a regular file is followed.
FileHandle OpenRegularFile(const std::string& path, FileAccess access = FileAccess::Read);

// The size of the open file, or nothing when it cannot be told.
std::optional<std::size_t> FileSize(const FileHandle& file);

// The whole regular file at `path`, or nothing when it is no regular file, cannot be read or
// holds more than `maxBytes`.
std::optional<std::string> ReadWholeRegularFile(const std::string& path, std::size_t maxBytes);

// Reads up to `capacity` bytes; the count, 0 at the end, -1 on an error. Retries interrupted
// reads.
std::ptrdiff_t ReadSome(const FileHandle& file, char* buffer, std::size_t capacity);

} // namespace heartpost
