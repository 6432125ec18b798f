#include "platform/pascal/own_stack.h"

#include <exception>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VORNIK_FIBER_ANNOTATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNIK_FIBER_ANNOTATIONS 1
#endif
#endif

#ifdef VORNIK_FIBER_ANNOTATIONS
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform::pascal {

namespace {

struct OwnRun {
    const std::function<void()> *work = nullptr;
    std::exception_ptr error;
    ucontext_t caller{};
    ucontext_t own{};
    const void *callerBottom = nullptr;
    std::size_t callerSize = 0;
};

// The run being entered; read by entry() before anything can start another.
thread_local OwnRun *entering = nullptr;

void entry()
{
    OwnRun *run = entering;
#ifdef VORNIK_FIBER_ANNOTATIONS
    __sanitizer_finish_switch_fiber(nullptr, &run->callerBottom, &run->callerSize);
#endif
    try {
        (*run->work)();
    } catch (...) {
        run->error = std::current_exception();
    }
#ifdef VORNIK_FIBER_ANNOTATIONS
    __sanitizer_start_switch_fiber(nullptr, run->callerBottom, run->callerSize);
#endif
    // Returning resumes run->caller (uc_link).
}

}  // namespace

bool runOnOwnStack(std::size_t asked, const std::function<void()> &work)
{
    // getcontext() returns twice: nothing it outlives is assigned after the first return.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = (asked + page - 1) / page * page;
    const std::size_t total = bytes + page;
    void *memory = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                        -1, 0);
    if (memory == MAP_FAILED)
        return false;
    // A guard page below: an overrun faults instead of writing over other memory.
    mprotect(memory, page, PROT_NONE);
    char *bottom = static_cast<char *>(memory) + page;

    OwnRun run;
    run.work = &work;
    if (getcontext(&run.own) != 0) {
        munmap(memory, total);
        return false;
    }
    run.own.uc_stack.ss_sp = bottom;
    run.own.uc_stack.ss_size = bytes;
    run.own.uc_link = &run.caller;
    makecontext(&run.own, entry, 0);

    OwnRun *outer = entering;
    entering = &run;
#ifdef VORNIK_FIBER_ANNOTATIONS
    void *fake = nullptr;
    __sanitizer_start_switch_fiber(&fake, bottom, bytes);
#endif
    const int switched = swapcontext(&run.caller, &run.own);
#ifdef VORNIK_FIBER_ANNOTATIONS
    __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
    entering = outer;
#ifdef VORNIK_FIBER_ANNOTATIONS
    // The next run may be given the same pages: it must not find this run's marks on them.
    __asan_unpoison_memory_region(bottom, bytes);
#endif
    munmap(memory, total);
    if (switched != 0)
        return false;
    if (run.error)
        std::rethrow_exception(run.error);
    return true;
}

}  // namespace platform::pascal
