// The channel between a second start and the running instance: the running one listens on a
// local socket whose name it stores as "Handle"; a second start connects, sends the message
// number with the hand-over text and waits for the confirmation.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace shell {

constexpr int kHandOverMessage = 1337;

class HandOverServer : public QObject {
    Q_OBJECT
public:
    explicit HandOverServer(QObject *parent = nullptr);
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
};

// True when the instance behind serverName took the message within timeoutMs.
bool sendHandOver(const QString &serverName, int message, const QString &text, int timeoutMs = 3000);

}  // namespace shell
