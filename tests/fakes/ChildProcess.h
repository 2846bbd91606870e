// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace heartpost::testing {

struct ChildEnd {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
};

// Runs `body` in a child process, so that what is injected there (a limit on the file size,
// a load that might hang, another user) cannot touch the test process. The child's result is
// its exit code.
inline ChildEnd RunInChild(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    end.exited = WIFEXITED(status);
    end.exitCode = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

// The user a player's test runs as: the one running the tests, or "nobody" when that is the
// superuser, whom no permission stops.
struct PlayerIds {
    uid_t uid = 0;
    gid_t gid = 0;
};

inline PlayerIds Player()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? PlayerIds{nobody->pw_uid, nobody->pw_gid} : PlayerIds{65534, 65534};
}

// Becomes the player in a child process; false when the change of user failed.
inline bool BecomePlayer()
{
    if (::geteuid() != 0)
        return true;
    const PlayerIds player = Player();
    return ::setgroups(0, nullptr) == 0 && ::setgid(player.gid) == 0 && ::setuid(player.uid) == 0 &&
           ::geteuid() == player.uid;
}

// Runs `body` in a child process as the player; exit code 99 when the child could not
// become the player.
inline ChildEnd RunAsPlayer(const std::function<int()>& body)
{
    return RunInChild([&body] { return BecomePlayer() ? body() : 99; });
}

} // namespace heartpost::testing
