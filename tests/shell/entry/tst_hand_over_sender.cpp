// The sending side of the hand-over in this process: a second start whose "HKom" cannot be
// written still delivers its text, and one that finds every place of the instance taken waits
// for a place instead of starting alone.
#include "app/entry/program_entry.h"
#include "platform/registry/registry.h"
#include "shell/entry/hand_over.h"
#include "shell/settings/settings_key.h"
#include "support/test_environment.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <csignal>
#include <future>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// Plays a second start against a HandOverServer in the same process. The server's address and the
// single-instance switch are left in the settings, since handOverToRunningInstance is passed no
// address. That call runs on its own thread while the QTRY macros let the server in the test
// thread answer. One test first makes the settings file unwritable through FileSizeLimit, the
// other first fills the server with silent sockets; in both the text must still arrive.
void writeSettings(const QString &handle)
{
    platform::Registry registry;
    QVERIFY(registry.openKey(shell::settingsKey(), true));
    registry.writeInteger(QStringLiteral("Konf_JednoUruchom"), 1);
    registry.writeString(QStringLiteral("Handle"), handle);
}

// No file this process writes may grow beyond `bytes` while it lives.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The limit holds for the whole process, so the sender's thread is under it too.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Only the soft limit is lowered. The hard one keeps its value, so the destructor can
        // raise the soft one again without special rights.
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

}  // namespace

class TestHandOverSender : public QObject {
    Q_OBJECT
private slots:
    void failedHKomWriteStillHandsOver()
    {
        vtest::TestEnvironment env;
        shell::HandOverServer server;
        QVERIFY(server.listen());
        writeSettings(server.name());
        {
            platform::Registry registry;
            QVERIFY(registry.openKey(shell::settingsKey(), true));
            // Has to be written before the limit is set: 20000 characters take the file well past
            // the 4096 bytes allowed afterwards.
            registry.writeString(QStringLiteral("Wypelnienie"), QString(20000, QLatin1Char('x')));
        }
        QSignalSpy received(&server, &shell::HandOverServer::messageReceived);
        const FileSizeLimit limit(4096);  // the settings file can no longer be rewritten
        // Declared after the limit, so the thread has finished before the limit is lifted, even
        // when a check returns early.
        auto sent = std::async(std::launch::async, [] {
            return shell::handOverToRunningInstance(platform::RegRoot::CurrentUser, {QStringLiteral("/a/b.html")});
        });
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(sent.get());
        QCOMPARE(received.first().at(1).toString(), QStringLiteral("/a/b.html"));
    }

    void fullInstanceMakesRoomForASecondStart()
    {
        vtest::TestEnvironment env;
        shell::HandOverServer server;
        QVERIFY(server.listen());
        writeSettings(server.name());
        // Kept open to the end of the test, so a place comes free only when the server itself
        // drops a connection.
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < shell::HandOverServer::kMaxConnections; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(server.name());
            QVERIFY(silent.back()->waitForConnected());
        }
        // The server must count itself full before the sender starts, or the sender could slip
        // into a free place and the test would prove nothing.
        QTRY_COMPARE(server.openConnections(), shell::HandOverServer::kMaxConnections);
        QSignalSpy received(&server, &shell::HandOverServer::messageReceived);
        auto sent = std::async(std::launch::async, [] {
            return shell::handOverToRunningInstance(platform::RegRoot::CurrentUser, {QStringLiteral("/c/d.html")});
        });
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(sent.get());
        QCOMPARE(received.first().at(1).toString(), QStringLiteral("/c/d.html"));
    }
};

VORNIK_TEST_MAIN(TestHandOverSender)
#include "tst_hand_over_sender.moc"
