// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace heartpost::testing {

// A fresh folder for one test, removed afterwards. CTest runs tests side by side, so no test
// may share files with another. With `enter`, the test's current folder while it lives: the
// game reads and writes its default files there.
class TempFolder {
public:
    explicit TempFolder(bool enter = false) : entered_(enter)
    {
        static std::atomic<int> serial{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "t";
        for (char& c : name)
            if (c == '/' || c == '\\')
                c = '_';
        path_ =
            std::filesystem::temp_directory_path() / ("heartpost-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(serial++) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (entered_) {
            previous_ = std::filesystem::current_path();
            std::filesystem::current_path(path_);
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (entered_)
            std::filesystem::current_path(previous_, ignored);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes `bytes` exactly as given to a file of this folder and returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        return file(name);
    }

    // The whole file as bytes; empty when it cannot be read.
    std::string read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    bool entered_;
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace heartpost::testing
