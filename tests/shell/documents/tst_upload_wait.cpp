// Waiting for an upload: ends when the transfer does, or at the limit.
#include "shell/documents/upload_wait.h"
#include "support/test_environment.h"

using namespace std::chrono_literals;

class TestUploadWait : public QObject {
    Q_OBJECT
private slots:
    void endsWhenTheUploadEnds()
    {
        bool trwa = true;
        // The timer fires only if the wait keeps processing events; a blocking wait would never
        // see the flag change.
        QTimer::singleShot(30, this, [&] { trwa = false; });
        QElapsedTimer czas;
        czas.start();
        QVERIFY(shell::czekajNaKoniec([&] { return trwa; }, 60s));
        // Well below the 60 s limit, so the wait ended because of the flag.
        QVERIFY(czas.elapsed() < 30000);
    }

    void nothingRunningReturnsAtOnce()
    {
        int pytania = 0;
        QVERIFY(shell::czekajNaKoniec(
            [&] {
                ++pytania;
                return false;
            },
            60s));
        // The condition is asked once, before any waiting.
        QCOMPARE(pytania, 1);
    }

    void givesUpAtTheLimit()
    {
        // A condition that stays true gives false once 50 ms have passed.
        QVERIFY(!shell::czekajNaKoniec([] { return true; }, 50ms));
    }
};

VORNIK_TEST_MAIN(TestUploadWait)
#include "tst_upload_wait.moc"
