// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target of the game's file readers shares: a private folder to put the input
// in, the line rule the files are read by, and a picture loader that accepts or refuses a
// picture by its name.

#include "content/Picture.h"
#include "content/SettingsFile.h"
#include "content/TextLines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace heartpost::fuzz {

// A broken promise of a file format is a crash, so libFuzzer keeps the input that shows it.
#define HEARTPOST_REQUIRE(condition)                                                               \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition);   \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)

// The readers take paths, so each input goes to a file in a folder of this process's own,
// made once and removed when the process ends normally. TMPDIR decides where it lives.
class ScratchFolder {
public:
    static ScratchFolder& instance()
    {
        static ScratchFolder folder;
        return folder;
    }

    const std::filesystem::path& path() const { return path_; }

    // Replaces the file `name` with exactly these bytes and returns its path.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        HEARTPOST_REQUIRE(out.good());
        return file.string();
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The names of the files now in the folder.
    std::vector<std::string> fileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    ScratchFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "heartpost-fuzz-XXXXXX").string();
        HEARTPOST_REQUIRE(::mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

inline std::string Bytes(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The lines of a game file as its format gives them: a line ends at CR LF, CR or LF, the last
// one needs no end, and only the first kMaxKeptLineBytes of a line are kept. Written apart
// from the readers so that the targets can hold them to it.
inline std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(at, std::min(end - at, kMaxKeptLineBytes)));
        if (end == bytes.size())
            break;
        at = end + 1;
        if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    return lines;
}

// A picture that carries the name it was loaded by.
struct NamedPictureData : PictureData {
    explicit NamedPictureData(std::string pictureName) : name(std::move(pictureName)) {}
    std::string name;
};

inline std::string NameOf(const Picture& picture)
{
    const auto* named = dynamic_cast<const NamedPictureData*>(picture.data());
    return named ? named->name : std::string("(not loaded here)");
}

// A name holding this stands for a picture file that is missing or cannot be read.
inline constexpr const char* kUnreadableMark = "missing";

inline bool IsReadablePictureName(const std::string& name)
{
    return name.find(kUnreadableMark) == std::string::npos;
}

// Loads every name except the unreadable ones, and keeps the names it was asked for.
class RecordingLoader {
public:
    PictureLoader loader()
    {
        return [this](const std::string& path) -> std::optional<Picture> {
            asked.push_back(path);
            if (!IsReadablePictureName(path))
                return std::nullopt;
            return Picture(std::make_shared<NamedPictureData>(path));
        };
    }

    std::vector<std::string> asked;
};

} // namespace heartpost::fuzz
