// Errors: the application's catch-all around event handlers and the operation-code guard.
#include "platform/services/errors.h"
#include "support/test_environment.h"

using namespace platform;

namespace {

// Throws from its event handler what the test asks for.
class ThrowingObject : public QObject {
public:
    // Must be set before a User event arrives: calling an empty std::function would throw
    // std::bad_function_call instead of the test's own exception.
    std::function<void()> thrower;

protected:
    bool event(QEvent *e) override
    {
        // Only User events throw, so other events Qt may send to the object still get their normal
        // handling.
        if (e->type() == QEvent::User)
            thrower();
        return QObject::event(e);
    }
};

// Shared by the guard tests and not reset in init(), so each of them assigns its own starting
// value first.
int g_code = 0;

void innerFails()
{
    OperationCode guard(g_code, 10002);
    throw Error(QStringLiteral("wewnątrz"));
}

// The exception crosses two guards. From 87890 the code becomes 10001 here and 10002 in
// innerFails(), and neither guard may put its old value back on the way out.
void outerCallsInner()
{
    OperationCode guard(g_code, 10001);
    innerFails();
}

// Guards used by a destructor while an exception unwinds still restore on their own normal exit.
struct UsesGuardWhileUnwinding {
    int seenInside = 0;
    int *seenAfter;
    // Runs while the caller's exception is already in flight, yet the guard inside ends by normal
    // exit. A guard that merely asked whether some exception is active would wrongly leave 30000
    // behind.
    ~UsesGuardWhileUnwinding()
    {
        {
            // The inner block ends the guard before g_code is copied out, so seenAfter gets the
            // restored value.
            OperationCode guard(g_code, 30000);
            seenInside = g_code;
        }
        *seenAfter = g_code;
    }
};

}  // namespace

class TestErrors : public QObject {
    Q_OBJECT

    QStringList m_messages;

private slots:
    void init()
    {
        m_messages.clear();
        setErrorHook([this](const QString &message) { m_messages.append(message); });
    }

    // Also removes a hook that a test installed itself, and keeps the lambda holding this from
    // outliving the test object.
    void cleanup() { setErrorHook({}); }

    void guardRestoresOnNormalExit()
    {
        g_code = 87890;
        {
            OperationCode outer(g_code, 10001);
            QCOMPARE(g_code, 10001);
            {
                OperationCode inner(g_code, 10002);
                QCOMPARE(g_code, 10002);
            }
            QCOMPARE(g_code, 10001);
        }
        QCOMPARE(g_code, 87890);
    }

    void guardKeepsInnermostOnException()
    {
        g_code = 87890;
        try {
            outerCallsInner();
            QFAIL("no exception");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("wewnątrz"));
        }
        QCOMPARE(g_code, 10002);
    }

    void guardInsideUnwindingRestores()
    {
        g_code = 5;
        int after = -1;
        try {
            OperationCode guard(g_code, 10003);
            // Declared after the guard, so it is destroyed first, while g_code is still 10003. The
            // result goes out through a pointer because the object is gone by the time of the
            // checks.
            UsesGuardWhileUnwinding user{0, &after};
            throw std::runtime_error("x");
        } catch (const std::exception &) {
        }
        QCOMPARE(after, 10003);  // the destructor's own guard put 10003 back
        QCOMPARE(g_code, 10003);  // and the throwing method's number stays
    }

    void exceptionMessages()
    {
        const auto messageOf = [](auto thrower) {
            try {
                thrower();
            } catch (...) {
                // The exception has to be captured inside the handler; outside it
                // std::current_exception() is null, the case checked separately below.
                return exceptionMessage(std::current_exception());
            }
            return QString();
        };
        QCOMPARE(messageOf([] { throw Error(QStringLiteral("Błąd zapisu")); }), QStringLiteral("Błąd zapisu"));
        QCOMPARE(messageOf([] { throw std::runtime_error("plain"); }), QStringLiteral("plain"));
        QCOMPARE(messageOf([] { throw 42; }), QStringLiteral("Unknown exception"));
        QCOMPARE(exceptionMessage(nullptr), QString());
    }

    void notifyPassesExceptionsToTheHook()
    {
        // The catch-all works only if the running application object is a platform::Application,
        // which the macro at the end of the file asks for.
        QVERIFY(dynamic_cast<Application *>(QCoreApplication::instance()));
        ThrowingObject target;
        target.thrower = [] { throw Error(QStringLiteral("Za mało pamięci")); };
        QEvent event(QEvent::User);
        // sendEvent() delivers before it returns, so the message can be compared at once. The
        // event stays on the stack and is not handed over.
        QCoreApplication::sendEvent(&target, &event);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Za mało pamięci")});

        target.thrower = [] { throw 1; };
        // A posted event belongs to Qt's queue, hence the heap allocation, and arrives only when
        // the loop runs, hence the polling. The first message is still in the list, so the
        // expected size is 2.
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QTRY_COMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.last(), QStringLiteral("Unknown exception"));
    }

    void eventLoopGoesOnAfterAnException()
    {
        bool later = false;
        QTimer::singleShot(0, [] { throw std::runtime_error("from a timer"); });
        // Queued behind the throwing timer: it gets its turn only if that exception did not end
        // event processing.
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(m_messages, QStringList{"from a timer"});
    }

    void failingHookIsIgnored()
    {
        // Replaces the collecting hook from init(), so this test passes simply by no exception
        // escaping either the direct call or the event delivery.
        setErrorHook([](const QString &) { throw std::runtime_error("hook"); });
        reportError("x");  // must not throw
        ThrowingObject target;
        target.thrower = [] { throw Error("y"); };
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&target, &event);
    }

    // An ignored failure goes to the log hook only, never to the message hook; a throwing log
    // hook does not escape the catch block it is called from.
    void ignoredExceptionIsLoggedWithoutAMessage()
    {
        QStringList logged;
        setLogHook([&logged](const QString &message) { logged.append(message); });
        try {
            throw Error("lost slot file");
        } catch (...) {
            logIgnoredException();
        }
        setLogHook([](const QString &) { throw std::runtime_error("log"); });
        try {
            throw std::runtime_error("second");
        } catch (...) {
            logIgnoredException();
        }
        // cleanup() resets only the message hook, so the log hook is cleared here. It comes before
        // the comparisons because a failing QCOMPARE returns from the function at once.
        setLogHook({});
        QCOMPARE(logged, QStringList{"lost slot file"});
        QVERIFY(m_messages.isEmpty());
    }
};

VORNIK_TEST_MAIN_APP(TestErrors, platform::Application)
#include "tst_errors.moc"
