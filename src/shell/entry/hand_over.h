// The channel between a second start and the running instance: the running one listens on a
// local socket whose name it stores as "Handle"; a second start connects, sends the message
// number with the hand-over text, waits for the receipt and answers that it leaves the text to
// the running instance. Only a text whose sender answered is acted on, so a sender that gave up
// and opens the file itself never sees it opened twice. A connection that does not complete its
// frame in time is dropped, and only so many are served at once: when all places are taken, the
// oldest connection that has sent nothing whole yet makes room for the new one.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace shell {

constexpr int kHandOverMessage = 1337;

class HandOverServer : public QObject {
    Q_OBJECT
public:
    static constexpr int kConnectionLimitMs = 5000;  // frame and answer
    static constexpr int kMaxConnections = 16;

    explicit HandOverServer(QObject *parent = nullptr);
    // Time a connection may take to complete (tests shorten it).
    void setConnectionLimit(int ms) { m_limitMs = ms; }
    int openConnections() const { return m_open; }
    ~HandOverServer() override;

    // Listens under a name of its own in the runtime folder. False when that fails.
    bool listen();
    void close();
    bool isListening() const;
    // Full name to connect to (empty when not listening).
    QString name() const;

signals:
    // Emitted from the event loop after the sender got its confirmation.
    void messageReceived(int message, const QString &text);

private:
    void take(QLocalSocket *socket);
    QLocalServer *m_server;
    QList<QLocalSocket *> m_silent;  // taken, no whole frame yet; oldest first
    int m_limitMs = kConnectionLimitMs;
    int m_open = 0;
};

enum class HandOverResult {
    Delivered,
    Busy,  // something listens there but gave no receipt
    Absent,  // nothing listens there
};

// Whether the instance behind serverName took the message within timeoutMs (each step).
HandOverResult trySendHandOver(const QString &serverName, int message, const QString &text, int timeoutMs = 3000);
inline bool sendHandOver(const QString &serverName, int message, const QString &text, int timeoutMs = 3000)
{
    return trySendHandOver(serverName, message, text, timeoutMs) == HandOverResult::Delivered;
}

// The listening addresses of this user's instances in the runtime folder, newest first.
QStringList handOverAddresses();

}  // namespace shell
