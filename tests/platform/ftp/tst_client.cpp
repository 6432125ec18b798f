// TMFtp against a real FTP server on 127.0.0.1: every operation with its events, the overwrite
// question, failures, abort, the listing cache.
#include "ftp_events.h"
#include "ftp_scripted_server.h"
#include "ftp_test_server.h"
#include "platform/ftp/ftp_cache.h"
#include "platform/services/clock.h"
#include "support/test_environment.h"

#include <QDirIterator>
#include <QTcpServer>

namespace {

// Exercises TMFtp from outside: a test asks for an operation, waits until FtpEvents has logged its
// end, then compares the log, the files on both sides and the commands sent. Session bundles a
// pyftpdlib server with a client, and its open() seeds the server, logs in and empties the log, so
// that a test sees just its own events. Tests of broken data connections, odd listings and silence
// use ScriptedFtpServer with logInTo() instead. Operations return at once, true when accepted, and
// their results come later as events, so nothing may be checked before the wait.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so tests that care about absence ask
    // QFile::exists as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders first. It returns void because QVERIFY and QCOMPARE leave the
// function with a plain return when they fail.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Test bytes in which lost, repeated or swapped blocks show. The letter moves on by 7 per byte and
// by one more every 251 bytes: index 0 gives 'a', index 1 'h', and index 251 gives (1757 + 1) % 26
// = 16, 'q'. The sequence repeats after 251 * 26 = 6526 bytes, which is no multiple of a
// power-of-two buffer size. The largest size used here, 2000000, keeps i * 7 well inside an int.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + i / 251) % 26);
    return bytes;
}

// A server tree with a file, a folder with a file, a name with blanks and one in UTF-8.
void seed(const FtpTestServer &server)
{
    // listing() expects these five bytes as the entry's size, and refusedNames() reads them back
    // to see that the file was not touched.
    server.write("a.txt", "hello");
    server.write("sub/inner.txt", "inner");
    // The two blanks in a row must survive the parsing of a Unix LIST line, where blanks also
    // separate the columns.
    server.write("two  blanks.txt", "2");
    server.write(QString::fromUtf8("zażółć.txt"), "pl");
}

void configure(TMFtp &ftp, const FtpTestServer &server)
{
    // The blanks around the address are deliberate: logIn() checks that server() gives it back
    // without them.
    ftp.setServer("  127.0.0.1 ");
    ftp.setPort(server.port());
    ftp.setUsername(FtpTestServer::kUser);
    ftp.setPassword(FtpTestServer::kPassword);
    // Without retries a failure is reported after the first attempt. A test that wants retries
    // sets them after configure(), or they are reset here.
    ftp.setRetries(0);
}

// Messages Qt and the client print while a test runs.
QStringList g_messages;
// qInstallMessageHandler takes a plain function pointer, which cannot carry state, so the messages
// are gathered in a global. While it is installed nothing is passed on to the previous handler.
void collect(QtMsgType, const QMessageLogContext &, const QString &text) { g_messages << text; }

}  // namespace

// QtTest runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the test of the same name.
class TestFtpClient : public QObject {
    Q_OBJECT

    struct Session {
        // The order of these members matters, because they are destroyed in reverse: events goes
        // before the ftp it was built on, the client before its server, and the server process
        // before the environment that holds its folder.
        vtest::TestEnvironment env;
        FtpTestServer server;
        TMFtp ftp;
        FtpEvents events{ftp};

        // Leaves a client that is logged in and an empty event log. `options` go to the server
        // script, and `passive` picks the data mode, active by default. Client settings that must
        // hold from the log in on, such as the NOOP interval, are set before this call.
        bool open(const QStringList &options = {}, bool passive = false)
        {
            if (!server.start(env.file("server"), options))
                return false;
            seed(server);
            configure(ftp, server);
            ftp.setPassive(passive);
            ftp.logIn();
            // "ready LogIn" also ends a refused log in, so connected() has to confirm that it
            // worked.
            const bool ok = events.waitFor("ready LogIn") && ftp.connected();
            // Only the log is emptied; traceOut and texts still hold what the log in left there.
            events.log.clear();
            return ok;
        }
    };

private slots:
    void logIn()
    {
        // The log in is spelled out here, since open() would clear the very events this test
        // compares.
        Session s;
        QVERIFY(s.server.start(s.env.file("server")));
        configure(s.ftp, s.server);
        QVERIFY(!s.ftp.connected());
        // True means only that the request was accepted; the outcome arrives with the events.
        QVERIFY(s.ftp.logIn());
        QVERIFY(s.events.waitFor("ready LogIn"));
        QCOMPARE(s.events.log, QStringList({"busy LogIn", "loggedIn", "ready LogIn"}));
        QVERIFY(s.ftp.connected());
        QCOMPARE(s.ftp.server(), QString("127.0.0.1"));
        QCOMPARE(s.ftp.currentFolder(), QString("/"));
        QCOMPARE(s.ftp.location(), QString("ftp://127.0.0.1:%1/").arg(s.server.port()));
        QVERIFY(s.events.traceOut.contains("USER webmaster"));
        // The command trace shows the password masked.
        QVERIFY(s.events.traceOut.contains("PASS ********"));
    }

    // An idle connection is kept alive by NOOPs, which report nothing.
    void keepAlive()
    {
        Session s;
        // Set before the log in, so that the timer's first NOOP falls well within the 10 seconds
        // waited below.
        s.ftp.setNoopInterval(1);
        QVERIFY(s.open());
        QTRY_VERIFY_WITH_TIMEOUT(s.events.traceOut.contains("NOOP"), 10000);
        // The NOOP appears in the command trace but leaves no event.
        QVERIFY(s.events.log.isEmpty());
        QVERIFY(s.ftp.connected());
        // An operation asked for after the NOOP still gets its own answer.
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
    }

    // A refused log in is reported once, in spite of the three retries allowed, and passwords stay
    // out of the event texts, the Qt messages, the location and the cache files.
    void wrongPasswordAndSecrets()
    {
        g_messages.clear();
        const auto previous = qInstallMessageHandler(collect);
        Session s;
        QVERIFY(s.server.start(s.env.file("server")));
        configure(s.ftp, s.server);
        s.ftp.setPassword("Zle-Haslo-77");
        s.ftp.setRetries(3);  // a refused login is not retried
        s.ftp.logIn();
        QVERIFY(s.events.waitFor("ready LogIn"));
        QCOMPARE(s.events.log, QStringList({"busy LogIn", "error LoginFailed", "ready LogIn"}));
        QVERIFY(!s.ftp.connected());
        QVERIFY(!s.events.log.contains("loggedIn"));
        // Then the right one; neither password shows anywhere.
        s.ftp.setPassword(FtpTestServer::kPassword);
        s.ftp.logIn();
        // The log still holds "ready LogIn" from the refused attempt, so the wait is for
        // "loggedIn", which only the second attempt can have produced.
        QVERIFY(s.events.waitFor("loggedIn"));
        // The listing leaves a cache file behind for the search below.
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        qInstallMessageHandler(previous);
        const QString everything = s.events.texts.join('\n') + g_messages.join('\n') + s.ftp.location();
        QVERIFY(!everything.contains("Zle-Haslo-77"));
        QVERIFY(!everything.contains(FtpTestServer::kPassword));
        QDirIterator files(platform::ftp::cacheFolder(), QDir::Files);
        while (files.hasNext())
            QVERIFY(!readFile(files.next()).contains(FtpTestServer::kPassword));
    }

    void unreachableServer()
    {
        vtest::TestEnvironment env;
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // Port 0 lets the system choose a free port. Once the probe is closed, a connection to
        // that port is refused at once instead of running into a time-out.
        const quint16 port = probe.serverPort();
        probe.close();  // nothing listens there now
        TMFtp ftp;
        FtpEvents events(ftp);
        ftp.setServer("127.0.0.1");
        ftp.setPort(port);
        // One retry without a pause: two attempts, yet a single error in the log.
        ftp.setRetries(1);
        ftp.setRetryInterval(0);
        ftp.logIn();
        QVERIFY(events.waitFor("ready LogIn"));
        QCOMPARE(events.log, QStringList({"busy LogIn", "error ConnectFailed", "ready LogIn"}));
        QVERIFY(!ftp.connected());
    }

    void notConnectedAndBadServer()
    {
        vtest::TestEnvironment env;
        TMFtp ftp;
        FtpEvents events(ftp);
        // Without a log in the calls are refused by their return value, and each also reports an
        // error. QTRY_COMPARE allows for that event coming after the call has returned.
        QVERIFY(!ftp.list());
        QVERIFY(!ftp.get("a.txt", env.file("a.txt")));
        QTRY_COMPARE(events.log, QStringList({"error NotConnected", "error NotConnected"}));
        // A server name must be a bare host. One with a user, a password and a path in it is
        // refused before a connection is tried, so no "busy LogIn" is logged.
        ftp.setServer("user:pw@host/x");
        QVERIFY(!ftp.logIn());
        QTRY_COMPARE(events.log.size(), 3);
        QCOMPARE(events.log.last(), QString("error BadArguments"));
    }

    void listing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("command");
        // `command` is what the client should send: MLSD where the server knows it, and LIST -a
        // where --no-mlsd has removed it from the server's commands.
        QTest::newRow("MLSD") << QStringList() << "MLSD";
        QTest::newRow("Unix LIST") << QStringList({"--no-mlsd"}) << "LIST -a";
    }
    void listing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, command);
        Session s;
        QVERIFY(s.open(options));
        QVERIFY(s.ftp.list());
        QVERIFY(s.events.waitFor("ready List"));
        QCOMPARE(s.events.log, QStringList({"busy List", "listed /", "ready List"}));
        // traceOut is a list of strings, so contains() asks for a line equal to the whole command,
        // not for a part of one.
        QVERIFY(s.events.traceOut.contains(command));
        // Folders carry a trailing "/", and the names are expected in sorted order whichever
        // command fetched them.
        QCOMPARE(s.events.listing, QStringList({"a.txt", "sub/", "two  blanks.txt", QString::fromUtf8("zażółć.txt")}));
        const FtpEntries entries = s.ftp.entries();
        const auto a = std::find_if(entries.begin(), entries.end(),
                                    [](const FtpEntry &e) { return e.name == "a.txt"; });
        QVERIFY(a != entries.end());
        QCOMPARE(a->size, 5);
        QVERIFY(a->modified.isValid());
        // A name from the listing goes back as the server spelled it.
        QVERIFY(s.ftp.get(QString::fromUtf8("zażółć.txt"), s.env.file("pl.txt")));
        QVERIFY(s.events.waitFor("ready Get"));
        QCOMPARE(readFile(s.env.file("pl.txt")), QByteArray("pl"));
    }

    void getFile_data()
    {
        QTest::addColumn<bool>("passive");
        // In active mode the server connects back to the client for the data; in passive mode the
        // client connects to a port the server names.
        QTest::newRow("active") << false;
        QTest::newRow("passive") << true;
    }
    void getFile()
    {
        QFETCH(bool, passive);
        Session s;
        QVERIFY(s.open({}, passive));
        const QByteArray big = pattern(300000);
        // Written after the log in, straight into the folder the server serves.
        s.server.write("big.bin", big);
        const QString local = s.env.file("down/big.bin");
        QDir().mkpath(QFileInfo(local).absolutePath());
        QVERIFY(s.ftp.get("big.bin", local));
        QVERIFY(s.events.waitFor("ready Get"));
        QCOMPARE(s.events.log, QStringList({"busy Get", "transferred big.bin", "ready Get"}));
        // Nothing existed at the target, so there was nothing to ask about.
        QVERIFY(s.events.questions.isEmpty());
        QCOMPARE(readFile(local), big);
        // The first info gives the total size, and the last progress report has to reach it
        // exactly.
        QCOMPARE(s.events.infos.first(), QString("size 300000"));
        QCOMPARE(s.events.infos.last(), QString("trace 300000"));
        QCOMPARE(s.ftp.bytesTransferred(), 300000);
        // A file that is not there.
        s.events.log.clear();
        // The name is well formed, so the call is accepted; the error comes later as an event, and
        // no empty target file may remain.
        QVERIFY(s.ftp.get("missing.txt", s.env.file("down/missing.txt")));
        QVERIFY(s.events.waitFor("ready Get"));
        QCOMPARE(s.events.log, QStringList({"busy Get", "error NotFound", "ready Get"}));
        QVERIFY(!QFile::exists(s.env.file("down/missing.txt")));
    }

    // The target holds "HELLO", the source "hello world": what the target holds after each answer.
    static void answers()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("overwrite") << "Overwrite" << QByteArray("hello world");
        // Five bytes are already there, so the transfer goes on from offset 5 and adds " world".
        // The capitals that remain prove that the first five bytes were not sent again.
        QTest::newRow("resume") << "Resume" << QByteArray("HELLO world");
        QTest::newRow("cancel") << "Cancel" << QByteArray("HELLO");
    }

private slots:
    void getOverwriteQuestion_data() { answers(); }
    void getOverwriteQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, result);
        Session s;
        QVERIFY(s.open());
        s.server.write("page.htm", "hello world");
        const QString path = s.env.file("page.htm");
        writeFile(path, "HELLO");
        // The answer must be in place before the transfer starts, because the question comes up in
        // the course of it.
        s.events.answer = answer;
        s.ftp.get("page.htm", path);
        QVERIFY(s.events.waitFor("ready Get"));
        QCOMPARE(s.events.questions, QStringList({"page.htm"}));
        QCOMPARE(readFile(path), result);
        // Both sides are compared as booleans: the transfer is reported for "Overwrite" and
        // "Resume" and must not be for "Cancel".
        QCOMPARE(s.events.log.contains("transferred page.htm"), answer != "Cancel");
    }

    void putFile()
    {
        Session s;
        QVERIFY(s.open());
        const QByteArray bytes = pattern(200000);
        const QString local = s.env.file("up/site.html");
        writeFile(local, bytes);
        // With an empty remote name the file keeps its local one, site.html.
        QVERIFY(s.ftp.put(local, ""));
        QVERIFY(s.events.waitFor("ready Put"));
        QCOMPARE(s.events.log, QStringList({"busy Put", "stored site.html", "ready Put"}));
        QVERIFY(s.events.questions.isEmpty());
        QCOMPARE(s.server.read("site.html"), bytes);
        QCOMPARE(s.events.infos.first(), QString("size 200000"));
        QCOMPARE(s.events.infos.last(), QString("trace 200000"));
        // A local file that is not there is an error, never ready.
        s.events.log.clear();
        s.ftp.put(s.env.file("up/none.html"), "none.html");
        // The wait is for the error itself, since a failed upload logs no "ready Put". A failed
        // download differs and does end with "ready Get".
        QVERIFY(s.events.waitFor("error LocalFile"));
        QCOMPARE(s.events.log, QStringList({"busy Put", "error LocalFile"}));
    }

    void putOverwriteQuestion_data() { answers(); }
    void putOverwriteQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, result);
        Session s;
        QVERIFY(s.open());
        // The roles are swapped against the download test: here the server holds "HELLO", and
        // "Resume" appends to the remote file.
        s.server.write("page.htm", "HELLO");
        const QString local = s.env.file("page.htm");
        writeFile(local, "hello world");
        s.events.answer = answer;
        s.ftp.put(local, "page.htm");
        QVERIFY(s.events.waitFor("ready Put"));
        QCOMPARE(s.events.questions, QStringList({"page.htm"}));
        QCOMPARE(s.server.read("page.htm"), result);
        QCOMPARE(s.events.log.contains("stored page.htm"), answer != "Cancel");
    }

    void putList()
    {
        Session s;
        QVERIFY(s.open());
        QStringList locals;
        for (const QString name : {"one.htm", "two.css", "three.js"}) {
            locals << s.env.file("drop/" + name);
            // Each file contains its own name, so contents stored under the wrong name would show.
            writeFile(locals.last(), name.toUtf8());
        }
        QVERIFY(s.ftp.putList(locals, {"one.htm", "two.css", "three.js"}));
        QVERIFY(s.events.waitFor("ready PutList"));
        // The whole list is one operation: a single busy and ready pair around one "stored" per
        // file, in the order given.
        QCOMPARE(s.events.log,
                 QStringList({"busy PutList", "stored one.htm", "stored two.css", "stored three.js", "ready PutList"}));
        QCOMPARE(s.server.read("two.css"), QByteArray("two.css"));
        s.events.log.clear();
        // Three local files against one remote name cannot be paired, so the call is refused
        // before anything is sent.
        QVERIFY(!s.ftp.putList(locals, {"one.htm"}));
        QTRY_COMPARE(s.events.log, QStringList({"error BadArguments"}));
    }

    void foldersAndFiles()
    {
        Session s;
        QVERIFY(s.open());
        s.ftp.makeFolder("new folder");
        QVERIFY(s.events.waitFor("ready MakeFolder"));
        QVERIFY(QFileInfo(s.server.path("new folder")).isDir());
        s.ftp.removeFolder("new folder");
        QVERIFY(s.events.waitFor("ready RemoveFolder"));
        QVERIFY(!QFileInfo::exists(s.server.path("new folder")));
        s.ftp.deleteFile("a.txt");
        QVERIFY(s.events.waitFor("ready Delete"));
        QVERIFY(!QFileInfo::exists(s.server.path("a.txt")));
        s.ftp.rename("two  blanks.txt", "renamed.txt");
        QVERIFY(s.events.waitFor("ready Rename"));
        QCOMPARE(s.server.read("renamed.txt"), QByteArray("2"));
        // The log was not cleared in between, so this compares the whole sequence of the four
        // operations.
        QCOMPARE(s.events.log,
                 QStringList({"busy MakeFolder", "created new folder", "ready MakeFolder", "busy RemoveFolder",
                              "removed new folder", "ready RemoveFolder", "busy Delete", "deleted a.txt",
                              "ready Delete", "busy Rename", "renamed two  blanks.txt renamed.txt", "ready Rename"}));
        s.events.log.clear();
        s.ftp.removeFolder("missing");
        QVERIFY(s.events.waitFor("ready RemoveFolder"));
        QCOMPARE(s.events.log, QStringList({"busy RemoveFolder", "error CommandFailed", "ready RemoveFolder"}));
        // The server's own reply code reaches the user in the error text.
        QVERIFY(s.events.texts.last().contains("550"));
    }

    void changeFolderAndUp()
    {
        Session s;
        QVERIFY(s.open());
        // Made directly on the server's disk; the client first learns of it from the listing.
        QDir().mkpath(s.server.path("sub/deeper"));
        // A relative name without a slash; currentFolder() reports the absolute path with a slash
        // at the end. The listing is asked for without waiting and must already be that of the new
        // folder.
        s.ftp.changeFolder("sub");
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QCOMPARE(s.ftp.currentFolder(), QString("/sub/"));
        QCOMPARE(s.ftp.location(), QString("ftp://127.0.0.1:%1/sub/").arg(s.server.port()));
        QCOMPARE(s.events.listing, QStringList({"deeper/", "inner.txt"}));
        s.ftp.changeFolder("/sub/deeper/");
        QVERIFY(s.events.waitFor("changed /sub/deeper/"));
        s.ftp.up();
        QVERIFY(s.events.waitFor("ready Up"));
        QCOMPARE(s.ftp.currentFolder(), QString("/sub/"));
        s.ftp.up();
        s.ftp.up();  // at the root it stays there
        QVERIFY(s.events.waitFor("ready Up"));
        QCOMPARE(s.ftp.currentFolder(), QString("/"));
        s.events.log.clear();
        s.ftp.changeFolder("missing");
        QVERIFY(s.events.waitFor("ready ChangeFolder"));
        QCOMPARE(s.events.log, QStringList({"busy ChangeFolder", "error NotFound", "ready ChangeFolder"}));
        // A failed change leaves the client in the folder where it was.
        QCOMPARE(s.ftp.currentFolder(), QString("/"));
    }

    // Asked in one go right after log in, the operations run in order: the upload lands in the
    // folder changed to.
    void queuedOperationsKeepOrder()
    {
        Session s;
        QVERIFY(s.server.start(s.env.file("server")));
        seed(s.server);
        configure(s.ftp, s.server);
        const QString local = s.env.file("doc.htm");
        writeFile(local, "<html>");
        s.ftp.logIn();
        s.ftp.changeFolder("sub/");
        s.ftp.setCache(false);
        s.ftp.list();
        s.ftp.setCache(true);
        s.ftp.put(local, "doc.htm");
        QVERIFY(s.events.waitFor("ready Put"));
        QStringList order;
        // The busy and ready events are left out, so that the comparison shows only the results
        // and their order.
        for (const QString &e : s.events.log)
            if (!e.startsWith("busy") && !e.startsWith("ready"))
                order << e;
        QCOMPARE(order, QStringList({"loggedIn", "changed /sub/", "listed /sub/", "stored doc.htm"}));
        QCOMPARE(s.server.read("sub/doc.htm"), QByteArray("<html>"));
    }

    // FTP commands end at a line break, so "x\r\nDELE a.txt" sent as it stands would be two
    // commands, the second deleting a file. `operation` selects the case in the switch of
    // refusedNames().
    void refusedNames_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("name");
        QTest::newRow("make folder CR LF") << 0 << "x\r\nDELE a.txt";
        QTest::newRow("delete LF") << 1 << "b\nDELE a.txt";
        // The NUL is added as a QChar, because a QString made from a C string ends at the first
        // NUL.
        QTest::newRow("get NUL") << 2 << QString("a.txt") + QChar(0) + "x";
        QTest::newRow("put CR") << 3 << "c\rDELE a.txt";
        QTest::newRow("change folder LF") << 4 << "sub\nDELE a.txt";
        QTest::newRow("empty delete") << 1 << "";
    }
    void refusedNames()
    {
        QFETCH(int, operation);
        QFETCH(QString, name);
        Session s;
        QVERIFY(s.open());
        const QString local = s.env.file("l.txt");
        // The local file exists, so the upload case can fail only because of its name.
        writeFile(local, "l");
        // Starts as true, so that a row whose number has no case in the switch fails the test.
        bool accepted = true;
        switch (operation) {
        case 0:
            accepted = s.ftp.makeFolder(name);
            break;
        case 1:
            accepted = s.ftp.deleteFile(name);
            break;
        case 2:
            accepted = s.ftp.get(name, local);
            break;
        case 3:
            accepted = s.ftp.put(local, name);
            break;
        case 4:
            accepted = s.ftp.changeFolder(name);
            break;
        }
        QVERIFY(!accepted);
        // The error stands alone: without a "busy" before it, the operation was never begun.
        QTRY_COMPARE(s.events.log, QStringList({"error BadName"}));
        // filter() matches parts of lines, so a DELE inside any traced command would be found.
        QVERIFY(s.events.traceOut.filter("DELE").isEmpty());
        QCOMPARE(s.server.read("a.txt"), QByteArray("hello"));
    }

    // A client of the scripted server, logged in, passive, with a short time-out.
    static bool logInTo(TMFtp &ftp, FtpEvents &events, const ScriptedFtpServer &server)
    {
        ftp.setServer("127.0.0.1");
        ftp.setPort(server.port());
        // The script accepts any name and password.
        ftp.setUsername("user");
        ftp.setPassword("secret");
        ftp.setRetries(0);
        // Bounds the tests in which the server sends no reply at all, such as LIST on a port that
        // never accepts.
        ftp.setTimeOut(2);
        // The script has no answer to active mode but "502 not here"; its data connections start
        // with PASV.
        ftp.setPassive(true);
        ftp.logIn();
        const bool ok = events.waitFor("ready LogIn") && ftp.connected();
        events.log.clear();
        // The texts are cleared too, so that texts.last() in a test cannot be a message from the
        // log in.
        events.texts.clear();
        return ok;
    }

    // A data connection that never opens is told as such: neither success, nor a lost server,
    // nor a wait without end; the session goes on.
    void dataConnectionThatNeverOpens_data()
    {
        QTest::addColumn<QString>("data");
        // The script closes the socket before it announces the port, so connecting fails at once.
        // In the other row the socket listens and the system may complete the connection, but the
        // script neither accepts it nor answers LIST, so only the client's time-out ends the wait.
        QTest::newRow("the port refuses") << "refused";
        QTest::newRow("the port never accepts") << "never-accepts";
    }
    void dataConnectionThatNeverOpens()
    {
        QFETCH(QString, data);
        vtest::TestEnvironment env;
        ScriptedFtpServer server;
        QVERIFY(server.start(env.root(), data));
        TMFtp ftp;
        FtpEvents events(ftp);
        QVERIFY(logInTo(ftp, events, server));
        QVERIFY(ftp.list());
        QVERIFY(events.waitFor("ready List"));
        QCOMPARE(events.log, QStringList({"busy List", "error DataConnection", "ready List"}));
        QVERIFY2(events.texts.last().contains("data connection"), qPrintable(events.texts.last()));
        QVERIFY(ftp.connected());
        events.log.clear();
        const QString local = env.file("a.txt");
        QVERIFY(ftp.get("a.txt", local));
        QVERIFY(events.waitFor("ready Get"));
        QVERIFY2(events.log.contains("error DataConnection"), qPrintable(events.log.join(", ")));
        QVERIFY(!events.log.contains("transferred a.txt"));
        // A download that never got its data connection leaves no local file behind.
        QVERIFY(!QFileInfo::exists(local));
    }

    // What a hostile server lists: names that climb or hold "/" are left out, a very long line is
    // one name, and names with control bytes are refused when used.
    void hostileListingThroughAScriptedServer()
    {
        vtest::TestEnvironment env;
        // The columns of a Unix listing before the name; joined with "good.txt" and a line end, it
        // makes one complete entry.
        const QByteArray line = "-rw-r--r-- 1 u g 5 Jan  1  2020 ";
        const QByteArray longName(300000, 'y');
        QByteArray listing;
        for (const QByteArray &name :
             {QByteArray("good.txt"), QByteArray("../../x"), QByteArray("a/b"), QByteArray(".."), QByteArray("."),
              QByteArray("/etc/passwd"), QByteArray("tab\there"), QByteArray("esc\x1bhere"), longName})
            listing += line + name + "\r\n";
        ScriptedFtpServer server;
        QVERIFY(server.start(env.root(), "serve", listing));
        TMFtp ftp;
        FtpEvents events(ftp);
        QVERIFY(logInTo(ftp, events, server));
        QVERIFY(ftp.list());
        QVERIFY(events.waitFor("ready List"));
        QCOMPARE(events.log, QStringList({"busy List", "listed /", "ready List"}));
        // Four of the nine names remain, sorted. Those with control bytes are still shown, and are
        // refused only when an operation uses them.
        QCOMPARE(events.listing, QStringList({"esc\x1bhere", "good.txt", "tab\there", QString::fromLatin1(longName)}));
        const QString local = env.file("copy.txt");
        for (const QString name : {"tab\there", "esc\x1bhere"}) {
            events.log.clear();
            QVERIFY(!ftp.get(name, local));
            QTRY_COMPARE(events.log, QStringList({"error BadName"}));
        }
        QVERIFY(!QFileInfo::exists(local));
    }

    // A listing of 100000 entries comes whole.
    void longListingThroughAScriptedServer()
    {
        vtest::TestEnvironment env;
        QByteArray listing;
        // The names run from f0.txt to f99999.txt, all different, so the count below shows that
        // none was lost.
        for (int i = 0; i < 100000; ++i)
            listing += "-rw-r--r-- 1 u g 5 Jan  1  2020 f" + QByteArray::number(i) + ".txt\r\n";
        ScriptedFtpServer server;
        QVERIFY(server.start(env.root(), "serve", listing));
        TMFtp ftp;
        FtpEvents events(ftp);
        QVERIFY(logInTo(ftp, events, server));
        QVERIFY(ftp.list());
        // Far more data than in the other tests, hence the wait of up to two minutes.
        QVERIFY(events.waitFor("ready List", 120000));
        QCOMPARE(events.log, QStringList({"busy List", "listed /", "ready List"}));
        QCOMPARE(events.listing.size(), 100000);
    }

    // A server that never greets: the log in gives up in its time and says so.
    void silentServer()
    {
        vtest::TestEnvironment env;
        ScriptedFtpServer server;
        QVERIFY(server.start(env.root(), "silent"));
        TMFtp ftp;
        FtpEvents events(ftp);
        // logInTo() does not fit here, as it expects success and clears the log. No user is set,
        // because the exchange never gets as far as USER.
        ftp.setServer("127.0.0.1");
        ftp.setPort(server.port());
        ftp.setRetries(0);
        ftp.setTimeOut(2);
        ftp.logIn();
        QVERIFY(events.waitFor("ready LogIn"));
        // The TCP connection itself is made, but without a greeting it still counts as a failed
        // connect.
        QCOMPARE(events.log, QStringList({"busy LogIn", "error ConnectFailed", "ready LogIn"}));
        QVERIFY(!ftp.connected());
    }

    // A listing without end stops at the client's limit and is reported, not kept in memory.
    void endlessListingThroughAScriptedServer()
    {
        vtest::TestEnvironment env;
        ScriptedFtpServer server;
        QVERIFY(server.start(env.root(), "endless"));
        TMFtp ftp;
        FtpEvents events(ftp);
        QVERIFY(logInTo(ftp, events, server));
        QVERIFY(ftp.list());
        QVERIFY(events.waitFor("ready List", 120000));
        // The script goes on sending until its socket fails, so the listing ends only because the
        // client stops reading. The operation still finishes with "ready List".
        QCOMPARE(events.log, QStringList({"busy List", "error CommandFailed", "ready List"}));
        QVERIFY2(events.texts.last().contains("too large"), qPrintable(events.texts.last()));
    }

    void abortDownload()
    {
        Session s;
        // At 65536 bytes a second the 2000000 bytes need about 30 seconds, so the abort is sure to
        // fall in the middle of the transfer.
        QVERIFY(s.open({"--throttle", "65536"}));
        s.server.write("slow.bin", pattern(2000000));
        const QString local = s.env.file("slow.bin");
        // abort() is called from inside the client's own progress event, so it has to cope with
        // being entered while a transfer is running.
        s.events.onDataTrace = [&] { s.ftp.abort(); };
        s.ftp.get("slow.bin", local);
        s.ftp.list();  // waiting: dropped by the abort
        QVERIFY(s.events.waitFor("ready Get"));
        // No event of the waiting listing appears, not even a "busy List".
        QCOMPARE(s.events.log, QStringList({"busy Get", "aborted", "ready Get"}));
        QVERIFY(!QFile::exists(local));
        // The client goes on working.
        s.events.onDataTrace = nullptr;
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(s.events.listing.contains("slow.bin"));
    }

    void abortUpload()
    {
        Session s;
        QVERIFY(s.open({"--throttle", "65536"}));
        const QString local = s.env.file("slow.bin");
        writeFile(local, pattern(2000000));
        s.events.onDataTrace = [&] { s.ftp.abort(); };
        s.ftp.put(local, "slow.bin");
        // An aborted upload ends with "aborted" and no "ready Put", unlike the aborted download
        // above.
        QVERIFY(s.events.waitFor("aborted"));
        QCOMPARE(s.events.log, QStringList({"busy Put", "aborted"}));
        QVERIFY(s.ftp.connected());
    }

    // The server closes the session in the middle of the data.
    void droppedUpload()
    {
        Session s;
        // The server closes the control connection after 100000 of the 1000000 bytes; the throttle
        // stretches the whole transfer to about two seconds, so the cut comes well before its end.
        QVERIFY(s.open({"--drop-after", "100000", "--throttle", "500000"}));
        const QString local = s.env.file("doc.bin");
        writeFile(local, pattern(1000000));
        s.ftp.put(local, "doc.bin");
        QVERIFY(s.events.waitFor("error TransferFailed"));
        QCOMPARE(s.events.log, QStringList({"busy Put", "error TransferFailed"}));
        // No "ready Put" follows the error, so the state is asked for directly.
        QVERIFY(!s.ftp.busy());
        // The next operation logs in again by itself.
        s.events.log.clear();
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        // The new log in leaves no events of its own. The short listing stays far below the 100000
        // bytes at which the server would drop this session as well.
        QCOMPARE(s.events.log, QStringList({"busy List", "listed /", "ready List"}));
    }

    void droppedDownload()
    {
        Session s;
        QVERIFY(s.open({"--drop-after", "100000", "--throttle", "500000"}));
        s.server.write("doc.bin", pattern(1000000));
        const QString local = s.env.file("doc.bin");
        // The existing file brings up the overwrite question, which is answered in advance.
        writeFile(local, "earlier copy");
        s.events.answer = "Overwrite";
        s.ftp.get("doc.bin", local);
        QVERIFY(s.events.waitFor("ready Get"));
        QCOMPARE(s.events.log, QStringList({"busy Get", "error TransferFailed", "ready Get"}));
        // Even after "Overwrite" the old copy survives a broken download, so the target may not be
        // touched until the data has come whole.
        QCOMPARE(readFile(local), QByteArray("earlier copy"));
    }

    void disconnect()
    {
        Session s;
        QVERIFY(s.open());
        s.ftp.disconnectFromServer();
        QVERIFY(!s.ftp.connected());
        // Compared without waiting: "quit" must be in the log by the time the call returns.
        QCOMPARE(s.events.log, QStringList({"quit"}));
        // After a disconnect that was asked for, the client does not log in again by itself, as it
        // does when the server dropped the session.
        QVERIFY(!s.ftp.list());
        QTRY_COMPARE(s.events.log, QStringList({"quit", "error NotConnected"}));
        // Logging in again works on a fresh connection.
        s.ftp.logIn();
        QVERIFY(s.events.waitFor("ready LogIn"));
        QVERIFY(s.ftp.connected());
    }

    void listingCache()
    {
        Session s;
        QVERIFY(s.open());
        // The cache's idea of age comes from the platform clock, so a clock set by hand lets days
        // pass without waiting. It replaces the clock of the whole process, and the previous one
        // is put back at the end.
        auto clock = std::make_shared<platform::FixedClock>(QDateTime::currentDateTime());
        const auto previous = platform::setClock(clock);
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(s.events.listing.contains("a.txt"));
        // A cached listing is identified by server, port, user and folder together.
        const QString cacheFile = platform::ftp::cacheFilePath(
            {"127.0.0.1", s.server.port(), FtpTestServer::kUser, "/"});
        QVERIFY(cacheFile.startsWith(s.env.userFolder()));
        QVERIFY(QFile::exists(cacheFile));
        // Changed behind the client's back: the cache answers without asking the server.
        QVERIFY(QFile::remove(s.server.path("a.txt")));
        // With the trace emptied, a single command sent for the next listing would show.
        s.events.traceOut.clear();
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(s.events.listing.contains("a.txt"));
        QVERIFY(s.events.traceOut.isEmpty());
        // A forced listing asks the server.
        s.ftp.setCache(false);
        s.ftp.list();
        s.ftp.setCache(true);
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(!s.events.listing.contains("a.txt"));
        // A change the client makes drops the folder's listing.
        s.ftp.makeFolder("made");
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(s.events.listing.contains("made/"));
        // Older than CacheExpire days: asked anew; purge deletes such listings.
        s.server.write("late.txt", "x");
        // The listing was stored on day 0 and the clock now says day 8, so the stored one has
        // expired and the server is asked.
        clock->set(QDateTime::currentDateTime().addDays(8));
        s.ftp.list();
        QVERIFY(s.events.waitFor("ready List"));
        QVERIFY(s.events.listing.contains("late.txt"));
        // The fresh listing is dated day 8 by the same clock, so its age is zero and purge(7)
        // finds nothing to delete.
        QCOMPARE(s.ftp.purge(7), 0);  // just written
        // Day 16 makes that listing 8 days old, more than the 7 allowed. It is the only one
        // stored, so purge() reports 1.
        clock->set(QDateTime::currentDateTime().addDays(16));
        QCOMPARE(s.ftp.purge(7), 1);
        QVERIFY(!QFile::exists(cacheFile));
        platform::setClock(previous);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the code moc generates for it is included below,
// after the class; without that include the program would not link.
VORNIK_TEST_MAIN_APP(TestFtpClient, QCoreApplication)
#include "tst_client.moc"
