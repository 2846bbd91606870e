// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace heartpost::testing {

// Makes `folder` a disk of its own of `bytes`, seen by this process alone: a mount namespace
// of the process's own, with a small memory file system mounted there, so a write past its
// size fails as on a full disk (ENOSPC). Needs root, as CI runs; true when it is mounted.
// Call it in a child process or in a test process of its own: the namespace stays.
inline bool MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Mounts made here reach no other process.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string size = "size=" + std::to_string(bytes);
    return ::mount("heartpost-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

} // namespace heartpost::testing
