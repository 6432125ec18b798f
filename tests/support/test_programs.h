// Several test files linked into one program: each registers its run under its test's name, and
// the program's main (test_programs_main.cpp) runs the one it was started as.
#pragma once

#include <QtTest>

namespace vtest {

using TestRun = int (*)(int argc, char **argv);

bool registerTestRun(const char *name, TestRun run);

}  // namespace vtest

// The head of a test's run in place of main(): the body follows it.
#define VORNIK_TEST_RUN_HEAD(TestClass)                                                                                \
    static int vornikTestRun_##TestClass(int argc, char **argv);                                                       \
    static const bool vornikTestRegistered_##TestClass = vtest::registerTestRun(VORNIK_TEST_NAME,                      \
                                                                                vornikTestRun_##TestClass);            \
    static int vornikTestRun_##TestClass(int argc, char **argv)

// Qt Test's QTEST_*_MAIN macros end in this one.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    VORNIK_TEST_RUN_HEAD(TestObject)                                                                                   \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
