// Listing parsers over real lines of common servers, remote paths, addresses and local names.
#include "platform/ftp/ftp_listing.h"
#include "platform/ftp/ftp_paths.h"
#include "support/test_environment.h"

#include <QDir>

using namespace platform::ftp;

namespace {

// Passed to the Unix parser in place of the real date, because lines such as "Dec 24 18:00" carry
// no year. The expected years below hold only for this date.
const QDate kToday(2024, 3, 10);

// name | folder | link | size | modified (ISO, empty for none) | link target
struct Expected {
    // An empty name means the parser must return no entry, so rows for refused lines pass
    // Expected{}.
    QString name;
    bool folder;
    bool link;
    // -1 stands for a size the line does not give, as for DOS folders and device files; 0 is a
    // real empty file. Unix folders keep the number the server printed, such as 4096.
    qint64 size;
    // Compared as text down to the minute, so seconds in the input are not checked: 20240214090512
    // is expected as "2024-02-14 09:05".
    QString modified;
    QString target;
};

}  // namespace

// Lets QtTest carry Expected as a column type for addColumn and QFETCH. The macro has to stand at
// global scope after the full definition, hence its place outside the unnamed namespace.
Q_DECLARE_METATYPE(Expected)

class TestFtpListing : public QObject {
    Q_OBJECT

    static void check(const std::optional<FtpEntry> &entry, const Expected &expected)
    {
        // For a refused line the parser must give nothing at all, not an entry with an empty name.
        // The message shows what was wrongly accepted, and tests entry first because an empty
        // optional must not be dereferenced.
        if (expected.name.isEmpty()) {
            QVERIFY2(!entry, qPrintable(entry ? entry->name : QString()));
            return;
        }
        // Must come before the comparisons, which dereference entry. On failure QVERIFY returns
        // from check() only, so the calling test goes on to its next line.
        QVERIFY(entry);
        QCOMPARE(entry->name, expected.name);
        QCOMPARE(entry->folder, expected.folder);
        QCOMPARE(entry->link, expected.link);
        QCOMPARE(entry->size, expected.size);
        QCOMPARE(entry->modified.isValid() ? entry->modified.toString("yyyy-MM-dd HH:mm") : QString(),
                 expected.modified);
        QCOMPARE(entry->linkTarget, expected.target);
    }

private slots:
    void unixLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("linux folder, time")
            << QByteArray("drwxr-xr-x    2 1000     1000         4096 Feb 14 09:05 public_html")
            << Expected{"public_html", true, false, 4096, "2024-02-14 09:05", ""};
        // The form with a year has no time of day, so midnight is expected.
        QTest::newRow("file, year") << QByteArray(
            "-rw-r--r--    1 ftp      ftp       1048576 Nov  3  2019 backup.tar.gz")
                                    << Expected{"backup.tar.gz", false, false, 1048576, "2019-11-03 00:00", ""};
        // With today at 10 March 2024, 24 December 2024 would lie in the future, so the year must
        // step back to 2023. The "Mar  9" row below is already past and stays in 2024.
        QTest::newRow("time later than today is last year")
            << QByteArray("-rw-r--r--   1 user  group   12 Dec 24 18:00 list.txt")
            << Expected{"list.txt", false, false, 12, "2023-12-24 18:00", ""};
        // Without a group the size is the fourth field, not the fifth. A parser that counted fixed
        // columns would take "Jan" for the size here.
        QTest::newRow("no group column") << QByteArray("-rw-r--r--   1 owner     5120 Jan  2 11:30 index.html")
                                         << Expected{"index.html", false, false, 5120, "2024-01-02 11:30", ""};
        // The text after " -> " becomes linkTarget and must not stay in the name. The size is that
        // of the link itself: 11, the length of "public_html".
        QTest::newRow("symbolic link") << QByteArray(
            "lrwxrwxrwx    1 0        0              11 Mar 01 12:00 www -> public_html")
                                       << Expected{"www", false, true, 11, "2024-03-01 12:00", "public_html"};
        // The two blanks after "my" must survive, so the name has to be taken from the line as it
        // stands and not joined again from fields split at blanks.
        QTest::newRow("name with blanks") << QByteArray("-rw-r--r--   1 user group 42 Mar  9 08:00 my  page (old).htm")
                                          << Expected{"my  page (old).htm", false, false, 42, "2024-03-09 08:00", ""};
        QTest::newRow("ACL mark and sticky bit") << QByteArray("drwxrwxrwt+  3 root root 4096 Jan  5  2021 tmp")
                                                 << Expected{"tmp", true, false, 4096, "2021-01-05 00:00", ""};
        // Device files print two numbers, "1,   3", where others have a size. Neither may be read
        // as a length, so the size is -1.
        QTest::newRow("device file") << QByteArray("crw-rw-rw-   1 root root 1,   3 Jan  5  2021 null")
                                     << Expected{"null", false, false, -1, "2021-01-05 00:00", ""};
        // The date takes two fields here instead of three, so the name begins one field earlier
        // than in the other rows.
        QTest::newRow("iso time style") << QByteArray("-rw-r--r-- 1 www-data www-data 321 2023-07-14 16:42 style.css")
                                        << Expected{"style.css", false, false, 321, "2023-07-14 16:42", ""};
        QTest::newRow("windows server in unix style")
            << QByteArray("-r--r--r-- 1 owner group          17 Aug 10  2022 readme.txt")
            << Expected{"readme.txt", false, false, 17, "2022-08-10 00:00", ""};
        QTest::newRow("total line") << QByteArray("total 24") << Expected{};
        QTest::newRow("dot") << QByteArray("drwxr-xr-x 5 u g 4096 Mar  1 10:00 .") << Expected{};
        QTest::newRow("dot dot") << QByteArray("drwxr-xr-x 5 u g 4096 Mar  1 10:00 ..") << Expected{};
        // A name holding a path is refused as a whole, not cut down to "passwd". localCopyPath,
        // tested further down, does keep the last part.
        QTest::newRow("name climbing out")
            << QByteArray("-rw-r--r-- 1 u g 1 Mar  1 10:00 ../../etc/passwd") << Expected{};
    }
    void unixLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(Expected, expected);
        check(parseUnixLine(line, kToday), expected);
        // parseListLine has to recognise the format by itself and give the same result, refusals
        // included. dosLines makes the same demand, so a looser Unix rule that swallows DOS lines
        // would show up there.
        check(parseListLine(line, kToday), expected);
    }

    void dosLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Expected>("expected");
        // The order is month, day, year: 02-25-21 is 25 February 2021. <DIR> stands in the size
        // column, so a folder has no size.
        QTest::newRow("iis folder") << QByteArray("02-25-21  10:32AM       <DIR>          docs")
                                    << Expected{"docs", true, false, -1, "2021-02-25 10:32", ""};
        QTest::newRow("iis file pm") << QByteArray("11-07-19  03:04PM                 1234 index.html")
                                     << Expected{"index.html", false, false, 1234, "2019-11-07 15:04", ""};
        // 12 AM is hour 0, so 12:15AM becomes 00:15, while PM adds twelve to the hours before
        // noon: 03:04PM above becomes 15:04.
        QTest::newRow("twelve am") << QByteArray("01-01-20  12:15AM                    0 empty.txt")
                                   << Expected{"empty.txt", false, false, 0, "2020-01-01 00:15", ""};
        QTest::newRow("four-digit year, 24 hours")
            << QByteArray("07-14-2023  16:42       <DIR>          Program Files")
            << Expected{"Program Files", true, false, -1, "2023-07-14 16:42", ""};
        QTest::newRow("thousands separators")
            << QByteArray("07-14-2023  04:42PM            1,048,576 big file.zip")
            << Expected{"big file.zip", false, false, 1048576, "2023-07-14 16:42", ""};
        // Two-digit years need a split between centuries: 98 must give 1998, while 19, 20 and 21
        // in the rows above give years after 2000.
        QTest::newRow("old year") << QByteArray("12-31-98  11:59PM  77 y2k.txt")
                                  << Expected{"y2k.txt", false, false, 77, "1998-12-31 23:59", ""};
        // This line also starts with a number after blanks, but it has no date and so is no entry.
        QTest::newRow("summary line") << QByteArray("               3 File(s)      1,234 bytes") << Expected{};
    }
    void dosLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(Expected, expected);
        // No date is passed, since each DOS line states its own year; only parseListLine needs
        // today, for Unix lines.
        check(parseDosLine(line), expected);
        check(parseListLine(line, kToday), expected);
    }

    void mlsdLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("pyftpdlib file") << QByteArray(
            "modify=20240214090512;perm=radfwMT;size=5120;type=file;unique=fe01g2b; index.html")
                                        << Expected{"index.html", false, false, 5120, "2024-02-14 09:05", ""};
        QTest::newRow("proftpd folder") << QByteArray(
            "modify=20230101120000;perm=flcdmpe;type=dir;unique=FD00U1B;UNIX.group=33;"
            "UNIX.mode=0755;UNIX.owner=33; images")
                                        << Expected{"images", true, false, -1, "2023-01-01 12:00", ""};
        // Fact names must match in either case, and the fraction of a second after the dot must
        // not spoil the time.
        QTest::newRow("upper-case facts") << QByteArray("Type=file;Size=17;Modify=20220810101010.123; readme.txt")
                                          << Expected{"readme.txt", false, false, 17, "2022-08-10 10:10", ""};
        // The facts end at the first blank; a later "; " belongs to the name. With no modify fact
        // the time stays invalid, which check() compares as an empty string.
        QTest::newRow("name with blanks and semicolons")
            << QByteArray("type=file;size=3; a; b  c.txt") << Expected{"a; b  c.txt", false, false, 3, "", ""};
        // The value holds a second equals sign, so a fact may be split only at its first one. The
        // target follows the colon.
        QTest::newRow("link") << QByteArray("type=OS.unix=slink:/var/www;size=8; www")
                              << Expected{"www", false, true, 8, "", "/var/www"};
        // MLSD marks the listed folder by type, and its name here is a full path. It must be
        // dropped by cdir, as the parent is by pdir.
        QTest::newRow("current folder") << QByteArray("type=cdir;perm=el; /home/user") << Expected{};
        QTest::newRow("parent folder") << QByteArray("type=pdir;perm=el; ..") << Expected{};
        QTest::newRow("no facts") << QByteArray("justaname") << Expected{};
    }
    void mlsdLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(Expected, expected);
        check(parseMlsdLine(line), expected);
    }

    void wholeListings()
    {
        const QByteArray unix = "total 8\r\n"
                                "drwxr-xr-x 2 u g 4096 Mar  1 10:00 .\r\n"
                                "drwxr-xr-x 2 u g 4096 Mar  1 10:00 sub\r\n"
                                "-rw-r--r-- 1 u g 5 Mar  1 10:00 a.txt\r\n";
        const FtpEntries entries = parseListing(unix, ListingKind::List, kToday);
        // Four lines give two entries: the total and the dot are dropped, and the server's order
        // is kept. The size is checked first so that the indexing below stays within the list.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].name, QString("sub"));
        QCOMPARE(entries[1].name, QString("a.txt"));
        // LF only, MLSD
        const FtpEntries mlsd = parseListing("type=cdir; /\ntype=file;size=1; x\n", ListingKind::Mlsd, kToday);
        QCOMPARE(mlsd.size(), 1);
        QCOMPARE(mlsd[0].name, QString("x"));
    }

    void namesDecode_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("name");
        QTest::newRow("utf-8") << QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87.txt")
                               << QString::fromUtf8("zażółć.txt");
        // The same name as above in one byte per letter. These bytes are not valid UTF-8, because
        // 0xBF cannot start a character, so the decoder has to fall back to windows-1250.
        QTest::newRow("windows-1250") << QByteArray("za\xbf\xf3\xb3\xe6.txt") << QString::fromUtf8("zażółć.txt");
    }
    void namesDecode()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, name);
        const auto entry = parseUnixLine("-rw-r--r-- 1 u g 1 Mar  1 10:00 " + raw, kToday);
        QVERIFY(entry);
        QCOMPARE(entry->name, name);
        // The bytes must be kept beside the decoded name: encoding the windows-1250 name as UTF-8
        // would give different bytes from those the server listed.
        QCOMPARE(entry->rawName, raw);
    }

    void folders_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("folder");
        QTest::newRow("relative") << "/"
                                  << "pub"
                                  << "/pub/";
        QTest::newRow("relative with slash") << "/pub/"
                                             << "www/"
                                             << "/pub/www/";
        QTest::newRow("absolute") << "/pub/"
                                  << "/home/user"
                                  << "/home/user/";
        QTest::newRow("up") << "/pub/www/"
                            << ".."
                            << "/pub/";
        // Going up stops at the root however many steps are asked for.
        QTest::newRow("up at the root") << "/"
                                        << "../.."
                                        << "/";
        // Worked from left to right: a, then "." changes nothing, b is entered and ".." leaves it,
        // then c, giving /a/c/. Results start and end with a slash even where the target has none.
        QTest::newRow("dots inside") << "/"
                                     << "a/./b/../c"
                                     << "/a/c/";
        QTest::newRow("empty stays") << "/pub/"
                                     << ""
                                     << "/pub/";
    }
    void folders()
    {
        QFETCH(QString, current);
        QFETCH(QString, target);
        QFETCH(QString, folder);
        QCOMPARE(resolveFolder(current, target), folder);
    }

    void locations()
    {
        QCOMPARE(location("ftp.example.com", 21, "/"), QString("ftp://ftp.example.com/"));
        QCOMPARE(location("ftp.example.com", 21, "/pub/www/"), QString("ftp://ftp.example.com/pub/www/"));
        // The port is written only when it is not 21, the FTP default. folderFromLocation below
        // must skip the host with or without it.
        QCOMPARE(location("10.0.0.1", 2121, "/a/"), QString("ftp://10.0.0.1:2121/a/"));
        QCOMPARE(folderFromLocation("ftp://ftp.example.com/pub/www/"), QString("/pub/www/"));
        QCOMPARE(folderFromLocation("ftp://ftp.example.com/"), QString("/"));
        QCOMPARE(folderFromLocation("ftp://10.0.0.1:2121/a/"), QString("/a/"));
        QCOMPARE(resolveFile("/pub/", "index.html"), QString("/pub/index.html"));
    }

    void serverNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host");
        QTest::newRow("plain") << "  ftp.example.com "
                               << "ftp.example.com";
        QTest::newRow("address form") << "ftp://ftp.example.com/"
                                      << "ftp.example.com";
        QTest::newRow("ip") << "127.0.0.1"
                            << "127.0.0.1";
        QTest::newRow("path") << "ftp.example.com/../x"
                              << "";
        QTest::newRow("credentials") << "user:pw@ftp.example.com"
                                     << "";
        QTest::newRow("blank inside") << "ftp. example.com"
                                      << "";
        QTest::newRow("line break") << "a\r\nb"
                                    << "";
        QTest::newRow("empty") << "   "
                               << "";
    }
    void serverNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QCOMPARE(cleanServerName(typed), host);
    }

    void remoteNames()
    {
        QVERIFY(isSafeRemoteName("index.html"));
        QVERIFY(isSafeRemoteName("my page.htm"));
        QVERIFY(!isSafeRemoteName(""));
        // FTP commands end at a line break, so this name sent in a command would make the rest of
        // it a second command, DELE b.
        QVERIFY(!isSafeRemoteName("a\r\nDELE b"));
        QVERIFY(!isSafeRemoteName("a\nb"));
        // Put together from pieces because a plain C string literal would end at the zero
        // character and test only "a".
        QVERIFY(!isSafeRemoteName(QString("a") + QChar(0) + "b"));
        QVERIFY(!isSafeRemoteName("a\tb"));
        QVERIFY(!isSafeRemoteName("a\x1b[2Jb"));
        QVERIFY(!isSafeRemoteName("a\x7f"));
        QVERIFY(isSafeRemoteName("back\\slash"));
    }

    void localCopies_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("name");  // empty: refused
        QTest::newRow("plain") << "index.html"
                               << "index.html";
        QTest::newRow("climbing") << "../../.bashrc"
                                  << ".bashrc";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "passwd";
        // On the server a backslash is an ordinary character, so isSafeRemoteName accepts it. In a
        // local name each one becomes an underscore, and the dots between them then lead nowhere.
        QTest::newRow("backslashes") << "..\\..\\evil.txt"
                                     << ".._.._evil.txt";
        QTest::newRow("backslash in the name") << "back\\slash"
                                               << "back_slash";
        QTest::newRow("control bytes") << "a\tb\x1b"
                                       << "a_b_";
        QTest::newRow("folder part") << "sub/page.htm"
                                     << "page.htm";
        QTest::newRow("dot dot") << ".."
                                 << "";
        // Only the part after the last slash names the copy. Here it is empty, so there is no file
        // to make and the path is empty.
        QTest::newRow("ends in slash") << "sub/"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void localCopies()
    {
        QFETCH(QString, remote);
        QFETCH(QString, name);
        vtest::TestEnvironment env;
        const QString path = localCopyPath("ftp://example.org/pub/", remote);
        if (name.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        const QString temp = QDir(env.userFolder()).filePath("Temp");
        // The copy lies exactly one folder below Temp: the inner call gives the file's folder, the
        // outer one the folder above it. The name of the folder between is left open.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), QFileInfo(temp).absoluteFilePath());
        QCOMPARE(QFileInfo(path).fileName(), name);
    }
};

VORNIK_TEST_MAIN_APP(TestFtpListing, QCoreApplication)
#include "tst_listing.moc"
