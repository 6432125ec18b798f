// The FTP server of the client's tests: a pyftpdlib script started on 127.0.0.1 with a folder
// of the test's own, stopped when the object goes.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtTest>

// A throwaway FTP server: serves one folder on 127.0.0.1 to one user and prints the port it
// listens on. Options make it drop sessions or crawl, or forget MLSD.
inline const char *const kFtpServerScript = R"PY(
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="user")
parser.add_argument("--password", default="secret")
parser.add_argument("--port", type=int, default=0)
parser.add_argument("--no-mlsd", action="store_true")
parser.add_argument("--drop-after", type=int, default=0, help="close the session after so many data bytes")
parser.add_argument("--throttle", type=int, default=0, help="bytes per second on the data connection")
args = parser.parse_args()

logging.basicConfig(level=logging.ERROR)

authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")


class Data(ThrottledDTPHandler):
    read_limit = args.throttle
    write_limit = args.throttle

    def _maybe_drop(self, moved):
        if args.drop_after and moved >= args.drop_after and not getattr(self, "dropped", False):
            self.dropped = True
            self.ioloop.call_later(0, self.cmd_channel.close)

    def recv(self, buffer_size):
        chunk = super().recv(buffer_size)
        self._maybe_drop(self.tot_bytes_received + len(chunk))
        return chunk

    def send(self, data):
        sent = super().send(data)
        self._maybe_drop(self.tot_bytes_sent)
        return sent


class Handler(FTPHandler):
    authorizer = authorizer
    auth_failed_timeout = 0.1
    dtp_handler = Data
    proto_cmds = dict(FTPHandler.proto_cmds)
    if args.no_mlsd:
        del proto_cmds["MLSD"]
        del proto_cmds["MLST"]


server = FTPServer(("127.0.0.1", args.port), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)PY";

// Starts a server script (the first argument) in Debian's Python, which has pyftpdlib, before
// whatever else is on the path; the port it prints, 0 when it did not start.
inline int startPythonServer(QProcess &process, const QStringList &arguments)
{
    process.setProgram(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                         : QStringLiteral("python3"));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(10000))
        return 0;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(15000)) {
            qWarning("ftp test server: %s", process.readAllStandardError().constData());
            return 0;
        }
    }
    return process.readLine().trimmed().toInt();
}

class FtpTestServer {
public:
    static constexpr const char *kUser = "webmaster";
    static constexpr const char *kPassword = "Tajne-Haslo-42";

    FtpTestServer() = default;
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;
    ~FtpTestServer() { stop(); }

    // Serves `root`; `options` as ftp_server.py takes them ("--no-mlsd", "--throttle", "N" ...).
    bool start(const QString &root, const QStringList &options = {}, int port = 0)
    {
        m_root = root;
        QDir().mkpath(root);
        const QString script = root + ".py";
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) || file.write(kFtpServerScript) < 0)
            return false;
        file.close();
        QStringList arguments = {
            script, "--root", root, "--user", kUser, "--password", kPassword, "--port", QString::number(port)};
        arguments += options;
        m_port = startPythonServer(m_process, arguments);
        return m_port > 0;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    int port() const { return m_port; }
    QString root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + "/" + relative; }

    QByteArray read(const QString &relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path(relative)));
    }

private:
    QProcess m_process;
    QString m_root;
    int m_port = 0;
};
