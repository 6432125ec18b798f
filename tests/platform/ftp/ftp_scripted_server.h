// A scripted FTP server for the faults a real server does not show: a Python script started on
// 127.0.0.1 that answers the control connection itself and, per option, gives PASV a port that
// refuses or never accepts, serves a listing of the test's own bytes or one without end, or never
// says a word. Stopped with the object.
#pragma once

#include "ftp_test_server.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtTest>

// Plays an FTP peer whose data connection misbehaves on demand. start() writes the Python script
// and the listing bytes into the test's folder, runs the script through startPythonServer and
// keeps the port it prints. The script gives each client a thread and answers its commands line by
// line. PASV opens a new data socket, and the LIST, NLST or RETR that follows treats it as --data
// says. In "serve" mode the same listing bytes go out for all three commands and the socket is
// then closed, so each transfer needs a PASV of its own.
inline const char *const kScriptedFtpScript = R"PY(
import argparse
import socket
import sys
import threading

parser = argparse.ArgumentParser()
parser.add_argument("--data", choices=["serve", "refused", "never-accepts", "endless", "silent"], default="serve")
parser.add_argument("--listing", default="", help="file whose bytes LIST sends")
args = parser.parse_args()

listing = open(args.listing, "rb").read() if args.listing else b""
kept = []  # sockets that must stay open (a backlog that is never accepted)


def data_socket():
    data = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    data.bind(("127.0.0.1", 0))
    data.listen(1)
    port = data.getsockname()[1]
    if args.data == "refused":
        data.close()  # nothing listens there any more
    else:
        kept.append(data)
    return data, port


def session(conn):
    if args.data == "silent":
        conn.recv(1)  # no greeting, no answer: waits for the client to give up
        return
    conn.sendall(b"220 scripted\r\n")
    reader = conn.makefile("rb")
    data = None
    while True:
        line = reader.readline()
        if not line:
            return
        command = line.strip().split(b" ", 1)[0].upper()
        if command == b"USER":
            conn.sendall(b"331 password\r\n")
        elif command == b"PASS":
            conn.sendall(b"230 in\r\n")
        elif command == b"PWD":
            conn.sendall(b'257 "/"\r\n')
        elif command in (b"CWD", b"TYPE", b"NOOP"):
            conn.sendall(b"200 ok\r\n")
        elif command == b"SIZE":
            conn.sendall(b"213 5\r\n")
        elif command == b"REST":
            conn.sendall(b"350 ok\r\n")
        elif command == b"PASV":
            data, port = data_socket()
            conn.sendall(b"227 Entering Passive Mode (127,0,0,1,%d,%d)\r\n" % (port // 256, port % 256))
        elif command == b"QUIT":
            conn.sendall(b"221 bye\r\n")
            return
        elif command in (b"LIST", b"NLST", b"RETR") and args.data == "serve" and data:
            client, _ = data.accept()
            conn.sendall(b"150 here\r\n")
            client.sendall(listing)
            client.close()
            data.close()
            data = None
            conn.sendall(b"226 done\r\n")
        elif command in (b"LIST", b"NLST", b"RETR") and args.data == "endless" and data:
            client, _ = data.accept()
            conn.sendall(b"150 here\r\n")
            try:
                while True:
                    client.sendall(b"-rw-r--r-- 1 u g 1 Jan 1 2020 endless.txt\r\n" * 1000)
            except OSError:
                client.close()
            conn.sendall(b"426 cut\r\n")
        elif command in (b"LIST", b"NLST", b"RETR"):
            pass  # the data connection never opens, and no word comes
        else:
            conn.sendall(b"502 not here\r\n")  # EPSV, MLSD, SIZE, FEAT ...


server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
while True:
    conn, _ = server.accept()
    threading.Thread(target=lambda c=conn: (session(c), c.close()), daemon=True).start()
)PY";

// Owns one Python process from start() until destruction. Declare it after the test environment
// whose folder it uses, so that the process is gone before the folder's owner is destroyed.
class ScriptedFtpServer {
public:
    ScriptedFtpServer() = default;
    // Not copyable, because exactly one object may own the process and kill it.
    ScriptedFtpServer(const ScriptedFtpServer &) = delete;
    ScriptedFtpServer &operator=(const ScriptedFtpServer &) = delete;
    ~ScriptedFtpServer()
    {
        // start() may have failed or never been called, so there may be nothing to kill. The
        // script loops for ever on accept() and has to be killed; the wait of up to 5 seconds lets
        // the process end before QProcess is destroyed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // `data`: "serve", "refused", "never-accepts", "endless" or "silent" (no greeting); `listing`:
    // what LIST sends.
    bool start(const QString &folder, const QString &data, const QByteArray &listing = {})
    {
        // Both file names are fixed, so two servers started in the same folder would overwrite
        // each other's files.
        const QString script = folder + "/scripted_ftp.py";
        const QString listingFile = folder + "/listing.txt";
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) || file.write(kScriptedFtpScript) < 0)
            return false;
        // Closing flushes the buffered script to disk before Python opens it; the listing below is
        // closed for the same reason.
        file.close();
        QFile body(listingFile);
        if (!body.open(QIODevice::WriteOnly) || body.write(listing) != listing.size())
            return false;
        body.close();
        // The listing file is passed even when it is empty, and LIST then sends zero bytes. A
        // `data` value that is not among the script's choices makes argparse exit before a port is
        // printed, which gives 0 here and false from start().
        m_port = startPythonServer(m_process, {script, "--data", data, "--listing", listingFile});
        return m_port > 0;
    }

    // Stays 0 until start() has read a port from the script.
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};
