// The dataset over the MariaDB client against a server of the test's own, and the quoting of
// names on their way into a statement.
#include "platform/mysql/mariadb_test_server.h"
#include "platform/mysql/mysql_dataset.h"
#include "platform/mysql/sql_identifier.h"
#include "support/test_environment.h"

#include <QElapsedTimer>

using platform::IdentifierFault;

// One server serves the whole class: initTestCase starts it, the slots that open a dataset skip
// themselves when it is not running, and cleanupTestCase stops it. The tests of quoting and of
// name faults call plain functions and run without a server. The server tests share the database
// dane and its table t.
class TestMySQLDataset : public QObject {
    Q_OBJECT

    MariaDBTestServer server;
    // Still false in a slot when the server is missing. A failed start fails initTestCase, after
    // which Qt runs no slot.
    bool running = false;

    // Fills in the login and the statement without connecting, so a test can still change the
    // password or the time limit before Open. The numeric address makes the client library use
    // TCP, where localhost would choose the Unix socket.
    platform::TMySQLDataset dataset(const QString &statement, const QString &database = {})
    {
        platform::TMySQLDataset d;
        d.Host = QStringLiteral("127.0.0.1");
        d.Port = server.port();
        d.User = QLatin1String(MariaDBTestServer::kUser);
        d.Password = QLatin1String(MariaDBTestServer::kPassword);
        d.Database = database;
        d.SQL = statement;
        return d;
    }

    // Opens the dataset and returns the error's text. An empty result means that Open succeeded;
    // exceptions of other types pass through.
    QString failure(platform::TMySQLDataset &d)
    {
        try {
            d.Open();
        } catch (const platform::MySQLError &e) {
            return e.message();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // A plain return lets the server-free tests run, whereas QSKIP here would skip the whole
        // class.
        if (const QString why = MariaDBTestServer::missing(); !why.isEmpty())
            return;
        running = server.start();
        QVERIFY2(running, "the MariaDB test server did not start");
    }

    void quotedIdentifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "klienci"
                               << "`klienci`";
        QTest::newRow("blank and backquote") << "a b`c"
                                             << "`a b``c`";
        // Two backquotes double to four, and the enclosing pair makes six.
        QTest::newRow("only backquotes") << "``"
                                         << "``````";
        // The doubled backquote keeps the name from ending early, so the rest stays part of the
        // name.
        QTest::newRow("statement inside") << "x`; drop database mysql; -- "
                                          << "`x``; drop database mysql; -- `";
        QTest::newRow("quotes and backslash") << "it's \"\\"
                                              << "`it's \"\\`";
    }
    void quotedIdentifiers()
    {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QCOMPARE(platform::quotedIdentifier(name), quoted);
    }

    void identifierFaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fault");
        QTest::newRow("empty") << QString() << int(IdentifierFault::Empty);
        // Joined from pieces because a conversion from a plain C string would stop at the zero.
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                             << int(IdentifierFault::Nul);
        // The limit counts characters, not bytes: these 64 letters take 128 bytes in UTF-8.
        QTest::newRow("64 letters") << QString(64, QChar(0x0105)) << int(IdentifierFault::None);
        QTest::newRow("65 letters") << QString(65, QLatin1Char('a')) << int(IdentifierFault::TooLong);
        QString astral;
        // Each of these characters takes two UTF-16 units, so the string's size() is 128 while it
        // holds 64 characters.
        for (int i = 0; i < 64; ++i)
            astral += QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("64 outside the first plane") << astral << int(IdentifierFault::None);
        // A backquote is no fault in a name, since quotedIdentifier doubles it.
        QTest::newRow("hostile but fine") << "x`; drop table t" << int(IdentifierFault::None);
    }
    void identifierFaults()
    {
        QFETCH(QString, name);
        QFETCH(int, fault);
        QCOMPARE(int(platform::identifierFault(name)), fault);
    }

    void openKeepsEveryRowAndTheInformation()
    {
        if (!running)
            QSKIP(qPrintable(MariaDBTestServer::missing()));
        QVERIFY(server.rootExec("CREATE DATABASE IF NOT EXISTS dane"));
        QVERIFY(server.rootExec("CREATE TABLE IF NOT EXISTS dane.t (a INT, b VARCHAR(10)) CHARACTER SET utf8mb4"));
        // No other test inserts rows, and the count of 3 below relies on the table being empty
        // here.
        QVERIFY(server.rootExec("INSERT INTO dane.t VALUES (1, 'jeden'), (2, NULL), (3, 'żółw')"));
        platform::TMySQLDataset d = dataset("select a, b from t order by a", "dane");
        d.Open();
        QVERIFY(d.Active());
        QCOMPARE(d.RecordCount(), 3);
        QCOMPARE(d.FieldCount(), 2);
        QList<QStringList> rows;
        for (d.First(); !d.Eof(); d.Next())
            rows << d.Fields();
        // Numbers arrive as text, and NULL reads as an empty string.
        QCOMPARE(rows, (QList<QStringList>{{"1", "jeden"}, {"2", ""}, {"3", "żółw"}}));
        QVERIFY(d.ServerInfo().contains("MariaDB"));
        QVERIFY(!d.ClientInfo().isEmpty());
        QVERIFY(d.HostInfo().contains("127.0.0.1"));
        d.Close();
        QVERIFY(!d.Active());
        QCOMPARE(d.RecordCount(), 0);
        QVERIFY(d.Fields().isEmpty());
    }

    // What the server refuses comes back as its own error, and nothing is left open.
    void failuresCarryTheServersText_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        // An empty password cell keeps the password set by dataset().
        QTest::newRow("wrong password") << "show databases"
                                        << ""
                                        << "zle-haslo"
                                        << "Access denied";
        QTest::newRow("unknown database") << "show tables"
                                          << "nie_ma_takiej"
                                          << ""
                                          << "Unknown database";
        // The text goes out as one statement, so the server's parser rejects what follows the
        // semicolon.
        QTest::newRow("two statements") << "select 1; select 2"
                                        << ""
                                        << ""
                                        << "SQL syntax";
        // The expected text is empty, which any message contains, so this row asks just for a
        // failure that leaves the dataset closed.
        QTest::newRow("a local file asked for") << "load data local infile '/etc/hostname' into table t"
                                                << "dane"
                                                << ""
                                                << "";
    }
    void failuresCarryTheServersText()
    {
        if (!running)
            QSKIP(qPrintable(MariaDBTestServer::missing()));
        QFETCH(QString, statement);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(QString, text);
        // Created here too, so that the row using dane does not depend on an earlier test.
        QVERIFY(server.rootExec("CREATE DATABASE IF NOT EXISTS dane"));
        QVERIFY(server.rootExec("CREATE TABLE IF NOT EXISTS dane.t (a INT, b VARCHAR(10)) CHARACTER SET utf8mb4"));
        platform::TMySQLDataset d = dataset(statement, database);
        if (!password.isEmpty())
            d.Password = password;
        const QString message = failure(d);
        QVERIFY2(!message.isEmpty(), "the step did not fail");
        QVERIFY2(message.contains(text), qPrintable(message));
        QVERIFY(!message.contains(QLatin1String(MariaDBTestServer::kPassword)));
        QVERIFY(!d.Active());
    }

    // A server that stops answering gives an error at the time limit, never a hung caller.
    void aServerThatHangsTimesOut()
    {
        if (!running)
            QSKIP(qPrintable(MariaDBTestServer::missing()));
        server.pause();
        platform::TMySQLDataset d = dataset("show databases");
        d.TimeoutSeconds = 1;
        QElapsedTimer clock;
        clock.start();
        const QString message = failure(d);
        // Resumed before the checks, because a failing QVERIFY leaves the slot at once and would
        // leave the server paused.
        server.resume();
        QVERIFY2(!message.isEmpty(), "no error from a server that does not answer");
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        // The same object must open after its failure; an error thrown here fails the test.
        d.Open();  // answering again
        QVERIFY(d.RecordCount() > 0);
    }

    // Also runs when the server was never started.
    void cleanupTestCase() { server.stop(); }
};

VORNIK_TEST_MAIN(TestMySQLDataset)
#include "tst_mysql_dataset.moc"
