// The hand-over channel in this process: only texts whose sender answered are acted on, silent
// connections are dropped after the time limit, and only so many are served at once.
#include "shell/entry/hand_over.h"
#include "support/test_environment.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QSignalSpy>
#include <future>
#include <memory>
#include <vector>

namespace {

// Runs a HandOverServer in the test process and drives it with the real sender and with bare local
// sockets. The real sender waits for answers, so it runs on its own thread while the QTRY macros
// keep the event loop turning for the server in the test thread. The bare sockets play clients
// that stop halfway: one sends a message built by frame() and never answers the receipt, the
// others send nothing at all.
QByteArray frame(int message, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // The length counts UTF-8 bytes, not characters, so the text is converted first. The header
    // takes 4 + 4 + 8 = 16 bytes; with the 13 bytes of "/gave/up.html" the frame has 29.
    out << quint32(0x564F524E) << qint32(message) << qint64(utf8.size());
    // Raw bytes, because streaming the QByteArray itself would put a second length before them.
    out.writeRawData(utf8.constData(), int(utf8.size()));
    return bytes;
}

}  // namespace

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void deliveredTextIsReceived()
    {
        shell::HandOverServer server;
        QVERIFY(server.listen());
        QSignalSpy received(&server, &shell::HandOverServer::messageReceived);
        // Declared after the server: if a check returns early, the future's destructor waits for
        // the thread before the server goes.
        auto sent = std::async(std::launch::async, [&] {
            return shell::sendHandOver(server.name(), shell::kHandOverMessage, QStringLiteral("/a/b.html"));
        });
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(sent.get());
        QCOMPARE(received.first().at(1).toString(), QStringLiteral("/a/b.html"));
    }

    void senderThatDoesNotAnswerIsIgnored()
    {
        shell::HandOverServer server;
        QVERIFY(server.listen());
        QSignalSpy received(&server, &shell::HandOverServer::messageReceived);
        QLocalSocket socket;
        socket.connectToServer(server.name());
        QVERIFY(socket.waitForConnected());
        socket.write(frame(shell::kHandOverMessage, QStringLiteral("/gave/up.html")));
        // The bytes may already be there, and waitForReadyRead reports only new ones, so both are
        // asked. Between tries the server gets its turn.
        QTRY_VERIFY(socket.bytesAvailable() > 0 || socket.waitForReadyRead(10));  // the receipt
        socket.disconnectFromServer();  // gave up: opens the file itself
        QTRY_COMPARE(server.openConnections(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(received.count(), 0);
    }

    void silentConnectionsAreDroppedAndCapped()
    {
        shell::HandOverServer server;
        server.setConnectionLimit(500);
        QVERIFY(server.listen());
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < shell::HandOverServer::kMaxConnections + 10; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(server.name());
            QVERIFY(silent.back()->waitForConnected());
        }
        // Must come before the wait for 0, which would also hold before the server had accepted
        // anyone.
        QTRY_VERIFY(server.openConnections() > 0);
        QTRY_VERIFY(server.openConnections() <= shell::HandOverServer::kMaxConnections);
        QTRY_COMPARE(server.openConnections(), 0);  // the time limit dropped them
        for (auto &socket : silent)
            QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
        // The channel still serves a real hand-over.
        QSignalSpy received(&server, &shell::HandOverServer::messageReceived);
        auto sent = std::async(std::launch::async, [&] {
            return shell::sendHandOver(server.name(), shell::kHandOverMessage, QStringLiteral("x"));
        });
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(sent.get());
    }
};

VORNIK_TEST_MAIN(TestHandOver)
#include "tst_hand_over.moc"
