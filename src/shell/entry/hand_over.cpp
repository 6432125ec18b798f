/*
 * Passes a number and a text between two processes over a local socket in a three-step exchange.
 * The sender writes a frame of magic, number, length and UTF-8 text; the server confirms it with
 * one byte; the sender replies with one byte that gives the text up. The server emits its signal
 * only after that last byte, so a sender that stops earlier keeps the text. Both sides must use
 * the same stream version and field order.
 */
#include "shell/entry/hand_over.h"

#include "platform/system/named_mutex.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <optional>

namespace shell {

namespace {

constexpr quint32 kMagic = 0x564F524E;  // "VORN"
// Counted in UTF-8 bytes, 1048576 at most, and checked before the buffer is allocated.
constexpr qsizetype kMaxText = 1 << 20;
constexpr char kConfirm = 'K';
constexpr char kLeftToYou = 'A';

// Gives each listen() in this process a new name: process 4242 uses vornik-4242-1.sock, then
// vornik-4242-2.sock.
int g_serial = 0;

}  // namespace

HandOverServer::HandOverServer(QObject *parent) : QObject(parent), m_server(new QLocalServer(this))
{
    // Limits access to the same user; it has to be set before listen() to take effect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            take(socket);
    });
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::listen()
{
    if (m_server->isListening())
        return true;
    const QString name = platform::NamedMutex::runtimeFolder()
                         + QStringLiteral("/vornik-%1-%2.sock").arg(QCoreApplication::applicationPid()).arg(++g_serial);
    QLocalServer::removeServer(name);  // a socket file left by a dead process of the same number
    return m_server->listen(name);
}

void HandOverServer::close()
{
    // Read before closing, because the name is empty afterwards.
    const QString name = m_server->fullServerName();
    m_server->close();
    if (!name.isEmpty())
        QLocalServer::removeServer(name);
}

bool HandOverServer::isListening() const { return m_server->isListening(); }

QString HandOverServer::name() const { return m_server->isListening() ? m_server->fullServerName() : QString(); }

void HandOverServer::take(QLocalSocket *socket)
{
    // Deleting the socket runs the destroyed handler below at once, which lowers m_open, so the
    // next check finds a free place.
    if (m_open >= kMaxConnections && !m_silent.isEmpty())
        delete m_silent.takeFirst();
    // Still full means that each open connection has delivered its frame and awaits the answer, so
    // the new one is refused.
    if (m_open >= kMaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_open;
    m_silent.append(socket);
    // The one place where m_open goes down, whichever way the socket ends.
    connect(socket, &QObject::destroyed, this, [this, socket] {
        --m_open;
        m_silent.removeOne(socket);
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A child of the socket, so it goes with it. It is started once and covers both the frame and
    // the answer.
    auto *limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    limit->start(m_limitMs);
    // received: the frame was read and the receipt sent; the text waits for the sender's answer.
    auto received = std::make_shared<std::optional<std::pair<qint32, QString>>>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        if (*received) {
            char answer = 0;
            if (socket->read(&answer, 1) != 1)
                return;
            // Copied out before the reset, which would destroy the text.
            const auto [message, text] = **received;
            received->reset();
            socket->disconnectFromServer();
            // Any other answer drops the text. The signal waits for the event loop, so its
            // receivers run outside this socket handler.
            if (answer == kLeftToYou)
                QTimer::singleShot(0, this, [this, message, text] { emit messageReceived(message, text); });
            return;
        }
        QDataStream in(socket);
        in.setVersion(QDataStream::Qt_6_4);
        // A frame may arrive in pieces. A failed commit puts the bytes already read back, and the
        // next readyRead starts again from the magic.
        in.startTransaction();
        quint32 magic = 0;
        qint32 message = 0;
        qint64 length = 0;
        in >> magic >> message >> length;
        // Judged only once the header is complete; more data cannot mend a wrong magic or length,
        // so the connection ends.
        if (in.status() == QDataStream::Ok && (magic != kMagic || length < 0 || length > kMaxText)) {
            in.abortTransaction();
            socket->abort();
            socket->deleteLater();
            return;
        }
        QByteArray utf8;
        if (in.status() == QDataStream::Ok) {
            utf8.resize(length);
            // A short read marks the stream as incomplete, which makes the commit below roll back.
            if (in.readRawData(utf8.data(), static_cast<int>(length)) != length)
                in.setStatus(QDataStream::ReadPastEnd);
        }
        if (!in.commitTransaction())
            return;  // the rest is still on its way
        // With its frame complete, the connection can no longer be pushed out by a newer one.
        m_silent.removeOne(socket);
        *received = std::make_pair(message, QString::fromUtf8(utf8));
        socket->write(&kConfirm, 1);
        socket->flush();
        // If the answer is already buffered, no further readyRead need come for it, so the signal
        // is raised again by hand.
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, socket, [socket] { emit socket->readyRead(); });
    });
}

HandOverResult trySendHandOver(const QString &serverName, int message, const QString &text, int timeoutMs)
{
    if (serverName.isEmpty())
        return HandOverResult::Absent;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return socket.error() == QLocalSocket::SocketTimeoutError ? HandOverResult::Busy : HandOverResult::Absent;
    const QByteArray utf8 = text.toUtf8();
    QByteArray frame;
    {
        QDataStream out(&frame, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << qint32(message) << qint64(utf8.size());
        out.writeRawData(utf8.constData(), static_cast<int>(utf8.size()));
    }
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeoutMs))
        return HandOverResult::Busy;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return HandOverResult::Busy;
    }
    char reply = 0;
    // Leaving here without sending the answer keeps the text with this process, since the server
    // emits nothing.
    if (socket.read(&reply, 1) != 1 || reply != kConfirm)
        return HandOverResult::Busy;
    // From here on the running instance opens it: this process must not.
    socket.write(&kLeftToYou, 1);
    // The wait also returns false when nothing is left to write, so an empty buffer counts as
    // sent.
    return socket.waitForBytesWritten(timeoutMs) || socket.bytesToWrite() == 0 ? HandOverResult::Delivered
                                                                               : HandOverResult::Busy;
}

QStringList handOverAddresses()
{
    const QDir folder(platform::NamedMutex::runtimeFolder());
    QStringList addresses;
    // Sockets are not regular files, so they are listed only with QDir::System. The pattern must
    // match the names listen() makes.
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("vornik-*.sock")}, QDir::System, QDir::Time);
    for (const QFileInfo &entry : entries)
        addresses << entry.absoluteFilePath();
    return addresses;
}

}  // namespace shell
