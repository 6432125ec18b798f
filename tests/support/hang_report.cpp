/*
 * Runs gdb on the test's own process after a set delay, from a detached thread that sleeps, spawns
 * the debugger and waits for it to finish.
 */
#include "support/hang_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace vtest {

namespace {

void reportStacks()
{
    // gdb is our child, not our parent: allow it to attach where ptrace is limited to ancestors.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(getpid());
    std::fprintf(stderr, "*** the test has run too long: the stacks of its threads follow\n");
    std::fflush(stderr);
    const char *argv[] = {"gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt 40", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // gdb writes the stacks to standard output; this sends them to the error stream, after the
    // line flushed above.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    if (posix_spawnp(&child, "gdb", &actions, nullptr, const_cast<char **>(argv), environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

void watchForHang()
{
    static bool started = false;
    const char *after = std::getenv("VORNIK_HANG_REPORT");
    if (started || !after)
        return;
    // Text that is not a number gives 0 and starts no watch.
    const long seconds = std::strtol(after, nullptr, 10);
    if (seconds <= 0)
        return;
    started = true;
    // Detached, so a test that ends in time need not wait out the sleep.
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        reportStacks();
    }).detach();
}

}  // namespace vtest
