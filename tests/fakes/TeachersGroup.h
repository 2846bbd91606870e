// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace heartpost::testing {

// Two teachers of one group, made for a test as real accounts of this machine and removed
// again when it ends: what one teacher's save does to another's file is seen as the system
// sees it. Needs root, as CI runs; `made()` is false otherwise.
class TeachersGroup {
public:
    TeachersGroup()
        : group_("hptg" + std::to_string(::getpid())), first_("hpta" + std::to_string(::getpid())),
          second_("hptb" + std::to_string(::getpid()))
    {
        if (::geteuid() != 0)
            return;
        Run("groupadd " + group_);
        for (const std::string& name : {first_, second_})
            Run("useradd -M -N -g " + group_ + " -d /nonexistent -s /usr/sbin/nologin " + name);
        const group* shared = ::getgrnam(group_.c_str());
        const passwd* a = ::getpwnam(first_.c_str());
        const passwd* b = ::getpwnam(second_.c_str());
        if (shared && a && b) {
            gid_ = shared->gr_gid;
            firstUid_ = a->pw_uid;
            secondUid_ = b->pw_uid;
            made_ = true;
        }
    }
    ~TeachersGroup()
    {
        if (::geteuid() != 0)
            return;
        Run("userdel " + first_);
        Run("userdel " + second_);
        Run("groupdel " + group_);
    }
    TeachersGroup(const TeachersGroup&) = delete;
    TeachersGroup& operator=(const TeachersGroup&) = delete;

    bool made() const { return made_; }
    gid_t gid() const { return gid_; }
    uid_t first() const { return firstUid_; }
    uid_t second() const { return secondUid_; }

    // Becomes the second teacher, in a child process about to run another program.
    bool becomeSecond() const
    {
        const gid_t groups[] = {gid_};
        return ::setgroups(1, groups) == 0 && ::setgid(gid_) == 0 && ::setuid(secondUid_) == 0;
    }

private:
    static void Run(const std::string& command)
    {
        [[maybe_unused]] const int status = std::system((command + " >/dev/null 2>&1").c_str());
    }

    std::string group_;
    std::string first_;
    std::string second_;
    gid_t gid_ = 0;
    uid_t firstUid_ = 0;
    uid_t secondUid_ = 0;
    bool made_ = false;
};

} // namespace heartpost::testing
