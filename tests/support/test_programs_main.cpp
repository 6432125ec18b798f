// The main of a program of several tests. Each test's name is a link to the program: started
// through it, the program runs that test. The name is also left in VORNIK_TEST_PROGRAM, so that a
// test that starts its own program again (applicationFilePath() is the shared program) runs the
// same test there.
#include "support/test_programs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, vtest::TestRun> &runs()
{
    static std::map<std::string, vtest::TestRun> all;
    return all;
}

}  // namespace

bool vtest::registerTestRun(const char *name, TestRun run)
{
    runs()[name] = run;
    return true;
}

int main(int argc, char **argv)
{
    const char *slash = std::strrchr(argv[0], '/');
    std::string name = slash ? slash + 1 : argv[0];
    if (!runs().count(name)) {
        const char *inherited = std::getenv("VORNIK_TEST_PROGRAM");
        name = inherited ? inherited : "";
    }
    const auto found = runs().find(name);
    if (found == runs().end()) {
        std::fprintf(stderr, "Start one of these tests through its link:\n");
        for (const auto &entry : runs())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    setenv("VORNIK_TEST_PROGRAM", name.c_str(), 1);
    return found->second(argc, argv);
}
