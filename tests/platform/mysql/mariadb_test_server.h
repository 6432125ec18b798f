// A MariaDB server of the test's own: a data folder made by mariadb-install-db in a temporary
// folder, mariadbd on 127.0.0.1 at a free port with its socket in that folder, a user with a
// password made through the socket, and the server ended when the object goes. Never a
// system server.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <mysql.h>
#include <signal.h>

class MariaDBTestServer {
public:
    static constexpr const char *kUser = "redaktor";
    static constexpr const char *kPassword = "Haslo-Testowe-7";

    MariaDBTestServer() = default;
    MariaDBTestServer(const MariaDBTestServer &) = delete;
    MariaDBTestServer &operator=(const MariaDBTestServer &) = delete;
    ~MariaDBTestServer() { stop(); }

    static QString program(const char *name)
    {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        return found.isEmpty() ? QStandardPaths::findExecutable(
                   QLatin1String(name),
                   {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/bin")})
                               : found;
    }
    // Why no server can run here; empty when one can.
    static QString missing()
    {
        if (program("mariadbd").isEmpty())
            return QStringLiteral("mariadbd is not installed (Debian's mariadb-server)");
        if (program("mariadb-install-db").isEmpty())
            return QStringLiteral("mariadb-install-db is not installed (Debian's mariadb-server)");
        return {};
    }

    // Makes the data folder and starts the server with the test user in it.
    bool start()
    {
        if (!m_dir.isValid() || !missing().isEmpty())
            return false;
        if (!QFile::exists(dataFolder()) && !install())
            return false;
        if (!run())
            return false;
        return rootExec(QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'127.0.0.1' IDENTIFIED BY '%2'")
                            .arg(QLatin1String(kUser), QLatin1String(kPassword)))
               && rootExec(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'127.0.0.1'").arg(QLatin1String(kUser)));
    }

    // Ends the server by its process; the data folder stays for a restart.
    void stop()
    {
        resume();
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(20000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    // The server stops answering but keeps its port: connections hang until the client's limit.
    void pause()
    {
        if (m_server.state() == QProcess::Running && ::kill(pid_t(m_server.processId()), SIGSTOP) == 0)
            m_paused = true;
    }
    void resume()
    {
        if (m_paused && m_server.state() == QProcess::Running)
            ::kill(pid_t(m_server.processId()), SIGCONT);
        m_paused = false;
    }

    int port() const { return m_port; }
    QString socket() const { return m_dir.path() + QStringLiteral("/s.sock"); }

    // Runs one statement as root through the socket; its error goes to the test log.
    bool rootExec(const QString &statement) const
    {
        MYSQL *c = connectRoot();
        if (!c)
            return false;
        const QByteArray sql = statement.toUtf8();
        const bool ok = mysql_real_query(c, sql.constData(), static_cast<unsigned long>(sql.size())) == 0;
        if (!ok)
            qWarning("mariadb: %s: %s", sql.constData(), mysql_error(c));
        if (MYSQL_RES *r = mysql_store_result(c))
            mysql_free_result(r);
        mysql_close(c);
        return ok;
    }

    QString log() const
    {
        QFile f(m_dir.path() + QStringLiteral("/server.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
    }

private:
    QString dataFolder() const { return m_dir.path() + QStringLiteral("/data"); }

    static QStringList smallServer()
    {
        return {QStringLiteral("--innodb-buffer-pool-size=16M"), QStringLiteral("--innodb-log-file-size=4M"),
                QStringLiteral("--skip-name-resolve")};
    }

    bool install() const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program("mariadb-install-db"),
                QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dataFolder(),
                            QStringLiteral("--user=root"), QStringLiteral("--auth-root-authentication-method=normal"),
                            QStringLiteral("--skip-test-db")}
                    + smallServer());
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished(5000);
            qWarning("mariadb-install-db failed: %s", p.readAll().right(2000).constData());
            return false;
        }
        return true;
    }

    static int freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    // Starts mariadbd and waits until root connects, at most a minute; a port taken between
    // the probe and the start gets another try.
    bool run()
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (m_port == 0 || attempt > 0)
                m_port = freePort();
            QFile::remove(socket());
            m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_server.setStandardOutputFile(QProcess::nullDevice());
            m_server.start(program("mariadbd"),
                           QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dataFolder(),
                                       QStringLiteral("--socket=") + socket(), QStringLiteral("--port=%1").arg(m_port),
                                       QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--user=root"),
                                       QStringLiteral("--pid-file=") + m_dir.path() + QStringLiteral("/server.pid"),
                                       QStringLiteral("--log-error=") + m_dir.path() + QStringLiteral("/server.log")}
                               + smallServer());
            if (!m_server.waitForStarted(10000))
                return false;
            const QDeadlineTimer deadline(60000);
            while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
                if (MYSQL *c = connectRoot()) {
                    mysql_close(c);
                    return true;
                }
                m_server.waitForFinished(100);
            }
            stop();
        }
        qWarning("mariadbd did not start: %s", qPrintable(log()));
        return false;
    }

    MYSQL *connectRoot() const
    {
        MYSQL *c = mysql_init(nullptr);
        const unsigned int timeout = 5;
        mysql_optionsv(c, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
        mysql_optionsv(c, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        const QByteArray path = socket().toUtf8();
        if (!mysql_real_connect(c, "localhost", "root", "", nullptr, 0, path.constData(), 0)) {
            mysql_close(c);
            return nullptr;
        }
        return c;
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/vdb-XXXXXX")};
    QProcess m_server;
    int m_port = 0;
    bool m_paused = false;
};
