// Per-test isolation: each test case gets its own program folder, user folder and registry
// folder through VORNIK_HOME, VORNIK_REGISTRY and VORNIK_SHIPPED, so no test touches the real home.
#pragma once

#include "support/user_input_check.h"

#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace vtest {

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const;  // scratch folder for the test's own files
    QString userFolder() const;  // VORNIK_HOME
    QString registryFolder() const;  // VORNIK_REGISTRY
    QString shippedFolder() const;  // VORNIK_SHIPPED: the build's program tree
    QString file(const QString &relative) const;  // root() + "/" + relative
    // Writes bytes to root()/relative, creating folders; returns the full path.
    QString write(const QString &relative, const QByteArray &bytes) const;
    // A settings key holding only the built-in "Jezyk", as a first start closed without OK
    // leaves it: the real program then starts without its wizard.
    void writeLanguageOnly() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[3];
    bool m_had[3];
};

// Points the XDG folders of this process at a scratch folder; called before QApplication.
void isolateProcess();
// Built program and test helper executables.
QString vornikBinary();
QString helperBinary(const QString &name);

}  // namespace vtest

// A test's main; in a program of several tests, its run registered under the test's name
// (test_programs.h, included first there).
#ifdef VORNIK_TEST_RUN_HEAD
#define VORNIK_TEST_ENTRY(TestClass) VORNIK_TEST_RUN_HEAD(TestClass)
#else
#define VORNIK_TEST_ENTRY(TestClass) int main(int argc, char **argv)
#endif

#define VORNIK_TEST_MAIN(TestClass) VORNIK_TEST_MAIN_APP(TestClass, QApplication)

// The same with another application class (platform::Application). Every key and click the test
// sends is checked to arrive where a user's would (user_input_check.h).
#define VORNIK_TEST_MAIN_APP(TestClass, AppClass)                                                                      \
    VORNIK_TEST_ENTRY(TestClass)                                                                                       \
    {                                                                                                                  \
        vtest::isolateProcess();                                                                                       \
        vtest::WatchedApplication<AppClass> app(argc, argv);                                                           \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
