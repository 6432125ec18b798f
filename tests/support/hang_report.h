// A test that hangs is killed by CTest with nothing said of where it stood. Shortly before that
// time a watch thread has gdb print every thread's stack to the test's error output, so the log
// of a run that hung tells where.
#pragma once

namespace vtest {

// Starts the watch, once a process: it reports after VORNIK_HANG_REPORT seconds (CTest's
// limit less a margin, set for every test); never when that is unset or 0. Without gdb on PATH
// only the line that says so is written.
void watchForHang();

}  // namespace vtest
